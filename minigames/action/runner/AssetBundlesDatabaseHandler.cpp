/*
 * Reads the package manifest, then fills the character table and after it the theme table.
 * LoadUnlessLoaded starts this on the shared routine runner and keeps the routine's id, by which
 * loading() tells a load in progress from one that has ended. The package loader is made at first
 * use and then kept.
 */
#include "minigames/action/runner/AssetBundlesDatabaseHandler.h"

#include <string>
#include <vector>

#include "engine/io/DirectoryPackageLoader.h"
#include "minigames/action/runner/CharacterDatabase.h"
#include "minigames/action/runner/CoroutineHandler.h"
#include "minigames/action/runner/RunnerTemplates.h"
#include "minigames/action/runner/ThemeDatabase.h"

engine::PackageLoader& AssetBundlesDatabaseHandler::loader() {
    if (!s_Loader) s_Loader = std::make_shared<engine::DirectoryPackageLoader>();
    return *s_Loader;
}

bool AssetBundlesDatabaseHandler::loading() {
    // An id of 0 means no load was ever started; the runner is asked about the id only if it
    // exists.
    return s_Routine != 0 && CoroutineHandler::exists() && CoroutineHandler::instance().IsRunning(s_Routine);
}

void AssetBundlesDatabaseHandler::LoadUnlessLoaded() {
    if ((CharacterDatabase::loaded() && ThemeDatabase::loaded()) || loading()) return;
    s_Routine = CoroutineHandler::StartStaticCoroutine(Load());
}

engine::Routine AssetBundlesDatabaseHandler::Load() {
    RunnerTemplates::Root();
    auto init = loader().Initialize(std::string(kBundlesFolder) + "/" + kPlatformFolder + "/");
    // The wait refers to the request (see CharacterDatabase::LoadDatabase).
    co_await engine::Until([&init] { return init->isDone(); });
    std::vector<std::string> characters, themes;
    // The name's prefix picks the table; a package with neither prefix is passed over.
    for (const std::string& name : loader().GetAllPackageNames()) {
        if (name.starts_with(kCharacterPrefix)) characters.push_back(name);
        if (name.starts_with(kThemePrefix)) themes.push_back(name);
    }
    co_await CharacterDatabase::LoadDatabase(std::move(characters));
    co_await ThemeDatabase::LoadDatabase(std::move(themes));
}
