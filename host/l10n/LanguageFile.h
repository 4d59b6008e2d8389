#pragma once
#include <string>
#include <string_view>
#include <unordered_map>

// The message file of one language, as the game ships it under "Languages/".
//
// One entry per group of lines:
//   msgid "KEY"
//   msgstr "TEXT"
//   <any other line, normally a blank one, ends the entry>
// Plain lines after an entry's end replace that entry's text by themselves, joined by
// line feeds (blank lines among them included, once the first plain line has come):
//   msgid "HELP"
//   msgstr ""
//
//   Tap the pet.
//   Feed it.
// gives HELP the text "Tap the pet.\nFeed it.". A line ends at a line feed, a carriage
// return or both together. Keys and texts are case-sensitive and carry no escapes; an
// empty text counts as a text. The end of the file also ends an entry, and a msgid line
// starts a new one.
//
// What cannot be used is logged with the file's name and the line number and skipped;
// the rest of the file still loads:
//   a msgid line without a key between quotes, a msgstr line without its quotes,
//   a msgstr line outside an entry, an entry without a msgstr line,
//   a plain line before the first entry, a key already defined (the first one stays).
class LanguageFile {
public:
    using Table = std::unordered_map<std::string, std::string>;

    // The table of `text`; `source` names the file in the log lines.
    static Table Parse(std::string_view text, std::string_view source);

private:
    LanguageFile() = delete;
};
