/*
 * Keeps one shared table of texts by key and replaces it when a language loads. A load first makes
 * sure a holder object exists, then reads and parses the file, stores the table and announces it.
 * Instance, Awake and OnDestroy look after two pointers, the manager handed out and the first one
 * awake, each paired with a weak lifetime that tells whether its object still exists.
 */
#include "host/l10n/TextManager.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "host/l10n/LanguageFile.h"

namespace {

constexpr const char* kLanguageFolder = "Languages/";
constexpr const char* kEnglish = "local_en";
constexpr const char* kRussian = "local_ru";
constexpr const char* kHolderName = "_LNG";
constexpr const char* kLoadRequest = "Load-";
constexpr const char* kSetRequest = "set-";

// Fonts are resources "Fonts/<name>.ttf"; the built-in one is always there.
constexpr const char* kFontFolder = "Fonts/";
constexpr const char* kFontExtension = ".ttf";
constexpr const char* kRussianFont = "JWerd";
constexpr const char* kBuiltInFont = "Arial.ttf";

constexpr const char* kRussianDetected = "Detektovan Ucitan ruski";
constexpr const char* kNoFile = "no language file ";
constexpr const char* kNoFileKept = "; texts kept as they were";

} // namespace

bool TextManager::LoadLanguage(const std::string& filename) {
    isRussian = filename == kRussian;
    if (isRussian) {
        engine::Log::Info(kRussianDetected);
        const bool haveFont = engine::Resources::Exists(std::string(kFontFolder) + kRussianFont + kFontExtension);
        // The name stays set when another language loads, so it counts only while isRussian is
        // true.
        s_russianFont = haveFont ? kRussianFont : kBuiltInFont;
    }
    tmpJez = kLoadRequest + filename;
    // Done ahead of the early returns, so a holder exists even when the load fails.
    Instance();
    if (filename.empty()) {
        textTable.reset();
        return false;
    }

    const std::string path = kLanguageFolder + filename;
    std::optional<std::string> text = engine::Resources::ReadText(path);
    if (!text) {
        engine::Log::Warning(kNoFile + path + kNoFileKept);
        return false;
    }
    // Stored before the announcement, so that a handler calling GetText already gets the new
    // texts.
    textTable = LanguageFile::Parse(*text, path);

    // Announced to every shown object: the labels take their new texts (and the font of
    // the language) themselves.
    engine::GameObject::SendMessageToAll(kLanguageLoaded);
    return true;
}

std::string TextManager::GetText(const std::string& key) {
    if (!textTable) return key;
    auto found = textTable->find(key);
    if (found == textTable->end() || found->second.empty()) return key;
    // A copy, so the caller's text outlives a later load that replaces the table.
    return found->second;
}

bool TextManager::Alive(const TextManager* manager, const std::weak_ptr<int>& life) {
    // The order matters: the lifetime must be tested before `manager` is dereferenced, as the
    // pointer may outlast its object. The last two tests rule out a component or object that still
    // exists but is marked destroyed.
    return manager && !life.expired() && !manager->destroyed() && !manager->gameObject().destroyed();
}

TextManager* TextManager::Instance() {
    if (Alive(instance, instanceLife_)) return instance;
    // A TextManager placed in a scene already holds the texts' lifetime; use that one
    // rather than making a copy that would destroy itself at once.
    if (Alive(Instance1, instance1Life_)) {
        instance = Instance1;
        instanceLife_ = instance1Life_;
        return instance;
    }
    engine::GameObject* holder = engine::GameObject::Create(kHolderName);
    instance = &holder->AddComponent<TextManager>();
    instanceLife_ = holder->lifetime();
    return instance;
}

void TextManager::SetLanguage(std::string lang) {
    tmpJez = kSetRequest + lang;
    // An empty `lang` clears the table and also returns false, so English is tried then too. If
    // English is missing as well, the table stays as the first call left it.
    if (!LoadLanguage(lang)) LoadLanguage(kEnglish);
}

void TextManager::Awake() {
    if (!Alive(Instance1, instance1Life_)) {
        Instance1 = this;
        instance1Life_ = gameObject().lifetime();
        engine::GameObject::DontDestroyOnLoad(&gameObject());
    } else if (Instance1 != this) {
        // The whole game object goes, along with its other components, so a manager placed in a
        // scene should not share an object that must stay.
        engine::GameObject::Destroy(&gameObject());
    }
}

// Resets only the pointers that name this manager; a duplicate being destroyed leaves the
// surviving one registered.
void TextManager::OnDestroy() {
    if (instance == this) instance = nullptr;
    if (Instance1 == this) Instance1 = nullptr;
}

const engine::MethodTable& TextManager::Methods() const {
    // Built once, on the first call, from the base class's table, so SetLanguage can be called by
    // name beside the inherited methods.
    static const engine::MethodTable table =
        engine::MethodTable::Of<TextManager>(Behaviour::Methods()).Add("SetLanguage", &TextManager::SetLanguage);
    return table;
}
