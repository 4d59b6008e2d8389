/*
 * Sets up and drives the bird game for its tests. Game state kept in statics survives a scene
 * change, so it is reset before and after each test; OpenPlay then loads the play scene and fills
 * the pointers that tests use with Tap and Release.
 */
#include "support/BirdFixture.h"

#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneManager.h"
#include "minigames/action/bird/BirdMove.h"
#include "minigames/action/bird/CandyScore.h"
#include "minigames/action/bird/InitBuyNewBird.h"
#include "minigames/action/bird/OnClickScript.h"
#include "minigames/action/bird/Score.h"
#include "minigames/action/bird/rightScript.h"

namespace testkit {

void BirdTest::ResetBirdStatics() {
    BirdMove::nivo = 11;
    BirdMove::pravacPticeDesno = true;
    BirdMove::didFlap = false;
    rightScript::brBombonica = 0;
    Score::score = Score::highScore = 0;
    CandyScore::scoreCandy = CandyScore::NoviNovac = CandyScore::DijamantiBrojac = 0;
    OnClickScript::shExit = false;
    InitBuyNewBird::osvezi = false;
}

void BirdTest::SetUp() {
    MiniGameTest::SetUp();
    ResetBirdStatics();
}

// The base goes first, so nothing the scene's objects change while being removed is left in the
// statics.
void BirdTest::TearDown() {
    MiniGameTest::TearDown();
    ResetBirdStatics();
}

void BirdTest::OpenPlay() {
    Open(14);
    bird = &Object("Bird");
    body = bird->GetComponent<engine::Rigidbody2D>();
    move = bird->GetComponent<BirdMove>();
}

// The release is only queued, and the next frame sees it. Release(5) therefore runs six frames in
// all.
void BirdTest::Tap() {
    engine::Input::PushPointerDown({540, 300});
    Frame();
    engine::Input::PushPointerUp({540, 300});
}

void BirdTest::Release(int frames) {
    Tap();
    Frames(frames);
}

std::string BirdTest::Scene() { return engine::SceneManager::GetActiveScene().name; }

} // namespace testkit
