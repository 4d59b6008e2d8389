// The artwork store: the gallery of stored edits, the catalogue's icons and lock badges,
// the image select window, saving the canvas and removing a stored edit.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "colouring/ArtworkName.h"
#include "colouring/AssetScript.h"
#include "colouring/GalleryGrid.h"
#include "colouring/MainColoringScript.h"
#include "colouring/Painter.h"
#include "colouring/StoredArtwork.h"
#include "colouring/UndoRedoControl.h"
#include "base/PrefKeys.h"
#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/gfx/ParticleSystem.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture2D.h"
#include "engine/gfx/TextureScale.h"
#include "engine/io/DataFolders.h"
#include "engine/io/Resources.h"
#include "engine/io/WebRequest.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "host/HostCall.h"
#include "host/HostProtocol.h"
#include "host/l10n/TextManager1.h"

using engine::GameObject;
using engine::Log;
using engine::PlayerPrefs;
using engine::Texture2D;

namespace {

constexpr const char* kGotImages = "GOT SOME IMAGES YAAAAY";
constexpr const char* kSkipped = "artwork skipped: ";
constexpr const char* kNotAName = "not a stored picture's name";
constexpr const char* kNoSuchPicture = "no such picture";
constexpr const char* kShowingPostEffect = "SHOWING POST EFFECT";
constexpr const char* kNewEdit = "new edit number: ";
constexpr const char* kSaving = "saving artwork: ";
constexpr const char* kNotSaved = "artwork not saved: ";
constexpr const char* kTileMissing = "artwork tile missing: ";
constexpr const char* kNotRemoved = "artwork not removed: ";
// Side in pixels of the square thumbnails that the gallery tiles show.
constexpr int kThumbnailSide = 512;
// Ends of frame a removal waits through before it refreshes the catalogue icon; a save that
// replaces an edit waits for them too, before it writes.
constexpr int kFramesAfterDelete = 3;
// Added to the count of standing tiles when a save lays out the grid, because the new tile is made
// only after that: with 4 tiles standing the grid is laid out for 6.
constexpr int kSaveLayoutExtra = 2;

void show(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

// Guards against an index past the last child, but not a negative one. Callers must expect null,
// both for a missing child and for a child without an image.
engine::Image* childImage(const GameObject& o, int index) {
    if (index >= o.transform().childCount()) return nullptr;
    return o.transform().GetChild(index)->gameObject().GetComponent<engine::Image>();
}

// Scales a copy, so the picture passed in keeps its size and pixels and can still be encoded or
// shown whole.
std::shared_ptr<Texture2D> thumbnailOf(const Texture2D& picture) {
    auto thumbnail = std::make_shared<Texture2D>(picture);
    engine::TextureScale::Bilinear(*thumbnail, kThumbnailSide, kThumbnailSide);
    return thumbnail;
}

void skip(const std::string& file, const std::string& reason) { Log::Info(kSkipped + file + ": " + reason); }

} // namespace

// Returns a snapshot, so a caller may destroy tiles while walking it. Tiles run in child order,
// which is newest first: a fetch appends them in that order and a save puts its tile in front.
std::vector<GameObject*> MainColoringScript::GalleryTiles() const {
    std::vector<GameObject*> tiles;
    if (!artworkgParent) return tiles;
    for (const auto& child : artworkgParent->children())
        if (!child->destroyed()) tiles.push_back(child.get());
    return tiles;
}

// Relies on the newest-first order of the tiles and on the names AttachButtonCalls gives them. A
// matching tile without an image is passed over and the search goes on.
std::shared_ptr<engine::Sprite> MainColoringScript::NewestThumbnail(int id) const {
    for (const GameObject* tile : GalleryTiles())
        if (ArtworkName::IsEditOf(tile->name(), id))
            if (const engine::Image* thumbnail = childImage(*tile, 0)) return thumbnail->sprite;
    return nullptr;
}

// Falls back to the picture's own icon when no edit is listed or the tile found has no sprite;
// null when the id lies outside setIcons.
std::shared_ptr<engine::Sprite> MainColoringScript::CatalogueIconFor(int id) const {
    if (std::shared_ptr<engine::Sprite> newest = NewestThumbnail(id)) return newest;
    if (assetScr_ && id >= 0 && id < static_cast<int>(assetScr_->setIcons.size()))
        return assetScr_->setIcons[static_cast<std::size_t>(id)];
    return nullptr;
}

// A picture's id is also its tile's position in the catalogue grid, so the order of those tiles
// must follow the ids. Ids outside the grid are ignored.
void MainColoringScript::SetCatalogueIcon(int id, const std::shared_ptr<engine::Sprite>& icon) {
    if (!galeryContent || id < 0 || id >= galeryContent->transform().childCount()) return;
    if (engine::Image* image = childImage(galeryContent->transform().GetChild(id)->gameObject(), 0)) image->sprite = icon;
}

// Null when the id has no tile or the tile has fewer than two children, the badge being child 1.
GameObject* MainColoringScript::LockBadge(int id) const {
    if (!galeryContent || id < 0 || id >= galeryContent->transform().childCount()) return nullptr;
    const engine::Transform* tile = galeryContent->transform().GetChild(id);
    return tile->childCount() > 1 ? &tile->GetChild(1)->gameObject() : nullptr;
}

// --- The gallery --------------------------------------------------------------------------

void MainColoringScript::FetchArtwork() {
    show(imageSelectWindow, false);
    for (GameObject* tile : GalleryTiles()) GameObject::Destroy(tile);
    // One listing at a time: a fetch still under way would add its tiles to the new one's.
    StopCoroutine(kFetchRoutine);
    StartCoroutine(kFetchRoutine);
}

// Filters the listing by name, sorts it, then reads one file at a time, waiting for each read
// before the next. Tiles therefore appear one after another, and other code can run between them.
engine::Routine MainColoringScript::_FetchArtwork() {
    const std::vector<engine::Resources::FileEntry> files = engine::Resources::ListFiles();
    // Counts every listed file, including those passed over below, so the grid may be laid out for
    // more tiles than it gets.
    RecalculateArtworkParentTransform(static_cast<int>(files.size()));
    // What is no stored edit by its name is passed over first, in name order.
    struct Stored {
        engine::Resources::FileEntry file;
        ArtworkName::Parsed parsed;
    };
    std::vector<Stored> stored;
    for (const auto& file : files) {
        // The tests below depend on their order: the name must parse before its id is looked up,
        // and Has must accept the id before it indexes imageSet. What passes has a picture, so its
        // width can be read later without another check.
        const auto parsed = ArtworkName::ParseFile(file.name);
        if (!parsed)
            skip(file.name, kNotAName);
        else if (!assetScr_ || !assetScr_->Has(parsed->id) || !assetScr_->imageSet[static_cast<std::size_t>(parsed->id)])
            skip(file.name, kNoSuchPicture);
        else
            stored.push_back({file, *parsed});
    }
    // Oldest first; the listing is in name order, which equal times keep. Read newest first.
    std::stable_sort(stored.begin(), stored.end(),
                     [](const Stored& a, const Stored& b) { return a.file.lastWriteTime < b.file.lastWriteTime; });
    // Walking the sorted list backwards gives newest first. With a and b written at time 5 and c
    // at time 3, the sort gives c, a, b and the reading order is b, a, c.
    for (auto entry = stored.rbegin(); entry != stored.rend(); ++entry) {
        // These references stay valid across the wait below because the routine owns the list and
        // no longer changes it.
        const std::string& name = entry->file.name;
        const ArtworkName::Parsed& parsed = entry->parsed;
        const int side = assetScr_->imageSet[static_cast<std::size_t>(parsed.id)]->width();
        const std::shared_ptr<engine::WebRequest> request =
            engine::WebRequest::Get((engine::DataFolders::Writable() / name).string());
        // The condition holds its own share of the request, so the request lives as long as the
        // wait needs it.
        engine::WaitAwaiter read = engine::Until([request] { return request->isDone(); });
        co_await read;
        auto picture = std::make_shared<Texture2D>();
        picture->SetName(name);
        const std::string problem = StoredArtwork::Read(*request, *picture, side);
        // An empty string means the picture was read; anything else is the reason to log, and the
        // loop goes on with the next file.
        if (!problem.empty()) {
            skip(name, problem);
            continue;
        }
        if (!artworkgParent || !artworkTile) continue;
        Log::Info(kGotImages);
        GameObject* tile = GameObject::Instantiate(*artworkTile, artworkgParent);
        tile->SetActive(true);
        // The tile shows the small copy, while its button below receives the whole picture for the
        // select window. The listener keeps that picture in memory as long as it stands.
        if (engine::Image* image = childImage(*tile, 0)) image->sprite = engine::Sprite::Create(thumbnailOf(*picture));
        tile->transform().SetLocalScale(engine::Vector3::one());
        AttachButtonCalls(*tile, parsed.id, parsed.edit, picture);
    }
    // Reached only when the whole listing has been worked through; a fetch stopped on the way does
    // not set it.
    artworkFetched = true;
}

// The name set here is the tile's key: removal, the numbering of new edits and the catalogue icons
// find tiles by it. It is set even when the tile has no button.
void MainColoringScript::AttachButtonCalls(GameObject& tile, int id, int edit, std::shared_ptr<Texture2D> texture) {
    tile.SetName(ArtworkName::Of(id, edit));
    auto* button = tile.GetComponent<engine::Button>();
    if (!button) return;
    // Clears listeners added earlier, so one click plays one sound and opens one window.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([this] { _ClickAudio(); });
    button->onClick.AddListener([this, id, edit, texture] { ShowImageSelectWindow(id, edit, texture); });
}

// Leaves the icon alone while the gallery has no tiles. Once it has some, a picture without a tile
// of its own gets its original icon back.
engine::Routine MainColoringScript::_FetchChangedPictures(int id) {
    if (!GalleryTiles().empty()) SetCatalogueIcon(id, CatalogueIconFor(id));
    co_await engine::NextFrame();
}

void MainColoringScript::FetchImagesForGallery() {
    if (!assetScr_) return;
    for (int id = 0; id < assetScr_->count(); ++id) {
        StartCoroutine(_FetchChangedPictures(id));
        // Ids below kFreePictures need no badge work, but their icons have already been refreshed
        // above.
        if (id < AssetScript::kFreePictures) continue;
        GameObject* badge = LockBadge(id);
        if (!badge) continue;
        // A preference of 1 hides the badge; with any other value, or none stored, the badge stays
        // and its label is set from TextManager1.
        if (PlayerPrefs::GetInt(PrefKeys::WithIndex(PrefKeys::kPictureUnlockedPrefix, id), 0) == 1) {
            badge->SetActive(false);
        } else if (badge->transform().childCount() > 0) {
            if (auto* label = badge->transform().GetChild(0)->gameObject().GetComponent<engine::Text>())
                label->text = TextManager1::freeText;
        }
    }
}

// Q is 1 for the catalogue and 2 for the gallery; other values change nothing. Note that
// lastMenuBeforePainting stores the same choice as 0 and 1.
void MainColoringScript::ShowGaleryOrArtwork(int Q) {
    if (Q == 1) {
        lastMenuBeforePainting = 0;
        show(selectPictureMenu, true);
        show(artwork, false);
    } else if (Q == 2) {
        show(selectPictureMenu, false);
        lastMenuBeforePainting = 1;
        show(artwork, true);
        const int tiles = static_cast<int>(GalleryTiles().size());
        RecalculateArtworkParentTransform(tiles);
        // A gallery that already has tiles is shown as it stands, without reading storage again.
        // An empty one is fetched at each showing, which also restarts a fetch that has not yet
        // made a tile.
        if (tiles == 0) FetchArtwork();
    }
}

// Also moves the grid back to its zero position, so a call while the gallery is open shifts what
// the user sees.
void MainColoringScript::RecalculateArtworkParentTransform(int size) {
    if (!artworkgParent) return;
    engine::RectTransform& rt = engine::RectTransform::Of(*artworkgParent);
    rt.SetAnchoredPosition({0.f, 0.f});
    GalleryGrid::Apply(*artworkgParent, GalleryGrid::Gallery(rt.rect().width, size));
}

// --- The image select window ------------------------------------------------------------

void MainColoringScript::ShowImageSelectWindow(int pictureIconID, int edit, std::shared_ptr<Texture2D> icon) {
    // These three values outlive the call: a removal started from the window reads them to learn
    // which edit to take, and a raised saveCopy would make it leave the tile standing.
    saveCopy = false;
    picBeingUsed = pictureIconID;
    editID = edit;
    if (imageDisplay) imageDisplay->sprite = engine::Sprite::Create(icon);
    show(imageSelectWindow, true);
    const int id = pictureIconID;
    // The window is shared by the gallery tiles, so the previous tile's actions must be cleared
    // first, or a click would act on that edit as well.
    const auto bind = [this](engine::Button* button, std::function<void()> action) {
        if (!button) return;
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(std::move(action));
        button->onClick.AddListener([this] { _ClickAudio(); });
    };
    bind(shareButton, [this, icon] { ShowPostEffectWindow(icon); });
    // The last two arguments tell the three ways apart: false and false continue the edit, true
    // and false open a copy, true and true start a new picture.
    bind(continueButton, [this, id, edit] { Continue(id, edit, false, false); });
    bind(saveCopyButton, [this, id, edit] { Continue(id, edit, true, false); });
    bind(createNewButton, [this, id, edit] { Continue(id, edit, true, true); });
}

void MainColoringScript::Continue(int ID, int edit, bool copy, bool createNew) {
    if (!painter_ || !painter_->IsPicture(ID)) return;
    painter_->Continue(ID, edit, copy, createNew);
    // Set after the painter's call, so closing the painting screen leads back to the gallery
    // whatever that call left here.
    lastMenuBeforePainting = 1;
    HostCall::Call(HostProtocol::kCallFlurry, {Painter::kImageSelectedEvent + std::to_string(ID)});
}

void MainColoringScript::ShowPostEffectWindow(std::shared_ptr<Texture2D> texture) {
    Log::Info(kShowingPostEffect);
    if (postEffDisplay) postEffDisplay->sprite = engine::Sprite::Create(std::move(texture));
    show(artwork, false);
    show(postEffWindow, true);
}

// --- Saving -------------------------------------------------------------------------------

void MainColoringScript::SaveCurrentWork() {
    // For a copy this is a lower bound, not the final number: a stored 3 gives 4, and a save that
    // makes a new edit then takes 5 or higher.
    if (saveCopy) editID = PlayerPrefs::GetInt(PrefKeys::PictureLastEditId(picBeingUsed), 0) + 1;
    if (painter_ && painter_->colorEffect) painter_->colorEffect->gameObject().SetActive(false);
    Painter::HomeCamera();
    CaptureScreenShot();
    UndoRedoControl::ClearActions();
    if (painter_) show(painter_->Quad, false);
    gameOn = false;
    changesMade = false;
}

void MainColoringScript::CaptureScreenShot() { StartCoroutine(kSaveRoutine); }

// Copies the canvas, shows the result, settles the edit number, writes the file and only then adds
// the tile and marks the picture as edited. A failed write thus never leaves a tile for a file
// that was not written.
engine::Routine MainColoringScript::_CaptureScreenShot() {
    show(coloringMenu, false);
    if (!Painter::baseTex) co_return;
    // The canvas as it is now: the painting screen's close writes the picture back over it
    // a frame later.
    const auto picture = std::make_shared<Texture2D>(*Painter::baseTex);
    const std::shared_ptr<Texture2D> thumbnail = thumbnailOf(*picture);
    // Kept locally because the user can open another picture during the waits below; the count of
    // openings reveals that at the end.
    const int pic = picBeingUsed;
    const int opening = Painter::openings;
    changesMade = false;
    ShowPostEffectWindow(thumbnail);

    if (continueOn) {
        // Takes away the old tile but keeps its file, which stays whole until the write below
        // replaces it. The number in editID is reused.
        engine::Routine removal = _DeleteScreenShot(true);
        co_await removal;
    } else {
        // Above every edit of the picture, listed or not, so no stored file is replaced.
        int highest = editID;
        // Tiles and files are both searched. With editID 0, tiles 1 and 3 and a file numbered 5,
        // the new edit becomes 6.
        for (const GameObject* tile : GalleryTiles())
            if (const auto parsed = ArtworkName::Parse(tile->name()); parsed && parsed->id == pic)
                highest = std::max(highest, parsed->edit);
        for (const auto& file : engine::Resources::ListFiles())
            if (const auto parsed = ArtworkName::ParseFile(file.name); parsed && parsed->id == pic)
                highest = std::max(highest, parsed->edit);
        editID = highest + 1;
        Log::Info(kNewEdit + std::to_string(editID));
    }
    const int edit = editID;
    RecalculateArtworkParentTransform(static_cast<int>(GalleryTiles().size()) + kSaveLayoutExtra);

    const std::string file = ArtworkName::FileOf(pic, edit);
    Log::Info(kSaving + file);
    const std::vector<std::uint8_t> png = picture->EncodeToPNG();
    // An empty encoding counts as a failed write, so it cannot replace a stored picture with an
    // empty file.
    if (png.empty() || !engine::Resources::WriteFileAtomic(file, png)) {
        Log::Error(kNotSaved + file);
        co_return;
    }
    co_await engine::EndOfFrame();

    if (artworkgParent && artworkTile) {
        GameObject* tile = GameObject::Instantiate(*artworkTile, artworkgParent);
        tile->SetActive(true);
        // In front, because the tile is now the newest, and the icon refresh below takes the
        // picture's first tile.
        tile->transform().SetAsFirstSibling();
        tile->transform().SetLocalScale(engine::Vector3::one());
        if (engine::Image* image = childImage(*tile, 0)) image->sprite = engine::Sprite::Create(thumbnail);
        // Must come before the icon refresh, which finds the tile by the name given here.
        AttachButtonCalls(*tile, pic, edit, thumbnail);
    }
    StartCoroutine(_FetchChangedPictures(pic));
    PlayerPrefs::SetInt(PrefKeys::WithIndex(PrefKeys::kPictureEditedPrefix, pic), 1);
    PlayerPrefs::Save();
    // Unless another picture has been opened meanwhile, the canvas goes back to the picture.
    if (Painter::openings == opening && Painter::baseTex &&
        Painter::originalPixelsForFlood.size() == Painter::baseTex->GetPixels32().size()) {
        Painter::baseTex->SetPixels32(Painter::originalPixelsForFlood);
        Painter::baseTex->Apply();
        if (painter_) show(painter_->Quad, false);
    }
    // A save begun by the back key closes the post-effect window and returns to the last menu;
    // otherwise that window stays open.
    if (saveOnBackButton) {
        show(navigationMenu, true);
        show(selectPictureMenu, false);
        show(artworkMenu, false);
        show(postEffWindow, false);
        show(coloringMenu, false);
        ShowLastMenu();
    }
    show(imageSelectWindow, false);
    saveOnBackButton = false;
}

// --- Removing -----------------------------------------------------------------------------

void MainColoringScript::DeleteScreenShot() { StartCoroutine(_DeleteScreenShot()); }

void MainColoringScript::ResetPicFromSelectWindow() {
    getNewIconForGalery = true;
    StartCoroutine(_DeleteScreenShot());
}

// Marks the picture as unedited before the removal starts, so the mark stays cleared even if no
// file is found.
void MainColoringScript::ResetPicture() {
    PlayerPrefs::SetInt(PrefKeys::WithIndex(PrefKeys::kPictureEditedPrefix, picBeingUsed), 0);
    PlayerPrefs::Save();
    StartCoroutine(_DeleteScreenShot());
}

engine::Routine MainColoringScript::_DeleteScreenShot(bool keepFile) {
    // Picture and name are fixed before the first wait, since the shared values may change while
    // the file is read.
    const int pic = picBeingUsed;
    const std::string name = ArtworkName::Of(pic, editID);
    // With saveCopy set, no tile is looked for or removed, so the edit that was copied stays in
    // the gallery.
    if (!saveCopy) {
        const std::vector<GameObject*> tiles = GalleryTiles();
        const auto tile = std::find_if(tiles.begin(), tiles.end(), [&](const GameObject* t) { return t->name() == name; });
        if (tile != tiles.end())
            GameObject::Destroy(*tile);
        else
            Log::Warning(kTileMissing + name);
    }
    // Tiles being destroyed are not counted, so removing one of 5 lays the grid out for 4.
    RecalculateArtworkParentTransform(static_cast<int>(GalleryTiles().size()));
    show(imageSelectWindow, false);

    // The read serves only to find out whether the file is there; its contents are not used.
    const std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(StoredArtwork::Address(name));
    engine::WaitAwaiter read = engine::Until([request] { return request->isDone(); });
    co_await read;
    if (!request->error().empty()) {
        Log::Warning(kNotRemoved + name + ": " + request->error());
        // With no readable file there is no edit left to continue. A save waiting on this routine
        // still goes on and writes its file.
        continueOn = false;
        co_return;
    }
    // With keepFile the deletion is not attempted. Otherwise a failed deletion ends the routine
    // here, before the icon is touched.
    if (!keepFile && !engine::Resources::DeleteFile(name + ArtworkName::kExtension)) co_return;
    for (int i = 0; i < kFramesAfterDelete; ++i) co_await engine::EndOfFrame();

    // The removed tile no longer counts, so the icon becomes that of the next newest edit, or the
    // picture's own when none is left.
    if (getNewIconForGalery) SetCatalogueIcon(pic, CatalogueIconFor(pic));
    continueOn = false;
}
