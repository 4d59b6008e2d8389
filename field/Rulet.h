#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class Button;
}

// The wheel of fortune on the video-watched panel: twelve segments ("5d", "500c", ...) turn
// past the pointer; the segment last entered under the pointer when the wheel comes to rest
// is shown and paid on the claim button. A spin runs at full speed for 0.5 s, then slows by
// 4 units a second (20 degrees a second per unit): stopped after 0.5 + D/4 s, turned
// 10 D + 2.5 D² degrees, for a start speed D from 17 to 27 drawn from the game's random source.
//
// One spin per watched video, one payout per spin: OdgledaoVideo grants a spin, the spin button
// is interactable only while the grant is unspent, Spin without one does nothing ("wheel spin
// without a watched video"), and the claim pays its result once and hides the claim button.
//
// Debug lines: the name of each segment entered, "Ovde poziva ende" (the lights' end).
class Rulet : public engine::Behaviour {
public:
    enum class Prize { Diamonds, Coins, Max };
    struct Segment {
        const char* name;
        Prize prize;
        int amount;
    };
    static constexpr std::size_t kSegments = 12;
    static const std::array<Segment, kSegments>& Segments();
    // The segment's number (1 to 12) by its name.
    static std::optional<int> SegmentNumber(std::string_view name);

    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void OdgledaoVideo();
    void Spin();
    void Dugme();
    void CloseRulet();
    void UgasiStrelicu();
    engine::Routine Usporavaj();
    engine::Routine Rezultat();
    engine::Routine Parkiraj();
    engine::Routine Ocisti();
    const engine::MethodTable& Methods() const override;

    bool spinGranted() const { return granted_; }

    engine::GameObject* Circle = nullptr;
    engine::AudioSource* Zvuk = nullptr;
    std::shared_ptr<engine::AudioClip> SpinZ;
    std::shared_ptr<engine::AudioClip> Bravo;  // not played
    float DirectionZ = 0.f;
    float Speed = 0.f;  // not read
    engine::Button* SpinButton = nullptr;
    bool OkreceSe = false;
    static inline bool pretisnutodugme = false;
    int StaJeStao = 0;
    bool vrtiSe = false;
    std::vector<engine::GameObject*> Nagrade;  // one prize object per segment, in segment order
    engine::GameObject* _Button1 = nullptr;     // the claim button
    engine::Animator* Svetla = nullptr;
    engine::Animator* kruzici = nullptr;
    float brzinaAnimatora = 1.f;

    static constexpr float kMinSpeed = 17.f, kMaxSpeed = 27.f;
    static constexpr float kDegreesPerUnit = 20.f;
    static constexpr float kSlowing = 4.f;
    static constexpr float kFullSpeedFor = 0.5f;
    static constexpr float kParkAfter = 1.5f;
    static constexpr float kLightsEndAfter = 0.2f, kPrizeAfter = 0.3f, kClearAfter = 1.f;
    static constexpr float kCloseVolume = -3.9f;

private:
    void Reset(bool parkNow);
    void ShowPrizes(bool shown);
    void Pay(int segment);
    void Lights(float speed, const char* state);

    bool granted_ = false;
    int unpaid_ = 0;  // the segment shown and not yet claimed
};
