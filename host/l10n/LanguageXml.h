#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace pugi {
class xml_document;
}

// The XML documents that hold TextManager1's fixed labels, one <wordN> element per label,
// read with pugixml. A document must be well formed: one root element and no text outside
// it, and no entity but the five named ones and references to characters (pugixml would
// keep any other as written). A refused document is described as "<what> at offset <n>".
class LanguageXml {
public:
    // The document, or none with `error` saying what is wrong and where.
    static std::optional<LanguageXml> Parse(std::string_view text, std::string& error);

    // The text inside the first element named `tag` (in document order), its descendants'
    // texts included; none when there is no such element.
    std::optional<std::string> FirstInnerText(std::string_view tag) const;

    LanguageXml(LanguageXml&&) noexcept;
    LanguageXml& operator=(LanguageXml&&) noexcept;
    ~LanguageXml();

private:
    LanguageXml();
    std::unique_ptr<pugi::xml_document> doc_;
};
