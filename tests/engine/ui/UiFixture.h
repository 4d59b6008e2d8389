#pragma once
#include <gmock/gmock.h>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/math/Rect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace uitest {

// A screen of 1080 x 1920 with helpers to build UI and to move the pointer across frames.
class UiTest : public testkit::EngineTest {
protected:
    engine::GameObject* MakeCanvas(const std::string& name, int sortingOrder = 0, engine::GameObject* parent = nullptr) {
        engine::GameObject* o = engine::GameObject::Create(name, parent);
        auto& c = o->AddComponent<engine::Canvas>();
        c.sortingOrder = sortingOrder;
        return o;
    }
    // An element anchored at its parent's lower left corner, whose rectangle (relative to
    // that corner) is `r`.
    engine::GameObject* MakeElement(const std::string& name, engine::GameObject* parent, engine::Rect r) {
        engine::GameObject* o = engine::GameObject::Create(name, parent);
        auto& rt = engine::RectTransform::Of(*o);
        rt.SetAnchors({0, 0}, {0, 0});
        rt.SetPivot({0, 0});
        rt.SetSizeDelta({r.width, r.height});
        rt.SetAnchoredPosition({r.x, r.y});
        return o;
    }
    engine::GameObject* MakeImage(const std::string& name, engine::GameObject* parent, engine::Rect r) {
        engine::GameObject* o = MakeElement(name, parent, r);
        o->AddComponent<engine::Image>();
        return o;
    }

    void Tap(engine::Vector2 p) {
        engine::Input::PushPointerDown(p);
        Frame();
        engine::Input::PushPointerUp(p);
        Frame();
    }
    // Down at `from`, `steps` frames of even moves to `to`, then up there.
    void Drag(engine::Vector2 from, engine::Vector2 to, int steps) {
        engine::Input::PushPointerDown(from);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            engine::Input::PushPointerMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            Frame();
        }
        engine::Input::PushPointerUp(to);
        Frame();
    }
    static std::vector<std::string> Names(const std::vector<engine::GameObject*>& objects) {
        std::vector<std::string> out;
        for (const engine::GameObject* o : objects) out.push_back(o->name());
        return out;
    }
};

} // namespace uitest
