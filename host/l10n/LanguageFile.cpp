#include "host/l10n/LanguageFile.h"

#include <optional>
#include <string>

#include "engine/core/Log.h"

namespace {

constexpr std::string_view kKeyPrefix = "msgid \"";
constexpr std::string_view kTextPrefix = "msgstr \"";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

constexpr const char* kLineWord = " line ";
constexpr const char* kBadKey = "a msgid line needs a key between quotes; entry skipped";
constexpr const char* kBadText = "a msgstr line needs its text between quotes; entry skipped";
constexpr const char* kStrayText = "msgstr without a msgid before it; line skipped";
constexpr const char* kOutside = "text before the first msgid; line skipped";
constexpr const char* kNoTextAfter = " has no msgstr line; entry skipped";
constexpr const char* kAlreadyDefined = " is already defined on line ";
constexpr const char* kDuplicateSkipped = "; this entry is skipped";

std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

// The part between the prefix's opening quote and the closing quote that ends the line
// (spaces and tabs after it are allowed); none when the closing quote is missing.
std::optional<std::string> Between(std::string_view line, std::size_t prefixLength) {
    while (line.size() > prefixLength && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
    if (line.size() <= prefixLength || line.back() != '"') return std::nullopt;
    return std::string(line.substr(prefixLength, line.size() - prefixLength - 1));
}

class Reader {
public:
    explicit Reader(std::string_view source) : source_(source) {}

    void Line(std::string_view line, int number) {
        if (line.starts_with(kKeyPrefix))
            KeyLine(line, number);
        else if (line.starts_with(kTextPrefix))
            TextLine(line, number);
        else
            PlainLine(line, number);
    }

    LanguageFile::Table Finish() {
        EndEntry();
        return std::move(table_);
    }

private:
    void Problem(int number, const std::string& what) const {
        engine::Log::Warning(std::string(source_) + kLineWord + std::to_string(number) + ": " + what);
    }

    void KeyLine(std::string_view line, int number) {
        EndEntry();
        lastText_ = nullptr;
        continuing_ = false;
        discarding_ = false;
        auto key = Between(line, kKeyPrefix.size());
        if (!key || key->empty()) {
            Problem(number, kBadKey);
            discarding_ = true;
            return;
        }
        pendingKey_ = std::move(*key);
        pendingLine_ = number;
    }

    void TextLine(std::string_view line, int number) {
        if (discarding_) return;
        if (!pendingKey_) {
            Problem(number, kStrayText);
            return;
        }
        auto text = Between(line, kTextPrefix.size());
        if (!text) {
            Problem(number, kBadText);
            pendingKey_.reset();
            pendingText_.reset();
            discarding_ = true;
            return;
        }
        pendingText_ = std::move(*text);
    }

    void PlainLine(std::string_view line, int number) {
        if (pendingKey_) {  // the line ends the entry and is not used itself
            EndEntry();
            return;
        }
        if (discarding_) return;  // the rest of an entry that was skipped
        if (!lastText_) {
            Problem(number, kOutside);
            return;
        }
        if (line.empty() && !continuing_) return;  // the blank line between entries
        // Appended in place: a long run of lines costs their length, not its square.
        if (continuing_) lastText_->push_back('\n');
        else lastText_->clear();
        lastText_->append(line);
        continuing_ = true;
    }

    // Stores the entry being read, if it is whole.
    void EndEntry() {
        if (!pendingKey_) return;
        std::string key = std::move(*pendingKey_);
        pendingKey_.reset();
        if (!pendingText_) {
            Problem(pendingLine_, Quoted(key) + kNoTextAfter);
            discarding_ = true;
            return;
        }
        std::string text = std::move(*pendingText_);
        pendingText_.reset();
        if (auto first = firstLine_.find(key); first != firstLine_.end()) {
            Problem(pendingLine_, Quoted(key) + kAlreadyDefined + std::to_string(first->second) + kDuplicateSkipped);
            discarding_ = true;
            return;
        }
        firstLine_.emplace(key, pendingLine_);
        // The table's values stay where they are as it grows, so the entry can be kept by address.
        lastText_ = &table_.emplace(std::move(key), std::move(text)).first->second;
        continuing_ = false;
    }

    std::string_view source_;
    LanguageFile::Table table_;
    std::unordered_map<std::string, int> firstLine_;
    std::optional<std::string> pendingKey_;
    int pendingLine_ = 0;
    std::optional<std::string> pendingText_;
    std::string* lastText_ = nullptr;  // the text of the entry that plain lines rewrite
    bool continuing_ = false;          // plain lines have begun to replace it
    bool discarding_ = false;               // lines of a skipped entry are dropped quietly
};

} // namespace

LanguageFile::Table LanguageFile::Parse(std::string_view text, std::string_view source) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    Reader reader(source);
    int number = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find_first_of("\r\n", at);
        if (end == std::string_view::npos) end = text.size();
        reader.Line(text.substr(at, end - at), ++number);
        at = end;
        if (at < text.size() && text[at++] == '\r' && at < text.size() && text[at] == '\n') ++at;
    }
    return reader.Finish();
}
