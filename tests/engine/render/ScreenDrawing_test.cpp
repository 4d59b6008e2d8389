/*
 * Checks what the renderer paints by drawing frames off-screen and reading back single pixels. The
 * tests build canvases, images, texts, sprites, meshes and colliders, call Draw, and compare
 * colours at points worked out by hand from the layout. Pixel y grows upwards from the bottom of
 * the screen, for the interface and the world alike. At reads the frame that the last Draw left
 * behind, so a change to the scene shows there only after another Draw. The text test makes a
 * renderer of its own with a font, and is skipped when no font is found.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/camera/Camera.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/Texture2D.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/QuadCollider.h"
#include "engine/platform/FontFile.h"
#include "engine/platform/SdlText.h"
#include "engine/render/ScreenRenderer.h"
#include "engine/render/WorldDrawing.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"

using namespace engine;

namespace {

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};
constexpr Color32 kWhite{255, 255, 255, 255};
constexpr Color32 kBlack{0, 0, 0, 255};

// The screen drawn off-screen, as the window draws it, on the 1080 x 1920 screen.
class ScreenDrawing : public uitest::UiTest {
protected:
    const FrameBuffer& Draw() { return renderer_.Draw(); }
    Color32 At(int x, int y) { return renderer_.frame().At(x, y); }

    // An orthographic main camera five units high each way, looking along +z from z = -10:
    // 192 screen pixels a unit, world (0, 0) at the screen's centre.
    Camera& MakeCamera(Color background = Color::black()) {
        GameObject* o = GameObject::Create("Main Camera");
        o->SetTag(Camera::kMainCameraTag);
        // Ten units back, so that things at z 0 and z 5 lie in front of the camera and a sprite at
        // z -20 lies behind it.
        o->transform().SetPosition({0, 0, -10});
        Camera& c = o->AddComponent<Camera>();
        c.SetOrthographic(true);
        // This is half the height of the view: ten units fill 1920 pixels, which gives the 192
        // pixels a unit that the tests reckon with.
        c.SetOrthographicSize(5);
        c.backgroundColor = background;
        return c;
    }
    // A one-unit sprite (100 pixels at 100 a unit) whose picture is a blank stand-in.
    SpriteRenderer& MakeSprite(const std::string& name, Vector3 at, Color color) {
        GameObject* o = GameObject::Create(name);
        o->transform().SetPosition(at);
        auto& r = o->AddComponent<SpriteRenderer>();
        // The texture gets no pixels here, so the sprite shows up in r.color; the 100 by 100 size
        // is what makes it one unit wide.
        r.sprite = Sprite::Create(std::make_shared<Texture2D>(100, 100));
        r.color = color;
        return r;
    }
    // A 2 x 2 picture with a different colour in each corner, so a flipped or turned picture fails
    // a test. Row 0 is the bottom row: red lower left, green lower right, blue upper left, white
    // upper right.
    static std::shared_ptr<Texture2D> FourColours() {
        auto t = std::make_shared<Texture2D>(2, 2);
        t->SetPixel(0, 0, Color::red());
        t->SetPixel(1, 0, Color::green());
        t->SetPixel(0, 1, Color::blue());
        t->SetPixel(1, 1, Color::white());
        return t;
    }

    ScreenRenderer renderer_;
};

TEST_F(ScreenDrawing, TheInterfaceIsDrawnByCanvasOrderThenInHierarchyOrder) {
    MakeCamera(Color(0.2f, 0.4f, 0.6f));
    GameObject* front = MakeCanvas("Front", 5);
    GameObject* back = MakeCanvas("Back", 0);
    // Made first, but its canvas is drawn on top.
    MakeImage("Yellow", front, {80, 80, 40, 40})->GetComponent<Image>()->color = Color(1, 1, 0);
    MakeImage("Red", back, {0, 0, 100, 100})->GetComponent<Image>()->color = Color::red();
    MakeImage("Green", back, {50, 50, 100, 100})->GetComponent<Image>()->color = Color::green();
    Image* hidden = MakeImage("Hidden", back, {0, 0, 300, 300})->GetComponent<Image>();
    // This image and the one on the switched-off canvas both cover (250, 250), so drawing either
    // by mistake would hide the background colour checked there.
    hidden->gameObject().SetActive(false);
    GameObject* off = MakeCanvas("Off", 9);
    MakeImage("OnAnOffCanvas", off, {0, 0, 300, 300});
    // With sorting order 9 this canvas would lie on top of the others if it were drawn.
    off->GetComponent<Canvas>()->SetEnabled(false);

    Draw();
    // Red spans 0 to 100 and green 50 to 150 on both axes, so (20, 20) is red alone, (70, 70) lies
    // under both, and yellow, from 80 to 120, covers (100, 100).
    EXPECT_EQ(At(20, 20), kRed);
    EXPECT_EQ(At(70, 70), kGreen) << "later in the hierarchy, drawn over";
    EXPECT_EQ(At(100, 100), Color32(255, 255, 0, 255)) << "the higher sorting order on top";
    EXPECT_EQ(At(250, 250), Color32(51, 102, 153, 255)) << "the camera's background where nothing is drawn";
    // 153 is 0.6 of 255. Because of this darker rim, the other tests take their samples a few
    // pixels inside an image.
    EXPECT_EQ(At(1, 1), Color32(153, 0, 0, 255)) << "an image's edge is a darker shade of it";
}

TEST_F(ScreenDrawing, RectanglesSitWhereTheirAnchorsPivotsAndScalesPutThem) {
    struct Case {
        const char* what;
        Vector2 anchorMin, anchorMax, pivot;
        Vector2 size, position;
        float parentScale;
        Rect expected;
    };
    // Worked through for the first case: the anchor is the corner (1080, 1920), the offset puts
    // the pivot at (1040, 1860), and a 200 x 100 box hanging down and left from there starts at
    // (840, 1760). In the stretched case the anchors span 1080 x 960, the negative size leaves
    // 1040 x 900, and its centre at (530, 470) gives a lower left corner of (10, 20).
    const Case cases[] = {
        {"upper right corner, pivot at its own", {1, 1}, {1, 1}, {1, 1}, {200, 100}, {-40, -60}, 1.f, {840, 1760, 200, 100}},
        {"centre anchor, pivot lower left", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {10, 20}, 1.f, {550, 980, 100, 50}},
        {"stretched over the lower half, less its offsets", {0, 0}, {1, 0.5f}, {0.5f, 0.5f}, {-40, -60}, {-10, -10}, 1.f,
         {10, 20, 1040, 900}},
        {"in a parent at half scale", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 200}, {100, 0}, 0.5f, {540, 910, 100, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* canvas = MakeCanvas(c.what);
        GameObject* parent = GameObject::Create("Parent", canvas);
        RectTransform& prt = RectTransform::Of(*parent);
        // The parent fills the whole canvas, so the element's anchors refer to the full screen and
        // only the parent's scale can change the outcome. At half scale an offset of 100 becomes
        // 50 and a size of 200 becomes 100, hence 540 to 640 across.
        prt.SetAnchors({0, 0}, {1, 1});
        prt.SetSizeDelta({0, 0});
        prt.SetAnchoredPosition({0, 0});
        parent->transform().SetLocalScale({c.parentScale, c.parentScale, 1});
        // A parent at half scale shrinks towards the screen's centre.
        GameObject* o = GameObject::Create("Element", parent);
        RectTransform& rt = RectTransform::Of(*o);
        rt.SetAnchors(c.anchorMin, c.anchorMax);
        rt.SetPivot(c.pivot);
        rt.SetSizeDelta(c.size);
        rt.SetAnchoredPosition(c.position);
        o->AddComponent<Image>().color = Color::white();

        Draw();
        const Rect& r = c.expected;
        // The maximum edge is exclusive: a box from 840 that is 200 wide ends at column 1039, so
        // one is taken off to get the last pixel inside.
        const int x0 = static_cast<int>(r.xMin()), x1 = static_cast<int>(r.xMax()) - 1;
        const int y0 = static_cast<int>(r.yMin()), y1 = static_cast<int>(r.yMax()) - 1;
        // Four pixels in from each corner, which clears the darker rim.
        for (auto [x, y] : {std::pair{x0 + 4, y0 + 4}, {x1 - 4, y0 + 4}, {x0 + 4, y1 - 4}, {x1 - 4, y1 - 4}})
            EXPECT_EQ(At(x, y), kWhite) << x << "," << y << " inside";
        // One pixel beyond each of the four sides, so a box that is a single pixel too large on
        // any side fails.
        for (auto [x, y] : {std::pair{x0 - 1, y0 + 4}, {x1 + 1, y0 + 4}, {x0 + 4, y0 - 1}, {x0 + 4, y1 + 1}})
            EXPECT_EQ(At(x, y), kBlack) << x << "," << y << " outside";
        // Put away before the next case, or this white element would still be drawn and spoil the
        // black samples of the later ones.
        canvas->SetActive(false);
    }
}

TEST_F(ScreenDrawing, AFilledImageShowsItsShareAndARunTimePictureItsPixels) {
    GameObject* canvas = MakeCanvas("Canvas");
    Image* bar = MakeImage("Bar", canvas, {0, 0, 400, 40})->GetComponent<Image>();
    // A quarter of 400 pixels is 100, filled from the left: column 50 is inside the filled part
    // and column 150 is past it.
    bar->SetFillAmount(0.25f);
    Image* picture = MakeImage("Picture", canvas, {0, 100, 40, 40})->GetComponent<Image>();
    picture->sprite = Sprite::Create(FourColours());
    // The tint is white at half alpha, so a full channel of 255 over black comes out as 128.
    picture->color = Color(1, 1, 1, 0.5f);
    Image* standIn = MakeImage("StandIn", canvas, {100, 100, 40, 40})->GetComponent<Image>();
    standIn->sprite = Sprite::Create(std::make_shared<Texture2D>(8, 8));
    standIn->color = Color::blue();

    Draw();
    EXPECT_EQ(At(50, 20), kWhite);
    EXPECT_EQ(At(150, 20), kBlack) << "past a quarter of the bar";
    // Its pixels, half see-through over black.
    EXPECT_EQ(At(5, 105), Color32(128, 0, 0, 255));
    EXPECT_EQ(At(35, 105), Color32(0, 128, 0, 255));
    EXPECT_EQ(At(5, 135), Color32(0, 0, 128, 255));
    EXPECT_EQ(At(35, 135), Color32(128, 128, 128, 255));
    EXPECT_EQ(At(120, 110), kBlue) << "a blank stand-in picture shows its image's colour";
}

TEST_F(ScreenDrawing, AControlDarkensWhilePressedAndFadesWhileItCannotBePressed) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* o = MakeImage("Button", canvas, {100, 100, 200, 100});
    Button& button = o->AddComponent<Button>();
    const Vector2 centre{200, 150};

    Input::PushPointerDown(centre);
    // The pushed pointer event needs a frame to reach the button before the press can be drawn.
    Frame();
    EXPECT_EQ(Draw().At(200, 120), Color32(199, 199, 199, 255)) << "pressed";
    Input::PushPointerUp(centre);
    Frame();
    EXPECT_EQ(Draw().At(200, 120), kWhite);
    button.SetInteractable(false);
    // No frame is run in between: the drawing takes the button's state as it stands when Draw is
    // called.
    EXPECT_EQ(Draw().At(200, 120), Color32(100, 100, 100, 255)) << "faded over black";
}

TEST_F(ScreenDrawing, TextsAreWrittenInTheirColourWhereTheirAlignmentPutsThem) {
    std::string error;
    const auto font = FontFile::Find(error);
    if (!font) GTEST_SKIP() << error;
    std::shared_ptr<SdlText> text = SdlText::Open(*font, error);
    ASSERT_TRUE(text) << error;
    // The fixture's own renderer is made without a text writer, so this one is used for all the
    // drawing here.
    ScreenRenderer renderer(text);
    GameObject* canvas = MakeCanvas("Canvas");
    Text& label = MakeElement("Label", canvas, {0, 0, 600, 100})->AddComponent<Text>();
    label.text = "Hello";
    label.fontSize = 40;
    label.color = Color::red();

    // The columns and rows holding red ink.
    struct Ink {
        // Starts inside out, so the first inked pixel sets all four bounds. If nothing is found,
        // right stays at -1, which the checks below use as the sign of no ink.
        int left = 10000, right = -1, bottom = 10000, top = -1;
    };
    // Draws afresh on each call, so it measures the label as it was last changed.
    auto ink = [&] {
        const FrameBuffer& f = renderer.Draw();
        Ink i;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 1080; ++x) {
                const Color32 p = f.At(x, y);
                // Keeps pixels that are mostly red; black ground, white, and the faint edges of
                // letters fall out.
                if (p.r < 128 || p.g > 64) continue;
                i.left = std::min(i.left, x);
                i.right = std::max(i.right, x);
                i.bottom = std::min(i.bottom, y);
                i.top = std::max(i.top, y);
            }
        return i;
    };
    label.alignment = TextAnchor::MiddleLeft;
    const Ink left = ink();
    ASSERT_GE(left.right, 0) << "no ink";
    // The label is 600 x 100 from the origin: left alignment starts the ink near column 0, and
    // middle alignment keeps it between rows 20 and 80.
    EXPECT_LT(left.left, 10);
    EXPECT_LT(left.right, 300);
    EXPECT_GT(left.bottom, 20);
    EXPECT_LT(left.top, 80);
    label.alignment = TextAnchor::UpperRight;
    const Ink right = ink();
    EXPECT_GT(right.left, 300);
    EXPECT_LE(right.right, 600);
    EXPECT_GT(right.top, left.top);
    // Scaled with its element: twice the size, twice the height.
    label.alignment = TextAnchor::UpperLeft;
    const Ink small = ink();
    label.gameObject().transform().SetLocalScale({2, 2, 1});
    const Ink big = ink();
    // A few pixels are allowed because letter heights measured in whole pixels need not double
    // exactly.
    EXPECT_NEAR(big.top - big.bottom, 2 * (small.top - small.bottom), 4);
    label.gameObject().SetActive(false);
    EXPECT_LT(ink().right, 0) << "a hidden text is not drawn";

    // A button with no text and no picture's name says its object's name.
    GameObject* play = MakeImage("PlayButton", canvas, {600, 1000, 300, 100});
    play->GetComponent<Image>()->color = Color::blue();
    play->AddComponent<Button>();
    const FrameBuffer& f = renderer.Draw();
    // The blue image has no red in it, so a strong red channel can come only from the letters; the
    // five-pixel margin keeps the rim out of the count.
    int light = 0;
    for (int y = 1005; y < 1095; ++y)
        for (int x = 605; x < 895; ++x) light += f.At(x, y).r > 128 ? 1 : 0;
    EXPECT_GT(light, 50) << "light letters on the blue button";
}

TEST_F(ScreenDrawing, TheWorldIsDrawnThroughTheMainCameraNearestLastBehindTheInterface) {
    Camera& camera = MakeCamera();
    // At (0, 0) one unit wide: screen pixels 444 to 636 across, 864 to 1056 up.
    MakeSprite("Near", {0, 0, 0}, Color::red());
    // Centred on column 636 and so spanning 540 to 732, it overlaps the near sprite up to 636. It
    // is made second, so creation order alone would put it on top.
    MakeSprite("Far", {0.5f, 0, 5}, Color::green());
    MakeSprite("Behind", {2, 0, -20}, Color::white());
    SpriteRenderer& hidden = MakeSprite("OffLayer", {2, 3, 0}, Color::white());
    hidden.gameObject().SetLayer(5);
    // Every layer's bit is set except the fifth, the one the hidden sprite was put on.
    camera.SetCullingMask(~(1 << 5));
    SpriteRenderer& ordered = MakeSprite("InFront", {-2, 0, 5}, Color::blue());
    // Sorting order is compared before depth: this sprite is farther away than the red one at the
    // same place, yet is drawn over it.
    ordered.sortingOrder = 1;
    MakeSprite("Under", {-2, 0, 0}, Color::red());
    GameObject* canvas = MakeCanvas("Canvas");
    MakeImage("Panel", canvas, {600, 900, 100, 100});

    Draw();
    EXPECT_EQ(At(460, 960), kRed);
    EXPECT_EQ(At(620, 880), kRed) << "the nearer sprite over the farther one";
    EXPECT_EQ(At(700, 880), kGreen);
    // The panel covers 600 to 700 across and 900 to 1000 up, where the green sprite would
    // otherwise show.
    EXPECT_EQ(At(650, 950), kWhite) << "the interface over the world";
    EXPECT_EQ(At(540 + 2 * 192, 960), kBlack) << "behind the camera";
    EXPECT_EQ(At(540 + 2 * 192, 960 + 3 * 192), kBlack) << "on a layer the camera does not show";
    EXPECT_EQ(At(540 - 2 * 192, 960), kBlue) << "a higher sorting order over a nearer sprite";
}

TEST_F(ScreenDrawing, MeshesAndCollidersAreOutlinedAndAPaintedCanvasShowsItsPixels) {
    MakeCamera();
    // A unit cube's outline in its material's colour.
    GameObject* box = GameObject::Create("Box");
    auto material = std::make_shared<Material>("Plain");
    material->color = Color::green();
    box->AddComponent<MeshRenderer>().SetSharedMaterial(material);
    // A collider of its own, two units wide.
    GameObject* wall = GameObject::Create("Wall");
    wall->transform().SetPosition({0, 3, 0});
    wall->AddComponent<BoxCollider>().SetSize({2, 1, 1});
    // The colouring canvas: a quad whose material shows the picture being painted.
    GameObject* quad = GameObject::Create("Quad");
    quad->transform().SetPosition({0, -3, 0});
    quad->AddComponent<QuadCollider>();
    auto canvas = std::make_shared<Material>("Canvas");
    canvas->mainTexture = FourColours();
    quad->AddComponent<MeshRenderer>().SetSharedMaterial(canvas);

    Draw();
    // The cube spans columns 444 to 636, so 445 falls on its left outline and 540 in its empty
    // middle.
    EXPECT_EQ(At(445, 960), kGreen) << "the edge";
    EXPECT_EQ(At(540, 960), kBlack) << "inside an outline nothing is drawn";
    // Two units wide about column 540, the wall has its left side at 348, and the sample is one
    // pixel inside. It has no renderer, so the outline comes from the collider alone.
    const Color32 wallEdge = At(540 - 192 + 1, 960 + 3 * 192);
    EXPECT_GT(wallEdge.g, 150) << "the collider's own green";
    EXPECT_LT(wallEdge.r, 100);
    EXPECT_EQ(At(540, 960 + 3 * 192), kBlack);
    // The quad's centre is at row 384. Fifty pixels below and above it, near the left and right
    // sides, each sample falls in a different texel, with row 0 of the texture at the bottom.
    const int qy = 960 - 3 * 192;
    EXPECT_EQ(At(460, qy - 50), kRed);
    EXPECT_EQ(At(620, qy - 50), kGreen);
    EXPECT_EQ(At(460, qy + 50), kBlue);
    EXPECT_EQ(At(620, qy + 50), kWhite);
}

} // namespace
