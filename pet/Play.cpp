/*
 * Turns drags and releases on the belly into animations and happiness. Drag frames add their time
 * to _cnt and ask the happiness meter for points; the release reads that sum to tell a poke from a
 * stroke, then clears it. Both handlers first consult their own list of guards, and the animator
 * is the one found in Start.
 */
#include "pet/Play.h"

#include "core/Managers.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/time/Time.h"
#include "pet/PetVocabulary.h"
#include "pet/PlayManager.h"
#include "pet/PlayerManager.h"
#include "pet/TouchGuards.h"

using G = TouchGuards::Guard;
namespace Pet = PetVocabulary;

namespace {
constexpr const char* kMazenjeAdd = "MazenjeAdd";
constexpr double kMazenjeAddSeconds = 0.5;

void Happier() {
    if (Managers::Player && Managers::Player->play) Managers::Player->play->IncPlayValue();
}
} // namespace

void Play::Start() {
    _anim = Managers::Player ? Managers::Player->anim : nullptr;
    _cnt = 0.f;
}

void Play::OnMouseDrag() {
    // This list has TutorialStep and the release list does not, so while that guard holds, a drag
    // adds no time yet its release can still be handled.
    if (TouchGuards::AnyHolds({G::Foam, G::ToiletVisit, G::LevelUpStarted, G::LevelUpPanel, G::WardrobeMode, G::Shop,
                               G::Pause, G::ColouringLoading, G::MiniGames, G::VideoPanel, G::Interstitial,
                               G::SleepDrinkPanel, G::AgeQuestion, G::DressingRoom, G::Kitchen, G::BedRoom,
                               G::TutorialStep}))
        return;
    _cnt += engine::Time::deltaTime();
    Happier();
    // In this state the touch still counts as time and happiness, but no stroke begins: NeSwipe
    // and the stroke parameter stay as they are.
    if (_anim && _anim->IsInState(Pet::kGlavno)) {
        _anim->Play(Pet::kGlavno);
        return;
    }
    if (_anim) _anim->Play(Pet::kMazenjeState);
    NeSwipe = true;
    if (_anim) _anim->SetInteger(Pet::kMazenje, 0);
    // Several requests in one frame do not add up, since the meter drops those that come while its
    // lock is closed.
    Happier();
    StartCoroutine(kMazenjeAdd);
}

engine::Routine Play::MazenjeAdd() {
    Happier();
    co_await engine::Seconds(kMazenjeAddSeconds);
}

void Play::OnMouseUp() {
    if (!TouchGuards::AnyHolds({G::Foam, G::ToiletVisit, G::LevelUpStarted, G::LevelUpPanel, G::WardrobeMode, G::Shop,
                                G::Pause, G::ColouringLoading, G::RunnerLoading, G::MiniGames, G::VideoPanel,
                                G::Interstitial, G::SleepDrinkPanel, G::AgeQuestion, G::DressingRoom, G::Kitchen,
                                G::BedRoom})) {
        NeSwipe = false;
        // A tap without drag frames leaves 0 and is a poke; 0.4 s is a poke too, while 0.5 s or
        // more ends a stroke. Child mode takes the second branch whatever the time.
        if (!TouchGuards::Holds(G::ChildMode) && _cnt < kPokeUnder) {
            if (_anim) _anim->Play(Pet::kUdaracStomak);
        } else {
            if (_anim) _anim->SetInteger(Pet::kMazenje, kStrokeEnded);
            if (Igrac && None1) Igrac->PlayOneShot(None1);
        }
        _cnt = 0.f;
    }
    // The bedroom has its own reaction, whatever the length of the touch. BedRoom blocks the block
    // above and is required here, so one release gets at most one of the two.
    if (TouchGuards::Holds(G::BedRoom) &&
        !TouchGuards::AnyHolds({G::LevelUpStarted, G::Asleep, G::Shop, G::Pause, G::ColouringLoading, G::MiniGames,
                                G::DressingRoom}))
        if (_anim) _anim->Play(Pet::kSpStomak);
}

const engine::MethodTable& Play::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable::Of<Play>(Behaviour::Methods()).AddRoutine(kMazenjeAdd, &Play::MazenjeAdd);
    return table;
}
