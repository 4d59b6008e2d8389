/*
 * Keeps one table of themes for the whole program and passes the lookups on to it. LoadDatabase
 * fills the table, turning each descriptor into a theme through ThemeTemplates.
 */
#include "minigames/action/runner/ThemeDatabase.h"

#include "minigames/action/runner/PackageTable.h"
#include "minigames/action/runner/ThemeData.h"
#include "minigames/action/runner/ThemeTemplates.h"

namespace {
// The table is created on first use and shared by all the functions below.
PackageTable<std::shared_ptr<ThemeData>>& themeDataList() {
    static PackageTable<std::shared_ptr<ThemeData>> table;
    return table;
}
} // namespace

const std::map<std::string, std::shared_ptr<ThemeData>>* ThemeDatabase::dictionnary() { return themeDataList().entries(); }

bool ThemeDatabase::loaded() { return themeDataList().loaded(); }

std::shared_ptr<ThemeData> ThemeDatabase::GetThemeData(const std::string& name) { return themeDataList().Get(name); }

engine::Routine ThemeDatabase::LoadDatabase(std::vector<std::string> packages) {
    return themeDataList().Load(std::move(packages), ThemeTemplates::kAssetName, ThemeTemplates::kKind,
                                [](const nlohmann::json& data) {
                                    // The templates are built under the common runner root, which
                                    // has to exist by then.
                                    auto theme = ThemeTemplates::Build(data, RunnerTemplates::Root());
                                    // The key is the name inside the descriptor, not that of the
                                    // package.
                                    return std::pair<std::string, std::shared_ptr<ThemeData>>(theme->themeName, theme);
                                });
}
