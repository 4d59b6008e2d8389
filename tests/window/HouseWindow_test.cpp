#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/gfx/Texture2D.h"
#include "engine/io/TempFolder.h"
#include "engine/platform/Letterbox.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/HouseFixture.h"
#include "window/XvfbDisplay.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One run of the game on a fresh phone, in its own folder (its data folder, its output and
// its screenshots), on the display given (none: headless).
struct GameRun {
    int status = -1;
    std::string out, err;
    fs::path folder;

    static GameRun Start(const fs::path& folder, const std::string& display, const std::string& script) {
        GameRun r;
        r.folder = folder;
        fs::create_directories(folder / "data");
        std::ofstream(folder / "run.script") << script;
        std::ostringstream cmd;
        cmd << "cd '" << folder.string() << "' && ";
        // The desktop's own libraries (D-Bus, X11) keep a little memory to the end of the
        // process: a window run is not checked for leaks.
        if (!display.empty())
            cmd << "env -u WAYLAND_DISPLAY DISPLAY=" << display
                << " SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ASAN_OPTIONS=\"${ASAN_OPTIONS}:detect_leaks=0\" ";
        cmd << "'" << PETHOUSE_PROGRAM << "' " << (display.empty() ? "--headless" : "--window")
            << " --device --clock 1700000000 --data data --script run.script >out.txt 2>err.txt";
        const int rc = std::system(cmd.str().c_str());
        r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
        r.out = ReadFile(folder / "out.txt");
        r.err = ReadFile(folder / "err.txt");
        return r;
    }
};

// The house as a fresh start shows it, built here to find where its buttons are.
class HouseWindow : public testkit::HouseTest {
protected:
    // The screen rectangle and colour of a shown image of the house.
    bool Place(const std::string& name, Rect& rect, Color32& colour) {
        OpenHouse();
        Frames(3);
        GameObject* o = GameObject::FindAny(name);
        if (!o || !o->activeInHierarchy() || !o->GetComponent<Image>()) return false;
        rect = RectTransform::Of(*o).WorldRect();
        colour = Color32::FromColor(o->GetComponent<Image>()->color);
        return true;
    }
};

constexpr const char* kButton = "EatButton";

// A fresh start with --device reaches the house and skips its tutorial; the window's
// picture shows it, drags on
// the pet reach its touches, and a click on a room button, taken by the window as the
// mouse is, changes the room. The same script prints the same headless.
TEST_F(HouseWindow, AFreshStartReachesTheHouseInTheWindowAndAClickThereChangesTheRoom) {
    Rect button;
    Color32 colour;
    ASSERT_TRUE(Place(kButton, button, colour)) << kButton << " is not shown in the house";
    XvfbDisplay display;
    if (display.name().empty()) GTEST_SKIP() << "no window test: " << display.error();

    const Vector2 centre = button.center();
    std::ostringstream script;
    script << "wait 4\n"
           << "press SkipButton\n"  // past the first start's tutorial, into the living room
           << "wait 0.5\n"
           << "print scene\n"
           << "print object Kitchen\n"
           << "screenshot house.png\n"
           << "drag headCollider playCollider\n"
           << "print state Character\n"
           << "wait 1\n"
           << "drag playCollider headCollider\n"
           << "print state Character\n"
           << "tap " << centre.x << " " << centre.y << "\n"
           << "wait 2\n"
           << "print object Kitchen\n"
           << "quit\n";
    TempFolder folder;
    const GameRun window = GameRun::Start(folder.path() / "window", display.name(), script.str());
    ASSERT_EQ(window.status, 0) << window.err;
    const GameRun headless = GameRun::Start(folder.path() / "headless", "", script.str());
    ASSERT_EQ(headless.status, 0) << headless.err;
    EXPECT_EQ(window.out, headless.out) << "the window changes nothing the game does";
    EXPECT_EQ(window.out,
              "scene 1 MainScena\n"
              "object Kitchen shown=0\n"
              "state Character UdaracGlava\n"
              "state Character udarac stomak\n"
              "object Kitchen shown=1\n");

    std::vector<std::uint8_t> png;
    for (char c : ReadFile(window.folder / "house.png")) png.push_back(static_cast<std::uint8_t>(c));
    Texture2D shot;
    ASSERT_TRUE(shot.LoadImage(png)) << "no picture of the window";
    const std::vector<Color32>& pixels = shot.GetPixels32();
    std::set<std::uint32_t> colours;
    for (const Color32& p : pixels) colours.insert(static_cast<std::uint32_t>(p.r) << 16 | p.g << 8 | p.b);
    EXPECT_GT(colours.size(), 10u) << "the window shows more than one flat colour";

    // The button's rectangle, less its edge and its name in the upper left corner, in the
    // window's picture (rows from the top).
    const Letterbox box = Letterbox::Fit(1080, 1920, shot.width(), shot.height());
    const float inset = 8.f;
    for (Vector2 p : {Vector2{button.xMin() + inset, button.yMin() + inset}, Vector2{button.xMax() - inset, button.yMin() + inset},
                      Vector2{button.xMax() - inset, button.yMax() - inset}, centre}) {
        int x = 0, y = 0;
        box.ToWindow(p, x, y);
        const Color32 got = shot.GetPixels32()[static_cast<std::size_t>(shot.height() - 1 - y) * shot.width() + x];
        EXPECT_NEAR(got.r, colour.r, 8) << p.x << "," << p.y;
        EXPECT_NEAR(got.g, colour.g, 8) << p.x << "," << p.y;
        EXPECT_NEAR(got.b, colour.b, 8) << p.x << "," << p.y;
    }
}

} // namespace
