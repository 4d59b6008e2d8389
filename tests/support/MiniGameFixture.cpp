/*
 * Shared ground for the mini-game tests: it resets the games' static state, opens scenes, finds
 * and presses objects, and plays the part of the host and of the finger. Input helpers take world
 * positions, turn them into screen points through the main camera, queue the event and run a frame
 * so that the game reacts before the helper returns. For that reason a scene with a main camera
 * must be open first. Host helpers work in pairs: OnDevice installs the host, and HostCalls reads
 * what the game asked of it.
 */
#include "support/MiniGameFixture.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/HostActivity.h"
#include "engine/platform/HostAnswers.h"
#include "engine/platform/StandInHost.h"
#include "engine/ui/Button.h"
#include "host/ads/adsKovo.h"
#include "minigames/action/bow/rotateArrow.h"
#include "minigames/action/car/CarControl.h"
#include "minigames/action/car/PutSkripta.h"
#include "minigames/arcade/bricks/Dead.h"
#include "minigames/arcade/bricks/MainManager.h"
#include "minigames/arcade/circle/Picker.h"
#include "minigames/arcade/clock/GameManagerData.h"
#include "minigames/arcade/clock/UiControl.h"
#include "minigames/arcade/donut/MainManager1.h"
#include "minigames/arcade/g2048/Grid.h"
#include "minigames/arcade/hub/Moneyyy.h"
#include "minigames/arcade/lines/DrawLinesManager.h"
#include "minigames/arcade/lines/Grid1.h"
#include "minigames/arcade/lines/KockaEnter.h"
#include "minigames/arcade/lines/Scroller.h"
#include "minigames/arcade/match3/ShapesManager.h"
#include "minigames/arcade/tapjump/UIController.h"
#include "minigames/arcade/tapjump/playerController.h"
#include "minigames/arcade/tictactoe/GameCont.h"
#include "pet/HappinesMiniGames.h"

using engine::GameObject;

namespace testkit {

// These values belong to classes, not to scene objects, so unloading a scene leaves them as they
// were. A new static in a mini-game needs a line here, or one test's score can show up in the
// next.
void MiniGameTest::ResetStatics() {
    adsKovo::IMA_rewardVideo = false;
    Moneyyy::Money = 0;
    Grid::NovacZarada = Grid::dupliNovac = Grid::Nema = 0;
    GameCont::Pare1 = 0;
    DrawLinesManager::PareCuvaj = 0;
    DrawLinesManager::zvuk = true;
    Grid1::Timer = Grid1::kLevelSeconds;
    KockaEnter::ResetDrawingState();
    KockaEnter::LevoDesno = KockaEnter::GoreDole = 0;
    Scroller::on3x3 = Scroller::on4x4 = Scroller::on5x5 = false;
    ShapesManager::Pare = 0;
    ShapesManager::Timer = 0;
    ShapesManager::Gamegotov = false;
    HappinesMiniGames::ValueAdd = 0;
    Picker::CoinsNumber = Picker::trenutniSkor = 0;
    GameManagerData::Shared() = GameManagerData{};
    UiControl::CoinsNumber = 0;
    UIController::CoinsNumber = 0;
    UIController::isRestartPressed = false;
    UIController::prviUlaz = true;
    playerController::currentState = playerController::playerStates::idle;
    MainManager::Pare = MainManager::PareCuvaj = 0;
    Dead::poginuo = false;
    MainManager1::Coins = MainManager1::CoinsPravi = 0;
    MainManager1::CanPlay = MainManager1::deadDonut = MainManager1::DalJeProso = MainManager1::prviUlazDonut = false;
    CarControl::plusjedan = CarControl::CoinBroji = CarControl::dodajNovac = 0;
    CarControl::SpeedPr = 0.f;
    CarControl::CanPlay = CarControl::Wrecked = false;
    // The cast picks the whole-number overload of Range. Draw is a replaceable function, so a test
    // that puts in its own gets the random one back here.
    CarControl::Draw = static_cast<int (*)(int, int)>(&engine::Random::Range);
    PutSkripta::Speed = PutSkripta::kStartSpeed;
    rotateArrow::CoinsNumber = 0;
}

void MiniGameTest::SetUp() {
    HouseTest::SetUp();
    ResetStatics();
}

void MiniGameTest::TearDown() {
    // The scene goes first, while the host is still installed; then the host is detached and
    // released, and the statics are reset last, after the objects that could change them are gone.
    HouseTest::TearDown();
    engine::HostActivity::SetCurrent(nullptr);
    host.reset();
    ResetStatics();
}

// The extra frame lets the new objects run their first update before the test looks at them.
void MiniGameTest::Open(int buildIndex) {
    OpenScene(buildIndex);
    Frame();
}

void MiniGameTest::MakeBootObjects() {
    GameObject* hub = GameObject::Create("MiniGameHub");
    hub->AddComponent<Moneyyy>();
    // Keeps the hub through later scene loads, so that money carried between games has an owner.
    GameObject::DontDestroyOnLoad(hub);
    // The name matters: VideoWatched posts its answer to "Ads".
    GameObject::Create("Ads")->AddComponent<adsKovo>();
}

GameObject& MiniGameTest::Object(const std::string& name) {
    GameObject* o = GameObject::FindAny(name);
    if (!o) {
        // ADD_FAILURE marks the test as failed but does not end it, so a reference still has to be
        // returned for the caller to use.
        ADD_FAILURE() << "no object " << name;
        static GameObject* none = GameObject::Create("none");
        return *none;
    }
    return *o;
}

bool MiniGameTest::Shown(const std::string& name) { return Object(name).activeInHierarchy(); }

// False covers a missing object, an object without a Button and a click that the button refuses,
// so a test can also use it to show that something cannot be pressed.
bool MiniGameTest::Click(const std::string& button) {
    GameObject* o = GameObject::Find(button);
    auto* b = o ? o->GetComponent<engine::Button>() : nullptr;
    return b && b->Click();
}

void MiniGameTest::OnDevice() {
    host = std::make_shared<engine::StandInHost>(engine::StandInHost::Mode::Manual);
    engine::HostActivity::SetCurrent(host);
    engine::Application::SetIsDevice(true);
}

// Each call becomes one line, the method and then its arguments separated by spaces: "Show" with
// "a" and "b" gives "Show a b". Without a host the list is empty.
std::vector<std::string> MiniGameTest::HostCalls() {
    std::vector<std::string> out;
    if (host)
        for (const auto& call : host->TakeCalls()) {
            std::string line = call.method;
            for (const std::string& a : call.args) line += " " + a;
            out.push_back(line);
        }
    return out;
}

void MiniGameTest::VideoWatched(const std::string& position) {
    engine::HostAnswers::Post("Ads", "IzAS_OdgledaoVideo", position);
    Frame();
}

engine::Vector2 MiniGameTest::Screen(engine::Vector3 world) {
    const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
    return {s.x, s.y};
}

void MiniGameTest::Down(engine::Vector3 world) {
    engine::Input::PushPointerDown(Screen(world));
    Frame();
}

void MiniGameTest::Move(engine::Vector3 world) {
    engine::Input::PushPointerMove(Screen(world));
    Frame();
}

void MiniGameTest::Up(engine::Vector3 world) {
    engine::Input::PushPointerUp(Screen(world));
    Frame();
}

// The way needs at least one point, since the first is read unchecked. A single point gives a
// press and a release in place.
void MiniGameTest::Drag(std::initializer_list<engine::Vector3> way, float step) {
    auto at = way.begin();
    engine::Vector3 here = *at;
    Down(here);
    for (++at; at != way.end(); ++at) {
        const engine::Vector3 to = *at;
        // Rounding up keeps each move no longer than step: a leg of length 1 with step 0.3 gives 4
        // moves of 0.25. The minimum of 1 still sends a move when two points are equal.
        const int steps = std::max(1, static_cast<int>(std::ceil((to - here).magnitude() / step)));
        // Each position is worked out from the start of the leg and not from the previous move, so
        // rounding does not add up and the last move lands on the corner.
        for (int i = 1; i <= steps; ++i) Move(here + (to - here) * (static_cast<float>(i) / static_cast<float>(steps)));
        here = to;
    }
    Up(here);
}

void MiniGameTest::PressKey(engine::KeyCode key) {
    engine::Input::PushKeyDown(key);
    Frame();
    // The key-up waits for the next frame, so the frame above sees the key go down and not its
    // release.
    engine::Input::PushKeyUp(key);
}

} // namespace testkit
