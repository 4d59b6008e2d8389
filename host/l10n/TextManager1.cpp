/*
 * Fills a screen's fixed labels from one XML resource. SetLanguage reads and parses the whole
 * resource before it touches a label, so a missing or malformed one changes nothing. It then looks
 * up the numbered word elements one at a time and passes each text to a label, the first few
 * labels of a list, a shared string or the objects with the promotion tag.
 */
#include "host/l10n/TextManager1.h"

#include <algorithm>
#include <optional>
#include <span>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/ui/Text.h"
#include "host/l10n/LanguageXml.h"

namespace {

constexpr const char* kEnglish = "local_en";
constexpr const char* kWord = "word";
constexpr const char* kLogPrefix = "TextManager1: ";
constexpr const char* kMissing = "no language ";
constexpr const char* kNotWellFormed = " is not a well-formed document: ";
constexpr const char* kHasNo = " has no <";

void Show(engine::Text* label, const std::string& text) {
    // A label the scene did not assign is null and is passed over, also inside lists.
    if (label) label->text = text;
}

// The first `count` labels of `labels` (fewer when it is shorter).
void ShowFirst(const std::vector<engine::Text*>& labels, std::size_t count, const std::string& text) {
    // span::first requires a count no larger than the span, hence the min: a list of two with a
    // count of 3 fills two.
    for (engine::Text* label : std::span(labels).first(std::min(count, labels.size()))) Show(label, text);
}

} // namespace

void TextManager1::SetLanguage(std::string lng) {
    if (lng == kEnglish) return;
    // `lng` is the complete resource name; no folder is put before it.
    std::optional<std::string> source = engine::Resources::ReadText(lng);
    if (!source) {
        engine::Log::Error(kLogPrefix + std::string(kMissing) + lng);
        return;
    }
    std::string error;
    std::optional<LanguageXml> doc = LanguageXml::Parse(*source, error);
    if (!doc) {
        engine::Log::Error(kLogPrefix + lng + kNotWellFormed + error);
        return;
    }

    // Each word goes to its targets; a word the file lacks leaves them as they were.
    auto word = [&](int n, auto&& apply) {
        // For n = 7 the tag is "word7". An element that is present but empty still counts as found
        // and blanks its targets.
        const std::string tag = kWord + std::to_string(n);
        if (std::optional<std::string> text = doc->FirstInnerText(tag))
            apply(*text);
        else
            engine::Log::Warning(kLogPrefix + lng + kHasNo + tag + ">");
    };
    auto one = [&](int n, engine::Text* label) { word(n, [&](const std::string& t) { Show(label, t); }); };
    auto first = [&](int n, const std::vector<engine::Text*>& labels, std::size_t count) {
        word(n, [&](const std::string& t) { ShowFirst(labels, count, t); });
    };

    one(0, text0);
    one(1, text1);
    first(2, text2, 3);
    first(3, text3, 3);
    one(4, text4);
    one(5, text5);
    first(6, text6, 2);
    first(7, text7, 2);
    one(8, text8);
    first(9, text9, 3);
    first(15, text15, 2);
    first(16, text16, 2);
    first(17, text17, 2);
    one(18, text18);
    one(19, text19);
    first(20, text20, 2);
    engine::Text* const from22[] = {text22, text23, text24, text25, text26, text27, text28, text29, text30};
    // The array order carries the numbering: i = 0 puts word22 in text22 and i = 8 puts word30 in
    // text30. A label added to the array needs the bound 9 changed too.
    for (int i = 0; i < 9; ++i) one(22 + i, from22[i]);
    word(32, [&](const std::string& t) { freeText = t; });
    word(34, [&](const std::string& t) {
        // The string is static and so shared by every TextManager1, while the tagged objects are
        // looked up once, during this call.
        downloadText = t;
        for (engine::GameObject* promo : engine::GameObject::FindGameObjectsWithTag(kPromotionTag))
            Show(promo->GetComponent<engine::Text>(), t);
    });
    one(36, text36);
    one(37, text37);
    one(38, text38);
    word(39, [&](const std::string& t) {
        Show(text39, t);
        helpText = t;
    });
}

const engine::MethodTable& TextManager1::Methods() const {
    // Built on the first call and reused; it adds SetLanguage to the methods callable by name.
    static const engine::MethodTable table =
        engine::MethodTable::Of<TextManager1>(Behaviour::Methods()).Add("SetLanguage", &TextManager1::SetLanguage);
    return table;
}
