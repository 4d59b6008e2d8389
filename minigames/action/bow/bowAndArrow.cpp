/*
 * Runs the bow game as a state machine: Update picks the sounds and reads the input by gameState,
 * and aims and shoots only in the game state. createArrow puts an arrow on the bow, prepareArrow
 * aims it while the touch is held, and shootArrow sends it off. The arrow then calls back through
 * the bow it was given: setPoints after a target hit, createArrow once it has faded or missed.
 * arrows counts what is left besides the arrow on the bow, so the game ends when createArrow finds
 * none.
 */
#include "minigames/action/bow/bowAndArrow.h"

#include <cmath>
#include <string>

#include "base/PrefKeys.h"
#include "base/SceneIndex.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/LineRenderer.h"
#include "engine/gfx/MaterialLibrary.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "engine/util/Random.h"
#include "host/ads/VideoRewards.h"
#include "host/ads/adsKovo.h"
#include "host/l10n/TextManager.h"
#include "minigames/action/bow/RisingText.h"
#include "minigames/action/bow/camMovement.h"
#include "minigames/action/bow/rotateArrow.h"
#include "minigames/arcade/hub/GameOverPattern.h"

using engine::GameObject;
using engine::PlayerPrefs;
using engine::Vector3;

namespace {
// Radians to degrees, 180 / pi: atan2 gives radians while Euler takes degrees.
constexpr float kDegrees = 57.29578f;
constexpr float kMasterVolume = -3.9f;
constexpr const char* kStringMaterial = "Materials/bowStringMaterial";
constexpr float kStringWidth = 0.05f;
constexpr Vector3 kStringTop{-0.44f, 1.43f, 2.f};
constexpr Vector3 kStringBottom{-0.43f, -1.32f, 2.f};
constexpr float kStringX = 0.44f;
constexpr const char* kArrowName = "arrow";
constexpr const char* kBonusName = "rt1";
constexpr const char* kBonusText = "Bonus arrow";
constexpr const char* kTargetAnim = "targetAnim";
constexpr int kCentre = 50;
// The target's places: x from -1 to 8 on a wide screen, 0 to 6 on a narrow one; y -3 to 3.
constexpr float kWideLeft = -1.f, kWideRight = 8.f, kNarrowLeft = 0.f, kNarrowRight = 6.f, kTargetY = 3.f;
// Leaving with this many arrows or fewer shows an advert.
constexpr int kBackAdvertArrows = 14;

constexpr const char* kOverInterstitial = "GameOverArrowInt";
constexpr const char* kOverInterstitialEvent = "GameOverArrow_Interstitial";
constexpr const char* kOverVideo = VideoRewards::kGameOverArrowVideo;
constexpr const char* kOverVideoEvent = "GameOverArrow_RewVideo";
constexpr const char* kBackInterstitial = "ArrowNaBackInt";
constexpr const char* kBackInterstitialEvent = "ArrowNaBack_Interstitial";

void Show(GameObject* o, bool shown) { GameOverPattern::Show(o, shown); }
void SetText(engine::Text* t, const std::string& text) {
    if (t) t->text = text;
}
camMovement* CameraMover() {
    engine::Camera* cam = engine::Camera::main();
    return cam ? cam->GetComponent<camMovement>() : nullptr;
}
} // namespace

// A 16:9 screen (1.78) is wide, a 4:3 one (1.33) is not; without a main camera the screen counts
// as narrow.
bool bowAndArrow::Wide() {
    engine::Camera* cam = engine::Camera::main();
    return cam && cam->aspect() >= kWide;
}

void bowAndArrow::PlaceForScreen() { transform().SetLocalPosition(Wide() ? res169 : res43); }

void bowAndArrow::OnEnable() { PlaceForScreen(); }

void bowAndArrow::Start() {
    PlaceForScreen();
    if (mixer) mixer->SetFloat(engine::AudioMixer::kMasterVolume, kMasterVolume);
    Show(menuCanvas, true);
    for (GameObject* c : {instructionsCanvas, highscoreCanvas, gameCanvas, gameOverCanvas}) Show(c, false);
    if (!PlayerPrefs::HasKey(PrefKeys::kScore)) PlayerPrefs::SetInt(PrefKeys::kScore, 0);
    bestAtStart_ = PlayerPrefs::GetInt(PrefKeys::kScore, 0);
    // Takes the first arrow from the count, 20 to 19, and gives the target its first random place.
    createArrow(true);
    if (bowString) {
        bowStringLinerenderer = &bowString->AddComponent<engine::LineRenderer>();
        bowStringLinerenderer->SetPositionCount(3);
        bowStringLinerenderer->startWidth = bowStringLinerenderer->endWidth = kStringWidth;
        // The points are relative to the string's own object, so the string turns and moves with
        // it.
        bowStringLinerenderer->useWorldSpace = false;
        bowStringLinerenderer->SetSharedMaterial(engine::MaterialLibrary::Load(kStringMaterial));
        // Top, middle, bottom: the ends stay fixed and only the middle point is pulled back.
        bowStringPosition = {kStringTop, stringRestPosition, kStringBottom};
        bowStringLinerenderer->SetPositions(bowStringPosition);
    }
    arrowStartX = 0.7f;
    stringPullout = stringRestPosition;
}

// Readies the next shot, or ends the game when no arrow is left. hitTarget moves the target to a
// new place; after a miss it is false and the target stays where it was.
void bowAndArrow::createArrow(bool hitTarget) {
    if (camMovement* cam = CameraMover()) cam->resetCamera();
    stringReleaseSoundPlayed = arrowSwooshSoundPlayed = false;
    // Tested before the count goes down: with arrows at 1 the last arrow is still made and leaves
    // 0, and the next call ends the game.
    if (arrows < 1) {
        GameOver();
        return;
    }
    if (hitTarget && target) {
        const bool wide = Wide();
        const float x = engine::Random::Range(wide ? kWideLeft : kNarrowLeft, wide ? kWideRight : kNarrowRight);
        const float y = engine::Random::Range(-kTargetY, kTargetY);
        target->transform().SetPosition({x, y, target->transform().position().z});
    }
    // The bow is straightened before the arrow is made, because the arrow copies its rotation and
    // is offset from it along x.
    transform().SetLocalRotation(engine::Quaternion::identity());
    if (arrowTemplate) {
        GameObject* made = GameObject::Instantiate(*arrowTemplate);
        made->SetName(kArrowName);
        made->transform().SetLocalScale(transform().localScale());
        made->transform().SetPosition(transform().position() + Vector3{arrowStartX, 0, 0});
        made->transform().SetLocalRotation(transform().localRotation());
        made->SetParent(&gameObject());
        made->SetActive(true);
        // Gives the arrow its way back to this controller, for reporting points and asking for the
        // next arrow.
        if (auto* flight = made->GetComponent<rotateArrow>()) flight->setBow(&gameObject());
        arrow = made;
    }
    arrowShot = arrowPrepared = false;
    arrows -= 1;
}

// Ends the game: shows the final score, stores it if it is a new best, then shows a video or an
// interstitial, depending on adsKovo::IMA_rewardVideo, and reports the matching event.
void bowAndArrow::GameOver() {
    gameState = GameStates::over;
    Show(gameOverCanvas, true);
    SetText(endscoreText, TextManager::GetText("YOU SHOT ALL THE ARROWS AND SCORED") + " " + std::to_string(score) + " " +
                              TextManager::GetText("POINTS"));
    // The best is kept at once: leaving from the game-over screen does not lose it.
    if (score > PlayerPrefs::GetInt(PrefKeys::kScore, 0)) {
        PlayerPrefs::SetInt(PrefKeys::kScore, score);
        PlayerPrefs::Save();
    }
    if (!adsKovo::IMA_rewardVideo) {
        adsKovo::ShowInterstitial(kOverInterstitial);
        GameOverPattern::ReportReward(kOverInterstitialEvent);
    } else {
        adsKovo::ShowRewardVide0(kOverVideo);
        GameOverPattern::ReportReward(kOverVideoEvent);
    }
}

// Refills the arrows before calling createArrow, which with none left would go straight to
// GameOver again. An object still named "arrow" is kept and no second one is made.
void bowAndArrow::resetGame() {
    arrows = kArrows;
    score = 0;
    if (!GameObject::Find(kArrowName)) createArrow(true);
}

// Each state turns BackgroundMuzika and Izgubio on or off every frame, so a change of gameState is
// enough to switch them.
void bowAndArrow::Update() {
    const bool back = engine::Input::GetKeyDown(engine::KeyCode::Escape);
    switch (gameState) {
    case GameStates::menu:
        Show(BackgroundMuzika, false);
        if (back) engine::SceneManager::LoadScene(SceneIndex::kReturn);
        break;
    case GameStates::instructions:
    case GameStates::hiscore:
        Show(BackgroundMuzika, false);
        Show(Izgubio, false);
        break;
    case GameStates::over:
        Show(BackgroundMuzika, false);
        Show(Izgubio, true);
        break;
    case GameStates::game:
        Show(Izgubio, false);
        Show(BackgroundMuzika, true);
        SetText(arrowText, TextManager::GetText("ARROWS") + ": " + std::to_string(arrows));
        SetText(scoreText, TextManager::GetText("SCORE") + ": " + std::to_string(score));
        SetText(Coinstext, std::to_string(rotateArrow::CoinsNumber));
        if (back) showMenu();
        if (engine::Input::GetMouseButton(0)) prepareArrow();
        // arrowPrepared is set while the touch is held, so a release with no hold before it shoots
        // nothing.
        if (engine::Input::GetMouseButtonUp(0) && arrowPrepared) {
            // createArrow clears both sound flags, so further touches while the same arrow is away
            // stay silent.
            if (!stringReleaseSoundPlayed) {
                Play(stringRelease);
                stringReleaseSoundPlayed = true;
            }
            if (!arrowSwooshSoundPlayed) {
                Play(arrowSwoosh);
                arrowSwooshSoundPlayed = true;
            }
            shootArrow();
        }
        drawBowString();
        break;
    }
}

// Casts a ray from the touch into the scene and turns the point it hits into the bow's angle and
// draw. When nothing is hit, or the arrow has already been shot, the last aim and draw stand.
void bowAndArrow::prepareArrow() {
    engine::Camera* cam = engine::Camera::main();
    if (cam) {
        mouseRay1 = cam->ScreenPointToRay(engine::Input::mousePosition());
        rayHit = engine::Physics::Raycast(mouseRay1, kAimDistance, engine::Physics::kDefaultRaycastLayers);
    } else {
        rayHit.reset();
    }
    GameObject* onBow = arrow.get();
    if (rayHit && !arrowShot) {
        posX = rayHit->point.x;
        posY = rayHit->point.y;
        const Vector3 at = transform().position();
        const float dx = at.x - posX, dy = at.y - posY;
        // The angle runs from the touch to the bow, so the bow points away from the touch. A touch
        // 3 units to the left at the same height gives dx 3, dy 0 and angle 0.
        transform().SetRotation(engine::Quaternion::Euler(0, 0, std::atan2(dy, dx) * kDegrees));
        // Draw from 0 to 1: a touch 1.5 units away gives 0.5, and beyond 3 units it stays at 1.
        length = engine::Mathf::Clamp01(std::sqrt(dx * dx + dy * dy) / kFullDraw);
        stringPullout = {-(kStringX + length), stringRestPosition.y, stringRestPosition.z};
        if (onBow) {
            const Vector3 local = onBow->transform().localPosition();
            // The arrow slides back by the same length as the string: at full draw the string's
            // middle is at x -1.44 and the arrow at -0.3.
            onBow->transform().SetLocalPosition({arrowStartX - length, local.y, local.z});
        }
    }
    arrowPrepared = true;
}

void bowAndArrow::shootArrow() {
    GameObject* shot = arrow.get();
    // The body is added only at the shot, so an arrow that already has one is not pushed a second
    // time.
    if (shot && !shot->GetComponent<engine::Rigidbody>()) {
        arrowShot = true;
        auto& body = shot->AddComponent<engine::Rigidbody>();
        // Taken off the bow, so that turning the bow no longer moves the arrow.
        shot->SetParent(gameManager);
        // Along the bow's own x axis, at up to 25 units a second; half a draw gives 12.5.
        body.AddForce(transform().rotation() * Vector3{length * kShotSpeed, 0, 0}, engine::ForceMode::VelocityChange);
    }
    arrowPrepared = false;
    stringPullout = stringRestPosition;
    if (camMovement* cam = CameraMover()) {
        cam->resetCamera();
        // From here the camera eases after the arrow, until createArrow resets it for the next
        // one.
        cam->setArrow(shot);
    }
}

void bowAndArrow::drawBowString() {
    if (!bowStringLinerenderer) return;
    bowStringPosition = {kStringTop, stringPullout, kStringBottom};
    bowStringLinerenderer->SetPositions(bowStringPosition);
}

// Called by the arrow on a target hit, with 0 to 50 points. Only the centre's 50 goes past the
// early return and earns the bonus arrow, its text and the target's animation.
void bowAndArrow::setPoints(int points) {
    score += points;
    if (points != kCentre) {
        Play(hitOther);
        return;
    }
    Play(hitCenter);
    if (GameObject* stuck = arrow.get()) {
        if (auto* body = stuck->GetComponent<engine::Rigidbody>()) GameObject::Destroy(body);
        // Hung on the target's first child, the arrow follows that child while it fades.
        if (target && target->transform().childCount() > 0)
            stuck->SetParent(&target->transform().GetChild(0)->gameObject());
    }
    // Added before the arrow has faded and asks for the next one: a centre hit with the last arrow
    // raises 0 to 1, so the game goes on.
    arrows += 1;
    RisingText::Show(risingText, kBonusName, kBonusText, transform().position());
    if (target)
        if (auto* anim = target->GetComponent<engine::Animator>()) anim->Play(kTargetAnim);
}

void bowAndArrow::Play(const std::shared_ptr<engine::AudioClip>& clip) {
    if (auto* source = GetComponent<engine::AudioSource>(); source && clip) source->PlayOneShot(clip);
}

// Reads the best again, since the previous game may have stored a new one.
void bowAndArrow::startGame() {
    Show(menuCanvas, false);
    Show(highscoreCanvas, false);
    Show(instructionsCanvas, false);
    Show(gameCanvas, true);
    gameState = GameStates::game;
    bestAtStart_ = PlayerPrefs::GetInt(PrefKeys::kScore, 0);
}

// Only swaps the canvases; gameState stays as it is, so Update goes on handling the state it was
// in.
void bowAndArrow::showInstructions() {
    Show(menuCanvas, false);
    Show(instructionsCanvas, true);
}

void bowAndArrow::hideInstructions() {
    Show(menuCanvas, true);
    Show(instructionsCanvas, false);
}

// Drops the game in progress: resetGame zeroes the score, and it is not stored here.
void bowAndArrow::showMenu() {
    Show(menuCanvas, true);
    gameState = GameStates::menu;
    resetGame();
}

void bowAndArrow::checkHighScore() {
    Show(gameOverCanvas, false);
    // Compared with the best from the game's start, because GameOver has already stored a new one.
    // With an old best of 300 and a score of 420, the stored value is 420 by now and would never
    // be beaten.
    if (score > bestAtStart_) {
        showHighscore();
    } else {
        Show(menuCanvas, true);
        resetGame();
    }
}

void bowAndArrow::showHighscore() {
    Show(menuCanvas, false);
    Show(highscoreCanvas, true);
    SetText(actualHighscoreText, std::to_string(bestAtStart_) + " " + TextManager::GetText("POINTS"));
    Show(newHighText, score > bestAtStart_);
}

void bowAndArrow::hideHighScore() {
    Show(menuCanvas, true);
    Show(highscoreCanvas, false);
    // Must come before resetGame, which sets the score to 0.
    if (score > PlayerPrefs::GetInt(PrefKeys::kScore, 0)) {
        PlayerPrefs::SetInt(PrefKeys::kScore, score);
        PlayerPrefs::Save();
    }
    resetGame();
}

void bowAndArrow::GoBack() {
    engine::SceneManager::LoadScene(SceneIndex::kReturn);
    // The first arrow leaves 19, so without bonus arrows this holds once five more have been put
    // on the bow.
    if (arrows <= kBackAdvertArrows) {
        adsKovo::ShowInterstitial(kBackInterstitial);
        GameOverPattern::ReportReward(kBackInterstitialEvent);
    }
}

// Lets these methods be called by name, so the strings have to match what callers use. The table
// is built once, on the first call.
const engine::MethodTable& bowAndArrow::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<bowAndArrow>(Behaviour::Methods())
                                                 .Add("startGame", &bowAndArrow::startGame)
                                                 .Add("showInstructions", &bowAndArrow::showInstructions)
                                                 .Add("hideInstructions", &bowAndArrow::hideInstructions)
                                                 .Add("checkHighScore", &bowAndArrow::checkHighScore)
                                                 .Add("hideHighScore", &bowAndArrow::hideHighScore)
                                                 .Add("showMenu", &bowAndArrow::showMenu)
                                                 .Add("GoBack", &bowAndArrow::GoBack);
    return table;
}
