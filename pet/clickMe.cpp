/*
 * A tap plays a clip, shows the feathers and starts the timed routine that hides them. `hit` is
 * set by the tap and cleared by the routine, so it locks out taps in between.
 */
#include "pet/clickMe.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/util/Random.h"

namespace {
constexpr const char* kAnswer = "Answer";
}

void clickMe::OnMouseDown() {
    if (hit) return;
    randnmb = engine::Random::Range(1, 4);
    // A draw other than 1 or 2 falls to squak3.
    const std::shared_ptr<engine::AudioClip>& clip = randnmb == 1 ? squak1 : randnmb == 2 ? squak2 : squak3;
    if (auto* source = GetComponent<engine::AudioSource>(); source && clip) source->PlayOneShot(clip);
    if (perjaPart) perjaPart->SetActive(true);
    engine::Log::Info("Klik");
    hit = true;
    StartCoroutine(kAnswer);
}

engine::Routine clickMe::Answer() {
    co_await engine::Seconds(kAnswerSeconds);
    if (perjaPart) perjaPart->SetActive(false);
    hit = false;
}

const engine::MethodTable& clickMe::Methods() const {
    // OnMouseDown starts the routine through this same kAnswer name.
    static const engine::MethodTable table = engine::MethodTable::Of<clickMe>(Behaviour::Methods()).AddRoutine(kAnswer, &clickMe::Answer);
    return table;
}
