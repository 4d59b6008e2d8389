#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/time/Routine.h"

class CharacterRunner;

// The characters of the packages by name, filled once per app run.
class CharacterDatabase {
public:
    // None until the table exists.
    static const std::map<std::string, CharacterRunner*>* dictionary();
    static bool loaded();
    // None for a name not in the table, or while there is no table.
    static CharacterRunner* GetCharacter(const std::string& name);
    // Loads the asset "character" of each package and enters the characters by name.
    static engine::Routine LoadDatabase(std::vector<std::string> packages);
};
