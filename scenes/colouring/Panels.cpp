// The colouring book's panels over its screens: the splash, the settings, the exit and
// delete questions, the free offers, and the loading screen back to the house.
#include <string>

#include "colouring/MainColoringScript.h"
#include "colouring/Painter.h"
#include "colouring/SplashAnimation.h"
#include "startup/LoadinMain.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "scenes/SceneKit.h"
#include "scenes/colouring/ColouringParts.h"

using engine::GameObject;

namespace ColouringParts {
namespace {

// A panel over the screens, with a dimmed backdrop.
GameObject* Overlay(Build& b, const std::string& name) {
    // The screen is asked for without a backdrop because the next line adds its own: black at 0.6
    // opacity, which leaves the screen behind visible.
    GameObject* o = Screen(name, b.canvas, false);
    o->AddComponent<engine::Image>().color = {0, 0, 0, 0.6f};
    return o;
}

// Returns the button it was given, so it can be wrapped around the call that creates one. The
// panel is held by a plain pointer and must live as long as the button can be pressed.
engine::Button* Hides(engine::Button* button, GameObject* panel) {
    button->onClick.AddListener([panel] { panel->SetActive(false); });
    return button;
}

// The handler is found by name on the host, so a renamed method there has to be renamed in the
// string too. The toggle's starting value is not set here.
engine::Toggle* ToggleTo(Build& b, const std::string& name, GameObject* parent, float y, const std::string& handler) {
    GameObject* o = SceneKit::Element(name, parent, {0, y}, {600, 110});
    o->AddComponent<engine::Image>();
    auto& toggle = o->AddComponent<engine::Toggle>();
    toggle.onValueChanged.AddListener(b.host, handler);
    return &toggle;
}

void BuildSplash(Build& b) {
    // On its own canvas over everything; shown by the scene's start, then it ends itself.
    GameObject* splash = SceneKit::Canvas("SplashScreen", 20);
    SceneKit::Picture("Logo", splash, {0, 0}, {1080, 1920});
    splash->AddComponent<SplashAnimation>();
    splash->SetActive(false);
    b.shell->SplashScreen = splash;
}

void BuildSettings(Build& b) {
    MainColoringScript& s = *b.shell;
    s.settingsMenu = Overlay(b, "settingsMenu");
    // Child 0 holds the panel (its child 0), which the menu places when it opens.
    GameObject* holder = SceneKit::Element("Holder", s.settingsMenu, {0, 0}, {1080, 1920});
    // Anything added to the menu before the holder, or to the holder before this panel, would take
    // index 0 and be placed in its stead.
    GameObject* panel = SceneKit::Element("Panel", holder, {0, 0}, {800, 1100});
    panel->AddComponent<engine::Image>();
    // The rows step down by 140 from 400 to -460; the last one's lower edge is at -515, inside the
    // panel's -550.
    s.musicToggle = ToggleTo(b, "musicToggle", panel, 400, "MusicOnOff");
    s.effectsToggle = ToggleTo(b, "effectsToggle", panel, 260, "EffectsOnOff");
    s.powerSavingToggle = ToggleTo(b, "powerSavingToggle", panel, 120, "PowerSavingOnOff");
    s.nightModeToggle = ToggleTo(b, "nightModeToggle", panel, -20, "NightModeOnOff");
    ButtonTo(b, "RateButton", panel, {-200, -180}, {300, 110}, "Rate");
    ButtonTo(b, "DontRateButton", panel, {200, -180}, {300, 110}, "DontRate");
    ButtonTo(b, "RateLaterButton", panel, {-200, -320}, {300, 110}, "RateLater");
    ButtonTo(b, "MoreAppsButton", panel, {200, -320}, {300, 110}, "MoreApps");
    // This and the like button share their handlers with the free offers but have no Unlock
    // listener.
    ButtonTo(b, "ShareAppButton", panel, {-200, -460}, {300, 110}, "ShareThisApp");
    ButtonTo(b, "LikeButton", panel, {200, -460}, {300, 110}, "LikeOnFacebook");
}

void BuildQuestions(Build& b) {
    MainColoringScript& s = *b.shell;
    // The exit answers leave hiding this menu to their handlers; the delete menu below hides
    // itself through Hides.
    s.exitMenu = Overlay(b, "exitMenu");
    ButtonTo(b, "YesQuitButton", s.exitMenu, {-250, 0}, {400, 140}, "YesQuit");
    ButtonTo(b, "NoQuitButton", s.exitMenu, {250, 0}, {400, 140}, "NoQuit");
    ButtonTo(b, "QuitAppButton", s.exitMenu, {0, -200}, {400, 140}, "QuitApp");

    s.deleteMenu = Overlay(b, "deleteMenu");
    Hides(ButtonTo(b, "YesDeleteButton", s.deleteMenu, {-250, 0}, {400, 140}, "DeleteScreenShot"), s.deleteMenu);
    // Refusing needs no handler on the host, so this is a plain button whose only listener hides
    // the question.
    Hides(SceneKit::Button("NoDeleteButton", s.deleteMenu, {250, 0}, {400, 140}), s.deleteMenu);
    GameObject* menu = s.deleteMenu;
    // The delete button belongs to another screen, which must be built before the panels; if the
    // field is still null, nothing is wired to open this question.
    if (s.deleteButton) s.deleteButton->onClick.AddListener([menu] { menu->SetActive(true); });
}

void BuildFreeOffers(Build& b) {
    MainColoringScript& s = *b.shell;
    s.freeOffersMenu = Overlay(b, "freeOffersMenu");
    // A like or a share unlocks the picture; the video offer asks for no video and leaves
    // it locked.
    engine::Button* like = ButtonTo(b, "likeOnFaceButton", s.freeOffersMenu, {0, 250}, {600, 140}, "LikeOnFacebook");
    // Unlock is a second listener on the same press, next to the handler that ButtonTo was given.
    like->onClick.AddListener(b.host, "Unlock");
    engine::Button* share = ButtonTo(b, "shareAppButton", s.freeOffersMenu, {0, 50}, {600, 140}, "ShareThisApp");
    share->onClick.AddListener(b.host, "Unlock");
    engine::Button* video = ButtonTo(b, "watchVideoButton", s.freeOffersMenu, {0, -150}, {600, 140}, "Incomplete");
    s.likeOnFaceButton = &like->gameObject();
    s.shareAppButton = &share->gameObject();
    s.watchVideoButton = &video->gameObject();
}

void BuildLoading(Build& b) {
    engine::Image* bar = SceneKit::LoadingScreen("LoadingCanvas", 30);
    // LoadingScreen hands back only the bar, so the object to show and hide is reached as the
    // bar's parent.
    GameObject* loading = bar->gameObject().parent();
    auto& loader = loading->AddComponent<LoadinMain>();
    loader.LoadBar = bar;
    // The loader gets the host's own audio source, so the host should have it before the panels
    // are built.
    loader.BackSound = b.host->GetComponent<engine::AudioSource>();
    loading->SetActive(false);
    b.shell->LoadingCanvas = loading;
}

} // namespace

// The settings, questions and offers go on the shared canvas, while the splash and loading screens
// get their own.
void BuildPanels(Build& b) {
    BuildSplash(b);
    BuildSettings(b);
    BuildQuestions(b);
    BuildFreeOffers(b);
    BuildLoading(b);
}

} // namespace ColouringParts
