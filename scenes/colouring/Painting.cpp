// The colouring book's painting screen: the canvas quad under the main camera, the effect
// on the chosen colour, the top bar (undo, save, close, settings), the tool bar, the palette
// of 100 swatches in ten grids and the pattern buttons.
#include <array>
#include <string>

#include "colouring/MainColoringScript.h"
#include "colouring/Painter.h"
#include "colouring/SliderScript.h"
#include "colouring/UndoRedoControl.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/ParticleSystem.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/TextureLibrary.h"
#include "engine/physics/QuadCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "scenes/SceneKit.h"
#include "scenes/colouring/ColouringParts.h"

using engine::GameObject;
using engine::RectTransform;

namespace ColouringParts {
namespace {

// The row's width and the swatch indices both come from this count, so changing it changes how
// many indices SelectColor can receive: 10 grids of 10 give 0 to 99.
constexpr int kGrids = 10;
// Each grid lays its swatches in two rows, so ten make five columns; at 100 by 100 a swatch that
// fills the 500 by 200 grid exactly.
constexpr int kSwatchesPerGrid = 10;
// BuildPatterns has places for two rows of six. A thirteenth pattern (n = 12) would land at the
// same spot as n = 6.
constexpr int kPatterns = 12;
// The pattern's number is appended straight to this, so the closing slash has to stay: the paths
// run from "colouring/patterns/0" to "colouring/patterns/11".
constexpr const char* kPatternFolder = "colouring/patterns/";
// The stroke radius of the marker and brush, in pixels of the 1024-pixel pictures.
constexpr float kBrushWidth = 12.f;

// The recorded sounds are not part of the repository; each clip is a short silence of its name.
std::shared_ptr<engine::AudioClip> Clip(const char* name) { return engine::AudioClip::Silent(name, 0.3f); }

// Gives each source a game object of its own and keeps it silent until a script plays it. The
// returned pointer is not an owning one.
engine::AudioSource* Source(const char* name, bool loop) {
    auto& source = GameObject::Create(name)->AddComponent<engine::AudioSource>();
    source.SetPlayOnAwake(false);
    source.SetLoop(loop);
    return &source;
}

// Fills sound fields of both the shell and the painter, so both must already be set in the Build.
void BuildSounds(Build& b) {
    MainColoringScript& s = *b.shell;
    Painter& p = *b.painter;
    s.effectsAudioSource = Source("effectsAudioSource", false);
    s.clickAudio = Clip("Click");
    s.paintAudio = Clip("Paint");
    s.undoRedoAudio = Clip("UndoRedo");
    // The painting source loops because its clips last only 0.3 seconds and a stroke can last
    // longer; the effects source plays a clip once.
    p.paintingAsrc = Source("paintingAsrc", true);
    p.bucketClick = Clip("BucketClick");
    p.sprayClick = Clip("SprayClick");
    p.markerClick = Clip("MarkerClick");
    p.sprayPaint = Clip("SprayPaint");
    p.markerPainting = Clip("MarkerPainting");
    p.brushPaint = Clip("BrushPaint");
}

// The quad is a one-unit square, scaled when a picture opens; its collider carries the tag
// the painting input looks for.
void BuildQuad(Build& b) {
    GameObject* quad = GameObject::Create("Quad");
    quad->SetTag(Painter::kPictureTag);
    // The material is made new here, so whatever is set on it later does not reach another
    // renderer's material.
    quad->AddComponent<engine::MeshRenderer>().SetMaterial(std::make_shared<engine::Material>("Canvas"));
    quad->AddComponent<engine::QuadCollider>();
    b.painter->Quad = quad;
}

// Four buttons 250 wide stand 270 apart, which leaves gaps of 20 and spans -530 to 530 inside the
// 1080 bar.
void BuildTopBar(Build& b, GameObject* screen) {
    GameObject* bar = SceneKit::Element("TopBar", screen, {0, 860}, {1080, 160});
    engine::Button* undo = SceneKit::Button("undoButton", bar, {-405, 0}, {250, 120});
    // Nothing has been painted yet when the screen is built, so there is no step to undo.
    undo->SetInteractable(false);
    // The undo call goes to the screen, which carries the UndoRedoControl, while its sound is
    // asked of the host. That is why this button is wired by hand and not through ButtonTo.
    undo->onClick.AddListener(screen, "Undo");
    undo->onClick.AddListener(b.host, "_UndoRedoAudio");
    // The component is used without a null check, so it must be on the screen before this function
    // runs.
    screen->GetComponent<UndoRedoControl>()->undoButton = undo;
    ButtonTo(b, "saveButton", bar, {-135, 0}, {250, 120}, "SaveCurrentWork");
    ButtonTo(b, "closeButton", bar, {135, 0}, {250, 120}, "SaveChangesOnEditedImage");
    engine::Button* settings = ButtonTo(b, "settingsButton", bar, {405, 0}, {250, 120}, "DisablePainting");
    settings->onClick.AddListener(b.host, "ShowSettingsMenu");
    Painter* painter = b.painter;
    // The effect is looked up at the press and not captured now, because BuildPalette creates it
    // only after this bar. The painter is held by a plain pointer and must outlive the button.
    settings->onClick.AddListener([painter] {
        if (painter->colorEffect) painter->colorEffect->gameObject().SetActive(false);
    });
}

// Works from a table: each row names a button, the method it calls and the painter field that
// receives its icon.
void BuildToolBar(Build& b, GameObject* screen) {
    Painter& p = *b.painter;
    GameObject* bar = SceneKit::Element("ToolBar", screen, {0, -640}, {1080, 140});
    struct ToolButton {
        const char* name;
        const char* method;
        const char* icon;
        // Points at the painter's own pointer, so the loop can store the new icon straight into
        // the right field.
        engine::Image** field;
    };
    const std::array<ToolButton, 6> tools{{{"BucketButton", "SetBucket", "bucketIcon", &p.bucketIcon},
                                           {"SprayButton", "SetSpray", "sprayIcon", &p.sprayIcon},
                                           {"MarkerButton", "SetMarker", "markerIcon", &p.markerIcon},
                                           {"BrushButton", "SetBrush", "brushIcon", &p.brushIcon},
                                           {"TextureButton", "SetTexture", "textureIcon", &p.textureIcon},
                                           {"EreaserButton", "SetEreaser", "ereaserIcon", &p.ereaserIcon}}};
    // Six buttons 170 wide, 180 apart, have their centres from -450 to -450 + 5 * 180 = 450, which
    // keeps the row centred. A seventh would run past the bar's edge.
    float x = -450;
    // The icons ignore raycasts so that a press on one reaches the button under it.
    for (const ToolButton& t : tools) {
        engine::Button* button = ButtonTo(b, t.name, bar, {x, 0}, {170, 120}, t.method);
        *t.field = SceneKit::Picture(t.icon, &button->gameObject(), {0, 0}, {150, 100});
        (*t.field)->raycastTarget = false;
        x += 180;
    }
}

// Ten grids of ten swatches side by side in a scroll view; each swatch has its colour as
// its first child and an outline shown while it is the chosen one.
void BuildPalette(Build& b, GameObject* screen) {
    Painter& p = *b.painter;
    p.bottomPanel = SceneKit::Element("bottomPanel", screen, {0, -830}, {1080, 240});
    GameObject* view = SceneKit::Element("PaletteView", p.bottomPanel, {0, 0}, {1080, 240});
    GameObject* row = GameObject::Create("Palette", view);
    RectTransform& rowRect = RectTransform::Of(*row);
    // Anchors and pivot are all at the left edge, so the row starts flush with the view and
    // extends to the right, where scrolling brings it in.
    rowRect.SetAnchors({0, 0.5f}, {0, 0.5f});
    rowRect.SetPivot({0, 0.5f});
    // Each grid takes 500 plus the spacing of 20, so the row is 5200 wide; a change to either size
    // must be made here too.
    rowRect.SetSizeDelta({kGrids * 520.f, 220});
    rowRect.SetAnchoredPosition({0, 0});
    row->AddComponent<engine::HorizontalLayoutGroup>().spacing = 20;
    auto& scroll = view->AddComponent<engine::ScrollRect>();
    scroll.content = &rowRect;
    scroll.vertical = false;
    // Dragging the palette shows the colour in use.
    auto& slider = view->AddComponent<SliderScript>();
    // The preview hangs on the screen and not in the view, so it stays in place while the palette
    // is dragged.
    slider.preview = SceneKit::Element("ColorPreview", screen, {0, -560}, {160, 160});
    slider.sliderBoundColorPreviewDisplay = SceneKit::Picture("ColorPreviewSwatch", slider.preview, {0, 0}, {140, 140});
    slider.preview->SetActive(false);

    // Sprite pairs are set for four tools here; the texture and ereaser tools get none.
    p.bucketSprites = {"Colouring/BucketSwatch", "Colouring/BucketColour"};
    p.spraySprites = {"Colouring/SpraySwatch", "Colouring/SprayColour"};
    p.markerSprites = {"Colouring/MarkerSwatch", "Colouring/MarkerColour"};
    p.brushSprites = {"Colouring/BrushSwatch", "Colouring/BrushColour"};
    for (int g = 0; g < kGrids; ++g) {
        GameObject* grid = SceneKit::Element("ColorGrid" + std::to_string(g), row, {0, 0}, {500, 200});
        auto& layout = grid->AddComponent<engine::GridLayoutGroup>();
        layout.constraint = engine::GridLayoutGroup::Constraint::FixedRowCount;
        layout.constraintCount = 2;
        for (int k = 0; k < kSwatchesPerGrid; ++k) {
            // The index runs on across grids: grid 3, swatch 7 gives 37. The same number names the
            // swatch, goes to SelectColor and is the swatch's position in markers, so the three
            // must stay in step.
            const int i = g * kSwatchesPerGrid + k;
            engine::Button* swatch = ButtonTo(b, "Swatch" + std::to_string(i), grid, {0, 0}, {100, 100}, "SelectColor", i);
            GameObject* colour = GameObject::Create("Colour", &swatch->gameObject());
            RectTransform& rt = RectTransform::Of(*colour);
            // Anchors at opposite corners with a zero size delta make the colour fill its swatch
            // whatever size the grid gives it.
            rt.SetAnchors({0, 0}, {1, 1});
            rt.SetSizeDelta({0, 0});
            colour->AddComponent<engine::Image>().raycastTarget = false;
            swatch->gameObject().AddComponent<engine::Outline>().SetEnabled(false);
            // This keeps the swatch's own image, not the one on its colour child, and relies on
            // swatches being added in index order.
            p.markers.push_back(swatch->gameObject().GetComponent<engine::Image>());
        }
    }
    // The effect sits on the chosen swatch; the first opening moves it there.
    GameObject* effect = GameObject::Create("colorEffect", &p.markers.front()->gameObject());
    // The effect is parented to the first swatch after that swatch got its colour, so the colour
    // remains the first child.
    p.colorEffect = &effect->AddComponent<engine::ParticleSystem>();
    effect->SetActive(false);
}

// This panel has the same place and size as the palette's bottomPanel, so it starts hidden while
// the palette shows.
void BuildPatterns(Build& b, GameObject* screen) {
    Painter& p = *b.painter;
    p.texBottomPanel = SceneKit::Element("texBottomPanel", screen, {0, -830}, {1080, 240});
    p.texBottomPanel->SetActive(false);
    for (int n = 0; n < kPatterns; ++n) {
        std::shared_ptr<engine::Texture2D> pattern = engine::TextureLibrary::Load(kPatternFolder + std::to_string(n));
        // A pattern is stored even when its texture did not load, which keeps patterns,
        // patternButtons and the number sent to SelectTexture aligned.
        p.patterns.push_back(pattern);
        // For n = 8 the column is 8 % 6 = 2, so x is -450 + 360 = -90, and y is -55 in the lower
        // row.
        const engine::Vector2 at{-450.f + 180.f * static_cast<float>(n % 6), n < 6 ? 55.f : -55.f};
        engine::Button* button = ButtonTo(b, "Pattern" + std::to_string(n), p.texBottomPanel, at, {100, 100}, "SelectTexture", n);
        if (pattern) button->gameObject().GetComponent<engine::Image>()->sprite = engine::Sprite::Create(pattern);
        button->gameObject().AddComponent<engine::Outline>().SetEnabled(false);
        p.patternButtons.push_back(&button->gameObject());
    }
}

} // namespace

// Needs the host, canvas, shell and painter of the Build in place, and fills the shell's and
// painter's fields as it goes.
void BuildPaintingScreen(Build& b) {
    MainColoringScript& s = *b.shell;
    Painter& p = *b.painter;
    BuildSounds(b);
    BuildQuad(b);
    p.AntiAlias = Samples::Samples4;
    p.brush.width = kBrushWidth;

    // No backdrop: the quad behind the interface shows through.
    s.coloringMenu = Screen("coloringMenu", b.canvas, false);
    s.coloringMenu->AddComponent<UndoRedoControl>();
    GameObject* spiral = SceneKit::Element("spiralaTop", s.coloringMenu, {0, 0}, {0, 0});
    // Both anchors sit at the middle of the top edge, so this zero-sized element follows the top
    // of the screen at any height.
    RectTransform::Of(*spiral).SetAnchors({0.5f, 1.f}, {0.5f, 1.f});
    spiral->AddComponent<engine::Image>().raycastTarget = false;
    p.spiralaTop = &RectTransform::Of(*spiral);
    BuildTopBar(b, s.coloringMenu);
    BuildToolBar(b, s.coloringMenu);
    BuildPalette(b, s.coloringMenu);
    BuildPatterns(b, s.coloringMenu);
}

} // namespace ColouringParts
