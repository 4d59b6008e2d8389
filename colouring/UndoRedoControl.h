#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Button;
class Texture2D;
}

// The painting screen's undo. The history lies on storage, not in memory: each state of
// the canvas worth going back to is a whole-picture PNG in the folder "undoStack" of the
// writable data folder, named by its number ("0.png" is the picture as opened), and undo
// reads the previous one back into the canvas. There is no redo: a snapshot taken after
// undos replaces the ones above it.
//
// An undo's read lands on a later frame. From the press until its pixels land the control
// is `busy`: the painting input takes no touch, and snapshots and further presses are
// refused. A snapshot that cannot be read, does not decode or is not the canvas's size
// leaves the canvas, `position` and the button as they were. Clearing the history drops
// an undo still on its way.
//
// Log lines:
//   "undo folder not deleted: undoStack: <reason>"   (the folder's name in the writable folder)
//   "undo folder not made: undoStack: <reason>"
//   "undo snapshot not saved: <n>"             (the write's own line comes first)
//   "undo snapshot unusable: <n>: <reason>"
//   "undo busy: snapshot refused"
//   "undo busy: press refused"
//   "undo: back to snapshot <n>"                an undo has landed
class UndoRedoControl : public engine::Behaviour {
public:
    // The number of the newest snapshot.
    static int position;
    // The undo button, taken from `undoButton` when the behaviour starts.
    static engine::Button* undoPointer;
    // An undo is on its way.
    static bool busy;

    engine::Button* undoButton = nullptr;
    std::string path;
    int increment = 0;

    void Start() override;
    void OnDestroy() override;

    // Empties the history: the folder is deleted and made again, `position` 0, the button off.
    static void ClearActions();
    // Writes snapshot `position` (after a clearing, snapshot 0).
    static void AddInitialStack(const engine::Texture2D& texToSave);
    // Writes the next snapshot, replacing one of that number left from before an undo;
    // the button comes on.
    static void AddActionToStack(const engine::Texture2D& texToSave);
    // The undo button: goes back one snapshot (nothing at snapshot 0).
    void Undo();
    engine::Routine _Undo();

    // Where snapshot `n` is read from.
    static std::string SnapshotAddress(int n);

    const engine::MethodTable& Methods() const override;

private:
    static void SetButton(bool interactable);
    static bool ButtonOn();
    static bool WriteSnapshot(const engine::Texture2D& tex, int n);
    // Counts the clearings, so an undo that started before one knows it is stale.
    static std::uint64_t history_;
};
