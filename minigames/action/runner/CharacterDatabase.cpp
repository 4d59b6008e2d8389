/*
 * Keeps one table of built characters and answers name lookups from it. Its static methods all go
 * through the same function-local table, so what LoadDatabase enters is what the lookups read.
 */
#include "minigames/action/runner/CharacterDatabase.h"

#include "minigames/action/runner/CharacterRunner.h"
#include "minigames/action/runner/CharacterTemplates.h"
#include "minigames/action/runner/PackageTable.h"

namespace {
// Built on the first call and shared by every later one; returning a reference keeps the callers
// on that one table.
PackageTable<CharacterRunner*>& m_CharactersDict() {
    static PackageTable<CharacterRunner*> table;
    return table;
}
} // namespace

const std::map<std::string, CharacterRunner*>* CharacterDatabase::dictionary() { return m_CharactersDict().entries(); }

bool CharacterDatabase::loaded() { return m_CharactersDict().loaded(); }

CharacterRunner* CharacterDatabase::GetCharacter(const std::string& name) { return m_CharactersDict().Get(name); }

engine::Routine CharacterDatabase::LoadDatabase(std::vector<std::string> packages) {
    return m_CharactersDict().Load(std::move(packages), CharacterTemplates::kAssetName, CharacterTemplates::kKind,
                                   [](const nlohmann::json& data) {
                                       // Build either returns a character or throws, so the result
                                       // is used without a null check. The key is the descriptor's
                                       // characterName, not the package's name.
                                       CharacterRunner* c = CharacterTemplates::Build(data, RunnerTemplates::Root());
                                       return std::pair<std::string, CharacterRunner*>(c->characterName, c);
                                   });
}
