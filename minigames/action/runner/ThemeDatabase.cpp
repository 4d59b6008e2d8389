#include "minigames/action/runner/ThemeDatabase.h"

#include "engine/core/Log.h"
#include "engine/io/PackageLoader.h"
#include "minigames/action/runner/AssetBundlesDatabaseHandler.h"
#include "minigames/action/runner/DescriptorReader.h"
#include "minigames/action/runner/RunnerTemplates.h"
#include "minigames/action/runner/ThemeData.h"
#include "minigames/action/runner/ThemeTemplates.h"

void ThemeDatabase::ForgetIfGone() {
    if (themeDataList && m_Templates.expired()) {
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

void ThemeDatabase::Enter(const std::string& package, const engine::AssetRequest& request) {
    if (!request.asset) return;
    try {
        auto theme = ThemeTemplates::Build(request.asset->data, RunnerTemplates::Root());
        (*themeDataList)[theme->themeName] = theme;
    } catch (const DescriptorReader::Error& e) {
        engine::Log::Error("package malformed: " + package + ": " + e.what());
    }
}

engine::Routine ThemeDatabase::LoadDatabase(std::vector<std::string> packages) {
    ForgetIfGone();
    if (!themeDataList) {
        themeDataList.emplace();
        m_Templates = RunnerTemplates::Token();
    }
    // The request lives outside the loop and the wait refers to it: g++ 12 can destroy the
    // temporaries of a wait twice, so they hold nothing that counts its owners.
    std::shared_ptr<engine::AssetRequest> request;
    for (const std::string& package : packages) {
        request = AssetBundlesDatabaseHandler::loader().LoadAssetAsync(package, ThemeTemplates::kAssetName,
                                                                        ThemeTemplates::kKind);
        co_await engine::Until([&request] { return request->isDone(); });
        Enter(package, *request);
    }
    m_Loaded = true;
}
