/*
 * Leads from button handlers to scene loads, mostly in two steps: a handler starts a coroutine by
 * its name, and that coroutine hands one scene index to the shared click-and-wait routine. The
 * names are plain strings, so the compiler does not notice when a handler and the registered
 * routine name drift apart; rename them together. The remaining handlers call the scene manager
 * directly. The class keeps no state of its own between calls.
 */
#include "minigames/arcade/hub/GameMiniMAnager.h"

#include "base/ObjectNames.h"
#include "base/SceneIndex.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "minigames/arcade/hub/MiniGames.h"
#include "pet/PlayerManager.h"

using engine::SceneManager;

namespace {
// The interface click, on the house's managers' object.
constexpr const char* kClick = "ClickFunc";
// The animator state the pet is put in before the runner loads.
constexpr const char* kRunnerPose = "Settings";
// Seconds between the click and the scene load.
constexpr float kClickDelay = 0.4f;
} // namespace

// The index is taken by value, so the coroutine keeps its own copy across the wait. Being static,
// the routine also uses nothing of the behaviour after it resumes.
engine::Routine GameMiniMAnager::ClickAndLoad(int buildIndex) {
    engine::GameObject::SendMessageTo(ObjectNames::kGameManagers, kClick);
    // The load waits behind this line, which leaves the click 0.4 s before the scene changes.
    co_await engine::Seconds(kClickDelay);
    SceneManager::LoadScene(buildIndex);
}

// These wrappers are not coroutines themselves: they contain no co_await and return the routine
// that ClickAndLoad creates. Each one only fixes the scene index, so a new game needs a wrapper, a
// handler and a table row for both.
engine::Routine GameMiniMAnager::CircleCorutine() { return ClickAndLoad(SceneIndex::kColourCircle); }
engine::Routine GameMiniMAnager::TapAndJumCorutine() { return ClickAndLoad(SceneIndex::kTapAndJump); }
// Some names say little about their target, so go by the index: this one loads the clock jump
// scene, and KolcaCorutine loads the car game.
engine::Routine GameMiniMAnager::GameCorutine() { return ClickAndLoad(SceneIndex::kClockJump); }
engine::Routine GameMiniMAnager::BowandarrowCorutine() { return ClickAndLoad(SceneIndex::kBowAndArrow); }
engine::Routine GameMiniMAnager::KolcaCorutine() { return ClickAndLoad(SceneIndex::kCarGame); }
engine::Routine GameMiniMAnager::x_oxCorutine() { return ClickAndLoad(SceneIndex::kTicTacToe); }
engine::Routine GameMiniMAnager::MatchThreeCorutine() { return ClickAndLoad(SceneIndex::kMatchThree); }
engine::Routine GameMiniMAnager::Game2048Corutine() { return ClickAndLoad(SceneIndex::k2048); }
// The bird game has two ways in, its menu here and the play scene directly below.
engine::Routine GameMiniMAnager::PticicaMainCorutine() { return ClickAndLoad(SceneIndex::kBirdMenu); }
engine::Routine GameMiniMAnager::PticicaSceneCorutine() { return ClickAndLoad(SceneIndex::kBirdPlay); }
engine::Routine GameMiniMAnager::BrickGamerCorutine() { return ClickAndLoad(SceneIndex::kBricks); }
engine::Routine GameMiniMAnager::DrawLinesCorutine() { return ClickAndLoad(SceneIndex::kColourLines); }
engine::Routine GameMiniMAnager::DonutCorutine() { return ClickAndLoad(SceneIndex::kDonut); }

// The handlers return at once; the click and the load happen in the started routine. The string
// must match the one given to AddRoutine, including its spelling, as in "TapAndJumCorutine".
void GameMiniMAnager::OpenCircle() { StartCoroutine("CircleCorutine"); }
void GameMiniMAnager::TapAndJump() { StartCoroutine("TapAndJumCorutine"); }
void GameMiniMAnager::Game() { StartCoroutine("GameCorutine"); }
void GameMiniMAnager::Bowandarrow() { StartCoroutine("BowandarrowCorutine"); }
void GameMiniMAnager::Kolca() { StartCoroutine("KolcaCorutine"); }
void GameMiniMAnager::x_ox() { StartCoroutine("x_oxCorutine"); }
void GameMiniMAnager::MatchThree() { StartCoroutine("MatchThreeCorutine"); }
void GameMiniMAnager::Game2048() { StartCoroutine("Game2048Corutine"); }
void GameMiniMAnager::PticicaMain() { StartCoroutine("PticicaMainCorutine"); }
void GameMiniMAnager::PticicaScene() { StartCoroutine("PticicaSceneCorutine"); }
void GameMiniMAnager::BrickGamer() { StartCoroutine("BrickGamerCorutine"); }
void GameMiniMAnager::DrawLines() { StartCoroutine("DrawLinesCorutine"); }
void GameMiniMAnager::Donut() { StartCoroutine("DonutCorutine"); }

// This and the next two load within the call itself, with no click message and no wait.
void GameMiniMAnager::Loading() { SceneManager::LoadScene(SceneIndex::kReturn); }
void GameMiniMAnager::Bojanka() { SceneManager::LoadScene(SceneIndex::kColouringBook); }
void GameMiniMAnager::LoadingBojank() { SceneManager::LoadScene(SceneIndex::kColouringLoading); }

void GameMiniMAnager::Runner() {
    // The pose is optional: a missing managers' object, PlayerManager or animator skips it.
    if (engine::GameObject* managers = engine::GameObject::Find(ObjectNames::kGameManagers))
        if (auto* player = managers->GetComponent<PlayerManager>(); player && player->anim) player->anim->Play(kRunnerPose);
    // Stands outside the checks, so the runner starts even when there was no pet to pose.
    SceneManager::LoadScene(SceneIndex::kRunner);
}

// The table is a local static, built on the first call and shared by all instances, and it starts
// from the entries of Behaviour. Handlers go in with Add, and the routines they start by name go
// in with AddRoutine.
const engine::MethodTable& GameMiniMAnager::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<GameMiniMAnager>(Behaviour::Methods())
        .Add("OpenCircle", &GameMiniMAnager::OpenCircle)
        .Add("TapAndJump", &GameMiniMAnager::TapAndJump)
        .Add("Game", &GameMiniMAnager::Game)
        .Add("Bowandarrow", &GameMiniMAnager::Bowandarrow)
        .Add("Kolca", &GameMiniMAnager::Kolca)
        .Add("x_ox", &GameMiniMAnager::x_ox)
        .Add("MatchThree", &GameMiniMAnager::MatchThree)
        .Add("Game2048", &GameMiniMAnager::Game2048)
        .Add("PticicaMain", &GameMiniMAnager::PticicaMain)
        .Add("PticicaScene", &GameMiniMAnager::PticicaScene)
        .Add("BrickGamer", &GameMiniMAnager::BrickGamer)
        .Add("DrawLines", &GameMiniMAnager::DrawLines)
        .Add("Donut", &GameMiniMAnager::Donut)
        .Add("Loading", &GameMiniMAnager::Loading)
        .Add("Bojanka", &GameMiniMAnager::Bojanka)
        .Add("LoadingBojank", &GameMiniMAnager::LoadingBojank)
        .Add("Runner", &GameMiniMAnager::Runner)
        .AddRoutine("CircleCorutine", &GameMiniMAnager::CircleCorutine)
        .AddRoutine("TapAndJumCorutine", &GameMiniMAnager::TapAndJumCorutine)
        .AddRoutine("GameCorutine", &GameMiniMAnager::GameCorutine)
        .AddRoutine("BowandarrowCorutine", &GameMiniMAnager::BowandarrowCorutine)
        .AddRoutine("KolcaCorutine", &GameMiniMAnager::KolcaCorutine)
        .AddRoutine("x_oxCorutine", &GameMiniMAnager::x_oxCorutine)
        .AddRoutine("MatchThreeCorutine", &GameMiniMAnager::MatchThreeCorutine)
        .AddRoutine("Game2048Corutine", &GameMiniMAnager::Game2048Corutine)
        .AddRoutine("PticicaMainCorutine", &GameMiniMAnager::PticicaMainCorutine)
        .AddRoutine("PticicaSceneCorutine", &GameMiniMAnager::PticicaSceneCorutine)
        .AddRoutine("BrickGamerCorutine", &GameMiniMAnager::BrickGamerCorutine)
        .AddRoutine("DrawLinesCorutine", &GameMiniMAnager::DrawLinesCorutine)
        .AddRoutine("DonutCorutine", &GameMiniMAnager::DonutCorutine);
    return table;
}
