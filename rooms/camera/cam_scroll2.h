#pragma once
#include "rooms/camera/SwipePan.h"

// The living room's pan: the camera eases 15 % of the way each frame towards the mirror of
// the pan object's x; the pan stands still while the pet is stroked or the quit or promotion
// panel is up; taps on "Kujna", "WcOde" and "living-gift" lead to the kitchen, the toilet
// room and the gift box while no panel covers them; 1.5 s without a touch brings it back to
// its centre.
//
// Log line: "KliknuoKujna2" (the kitchen hotspot tapped).
class cam_scroll2 : public SwipePan {
public:
    static constexpr const char* kKitchenHotspot = "Kujna";
    static constexpr const char* kToiletHotspot = "WcOde";
    static constexpr const char* kGiftHotspot = "living-gift";
    static constexpr const char* kOpenGift = "Otvori";
    static constexpr const char* kGiftArgument = "poklon";
    static constexpr float kDragMin = -24.f;
    static constexpr float kBackAfter = 1.5f;
    static inline const engine::Vector3 kCentre{0.f, 22.2f, -5.40004f};

    float Scena_ZonaIvice2 = 23.5f;  // left snap limit, used as -23.5

    cam_scroll2() {
        kolikoWPJeScenaSiroka = 28.4f;
        Scena_ZonaIvice = 24.5f;
    }
    void BackToCentar() override;
    const engine::MethodTable& Methods() const override;

protected:
    float FollowX(float cameraX, float panX) const override { return cameraX - 0.15f * (cameraX + panX); }
    float Inertia() const override { return 0.15f; }
    float Step() const override { return tmp_X; }
    bool DragLocked() const override;
    float DragMin() const override { return kDragMin; }
    float DragMax() const override { return kolikoWPJeScenaSiroka; }
    void OnTap(const std::string& name) override;
    void Untouched() override;
};
