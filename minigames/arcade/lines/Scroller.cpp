/*
 * Keeps the index of the visible page and, in Update, activates that page's object while
 * deactivating the others. Add and Remove step the index, and the Open methods send the chosen
 * board's message to the lines manager and record the choice in static flags.
 */
#include "minigames/arcade/lines/Scroller.h"

#include "engine/core/GameObject.h"
#include "minigames/arcade/lines/DrawLinesManager.h"

namespace {
constexpr int kPages = 3;
} // namespace

void Scroller::Update() {
    for (int i = 0; i < static_cast<int>(ScrolObjects.size()); ++i)
        if (ScrolObjects[static_cast<std::size_t>(i)]) ScrolObjects[static_cast<std::size_t>(i)]->SetActive(i == Scroll);
}

// Both steps wrap around: from page 2 Add goes to 0, and from page 0 Remove goes to 2. The page
// count is kPages, not the size of ScrolObjects.
void Scroller::Add() { Scroll = Scroll >= kPages - 1 ? 0 : Scroll + 1; }
void Scroller::Remove() { Scroll = Scroll <= 0 ? kPages - 1 : Scroll - 1; }

// `board` refers to one of the three flags, so it is set after they are cleared; the other order
// would leave none set.
void Scroller::Pick(bool& board, const char* message) {
    engine::GameObject::SendMessageTo(DrawLinesManager::kObject, message);
    on3x3 = on4x4 = on5x5 = false;
    board = true;
}

void Scroller::OpenTri() { Pick(on3x3, DrawLinesManager::kOpen3x3); }
void Scroller::OpenCetri() { Pick(on4x4, DrawLinesManager::kOpen4x4); }
void Scroller::OpenPet() { Pick(on5x5, DrawLinesManager::kOpen5x5); }

// Built once on the first call, on top of the base class's table, so these methods can be found by
// name.
const engine::MethodTable& Scroller::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<Scroller>(Behaviour::Methods())
                                                 .Add("Add", &Scroller::Add)
                                                 .Add("Remove", &Scroller::Remove)
                                                 .Add("OpenTri", &Scroller::OpenTri)
                                                 .Add("OpenCetri", &Scroller::OpenCetri)
                                                 .Add("OpenPet", &Scroller::OpenPet);
    return table;
}
