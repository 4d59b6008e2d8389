#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class AudioClip;
class AudioSource;
class Button;
class Image;
class RectTransform;
class Sprite;
class Texture2D;
class Toggle;
}
class AssetScript;
class Painter;

// The colouring book's shell, on the main camera's object beside the painting screen
// (Painter) and the music. It owns the screens and the back key, lays the scene out for
// the screen's shape, keeps the book's own settings, leads back to the house or out of the
// app, and keeps the stored pictures: the gallery, the catalogue's icons, saving, removing,
// sharing and the offers that unlock pictures. The operations are split by concern:
// MainColoringScriptArtwork.cpp (the store and the gallery) and
// MainColoringScriptSharing.cpp (sharing, rating, liking, free offers).
//
// Screens: the splash stands over everything until it ends; then one of the catalogue, the
// gallery and the painting screen is the main screen, the navigation bar showing with the
// first two; the image select window, the post-effect window and the settings, exit,
// delete and free-offers panels lie over them and close in the order of BackButton.
//
// Stored work. Each edit is a PNG of the whole canvas, "<id>coloringPictureedit<edit>.png"
// directly in the writable data folder, written whole to a temporary file and renamed over
// its name, so a kill or a failed write never loses what was there. The gallery lists them
// newest first (of files written at the same moment, the last name first, as a listing
// from the oldest sorts them by name). A file whose name is not exactly such a name of a
// catalogue picture is passed over first, in name order; one that does not decode, is not
// its picture's size or has 6500 bytes or fewer is passed over as it is read. Painting
// raises `changesMade`; the back key and SaveChangesOnEditedImage save only then. A save
// copies the canvas in its first step, so what closes the screen afterwards cannot blank
// it. A save replaces the edit it continues (only one that was loaded, or asked for from
// the gallery), and otherwise makes a new edit numbered above every edit of the picture in
// the gallery and on storage, so it never replaces another file.
//
// Settings (integer preferences, 0 by default): "effectsOnOff" 1 mutes the effect and
// painting sounds, "powerSavingOnOff" 1 caps the frame rate at 20 instead of 60,
// "musicOnOff" 1 keeps the music off, "nightModeOnOff" 1 limits the screen's brightness
// to 50 (switching it off restores the brightness read at start, when one was read).
//
// Log lines:
//   "GOT SOME IMAGES YAAAAY"                     a stored edit joins the gallery
//   "artwork skipped: <file name>: <reason>"     a file of the data folder that is no stored edit
//   "SHOWING POST EFFECT"
//   "new edit number: <n>"                       a save that makes a new edit
//   "saving artwork: <file name>"                then "artwork not saved: <file name>" when the write failed
//   "artwork tile missing: <name>"               a removal found no tile of that name
//   "artwork not removed: <name>: <reason>"      a removal found no file to read
//   "nothing to save"
//   "native brightnes<level>"
//   "powerSaving ON", "powerSaving OFF", "nightMode ON", "nightMode OFF", "dontRate"
//   "picture not saved to the device: <file name>"
class MainColoringScript : public engine::Behaviour {
public:
    static inline MainColoringScript* Instance = nullptr;

    // --- Shared with the painting screen -------------------------------------------------
    static inline engine::Color colorToUse = engine::Color::white();
    static inline int picBeingUsed = 0;
    // Painting input is taken only while this is set.
    static inline bool gameOn = false;
    static inline int nativeBrightnessLevel = 0;
    // The layout for the screen's shape (AspectLayout), read when a picture opens.
    static inline engine::Vector2 spiralAnchor{};
    static inline engine::Vector2 spiralSizeDelta{};
    static inline float quadYOffset = 0.f;
    static inline float quadScale = 0.f;
    // The locked picture the free offers are for.
    static inline int picToUnlock = 0;
    // The canvas has changed since it was opened or saved.
    static inline bool changesMade = false;

    // --- Screens and controls (scene values) ---------------------------------------------
    engine::GameObject* SplashScreen = nullptr;
    engine::GameObject* selectPictureMenu = nullptr;
    engine::GameObject* artwork = nullptr;
    engine::GameObject* artworkMenu = nullptr;
    engine::GameObject* coloringMenu = nullptr;
    engine::GameObject* navigationMenu = nullptr;
    engine::GameObject* imageSelectWindow = nullptr;
    engine::GameObject* postEffWindow = nullptr;
    engine::GameObject* settingsMenu = nullptr;
    engine::GameObject* exitMenu = nullptr;
    engine::GameObject* deleteMenu = nullptr;
    engine::GameObject* freeOffersMenu = nullptr;
    engine::GameObject* LoadingCanvas = nullptr;
    engine::Toggle* musicToggle = nullptr;
    engine::Toggle* effectsToggle = nullptr;
    engine::Toggle* powerSavingToggle = nullptr;
    engine::Toggle* nightModeToggle = nullptr;
    engine::GameObject* InstagramShareButton = nullptr;
    engine::GameObject* FacebookShareButton = nullptr;
    engine::AudioSource* effectsAudioSource = nullptr;
    std::shared_ptr<engine::AudioClip> clickAudio, paintAudio, undoRedoAudio;

    // The catalogue grid (its tile `id`: child 0 the icon, child 1 the lock badge with its
    // label as child 0), the gallery grid and the gallery tile template (child 0 the
    // thumbnail; the tile itself a button).
    engine::GameObject* galeryContent = nullptr;
    engine::GameObject* artworkgParent = nullptr;
    engine::GameObject* artworkTile = nullptr;
    // The image select window's picture and buttons.
    engine::Image* imageDisplay = nullptr;
    engine::Button* shareButton = nullptr;
    engine::Button* continueButton = nullptr;
    engine::Button* saveCopyButton = nullptr;
    engine::Button* createNewButton = nullptr;
    engine::Button* resetButton = nullptr;
    engine::Button* deleteButton = nullptr;
    // The post-effect window: its picture (child 0 of the window is the picture panel,
    // child 0 of its child 1 the header), the share row, the mark shown while the screen
    // is read, the interface's root (whose width is the square read) and the "saved" pop-up.
    engine::Image* postEffDisplay = nullptr;
    engine::GameObject* shareButtons = nullptr;
    engine::GameObject* waterMark = nullptr;
    engine::GameObject* canvas = nullptr;
    engine::GameObject* imgSavedPopup = nullptr;
    // The free offers.
    engine::GameObject* likeOnFaceButton = nullptr;
    engine::GameObject* shareAppButton = nullptr;
    engine::GameObject* watchVideoButton = nullptr;

    // --- State ---------------------------------------------------------------------------
    // Where closing the painting screen returns: 0 the catalogue, 1 the gallery.
    int lastMenuBeforePainting = 0;
    bool saveOnBackButton = false;
    // The canvas continues stored edit picBeingUsed / editID, which saving replaces.
    bool continueOn = false;
    // The picture was opened as a copy or as a new picture.
    bool saveCopy = false;
    int editID = 0;
    bool artworkFetched = false;
    // A removal refreshes the catalogue icon (set by the reset, kept until the scene goes).
    bool getNewIconForGalery = false;
    // The name the device saves and shares the shown picture under.
    std::string _NAME_OF_THE_IMAGE_AFTER_SAVE;
    // The device save shows no "saved" pop-up (a share asked for it).
    bool hidePopUp = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // --- Shell ---------------------------------------------------------------------------
    void BackButton();
    void YesQuit();
    void NoQuit();
    void QuitApp();
    void DeactivateSplashScreen();
    void ShowSettingsMenu();
    void DisablePainting();
    void SaveChangesOnEditedImage();
    void MusicOnOff();
    void EffectsOnOff();
    void PowerSavingOnOff();
    void NightModeOnOff();
    void _ClickAudio();
    void _PaintAudio();
    void _UndoRedoAudio();
    // A one-shot of `clip` on the effects source.
    void PlayOnEffects(const std::shared_ptr<engine::AudioClip>& clip);
    engine::Routine StartScene();
    engine::Routine _deactivateSplash();
    engine::Routine MusicFadeIn();
    engine::Routine MusicFadeOut();
    engine::Routine CloseColoringMenu();

    // --- Store and gallery ---------------------------------------------------------------
    void FetchArtwork();
    engine::Routine _FetchArtwork();
    void FetchImagesForGallery();
    engine::Routine _FetchChangedPictures(int id);
    void ShowGaleryOrArtwork(int Q);
    void RecalculateArtworkParentTransform(int size);
    void AttachButtonCalls(engine::GameObject& tile, int id, int edit, std::shared_ptr<engine::Texture2D> texture);
    void ShowImageSelectWindow(int pictureIconID, int editID, std::shared_ptr<engine::Texture2D> icon);
    void Continue(int ID, int editID, bool saveCopy, bool createNew);
    void ShowPostEffectWindow(std::shared_ptr<engine::Texture2D> texture);
    void SaveCurrentWork();
    void CaptureScreenShot();
    engine::Routine _CaptureScreenShot();
    void DeleteScreenShot();
    void ResetPicFromSelectWindow();
    void ResetPicture();
    // Removes stored edit picBeingUsed / editID: its tile, and its file unless `keepFile`
    // (a save that replaces it writes the file over).
    engine::Routine _DeleteScreenShot(bool keepFile = false);

    // --- Sharing, rating, liking and free offers -----------------------------------------
    void MoveImgToGallery();
    engine::Routine _MoveImgToGallery();
    void HidePopUp();
    void OpenShareMore();
    void ShareOnInstagram();
    void ShareOnFacebook();
    void ShareThisApp();
    void LikeOnFacebook();
    void Rate();
    void DontRate();
    void RateLater();
    void MoreApps();
    void OpenUrl(const std::string& address);
    void ShowFreeOffers();
    engine::Routine _ShowFreeOffers();
    void Unlock();
    engine::Routine _Unlock();
    void Incomplete();

    // The screen square the device save reads on a screen of that size: x, y, side.
    struct Square {
        int x = 0, y = 0, side = 0;
        bool operator==(const Square&) const = default;
    };
    static Square CaptureSquare(int screenWidth, int screenHeight);

    // The gallery tiles that stand (not being destroyed), first to last.
    std::vector<engine::GameObject*> GalleryTiles() const;

    const engine::MethodTable& Methods() const override;

private:
    // The routines and the invoke started by name.
    static constexpr const char* kFetchRoutine = "_FetchArtwork";
    static constexpr const char* kSaveRoutine = "_CaptureScreenShot";
    static constexpr const char* kSplashRoutine = "_deactivateSplash";
    static constexpr const char* kHidePopUp = "HidePopUp";

    // The menu that closing the painting screen (or a post-effect window) returns to.
    void ShowLastMenu();
    void SetCatalogueIcon(int id, const std::shared_ptr<engine::Sprite>& icon);
    // The thumbnail of the first gallery tile of picture `id`, or none.
    std::shared_ptr<engine::Sprite> NewestThumbnail(int id) const;
    // That thumbnail, or else the picture's own icon.
    std::shared_ptr<engine::Sprite> CatalogueIconFor(int id) const;
    engine::GameObject* LockBadge(int id) const;
    void Share(const char* method);
    void ApplyNightMode(bool on);

    Painter* painter_ = nullptr;
    AssetScript* assetScr_ = nullptr;
    engine::AudioSource* music_ = nullptr;
    // The brightness was read from the host at start.
    bool brightnessRead_ = false;
};
