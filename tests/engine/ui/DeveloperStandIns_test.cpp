// The desktop helpers the developer tools stand on: the immediate-mode label pass, screen
// captures to PNG files, the windowed-resolution request and the Left Shift key.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "../io/TempFolder.h"
#include "engine/camera/Camera.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/gfx/PngCodec.h"
#include "engine/input/Input.h"
#include "engine/io/DataFolders.h"
#include "engine/platform/Application.h"
#include "engine/ui/GUI.h"
#include "engine/ui/ScreenCapture.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

struct Labeller : Behaviour {
    int passes = 0;
    void OnGUI() override {
        // Counted before the label is made, so the text tells which pass drew it.
        ++passes;
        GUI::Label({0, 0, 100, 10}, "pass " + std::to_string(passes));
    }
};

// Gives each test its own temporary writable folder and puts the shared capture and folder
// settings back afterwards.
class StandIns : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        DataFolders::SetWritable(folder_.path());
    }
    void TearDown() override {
        // The screen source and the writable folder are static state, so one left set would carry
        // over into the next test.
        ScreenCapture::SetScreen({});
        DataFolders::SetWritable({});
        EngineTest::TearDown();
    }
    // The decoded file, or width 0.
    struct Picture {
        int width = 0, height = 0;
        std::vector<std::uint8_t> rgba;
    };
    // A failed decode forces the width to 0, whatever Decode had written by then, so a test should
    // assert the width before it indexes the pixels.
    Picture Read(const std::string& name) const {
        std::ifstream in(folder_.path() / name, std::ios::binary);
        // The extra parentheses around the first iterator keep this from being parsed as a
        // function declaration.
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        Picture p;
        std::string error;
        if (!PngCodec::Decode(bytes, p.width, p.height, p.rgba, error)) p.width = 0;
        return p;
    }
    TempFolder folder_;
};

TEST_F(StandIns, EachPassKeepsOnlyItsOwnLabelsAndSkipsDisabledBehaviours) {
    auto& l = GameObject::Create("L")->AddComponent<Labeller>();
    Frames(2);
    // Two passes ran but one label is left: the list is started afresh for each pass and does not
    // grow.
    ASSERT_EQ(GUI::drawn().size(), 1u);
    EXPECT_EQ(GUI::drawn()[0].text, "pass 2");
    l.SetEnabled(false);
    // With no enabled behaviour drawing, the list is emptied; the last label does not linger.
    Frame();
    EXPECT_TRUE(GUI::drawn().empty());
}

TEST_F(StandIns, AScreenshotIsTheClearColourEnlargedByItsFactor) {
    Application::SetScreenSize(4, 3);
    GameObject* cam = GameObject::Create("Cam");
    // The tag makes this the main camera, whose background fills the picture when no screen source
    // is set.
    cam->SetTag(Camera::kMainCameraTag);
    cam->AddComponent<Camera>().backgroundColor = Color(1, 0, 0, 0.2f);
    // The test never makes the shots folder, so the capture has to. A factor of 3 turns 4 x 3 into
    // 12 x 9.
    ASSERT_TRUE(ScreenCapture::CaptureScreenshot("shots/a.png", 3));
    const Picture p = Read("shots/a.png");
    ASSERT_EQ(p.width, 12);
    EXPECT_EQ(p.height, 9);
    // Opaque, whatever the clear colour's alpha.
    EXPECT_EQ((std::vector<std::uint8_t>(p.rgba.begin(), p.rgba.begin() + 4)), (std::vector<std::uint8_t>{255, 0, 0, 255}));
}

TEST_F(StandIns, AWindowsScreenIsTakenWhereThereIsOneTopRowFirst) {
    Application::SetScreenSize(2, 2);
    // The window's rows come from the bottom: a blue bottom row under a green top row.
    static const std::vector<Color32> shown{{0, 0, 255, 255}, {0, 0, 255, 255}, {0, 255, 0, 255}, {0, 255, 0, 255}};
    // The function returns a reference, so the pixels must outlive the call; that is why shown is
    // static.
    ScreenCapture::SetScreen([]() -> const std::vector<Color32>& { return shown; });
    ASSERT_TRUE(ScreenCapture::CaptureScreenshot("w.png", 2));
    const Picture p = Read("w.png");
    ASSERT_EQ(p.width, 4);
    ASSERT_EQ(p.height, 4);
    // Byte 1 is the green channel of the first pixel.
    EXPECT_EQ(p.rgba[1], 255);               // the file's first row is the top: green
    // Row 3, column 3 of a picture 4 wide, at 4 bytes a pixel, with 2 for blue: byte 62.
    EXPECT_EQ(p.rgba[(3 * 4 + 3) * 4 + 2], 255);  // its last pixel blue
}

TEST_F(StandIns, ScreenshotsStayInsideTheWritableFolderAndRefuseBadFactors) {
    Application::SetScreenSize(2, 2);
    EXPECT_FALSE(ScreenCapture::CaptureScreenshot("../out.png", 1));
    EXPECT_TRUE(Log::Contains("path rejected: ../out.png"));
    EXPECT_FALSE(ScreenCapture::CaptureScreenshot("z.png", 0));
    // The factor equals the longest side allowed, so even a 2 pixel screen would come out twice
    // too large.
    EXPECT_FALSE(ScreenCapture::CaptureScreenshot("big.png", PngCodec::kMaxSide));
    EXPECT_TRUE(Log::Contains("screenshot refused: big.png at 16384: too large"));
    // A refused capture leaves no file behind, not even an empty one.
    EXPECT_FALSE(std::filesystem::exists(folder_.path() / "z.png"));
    EXPECT_FALSE(std::filesystem::exists(folder_.path() / "big.png"));
}

TEST_F(StandIns, AResolutionRequestHoldsFromTheNextFrame) {
    Application::SetResolution(640, 1136, false);
    // The request is only noted for now; until a frame runs the old width is still reported.
    EXPECT_EQ(Application::screenWidth(), 1080);
    Frame();
    EXPECT_EQ(Application::screenWidth(), 640);
    EXPECT_EQ(Application::screenHeight(), 1136);
    EXPECT_FALSE(Application::fullScreen());
    // A zero side refuses the whole request, so the size accepted before stays in force.
    Application::SetResolution(0, 10, true);
    Frame();
    EXPECT_EQ(Application::screenWidth(), 640);
    EXPECT_TRUE(Log::Contains("screen resolution refused: 0x10"));
}

TEST_F(StandIns, LeftShiftIsAKeyLikeTheOthers) {
    EXPECT_EQ(KeyCodeFromName("LeftShift"), KeyCode::LeftShift);
    Input::PushKeyDown(KeyCode::LeftShift);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::LeftShift));
    EXPECT_TRUE(Input::GetKey(KeyCode::LeftShift));
    // No release was pushed, so the key still counts as held, but its press is reported for one
    // frame only.
    Frame();
    EXPECT_TRUE(Input::GetKey(KeyCode::LeftShift));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::LeftShift));
}

} // namespace
