/*
 * Tests undo by snapshots: each change that counts is written as a numbered PNG, and an undo reads
 * the one before it back into the canvas. The position names the snapshot the canvas stands at;
 * opening writes number 0, a fill writes the next. An undo takes two steps, since the press lowers
 * the position and starts the read, and the following frame puts the pixels in place. Until then
 * the control is busy and refuses further snapshots and presses, and a failed or stopped read puts
 * the position back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CanvasFixture.h"
#include "colouring/TextureExtension.h"
#include "colouring/UndoRedoControl.h"
#include "engine/io/WebRequest.h"
#include "engine/ui/Button.h"

using engine::Color;
using engine::Color32;
using engine::Log;
namespace fs = std::filesystem;

namespace {

class UndoTest : public CanvasTest {
protected:
    void SetUp() override {
        CanvasTest::SetUp();
        // Position and busy are static and outlive a test, so they start from known values here.
        UndoRedoControl::position = 0;
        UndoRedoControl::busy = false;
        screen = engine::GameObject::Create("coloringMenu");
        button = &engine::GameObject::Create("undo", screen)->AddComponent<engine::Button>();
        control = &screen->AddComponent<UndoRedoControl>();
        control->undoButton = button;
        // The first frame runs the control's start, which makes the snapshot folder the tests
        // write to.
        Frame();  // Start
    }
    void TearDown() override {
        // The pointer is static too and would go on naming this test's button after the base class
        // has torn the scene down.
        UndoRedoControl::undoPointer = nullptr;
        CanvasTest::TearDown();
    }

    // Opens the two-region picture as the opening does.
    engine::Texture2D& OpenPicture() {
        // Clears first, because clearing deletes the files and resets the position; done after the
        // initial snapshot it would remove number 0 again.
        UndoRedoControl::ClearActions();
        engine::Texture2D& canvas = Open(kWall);
        UndoRedoControl::AddInitialStack(canvas);
        return canvas;
    }
    // A tap with the bucket that changed the picture, as the painting input ends it.
    void Fill(int x, const Color& c) {
        // The seed is in the bottom row: x = 0 lies left of the wall and x = 4 right of it, so two
        // fills colour separate regions.
        TextureExtension::FloodFillAreaNew(*Painter::baseTex, x, 0, c);
        UndoRedoControl::AddActionToStack(*Painter::baseTex);
    }
    // Busy must drop in the same frame whether the read succeeded or not, so the failure cases use
    // this helper as well.
    void UndoAndLand() {
        control->Undo();
        EXPECT_TRUE(UndoRedoControl::busy);
        Frame();
        EXPECT_FALSE(UndoRedoControl::busy);
    }
    fs::path Snapshot(int n) const { return saves / "undoStack" / (std::to_string(n) + ".png"); }
    static std::vector<Color32> Decoded(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
        engine::Texture2D t;
        // An absent file gives no bytes, so it fails here with its path in the message rather than
        // in a later comparison.
        EXPECT_TRUE(t.LoadImage(bytes)) << file;
        return t.GetPixels32();
    }

    engine::GameObject* screen = nullptr;
    engine::Button* button = nullptr;
    UndoRedoControl* control = nullptr;
};

TEST_F(UndoTest, AnOpenedPictureIsSnapshotZeroWithTheButtonOff) {
    EXPECT_TRUE(fs::is_directory(saves / "undoStack")) << "made when the screen starts";
    OpenPicture();
    EXPECT_EQ(UndoRedoControl::undoPointer, button);
    EXPECT_EQ(UndoRedoControl::position, 0);
    EXPECT_FALSE(button->interactable());
    EXPECT_EQ(Decoded(Snapshot(0)), Canvas());
    // The address carries the file scheme because the snapshot is read back through a web request.
    EXPECT_EQ(UndoRedoControl::SnapshotAddress(3), "file://" + saves.string() + "/undoStack/3.png");
}

TEST_F(UndoTest, TwoFillsUndoneGiveBackTheOpenedPicture) {
    OpenPicture();
    const auto opened = Canvas();
    Fill(0, Color::red());
    const auto first = Canvas();
    Fill(4, Color::blue());
    EXPECT_EQ(UndoRedoControl::position, 2);
    EXPECT_TRUE(button->interactable());

    // From position 2 this reads snapshot 1, the state after the red fill; the second undo reads
    // snapshot 0 and turns the button off.
    UndoAndLand();
    EXPECT_EQ(Canvas(), first);
    EXPECT_TRUE(button->interactable());
    EXPECT_FALSE(Painter::baseTex->hasUnappliedChanges());
    UndoAndLand();
    EXPECT_EQ(Canvas(), opened);
    EXPECT_EQ(UndoRedoControl::position, 0);
    EXPECT_FALSE(button->interactable());

    // Reaches the method by name and so goes around the disabled button; the method itself has to
    // stop at position 0.
    EXPECT_EQ(screen->SendMessage("Undo"), 1);  // at snapshot 0: nothing to read
    EXPECT_FALSE(UndoRedoControl::busy);
    EXPECT_EQ(engine::WebRequest::Pending(), 0u);
}

TEST_F(UndoTest, ASnapshotAfterAnUndoReplacesTheUndoneOne) {
    OpenPicture();
    const auto opened = Canvas();
    Fill(0, Color::red());
    UndoAndLand();
    // After the undo the position is 0 again, so this fill writes number 1 over the red one. The
    // next undo therefore leads to the opened picture and not to red.
    Fill(4, Color::green());
    EXPECT_EQ(UndoRedoControl::position, 1);
    EXPECT_EQ(Decoded(Snapshot(1)), Canvas());
    EXPECT_FALSE(fs::exists(Snapshot(2)));
    UndoAndLand();
    EXPECT_EQ(Canvas(), opened);
}

TEST_F(UndoTest, WhileAnUndoIsOnItsWaySnapshotsAndPressesAreRefused) {
    OpenPicture();
    Fill(0, Color::red());
    const auto filled = Canvas();
    Fill(4, Color::blue());
    const auto blue = Canvas();
    control->Undo();
    EXPECT_TRUE(UndoRedoControl::busy);
    // The fill itself still changes the canvas, but its snapshot is refused, and the landing undo
    // then overwrites the green with the red-only state.
    TextureExtension::FloodFillAreaNew(*Painter::baseTex, 4, 0, Color::green());
    UndoRedoControl::AddActionToStack(*Painter::baseTex);
    control->Undo();
    EXPECT_TRUE(Log::Contains("undo busy: snapshot refused"));
    EXPECT_TRUE(Log::Contains("undo busy: press refused"));
    // The press lowered the position from 2 to 1, and the refused second press must not lower it
    // further.
    EXPECT_EQ(UndoRedoControl::position, 1);

    Frame();
    EXPECT_FALSE(UndoRedoControl::busy);
    EXPECT_EQ(Canvas(), filled);
    EXPECT_EQ(UndoRedoControl::position, 1);
    EXPECT_EQ(Decoded(Snapshot(2)), blue) << "the refused snapshot wrote nothing";
}

TEST_F(UndoTest, ASnapshotThatCannotBeUsedLeavesEverythingAsItWas) {
    struct Case {
        const char* name;
        // Lambdas without captures convert to this plain function pointer; each one damages the
        // snapshot the undo is about to read.
        void (*spoil)(const fs::path&);
        const char* reason;
    };
    const Case cases[] = {
        {"missing", [](const fs::path& f) { fs::remove(f); }, "file could not be read"},
        {"garbage", [](const fs::path& f) { std::ofstream(f, std::ios::binary) << "not a png"; }, "not a picture"},
        {"other size",
         [](const fs::path& f) {
             // A valid PNG that decodes without trouble, so the refusal can come from the size
             // alone.
             engine::Texture2D small(2, 2);
             const auto png = small.EncodeToPNG();
             std::ofstream(f, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
         },
         "not the canvas's size"},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so that a reason logged by an earlier case cannot satisfy the
        // check.
        Log::Clear();
        OpenPicture();
        Fill(0, Color::red());
        Fill(4, Color::blue());
        const auto painted = Canvas();
        c.spoil(Snapshot(1));
        UndoAndLand();
        EXPECT_EQ(Canvas(), painted) << c.name;
        // The press went down to 1, and the failed read must return to 2, or the position would no
        // longer match what is on the canvas.
        EXPECT_EQ(UndoRedoControl::position, 2) << c.name;
        EXPECT_TRUE(button->interactable()) << c.name;
        EXPECT_TRUE(Log::Contains(std::string("undo snapshot unusable: 1: ") + c.reason)) << c.name;
    }
}

TEST_F(UndoTest, ClearingDeletesTheSnapshotsAndDropsAnUndoOnItsWay) {
    OpenPicture();
    Fill(0, Color::red());
    const auto filled = Canvas();
    control->Undo();
    UndoRedoControl::ClearActions();
    EXPECT_TRUE(fs::is_empty(saves / "undoStack"));
    EXPECT_FALSE(UndoRedoControl::busy);
    // The frame in which the read would have landed: the canvas keeps the fill, so the dropped
    // undo writes nothing late into a newly opened picture.
    Frame();
    EXPECT_EQ(Canvas(), filled);
    EXPECT_EQ(UndoRedoControl::position, 0);
    EXPECT_FALSE(button->interactable());

    fs::remove_all(saves / "undoStack");
    // A folder that is already gone is logged and made anew, so later snapshots have somewhere to
    // go.
    UndoRedoControl::ClearActions();
    EXPECT_TRUE(Log::Contains("undo folder not deleted: undoStack: not there"));
    EXPECT_TRUE(fs::is_directory(saves / "undoStack"));
}

TEST_F(UndoTest, AnUndoStoppedOnItsWayPutsThePositionBack) {
    OpenPicture();
    Fill(0, Color::red());
    const auto filled = Canvas();
    control->Undo();
    // Switching the screen off ends the pending undo before it lands. The canvas still shows the
    // fill, so the position has to be 1 again and busy must be released.
    screen->SetActive(false);
    EXPECT_FALSE(UndoRedoControl::busy);
    EXPECT_EQ(UndoRedoControl::position, 1);
    Frame();
    EXPECT_EQ(Canvas(), filled);
}

TEST_F(UndoTest, ASnapshotThatCannotBeWrittenIsNotCounted) {
    OpenPicture();
    // Made after opening, since clearing would empty the folder. A directory with that name makes
    // the write fail.
    fs::create_directories(Snapshot(1));  // a folder where the file should go
    Fill(0, Color::red());
    // The position moves on only after a successful write; otherwise the next undo would count
    // from a snapshot that does not exist.
    EXPECT_EQ(UndoRedoControl::position, 0);
    EXPECT_FALSE(button->interactable());
    EXPECT_TRUE(Log::Contains("write failed: undoStack/1.png"));
    EXPECT_TRUE(Log::Contains("undo snapshot not saved: 1"));
}

} // namespace
