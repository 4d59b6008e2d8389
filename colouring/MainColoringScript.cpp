/*
 * Drives the menus of the colouring book and the settings that go with them. Awake finds the other
 * parts, applies stored preferences and starts the fetch routine; StartScene then lays out the
 * screen, waits for artworkFetched and asks the host about share apps and brightness. From there
 * BackButton steps back through whichever menu is shown, and leaves the painting screen through
 * CloseColoringMenu, with the save routine started first when changesMade is set. Routines started
 * by a name constant need an entry of the same name in the table that Methods returns.
 */
#include "colouring/MainColoringScript.h"

#include <string>

#include "colouring/AspectLayout.h"
#include "colouring/AssetScript.h"
#include "colouring/GalleryGrid.h"
#include "colouring/Painter.h"
#include "colouring/UndoRedoControl.h"
#include "base/PrefKeys.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/gfx/ParticleSystem.h"
#include "engine/gfx/Texture2D.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "host/HostCall.h"
#include "host/HostProtocol.h"
#include "host/ads/adsKovo.h"

using engine::Application;
using engine::GameObject;
using engine::Log;
using engine::PlayerPrefs;

namespace {

constexpr const char* kNothingToSave = "nothing to save";
constexpr const char* kNativeBrightness = "native brightnes";
constexpr const char* kPowerSavingOn = "powerSaving ON";
constexpr const char* kPowerSavingOff = "powerSaving OFF";
constexpr const char* kNightModeOn = "nightMode ON";
constexpr const char* kNightModeOff = "nightMode OFF";

constexpr int kPowerSavingFrameRate = 20;
constexpr int kFrameRate = 60;
constexpr int kNightBrightness = 50;
constexpr int kNoBrightness = -1;  // what a failed brightness query gives; no screen has it
constexpr float kMusicVolume = 0.5f;
constexpr float kFadePerSecond = 0.5f;
constexpr double kSplashStep = 0.5;
constexpr float kSettingsDrop = 250.f;

bool shown(const GameObject* o) { return o && o->activeInHierarchy(); }
void show(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
// An unset key reads as 0. The music and effects keys store 1 for off, so both sounds are on until
// the player turns them off.
bool isSet(const char* key) { return PlayerPrefs::GetInt(key, 0) != 0; }

} // namespace

void MainColoringScript::Awake() {
    adsKovo::HideBanner();
    painter_ = GetComponent<Painter>();
    if (painter_) show(painter_->Quad, false);
    assetScr_ = GameObject::FindObjectOfType<AssetScript>();
    show(coloringMenu, true);
    Instance = this;
    gameOn = false;
    changesMade = false;
    music_ = GetComponent<engine::AudioSource>();

    const bool muted = isSet(PrefKeys::kEffectsOnOff);
    if (effectsAudioSource) effectsAudioSource->SetMute(muted);
    if (painter_ && painter_->paintingAsrc) painter_->paintingAsrc->SetMute(muted);
    // The toggle shows the inverse of the stored flag. It is set without notifying, so that
    // restoring the state does not run a change handler such as EffectsOnOff, which writes the
    // preference.
    if (effectsToggle) effectsToggle->SetIsOnWithoutNotify(!muted);

    const bool saving = isSet(PrefKeys::kPowerSavingOnOff);
    Application::SetTargetFrameRate(saving ? kPowerSavingFrameRate : kFrameRate);
    if (powerSavingToggle) powerSavingToggle->SetIsOnWithoutNotify(saving);

    // StartScene waits on artworkFetched, and nothing else here starts the fetch.
    StartCoroutine(kFetchRoutine);
}

void MainColoringScript::Start() { StartCoroutine(StartScene()); }

void MainColoringScript::OnDestroy() {
    // Another instance may have registered itself already; clearing without the test would drop
    // that one.
    if (Instance == this) Instance = nullptr;
    gameOn = false;
}

engine::Routine MainColoringScript::StartScene() {
    show(coloringMenu, false);
    const engine::Camera* cam = engine::Camera::main();
    // The casts keep the fraction: 1080 by 1920 gives 0.5625, which falls in the 9:16 band, where
    // integer division would give 0.
    const AspectLayout layout = AspectLayout::For(
        cam ? cam->aspect()
            : static_cast<float>(Application::screenWidth()) / static_cast<float>(Application::screenHeight()));
    spiralAnchor = layout.spiralAnchor;
    spiralSizeDelta = layout.spiralSizeDelta;
    quadYOffset = layout.quadYOffset;
    quadScale = layout.quadScale;
    colorToUse = engine::Color::white();
    if (galeryContent) {
        const float width = engine::RectTransform::Of(*galeryContent).rect().width;
        GalleryGrid::Apply(*galeryContent,
                           GalleryGrid::Catalogue(width, static_cast<int>(galeryContent->children().size())));
    }
    show(SplashScreen, true);
    engine::WaitAwaiter fetched = engine::Until([this] { return artworkFetched; });
    co_await fetched;
    FetchImagesForGallery();
    // Off a device no brightness is read, so brightnessRead_ is not set here and switching night
    // mode off later has no level to send to the host.
    if (!Application::isDevice()) co_return;
    // A query the host fails is logged where the host is called and answered with what the
    // scene holds: the share buttons stay as they are, and without a brightness read the
    // night toggle stays too.
    const bool instagram = HostCall::CallBool(HostProtocol::kCheckIfThereIsInstagramApp, {HostProtocol::kQuery},
                                              InstagramShareButton && InstagramShareButton->activeSelf());
    const bool facebook = HostCall::CallBool(HostProtocol::kCheckIfThereIsFacebookApp, {HostProtocol::kQuery},
                                             FacebookShareButton && FacebookShareButton->activeSelf());
    show(InstagramShareButton, instagram);
    show(FacebookShareButton, facebook);
    // The level is read before any brightness is set. Read afterwards, it could be night mode's
    // own 50, and that would become the level to return to.
    const int level = HostCall::CallInt(HostProtocol::kGetCurrentNativeBrightnes, {HostProtocol::kQuery}, kNoBrightness);
    if (level == kNoBrightness) co_return;
    nativeBrightnessLevel = level;
    brightnessRead_ = true;
    Log::Info(kNativeBrightness + std::to_string(nativeBrightnessLevel));
    const bool night = isSet(PrefKeys::kNightModeOnOff);
    if (night) {
        if (nativeBrightnessLevel > kNightBrightness)
            HostCall::Call(HostProtocol::kSetBrightness, HostProtocol::SetBrightnessArgs(kNightBrightness));
    } else {
        HostCall::Call(HostProtocol::kSetBrightness, HostProtocol::SetBrightnessArgs(nativeBrightnessLevel));
    }
    if (nightModeToggle) nightModeToggle->SetIsOnWithoutNotify(night);
}

void MainColoringScript::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) BackButton();
}

// Shows one of the two menus and hides the other: 1 stands for artwork, and any other value falls
// to selectPictureMenu.
void MainColoringScript::ShowLastMenu() {
    show(artwork, lastMenuBeforePainting == 1);
    show(selectPictureMenu, lastMenuBeforePainting != 1);
}

// Closes one layer per press, the first one found shown, so the order of the tests matters.
// Settings opened over the painting screen close first and leave it open; a later press then
// reaches the coloringMenu branch. exitMenu has to be tested before selectPictureMenu, otherwise a
// press with the exit menu open would just show it again.
void MainColoringScript::BackButton() {
    GameObject* effect = painter_ && painter_->colorEffect ? &painter_->colorEffect->gameObject() : nullptr;
    if (shown(deleteMenu)) {
        show(deleteMenu, false);
    } else if (shown(freeOffersMenu)) {
        show(freeOffersMenu, false);
    } else if (shown(settingsMenu)) {
        show(settingsMenu, false);
        if (shown(coloringMenu) && painter_) {
            painter_->StartCoroutine(painter_->EnablePainting());
            show(effect, true);
        }
        // The settings handlers below change preferences with SetInt alone; closing the menu is
        // where they are written out.
        PlayerPrefs::Save();
    } else if (shown(postEffWindow)) {
        show(postEffWindow, false);
        show(coloringMenu, false);
        show(navigationMenu, true);
        ShowLastMenu();
    } else if (shown(imageSelectWindow)) {
        show(imageSelectWindow, false);
    } else if (shown(exitMenu)) {
        show(exitMenu, false);
    } else if (shown(artwork)) {
        show(imageSelectWindow, false);
        show(artwork, false);
        show(selectPictureMenu, true);
    } else if (shown(selectPictureMenu)) {
        show(exitMenu, true);
    } else if (shown(coloringMenu)) {
        UndoRedoControl::ClearActions();
        if (changesMade) {
            show(coloringMenu, false);
            StartCoroutine(kSaveRoutine);
            saveOnBackButton = true;
        }
        show(effect, false);
        // The save routine is started before this one, and CloseColoringMenu takes down the quad
        // and resets the camera no earlier than the end of the frame.
        StartCoroutine(CloseColoringMenu());
    }
    _ClickAudio();
}

engine::Routine MainColoringScript::CloseColoringMenu() {
    co_await engine::EndOfFrame();
    Painter::HomeCamera();
    gameOn = false;
    continueOn = false;
    if (painter_) show(painter_->Quad, false);
    show(navigationMenu, true);
    show(imageSelectWindow, false);
    show(coloringMenu, false);
    ShowLastMenu();
    // Copies originalPixelsForFlood back over the base texture. The counts have to match: an empty
    // list, or one kept from a picture of another size, would not fill it.
    if (Painter::baseTex && Painter::originalPixelsForFlood.size() == Painter::baseTex->GetPixels32().size()) {
        Painter::baseTex->SetPixels32(Painter::originalPixelsForFlood);
        Painter::baseTex->Apply();
    }
}

// With changes it starts the save routine and hides the painting screen itself; without, it leaves
// through BackButton, which closes whichever menu it finds first.
void MainColoringScript::SaveChangesOnEditedImage() {
    if (painter_) show(painter_->Quad, false);
    UndoRedoControl::ClearActions();
    if (changesMade) {
        show(coloringMenu, false);
        StartCoroutine(kSaveRoutine);
        saveOnBackButton = true;
    } else {
        Log::Info(kNothingToSave);
        BackButton();
    }
    gameOn = false;
    // Cleared after the test above has read it. Once cleared, a later BackButton leaves the
    // painting screen without starting a second save.
    changesMade = false;
}

// Puts up the loading canvas and does not quit; that is QuitApp, which is registered by name on
// its own.
void MainColoringScript::YesQuit() { show(LoadingCanvas, true); }
void MainColoringScript::NoQuit() { show(exitMenu, false); }
void MainColoringScript::QuitApp() { Application::Quit(); }
void MainColoringScript::DisablePainting() { gameOn = false; }

void MainColoringScript::DeactivateSplashScreen() {
    // Two guards against a second run, which would set the volume to 0 and start the music fade
    // again: the running count covers the time before the splash is destroyed, the null pointer
    // the time after.
    if (!SplashScreen || RunningCount(kSplashRoutine) > 0) return;
    StartCoroutine(kSplashRoutine);
}

engine::Routine MainColoringScript::_deactivateSplash() {
    co_await engine::Seconds(kSplashStep);
    if (SplashScreen) GameObject::Destroy(SplashScreen);
    SplashScreen = nullptr;
    co_await engine::Seconds(kSplashStep);
    // MusicFadeIn climbs from the current volume, so without this reset a source already at 0.5 or
    // more would start with no fade.
    if (music_) music_->SetVolume(0.f);
    const bool off = isSet(PrefKeys::kMusicOnOff);
    if (musicToggle) musicToggle->SetIsOnWithoutNotify(!off);
    if (!off) StartCoroutine(MusicFadeIn());
}

// Raises the volume from where it stands to 0.5 at 0.5 per second, one second from silence. The
// toggle is locked meanwhile, so a press on it cannot start MusicFadeOut and have the two loops
// pull the volume in opposite directions.
engine::Routine MainColoringScript::MusicFadeIn() {
    if (musicToggle) musicToggle->SetInteractable(false);
    if (music_) music_->Play();
    while (music_ && music_->volume() < kMusicVolume) {
        // Scaled by frame time, so the fade lasts as long with power saving on: about 0.025 a step
        // at 20 frames per second, about 0.008 at 60.
        music_->SetVolume(engine::Mathf::MoveTowards(music_->volume(), kMusicVolume, kFadePerSecond * engine::Time::deltaTime()));
        co_await engine::NextFrame();
    }
    if (musicToggle) musicToggle->SetInteractable(true);
}

// The mirror of MusicFadeIn. The source is stopped after the loop, when it is already silent, and
// is left at volume 0, from which the next fade in climbs.
engine::Routine MainColoringScript::MusicFadeOut() {
    if (musicToggle) musicToggle->SetInteractable(false);
    while (music_ && music_->volume() > 0.f) {
        music_->SetVolume(engine::Mathf::MoveTowards(music_->volume(), 0.f, kFadePerSecond * engine::Time::deltaTime()));
        co_await engine::NextFrame();
    }
    if (musicToggle) musicToggle->SetInteractable(true);
    if (music_) music_->Stop();
}

void MainColoringScript::MusicOnOff() {
    if (!musicToggle) return;
    const bool on = musicToggle->isOn();
    // Stored inverted, 1 for off, and as the fade starts rather than when it ends.
    PlayerPrefs::SetInt(PrefKeys::kMusicOnOff, on ? 0 : 1);
    StartCoroutine(on ? MusicFadeIn() : MusicFadeOut());
}

void MainColoringScript::EffectsOnOff() {
    const bool muted = effectsToggle && !effectsToggle->isOn();
    if (effectsAudioSource) effectsAudioSource->SetMute(muted);
    if (painter_ && painter_->paintingAsrc) painter_->paintingAsrc->SetMute(muted);
    PlayerPrefs::SetInt(PrefKeys::kEffectsOnOff, muted ? 1 : 0);
}

// Takes effect at once; Awake applies the same two rates from the stored flag at the next start. A
// missing toggle counts as off.
void MainColoringScript::PowerSavingOnOff() {
    const bool on = powerSavingToggle && powerSavingToggle->isOn();
    Application::SetTargetFrameRate(on ? kPowerSavingFrameRate : kFrameRate);
    PlayerPrefs::SetInt(PrefKeys::kPowerSavingOnOff, on ? 1 : 0);
    Log::Info(on ? kPowerSavingOn : kPowerSavingOff);
}

void MainColoringScript::NightModeOnOff() { ApplyNightMode(nightModeToggle && nightModeToggle->isOn()); }

// Night mode only dims: a native level of 200 goes down to 50, while 30 is already darker and is
// left alone. Switching it off sends the level that StartScene read.
void MainColoringScript::ApplyNightMode(bool on) {
    if (on) {
        if (nativeBrightnessLevel > kNightBrightness)
            HostCall::Call(HostProtocol::kSetBrightness, HostProtocol::SetBrightnessArgs(kNightBrightness));
        Log::Info(kNightModeOn);
        PlayerPrefs::SetInt(PrefKeys::kNightModeOnOff, 1);
        return;
    }
    // Without a level read at start there is nothing to go back to.
    if (brightnessRead_) HostCall::Call(HostProtocol::kSetBrightness, HostProtocol::SetBrightnessArgs(nativeBrightnessLevel));
    Log::Info(kNightModeOff);
    PlayerPrefs::SetInt(PrefKeys::kNightModeOnOff, 0);
}

void MainColoringScript::ShowSettingsMenu() {
    show(settingsMenu, true);
    if (!settingsMenu || settingsMenu->transform().childCount() == 0) return;
    engine::Transform* holder = settingsMenu->transform().GetChild(0);
    if (holder->childCount() == 0) return;
    engine::RectTransform& panel = engine::RectTransform::Of(holder->GetChild(0)->gameObject());
    // The panel is placed by its own height: at height 800, y becomes -(400 + 250) = -650. x keeps
    // the value it had.
    panel.SetAnchoredPosition({panel.anchoredPosition().x, -(panel.rect().height * 0.5f + kSettingsDrop)});
}

void MainColoringScript::PlayOnEffects(const std::shared_ptr<engine::AudioClip>& clip) {
    if (effectsAudioSource && clip) effectsAudioSource->PlayOneShot(clip);
}

void MainColoringScript::_ClickAudio() { PlayOnEffects(clickAudio); }
void MainColoringScript::_PaintAudio() { PlayOnEffects(paintAudio); }
void MainColoringScript::_UndoRedoAudio() { PlayOnEffects(undoRedoAudio); }

// The table is built on the first call and shared by all instances, on top of the entries from
// Behaviour. The names are plain strings, so renaming a method does not rename its entry.
// kSplashRoutine, kFetchRoutine and kSaveRoutine are started by name above, which is why they are
// added as routines and not as plain methods.
const engine::MethodTable& MainColoringScript::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable::Of<MainColoringScript>(Behaviour::Methods())
            .Add("BackButton", &MainColoringScript::BackButton)
            .Add("YesQuit", &MainColoringScript::YesQuit)
            .Add("NoQuit", &MainColoringScript::NoQuit)
            .Add("QuitApp", &MainColoringScript::QuitApp)
            .Add("DeactivateSplashScreen", &MainColoringScript::DeactivateSplashScreen)
            .Add("ShowSettingsMenu", &MainColoringScript::ShowSettingsMenu)
            .Add("DisablePainting", &MainColoringScript::DisablePainting)
            .Add("SaveChangesOnEditedImage", &MainColoringScript::SaveChangesOnEditedImage)
            .Add("MusicOnOff", &MainColoringScript::MusicOnOff)
            .Add("EffectsOnOff", &MainColoringScript::EffectsOnOff)
            .Add("PowerSavingOnOff", &MainColoringScript::PowerSavingOnOff)
            .Add("NightModeOnOff", &MainColoringScript::NightModeOnOff)
            .Add("_ClickAudio", &MainColoringScript::_ClickAudio)
            .Add("_PaintAudio", &MainColoringScript::_PaintAudio)
            .Add("_UndoRedoAudio", &MainColoringScript::_UndoRedoAudio)
            .AddRoutine(kSplashRoutine, &MainColoringScript::_deactivateSplash)
            .AddRoutine("MusicFadeIn", &MainColoringScript::MusicFadeIn)
            .AddRoutine("MusicFadeOut", &MainColoringScript::MusicFadeOut)
            .AddRoutine("CloseColoringMenu", &MainColoringScript::CloseColoringMenu)
            .Add("FetchArtwork", &MainColoringScript::FetchArtwork)
            .AddRoutine(kFetchRoutine, &MainColoringScript::_FetchArtwork)
            .Add("FetchImagesForGallery", &MainColoringScript::FetchImagesForGallery)
            .Add("ShowGaleryOrArtwork", &MainColoringScript::ShowGaleryOrArtwork)
            .Add("RecalculateArtworkParentTransform", &MainColoringScript::RecalculateArtworkParentTransform)
            .Add("SaveCurrentWork", &MainColoringScript::SaveCurrentWork)
            .Add("CaptureScreenShot", &MainColoringScript::CaptureScreenShot)
            .AddRoutine(kSaveRoutine, &MainColoringScript::_CaptureScreenShot)
            .Add("DeleteScreenShot", &MainColoringScript::DeleteScreenShot)
            .Add("ResetPicFromSelectWindow", &MainColoringScript::ResetPicFromSelectWindow)
            .Add("ResetPicture", &MainColoringScript::ResetPicture)
            .Add("MoveImgToGallery", &MainColoringScript::MoveImgToGallery)
            .Add(kHidePopUp, &MainColoringScript::HidePopUp)
            .Add("OpenShareMore", &MainColoringScript::OpenShareMore)
            .Add("ShareOnInstagram", &MainColoringScript::ShareOnInstagram)
            .Add("ShareOnFacebook", &MainColoringScript::ShareOnFacebook)
            .Add("ShareThisApp", &MainColoringScript::ShareThisApp)
            .Add("LikeOnFacebook", &MainColoringScript::LikeOnFacebook)
            .Add("Rate", &MainColoringScript::Rate)
            .Add("DontRate", &MainColoringScript::DontRate)
            .Add("RateLater", &MainColoringScript::RateLater)
            .Add("MoreApps", &MainColoringScript::MoreApps)
            .Add("OpenUrl", &MainColoringScript::OpenUrl)
            .Add("ShowFreeOffers", &MainColoringScript::ShowFreeOffers)
            .Add("Unlock", &MainColoringScript::Unlock)
            .Add("Incomplete", &MainColoringScript::Incomplete);
    return table;
}
