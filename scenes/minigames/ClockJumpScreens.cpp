/*
 * Builds the clock game's screens on one canvas: the play area, the timer and score, the home
 * screen with its level list, the game over panel with the double-coins offer, and the win
 * effects. UiControl sits on that canvas, and the helpers store what they make in its uiData, so
 * it can show and hide things without searching for them. Most buttons call it by method name,
 * while the play area and the survival button run short functions on the objects directly.
 * Creation order matters, because later elements of the canvas lie over earlier ones.
 */
#include "scenes/minigames/ClockJumpScreens.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/gfx/ParticleSystem.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "host/ads/brojiReklame.h"
#include "minigames/arcade/clock/ChapterControl.h"
#include "minigames/arcade/clock/ClockHome.h"
#include "minigames/arcade/clock/GameManagerData.h"
#include "minigames/arcade/clock/LevelControl.h"
#include "minigames/arcade/clock/LevelUi.h"
#include "minigames/arcade/clock/ScrollViewControl.h"
#include "minigames/arcade/clock/SpawmPoint.h"
#include "minigames/arcade/clock/UiControl.h"
#include "scenes/SceneKit.h"
#include "scenes/minigames/MiniGameKit.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {
// Together with the next constant this gives 20 levels, as many as the time list in the shared
// data has.
constexpr int kChapters = 2;
constexpr int kLevelsPerChapter = 10;
// A page of the level list is 800 units wide; its buttons stand in two rows of five.
constexpr float kPage = 800.f;
// Buttons stand 150 apart, which leaves 20 between them. Five reach from -365 to 365, inside a
// page of +-400.
constexpr Vector2 kLevelButton{130, 130};
const Color kBackground(0.12f, 0.16f, 0.3f, 1);

// The chapter counts from 1 and the index from 0. LevelUi is told the chapter but not the level;
// the number goes into the button's object name, and the text label is left without a number here.
void LevelButton(int chapter, int index, GameObject* page, UiControl& screens, GameManagerData& data) {
    // Chapter 1, index 0 gives 0 + 10 - 9 = 1; chapter 2, index 0 gives 0 + 20 - 9 = 11, so
    // numbering runs on across the chapters up to 20.
    const int level = index + chapter * kLevelsPerChapter - (kLevelsPerChapter - 1);
    // Index 7, for example, is column 7 % 5 = 2, so x = 0, in the lower row at y = -100.
    const Vector2 at{(static_cast<float>(index % 5) - 2) * 150.f, index < 5 ? 100.f : -100.f};
    engine::Button* b = SceneKit::Button("Level" + std::to_string(level), page, at, kLevelButton);
    auto& ui = b->gameObject().AddComponent<LevelUi>();
    ui.chapter = chapter;
    ui.uiControl = &screens;
    ui.uiData.data = &data;
    ui.uiData.button = b;
    ui.uiData.levelIma = b->GetComponent<engine::Image>();
    ui.uiData.StarBackGround = SceneKit::Picture("StarBackGround", &b->gameObject(), {0, -50}, {100, 30});
    // The star is a child of its background, so hiding the background below hides both.
    ui.uiData.starIma = SceneKit::Picture("Star", &ui.uiData.StarBackGround->gameObject(), {0, 0}, {30, 30});
    ui.uiData.StarBackGround->gameObject().SetActive(false);
    ui.uiData.textLevel = SceneKit::Label("Text", &b->gameObject(), {0, 10});
    // The call goes to the button's own object, where LevelUi sits. The play button on the home
    // screen uses the same method name but aims at the screens object instead.
    b->onClick.AddListener(&b->gameObject(), "ButtonLevel");
}

// The home screen: the level list of two chapters, play from level 1, survival, home.
void Home(GameObject* canvas, GameObject* screensObject, UiControl& screens, SpawmPoint& grid, GameManagerData& data) {
    // A reference, so what is assigned through it lands in UiControl itself.
    UiDataBase& ui = screens.uiData;
    ui.LevelMenu = MiniGameKit::Panel("LevelMenu", canvas, true);
    // Covers the whole screen but is kept from taking touches, since it is decoration.
    SceneKit::Picture("LevelMenuBackground", ui.LevelMenu, {0, 0}, {1080, 1920})->raycastTarget = false;
    ui.TitGameHome = &SceneKit::Label("TitGameHome", ui.LevelMenu, {0, 700}, "Clock Jump")->gameObject();
    SceneKit::Picture("ClockHome", ui.LevelMenu, {0, 450}, {200, 200})->gameObject().AddComponent<ClockHome>();

    GameObject* list = SceneKit::Element("LevelList", ui.LevelMenu, {0, 0}, {kPage, 500});
    // Two pages side by side make 1600 units, of which the list shows 800 at a time; vertical
    // scrolling is off, so the pages move sideways.
    GameObject* content = SceneKit::Element("Content", list, {0, 0}, {kPage * kChapters, 500});
    auto& scroll = list->AddComponent<engine::ScrollRect>();
    scroll.content = &engine::RectTransform::Of(*content);
    scroll.vertical = false;
    content->AddComponent<ScrollViewControl>().gameData = &data;
    for (int chapter = 1; chapter <= kChapters; ++chapter) {
        // Pages lie around the content's centre: chapter 1 at -0.5 x 800 = -400 and chapter 2 at
        // 400. The 1.5 is the midpoint of chapters 1 and 2, so a third chapter would need a new
        // value.
        GameObject* page = SceneKit::Element("Chapter" + std::to_string(chapter), content,
                                             {(static_cast<float>(chapter) - 1.5f) * kPage, 0}, {kPage, 500});
        for (int i = 0; i < kLevelsPerChapter; ++i) LevelButton(chapter, i, page, screens, data);
        auto& lock = page->AddComponent<ChapterControl>();
        lock.chapter = chapter;
        lock.gameData = &data;
        // Made after the ten level buttons and as large as the page, so while it is shown it
        // covers all of them.
        lock.Lock = &SceneKit::Picture("Lock", page, {0, 0}, {kPage, 500})->gameObject();
    }

    MiniGameKit::Bound(ui.LevelMenu, {-250, -500}, screensObject, "ButtonLevel");
    // Survival needs three steps on two objects, so it runs a function in place of a single named
    // call: the grid is set up first, then the home screen gives way to the survival one. Both
    // references must stay good as long as the button can be pressed.
    MiniGameKit::Bound("Suvival", ui.LevelMenu, {250, -500}, [&grid, &screens] {
        grid.SetPoint();
        screens.ShowHome(false);
        screens.ShowSuvival(true);
    });
    MiniGameKit::Bound(ui.LevelMenu, {0, -750}, screensObject, "BacokToMeni");
}

void GameOverPanel(GameObject* canvas, GameObject* screensObject, UiControl& screens) {
    UiDataBase& ui = screens.uiData;
    ui.Gameover = MiniGameKit::Panel("Gameover", canvas);
    ui.ScoreOver = SceneKit::Label("ScoreOver", ui.Gameover, {0, 600});
    ui.StarOver = SceneKit::Label("StarOver", ui.Gameover, {0, 500});
    ui.BestOver = SceneKit::Label("BestOver", ui.Gameover, {0, 400});
    screens.CoinsText = SceneKit::Label("CoinsText", ui.Gameover, {0, 300});
    // imaRestart1 is the whole button and not the picture inside it, so hiding it also takes away
    // the press.
    engine::Button* restart = MiniGameKit::Bound(ui.Gameover, {0, 100}, screensObject, "ResetButton");
    SceneKit::Picture("Image", &restart->gameObject(), {0, 0}, {100, 100});
    ui.imaRestart1 = &restart->gameObject();
    MiniGameKit::Bound(ui.Gameover, {0, -50}, screensObject, "ResetStarButton");
    MiniGameKit::Bound(ui.Gameover, {0, -200}, screensObject, "RestartSave");
    MiniGameKit::Bound(ui.Gameover, {0, -350}, screensObject, "LoaHome");
    MiniGameKit::Bound(ui.Gameover, {0, -500}, screensObject, "BacokToMeni");
    MiniGameKit::Bound(ui.Gameover, {0, -650}, screensObject, "ZoviReklamu");
    ui.Gameover->AddComponent<brojiReklame>().clocks = true;

    // The offer makes its own panels, tied to the game over panel. UiControl keeps pointers to
    // them so it can switch between them later.
    const auto offer = MiniGameKit::DoubleCoinsOffer(canvas, screensObject, "gledajVideoZaDupliCoins", ui.Gameover, nullptr);
    screens.WatchVideo = offer.watchVideo;
    screens.AreYouSure = offer.areYouSure;
    screens.ThanksForWatching = offer.thanks;
    // The thank-you panel repeats the restart and home actions of the game over panel, so the
    // player can go on from here directly.
    MiniGameKit::Bound(offer.thanks, {0, 100}, screensObject, "ResetButton");
    MiniGameKit::Bound(offer.thanks, {0, -100}, screensObject, "LoaHome");
}
} // namespace

// The caller still has work to do: the sound player and the link from the level control back to
// these screens are not set here.
UiControl& BuildClockJumpScreens(LevelControl& control, SpawmPoint& grid) {
    GameManagerData& data = GameManagerData::Shared();
    GameObject* back = GameObject::Create("backGround");
    // Far behind the play objects along z, so the clocks and the point are drawn in front of it.
    back->transform().SetPosition({0, 0, 10});
    auto& backSprite = back->AddComponent<engine::SpriteRenderer>();
    backSprite.sprite = MiniGameKit::Picture("BackGround", 1000);
    backSprite.color = kBackground;

    GameObject* canvas = SceneKit::Canvas(UiControl::kObject);
    auto& screens = canvas->AddComponent<UiControl>();
    screens.backGround = &backSprite;
    screens.control = &control;
    screens.gameData = &data;
    screens.mixer = engine::AudioMixer::Default();
    engine::AudioSource* music = MiniGameKit::Sound("Muzika", MiniGameKit::Clip("Muzika"));
    music->SetLoop(true);
    music->SetPlayOnAwake(true);
    // UiControl is given the music's whole object and not its source.
    screens.Muzika = &music->gameObject();

    // Under everything else: the play area, whose tap launches the point.
    MiniGameKit::Bound("PlayArea", canvas, {0, 0}, [&control] { control.InputControl(); })
        ->GetComponent<engine::RectTransform>()
        ->SetSizeDelta({1080, 1920});

    UiDataBase& ui = screens.uiData;
    ui.TimeGame = SceneKit::Label("TimeGame", canvas, {-300, 850});
    ui.Score = SceneKit::Label("Score", canvas, {300, 850});
    // The timer and the score start hidden, since the home screen is what shows first.
    ui.TimeGame->gameObject().SetActive(false);
    ui.Score->gameObject().SetActive(false);
    ui.Sound = MiniGameKit::Picture("Sound", 60);
    ui.UnSound = MiniGameKit::Picture("UnSound", 60);

    // The canvas is passed twice, once as the parent and once as the object to call, because
    // UiControl sits on it.
    Home(canvas, canvas, screens, grid, data);
    GameOverPanel(canvas, canvas, screens);

    GameObject* badge = SceneKit::Element("addStar", canvas, {0, 300}, {200, 100});
    screens.addStar = &badge->AddComponent<engine::Animator>();
    screens.addStar->SetController("AddStar");
    SceneKit::Label("Text", badge, {0, 0});
    GameObject* particles = GameObject::Create("particleWin");
    screens.particleWin = &particles->AddComponent<engine::ParticleSystem>();
    // Neither starting by itself nor looping, the effect runs once each time it is played.
    screens.particleWin->main.playOnAwake = false;
    screens.particleWin->main.loop = false;
    // Hidden straight after it is made; UiControl gets the whole object, so showing it brings back
    // the picture and the press together.
    GameObject* next = &MiniGameKit::Bound(canvas, {0, -300}, canvas, "NextButton")->gameObject();
    next->SetActive(false);
    ui.imaNext = next;
    return screens;
}
