/*
 * Opens pictures from the catalogue and from stored edits, and checks which pixels reach the
 * canvas, what state the painter and shell are left in, and what is refused. Pressing a picture
 * looks for its newest stored edit, whereas Continue() names the edit and says whether to copy it
 * or begin anew. The copy flag outlives the painting screen, so it also affects the next opening.
 * The last two tests inspect the shipped pictures, on whose shape and size painting and saving
 * depend.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ColouringFixture.h"
#include "colouring/AssetScript.h"
#include "colouring/StoredArtwork.h"
#include "colouring/TextureExtension.h"
#include "engine/core/Log.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/ParticleSystem.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"

using engine::Color;
using engine::Color32;
using engine::GameObject;
using engine::Log;
using engine::PlayerPrefs;
using engine::Vector3;

namespace {

using PictureOpening = ColouringTest;

TEST_F(PictureOpening, APictureOpensOntoAPreparedCanvasAndTakesPaintingTwoFramesLater) {
    auto host = OnDevice();
    Start();
    host->TakeCalls();
    Press("Picture7");

    EXPECT_TRUE(Shown("coloringMenu"));
    EXPECT_FALSE(Shown("selectPictureMenu"));
    EXPECT_FALSE(Shown("navigationMenu"));
    EXPECT_TRUE(Shown("Quad"));
    EXPECT_TRUE(Shown("colorEffect"));
    Painter& p = painter();
    EXPECT_EQ(MainColoringScript::picBeingUsed, 7);
    EXPECT_EQ(p.tool, Tool::Bucket);
    EXPECT_EQ(MainColoringScript::colorToUse, p.palleteColors[30]);
    EXPECT_EQ(p.fillPattern, p.patterns[10]);
    EXPECT_EQ(p.Quad->GetComponent<engine::MeshRenderer>()->material()->mainTexture, Painter::baseTex);
    // 9:16: the second band.
    EXPECT_EQ(p.Quad->transform().position(), Vector3(0, -0.35f, -12));
    EXPECT_EQ(p.Quad->transform().localScale(), Vector3(7.2f, 7.2f, 1));
    EXPECT_EQ(camera().orthographicSize(), 7.f);
    EXPECT_EQ(camera().transform().position(), Vector3(0, 0, -20));
    EXPECT_EQ(Painter::grayscales2.rows(), 1024);
    EXPECT_EQ(Painter::baseTex->GetPixels32(), Painter::originalPixelsForFlood);
    // Snapshot 0 is the canvas before any painting, the state that the first undo goes back to.
    // With nothing painted yet, the undo button stays off.
    EXPECT_TRUE(std::filesystem::exists(saves / "undoStack" / "0.png"));
    EXPECT_FALSE(Object("undoButton")->GetComponent<engine::Button>()->interactable());
    EXPECT_FALSE(shell().continueOn) << "nothing stored to continue";
    const auto calls = host->TakeCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], (engine::StandInHost::RecordedCall{"callFlurry", {"ImageSelected***7"}}));

    EXPECT_FALSE(MainColoringScript::gameOn);
    Frame();
    EXPECT_FALSE(MainColoringScript::gameOn);
    Frame();
    EXPECT_TRUE(MainColoringScript::gameOn);
}

TEST_F(PictureOpening, ThePaletteIsDrawnAnewAndEverySwatchShowsItsColour) {
    Start();
    const Painter& p = painter();
    ASSERT_EQ(p.palleteColors.size(), 100u);
    ASSERT_EQ(p.markers.size(), 100u);
    for (std::size_t i = 0; i < 100; ++i) {
        EXPECT_EQ(p.palleteColors[i].a, 1.f);
        // A swatch shows its colour on the first child of the marker, not on the marker itself.
        EXPECT_EQ(p.markers[i]->gameObject().transform().GetChild(0)->gameObject().GetComponent<engine::Image>()->color,
                  p.palleteColors[i]);
    }
    EXPECT_NE(p.palleteColors[0], p.palleteColors[1]);
}

TEST_F(PictureOpening, PicturesFromTwelveUpOpenOnlyOnceUnlocked) {
    struct Case {
        int id;
        int unlocked;
        bool opens;
    };
    // Id 11 opens although its case stores a 0, so the lock begins at 12, and picture 12 goes by
    // its own key, unlocked12.
    for (const Case& c : {Case{11, 0, true}, Case{12, 0, false}, Case{12, 1, true}}) {
        SCOPED_TRACE(c.id);
        engine::Engine::Get().Reset();
        PlayerPrefs::SetInt("unlocked12", c.unlocked);
        Start();
        Press("Picture" + std::to_string(c.id));
        // Waits before looking, so that a screen opened with a delay counts as well; exactly one
        // of the two may be up.
        Seconds(0.25);
        EXPECT_EQ(Shown("coloringMenu"), c.opens);
        EXPECT_EQ(Shown("freeOffersMenu"), !c.opens);
        if (!c.opens) {
            EXPECT_EQ(MainColoringScript::picToUnlock, 12);
        }
    }
}

TEST_F(PictureOpening, IdsOutsideTheCatalogueThePaletteOrThePatternsOnlyLog) {
    Start();
    Press("Picture2");
    const Color colour = MainColoringScript::colorToUse;
    Painter& p = painter();
    const auto pattern = p.fillPattern;
    Log::Clear();
    // With 16 pictures the ids run from 0 to 15, so 16 and -1 are the nearest wrong ones on either
    // side. Likewise 100 is one past the last colour of the palette.
    p.SelectImg(16);
    p.SelectImg(-1);
    shell().Continue(99, 0, false, false);
    p.SelectColor(100);
    p.SelectTexture(12);
    // Leaves time for anything delayed to open before the state is called unchanged.
    Seconds(0.3);
    EXPECT_EQ(Log::Lines(), (std::vector<std::string>{"no such picture: 16", "no such picture: -1", "no such picture: 99",
                                                      "no such colour: 100", "no such pattern: 12"}));
    EXPECT_EQ(MainColoringScript::picBeingUsed, 2);
    EXPECT_EQ(MainColoringScript::colorToUse, colour);
    EXPECT_EQ(p.fillPattern, pattern);
    EXPECT_FALSE(Shown("freeOffersMenu"));
}

TEST_F(PictureOpening, TheCatalogueOpensThePicturesNewestStoredEdit) {
    // Picture 3 has two edits, of which the second must win. The edit of picture 4 has the
    // smallest last argument of the three, which shows that other pictures' edits are not
    // considered.
    PutEdit(3, 1, Painted(Color::red()), 20);
    PutEdit(3, 2, Painted(Color::blue()), 10);
    PutEdit(4, 9, Painted(Color::green()), 0);
    Start();
    OpenPicture(3);
    EXPECT_EQ(Pixel(500, 500), Color32(0, 0, 255, 255));
    EXPECT_EQ(shell().editID, 2);
    EXPECT_TRUE(shell().continueOn);
    // Rows lie one after another, so pixel (500, 500) is entry 500 * 1024 + 500 = 512500. A 1 is
    // blank paper: the blue on the canvas has not entered the grid.
    EXPECT_EQ(Painter::grayscales[500 * 1024 + 500], 1.f) << "the grids keep the catalogue picture";
}

TEST_F(PictureOpening, AStoredEditIsUsedOnlyAboveSixThousandFiveHundredBytes) {
    Start();
    // A picture of one colour packs small; padded to the sizes either side of the limit.
    const std::vector<std::uint8_t> plain = engine::Texture2D(1024, 1024).EncodeToPNG();
    for (const std::size_t size : {std::size_t{6500}, std::size_t{6501}}) {
        SCOPED_TRACE(size);
        PutArtwork(ArtworkName::FileOf(5, 1), PaddedTo(plain, size));
        shell().Continue(5, 1, false, false);
        Frames(2);
        // A new texture is fully transparent, so a clear pixel here means the stored file was
        // loaded. At 6500 bytes it must be passed over, since the limit itself does not count as
        // enough.
        EXPECT_EQ(Pixel(3, 3) == Color32(0, 0, 0, 0), size == 6501);
        Back();
        Frames(2);
    }
}

TEST_F(PictureOpening, ContinuingACopyOrANewPictureStoresANewEdit) {
    PutEdit(3, 2, Painted(Color::red()));
    Start();
    struct Case {
        bool copy, createNew;
        bool loaded, continues;
    };
    // Plain continuing loads the edit and goes on with it. A copy loads it too but does not count
    // as continuing, so the stored edit is not the one being worked on. A new picture leaves out
    // the edit's pixels as well.
    for (const Case& c : {Case{false, false, true, true}, Case{true, false, true, false}, Case{true, true, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.copy << c.createNew);
        shell().Continue(3, 2, c.copy, c.createNew);
        Frames(3);
        EXPECT_TRUE(Shown("coloringMenu"));
        EXPECT_EQ(Pixel(500, 500) == Color32(255, 0, 0, 255), c.loaded);
        EXPECT_EQ(shell().continueOn, c.continues);
        EXPECT_EQ(shell().saveCopy, c.copy);
        // 1 stands for the artwork screen, 0 for the picture menu.
        EXPECT_EQ(shell().lastMenuBeforePainting, 1);
        Back();
        Frames(2);
    }
}

TEST_F(PictureOpening, AStaleCopyFlagNeverReplacesAStoredEdit) {
    const auto kept = PutEdit(3, 2, Painted(Color::red()));
    std::ifstream in(kept, std::ios::binary);
    const std::vector<char> before((std::istreambuf_iterator<char>(in)), {});
    Start();
    shell().Continue(3, 2, true, false);  // a copy, closed without painting
    Frames(3);
    Back();
    Frames(2);
    shell().ShowGaleryOrArtwork(1);
    OpenPicture(3);  // the copy flag still stands: the picture opens blank
    EXPECT_FALSE(shell().continueOn);
    EXPECT_EQ(Pixel(500, 500), Prepared(500, 500));
    // A real change is needed, because closing an unchanged picture stores nothing.
    Tap(ScreenOf(512, 512));
    Back();
    Frames(8);
    // The painting goes into a new edit numbered 3, one above the stored 2, and the bytes of edit
    // 2 are compared below to show that it was not rewritten.
    EXPECT_EQ(StoredFiles(), (std::vector<std::string>{"3coloringPictureedit2.png", "3coloringPictureedit3.png"}));
    std::ifstream again(kept, std::ios::binary);
    EXPECT_EQ(std::vector<char>((std::istreambuf_iterator<char>(again)), {}), before);
}

TEST_F(PictureOpening, TheShippedPicturesAreSquareLineArtLargeEnoughToStore) {
    Start();
    const AssetScript& assets = *GameObject::FindObjectOfType<AssetScript>();
    ASSERT_GE(assets.count(), 16);
    // Opening a picture takes patterns[10], so eleven is the least that will do.
    ASSERT_GE(painter().patterns.size(), 11u);
    for (const auto& pattern : painter().patterns) EXPECT_NE(pattern, nullptr);
    for (int id = 0; id < assets.count(); ++id) {
        SCOPED_TRACE(id);
        ASSERT_NE(assets.imageSet[static_cast<std::size_t>(id)], nullptr);
        EXPECT_NE(assets.setIcons[static_cast<std::size_t>(id)], nullptr);
        // Each picture is prepared as for painting, so that the size measured below is that of a
        // real canvas. Asking for twice the minimum leaves a margin for line art that packs well.
        ASSERT_TRUE(Painter::PrepareCanvas(*assets.imageSet[static_cast<std::size_t>(id)]));
        EXPECT_EQ(Painter::baseTex->width(), 1024);
        // An unpainted picture saved as the save stores it.
        EXPECT_GT(Painter::baseTex->EncodeToPNG().size(), 2 * StoredArtwork::kMinBytes);
    }
}

TEST_F(PictureOpening, PictureZeroHasAnOpenMiddleAndABlankLowerLeftCorner) {
    Start();
    ASSERT_TRUE(Painter::PrepareCanvas(*GameObject::FindObjectOfType<AssetScript>()->imageSet[0]));
    // r is 1024 / 8 = 128. Painting tests on picture 0 need blank paper around the middle, such as
    // the spray at (512, 600), which is 88 pixels away.
    const int w = 1024, r = w / 8;
    for (int y = 0; y < w; ++y)
        for (int x = 0; x < w; ++x) {
            const float g = Painter::grayscales[static_cast<std::size_t>(y * w + x)];
            const int dx = x - w / 2, dy = y - w / 2;
            if (dx * dx + dy * dy <= r * r) {
                ASSERT_EQ(g, 1.f) << x << "," << y << " near the middle";
            }
            // The corner is where the fill tests look for colour that has escaped the circle, so
            // it has to be blank paper and not part of a line.
            if (x * x + y * y <= r * r) {
                ASSERT_EQ(g, 1.f) << x << "," << y << " near the lower left corner";
            }
        }
    // The middle's region is closed: a fill there stops short of the picture's edge.
    Painter::grayscales2 = Painter::toRectangular(Painter::grayscales, w);
    // The middle and the corner are both blank, so it takes a closed line between them to keep
    // this red out of the corner. The grid set just before must come from the same picture, as it
    // holds the lines.
    TextureExtension::FloodFillAreaNew(*Painter::baseTex, w / 2, w / 2, Color::red());
    EXPECT_EQ(Pixel(w / 2, w / 2), Color32(255, 0, 0, 255));
    EXPECT_EQ(Pixel(w / 2 + r, w / 2), Color32(255, 0, 0, 255));
    EXPECT_EQ(Pixel(0, 0), Color32(255, 255, 255, 255));
}

} // namespace
