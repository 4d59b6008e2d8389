#pragma once
#include <vector>

#include "engine/core/Behaviour.h"

// The colour lines' board-size picker: three pages, one shown at a time, each opening
// the 3 x 3, 4 x 4 or 5 x 5 boards.
class Scroller : public engine::Behaviour {
public:
    std::vector<engine::GameObject*> ScrolObjects;
    int Scroll = 0;
    static inline bool on3x3 = false;
    static inline bool on4x4 = false;
    static inline bool on5x5 = false;

    void Update() override;
    void Add();
    void Remove();
    void OpenTri();
    void OpenCetri();
    void OpenPet();
    const engine::MethodTable& Methods() const override;

private:
    static void Pick(bool& board, const char* message);
};
