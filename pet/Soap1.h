#pragma once
#include "pet/SoapBar.h"

// The older soap: dragged at the depth it had when pressed, it makes foam balls of its own
// where its pointer ray meets the pet's soap target "soap-collider" (6 chances in 10 on each
// drag frame), at most ten until its list is emptied. It counts nothing and blocks nothing
// but a toilet visit, the pause and sleep.
//
// Log line: "nepropadaj" (it meets a "NePropadaj" object).
class Soap1 : public SoapBar {
public:
    engine::GameObject* soapSphere = nullptr;  // a foam ball's template
    engine::GameObject* EmptySapun = nullptr;  // parent of the balls made

    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;
    void OnTriggerEnter(engine::Collider& other) override;
    const engine::MethodTable& Methods() const override;

    static constexpr int kMaxBalls = 10;
    static constexpr int kHeldOrder = 1, kReleasedOrder = 0;
    static constexpr float kReturnStart = 0.3f;
    static constexpr float kBallLift = 0.4f;   // made this much nearer than the soap
    static constexpr float kBallScale = 0.3f;

private:
    void MakeFoam();
    engine::Vector3 _screenPoint{};
};
