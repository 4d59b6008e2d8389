#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

// What the bench sacks and the sickle share: dragged under the pointer at the depth where
// the press found them, and back to the place they had when enabled at every release, with
// the bench refilled and the sack inventory saved. Touches are ignored while the pause and
// quit panel is shown.
class FieldDrag : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

    // Back to the start place; the drag under way ends (until the next press).
    void Vrati();
    bool dragging() const { return dragging_; }

    engine::Vector3 _screenPoint{};
    engine::Vector3 _offset{};
    engine::Vector3 pocetnaPozicija{};

protected:
    // At the press: false starts no drag.
    virtual bool Grab() = 0;
    // At the release, before the object goes back.
    virtual void Releasing() {}
    // At the release, after the bench is saved.
    virtual void Released() {}

private:
    bool dragging_ = false;
};
