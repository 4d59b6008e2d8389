/*
 * Parses a whole document in one forward pass and answers lookups of an element's text. Parse
 * gives an empty document to a Reader, which moves one cursor over the text, adds elements and
 * text pieces as it meets them, and stops at the first error. An element stores no text itself,
 * just a range of indices into the shared pieces, so nested elements overlap without copies.
 * FirstInnerText joins such a range on request.
 */
#include "host/LanguageXml.h"

#include <cstdint>

namespace {

constexpr const char* kAtOffset = " at offset ";
constexpr const char* kNoRoot = "no root element";
constexpr const char* kTwoRoots = "text or a second element after the root element";
constexpr const char* kTextOutside = "text outside the root element";
constexpr const char* kUnclosedMarkup = "unclosed markup";
constexpr const char* kBadName = "a tag without a name";
constexpr const char* kBadAttribute = "an attribute without a quoted value";
constexpr const char* kBadEndTag = "an end tag that does not match ";
constexpr const char* kStrayEndTag = "an end tag with no element open";
constexpr const char* kUnclosedElement = "the document ends inside ";
constexpr const char* kBadEntity = "an unknown or unterminated entity";
constexpr const char* kLessThanInValue = "'<' inside an attribute value";
constexpr const char* kCdataOutside = "a CDATA section outside the root element";

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
// Names are whatever runs up to a delimiter, so bytes above 0x7F pass and UTF-8 names need no
// decoding.
bool IsNameChar(char c) { return !IsSpace(c) && c != '/' && c != '>' && c != '=' && c != '<' && c != '"' && c != '\''; }

// Expects a code point of at most 0x10FFFF, which Entity has checked. Example: 0x10D takes the
// two-byte branch and gives 0xC4 0x8D.
void AppendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace

// Nested in LanguageXml so that it can fill the document's private vectors directly.
class LanguageXml::Reader {
public:
    Reader(std::string_view text, LanguageXml& doc, std::string& error) : s_(text), doc_(doc), error_(error) {}

    bool Read() {
        // A UTF-8 byte order mark is stepped over, but error offsets still count its three bytes.
        if (s_.starts_with("\xEF\xBB\xBF")) at_ = 3;
        while (at_ < s_.size()) {
            if (s_[at_] == '<') {
                if (!Markup()) return false;
            } else if (!Text()) {
                return false;
            }
        }
        // The last open element is the innermost one, so that is the name reported.
        if (!open_.empty()) return Fail(kUnclosedElement + doc_.elements_[open_.back()].name);
        if (!sawRoot_) return Fail(kNoRoot);
        return true;
    }

private:
    // Returns false so that callers can fail in one statement. The offset is where the cursor
    // stands at that moment, counted in bytes from 0, so move the cursor first if another place
    // should be shown.
    bool Fail(const std::string& what) {
        error_ = what + kAtOffset + std::to_string(at_);
        return false;
    }

    // Skips to just past `end`; false when it never comes.
    bool SkipPast(std::string_view end) {
        std::size_t found = s_.find(end, at_);
        if (found == std::string_view::npos) return Fail(kUnclosedMarkup);
        at_ = found + end.size();
        return true;
    }

    // Kept once for all the open elements: each finds it among its pieces later.
    void AddText(std::string text) {
        if (!text.empty()) doc_.pieces_.push_back(std::move(text));
    }

    bool Markup() {
        std::string_view rest = s_.substr(at_);
        // Comments and processing instructions leave no piece. A label with a comment in its
        // middle becomes two pieces, which FirstInnerText joins again.
        if (rest.starts_with("<!--")) return SkipPast("-->");
        if (rest.starts_with("<?")) return SkipPast("?>");
        if (rest.starts_with("<![CDATA[")) {
            if (open_.empty()) return Fail(kCdataOutside);
            // The opening mark is 9 characters and the closing one 3. For "<![CDATA[ab]]>" at
            // offset 0, from is 9 and the cursor ends at 14, so 14 - 3 - 9 = 2 characters are
            // kept, with no entity decoding.
            const std::size_t from = at_ + 9;
            if (!SkipPast("]]>")) return false;
            AddText(std::string(s_.substr(from, at_ - 3 - from)));
            return true;
        }
        if (rest.starts_with("<!DOCTYPE")) return Doctype();
        if (rest.starts_with("</")) return EndTag();
        return StartTag();
    }

    bool Doctype() {
        // Declarations inside the [ ] part have their own '>', so only a '>' outside the brackets
        // ends the document type.
        int depth = 0;
        for (; at_ < s_.size(); ++at_) {
            if (s_[at_] == '[') ++depth;
            if (s_[at_] == ']') --depth;
            if (s_[at_] == '>' && depth <= 0) {
                ++at_;
                return true;
            }
        }
        return Fail(kUnclosedMarkup);
    }

    std::string Name() {
        const std::size_t from = at_;
        while (at_ < s_.size() && IsNameChar(s_[at_])) ++at_;
        return std::string(s_.substr(from, at_ - from));
    }

    void SkipSpace() {
        while (at_ < s_.size() && IsSpace(s_[at_])) ++at_;
    }

    bool StartTag() {
        ++at_;
        std::string name = Name();
        if (name.empty()) return Fail(kBadName);
        // With nothing open and a root already seen, the root must have ended, so this tag would
        // be a second one.
        if (open_.empty() && sawRoot_) return Fail(kTwoRoots);
        for (;;) {
            SkipSpace();
            if (at_ >= s_.size()) return Fail(kUnclosedMarkup);
            if (s_.substr(at_).starts_with("/>")) {
                at_ += 2;
                // A self-closed element has an empty range and never enters open_, as no end tag
                // will follow.
                doc_.elements_.push_back({std::move(name), doc_.pieces_.size(), doc_.pieces_.size()});
                sawRoot_ = true;
                return true;
            }
            if (s_[at_] == '>') {
                ++at_;
                // The size before the push is the new element's index. Indices stay valid when the
                // vector grows, where pointers would not. The end piece stored here is provisional
                // until EndTag sets it.
                open_.push_back(doc_.elements_.size());
                doc_.elements_.push_back({std::move(name), doc_.pieces_.size(), doc_.pieces_.size()});
                sawRoot_ = true;
                return true;
            }
            // Attributes are checked for form and then dropped; neither names nor values are kept.
            if (Name().empty()) return Fail(kBadAttribute);
            SkipSpace();
            if (at_ >= s_.size() || s_[at_] != '=') return Fail(kBadAttribute);
            ++at_;
            SkipSpace();
            if (at_ >= s_.size() || (s_[at_] != '"' && s_[at_] != '\'')) return Fail(kBadAttribute);
            const char quote = s_[at_++];
            for (; at_ < s_.size() && s_[at_] != quote; ++at_) {
                if (s_[at_] == '<') return Fail(kLessThanInValue);
                if (s_[at_] == '&') {
                    std::string ignored;
                    if (!Entity(ignored)) return false;
                    // Entity leaves the cursor just past the ';' and the loop steps on once more.
                    // Without this step back, a closing quote right after an entity, as in
                    // "a&lt;", would be jumped over.
                    --at_;
                }
            }
            if (at_ >= s_.size()) return Fail(kUnclosedMarkup);
            ++at_;
        }
    }

    bool EndTag() {
        const std::size_t start = at_;
        at_ += 2;
        std::string name = Name();
        SkipSpace();
        if (at_ >= s_.size() || s_[at_] != '>') return Fail(kUnclosedMarkup);
        at_ = start;  // problems with a whole end tag are shown at its start
        if (open_.empty()) return Fail(kStrayEndTag);
        const std::string& expected = doc_.elements_[open_.back()].name;
        if (name != expected) return Fail(kBadEndTag + expected);
        // A name cannot contain '>', so the first one from the start is the one checked above.
        at_ = s_.find('>', start);
        ++at_;
        // The range now covers all text added since the start tag, that of nested elements
        // included. In <a>x<b>y</b>z</a> the pieces are x, y, z; b gets 1 to 2 and a gets 0 to 3,
        // the end not included.
        doc_.elements_[open_.back()].endPiece = doc_.pieces_.size();
        open_.pop_back();
        return true;
    }

    // Reads "&...;" at the cursor into `out` and moves past it.
    bool Entity(std::string& out) {
        // The longest entity is a dozen characters: look no further for its end.
        constexpr std::size_t kLongest = 12;
        // One character more than the limit is searched, so the ';' may stand up to 12 places
        // after the '&'. Near the end of the text the slice is simply shorter.
        const std::size_t found = s_.substr(at_, kLongest + 1).find(';');
        if (found == std::string_view::npos) return Fail(kBadEntity);
        const std::size_t end = at_ + found;
        std::string_view name = s_.substr(at_ + 1, end - at_ - 1);
        if (name == "lt") out += '<';
        else if (name == "gt") out += '>';
        else if (name == "amp") out += '&';
        else if (name == "quot") out += '"';
        else if (name == "apos") out += '\'';
        else if (name.size() > 1 && name[0] == '#') {
            const bool hex = name[1] == 'x';
            std::string_view digits = name.substr(hex ? 2 : 1);
            if (digits.empty()) return Fail(kBadEntity);
            std::uint32_t cp = 0;
            for (char c : digits) {
                int d = -1;
                if (c >= '0' && c <= '9') d = c - '0';
                else if (hex && c >= 'a' && c <= 'f') d = c - 'a' + 10;
                else if (hex && c >= 'A' && c <= 'F') d = c - 'A' + 10;
                if (d < 0) return Fail(kBadEntity);
                cp = cp * (hex ? 16 : 10) + static_cast<std::uint32_t>(d);
                // Checking after each digit also keeps the arithmetic in range: a value of at most
                // 0x10FFFF times 16 still fits in 32 bits.
                if (cp > 0x10FFFF) return Fail(kBadEntity);
            }
            if (cp == 0) return Fail(kBadEntity);
            AppendUtf8(out, cp);
        } else {
            return Fail(kBadEntity);
        }
        // The cursor moves only on success, so a bad entity is reported at its '&'.
        at_ = end + 1;
        return true;
    }

    bool Text() {
        std::string text;
        while (at_ < s_.size() && s_[at_] != '<') {
            if (s_[at_] == '&') {
                if (!Entity(text)) return false;
            } else {
                text += s_[at_++];
            }
        }
        // Outside the root only white space may stand, and it is not stored. The message depends
        // on whether the root has already been seen.
        if (open_.empty()) {
            for (char c : text)
                if (!IsSpace(c)) return Fail(sawRoot_ ? kTwoRoots : kTextOutside);
            return true;
        }
        AddText(std::move(text));
        return true;
    }

    // A view, not a copy: the text must outlive the reader, which exists only during Parse.
    std::string_view s_;
    LanguageXml& doc_;
    std::string& error_;
    std::size_t at_ = 0;
    std::vector<std::size_t> open_;  // indices of the elements not yet closed
    // Set once the first start tag is complete, while the root may still be open; only together
    // with an empty open_ does it mean that the root has ended.
    bool sawRoot_ = false;
};

// On failure the half-filled document is dropped. On success `error` is left untouched, so callers
// must go by the result and not by the string.
std::optional<LanguageXml> LanguageXml::Parse(std::string_view text, std::string& error) {
    LanguageXml doc;
    Reader reader(text, doc, error);
    if (!reader.Read()) return std::nullopt;
    return doc;
}

// An element that is present but empty gives an empty string, which differs from none for a
// missing one.
std::optional<std::string> LanguageXml::FirstInnerText(std::string_view tag) const {
    for (const Element& e : elements_) {
        if (e.name != tag) continue;
        std::string inner;
        for (std::size_t i = e.firstPiece; i < e.endPiece; ++i) inner += pieces_[i];
        return inner;
    }
    return std::nullopt;
}
