#pragma once
#include "engine/core/Behaviour.h"

// A colour-lines ball: pressing it brings the drag head ("Kocka") and the finger's
// particle to it, dragging moves them with the finger, and letting go wipes the paths
// that are not finished, or reports the level won once all three are finished and more
// than 5 arrows lie on the board.
class KockaSkripta : public engine::Behaviour {
public:
    // Its first child is the particle that follows the finger.
    static constexpr const char* kParticle = "PartikalKolajder";

    engine::GameObject* Kocka = nullptr;
    engine::GameObject* PartikalDrag = nullptr;
    engine::GameObject* ParikalOpet = nullptr;
    // The arrows on the board.
    float DalJeKraj = 0.f;
    // More than 5 arrows.
    bool Kraj = false;

    void Start() override;
    void Update() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

private:
    void SetHeadCollider(bool on) const;
};
