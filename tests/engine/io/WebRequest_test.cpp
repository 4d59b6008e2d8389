/*
 * Checks that WebRequest reads files only from the two folders registered with DataFolders, and
 * that a request finishes in a later frame rather than inside Get. The fixture lays out both
 * folders, and one file beside them, under a temporary folder. Tests call Get, run a frame, then
 * read isDone, error and bytes, with Log showing why a path was turned down.
 */
#include "engine/io/DataFolders.h"
#include "engine/io/WebRequest.h"
#include "support/EngineFixture.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using engine::Log;
using engine::WebRequest;

namespace {

class WebRequestTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        readOnly = temp.path() / "data";
        writable = temp.path() / "saves";
        fs::create_directories(readOnly);
        fs::create_directories(writable / "art");
        engine::DataFolders::SetReadOnly(readOnly);
        engine::DataFolders::SetWritable(writable);
        // Each unnamed stream closes at the end of its statement, so the contents are on disk
        // before a test asks for them. secret.txt lies beside the two folders, not in either.
        std::ofstream(writable / "art" / "3coloringPictureedit2.png", std::ios::binary) << "saved";
        std::ofstream(readOnly / "Items.json", std::ios::binary) << "{}";
        std::ofstream(temp.path() / "secret.txt", std::ios::binary) << "secret";
    }
    // DataFolders keeps its paths outside the fixture, so they are reset before temp is destroyed
    // along with the fixture object.
    void TearDown() override {
        engine::DataFolders::ResetForTests();
        EngineTest::TearDown();
    }
    static std::string Text(const WebRequest& r) { return std::string(r.bytes().begin(), r.bytes().end()); }

    TempFolder temp;
    fs::path readOnly, writable;
};

TEST_F(WebRequestTest, AFileOfEitherFolderArrivesOnTheNextFrame) {
    const auto saved = WebRequest::Get("file://" + (writable / "art" / "3coloringPictureedit2.png").string());
    const auto shipped = WebRequest::Get((readOnly / "Items.json").string());
    EXPECT_FALSE(saved->isDone());
    EXPECT_EQ(WebRequest::Pending(), 2u);
    Frame();
    ASSERT_TRUE(saved->isDone());
    EXPECT_EQ(saved->error(), "");
    EXPECT_EQ(Text(*saved), "saved");
    ASSERT_TRUE(shipped->isDone());
    EXPECT_EQ(Text(*shipped), "{}");
    EXPECT_EQ(WebRequest::Pending(), 0u);
}

TEST_F(WebRequestTest, AddressesOutsideTheDataFoldersAreRefused) {
    // The second address begins with the writable folder's own path and leaves it through "..", so
    // comparing only the start of the text would let it in.
    const std::vector<std::string> refused = {
        "file://" + (temp.path() / "secret.txt").string(),
        "file://" + (writable / ".." / "secret.txt").string(),
        "https://example.com/picture.png",
        "file://saves/art/3coloringPictureedit2.png",
        "",
    };
    std::vector<std::shared_ptr<WebRequest>> requests;
    for (const std::string& url : refused) requests.push_back(WebRequest::Get(url));
    Frame();
    for (const auto& r : requests) {
        ASSERT_TRUE(r->isDone()) << r->url();
        EXPECT_NE(r->error(), "") << r->url();
        EXPECT_TRUE(r->bytes().empty()) << r->url();
        EXPECT_TRUE(Log::Contains("web request refused: " + r->url() + ": ")) << r->url();
    }
}

TEST_F(WebRequestTest, AMissingFileOrASymlinkOutIsAnError) {
    // The link's own path is inside the writable folder and only its target is outside. The error
    // text matches that of a missing file; the log line tells them apart.
    fs::create_symlink(temp.path() / "secret.txt", writable / "art" / "link.png");
    const auto missing = WebRequest::Get("file://" + (writable / "art" / "gone.png").string());
    const auto link = WebRequest::Get("file://" + (writable / "art" / "link.png").string());
    Frame();
    EXPECT_EQ(missing->error(), "file could not be read");
    EXPECT_EQ(link->error(), "file could not be read");
    EXPECT_TRUE(link->bytes().empty());
    EXPECT_TRUE(Log::Contains("path rejected: art/link.png"));
}

TEST_F(WebRequestTest, ARequestMadeDuringAFrameWaitsForTheNext) {
    std::shared_ptr<WebRequest> late;
    engine().AddFrameHook(engine::Engine::Phase::AfterLateUpdate, [&] {
        // Only the first request is kept: a new one made in the second frame would still be
        // unfinished at the last check.
        if (!late) late = WebRequest::Get((readOnly / "Items.json").string());
    });
    Frame();
    ASSERT_TRUE(late);
    EXPECT_FALSE(late->isDone());
    Frame();
    EXPECT_TRUE(late->isDone());
}

} // namespace
