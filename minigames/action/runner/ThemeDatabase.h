#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/time/Routine.h"

struct ThemeData;

// The themes of the packages by name, filled once per app run.
class ThemeDatabase {
public:
    // None until the table exists.
    static const std::map<std::string, std::shared_ptr<ThemeData>>* dictionnary();
    static bool loaded();
    // None for a name not in the table, or while there is no table.
    static std::shared_ptr<ThemeData> GetThemeData(const std::string& name);
    // Loads the asset "themeData" of each package and enters the themes by name.
    static engine::Routine LoadDatabase(std::vector<std::string> packages);
};
