/*
 * Exercises the developer helpers: the walls around the camera's view, the frame rate label and
 * two screenshot tools, one of which also moves a free camera. The fixture points the writable
 * data folder at a temporary one and makes the screen 20 x 32, so pictures can be read back from
 * disk and stay small. Key presses go through Input and take effect in the frames that follow.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "../../engine/io/TempFolder.h"
#include "core/devtools/FpsDisplay.h"
#include "core/devtools/TakeScreenshot.h"
#include "core/devtools/WallsSetup.h"
#include "core/devtools/takeScreenShot.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/gfx/PngCodec.h"
#include "engine/input/Input.h"
#include "engine/io/DataFolders.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/GUI.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class DevTools : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        DataFolders::SetWritable(folder_.path());
        Application::SetScreenSize(20, 32);
    }
    void TearDown() override {
        DataFolders::SetWritable({});
        EngineTest::TearDown();
    }
    // Checks existence too: a missing file yields no bytes, which do not decode as a picture.
    bool Decodes(const std::filesystem::path& file, int width, int height) const {
        std::ifstream in(folder_.path() / file, std::ios::binary);
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        int w = 0, h = 0;
        std::vector<std::uint8_t> rgba;
        std::string error;
        return PngCodec::Decode(bytes, w, h, rgba, error) && w == width && h == height;
    }
    // The second frame lets the release be seen. Without it, repeated presses would look like one
    // key held down.
    void Press(KeyCode key) {
        Input::PushKeyDown(key);
        Frame();
        Input::PushKeyUp(key);
        Frame();
    }
    TempFolder folder_;
};

TEST_F(DevTools, TheWallsOfATenBySixteenViewFollowTheScreen) {
    Application::SetScreenSize(100, 160);
    GameObject* cam = GameObject::Create("Cam");
    auto& c = cam->AddComponent<Camera>();
    c.SetOrthographic(true);
    // An orthographic size of 8 is half the height, so the view is 16 high and, at 100 : 160, 10
    // wide.
    c.SetOrthographicSize(8);
    auto& walls = GameObject::Create("Walls")->AddComponent<WallsSetup>();
    walls.mainCam = &c;
    BoxCollider2D* w[8];
    BoxCollider2D** fields[8] = {&walls.topWall,  &walls.topWall2,  &walls.bottomWall, &walls.bottomWall2,
                                 &walls.leftWall, &walls.leftWall2, &walls.rightWall,  &walls.rightWall2};
    // Fills the walls' fields through their addresses, in the same order as the rows of `want`
    // below.
    for (int i = 0; i < 8; ++i) *fields[i] = w[i] = &GameObject::Create("W" + std::to_string(i))->AddComponent<BoxCollider2D>();
    Frame();
    // The lengths are one and a half times the view, 15 for 10 and 24 for 16, so the walls overlap
    // at the corners. A side wall is 1 thick and centred at 5.17, so its inner edge is at 4.67, a
    // little inside the view's edge at 5.
    const struct {
        Vector2 size, offset;
    } want[8] = {{{15, 0.1f}, {0, 7.7f}},  {{15, 0.1f}, {0, 7.7f}},  {{15, 0.1f}, {0, -6.45f}}, {{15, 0.1f}, {0, -6.45f}},
                 {{1, 24}, {-5.17f, 0}}, {{1, 24}, {-5.2f, 0}}, {{1, 24}, {5.17f, 0}},      {{1, 24}, {5.2f, 0}}};
    for (int i = 0; i < 8; ++i) {
        EXPECT_NEAR(w[i]->size().x, want[i].size.x, 1e-4) << i;
        EXPECT_NEAR(w[i]->size().y, want[i].size.y, 1e-4) << i;
        EXPECT_NEAR(w[i]->offset().x, want[i].offset.x, 1e-4) << i;
        EXPECT_NEAR(w[i]->offset().y, want[i].offset.y, 1e-4) << i;
    }
}

TEST_F(DevTools, TheFrameRateShowsZeroUntilTheFirstIntervalThenItsCount) {
    auto& f = GameObject::Create("Fps")->AddComponent<FpsDisplay>();
    // Five frames are about 0.083 s, short of the first 0.2 s interval; the ten after them bring
    // it to 0.25 s, so one count is finished.
    Frames(5);
    ASSERT_EQ(GUI::drawn().size(), 1u);
    EXPECT_EQ(GUI::drawn()[0].text, "FPS:0");
    Frames(10);
    const GUI::Control& l = GUI::drawn()[0];
    EXPECT_GE(f.fps, 59);  // 60 frames a second, counted over 0.2 s of float time
    EXPECT_LE(f.fps, 60);
    EXPECT_EQ(l.text, "FPS:" + std::to_string(f.fps));
    // On a screen 32 high the strip is 3 high and so begins at 32 - 3 = 29.
    EXPECT_EQ(l.style.fontSize, 3);
    EXPECT_FLOAT_EQ(l.rect.y, 29.f);  // a strip along the bottom, from the top
    EXPECT_FLOAT_EQ(l.rect.height, 3.f);
    EXPECT_FLOAT_EQ(l.rect.width, 20.f);
}

TEST_F(DevTools, ThreePressesOfGWriteDecodablePicturesZeroToTwo) {
    GameObject::Create("Shot")->AddComponent<takeScreenShot>();
    Frame();
    for (int i = 0; i < 3; ++i) Press(KeyCode::G);
    // The first is the size before the request; the window is 640 x 1136 from then on.
    EXPECT_TRUE(Decodes("ScreenShot-20X32-0.png", 20, 32));
    EXPECT_TRUE(Decodes("ScreenShot-640X1136-1.png", 640, 1136));
    EXPECT_TRUE(Decodes("ScreenShot-640X1136-2.png", 640, 1136));
    // The stored number is the next one to use, so after pictures 0 to 2 it is 3.
    EXPECT_EQ(PlayerPrefs::GetInt("number", -1), 3);
}

TEST_F(DevTools, TheFreeCameraStartsAtItsStoredIndexAndKeepsItAtQuit) {
    // A stored 0 starts at picture 1, while any other index tried here is used as it stands.
    for (const auto& [stored, first] : {std::pair{0, 1}, std::pair{7, 7}}) {
        SetUp();
        PlayerPrefs::SetInt("ScreenshotIndex", stored);
        auto& t = GameObject::Create("Free")->AddComponent<TakeScreenshot>();
        // Doubles both sides of the 20 x 32 screen, hence the 40 x 64 picture expected below.
        t.resolution = 2;
        // Checked in the first pass only: both passes share one temporary folder, so the second
        // already finds the directory there.
        if (stored == 0) {
            EXPECT_FALSE(std::filesystem::exists(folder_.path() / "Screenshots"));  // made with the first picture
        }
        Frame();
        Press(KeyCode::L);
        EXPECT_TRUE(Decodes("Screenshots/Screenshot_" + std::to_string(first) + ".png", 40, 64)) << stored;
        engine().Quit();
        // What is kept is the following index, 2 or 8, so the next run does not write over this
        // picture.
        EXPECT_EQ(PlayerPrefs::GetInt("ScreenshotIndex", -1), first + 1);
        TearDown();
    }
}

TEST_F(DevTools, AFolderOutsideTheDataFolderIsRefused) {
    GameObject* o = GameObject::Create("Free");
    // The object stays inactive until the path is set, so the component first wakes with it in
    // place.
    o->SetActive(false);
    auto& t = o->AddComponent<TakeScreenshot>();
    t.customPath = "../outside/";
    o->SetActive(true);
    Frame();
    Press(KeyCode::L);
    EXPECT_TRUE(Log::Contains("path rejected: ../outside/Screenshot_1.png"));
    // The path would lead to a sibling of the data folder; the refusal has to come before any
    // directory is made there.
    EXPECT_FALSE(std::filesystem::exists(folder_.path().parent_path() / "outside"));
}

TEST_F(DevTools, HoldingAAndDMovesLeftOnlyAndShiftSpeedsUpW) {
    auto& t = GameObject::Create("Free")->AddComponent<TakeScreenshot>();
    t.controlable = true;
    t.moveSpeed = 6.f;
    Frame();
    Input::PushKeyDown(KeyCode::A);
    Input::PushKeyDown(KeyCode::D);
    Input::PushKeyDown(KeyCode::W);
    Input::PushKeyDown(KeyCode::LeftShift);
    Frames(10);
    // Ten frames at 60 a second are 1/6 s, so a speed of 6 gives 1 unit. A wins over D, as x is -1
    // and not 0. W covers 4 units, so Shift multiplies it by four and leaves the sideways move
    // alone.
    EXPECT_NEAR(t.transform().position().x, -1.f, 1e-4);
    EXPECT_NEAR(t.transform().position().z, 4.f, 1e-4);
}

} // namespace
