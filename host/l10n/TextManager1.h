#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class Text;
}

// The fixed labels of a screen, filled from an XML language resource whose <wordN>
// elements hold their texts (see SetLanguage). English needs no file: the labels keep
// the texts the scene gave them. The colouring book's gallery reads freeText for the
// lock label of its locked pictures.
//
// Log lines:
//   "TextManager1: no language <name>"                   the resource is missing
//   "TextManager1: <name> is not a well-formed document: <what> at offset <n>"
//   "TextManager1: <name> has no <wordN>"                that label keeps its text
class TextManager1 : public engine::Behaviour {
public:
    engine::Text* text0 = nullptr;
    engine::Text* text1 = nullptr;
    std::vector<engine::Text*> text2;
    std::vector<engine::Text*> text3;
    engine::Text* text4 = nullptr;
    engine::Text* text5 = nullptr;
    std::vector<engine::Text*> text6;
    std::vector<engine::Text*> text7;
    engine::Text* text8 = nullptr;
    std::vector<engine::Text*> text9;
    std::vector<engine::Text*> text15;
    std::vector<engine::Text*> text16;
    std::vector<engine::Text*> text17;
    engine::Text* text18 = nullptr;
    engine::Text* text19 = nullptr;
    std::vector<engine::Text*> text20;
    engine::Text* text22 = nullptr;
    engine::Text* text23 = nullptr;
    engine::Text* text24 = nullptr;
    engine::Text* text25 = nullptr;
    engine::Text* text26 = nullptr;
    engine::Text* text27 = nullptr;
    engine::Text* text28 = nullptr;
    engine::Text* text29 = nullptr;
    engine::Text* text30 = nullptr;
    engine::Text* text36 = nullptr;
    engine::Text* text37 = nullptr;
    engine::Text* text38 = nullptr;
    engine::Text* text39 = nullptr;

    static inline std::string inputFieldText;
    // The lock label of the colouring book's locked pictures.
    static inline std::string freeText;
    static inline std::string helpText;
    static inline std::string downloadText;
    // A font for these labels (a font resource's name); nothing draws with it yet.
    std::string font;

    // Every object with this tag shows the download text in its UI text.
    static constexpr const char* kPromotionTag = "PromotionText";

    // Fills the labels from the XML resource `lng` ("local_en" keeps them as they are).
    void SetLanguage(std::string lng);

    const engine::MethodTable& Methods() const override;
};
