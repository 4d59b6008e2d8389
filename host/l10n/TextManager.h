#pragma once
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/core/Behaviour.h"

// The game's texts by key, read from one message file under "Languages/" (the format is
// described in host/l10n/LanguageFile.h). The advert manager loads "local_en" when it is
// enabled; screens and mini-games ask GetText for their words, and labels carrying a
// tx_LOC show the text of their key. A load announces kLanguageLoaded, by name, to every
// shown object.
//
// Log lines:
//   "Detektovan Ucitan ruski"                      the Russian file was asked for
//   "no language file Languages/<name>; texts kept as they were"
//   "<Languages/name> line <n>: <problem>"          a line of the file was skipped (LanguageFile)
class TextManager : public engine::Behaviour {
public:
    using Table = std::unordered_map<std::string, std::string>;

    // The by-name announcement of a language just loaded.
    static constexpr const char* kLanguageLoaded = "OnLanguageLoaded";

    // The holder made on demand, on a new object "_LNG".
    static inline TextManager* instance = nullptr;
    // The loaded texts; none until the first load.
    static inline std::optional<Table> textTable;
    // The first TextManager made; it survives scene loads and later copies destroy themselves.
    static inline TextManager* Instance1 = nullptr;
    // The last request: "Load-<file>" or "set-<language>".
    static inline std::string tmpJez;
    // The font labels use while the Russian file is loaded: the name of a font resource.
    static inline std::string s_russianFont;
    // The last load asked for the Russian file (found or not).
    static inline bool isRussian = false;

    // Reads "Languages/<filename>" into the table and refreshes every shown label; false
    // when there is no such file (the table is left as it was). An empty name clears the
    // table.
    static bool LoadLanguage(const std::string& filename);
    // The text of `key`, or the key itself while it has no text (no table, no entry, or an
    // empty text). An empty key gives an empty text.
    static std::string GetText(const std::string& key);

    // The holder, made when there is none alive.
    static TextManager* Instance();
    static TextManager* GetInstance() { return Instance(); }

    // Loads `lang`, or English when that file is missing.
    void SetLanguage(std::string lang);

    void Awake() override;
    void OnDestroy() override;
    const engine::MethodTable& Methods() const override;

private:
    static bool Alive(const TextManager* manager, const std::weak_ptr<int>& life);
    static inline std::weak_ptr<int> instanceLife_;
    static inline std::weak_ptr<int> instance1Life_;
};
