// The message-file reader: what each arrangement of lines stores, and what it logs.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "host/l10n/LanguageFile.h"

namespace {

using Texts = std::map<std::string, std::string>;
using Lines = std::vector<std::string>;

struct Case {
    // Shown by SCOPED_TRACE when the case fails; it plays no part in the parsing.
    const char* what;
    // A C string, so the content ends at its first NUL. Files with a NUL inside need a std::string
    // and are tried in the second test.
    const char* file;
    Texts texts;
    // An empty list is a demand too: the case fails if anything at all is logged.
    Lines log;  // exact lines, in order
};

// Copies the table into an ordered map, so the comparison and the failure message do not depend on
// the order in which Table iterates.
Texts Sorted(const LanguageFile::Table& table) { return Texts(table.begin(), table.end()); }

const Case kCases[] = {
    {"one entry ended by a blank line", "msgid \"A\"\nmsgstr \"x\"\n\n", {{"A", "x"}}, {}},
    {"the end of the file ends the last entry", "msgid \"A\"\nmsgstr \"x\"", {{"A", "x"}}, {}},
    {"plain lines after an entry replace its text, joined by line feeds",
     "msgid \"A\"\nmsgstr \"x\"\n\none\ntwo\n", {{"A", "one\ntwo"}}, {}},
    {"a msgid line starts a new entry and the one before is kept",
     "msgid \"A\"\nmsgstr \"x\"\nmsgid \"B\"\nmsgstr \"y\"\n\n", {{"A", "x"}, {"B", "y"}}, {}},
    {"an empty text is stored as empty", "msgid \"A\"\nmsgstr \"\"\n\n", {{"A", ""}}, {}},
    {"blank lines inside a continued text belong to it; the next entry starts afresh",
     "msgid \"A\"\nmsgstr \"\"\n\none\n\nmsgid \"B\"\nmsgstr \"y\"\n", {{"A", "one\n"}, {"B", "y"}}, {}},
    {"a new entry does not inherit the continued text before it",
     "msgid \"A\"\nmsgstr \"\"\n\none\n\nmsgid \"B\"\n\n", {{"A", "one\n"}},
     {"f line 6: \"B\" has no msgstr line; entry skipped"}},
    {"several blank lines between entries change nothing",
     "msgid \"A\"\nmsgstr \"x\"\n\n\n\nmsgid \"B\"\nmsgstr \"y\"\n\n", {{"A", "x"}, {"B", "y"}}, {}},
    {"carriage returns, alone or before a line feed, end lines",
     "msgid \"A\"\r\nmsgstr \"x\"\r\n\r\nmsgid \"B\"\rmsgstr \"y\"\r\rtwo\r\nlines", {{"A", "x"}, {"B", "two\nlines"}}, {}},
    {"keys are case-sensitive, quotes inside a text are kept, backslashes are plain",
     "msgid \"Coins\"\nmsgstr \"a \"big\" pile\"\n\nmsgid \"COINS\"\nmsgstr \"C:\\n\"\n\n",
     {{"Coins", "a \"big\" pile"}, {"COINS", "C:\\n"}}, {}},
    {"spaces after the closing quote and a byte order mark are allowed",
     "\xEF\xBB\xBFmsgid \"A\"  \nmsgstr \"x\"\t\n\n", {{"A", "x"}}, {}},
    {"an empty file gives no texts", "", {}, {}},

    {"a plain line before the first entry is skipped", "# English\nmsgid \"A\"\nmsgstr \"x\"\n\n", {{"A", "x"}},
     {"f line 1: text before the first msgid; line skipped"}},
    {"so is a blank first line", "\nmsgid \"A\"\nmsgstr \"x\"\n\n", {{"A", "x"}},
     {"f line 1: text before the first msgid; line skipped"}},
    {"a msgid without its closing quote skips its entry",
     "msgid \"A\nmsgstr \"x\"\nmore\n\nmsgid \"B\"\nmsgstr \"y\"\n\n", {{"B", "y"}},
     {"f line 1: a msgid line needs a key between quotes; entry skipped"}},
    {"so does a msgid with an empty key or nothing after its quote",
     "msgid \"\"\nmsgstr \"x\"\n\nmsgid \"\nmsgstr \"x\"\n\nmsgid \"B\"\nmsgstr \"y\"\n\n", {{"B", "y"}},
     {"f line 1: a msgid line needs a key between quotes; entry skipped",
      "f line 4: a msgid line needs a key between quotes; entry skipped"}},
    {"a msgstr without its closing quote skips its entry",
     "msgid \"A\"\nmsgstr \"x\n\nmsgid \"B\"\nmsgstr \"y\"\n\n", {{"B", "y"}},
     {"f line 2: a msgstr line needs its text between quotes; entry skipped"}},
    {"a msgstr after the entry has ended is skipped",
     "msgid \"A\"\nmsgstr \"x\"\n\nmsgstr \"z\"\n\n", {{"A", "x"}},
     {"f line 4: msgstr without a msgid before it; line skipped"}},
    {"a msgid without a msgstr is skipped, with the plain lines after it",
     "msgid \"A\"\n\nstray\nmsgid \"B\"\nmsgstr \"y\"\n\n", {{"B", "y"}},
     {"f line 1: \"A\" has no msgstr line; entry skipped"}},
    {"a key defined twice keeps its first text, and the second entry's lines are dropped",
     "msgid \"A\"\nmsgstr \"x\"\n\nmsgid \"B\"\nmsgstr \"y\"\n\nmsgid \"A\"\nmsgstr \"z\"\n\nmore\n",
     {{"A", "x"}, {"B", "y"}},
     {"f line 7: \"A\" is already defined on line 1; this entry is skipped"}},
};

TEST(LanguageFile, EachArrangementOfLinesStoresAndLogsWhatItShould) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // The log is shared by the whole test program, so it is emptied before each case;
        // otherwise the exact comparison below would see the lines of earlier cases.
        engine::Log::Clear();
        EXPECT_EQ(Sorted(LanguageFile::Parse(c.file, "f")), c.texts);
        EXPECT_EQ(engine::Log::Lines(), c.log);
    }
    engine::Log::Clear();
}

// Files cut short, written over or filled with junk: each loads what it can, logs what it
// refuses, and nothing takes long or breaks.
TEST(LanguageFile, MutatedFilesLoadWhatTheyCanAndLogWhatTheyRefuse) {
    // Holds a quoted text, a continued text and a second quoted one, so cutting it at each byte
    // stops the reader in each kind of line.
    const std::string valid = "msgid \"A\"\nmsgstr \"x\"\n\nmsgid \"HELP\"\nmsgstr \"\"\n\nTap.\nFeed.\n\nmsgid \"B\"\nmsgstr \"y\"\n";
    // Hides the Case above within this test. The file is a std::string because it may hold a NUL
    // or be very long, and `logged` is only a fragment of the expected line.
    struct Case {
        const char* what;
        std::string file;
        const char* logged;
    };
    // The file with a NUL is built with an explicit length, since a plain C string would stop at
    // the NUL. Its 20 bytes run up to the closing quote of "x" and leave out the last line feed.
    const Case cases[] = {
        {"cut inside a msgid", "msgid \"A", "a msgid line needs a key between quotes"},
        {"cut inside a msgstr", "msgid \"A\"\nmsgstr \"x", "a msgstr line needs its text between quotes"},
        {"cut after a msgid", "msgid \"A\"\n", "\"A\" has no msgstr line"},
        {"junk before the first entry", "\x01\x02\xff\xfe\n" + valid, "text before the first msgid"},
        {"carriage returns alone", "\r\r\r" + valid, "line 1: text before the first msgid"},
        {"a NUL in place of a quote", std::string("msgid \"A\0\nmsgstr \"x\"\n", 20), "a msgid line needs a key"},
        {"a key of a million characters without its quote", "msgid \"" + std::string(1'000'000, 'k'),
         "a msgid line needs a key between quotes"},
        {"a thousand entries of one key", [] {
             std::string f;
             for (int i = 0; i < 1000; ++i) f += "msgid \"A\"\nmsgstr \"x\"\n\n";
             return f;
         }(),
         "\"A\" is already defined on line 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Log::Clear();
        // The table is dropped on purpose: these cases check only that the reader returns and
        // names the fault.
        LanguageFile::Parse(c.file, "f");
        EXPECT_TRUE(engine::Log::Contains(c.logged)) << ::testing::PrintToString(engine::Log::Lines());
    }
    // A long continued text and a long run of blank lines after it belong to the entry.
    engine::Log::Clear();
    const std::string longLine(1'000'000, 'w');
    const auto table = LanguageFile::Parse("msgid \"A\"\nmsgstr \"\"\n\n" + longLine + std::string(200'000, '\n'), "f");
    // The first of the 200,000 line feeds ends the long line; each of the 199,999 blank lines
    // after it adds one line feed to the text. In small, "one" with two line feeds gives "one\n",
    // which is 3 + 2 - 1 = 4 characters.
    EXPECT_EQ(table.at("A").size(), longLine.size() + 200'000 - 1);
    EXPECT_TRUE(engine::Log::Lines().empty());
    // Every cut of a good file reads without trouble.
    for (std::size_t cut = 0; cut <= valid.size(); ++cut) LanguageFile::Parse(valid.substr(0, cut), "f");
    engine::Log::Clear();
}

} // namespace
