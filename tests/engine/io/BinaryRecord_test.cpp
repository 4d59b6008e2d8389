/*
 * Checks the byte layout that the writer produces and how the reader refuses damaged input. Values
 * follow each other without type marks, so they must be read in the order they were written. A
 * failed read throws an error naming the byte where the field began and leaves the position there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"

using engine::BinaryReader;
using engine::BinaryWriter;
using Bytes = std::vector<std::uint8_t>;

namespace {

TEST(BinaryRecord, WritesLittleEndianValuesAndPrefixedStrings) {
    BinaryWriter w;
    w.WriteInt32(-2);
    w.WriteFloat(1.5f);
    w.WriteBool(true);
    w.WriteString("ab");
    w.WriteString(std::string(300, 'x'));
    const Bytes& b = w.bytes();
    // -2 is 0xFFFFFFFE and 1.5 is 0x3FC00000, both lowest byte first; then one byte for true, the
    // length 2 and the two letters: 4 + 4 + 1 + 1 + 2 = 12.
    EXPECT_EQ(Bytes(b.begin(), b.begin() + 12), (Bytes{0xFE, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0xC0, 0x3F, 0x01, 0x02, 'a', 'b'}));
    // 300 is 0b10_0101100: the low seven bits first with the high bit set, then 2.
    EXPECT_EQ(Bytes(b.begin() + 12, b.begin() + 14), (Bytes{0xAC, 0x02}));
    EXPECT_EQ(b.size(), 14u + 300u);

    BinaryReader r(b);
    EXPECT_EQ(r.ReadInt32(), -2);
    EXPECT_EQ(r.ReadFloat(), 1.5f);
    EXPECT_TRUE(r.ReadBool());
    EXPECT_EQ(r.ReadString(), "ab");
    EXPECT_EQ(r.ReadString(), std::string(300, 'x'));
    EXPECT_EQ(r.remaining(), 0u);
}

// One damaged input, the kind of read to try on it and the exact error text expected.
struct Bad {
    const char* label;
    Bytes bytes;
    int read;  // 0 int, 1 string, 2 bool, 3 count of 4-byte records
    std::string reason;
};

TEST(BinaryRecord, EveryReadIsCheckedAgainstTheBytesLeft) {
    // Length prefixes carry seven bits a byte, so FF FF FF FF 0F means 4294967295. Among the bad
    // strings, C0 AF is a two-byte spelling of a slash, ED A0 80 encodes a surrogate, and E2
    // starts a three-byte character that never ends.
    const Bad cases[] = {
        {"int cut short", {1, 2, 3}, 0, "ends inside an int at byte 0"},
        {"no length", {}, 1, "ends inside a string length at byte 0"},
        {"length cut short", {0x80}, 1, "ends inside a string length at byte 0"},
        {"length prefix of six bytes", {0x80, 0x80, 0x80, 0x80, 0x80, 0x01}, 1, "string length prefix longer than 5 bytes at byte 0"},
        {"length beyond an int", {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}, 1, "string length 4294967295 too large at byte 0"},
        {"string past the end", {0x05, 'a', 'b'}, 1, "string of 5 bytes runs past the end at byte 0"},
        {"lone continuation byte", {0x01, 0x80}, 1, "string is not UTF-8 at byte 0"},
        {"overlong slash", {0x02, 0xC0, 0xAF}, 1, "string is not UTF-8 at byte 0"},
        {"surrogate", {0x03, 0xED, 0xA0, 0x80}, 1, "string is not UTF-8 at byte 0"},
        {"cut character", {0x02, 'a', 0xE2}, 1, "string is not UTF-8 at byte 0"},
        {"boolean of 2", {0x02}, 2, "boolean byte 2 at byte 0"},
        {"negative count", {0xFF, 0xFF, 0xFF, 0xFF}, 3, "negative count -1 at byte 0"},
        {"count beyond the bytes", {0x03, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8}, 3, "count 3 larger than the bytes left at byte 0"},
    };
    for (const Bad& c : cases) {
        SCOPED_TRACE(c.label);
        BinaryReader r(c.bytes);
        try {
            switch (c.read) {
            case 0: r.ReadInt32(); break;
            case 1: r.ReadString(); break;
            case 2: r.ReadBool(); break;
            // The argument is the size of one record: a count of 3 needs 12 bytes, and only 8
            // follow it.
            default: r.ReadCount(4); break;
            }
            ADD_FAILURE() << "read without an error";
        } catch (const BinaryReader::Error& e) {
            EXPECT_EQ(e.what(), c.reason);
        }
        // This holds even where the length prefix was readable and only the text after it was bad.
        EXPECT_EQ(r.position(), 0u);  // the bad field is where reading stopped
    }
}

TEST(BinaryRecord, WellFormedUtf8IsAccepted) {
    BinaryWriter w;
    // Mixes characters of one, two and four bytes.
    w.WriteString("Šarac \xF0\x9F\x90\xB1");
    BinaryReader r(w.bytes());
    EXPECT_EQ(r.ReadString(), "Šarac \xF0\x9F\x90\xB1");
}

} // namespace
