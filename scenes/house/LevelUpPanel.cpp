/*
 * Builds the experience readouts and the level-up panel as trees of objects, and hands them over
 * by filling the level manager's fields. Item tiles are not made here: the manager gets a template
 * and the row's content object to put copies under. That content is shared by the scroll rect, the
 * snapping component and the slide's behaviour, so it is built before them. Buttons call the
 * manager, the row or the slide by method name, and the panel is hidden last.
 */
#include "scenes/house/LevelUpPanel.h"

#include <string>

#include "core/LevelManager.h"
#include "core/LevelUpScroll.h"
#include "core/LevelUpScrollRect.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "scenes/SceneKit.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using SceneKit::AnchoredText;
using SceneKit::Place;
using SceneKit::SpriteButton;
using SceneKit::Stretch;

namespace {
// Object names.
constexpr const char* kXpSlider = "XpSlider";
constexpr const char* kXpText = "XpText";
constexpr const char* kLevelText = "LevelText";
constexpr const char* kLevelUpCanvas = "levelUpCanvas";
constexpr const char* kBackground = "Background";
constexpr const char* kLevelUpLevel = "levelUpLevel";
constexpr const char* kLevelUpCoins = "levelUpCoins";
constexpr const char* kPreLevel = "PreLevel";
constexpr const char* kLevelUpSlide = "LevelUpSlide";
constexpr const char* kItemsScroll = "ItemsScroll";
constexpr const char* kItemsGroupe = "ItemsGroupe";
constexpr const char* kButtonWatchWideo = "ButtonWatchWideo";
constexpr const char* kButtonClose = "ButtonClose";
constexpr const char* kButtonNext = "ButtonNext";
constexpr const char* kButtonLeft = "ButtonLeft";
constexpr const char* kButtonRight = "ButtonRight";
constexpr const char* kTemplates = "UIItemTemplates";
constexpr const char* kUIItem = "UIItem";
constexpr const char* kTileText = "Text";
constexpr const char* kTileImage = "Image";

// The panel's intro state machine.
constexpr const char* kPreLevelController = "PreLevel";

// Pictures.
constexpr const char* kSpriteEyes = "LevelUp/eyes";
constexpr const char* kSpriteClothes = "LevelUp/clothes";
constexpr const char* kSpriteFur = "LevelUp/fur";
constexpr const char* kSpriteWall = "LevelUp/wall";
constexpr const char* kSpriteKape = "LevelUp/hat";
constexpr const char* kSpriteGlasses = "LevelUp/glasses";
constexpr const char* kSpriteTile = "LevelUp/tile";
constexpr const char* kSpriteButtonVideo = "LevelUp/watch-video";
constexpr const char* kSpriteButtonClose = "LevelUp/close";
constexpr const char* kSpriteArrow = "LevelUp/arrow";

// By-name operations the buttons reach.
constexpr const char* kWatchVideoLevel = "WatchVideoLevel";
// These strings are passed to AddListener as method names beside the object to call, so renaming a
// method means changing its string here too.
constexpr const char* kExitLevelUpSplash = "ExitLevelUpSplash";
constexpr const char* kNextScreen = "NextScreen";
constexpr const char* kMoveToNext = "MoveToNext";
constexpr const char* kMoveToPrevious = "MoveToPrevious";

// Sizes and places, in canvas units, chosen for a portrait phone screen.
constexpr int kPanelSortingOrder = 20;  // above the heads-up display and the room panels
constexpr int kTilesOnRow = 3;          // snap points of the tile row
constexpr float kTileWidth = 383.f, kTileHeight = 183.f, kTileSpacing = 8.f;

} // namespace

// Each call creates a full new set of objects and overwrites the manager's fields, so one manager
// should get one call. `hud` may be null, but `hudCanvas` is needed in either case as the panel's
// parent.
void BuildLevelUpPanel(GameObject* hudCanvas, GameObject* hud, LevelManager& level) {
    // --- the experience bar, the fraction and the level on the heads-up display ---------
    GameObject* hudParent = hud ? hud : hudCanvas;
    // Stores the argument, not the fallback parent. With a null `hud` the readouts hang on the
    // canvas and Hud stays null, so the canvas, which also holds the panel, is not recorded as the
    // thing to hide.
    level.Hud = hud;
    GameObject* sliderObject = GameObject::Create(kXpSlider, hudParent);
    Place(*sliderObject, {0.f, 1.f}, {190.f, -60.f}, {260.f, 36.f});  // top left, beside the level badge
    engine::Slider& slider = sliderObject->AddComponent<engine::Slider>();
    // The bar only shows progress, so a touch must not drag its value.
    slider.SetInteractable(false);
    level.xpSlid = &slider;
    // Same anchor, position and size as the bar, so the fraction lies over it; move the two
    // together.
    level.percentageText = &AnchoredText(kXpText, hudParent, {0.f, 1.f}, {190.f, -60.f}, {260.f, 36.f}, 24);
    level.levelText = &AnchoredText(kLevelText, hudParent, {0.f, 1.f}, {40.f, -60.f}, {60.f, 60.f}, 32);

    // --- the panel ------------------------------------------------------------------------
    GameObject* panel = GameObject::Create(kLevelUpCanvas, hudCanvas);
    Stretch(*panel);
    engine::Canvas& canvas = panel->AddComponent<engine::Canvas>();
    // Asks for sorting apart from the parent canvas, so that the order set next applies to this
    // panel.
    canvas.overrideSorting = true;
    canvas.sortingOrder = kPanelSortingOrder;
    level.levelUpCanvas = panel;

    GameObject* background = GameObject::Create(kBackground, panel);
    Stretch(*background);
    engine::Image& shade = background->AddComponent<engine::Image>();
    shade.color = engine::Color(0.f, 0.f, 0.f, 0.75f);  // takes the touches meant for the room behind

    GameObject* slide = GameObject::Create(kLevelUpSlide, panel);
    Place(*slide, {0.5f, 0.5f}, {0.f, 330.f}, {700.f, 300.f});
    level.levelUpLevel = &AnchoredText(kLevelUpLevel, slide, {0.5f, 0.5f}, {0.f, 60.f}, {300.f, 120.f}, 96);
    level.levelUpCoins = &AnchoredText(kLevelUpCoins, slide, {0.5f, 0.5f}, {0.f, -80.f}, {300.f, 60.f}, 48);

    GameObject* preLevel = GameObject::Create(kPreLevel, panel);
    // Takes the same rectangle as the slide, so the intro and the level readout share one spot
    // above the tile row. A change to one place or size belongs in both.
    Place(*preLevel, {0.5f, 0.5f}, {0.f, 330.f}, {700.f, 300.f});
    engine::Animator& intro = preLevel->AddComponent<engine::Animator>();
    intro.SetController(kPreLevelController);
    level.PreLevel = &intro;

    // The row of item tiles.
    GameObject* row = GameObject::Create(kItemsScroll, panel);
    // The window is two tiles and one gap wide: 383 * 2 + 8 = 774 units. Three tiles with two gaps
    // take 1165, which leaves 391 to scroll, exactly one tile and its gap.
    Place(*row, {0.5f, 0.5f}, {0.f, -60.f}, {kTileWidth * 2.f + kTileSpacing, kTileHeight});
    // Alpha 0 keeps this image unseen; it is there to give the row an area that catches drags,
    // also in the gaps between tiles.
    row->AddComponent<engine::Image>().color = engine::Color(1.f, 1.f, 1.f, 0.f);
    GameObject* groupe = GameObject::Create(kItemsGroupe, row);
    RectTransform& content = Place(*groupe, {0.f, 0.5f}, {0.f, 0.f}, {kTileWidth, kTileHeight});
    // With anchor and pivot both at the left middle, x 0 puts the content's left edge on the
    // window's left edge, and added width extends to the right. The position is set again after
    // the pivot because it is measured to the pivot.
    content.SetPivot({0.f, 0.5f});
    content.SetAnchoredPosition({0.f, 0.f});
    groupe->AddComponent<engine::HorizontalLayoutGroup>().spacing = kTileSpacing;
    engine::ScrollRect& scroll = row->AddComponent<engine::ScrollRect>();
    scroll.content = &content;
    scroll.vertical = false;
    LevelUpScrollRect& snapper = row->AddComponent<LevelUpScrollRect>();
    snapper.ContentObject = &content;
    snapper.screens = kTilesOnRow;
    level.ItemsGroupe = groupe;

    // The behaviour sits on the slide but works on the row's content, so it can be added only once
    // the row is built.
    LevelUpScroll& slideBehaviour = slide->AddComponent<LevelUpScroll>();
    slideBehaviour.Content = &content;

    // The two side arrows call the row, which carries the snapping component. ButtonNext calls the
    // slide instead, whose behaviour holds the same content.
    SpriteButton(kButtonLeft, panel, kSpriteArrow, {0.5f, 0.5f}, {-440.f, -60.f}, {70.f, 120.f})
        .onClick.AddListener(row, kMoveToPrevious);
    SpriteButton(kButtonRight, panel, kSpriteArrow, {0.5f, 0.5f}, {440.f, -60.f}, {70.f, 120.f})
        .onClick.AddListener(row, kMoveToNext);
    SpriteButton(kButtonNext, slide, kSpriteArrow, {0.5f, 0.5f}, {300.f, 0.f}, {70.f, 120.f})
        .onClick.AddListener(slide, kNextScreen);

    engine::Button& video = SpriteButton(kButtonWatchWideo, panel, kSpriteButtonVideo, {0.5f, 0.5f}, {0.f, -330.f},
                                       {420.f, 140.f});
    video.onClick.AddListener(&level.gameObject(), kWatchVideoLevel);
    // Switched off by itself, so showing the panel does not show this button. The manager gets the
    // object and can turn it on when there is an offer.
    video.gameObject().SetActive(false);
    level.ButtonWatchWideo = &video.gameObject();

    engine::Button& close =
        SpriteButton(kButtonClose, panel, kSpriteButtonClose, {1.f, 1.f}, {-80.f, -80.f}, {110.f, 110.f});
    // Closing runs two listeners: this one hides the panel directly, the next tells the manager.
    // The lambda copies the panel pointer, so it does not depend on this function's locals after
    // the return.
    close.onClick.AddListener([panel] { panel->SetActive(false); });
    close.onClick.AddListener(&level.gameObject(), kExitLevelUpSplash);

    // The tile template, kept out of sight; each tile is a copy placed under ItemsGroupe.
    GameObject* templates = GameObject::Create(kTemplates, panel);
    // Only the holder is inactive; the tile's own flag stays on. A copy placed under ItemsGroupe
    // therefore shows at once, while a template switched off itself would give copies that are off
    // too.
    templates->SetActive(false);
    GameObject* tile = GameObject::Create(kUIItem, templates);
    Place(*tile, {0.f, 1.f}, {0.f, 0.f}, {kTileWidth, kTileHeight});
    tile->AddComponent<engine::Image>().spriteName = kSpriteTile;
    GameObject* tileImage = GameObject::Create(kTileImage, tile);
    Place(*tileImage, {0.5f, 0.5f}, {0.f, 20.f}, {120.f, 120.f});
    // Touches pass through the picture to the tile behind it.
    tileImage->AddComponent<engine::Image>().raycastTarget = false;
    AnchoredText(kTileText, tile, {0.5f, 0.f}, {0.f, 24.f}, {kTileWidth, 40.f}, 24);
    level.UIItem = tile;

    // The manager receives picture names, in the same form as spriteName above, not loaded
    // sprites.
    level.eyes = kSpriteEyes;
    level.clothes = kSpriteClothes;
    level.fur = kSpriteFur;
    level.Wall = kSpriteWall;
    level.Kape = kSpriteKape;
    level.Glasses = kSpriteGlasses;

    // Hides the whole tree through its root. The children keep their own flags, so activating the
    // panel brings back all but the video button and the template holder.
    panel->SetActive(false);
}
