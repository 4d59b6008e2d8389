#include "minigames/action/runner/CharacterDatabase.h"

#include "engine/core/Log.h"
#include "engine/io/PackageLoader.h"
#include "minigames/action/runner/AssetBundlesDatabaseHandler.h"
#include "minigames/action/runner/CharacterRunner.h"
#include "minigames/action/runner/CharacterTemplates.h"
#include "minigames/action/runner/DescriptorReader.h"
#include "minigames/action/runner/RunnerTemplates.h"

void CharacterDatabase::ForgetIfGone() {
    if (m_CharactersDict && m_Templates.expired()) {
        m_CharactersDict.reset();
        m_Loaded = false;
    }
}

const std::map<std::string, CharacterRunner*>* CharacterDatabase::dictionary() {
    ForgetIfGone();
    return m_CharactersDict ? &*m_CharactersDict : nullptr;
}

bool CharacterDatabase::loaded() {
    ForgetIfGone();
    return m_Loaded;
}

CharacterRunner* CharacterDatabase::GetCharacter(const std::string& name) {
    ForgetIfGone();
    if (!m_CharactersDict) return nullptr;
    auto it = m_CharactersDict->find(name);
    return it == m_CharactersDict->end() ? nullptr : it->second;
}

void CharacterDatabase::Enter(const std::string& package, const engine::AssetRequest& request) {
    if (!request.asset) return;
    try {
        CharacterRunner* c = CharacterTemplates::Build(request.asset->data, RunnerTemplates::Root());
        (*m_CharactersDict)[c->characterName] = c;
    } catch (const DescriptorReader::Error& e) {
        engine::Log::Error("package malformed: " + package + ": " + e.what());
    }
}

engine::Routine CharacterDatabase::LoadDatabase(std::vector<std::string> packages) {
    ForgetIfGone();
    if (!m_CharactersDict) {
        m_CharactersDict.emplace();
        m_Templates = RunnerTemplates::Token();
    }
    // The request lives outside the loop and the wait refers to it: g++ 12 can destroy the
    // temporaries of a wait twice, so they hold nothing that counts its owners.
    std::shared_ptr<engine::AssetRequest> request;
    for (const std::string& package : packages) {
        request = AssetBundlesDatabaseHandler::loader().LoadAssetAsync(package, CharacterTemplates::kAssetName,
                                                                        CharacterTemplates::kKind);
        co_await engine::Until([&request] { return request->isDone(); });
        Enter(package, *request);
    }
    m_Loaded = true;
}
