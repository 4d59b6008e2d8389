/*
 * Builds WAV files byte by byte, stores them in a temporary data folder and checks what AudioClip
 * makes of them; clips made in code go through the same accessors. Format and Chunk each yield one
 * chunk, Riff joins chunks behind the file header, and Put writes the result where Load will look.
 * Failures are checked by the returned null or false and by comparing the whole log, so one extra
 * log line also fails a test. The data folder is static state, set in SetUp and reset in TearDown.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/io/DataFolders.h"
#include "support/EngineFixture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Little-endian byte building for hand-made WAV files.
struct Bytes {
    std::vector<std::uint8_t> b;
    // Copies exactly four characters and no terminator, so a shorter tag has to be padded, as "fmt
    // " is with its space.
    Bytes& Tag(const char* t) {
        b.insert(b.end(), t, t + 4);
        return *this;
    }
    // Keeps the low 16 bits, low byte first: 0x1234 becomes 34 12. Higher bits are dropped without
    // notice.
    Bytes& U16(unsigned v) {
        b.push_back(static_cast<std::uint8_t>(v));
        b.push_back(static_cast<std::uint8_t>(v >> 8));
        return *this;
    }
    Bytes& U32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        return *this;
    }
    // Copies the bit pattern through memcpy, since reading a float through an integer pointer is
    // undefined. 0.125f is 0x3E000000 and is stored as 00 00 00 3E.
    Bytes& F32(float f) {
        std::uint32_t v;
        std::memcpy(&v, &f, 4);
        return U32(v);
    }
    // The argument must not be this object's own b: inserting a vector's range into itself is
    // undefined.
    Bytes& Raw(const std::vector<std::uint8_t>& more) {
        b.insert(b.end(), more.begin(), more.end());
        return *this;
    }
};

// The byte rate and frame size are derived from the other fields, so a test can only vary the four
// arguments. At 22050 Hz, 2 channels and 16 bits they are 88200 bytes a second and 4 bytes a
// frame.
std::vector<std::uint8_t> Format(unsigned encoding, unsigned channels, std::uint32_t rate, unsigned bits) {
    Bytes f;
    f.Tag("fmt ").U32(16).U16(encoding).U16(channels).U32(rate).U32(rate * channels * bits / 8).U16(channels * bits / 8).U16(bits);
    return f.b;
}

// A non-zero declared size replaces the real one, which lets a test write a chunk that lies about
// its length. Zero means "use the body's size", so a false size of zero can't be expressed.
std::vector<std::uint8_t> Chunk(const char* tag, const std::vector<std::uint8_t>& body, std::uint32_t declared = 0) {
    Bytes c;
    c.Tag(tag).U32(declared ? declared : static_cast<std::uint32_t>(body.size())).Raw(body);
    // Chunks start on even offsets. The pad byte is not counted in the size field: a body of 3
    // bytes declares 3 but takes up 4.
    if (body.size() % 2) c.b.push_back(0);
    return c.b;
}

std::vector<std::uint8_t> Riff(const std::vector<std::vector<std::uint8_t>>& chunks) {
    Bytes body;
    body.Tag("WAVE");
    for (const auto& c : chunks) body.Raw(c);
    Bytes file;
    // The size covers "WAVE" and the chunks, but not the 8 bytes of "RIFF" and the size field
    // itself.
    file.Tag("RIFF").U32(static_cast<std::uint32_t>(body.b.size())).Raw(body.b);
    return file.b;
}

std::vector<std::uint8_t> Pcm16(std::initializer_list<int> values) {
    Bytes d;
    // Conversion to unsigned wraps modulo a power of two, so the mask leaves the two's complement
    // form: -32768 becomes 0x8000, stored as 00 80.
    for (int v : values) d.U16(static_cast<unsigned>(v) & 0xFFFFu);
    return d.b;
}

class Clip : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // mkdtemp replaces the X characters in place, so it needs a writable buffer, and pattern
        // holds the real folder name only after the call.
        std::string pattern = (fs::temp_directory_path() / "pethouse-audio-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        DataFolders::SetReadOnly(folder);
    }
    void TearDown() override {
        // The static folder setting is reset before the folder is deleted, so it doesn't go on
        // naming a path that no longer exists. The error_code overload keeps a failed deletion
        // from throwing out of the teardown.
        DataFolders::ResetForTests();
        std::error_code ec;
        fs::remove_all(folder, ec);
        EngineTest::TearDown();
    }
    void Put(const std::string& rel, const std::vector<std::uint8_t>& bytes) {
        fs::create_directories((folder / rel).parent_path());
        // The stream is a temporary, closed at the end of this statement, so the bytes are on file
        // before a following Load. An existing file is replaced, which lets the malformed cases
        // share one name.
        std::ofstream(folder / rel, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    static std::vector<float> All(const AudioClip& clip) {
        // samples() counts frames, while GetData takes its count in single values, hence the
        // product: 3 stereo frames need 6 floats.
        std::vector<float> v(static_cast<std::size_t>(clip.samples() * clip.channels()));
        EXPECT_TRUE(clip.GetData(v.data(), static_cast<int>(v.size()), 0));
        return v;
    }
    fs::path folder;
};

TEST_F(Clip, ReadsSixteenBitStereoPastOtherChunks) {
    // An odd-sized chunk before the samples must be skipped with its pad byte.
    Put("Sounds/click.wav", Riff({Format(1, 2, 22050, 16), Chunk("LIST", {1, 2, 3}),
                                  Chunk("data", Pcm16({0, 16384, -32768, 32767, -16384, 8192}))}));
    // The name is given without its extension here and with it in the float test; both reach the
    // file. The clip's own name drops the folder and the extension.
    auto clip = AudioClip::Load("Sounds/click");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "click");
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 22050);
    EXPECT_EQ(clip->samples(), 3);
    // Integers are divided by 32768, so 16384 gives 0.5 and -32768 gives exactly -1, while 32767
    // stays just below 1. The divisor is a power of two, so the results are exact and can be
    // compared with ==.
    EXPECT_EQ(All(*clip), (std::vector<float>{0.f, 0.5f, -1.f, 32767.f / 32768.f, -0.5f, 0.25f}));
    // Frame 1, channel 1 is value 1 * 2 + 1 = 3 of the interleaved data.
    EXPECT_EQ(clip->Sample(1, 1), 32767.f / 32768.f);
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(Clip, ReadsFloatMono) {
    Bytes data;
    data.F32(0.125f).F32(-0.75f).F32(1.f).F32(0.f);
    Put("boom.wav", Riff({Format(3, 1, 48000, 32), Chunk("data", data.b)}));
    auto clip = AudioClip::Load("boom.wav");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->frequency(), 48000);
    EXPECT_FLOAT_EQ(clip->length(), 4.f / 48000.f);
    EXPECT_EQ(All(*clip), (std::vector<float>{0.125f, -0.75f, 1.f, 0.f}));
}

TEST_F(Clip, MalformedFilesAreRefusedWithTheirReason) {
    Bytes nan;
    nan.F32(std::nanf(""));
    // Each row breaks one rule and names the reason expected in the log. "truncated samples"
    // declares 400 bytes where 4 follow, and "half a frame" has three 16-bit values, 6 bytes,
    // against frames of 4.
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* reason;
    } cases[] = {
        {"empty", {}, "not a RIFF/WAVE file"},
        {"other container", [] { auto b = Riff({Format(1, 1, 8000, 16), Chunk("data", Pcm16({1}))}); b[3] = 'X'; return b; }(),
         "not a RIFF/WAVE file"},
        {"truncated samples", Riff({Format(1, 1, 8000, 16), Chunk("data", Pcm16({1, 2}), 400)}),
         "chunk runs past the end of the file"},
        {"8-bit", Riff({Format(1, 1, 8000, 8), Chunk("data", {1, 2})}), "integer samples that are not 16-bit"},
        {"compressed", Riff({Format(2, 1, 8000, 16), Chunk("data", Pcm16({1}))}), "unsupported encoding"},
        {"no samples", Riff({Format(1, 1, 8000, 16)}), "no data chunk"},
        {"no format", Riff({Chunk("LIST", {1, 2})}), "no format chunk"},
        {"samples first", Riff({Chunk("data", Pcm16({1})), Format(1, 1, 8000, 16)}), "data before the format chunk"},
        {"half a frame", Riff({Format(1, 2, 8000, 16), Chunk("data", Pcm16({1, 2, 3}))}), "data is not a whole number of frames"},
        {"no channels", Riff({Format(1, 0, 8000, 16), Chunk("data", Pcm16({1}))}), "channel count outside 1-8"},
        {"not a number", Riff({Format(3, 1, 8000, 32), Chunk("data", nan.b)}), "float sample that is not a finite number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without clearing, the line logged by the previous case would still be there and the
        // exact comparison below would fail.
        Log::Clear();
        Put("bad.wav", c.bytes);
        EXPECT_EQ(AudioClip::Load("bad.wav"), nullptr);
        EXPECT_EQ(Log::Lines(), (std::vector<std::string>{std::string("audio clip malformed: bad.wav: ") + c.reason}));
    }
}

TEST_F(Clip, MissingFileGivesNone) {
    EXPECT_EQ(AudioClip::Load("Sounds/none"), nullptr);
    EXPECT_EQ(Log::Lines(), (std::vector<std::string>{"resource missing: Sounds/none.wav"}));
}

TEST_F(Clip, DataWrapsPastTheEndAndBadRangesAreRefused) {
    auto clip = AudioClip::Create("loop", 4, 2, 1000);
    ASSERT_NE(clip, nullptr);
    const float values[] = {1, 2, 3, 4, 5, 6};
    // Six values are three stereo frames. Frame 3 takes 1, 2, then writing wraps: frame 0 takes 3,
    // 4 and frame 1 takes 5, 6. Frame 2 is never written and reads back as the zeros a new clip
    // holds.
    ASSERT_TRUE(clip->SetData(values, 6, 3));  // frames 3, 0, 1
    EXPECT_EQ(All(*clip), (std::vector<float>{3, 4, 5, 6, 0, 0, 1, 2}));
    float out[4] = {-1, -1, -1, -1};
    ASSERT_TRUE(clip->GetData(out, 4, 3));
    EXPECT_EQ(std::vector<float>(out, out + 4), (std::vector<float>{1, 2, 3, 4}));

    // The clip has frames 0 to 3, so an offset of 4 is the first one refused; only the data wraps,
    // not the starting offset.
    EXPECT_FALSE(clip->GetData(out, 2, 4));
    EXPECT_FALSE(clip->SetData(values, -1, 0));
    EXPECT_FALSE(clip->GetData(nullptr, 2, 0));
    EXPECT_EQ(Log::Lines(), (std::vector<std::string>{"audio clip loop: GetData rejected: offset outside the clip",
                                                       "audio clip loop: SetData rejected: negative count",
                                                       "audio clip loop: GetData rejected: no buffer"}));
    // A refused read leaves the caller's buffer as it was, here still holding the 1 from the read
    // above.
    EXPECT_EQ(out[0], 1);
}

TEST_F(Clip, SilentStandInAndRejectedSizes) {
    auto music = AudioClip::Silent("Muzika", 180.f);
    ASSERT_NE(music, nullptr);
    // 180 s at 44100 Hz is 7,938,000 frames, so frame 1234567 below lies well inside the clip.
    EXPECT_EQ(music->samples(), 180 * 44100);
    EXPECT_FLOAT_EQ(music->length(), 180.f);
    EXPECT_EQ(music->Sample(1234567, 0), 0.f);
    EXPECT_EQ(music->loadState(), AudioDataLoadState::Loaded);

    // A length of exactly zero is refused too, and each refusal gives null with one log line
    // naming the clip.
    EXPECT_EQ(AudioClip::Silent("none", 0.f), nullptr);
    EXPECT_EQ(AudioClip::Create("flat", 10, 0, 44100), nullptr);
    EXPECT_EQ(AudioClip::Create("slow", 10, 1, 0), nullptr);
    EXPECT_EQ(Log::Lines(), (std::vector<std::string>{"audio clip rejected: none: length not above 0 s",
                                                       "audio clip rejected: flat: channel count below 1",
                                                       "audio clip rejected: slow: frequency below 1 Hz"}));
}

} // namespace
