#include "minigames/arcade/hub/GameMiniMAnager.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "minigames/arcade/hub/MiniGames.h"
#include "pet/PlayerManager.h"

using engine::SceneManager;

namespace {
// The managers' object of the house: the interface sounds and the pet sit there.
constexpr const char* kClick = "ClickFunc";
constexpr const char* kRunnerPose = "Settings";
constexpr float kClickDelay = 0.4f;

// Build indices of the scenes the buttons open.
enum Scene : int {
    kCircle = 2,
    kTapAndJump = 3,
    kClockJump = 4,
    kBowAndArrow = 5,
    kCarGame = 6,
    kReturnScene = 7,
    kTicTacToe = 8,
    kMatchThree = 9,
    kColouringBook = 10,
    kColouringLoading = 11,
    k2048 = 12,
    kBirdMenu = 13,
    kBirdPlay = 14,
    kBricks = 15,
    kColourLines = 16,
    kDonut = 17,
    kRunner = 18,
};
} // namespace

engine::Routine GameMiniMAnager::ClickAndLoad(int buildIndex) {
    engine::GameObject::SendMessageTo(MiniGames::kManagersObject, kClick);
    co_await engine::Seconds(kClickDelay);
    SceneManager::LoadScene(buildIndex);
}

engine::Routine GameMiniMAnager::CircleCorutine() { return ClickAndLoad(kCircle); }
engine::Routine GameMiniMAnager::TapAndJumCorutine() { return ClickAndLoad(kTapAndJump); }
engine::Routine GameMiniMAnager::GameCorutine() { return ClickAndLoad(kClockJump); }
engine::Routine GameMiniMAnager::BowandarrowCorutine() { return ClickAndLoad(kBowAndArrow); }
engine::Routine GameMiniMAnager::KolcaCorutine() { return ClickAndLoad(kCarGame); }
engine::Routine GameMiniMAnager::x_oxCorutine() { return ClickAndLoad(kTicTacToe); }
engine::Routine GameMiniMAnager::MatchThreeCorutine() { return ClickAndLoad(kMatchThree); }
engine::Routine GameMiniMAnager::Game2048Corutine() { return ClickAndLoad(k2048); }
engine::Routine GameMiniMAnager::PticicaMainCorutine() { return ClickAndLoad(kBirdMenu); }
engine::Routine GameMiniMAnager::PticicaSceneCorutine() { return ClickAndLoad(kBirdPlay); }
engine::Routine GameMiniMAnager::BrickGamerCorutine() { return ClickAndLoad(kBricks); }
engine::Routine GameMiniMAnager::DrawLinesCorutine() { return ClickAndLoad(kColourLines); }
engine::Routine GameMiniMAnager::DonutCorutine() { return ClickAndLoad(kDonut); }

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

void GameMiniMAnager::Loading() { SceneManager::LoadScene(kReturnScene); }
void GameMiniMAnager::Bojanka() { SceneManager::LoadScene(kColouringBook); }
void GameMiniMAnager::LoadingBojank() { SceneManager::LoadScene(kColouringLoading); }

void GameMiniMAnager::Runner() {
    if (engine::GameObject* managers = engine::GameObject::Find(MiniGames::kManagersObject))
        if (auto* player = managers->GetComponent<PlayerManager>(); player && player->anim) player->anim->Play(kRunnerPose);
    SceneManager::LoadScene(kRunner);
}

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
