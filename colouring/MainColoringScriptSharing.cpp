// Sharing the shown picture, saving it to the device, the app's share, like and rating,
// and the free offers that unlock the locked pictures.
#include <string>
#include <vector>

#include "base/AppLinks.h"
#include "base/PrefKeys.h"
#include "colouring/ArtworkName.h"
#include "colouring/MainColoringScript.h"
#include "engine/core/Log.h"
#include "engine/gfx/Texture2D.h"
#include "engine/io/Resources.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenCapture.h"
#include "host/HostCall.h"
#include "host/HostProtocol.h"

using engine::GameObject;
using engine::Log;
using engine::PlayerPrefs;
using engine::Vector2;

namespace {

constexpr const char* kDeviceFolder = "gallerySave/";
constexpr const char* kNotSavedToDevice = "picture not saved to the device: ";
constexpr const char* kDontRateLog = "dontRate";
constexpr double kPopUpSeconds = 2.1;
constexpr double kOffersDelay = 0.2;
constexpr double kUnlockDelay = 0.5;
constexpr int kRateLater = -2;
// The two spots lie far enough out to clear the share row and the header from the captured square;
// _MoveImgToGallery puts both back afterwards.
const Vector2 kShareRowAway{0.f, -1100.f};
const Vector2 kHeaderAway{0.f, 1500.f};

// A scene object that is not set is skipped, so callers need no null checks of their own.
void show(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

engine::RectTransform* rectOf(GameObject* o) { return o ? &engine::RectTransform::Of(*o) : nullptr; }

// Gives null for a null parent or a child that does not exist, so calls can be nested as in
// childOf(childOf(postEffWindow, 1), 0). A negative index is not checked.
GameObject* childOf(GameObject* o, int index) {
    if (!o || index >= o->transform().childCount()) return nullptr;
    return &o->transform().GetChild(index)->gameObject();
}

} // namespace

// The square is as wide as the screen and centred on its height. For 1080 x 1920 the lower edge is
// 1920 / 2 - 1080 / 2 - 1 = 419 and the side 1080. It needs a portrait screen: when the width
// reaches the height, y turns negative.
MainColoringScript::Square MainColoringScript::CaptureSquare(int screenWidth, int screenHeight) {
    return {0, screenHeight / 2 - screenWidth / 2 - 1, screenWidth};
}

// --- Saving to the device and sharing -------------------------------------------------------

void MainColoringScript::MoveImgToGallery() { StartCoroutine(_MoveImgToGallery()); }

// Rearranges the window so that the picture fills a square, waits until that layout has been
// drawn, reads the square back from the screen and restores the window. The pixels are then
// written as a PNG and handed to the host.
engine::Routine MainColoringScript::_MoveImgToGallery() {
    // However the save ends, a later one shows its pop-up again.
    struct PopUpReset {
        MainColoringScript* shell;
        // As a local of the coroutine this is destroyed on the early co_return after a failed
        // write as well as at the normal end.
        ~PopUpReset() { shell->hidePopUp = false; }
    } reset{this};

    const std::string name = ArtworkName::Of(picBeingUsed, editID);
    // Set before the first wait because Share reads this field right after starting the routine.
    _NAME_OF_THE_IMAGE_AFTER_SAVE = name;
    show(waterMark, true);
    // The picture alone, centred and square, for the frame that is read.
    engine::RectTransform* panel = rectOf(childOf(postEffWindow, 0));
    engine::RectTransform* header = rectOf(childOf(childOf(postEffWindow, 1), 0));
    engine::RectTransform* row = rectOf(shareButtons);
    // Measured in canvas units, since it sizes a panel; the capture further down works in screen
    // pixels instead.
    const float width = canvas ? engine::RectTransform::Of(*canvas).rect().width : 0.f;
    // The old layout has to be noted before the first move below, or there would be nothing to
    // restore.
    const Vector2 panelWas = panel ? panel->anchoredPosition() : Vector2{};
    const Vector2 panelSizeWas = panel ? panel->sizeDelta() : Vector2{};
    const Vector2 rowWas = row ? row->anchoredPosition() : Vector2{};
    const Vector2 headerWas = header ? header->anchoredPosition() : Vector2{};
    if (panel) panel->SetAnchoredPosition({0.f, 0.f});
    if (row) row->SetAnchoredPosition(kShareRowAway);
    if (panel) panel->SetSizeDelta({width, width});
    if (header) header->SetAnchoredPosition(kHeaderAway);
    // The moves above show up on screen only once a frame has been drawn with them; reading
    // earlier would capture the old layout.
    co_await engine::EndOfFrame();

    const int w = engine::Application::screenWidth();
    const Square square = CaptureSquare(w, engine::Application::screenHeight());
    engine::Texture2D shot(w, w);
    shot.SetName(name);
    engine::ScreenCapture::ReadPixels(shot,
                                      {static_cast<float>(square.x), static_cast<float>(square.y),
                                       static_cast<float>(square.side), static_cast<float>(square.side)},
                                      0, 0);
    // Restored straight after the read and before the file is written, so a failed write still
    // leaves the window as it was.
    if (panel) panel->SetAnchoredPosition(panelWas);
    if (row) row->SetAnchoredPosition(rowWas);
    if (panel) panel->SetSizeDelta(panelSizeWas);
    if (header) header->SetAnchoredPosition(headerWas);
    show(waterMark, false);

    // The host takes the picture as a file of the data folder, by its path there.
    const std::string file = kDeviceFolder + name + ArtworkName::kExtension;
    const std::vector<std::uint8_t> png = shot.EncodeToPNG();
    // An empty encoding counts as a failure too. Either way the host is not called and no pop-up
    // claims a save.
    if (png.empty() || !engine::Resources::WriteFileAtomic(file, png)) {
        Log::Error(kNotSavedToDevice + file);
        co_return;
    }
    HostCall::Call(HostProtocol::kCreateDirectoryAndSaveFile, {file, name});
    if (!hidePopUp) {
        show(imgSavedPopup, true);
        // Drops the timer of an earlier save. Without this, a second save 1.5 s after the first
        // would lose its pop-up after 0.6 s instead of 2.1 s.
        CancelInvoke(kHidePopUp);
        Invoke(kHidePopUp, static_cast<float>(kPopUpSeconds));
    }
    // hidePopUp keeps its value across this last wait; the reset happens when the routine ends
    // after it.
    co_await engine::NextFrame();
}

void MainColoringScript::HidePopUp() { show(imgSavedPopup, false); }

// Saves the picture quietly and passes its name, without folder or extension, to the given host
// method. hidePopUp must be set before the save starts, because the save checks it after its waits
// and clears it at its end.
void MainColoringScript::Share(const char* method) {
    hidePopUp = true;
    StartCoroutine(_MoveImgToGallery());
    HostCall::Call(method, {_NAME_OF_THE_IMAGE_AFTER_SAVE});
}

void MainColoringScript::OpenShareMore() { Share(HostProtocol::kShareMore); }
void MainColoringScript::ShareOnInstagram() { Share(HostProtocol::kShareOnInstagram); }
void MainColoringScript::ShareOnFacebook() { Share(HostProtocol::kShareOnFacebook); }

// --- The app ----------------------------------------------------------------------------------

void MainColoringScript::ShareThisApp() {
    // When the call returns false nothing is recorded, so _ShowFreeOffers keeps offering the share
    // button.
    if (!HostCall::Call(HostProtocol::kShare, {HostProtocol::kNoValue})) return;
    PlayerPrefs::SetInt(PrefKeys::kShared, 1);
    PlayerPrefs::Save();
}

void MainColoringScript::LikeOnFacebook() {
    engine::Application::OpenURL(AppLinks::kSocialPage);
    // Opening the page is what counts here; no result is awaited. From then on _ShowFreeOffers
    // hides the like button.
    PlayerPrefs::SetInt(PrefKeys::kLiked, 1);
    PlayerPrefs::Save();
}

void MainColoringScript::Rate() {
    if (!HostCall::Call(HostProtocol::kRate, {HostProtocol::kNoValue})) return;
    PlayerPrefs::SetInt(PrefKeys::kRated, 1);
    PlayerPrefs::Save();
}

void MainColoringScript::DontRate() {
    PlayerPrefs::SetInt(PrefKeys::kDontRate, 1);
    PlayerPrefs::Save();
    Log::Info(kDontRateLog);
}

// Overwrites the count of starts with -2 and leaves the kDontRate flag alone, so this answer stays
// distinct from DontRate.
void MainColoringScript::RateLater() { PlayerPrefs::SetInt(PrefKeys::kNumberOfStarts, kRateLater); }

void MainColoringScript::MoreApps() { engine::Application::OpenURL(AppLinks::kDeveloperPage); }

void MainColoringScript::OpenUrl(const std::string& address) { engine::Application::OpenURL(address); }

// --- Free offers ------------------------------------------------------------------------------

void MainColoringScript::ShowFreeOffers() { StartCoroutine(_ShowFreeOffers()); }

// Switches the three buttons on first and then hides the offers already used, so the outcome
// depends on the stored flags and not on how the menu was left. The menu itself comes last, with
// its buttons already settled. The video offer has no such flag and stays available.
engine::Routine MainColoringScript::_ShowFreeOffers() {
    co_await engine::Seconds(kOffersDelay);
    show(likeOnFaceButton, true);
    show(shareAppButton, true);
    show(watchVideoButton, true);
    if (PlayerPrefs::GetInt(PrefKeys::kLiked, 0) == 1) show(likeOnFaceButton, false);
    if (PlayerPrefs::GetInt(PrefKeys::kShared, 0) == 1) show(shareAppButton, false);
    show(freeOffersMenu, true);
}

void MainColoringScript::Unlock() { StartCoroutine(_Unlock()); }

engine::Routine MainColoringScript::_Unlock() {
    // Copied because picToUnlock could change during the wait; the badge removed must belong to
    // the picture that was unlocked.
    const int id = picToUnlock;
    PlayerPrefs::SetInt(PrefKeys::WithIndex(PrefKeys::kPictureUnlockedPrefix, id), 1);
    // Stored before the wait, so the unlock survives even if the app closes before the menu does.
    PlayerPrefs::Save();
    co_await engine::Seconds(kUnlockDelay);
    show(freeOffersMenu, false);
    show(LockBadge(id), false);
}

void MainColoringScript::Incomplete() {
    show(freeOffersMenu, false);
    show(LockBadge(picToUnlock), false);
}
