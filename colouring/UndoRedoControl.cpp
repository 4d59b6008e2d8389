/*
 * Steps the painting canvas back through numbered picture files. AddInitialStack writes the file
 * numbered `position`, AddActionToStack writes the next number and moves `position` up, and Undo
 * starts the routine _Undo, which reads the file one below and copies its pixels into
 * Painter::baseTex. The counter, the button pointer, the busy flag and the count of clearings are
 * static, so they outlive a single instance. A new picture therefore needs ClearActions before
 * AddInitialStack, or its first snapshot would take the number the last picture ended on.
 */
#include "colouring/UndoRedoControl.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include "colouring/Painter.h"
#include "engine/core/Log.h"
#include "engine/gfx/PngWriter.h"
#include "engine/gfx/Texture2D.h"
#include "engine/io/DataFolders.h"
#include "engine/io/Resources.h"
#include "engine/io/WebRequest.h"
#include "engine/ui/Button.h"

using engine::Log;
using engine::Texture2D;

namespace {

constexpr const char* kFolder = "undoStack";
constexpr const char* kFileScheme = "file://";
constexpr const char* kNotDeleted = "undo folder not deleted: ";
constexpr const char* kNotMade = "undo folder not made: ";
constexpr const char* kNotSaved = "undo snapshot not saved: ";
constexpr const char* kUnusable = "undo snapshot unusable: ";
constexpr const char* kSnapshotRefused = "undo busy: snapshot refused";
constexpr const char* kPressRefused = "undo busy: press refused";
constexpr const char* kUndone = "undo: back to snapshot ";

std::filesystem::path folder() { return engine::DataFolders::Writable() / kFolder; }

std::string fileName(int n) { return std::to_string(n) + ".png"; }

// An existing folder is no error for create_directories, so both Start and ClearActions can call
// this without checking first.
void makeFolder() {
    std::error_code ec;
    std::filesystem::create_directories(folder(), ec);
    if (ec) Log::Error(kNotMade + std::string(kFolder) + ": " + ec.message());
}

} // namespace

int UndoRedoControl::position = 0;
engine::Button* UndoRedoControl::undoPointer = nullptr;
bool UndoRedoControl::busy = false;
std::uint64_t UndoRedoControl::history_ = 0;

void UndoRedoControl::Start() {
    undoPointer = undoButton;
    makeFolder();
}

// The pointer is dropped only while it is still this instance's button. If another instance has
// started in the meantime, its button stays in use.
void UndoRedoControl::OnDestroy() {
    if (undoPointer == undoButton) undoPointer = nullptr;
}

void UndoRedoControl::SetButton(bool interactable) {
    if (undoPointer) undoPointer->SetInteractable(interactable);
}

bool UndoRedoControl::ButtonOn() { return undoPointer && undoPointer->interactable(); }

// Must name the same file that WriteSnapshot writes: for n = 3 the address ends in
// "/undoStack/3.png".
std::string UndoRedoControl::SnapshotAddress(int n) {
    return kFileScheme + engine::DataFolders::Writable().string() + "/" + kFolder + "/" + fileName(n);
}

void UndoRedoControl::ClearActions() {
    const std::filesystem::path dir = folder();
    std::error_code ec;
    if (!std::filesystem::exists(dir, ec)) Log::Info(kNotDeleted + std::string(kFolder) + ": not there");
    else if (std::filesystem::remove_all(dir, ec); ec) Log::Error(kNotDeleted + std::string(kFolder) + ": " + ec.message());
    makeFolder();
    position = 0;
    SetButton(false);
    // An undo still reading will find the history changed and leave the canvas alone.
    ++history_;
    // Released here because the stale undo will not do it: its Pending returns early once the
    // history count differs.
    busy = false;
}

// Returns false both for a texture that encodes to nothing and for a failed write, so the caller
// can leave `position` alone.
bool UndoRedoControl::WriteSnapshot(const Texture2D& tex, int n) {
    const std::vector<std::uint8_t> png = tex.EncodeToPNG(engine::PngCompression::Fast);
    if (!png.empty() && engine::Resources::WriteFileAtomic(std::string(kFolder) + "/" + fileName(n), png)) return true;
    Log::Error(kNotSaved + std::to_string(n));
    return false;
}

void UndoRedoControl::AddInitialStack(const Texture2D& texToSave) { WriteSnapshot(texToSave, position); }

void UndoRedoControl::AddActionToStack(const Texture2D& texToSave) {
    if (busy) {
        Log::Warning(kSnapshotRefused);
        return;
    }
    // A snapshot that could not be written is not counted: undo then goes back past it.
    if (!WriteSnapshot(texToSave, position + 1)) return;
    // Counted after the write, so `position` does not move to a file that failed. With `position`
    // 4 and two undos it is 2; the next snapshot overwrites 3.png and makes it 3, while the old
    // 4.png lies unused until a further snapshot replaces it.
    position += 1;
    if (position > 0) SetButton(true);
}

void UndoRedoControl::Undo() {
    if (busy) {
        Log::Warning(kPressRefused);
        return;
    }
    if (position <= 0) return;
    StartCoroutine(_Undo());
}

engine::Routine UndoRedoControl::_Undo() {
    // Checked again because _Undo is also in the method table and can be started by name, without
    // passing through Undo.
    if (busy || position <= 0) co_return;

    // Until the pixels land the step back is provisional: a read that fails puts
    // `position` and the button back; a routine stopped on the way (its screen closing)
    // puts `position` back and leaves the button to the next snapshot or clearing.
    struct Pending {
        int position = 0;
        std::uint64_t history = 0;
        bool settled = false;
        ~Pending() {
            if (history != history_) return;  // cleared meanwhile: the clearing has set everything
            if (!settled) UndoRedoControl::position = position;
            busy = false;
        }
    } pending{position, history_};
    // Read before SetButton below changes it, so that a failed read can restore the button as it
    // was.
    const bool buttonWas = ButtonOn();

    busy = true;
    // `pending` already holds the number from before the step. From `position` 3 it keeps 3, 2.png
    // is read and the button stays on; from 1 it keeps 1, 0.png is read and the button goes off.
    position -= 1;
    SetButton(position > 0);
    const int n = position;
    const std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(SnapshotAddress(n));
    // The wait is a named local: g++ 12 destroys a capturing temporary inside a co_await
    // expression twice.
    engine::WaitAwaiter read = engine::Until([request] { return request->isDone(); });
    co_await read;
    // After a clearing `position` and the button belong to the new history, so nothing here may
    // touch them or the canvas.
    if (pending.history != history_) co_return;

    std::string problem;
    Texture2D snapshot;
    snapshot.SetName(fileName(n));
    // The order matters: bytes are decoded only after a read without error, and sizes are compared
    // only after a successful decode.
    if (!request->error().empty()) problem = request->error();
    else if (!snapshot.LoadImage(request->bytes())) problem = "not a picture";
    else if (!Painter::baseTex || snapshot.width() != Painter::baseTex->width() ||
             snapshot.height() != Painter::baseTex->height())
        problem = "not the canvas's size";
    // Set for a failure too, since the branch below puts `position` and the button back itself;
    // Pending then has just `busy` left to release.
    pending.settled = true;
    if (!problem.empty()) {
        Log::Error(kUnusable + std::to_string(n) + ": " + problem);
        position = pending.position;
        SetButton(buttonWas);
        co_return;
    }
    // The checks above guarantee that the canvas exists and that the snapshot has exactly as many
    // pixels as it.
    Painter::baseTex->SetPixels32(snapshot.GetPixels32());
    Painter::baseTex->Apply();
    Log::Info(kUndone + std::to_string(n));
}

const engine::MethodTable& UndoRedoControl::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<UndoRedoControl>(Behaviour::Methods())
                                                 .Add("Undo", &UndoRedoControl::Undo)
                                                 .AddRoutine("_Undo", &UndoRedoControl::_Undo);
    return table;
}
