#pragma once
#include "rooms/camera/SwipePan.h"

// The pan of the rooms with doors: the camera eases 10 % of the way towards the pan
// object's own x, the pan always moves, taps on "vrata-wc", "vrata1" and "LivingChest"
// lead to the toilet room, the bedroom and the chest, and 5 s without a touch bring it back
// to its centre.
//
// Log lines: "sta kliknuo <name>" (every tap), the drag speed at the return to the centre.
class cam_scroll3 : public SwipePan {
public:
    static constexpr const char* kToiletDoor = "vrata-wc";
    static constexpr const char* kBedroomDoor = "vrata1";
    static constexpr const char* kChest = "LivingChest";
    static constexpr const char* kOpenChest = "Otvori";
    static constexpr float kBackAfter = 5.f;
    static inline const engine::Vector3 kCentre{-0.05000051f, 22.2f, -5.40004f};

    cam_scroll3() {
        kolikoWPJeScenaSiroka = 32.f;
        Scena_ZonaIvice = 30.f;
    }
    void BackToCentar() override;
    const engine::MethodTable& Methods() const override;

protected:
    float FollowX(float cameraX, float panX) const override { return cameraX - 0.1f * (cameraX - panX); }
    float Inertia() const override { return 0.85f; }
    float Step() const override { return -tmp_X; }
    float DragMin() const override { return -kolikoWPJeScenaSiroka; }
    float DragMax() const override { return kolikoWPJeScenaSiroka; }
    void OnTap(const std::string& name) override;
    void Untouched() override;
};
