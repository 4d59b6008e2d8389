/*
 * Turns XML text into a document that can be searched by element name, and refuses some input that
 * pugixml alone would accept. Parse loads the text as a fragment, checks what stands at the top
 * level, then loads it a second time undecoded to check its entities; an object is handed out only
 * when these steps pass. A refusal leaves one message with an offset in the caller's error string.
 * FirstInnerText later reads the decoded document without changing it.
 */
#include "host/l10n/LanguageXml.h"

#include <pugixml.hpp>

namespace {

constexpr const char* kAtOffset = " at offset ";
constexpr const char* kNoRoot = "no root element";
constexpr const char* kTwoRoots = "text or a second element after the root element";
constexpr const char* kTextOutside = "text outside the root element";
constexpr const char* kCdataOutside = "a CDATA section outside the root element";
constexpr const char* kUnclosedMarkup = "unclosed markup";
constexpr const char* kBadName = "a tag without a name";
constexpr const char* kBadAttribute = "an attribute without a quoted value";
constexpr const char* kBadEndTag = "an end tag that does not match ";
constexpr const char* kStrayEndTag = "an end tag with no element open";
constexpr const char* kUnclosedElement = "the document ends inside ";
constexpr const char* kBadEntity = "an unknown or unterminated entity";
constexpr const char* kLessThanInValue = "'<' inside an attribute value";

// Read as a fragment, so that what lies outside the root element stays visible; read a
// second time with the texts as written, to check their entities.
constexpr unsigned kParseFlags = pugi::parse_default | pugi::parse_fragment;
// With parse_escapes off, "&lt;" stays four characters and can be checked; with parse_eol off, a
// carriage return and line feed in a text stay two characters, so positions inside it match the
// source.
constexpr unsigned kRawFlags = kParseFlags & ~(pugi::parse_escapes | pugi::parse_eol);

std::string At(const std::string& what, std::ptrdiff_t offset) { return what + kAtOffset + std::to_string(offset); }

// The element that was still open where the parse stopped: the deepest last element.
pugi::xml_node InnermostOpen(const pugi::xml_document& doc) {
    pugi::xml_node open;
    for (pugi::xml_node n = doc.last_child(); n; n = n.last_child()) {
        while (n && n.type() != pugi::node_element) n = n.previous_sibling();
        // A level without elements ends the walk and leaves the element found one level up. For
        // "<a>x<b>y" that is a, then b; with no element at all the result is an empty node.
        if (!n) break;
        open = n;
    }
    return open;
}

std::string Describe(const pugi::xml_parse_result& result, const pugi::xml_document& doc, std::string_view text) {
    const std::ptrdiff_t at = result.offset;
    switch (result.status) {
    case pugi::status_end_element_mismatch: {
        // pugixml gives this one status both for a wrong end tag and for text that runs out, so
        // the two characters before the offset decide which it was. For "<a></b>" the offset is 5,
        // characters 3 and 4 are "</", and the message names a at offset 3.
        const pugi::xml_node open = InnermostOpen(doc);
        // pugixml stops at the end tag's name; the fault is shown at the tag's start.
        const bool endTag = at >= 2 && text.substr(static_cast<std::size_t>(at - 2), 2) == "</";
        // No end tag stands there, so the end of the text is the position given: "<a>" is reported
        // as ending inside a at offset 3.
        if (!endTag) return At(kUnclosedElement + std::string(open ? open.name() : ""), static_cast<std::ptrdiff_t>(text.size()));
        if (!open) return At(kStrayEndTag, at - 2);
        return At(kBadEndTag + std::string(open.name()), at - 2);
    }
    case pugi::status_bad_attribute: return At(kBadAttribute, at);
    case pugi::status_bad_start_element:
    case pugi::status_unrecognized_tag: return At(kBadName, at);
    case pugi::status_bad_comment:
    case pugi::status_bad_cdata:
    case pugi::status_bad_pi:
    case pugi::status_bad_doctype:
    case pugi::status_bad_end_element: return At(kUnclosedMarkup, at);
    default: return At(result.description(), at);
    }
}

// One root element and nothing but white space around it.
bool CheckTopLevel(const pugi::xml_document& doc, std::string_view text, std::string& error) {
    bool sawRoot = false;
    for (pugi::xml_node n : doc.children()) {
        // For an element this is the position of its name, one past the '<': in "<a/><b/>" the
        // second root is reported at offset 5.
        const std::ptrdiff_t at = n.offset_debug();
        switch (n.type()) {
        case pugi::node_element:
            if (sawRoot) return error = At(kTwoRoots, at), false;
            sawRoot = true;
            break;
        // Text made only of white space does not arrive here, because the default flags drop such
        // nodes. Other text gets its message by whether the root came before it.
        case pugi::node_pcdata: return error = At(sawRoot ? kTwoRoots : kTextOutside, at), false;
        case pugi::node_cdata: return error = At(kCdataOutside, at), false;
        default: break;
        }
    }
    // A fragment may hold no element, and even empty text loads without an error, so a missing
    // root has to be caught here.
    if (!sawRoot) return error = At(kNoRoot, static_cast<std::ptrdiff_t>(text.size())), false;
    return true;
}

// "&name;" at the start of `s`: one of the five named entities or a character reference
// to a character (1 to 10FFFF).
bool IsEntity(std::string_view s) {
    const std::size_t end = s.find(';');
    if (end == std::string_view::npos) return false;
    // The caller passes a view that begins with '&', so a ';' is found at index 1 or later and
    // `end - 1` cannot wrap. "&;" gives an empty name, which fails below.
    const std::string_view name = s.substr(1, end - 1);
    if (name == "lt" || name == "gt" || name == "amp" || name == "quot" || name == "apos") return true;
    if (name.size() < 2 || name[0] != '#') return false;
    const bool hex = name[1] == 'x';
    const std::string_view digits = name.substr(hex ? 2 : 1);
    // Eight digits, even hexadecimal ones, fit in 32 bits, so `cp` cannot overflow before the
    // range test at the end.
    if (digits.empty() || digits.size() > 8) return false;
    unsigned long cp = 0;
    for (char c : digits) {
        const bool digit = c >= '0' && c <= '9';
        const bool hexDigit = hex && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'));
        if (!digit && !hexDigit) return false;
        // Setting bit 0x20 turns A-F into a-f, so one subtraction serves both cases. "&#x4A;"
        // gives 4, then 4 * 16 + 10 = 74, the letter J.
        cp = cp * (hex ? 16 : 10) + static_cast<unsigned long>(digit ? c - '0' : (c | 0x20) - 'a' + 10);
    }
    return cp >= 1 && cp <= 0x10FFFF;
}

// Every '&' of a text or an attribute value, as written, begins an entity; no attribute
// value holds a '<'.
bool CheckEntities(const pugi::xml_document& raw, std::string& error) {
    for (pugi::xml_node n = raw.first_child(); n;) {
        // A false result means `error` is already filled. The lambda sees `n` by reference, so it
        // checks whichever node the loop stands on.
        auto check = [&](std::string_view value, bool attribute) {
            for (std::size_t i = 0; i < value.size(); ++i) {
                if (attribute && value[i] == '<') return error = At(kLessThanInValue, n.offset_debug()), false;
                if (value[i] == '&' && !IsEntity(value.substr(i)))
                    return error = At(kBadEntity, n.offset_debug() + static_cast<std::ptrdiff_t>(i)), false;
            }
            return true;
        };
        // CDATA sections are left out, since an ampersand is an ordinary character there.
        if (n.type() == pugi::node_pcdata && !check(n.value(), false)) return false;
        for (pugi::xml_attribute a : n.attributes())
            if (!check(a.value(), true)) return false;
        // The next node in document order, walked without recursion.
        if (n.first_child()) {
            n = n.first_child();
            continue;
        }
        while (n && !n.next_sibling()) n = n.parent();
        // The climb stops at the first node with a following sibling. The document node has none
        // and its parent is empty, so after the last node `n` is empty and the loop ends.
        if (n) n = n.next_sibling();
    }
    return true;
}

} // namespace

// The constructor, moves and destructor are defined here because the header only declares
// xml_document, and unique_ptr needs the complete type to delete it.
LanguageXml::LanguageXml() : doc_(std::make_unique<pugi::xml_document>()) {}
// A moved-from object holds no document and must not be queried.
LanguageXml::LanguageXml(LanguageXml&&) noexcept = default;
LanguageXml& LanguageXml::operator=(LanguageXml&&) noexcept = default;
LanguageXml::~LanguageXml() = default;

std::optional<LanguageXml> LanguageXml::Parse(std::string_view text, std::string& error) {
    LanguageXml xml;
    const pugi::xml_parse_result result =
        xml.doc_->load_buffer(text.data(), text.size(), kParseFlags, pugi::encoding_utf8);
    // After an error pugixml keeps the tree built so far, which Describe uses to name the open
    // element.
    if (!result) {
        error = Describe(result, *xml.doc_, text);
        return std::nullopt;
    }
    if (!CheckTopLevel(*xml.doc_, text, error)) return std::nullopt;
    pugi::xml_document raw;
    // The check needs this undecoded copy: in `xml` a legal "&amp;" has already become a bare '&'
    // and would be refused.
    raw.load_buffer(text.data(), text.size(), kRawFlags, pugi::encoding_utf8);
    if (!CheckEntities(raw, error)) return std::nullopt;
    return xml;
}

std::optional<std::string> LanguageXml::FirstInnerText(std::string_view tag) const {
    // The whole name must match, case included, so "word1" does not find <word10>.
    const pugi::xml_node element =
        doc_->find_node([tag](pugi::xml_node n) { return n.type() == pugi::node_element && tag == n.name(); });
    if (!element) return std::nullopt;
    // The texts of every descendant, in document order, walked without recursion.
    std::string inner;
    // An element without content skips the loop and gives an empty string, which callers can tell
    // from the none of a missing element.
    pugi::xml_node n = element.first_child();
    while (n) {
        if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) inner += n.value();
        if (n.first_child()) {
            n = n.first_child();
            continue;
        }
        while (n && n != element && !n.next_sibling()) n = n.parent();
        // Back at `element`, its subtree is finished; going on would read the texts of its
        // siblings. "<w>a<b>c</b>d</w>" gives "acd".
        if (!n || n == element) break;
        n = n.next_sibling();
    }
    return inner;
}
