// The colouring book's menus: the catalogue of pictures, the gallery of stored work, the
// navigation bar between them, the image select window and the post-effect window.
#include <string>

#include "colouring/AssetScript.h"
#include "colouring/MainColoringScript.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "scenes/SceneKit.h"
#include "scenes/colouring/ColouringParts.h"

using engine::GameObject;
using engine::RectTransform;

namespace ColouringParts {
namespace {

// The grids are 1000 wide and hang from the top of their scroll view; their cells, height
// and place are worked out when the scene starts (GalleryGrid).
constexpr float kGridWidth = 1000.f;

// Makes a viewport with a two-column grid inside it and ties the two together for vertical
// scrolling. The grid is returned, since that is where callers add tiles; the viewport is its
// parent.
GameObject* ScrollingGrid(const std::string& view, const std::string& grid, GameObject* parent, engine::Vector2 pivot,
                          float rowGap) {
    // The lower edge is at 60 - 800 = -740, which keeps the tiles clear of the navigation bar,
    // whose top is at -880 + 80 = -800.
    GameObject* viewport = SceneKit::Element(view, parent, {0, 60}, {1080, 1600});
    GameObject* content = GameObject::Create(grid, viewport);
    RectTransform& rt = RectTransform::Of(*content);
    // Both anchors sit in the middle of the viewport's top edge, so the grid stays centred and
    // keeps its own width.
    rt.SetAnchors({0.5f, 1.f}, {0.5f, 1.f});
    // The pivot decides which point of the grid its position refers to: the catalogue passes its
    // bottom edge (y = 0), the gallery its middle (y = 0.5). The same anchored position therefore
    // puts the two at different heights.
    rt.SetPivot(pivot);
    rt.SetSizeDelta({kGridWidth, 1000});
    auto& layout = content->AddComponent<engine::GridLayoutGroup>();
    layout.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    // Two columns share the 1000 units without a gap between them, so a cell can be at most 500
    // wide; the tiles are made at 490.
    layout.constraintCount = 2;
    layout.spacing = {0, rowGap};
    auto& scroll = viewport->AddComponent<engine::ScrollRect>();
    scroll.content = &rt;
    scroll.horizontal = false;
    // The grid is placed by its layout; the view moves it only while dragged.
    scroll.movementType = engine::ScrollRect::MovementType::Unrestricted;
    scroll.inertia = false;
    return content;
}

// Tile `i` of the catalogue: the icon, and a lock badge with its label on the locked ones.
void CatalogueTile(Build& b, GameObject* grid, int i, const std::shared_ptr<engine::Sprite>& icon) {
    // The tile's index is bound as the argument, so a single SelectImg method serves the whole
    // catalogue. The position given here doesn't matter, as the grid's layout places the tile.
    engine::Button* tile = ButtonTo(b, "Picture" + std::to_string(i), grid, {0, 0}, {490, 490}, "SelectImg", i);
    engine::Image* image = SceneKit::Picture("Icon", &tile->gameObject(), {0, 0}, {440, 440});
    image->sprite = icon;
    // The icon covers most of the tile, so it must let touches through to the button beneath; the
    // same goes for the badge.
    image->raycastTarget = false;
    GameObject* badge = SceneKit::Element("Lock", &tile->gameObject(), {150, -180}, {160, 80});
    badge->AddComponent<engine::Image>().raycastTarget = false;
    SceneKit::Label("LockText", badge, {0, 0});
    // Indices start at 0, so the tiles below kFreePictures are the free ones. Free tiles get a
    // badge too, only hidden, so a tile's lock can change without building anything.
    badge->SetActive(i >= AssetScript::kFreePictures);
}

void BuildCatalogue(Build& b, const AssetScript& assets) {
    MainColoringScript& s = *b.shell;
    // The catalogue is the opening screen: the gallery and both windows are built hidden.
    s.selectPictureMenu = Screen("selectPictureMenu", b.canvas, true);
    // An image without a sprite fills the screen as a plain backdrop, and it catches touches that
    // miss the tiles.
    s.selectPictureMenu->AddComponent<engine::Image>();
    SceneKit::Label("Title", s.selectPictureMenu, {0, 860}, "Colouring book");
    s.galeryContent = ScrollingGrid("CatalogueView", "galeryContent", s.selectPictureMenu, {0.5f, 0.f}, 15.f);
    // Tiles are added in picture order, and the grid lays them out in that order: picture 5 lands
    // in the third row, right column. There must be an icon for each index below count().
    for (int i = 0; i < assets.count(); ++i) CatalogueTile(b, s.galeryContent, i, assets.setIcons[static_cast<std::size_t>(i)]);
}

void BuildGallery(Build& b) {
    MainColoringScript& s = *b.shell;
    s.artwork = Screen("artwork", b.canvas, false);
    s.artwork->AddComponent<engine::Image>();
    SceneKit::Label("Title", s.artwork, {0, 860}, "My pictures");
    s.artworkgParent = ScrollingGrid("GalleryView", "artworkgParent", s.artwork, {0.5f, 0.5f}, 0.f);
    // The template of a gallery tile, copied for each stored picture.
    engine::Button* tile = SceneKit::Button("artworkTile", b.canvas, {0, 0}, {490, 490});
    SceneKit::Picture("Thumbnail", &tile->gameObject(), {0, 0}, {470, 470})->raycastTarget = false;
    // The template stays hidden, so a copy starts hidden as well and must be shown by whoever
    // makes it. It hangs under the canvas and not in the grid, which keeps it from taking up a
    // cell.
    tile->gameObject().SetActive(false);
    s.artworkTile = &tile->gameObject();
    // This menu is a sibling of the gallery screen, not its child, so hiding the gallery doesn't
    // hide it; the two have to be switched separately.
    s.artworkMenu = SceneKit::Element("artworkMenu", b.canvas, {0, 760}, {1080, 120});
    s.artworkMenu->SetActive(false);
}

void BuildNavigation(Build& b) {
    MainColoringScript& s = *b.shell;
    // With a height of 160 around y = -880 the bar ends at -960, the bottom edge of the screen. It
    // belongs to the canvas, so it stays while catalogue and gallery take turns.
    s.navigationMenu = SceneKit::Element("navigationMenu", b.canvas, {0, -880}, {1080, 160});
    s.navigationMenu->AddComponent<engine::Image>();
    // The argument selects the screen, 1 for the catalogue and 2 for the gallery. Buttons 300 wide
    // at steps of 360 leave gaps of 60, and 30 at each side of the screen.
    ButtonTo(b, "CatalogueButton", s.navigationMenu, {-360, 0}, {300, 120}, "ShowGaleryOrArtwork", 1);
    ButtonTo(b, "GalleryButton", s.navigationMenu, {0, 0}, {300, 120}, "ShowGaleryOrArtwork", 2);
    ButtonTo(b, "SettingsButton", s.navigationMenu, {360, 0}, {300, 120}, "ShowSettingsMenu");
}

void BuildImageSelectWindow(Build& b) {
    MainColoringScript& s = *b.shell;
    s.imageSelectWindow = Screen("imageSelectWindow", b.canvas, false);
    // Black at 0.6 opacity dims the menu behind without hiding it, and the full-screen image keeps
    // touches from reaching that menu.
    s.imageSelectWindow->AddComponent<engine::Image>().color = {0, 0, 0, 0.6f};
    s.imageDisplay = SceneKit::Picture("imageDisplay", s.imageSelectWindow, {0, 250}, {800, 800});
    // The share, continue, copy and new buttons are bound each time the window opens.
    s.shareButton = SceneKit::Button("shareButton", s.imageSelectWindow, {-270, -300});
    s.continueButton = SceneKit::Button("continueButton", s.imageSelectWindow, {270, -300});
    s.saveCopyButton = SceneKit::Button("saveCopyButton", s.imageSelectWindow, {-270, -450});
    s.createNewButton = SceneKit::Button("createNewButton", s.imageSelectWindow, {270, -450});
    // Only the reset button gets its listener in this builder; the other five leave it unbound.
    // Binding it again on each opening would add a second call per press.
    s.resetButton = ButtonTo(b, "resetButton", s.imageSelectWindow, {-270, -600}, {300, 120}, "ResetPicFromSelectWindow");
    s.deleteButton = SceneKit::Button("deleteButton", s.imageSelectWindow, {270, -600});
}

void BuildPostEffectWindow(Build& b) {
    MainColoringScript& s = *b.shell;
    s.postEffWindow = Screen("postEffWindow", b.canvas, false);
    // Fully opaque, unlike the select window, so nothing behind shows around the picture.
    s.postEffWindow->AddComponent<engine::Image>().color = {0.2f, 0.2f, 0.2f, 1};
    // Child 0: the picture panel, with the picture over all of it.
    GameObject* panel = SceneKit::Element("PicturePanel", s.postEffWindow, {0, 100}, {900, 900});
    panel->AddComponent<engine::Image>();
    GameObject* display = GameObject::Create("postEffDisplay", panel);
    RectTransform& rt = RectTransform::Of(*display);
    // Anchors on the panel's corners with no extra size make the picture fill the panel, 900 x 900
    // here, and follow it if the panel is resized.
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetSizeDelta({0, 0});
    rt.SetAnchoredPosition({0, 0});
    s.postEffDisplay = &display->AddComponent<engine::Image>();
    // Child 1: the top bar, whose child 0 is the header.
    GameObject* top = SceneKit::Element("Top", s.postEffWindow, {0, 860}, {1080, 200});
    // The header must stay the first child of the bar, and the bar the second child of the window,
    // since child numbers follow creation order. Add new elements after them.
    SceneKit::Label("Header", top, {0, 0}, "Well done!");
    s.shareButtons = SceneKit::Element("shareButtons", s.postEffWindow, {0, -600}, {1080, 160});
    // The four buttons stand 270 apart and are 250 wide, which leaves gaps of 20; the outer edges
    // reach 405 + 125 = 530, just inside the half width of 540.
    ButtonTo(b, "SaveToDeviceButton", s.shareButtons, {-405, 0}, {250, 120}, "MoveImgToGallery");
    ButtonTo(b, "ShareMoreButton", s.shareButtons, {-135, 0}, {250, 120}, "OpenShareMore");
    // The shell keeps this button and the next as objects, so each can be shown or hidden without
    // touching the rest of the row.
    s.InstagramShareButton =
        &ButtonTo(b, "InstagramShareButton", s.shareButtons, {135, 0}, {250, 120}, "ShareOnInstagram")->gameObject();
    s.FacebookShareButton =
        &ButtonTo(b, "FacebookShareButton", s.shareButtons, {405, 0}, {250, 120}, "ShareOnFacebook")->gameObject();
    // Created after the picture in the same panel, so it is drawn on top. Its right edge is at 425
    // and its lower edge at -440, both within the panel's 450.
    s.waterMark = SceneKit::Element("waterMark", panel, {300, -400}, {250, 80});
    s.waterMark->AddComponent<engine::Image>().color = {1, 1, 1, 0.5f};
    s.waterMark->SetActive(false);
    s.imgSavedPopup = SceneKit::Element("imgSavedPopup", s.postEffWindow, {0, -350}, {600, 150});
    s.imgSavedPopup->AddComponent<engine::Image>();
    SceneKit::Label("SavedText", s.imgSavedPopup, {0, 0}, "Saved to the gallery");
    s.imgSavedPopup->SetActive(false);
}

} // namespace

void BuildMenus(Build& b) {
    // The order of these calls is also the drawing order under the canvas: the navigation bar lies
    // over the catalogue and the gallery, and the two windows cover the bar when they open.
    BuildCatalogue(b, *b.assets);
    BuildGallery(b);
    BuildNavigation(b);
    BuildImageSelectWindow(b);
    BuildPostEffectWindow(b);
}

} // namespace ColouringParts
