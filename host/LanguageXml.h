#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The XML documents that hold TextManager1's fixed labels, one <wordN> element per label.
// Reads a whole document and checks that it is well formed: one root element, matching
// end tags, quoted attribute values, the five named entities and numeric character
// references, comments, processing instructions, CDATA sections and a document type
// declaration (skipped; it may not declare entities of its own).
class LanguageXml {
public:
    // The document, or none with `error` saying what is wrong and where.
    static std::optional<LanguageXml> Parse(std::string_view text, std::string& error);

    // The text inside the first element named `tag` (in document order), its descendants'
    // texts included; none when there is no such element.
    std::optional<std::string> FirstInnerText(std::string_view tag) const;

private:
    // An element's inner text is the run of text pieces between its start and end tags.
    struct Element {
        std::string name;
        std::size_t firstPiece = 0;
        std::size_t endPiece = 0;
    };
    class Reader;  // the parser, in the source file
    std::vector<Element> elements_;  // in the order their start tags appear
    std::vector<std::string> pieces_;  // the texts inside the root, in document order
};
