// Opening a picture onto the canvas: from the catalogue (with its newest stored edit, if
// any) or from the gallery's image select window (an edit, a copy of it, or the blank
// picture counted as a copy).
#include <memory>
#include <string>
#include <vector>

#include "colouring/ArtworkName.h"
#include "colouring/AssetScript.h"
#include "colouring/MainColoringScript.h"
#include "colouring/Painter.h"
#include "colouring/StoredArtwork.h"
#include "colouring/UndoRedoControl.h"
#include "base/PrefKeys.h"
#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/ParticleSystem.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/Texture2D.h"
#include "engine/io/WebRequest.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "host/HostCall.h"
#include "host/HostProtocol.h"

using engine::Log;

namespace {

constexpr const char* kNoSuchPicture = "no such picture: ";
constexpr const char* kNotLoaded = "picture not loaded: ";
constexpr const char* kEditNotLoaded = "edit not loaded: ";
// An index into palleteColors and markers, selected at each opening. If either list holds 30
// entries or fewer, SelectColor only logs a warning and the earlier colour stays in use.
constexpr int kFirstColour = 30;
constexpr int kFirstPattern = 10;
constexpr float kQuadZ = -12.f;

MainColoringScript& shell() { return *MainColoringScript::Instance; }

void show(engine::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

} // namespace

// Both entry points ask this before they change anything, so a refused ID leaves the undo history
// and the screen as they were. An unset assetScr counts as having no pictures.
bool Painter::IsPicture(int ID) const {
    if (assetScr && assetScr->Has(ID)) return true;
    Log::Warning(kNoSuchPicture + std::to_string(ID));
    return false;
}

void Painter::SelectImg(int ID) {
    if (!MainColoringScript::Instance || !IsPicture(ID)) return;
    if (ID >= AssetScript::kFreePictures) {
        MainColoringScript::picToUnlock = ID;
        // A picture with no stored flag reads as 0, the same as locked, so the offers are shown
        // and nothing is opened. IDs below kFreePictures never get here.
        if (engine::PlayerPrefs::GetInt(PrefKeys::WithIndex(PrefKeys::kPictureUnlockedPrefix, ID), 0) == 0) {
            shell().ShowFreeOffers();
            return;
        }
    }
    // The recorded steps belong to the picture that was open before. OpenPaintingScreen starts the
    // history again once the new canvas has its pixels.
    UndoRedoControl::ClearActions();
    StartCoroutine(_SelectImg(ID));
}

void Painter::Continue(int ID, int editID, bool saveCopy, bool createNew) {
    if (!MainColoringScript::Instance || !IsPicture(ID)) return;
    UndoRedoControl::ClearActions();
    StartCoroutine(_Continue(ID, editID, saveCopy, createNew));
}

// Indexes imageSet without a range check of its own, so the ID must already have passed IsPicture.
// On false the calling routine stops, and the painting screen is not opened.
bool Painter::Prepare(int ID) {
    if (spiralaTop) {
        spiralaTop->SetAnchoredPosition(MainColoringScript::spiralAnchor);
        spiralaTop->SetSizeDelta(MainColoringScript::spiralSizeDelta);
    }
    const std::shared_ptr<engine::Texture2D>& picture = assetScr->imageSet[static_cast<std::size_t>(ID)];
    if (!picture) {
        Log::Error(kNotLoaded + std::to_string(ID));
        return false;
    }
    // Counted once the picture is known to be loaded but before the canvas is made, so an opening
    // that fails in PrepareCanvas counts too.
    ++openings;
    return PrepareCanvas(*picture);
}

// Decodes into a texture of its own and copies the pixels over only when every check has passed,
// so a bad file leaves the blank picture in baseTex. Prepare must have run first, because baseTex
// gives the expected size: on a canvas 1024 wide only a 1024 x 1024 edit is taken.
bool Painter::TakeEdit(const engine::WebRequest& request, const std::string& name) {
    engine::Texture2D edit;
    edit.SetName(name);
    const std::string problem = StoredArtwork::Read(request, edit, baseTex->width());
    if (!problem.empty()) {
        Log::Info(kEditNotLoaded + name + ": " + problem);
        return false;
    }
    baseTex->SetPixels32(edit.GetPixels32());
    baseTex->Apply();
    return true;
}

// Puts the blank picture on the canvas first and then tries to lay a stored edit over it. If
// saveCopy is still set in the shell, the search is skipped and the picture opens blank.
engine::Routine Painter::_SelectImg(int ID) {
    if (!Prepare(ID)) co_return;
    MainColoringScript& s = shell();
    bool loaded = false;
    if (!s.saveCopy) {
        // The gallery's tiles stand newest first; the first edit of the picture that loads wins.
        std::vector<std::string> names;
        // The names are copied out before the first wait, so no tile pointer is held while frames
        // pass and the gallery may change.
        for (const engine::GameObject* tile : s.GalleryTiles())
            if (ArtworkName::IsEditOf(tile->name(), ID)) names.push_back(tile->name());
        for (const std::string& name : names) {
            const std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(StoredArtwork::Address(name));
            // The lambda holds its own share of the request, which keeps it alive for as long as
            // the wait polls it.
            engine::WaitAwaiter read = engine::Until([request] { return request->isDone(); });
            co_await read;
            const auto parsed = ArtworkName::Parse(name);
            if (parsed && TakeEdit(*request, name)) {
                // Set only together with the pixels: if the newest of two edits fails to load and
                // the second loads, editID names the second, the one on the canvas.
                s.editID = parsed->edit;
                loaded = true;
                break;
            }
        }
    }
    // Only an edit that was loaded is continued: a save of anything else is a new edit.
    OpenPaintingScreen(ID, false, loaded);
}

// The two flags give three outcomes. With saveCopy and createNew the picture stays blank and no
// file is read; with saveCopy alone the edit's pixels are loaded but the work counts as new;
// without saveCopy the edit is loaded and continued, whatever createNew says.
engine::Routine Painter::_Continue(int ID, int editID, bool saveCopy, bool createNew) {
    MainColoringScript& s = shell();
    s.saveCopy = saveCopy;
    MainColoringScript::picBeingUsed = ID;
    s.editID = editID;
    if (!Prepare(ID)) co_return;
    tool = Tool::Bucket;
    if (!(saveCopy && createNew)) {
        const std::string name = ArtworkName::Of(ID, editID);
        const std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(StoredArtwork::Address(name));
        engine::WaitAwaiter read = engine::Until([request] { return request->isDone(); });
        co_await read;
        TakeEdit(*request, name);
    }
    OpenPaintingScreen(ID, true, !saveCopy);
}

// The common end of both routines. It expects baseTex to hold its final pixels already, since both
// the quad's material and the undo history take it from here.
void Painter::OpenPaintingScreen(int ID, bool fromGallery, bool continues) {
    MainColoringScript& s = shell();
    const int w = baseTex->width();
    if (Quad) {
        Quad->SetActive(true);
        if (auto* renderer = Quad->GetComponent<engine::MeshRenderer>())
            if (const auto& material = renderer->material()) material->mainTexture = baseTex;
    }
    grayscales2 = toRectangular(grayscales, w);
    if (fromGallery) {
        show(s.artwork, false);
        show(s.imageSelectWindow, false);
    }
    show(s.selectPictureMenu, false);
    show(s.navigationMenu, false);
    show(s.coloringMenu, true);
    // Must come before SelectColor below, which moves the colour effect to the chosen swatch only
    // while the tool is the bucket or the spray.
    SetBucket();
    show(Quad, true);
    if (colorEffect) colorEffect->gameObject().SetActive(true);
    // On the gallery's path _Continue has already set both values, and clearing saveCopy here
    // would lose the choice of a copy. On the catalogue's path it is cleared only now, after
    // _SelectImg has read it.
    if (!fromGallery) {
        MainColoringScript::picBeingUsed = ID;
        s.saveCopy = false;
    }
    s.continueOn = continues;
    MainColoringScript::changesMade = false;
    StartCoroutine(EnablePainting());
    if (Quad) {
        Quad->transform().SetPosition({0.f, MainColoringScript::quadYOffset, kQuadZ});
        Quad->transform().SetLocalScale({MainColoringScript::quadScale, MainColoringScript::quadScale, 1.f});
    }
    // Before SelectColor, because the colour effect is scaled by the camera's orthographic size at
    // that moment.
    Painter::HomeCamera();
    // Taken after any edit has been copied in, so the history starts from the edit as it was
    // opened, not from the blank picture.
    UndoRedoControl::AddInitialStack(*baseTex);
    SelectColor(kFirstColour);
    SelectTexture(kFirstPattern);
    HostCall::Call(HostProtocol::kCallFlurry, {kImageSelectedEvent + std::to_string(ID)});
}

// Waits for the end of two frames before setting gameOn, so OpenPaintingScreen has finished its
// set-up by then. The shell is looked up again after the wait, as it may be gone.
engine::Routine Painter::EnablePainting() {
    co_await engine::EndOfFrame();
    co_await engine::EndOfFrame();
    // Only onto the painting screen: a screen closed meanwhile stays closed to touches.
    if (const MainColoringScript* s = MainColoringScript::Instance)
        if (s->coloringMenu && s->coloringMenu->activeInHierarchy()) MainColoringScript::gameOn = true;
}
