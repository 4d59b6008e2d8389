/*
 * Runs a prize wheel that turns once per watched video. OdgledaoVideo grants a spin and Spin uses
 * the grant up and sets a random speed; Update turns and slows the wheel while OnTriggerEnter
 * notes the last segment touched. At standstill Rezultat shows that segment's prize and marks it
 * unpaid, and Dugme pays it. The flags pretisnutodugme, OkreceSe and vrtiSe carry the phase of the
 * spin between these calls.
 */
#include "field/Rulet.h"

#include "core/CoinManager.h"
#include "core/DiamantDisplay.h"
#include "core/Managers.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/util/Random.h"
#include "field/FieldRooms.h"
#include "field/triggerArrow.h"
#include "pet/EatManager.h"
#include "pet/NeedMeter.h"
#include "pet/PlayManager.h"
#include "pet/PlayerManager.h"
#include "pet/WCManager.h"

namespace {
constexpr const char* kUsporavaj = "Usporavaj";
constexpr const char* kRezultat = "Rezultat";
constexpr const char* kParkiraj = "Parkiraj";
constexpr const char* kOcisti = "Ocisti";
constexpr const char* kSvetlaIdle = "svetlaIdle";
constexpr const char* kSvetlaSpin = "svetlaSpin";
constexpr const char* kSvetlaEnde = "svetlaEnde";
constexpr const char* kBlinka = "Blinka";
constexpr const char* kSettings = "Settings";
constexpr const char* kOvdePozivaEnde = "Ovde poziva ende";
constexpr const char* kLogNoGrant = "wheel spin without a watched video";
constexpr float kLightsFast = 1.5f;
constexpr float kLightsFrom = 2.f;
constexpr float kLightsShare = 5.f;
constexpr float kFull = 100.f;

using P = Rulet::Prize;
// The order matters: a segment's number is its index plus 1, and Nagrade is read by the same
// index, which leaves 0 to mean no segment. The names must equal those of the trigger objects on
// the wheel.
constexpr std::array<Rulet::Segment, Rulet::kSegments> kTable{{
    {"5d", P::Diamonds, 5},
    {"500c", P::Coins, 500},
    {"15d", P::Diamonds, 15},
    {"300c", P::Coins, 300},
    {"2d", P::Diamonds, 2},
    {"100c", P::Coins, 100},
    {"Max", P::Max, 100},
    {"1000c", P::Coins, 1000},
    {"50c", P::Coins, 50},
    {"30c", P::Coins, 30},
    {"30d", P::Diamonds, 30},
    {"15c", P::Coins, 15},
}};

// Sets the slider along with the value, so the bar shows the full meter at once.
void Fill(NeedMeter* meter) {
    if (!meter) return;
    meter->value = kFull;
    if (meter->slid) meter->slid->SetValue(kFull);
}
} // namespace

const std::array<Rulet::Segment, Rulet::kSegments>& Rulet::Segments() { return kTable; }

std::optional<int> Rulet::SegmentNumber(std::string_view name) {
    for (std::size_t i = 0; i < kTable.size(); ++i)
        if (name == kTable[i].name) return static_cast<int>(i + 1);
    return std::nullopt;
}

void Rulet::ShowPrizes(bool shown) {
    for (engine::GameObject* prize : Nagrade) FieldRooms::Show(prize, shown);
}

// Update calls this each frame, so the state is played only when it is not already running;
// otherwise the animation would restart all the time.
void Rulet::Lights(float speed, const char* state) {
    if (!kruzici) return;
    kruzici->SetSpeed(speed);
    if (!kruzici->IsInState(state)) kruzici->Play(state);
}

// Brings the wheel to rest without a result: with pretisnutodugme false, Update does not take the
// zero speed for the end of a spin. The spin button follows granted_, so a grant not yet used
// survives the panel being enabled again.
void Rulet::Reset(bool parkNow) {
    FieldRooms::HideBanner();
    pretisnutodugme = false;
    FieldRooms::Show(_Button1, false);
    DirectionZ = 0.f;
    if (SpinButton) SpinButton->SetInteractable(granted_);
    if (parkNow) FieldRooms::ParkPet();
    // Stopping the pending routine first restarts the delay, so an earlier call cannot park the
    // pet too soon.
    StopCoroutine(kParkiraj);
    StartCoroutine(kParkiraj);
    ShowPrizes(false);
    FieldRooms::PetPlays(kSettings);
}

void Rulet::OnEnable() {
    Reset(false);
    vrtiSe = false;
    brzinaAnimatora = 1.f;
    Lights(1.f, kSvetlaIdle);
}

void Rulet::OdgledaoVideo() {
    // Must come before Reset, which enables the spin button from this flag.
    granted_ = true;
    unpaid_ = 0;
    Reset(true);
}

engine::Routine Rulet::Parkiraj() {
    co_await engine::Seconds(kParkAfter);
    FieldRooms::ParkPet();
    FieldRooms::HideBanner();
}

void Rulet::Spin() {
    if (!granted_) {
        engine::Log::Info(kLogNoGrant);
        return;
    }
    // Used up before the wheel moves, so a second Spin message during the turn only logs.
    granted_ = false;
    unpaid_ = 0;
    vrtiSe = true;
    triggerArrow::noZvuk = false;
    pretisnutodugme = true;
    if (SpinButton) SpinButton->SetInteractable(false);
    if (Zvuk) {
        Zvuk->SetClip(SpinZ);
        Zvuk->Play();
    }
    DirectionZ = engine::Random::Range(kMinSpeed, kMaxSpeed);
    StartCoroutine(kUsporavaj);
}

// Until this wait ends OkreceSe is true and Update keeps the wheel at full speed; from then on it
// slows down.
engine::Routine Rulet::Usporavaj() {
    co_await engine::Seconds(kFullSpeedFor);
    OkreceSe = false;
}

void Rulet::Update() {
    const float dt = engine::Time::deltaTime();
    if (StaJeStao == 0) FieldRooms::Show(_Button1, false);
    // Scaled by the frame time, so the turning speed does not depend on the frame rate.
    if (Circle) Circle->transform().Rotate({0, 0, kDegreesPerUnit * DirectionZ * dt});
    if (vrtiSe) {
        // The lights follow the wheel at a fifth of its speed value: 10 gives 2 and 2.5 gives 0.5.
        // At 2 or below they run at the normal 1.
        brzinaAnimatora = DirectionZ > kLightsFrom ? DirectionZ / kLightsShare : 1.f;
        Lights(brzinaAnimatora, kSvetlaSpin);
    } else {
        brzinaAnimatora = 1.f;
    }
    if (!OkreceSe) DirectionZ -= kSlowing * dt;
    // The clamp gives an exact 0, which the equality test below relies on. It also sets OkreceSe
    // again, so the next spin starts with its full-speed phase.
    if (DirectionZ <= 0.f) {
        DirectionZ = 0.f;
        OkreceSe = true;
        brzinaAnimatora = 1.f;
    }
    if (pretisnutodugme && DirectionZ == 0.f) {
        // Cleared at once, or each further frame at speed 0 would start another Rezultat.
        pretisnutodugme = false;
        StartCoroutine(kRezultat);
    }
}

engine::Routine Rulet::Rezultat() {
    // Stops Update from asking for the spin lights, which would replace the end lights played
    // below.
    vrtiSe = false;
    brzinaAnimatora = kLightsFast;
    if (kruzici) kruzici->SetSpeed(kLightsFast);
    co_await engine::Seconds(kLightsEndAfter);
    Lights(kLightsFast, kSvetlaEnde);
    if (Svetla) Svetla->Play(kBlinka);
    engine::Log::Info(kOvdePozivaEnde);
    co_await engine::Seconds(kPrizeAfter);
    if (StaJeStao >= 1 && StaJeStao <= static_cast<int>(kSegments)) {
        const auto i = static_cast<std::size_t>(StaJeStao - 1);
        // A Nagrade list shorter than the table only loses the picture; the button still appears
        // and the prize can be paid.
        if (i < Nagrade.size()) FieldRooms::Show(Nagrade[i], true);
        FieldRooms::Show(_Button1, true);
        // Set only now, so a press on the button before the prize is shown pays nothing.
        unpaid_ = StaJeStao;
    } else {
        FieldRooms::Show(_Button1, false);
    }
}

void Rulet::OnTriggerEnter(engine::Collider& other) {
    brzinaAnimatora = 1.f;
    const std::string& name = other.gameObject().name();
    // Each segment entered replaces the one before, so the last one touched when the wheel stops
    // decides. Objects with other names leave the number unchanged.
    if (const std::optional<int> n = SegmentNumber(name)) {
        StaJeStao = *n;
        engine::Log::Info(name);
    }
}

void Rulet::Dugme() {
    vrtiSe = false;
    brzinaAnimatora = 1.f;
    Lights(1.f, kSvetlaIdle);
    pretisnutodugme = false;
    const int segment = unpaid_;
    // Cleared before paying: a second press hands 0 to Pay, which ignores it.
    unpaid_ = 0;
    FieldRooms::Show(_Button1, false);
    Pay(segment);
}

// Segment 3 reads entry 2, "15d", and adds 15 diamonds. Coins and diamonds are skipped if their
// manager is not available. Max fills the play, wc and eat meters to kFull instead of using the
// entry's amount.
void Rulet::Pay(int segment) {
    if (segment < 1 || segment > static_cast<int>(kSegments)) return;
    const Segment& s = kTable[static_cast<std::size_t>(segment - 1)];
    switch (s.prize) {
    case Prize::Coins:
        if (CoinManager* coins = IfStarted(Managers::Coin)) coins->AddCoins(s.amount);
        break;
    case Prize::Diamonds:
        if (DiamantDisplay* diamonds = IfStarted(Managers::Diamant)) diamonds->AddCoins(s.amount);
        break;
    case Prize::Max:
        if (PlayerManager* pet = IfStarted(Managers::Player)) {
            Fill(pet->play);
            Fill(pet->wc);
            Fill(pet->eat);
        }
        engine::PlayerPrefs::Save();
        break;
    }
}

void Rulet::CloseRulet() {
    // Cleared together with the speed, so a wheel closed in mid-turn stops without Update starting
    // Rezultat.
    pretisnutodugme = false;
    OkreceSe = false;
    FieldRooms::SetMasterVolume(kCloseVolume);
    FieldRooms::PlayRoomSound();
    DirectionZ = 0.f;
    if (SpinButton) SpinButton->SetInteractable(granted_);
    StopCoroutine(kParkiraj);
    StartCoroutine(kParkiraj);
    StartCoroutine(kOcisti);
}

engine::Routine Rulet::Ocisti() {
    co_await engine::Seconds(kClearAfter);
    // While StaJeStao is 0, Update hides the button each frame and Rezultat shows no prize, until
    // a segment is touched again.
    StaJeStao = 0;
    ShowPrizes(false);
}

void Rulet::UgasiStrelicu() { FieldRooms::Show(_Button1, false); }

// Coroutines are started and stopped by name, so the names registered here are the same constants
// that those calls use.
const engine::MethodTable& Rulet::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<Rulet>()
                                                 .Add("OdgledaoVideo", &Rulet::OdgledaoVideo)
                                                 .Add("Spin", &Rulet::Spin)
                                                 .Add("Dugme", &Rulet::Dugme)
                                                 .Add("CloseRulet", &Rulet::CloseRulet)
                                                 .Add("UgasiStrelicu", &Rulet::UgasiStrelicu)
                                                 .AddRoutine(kUsporavaj, &Rulet::Usporavaj)
                                                 .AddRoutine(kRezultat, &Rulet::Rezultat)
                                                 .AddRoutine(kParkiraj, &Rulet::Parkiraj)
                                                 .AddRoutine(kOcisti, &Rulet::Ocisti);
    return table;
}
