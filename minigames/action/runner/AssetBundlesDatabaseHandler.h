#pragma once
#include <memory>

#include "engine/core/Behaviour.h"

namespace engine {
class PackageLoader;
}

// Starts the loading of the character and theme packages from the read-only data folder
// ("AssetBundles/<platform>/"): the manifest, then every "characters/..." package into the
// character table and every "themes/..." package into the theme table.
class AssetBundlesDatabaseHandler {
public:
    static constexpr const char* kBundlesFolder = "AssetBundles";
    static constexpr const char* kPlatformFolder = "Android";
    static constexpr const char* kCharacterPrefix = "characters/";
    static constexpr const char* kThemePrefix = "themes/";

    static engine::Routine Load();
    // Starts Load on the routine runner unless both tables are loaded or a load is running
    // (one cut off by leaving the scene starts again).
    static void LoadUnlessLoaded();
    static bool loading();
    static engine::PackageLoader& loader();

private:
    static inline std::shared_ptr<engine::PackageLoader> s_Loader;
    static inline engine::RoutineId s_Routine = 0;
};
