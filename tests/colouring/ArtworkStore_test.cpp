/*
 * Drives the colouring scene through its buttons, taps and frames, then compares two records of
 * the player's work: the PNG files in a fresh writable folder and the tiles and icons on screen. A
 * test usually writes stored edits first and then calls Start, which builds the scene and waits
 * for the file listing; a file written after Start is one the gallery has not seen. Saving,
 * deleting and listing are spread over several frames, so checks follow a call to Frames. Files
 * are named by picture id and edit number, and a gallery tile carries the same name without the
 * extension.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

#include "ColouringFixture.h"
#include "colouring/AssetScript.h"
#include "engine/core/Log.h"
#include "engine/gfx/Sprite.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "host/l10n/TextManager1.h"

using engine::Color;
using engine::Color32;
using engine::GameObject;
using engine::Log;
using engine::PlayerPrefs;
using Names = std::vector<std::string>;

namespace {

class ArtworkStore : public ColouringTest {
protected:
    // The icon is the sprite on the first child of the picture's button. Its pointer is compared
    // with DefaultIcon or with a tile's sprite to tell which image the catalogue shows.
    static std::shared_ptr<engine::Sprite> CatalogueIcon(int id) {
        return Object("Picture" + std::to_string(id))->transform().GetChild(0)->gameObject().GetComponent<engine::Image>()->sprite;
    }
    static std::shared_ptr<engine::Sprite> DefaultIcon(int id) {
        return GameObject::FindObjectOfType<AssetScript>()->setIcons[static_cast<std::size_t>(id)];
    }
    // The colour of a stored file's pixel.
    Color32 StoredPixel(const std::string& file, int x, int y) {
        // Decodes the file afresh, so the answer comes from storage and not from the canvas. Rows
        // count from the bottom, and Painted fills the lowest eight with noise, so a test that
        // expects the plain fill must ask for y of 8 or more.
        const engine::Texture2D t = Decoded(saves / file);
        return t.GetPixels32()[static_cast<std::size_t>(y * t.width() + x)];
    }
    // A fill of the middle of picture 0 with the colour in use.
    Color32 FillMiddle() {
        // A picture must be open already, because ScreenOf converts through the canvas and its
        // quad. The colour is returned so that a caller can compare it with what was stored.
        Tap(ScreenOf(512, 512));
        return Color32::FromColor(MainColoringScript::colorToUse);
    }
};

// Ages of 10, 20 and 30 minutes put pictures 3, 2 and 1 in that order. Pictures 5 and 4 share one
// time, and the tie puts the higher name first.
TEST_F(ArtworkStore, TheGalleryListsStoredEditsNewestFirstAndASaveGoesInFront) {
    PutEdit(1, 0, Painted(Color::red()), 30);
    PutEdit(2, 0, Painted(Color::green()), 20);
    PutEdit(3, 0, Painted(Color::blue()), 10);
    const auto five = PutEdit(5, 0, Painted(Color::red()), 40);
    const auto four = PutEdit(4, 0, Painted(Color::red()));
    // The time is copied from the other file because two separate readings of the clock would
    // differ slightly and there would be no tie to test.
    std::filesystem::last_write_time(four, std::filesystem::last_write_time(five));  // together: by name
    Start();
    EXPECT_TRUE(shell().artworkFetched);
    EXPECT_EQ(TileNames(), (Names{"3coloringPictureedit0", "2coloringPictureedit0", "1coloringPictureedit0",
                                  "5coloringPictureedit0", "4coloringPictureedit0"}));
    EXPECT_EQ(Log::Count("GOT SOME IMAGES YAAAAY"), 5u);
    const auto thumbnail = Object("1coloringPictureedit0")->transform().GetChild(0)->gameObject().GetComponent<engine::Image>()->sprite;
    ASSERT_NE(thumbnail, nullptr);
    // The stored picture is 1024 pixels wide and the tile's sprite is half that. The catalogue
    // button then uses the very same sprite object, while picture 6, which has no edit, keeps its
    // default icon.
    EXPECT_EQ(thumbnail->texture()->width(), 512);
    EXPECT_EQ(CatalogueIcon(1), thumbnail);
    EXPECT_EQ(CatalogueIcon(6), DefaultIcon(6));

    // Picture 0 has no stored edit, so its first save gets number 1 and the preference holds the
    // same number. The new tile must come first without another call to FetchArtwork from the
    // test.
    OpenPicture(0);
    FillMiddle();
    shell().SaveCurrentWork();
    Frames(2);
    EXPECT_EQ(TileNames().front(), "0coloringPictureedit1");
    EXPECT_EQ(TileNames().size(), 6u);
    EXPECT_EQ(PlayerPrefs::GetInt("pictureEdited0"), 1);
    EXPECT_NE(CatalogueIcon(0), DefaultIcon(0));
}

// Each bad file breaks one rule and is otherwise acceptable, so the logged reason shows which
// check refused it. The two good files are listed by age: picture 9 at 2 minutes, then picture 7
// at 5.
TEST_F(ArtworkStore, FilesThatAreNoStoredEditAreSkippedWhileTheGalleryOpensWithTheGoodOne) {
    const auto good = PutEdit(7, 1, Painted(Color::red()), 5);
    std::ifstream in(good, std::ios::binary);
    // The copies hold the bytes of a good edit, which leaves the name as the one thing that can be
    // wrong with them.
    const std::vector<std::uint8_t> copy((std::istreambuf_iterator<char>(in)), {});
    PutArtwork("07coloringPictureedit1.png", copy, 4);
    PutArtwork("7coloringPictureedit1.png.bak", copy, 4);
    PutArtwork("16coloringPictureedit1.png", copy, 4);
    // At 9000 bytes this is well over the size limit, so it is refused for its content and not for
    // its length.
    PutArtwork("7coloringPictureedit3.png", std::vector<std::uint8_t>(9000, 0x5a), 3);
    // These two lines fix the limit exactly: 6500 bytes is refused and 6501 is listed. A blank
    // picture compresses to less than that, so padding can bring it to the wanted length.
    PutArtwork("8coloringPictureedit1.png", PaddedTo(engine::Texture2D(1024, 1024).EncodeToPNG(), 6500), 2);
    PutArtwork("9coloringPictureedit1.png", PaddedTo(engine::Texture2D(1024, 1024).EncodeToPNG(), 6501), 2);
    PutEdit(10, 1, Painted(Color::red(), 512), 1);
    // The folder has to exist before PutArtwork, since opening an output stream does not create
    // folders. The file inside has a valid name and good content, so a listing that went into
    // folders would show it.
    std::filesystem::create_directories(saves / "gallerySave");
    PutArtwork("gallerySave/7coloringPictureedit4.png", copy);
    Start();
    Press("GalleryButton");
    Frames(2);
    EXPECT_TRUE(Shown("artwork"));
    EXPECT_TRUE(shell().artworkFetched);
    EXPECT_EQ(TileNames(), (Names{"9coloringPictureedit1", "7coloringPictureedit1"}));
    for (const char* line : {"artwork skipped: 07coloringPictureedit1.png: not a stored picture's name",
                             "artwork skipped: 7coloringPictureedit1.png.bak: not a stored picture's name",
                             "artwork skipped: 16coloringPictureedit1.png: no such picture",
                             "artwork skipped: 7coloringPictureedit3.png: not a PNG",
                             "artwork skipped: 8coloringPictureedit1.png: 6500 bytes or fewer",
                             "artwork skipped: 10coloringPictureedit1.png: not the picture's size"})
        EXPECT_TRUE(Log::Contains(line)) << line;
    EXPECT_FALSE(Log::Contains("gallerySave")) << "folders are not listed";
}

TEST_F(ArtworkStore, ACopyIsNumberedAboveEveryEditOfItsPicture) {
    struct Case {
        std::vector<int> edits;
        bool createNew;
        int saved;
    };
    // Edits 0 and 5 give 6, so the number follows the highest edit and not the count. Edit 0 alone
    // gives 2, and so does a new picture with nothing stored.
    for (const Case& c : {Case{{0, 5}, false, 6}, Case{{0}, false, 2}, Case{{}, true, 2}}) {
        SCOPED_TRACE(c.saved);
        engine::Engine::Get().Reset();
        // The three cases share one temporary folder, so files of the case before must go or they
        // would raise the next number and the file count.
        for (const auto& f : std::filesystem::directory_iterator(saves)) std::filesystem::remove_all(f.path());
        // Ages differ within a case, with a higher edit being newer: edit 0 is 10 minutes old and
        // edit 5 is 5.
        for (int e : c.edits) PutEdit(3, e, Painted(Color::red()), 10 - e);
        Start();
        shell().Continue(3, 0, true, c.createNew);
        Frames(3);
        ASSERT_TRUE(Shown("coloringMenu"));
        shell().SaveCurrentWork();
        Frames(2);
        EXPECT_TRUE(std::filesystem::exists(saves / ArtworkName::FileOf(3, c.saved))) << c.saved;
        // One file more than before means the source edit was kept and the copy went to a file of
        // its own.
        EXPECT_EQ(StoredFiles().size(), c.edits.size() + 1);
    }
}

TEST_F(ArtworkStore, ANewEditIsNumberedAboveAFileTheGalleryHasNotListed) {
    Start();
    // Start has already finished its listing, so the tiles know nothing of edit 8. Numbering from
    // the tiles alone would miss it, and the save could land on a number already taken.
    const auto unlisted = PutEdit(3, 8, Painted(Color::red()));
    OpenPicture(3);
    Tap(ScreenOf(100, 100));
    shell().SaveCurrentWork();
    Frames(2);
    EXPECT_TRUE(Log::Contains("new edit number: 9"));
    EXPECT_EQ(StoredFiles(), (Names{"3coloringPictureedit8.png", "3coloringPictureedit9.png"}));
    // The older edit is still plain red, so the save did not write over it.
    EXPECT_EQ(StoredPixel("3coloringPictureedit8.png", 500, 500), Color32(255, 0, 0, 255));
}

TEST_F(ArtworkStore, SavingAContinuedEditLeavesOneFileAndOneTileWithTheNewPicture) {
    // Both ways of leaving the picture must store the same result. Engine and scene are rebuilt
    // for the second pass, and PutEdit overwrites the first pass's file with the red edit again.
    for (bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey ? "back key" : "save button");
        engine::Engine::Get().Reset();
        PutEdit(0, 4, Painted(Color::red()));
        Start();
        OpenPicture(0);
        // Opening a picture that has a stored edit continues that edit, so the canvas starts red
        // and the save goes back to number 4.
        ASSERT_TRUE(shell().continueOn);
        ASSERT_EQ(Pixel(512, 512), Color32(255, 0, 0, 255));
        const Color32 colour = FillMiddle();
        if (byBackKey)
            Back();
        else
            shell().SaveCurrentWork();
        Frames(8);
        EXPECT_EQ(StoredFiles(), Names{"0coloringPictureedit4.png"});
        EXPECT_EQ(TileNames(), Names{"0coloringPictureedit4"});
        EXPECT_EQ(StoredPixel("0coloringPictureedit4.png", 512, 512), colour);
        EXPECT_EQ(StoredPixel("0coloringPictureedit4.png", 5, 500), Color32(255, 0, 0, 255)) << "the rest of the edit";
        EXPECT_FALSE(shell().continueOn);
        // The button leads to the post-effect window, the back key to the picture menu. In both
        // cases the canvas is afterwards back to the prepared pixels, so the next opening does not
        // start from this painting.
        EXPECT_EQ(Shown("postEffWindow"), !byBackKey);
        EXPECT_EQ(Shown("selectPictureMenu"), byBackKey);
        EXPECT_EQ(Painter::baseTex->GetPixels32(), Painter::originalPixelsForFlood);
    }
}

TEST_F(ArtworkStore, AFailedWriteKeepsTheStoredEditAndThePostEffectWindow) {
    const auto stored = PutEdit(0, 4, Painted(Color::red()));
    Start();
    OpenPicture(0);
    FillMiddle();
    // Files may grow no further than a few bytes while the save runs.
    rlimit was{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &was), 0);
    // Passing the file size limit raises SIGXFSZ, which ends the process by default. With the
    // signal ignored the write fails with an error instead, and that is the path under test.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = was;
    // Just the soft limit is lowered. The hard limit stays as it was, so the process may raise the
    // soft one again without special rights.
    tiny.rlim_cur = 16;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    shell().SaveCurrentWork();
    Frames(8);
    // The limit covers the whole process, so it is lifted before the checks and before later tests
    // write files.
    setrlimit(RLIMIT_FSIZE, &was);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_TRUE(Log::Contains("artwork not saved: 0coloringPictureedit4.png"));
    EXPECT_TRUE(Shown("postEffWindow"));
    EXPECT_EQ(StoredFiles(), Names{"0coloringPictureedit4.png"});
    // The canvas was filled with another colour before the save, so red here proves the old file
    // survived whole.
    EXPECT_EQ(StoredPixel("0coloringPictureedit4.png", 512, 512), Color32(255, 0, 0, 255));
    shell().FetchArtwork();
    Frames(2);
    EXPECT_EQ(TileNames(), Names{"0coloringPictureedit4"}) << "the next listing has it again";
}

TEST_F(ArtworkStore, ResettingThePicturesOnlyEditBringsBackItsOwnIcon) {
    PutEdit(4, 0, Painted(Color::red()), 2);
    PutEdit(5, 0, Painted(Color::blue()), 1);
    Start();
    Press("GalleryButton");
    Press("4coloringPictureedit0");
    EXPECT_TRUE(Shown("imageSelectWindow"));
    EXPECT_EQ(MainColoringScript::picBeingUsed, 4);
    EXPECT_NE(Object("imageDisplay")->GetComponent<engine::Image>()->sprite, nullptr);
    // Reset removes the edit without asking, while the delete button further down opens a menu
    // that must be confirmed. Picture 5 is kept through the first half to show that its file, tile
    // and icon are left alone.
    Press("resetButton");
    Frames(6);
    EXPECT_EQ(StoredFiles(), Names{"5coloringPictureedit0.png"});
    EXPECT_EQ(TileNames(), Names{"5coloringPictureedit0"});
    EXPECT_EQ(CatalogueIcon(4), DefaultIcon(4));
    EXPECT_NE(CatalogueIcon(5), DefaultIcon(5));
    EXPECT_FALSE(Shown("imageSelectWindow"));

    Press("5coloringPictureedit0");
    Press("deleteButton");
    EXPECT_TRUE(Shown("deleteMenu"));
    Press("YesDeleteButton");
    Frames(6);
    EXPECT_FALSE(Shown("deleteMenu"));
    EXPECT_TRUE(StoredFiles().empty());
    EXPECT_TRUE(TileNames().empty());
}

TEST_F(ArtworkStore, TheImageSelectWindowContinuesCopiesOrRestartsTheEdit) {
    PutEdit(6, 2, Painted(Color::blue()));
    Start();
    struct Case {
        const char* button;
        bool blue, continues;
    };
    // Continue and copy both open the blue edit, but only continue sets continueOn. Create new
    // opens the picture without the edit's blue.
    for (const Case& c : {Case{"continueButton", true, true}, Case{"saveCopyButton", true, false}, Case{"createNewButton", false, false}}) {
        SCOPED_TRACE(c.button);
        shell().ShowGaleryOrArtwork(2);
        Press("6coloringPictureedit2");
        Press(c.button);
        Frames(3);
        EXPECT_TRUE(Shown("coloringMenu"));
        EXPECT_FALSE(Shown("artwork"));
        EXPECT_EQ(Pixel(500, 500) == Color32(0, 0, 255, 255), c.blue);
        EXPECT_EQ(shell().continueOn, c.continues);
        // Nothing was painted, so leaving stores no further edit and the same tile is there for
        // the next button.
        Back();
        Frames(2);
        EXPECT_TRUE(Shown("artwork")) << "back where painting started";
    }
}

TEST_F(ArtworkStore, AnEmptyGalleryLooksAgainWhenShown) {
    Start();
    // Written after the first listing found an empty folder, so the tile can appear only if
    // opening the gallery lists the files again.
    PutEdit(2, 0, Painted(Color::green()));
    Press("GalleryButton");
    Frames(2);
    EXPECT_EQ(TileNames(), Names{"2coloringPictureedit0"});
}

TEST_F(ArtworkStore, LockedPicturesShowTheirBadgeUntilUnlocked) {
    // The text is static and outlives the scene, so it is set before Start and cleared at the end
    // to keep it from other tests.
    TextManager1::freeText = "FREE";
    PlayerPrefs::SetInt("unlocked13", 1);
    Start();
    EXPECT_FALSE(Shown("Picture11/Lock"));
    EXPECT_TRUE(Shown("Picture12/Lock"));
    EXPECT_EQ(Object("Picture12/Lock/LockText")->GetComponent<engine::Text>()->text, "FREE");
    EXPECT_FALSE(Shown("Picture13/Lock"));
    TextManager1::freeText.clear();
}

} // namespace
