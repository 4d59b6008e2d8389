#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/Routine.h"

class CharacterRunner;
namespace engine {
class AssetRequest;
}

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

private:
    static void ForgetIfGone();
    static void Enter(const std::string& package, const engine::AssetRequest& request);
    static inline std::optional<std::map<std::string, CharacterRunner*>> m_CharactersDict;
    static inline bool m_Loaded = false;
    static inline std::weak_ptr<int> m_Templates;  // the templates the table points into
};
