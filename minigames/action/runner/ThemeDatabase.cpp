#include "minigames/action/runner/ThemeDatabase.h"

#include "engine/core/Log.h"
#include "engine/io/PackageLoader.h"
#include "minigames/action/runner/AssetBundlesDatabaseHandler.h"
#include "minigames/action/runner/DescriptorReader.h"
#include "minigames/action/runner/RunnerTemplates.h"
#include "minigames/action/runner/ThemeData.h"
#include "minigames/action/runner/ThemeTemplates.h"

void ThemeDatabase::ForgetIfGone() {
    if (themeDataList && !RunnerTemplates::Alive()) {
        themeDataList.reset();
        m_Loaded = false;
    }
}

const std::map<std::string, std::shared_ptr<ThemeData>>* ThemeDatabase::dictionnary() {
    ForgetIfGone();
    return themeDataList ? &*themeDataList : nullptr;
}

bool ThemeDatabase::loaded() {
    ForgetIfGone();
    return m_Loaded;
}

std::shared_ptr<ThemeData> ThemeDatabase::GetThemeData(const std::string& name) {
    ForgetIfGone();
    if (!themeDataList) return nullptr;
    auto it = themeDataList->find(name);
    return it == themeDataList->end() ? nullptr : it->second;
}

engine::Routine ThemeDatabase::LoadDatabase(std::vector<std::string> packages) {
    ForgetIfGone();
    if (!themeDataList) themeDataList.emplace();
    for (const std::string& package : packages) {
        auto request =
            AssetBundlesDatabaseHandler::loader().LoadAssetAsync(package, ThemeTemplates::kAssetName, ThemeTemplates::kKind);
        co_await engine::Until([request] { return request->isDone(); });
        if (!request->asset) continue;
        try {
            auto theme = ThemeTemplates::Build(request->asset->data, RunnerTemplates::Root());
            (*themeDataList)[theme->themeName] = theme;
        } catch (const DescriptorReader::Error& e) {
            engine::Log::Error("package malformed: " + package + ": " + e.what());
        }
    }
    m_Loaded = true;
}
