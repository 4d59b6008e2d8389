/*
 * Drives an endless run. Begin prepares a run and starts a countdown coroutine, which ends in
 * StartMove; while m_IsMoving is false, Update only keeps segments and clouds in stock. Once
 * moving, Update advances a distance along the front segment, puts the runner at that point and
 * derives score, speed and multiplier from the same step. A segment goes from m_Segments to
 * m_PastSegments when the runner leaves it, and to Cleanup when it is far enough behind. Coins
 * come from the shared Coin::coinPool, which needs the theme Begin picks, so nothing can spawn
 * before a first Begin.
 */
#include "minigames/action/runner/TrackManager.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/gfx/MeshFilter.h"
#include "engine/gfx/RenderSettings.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/Time.h"
#include "engine/util/Random.h"
#include "minigames/action/runner/CharacterCollider.h"
#include "minigames/action/runner/CharacterDatabase.h"
#include "minigames/action/runner/CharacterInputController.h"
#include "minigames/action/runner/CharacterRunner.h"
#include "minigames/action/runner/Coin.h"
#include "minigames/action/runner/Consumable.h"
#include "minigames/action/runner/ConsumableDatabase.h"
#include "minigames/action/runner/MusicPlayer.h"
#include "minigames/action/runner/Obstacle.h"
#include "minigames/action/runner/PlayerData.h"
#include "minigames/action/runner/RestartRunning.h"
#include "minigames/action/runner/RunnerLayers.h"
#include "minigames/action/runner/ThemeData.h"
#include "minigames/action/runner/ThemeDatabase.h"
#include "minigames/action/runner/TrackSegment.h"

using engine::GameObject;
using engine::Mathf::Clamp01;
using engine::Quaternion;
using engine::Random;
using engine::Time;
using engine::Vector3;

namespace {
constexpr float kCoinStep = 1.5f;
constexpr float kLaneCheckRadius = 0.4f;
// Grows with each whole second since the last power-up: after 60 seconds every free place tried
// has a chance of 60 * 0.0005 = 0.03.
constexpr float kPowerupChancePerSecond = 0.5f * 0.001f;
constexpr float kPremiumChancePerSecond = 0.5f * 0.0002f;
constexpr float kDiamondChancePerSecond = 0.5f * 0.0001f;
// The premium and diamond levels are compared with the grown chance itself, without a random draw.
// At 0.0001 a second the premium chance passes 0.0002 at the third whole second; the diamond takes
// about 14 seconds.
constexpr float kPremiumLevel = 0.0002f;
constexpr float kDiamondLevel = 0.0007f;
constexpr float kRankDistance = 300;
constexpr std::int64_t kTicksPerMilli = 10'000;
constexpr std::int64_t kTicksTo1970 = 621'355'968'000'000'000;

// Destroyed objects can still be listed as children. Counting them would hold back the clouds
// meant to replace them.
int LiveChildCount(const GameObject& o) {
    return static_cast<int>(std::count_if(o.children().begin(), o.children().end(), [](const auto& c) { return !c->destroyed(); }));
}
} // namespace

std::uint32_t TrackManager::ClockSeed() {
    const std::int64_t ticks = engine::DeviceClock::NowMillis() * kTicksPerMilli + kTicksTo1970;
    // The low 32 bits wrap about every 429 seconds (2^32 ticks of 100 ns), so seeds from close
    // moments still differ.
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(ticks) & 0xFFFFFFFFu);
}

void TrackManager::Awake() { s_Instance = this; }

void TrackManager::OnDestroy() {
    // Cleared only if it still points here, so a newer manager that has already registered itself
    // in Awake stays reachable.
    if (s_Instance == this) s_Instance = nullptr;
    if (Coin::coinPool) Coin::coinPool->Abandon();
    Coin::coinPool.reset();
}

// Ids count up from 1 and are not handed out again after a removal, so an old id can't remove
// someone else's modifier.
int TrackManager::AddMultiplyModifier(MultiplierModifier f) {
    modifyMultiply.emplace_back(nextModifierId_, std::move(f));
    return nextModifierId_++;
}

void TrackManager::RemoveMultiplyModifier(int id) {
    std::erase_if(modifyMultiply, [id](const auto& m) { return m.first == id; });
}

// With isRestart false the run resumes at the speed it had; otherwise it builds up again from
// minSpeed.
void TrackManager::StartMove(bool isRestart) {
    m_IsMoving = true;
    if (isRestart) m_Speed = minSpeed;
}

void TrackManager::StopMove() { m_IsMoving = false; }

void TrackManager::AddScore(int amount) { m_Score += m_Multiplier * amount; }

void TrackManager::Begin() {
    PlayerData& profile = *PlayerData::instance();
    CharacterInputController& controller = *characterController;
    // A rerun skips this whole branch and so keeps score, distance, segments and character. It
    // can't follow End, which destroys the character that only this branch creates. The flag
    // changes only through SetIsRerun.
    if (!m_Rerun) {
        // A seed of -1 means "take the clock", so -1 can't itself be used as a fixed seed. Any
        // other value makes the random draws start from the same state each run.
        Random::InitState(m_TrackSeed != -1 ? static_cast<std::uint32_t>(m_TrackSeed) : ClockSeed());
        m_CurrentSegmentDistance = k_StartingSegmentDistance;
        m_TotalWorldDistance = 0;

        controller.gameObject().SetActive(true);
        CharacterRunner* characterTemplate =
            CharacterDatabase::GetCharacter(profile.characters[static_cast<std::size_t>(profile.usedCharacter)]);
        GameObject* player = GameObject::Instantiate(characterTemplate->gameObject());
        player->SetParent(&controller.characterCollider->gameObject(), false);
        // Update moves the controller along the track, so as its child the camera follows the
        // runner until End detaches it.
        if (engine::Camera* camera = engine::Camera::main()) camera->gameObject().SetParent(&controller.gameObject(), true);
        CharacterRunner* character = player->GetComponent<CharacterRunner>();
        character->SetupAccesory(profile.usedAccessory);
        if (character->animator) RestartRunning::Attach(*character->animator);
        controller.character = character;
        controller.trackManager = this;
        controller.Init();
        controller.CheatInvincible(invincible);

        m_CurrentThemeData = ThemeDatabase::GetThemeData(profile.themes[static_cast<std::size_t>(profile.usedTheme)]);
        m_CurrentZone = 0;
        m_CurrentZoneDistance = 0;
        // Matches no index, so the first segment may be any template.
        m_PreviousSegment = -1;
        if (skyMeshFilter) skyMeshFilter->sharedMesh = m_CurrentThemeData->skyMesh;
        engine::RenderSettings::SetFogColor(m_CurrentThemeData->fogColor);
        engine::RenderSettings::SetFog(true);

        gameObject().SetActive(true);
        controller.gameObject().SetActive(true);
        controller.coins() = 0;
        controller.premium() = 0;
        controller.Diamant() = 0;
        m_Score = 0;
        m_ScoreAccum = 0;
        // The first segments get neither obstacles nor collectibles, because SpawnNewSegment skips
        // SpawnObstacle while this count lasts.
        m_SafeSegementLeft = k_StartingSafeSegments;
        // The last run's pool goes with its waiting coins; those on the track went with it.
        if (Coin::coinPool) Coin::coinPool->DestroyFree();
        // Built from the theme's own collectible, so the theme has to be chosen before this point.
        Coin::coinPool = std::make_unique<Pooler>(*m_CurrentThemeData->collectibleTemplate, k_StartingCoinPoolSize);
        profile.StartRunMissions(*this);
    }
    controller.Begin();
    StartCoroutine(WaitToStart());
}

// The count falls from 5 at 1.5 a second, so the runner waits about 3.3 seconds of game time. The
// value passes below zero before the loop ends and is then set to -1, its idle value.
engine::Routine TrackManager::WaitToStart() {
    if (characterController->character && characterController->character->animator)
        characterController->character->animator->Play(s_StartHash);
    m_TimeToStart = k_CountdownToStartLength;
    while (m_TimeToStart >= 0) {
        co_await engine::NextFrame();
        m_TimeToStart -= Time::deltaTime() * k_CountdownSpeed;
    }
    m_TimeToStart = -1;
    // After a second chance the track is still as it was, obstacles included, so the runner
    // restarts with protection.
    if (m_Rerun) characterController->characterCollider->SetInvincible();
    characterController->StartRunning();
    // Uses the default argument, so a second chance also starts again at minSpeed.
    StartMove();
}

void TrackManager::End() {
    // Destroyed directly rather than through Cleanup: their coins go with them, and the next fresh
    // Begin makes a new pool.
    for (TrackSegment* s : m_Segments) GameObject::Destroy(&s->gameObject());
    for (TrackSegment* s : m_PastSegments) GameObject::Destroy(&s->gameObject());
    m_Segments.clear();
    m_PastSegments.clear();
    CharacterInputController& controller = *characterController;
    controller.End();
    // Coins the magnet had pulled would wait under the hidden runner for the next run.
    for (GameObject* coin : controller.characterCollider->magnetCoins)
        if (Coin::coinPool)
            Coin::coinPool->Free(coin);
        else
            GameObject::Destroy(coin);
    controller.characterCollider->magnetCoins.clear();
    gameObject().SetActive(false);
    if (controller.character) GameObject::Destroy(&controller.character->gameObject());
    controller.character = nullptr;
    // Detached before the controller is switched off, so that the camera isn't hidden along with
    // it.
    if (engine::Camera* camera = engine::Camera::main()) camera->gameObject().SetParent(nullptr, true);
    controller.gameObject().SetActive(false);
    DestroyClouds();
    ReturnHeldPowerup();
}

// Clearing the inventory pointer makes a second call do nothing, so the same item can't be
// credited twice if this runs before End calls it again.
void TrackManager::ReturnHeldPowerup() {
    if (!characterController || !characterController->inventory) return;
    PlayerData::instance()->Add(characterController->inventory->GetConsumableType());
    GameObject::Destroy(&characterController->inventory->gameObject());
    characterController->inventory = nullptr;
}

void TrackManager::DestroyClouds() {
    if (!parallaxRoot) return;
    for (const auto& c : parallaxRoot->children()) GameObject::Destroy(c.get());
}

void TrackManager::Update() {
    if (!m_CurrentThemeData) return;
    while (m_Segments.size() < static_cast<std::size_t>(k_DesiredSegmentCount)) SpawnNewSegment();
    // Without templates SpawnCloud would have nothing to pick from and the count below could never
    // be reached.
    if (parallaxRoot && !m_CurrentThemeData->cloudTemplates.empty())
        while (LiveChildCount(*parallaxRoot) < m_CurrentThemeData->cloudNumber) SpawnCloud();
    // Stocking comes before this check, so the track already lies ahead during the countdown.
    if (!m_IsMoving) return;

    const float dt = Time::deltaTime();
    const float scaledSpeed = m_Speed * dt;
    m_ScoreAccum += scaledSpeed;
    m_CurrentZoneDistance += scaledSpeed;
    const int intScore = static_cast<int>(std::floor(m_ScoreAccum));
    // Only whole units score and the rest is carried over: 1.3 units with a multiplier of 2 add 2
    // points and leave 0.3. Without the carry, frames shorter than one unit would score nothing.
    if (intScore != 0) AddScore(intScore);
    m_ScoreAccum -= static_cast<float>(intScore);
    m_TotalWorldDistance += scaledSpeed;
    m_CurrentSegmentDistance += scaledSpeed;

    // The overshoot is kept so the runner doesn't jump at the joint: 10.1 along a segment of
    // length 10 becomes 0.1 along the next.
    if (m_CurrentSegmentDistance > m_Segments.front()->worldLength()) {
        m_CurrentSegmentDistance -= m_Segments.front()->worldLength();
        m_PastSegments.push_back(m_Segments.front());
        m_Segments.erase(m_Segments.begin());
    }

    Vector3 currentPos;
    Quaternion currentRot;
    m_Segments.front()->GetPointAtInWorldUnit(m_CurrentSegmentDistance, currentPos, currentRot);
    engine::Transform& runner = characterController->transform();

    std::vector<GameObject*> clouds;
    if (parallaxRoot)
        for (const auto& c : parallaxRoot->children())
            if (!c->destroyed()) clouds.push_back(c.get());
    // The runner still stands at last frame's place here, so the difference is this frame's step.
    // At a ratio of 0.5, a step of 0.1 moves the clouds 0.05 and they seem to pass at half speed.
    // This has to come before the origin shift and before the runner is moved.
    const Vector3 parallax = (currentPos - runner.position()) * parallaxRatio;
    for (GameObject* c : clouds) c->transform().SetPosition(c->transform().position() + parallax);

    // The threshold is compared with the squared distance, so the shift happens beyond 100 units
    // from the origin, which keeps float positions precise.
    if (currentPos.sqrMagnitude() > k_FloatingOriginThreshold) {
        // Track and clouds all move by the same offset, so nothing changes relative to the runner.
        // New segments follow by themselves, as they join the last segment's exit.
        for (TrackSegment* s : m_Segments) s->transform().SetPosition(s->transform().position() - currentPos);
        for (TrackSegment* s : m_PastSegments) s->transform().SetPosition(s->transform().position() - currentPos);
        for (GameObject* c : clouds) c->transform().SetPosition(c->transform().position() - currentPos);
        // The old point refers to the world before the shift, so it is looked up again near the
        // origin.
        m_Segments.front()->GetPointAtInWorldUnit(m_CurrentSegmentDistance, currentPos, currentRot);
    }

    runner.SetRotation(currentRot);
    runner.SetPosition(currentPos);

    // Removing a cloud lowers the live count, so the next Update spawns another at the far end.
    for (GameObject* c : clouds)
        if (c->transform().localPosition().z < currentPos.z - k_CloudRemovalDistance) GameObject::Destroy(c);
    for (auto it = m_PastSegments.begin(); it != m_PastSegments.end();) {
        // The distance is negative because it lies behind: with the runner at z 91, a segment
        // placed at z 60 gives -31, below -30, and goes.
        if ((*it)->transform().position().z - currentPos.z < k_SegmentRemovalDistance) {
            (*it)->Cleanup();
            it = m_PastSegments.erase(it);
        } else {
            ++it;
        }
    }

    // These advance only while the runner moves, so waiting in the countdown doesn't raise the
    // chance of a collectible.
    m_TimeSincePowerup += dt;
    m_TimeSinceLastPremium += dt;
    m_TimeSinceLastDiamont += dt;

    // From 5 to 10 at 0.2 a second takes 25 seconds. The last step may pass maxSpeed slightly; the
    // next frame sets it back.
    if (m_Speed < maxSpeed)
        m_Speed += k_Acceleration * dt;
    else
        m_Speed = maxSpeed;

    // Rises in speedStep steps: at speed 7.5 of 5 to 10 it is 1 + floor(0.5 * 4) = 3, and at full
    // speed 5. maxSpeed must differ from minSpeed, or this divides by zero.
    m_Multiplier = 1 + static_cast<int>(std::floor((m_Speed - minSpeed) / (maxSpeed - minSpeed) * static_cast<float>(speedStep)));
    // Starts from the value just computed, so modifiers chain within a frame but don't pile up
    // from one frame to the next.
    for (const auto& [id, modify] : modifyMultiply) m_Multiplier = modify(m_Multiplier);

    PlayerData& profile = *PlayerData::instance();
    // The rank is kept in the profile, so a run must beat the next mark: from rank 2 it has to go
    // beyond 900 units in one run.
    if (m_TotalWorldDistance > static_cast<float>(profile.rank + 1) * kRankDistance) {
        profile.rank += 1;
        profile.Save();
    }
    profile.UpdateMissions(*this);
    if (MusicPlayer* music = MusicPlayer::instance()) music->UpdateVolumes(speedRatio());
}

// Wraps to the first zone after the last. The theme needs at least one zone, or the remainder
// divides by zero.
void TrackManager::ChangeZone() {
    m_CurrentZone = (m_CurrentZone + 1) % static_cast<int>(m_CurrentThemeData->zones.size());
    m_CurrentZoneDistance = 0;
}

void TrackManager::SpawnNewSegment() {
    // The zone's distance counts what the runner has covered, while the segment made here lies at
    // the far end of the queue, so a new zone is reached only some segments later.
    if (m_CurrentThemeData->zones[static_cast<std::size_t>(m_CurrentZone)].length < m_CurrentZoneDistance) ChangeZone();
    const auto& templates = m_CurrentThemeData->zones[static_cast<std::size_t>(m_CurrentZone)].templateList;
    const int count = static_cast<int>(templates.size());
    int segmentUse = Random::Range(0, count);
    // Avoids the same template twice in a row: with 4 templates, drawing 3 after 3 gives 0. A list
    // with a single template still repeats.
    if (segmentUse == m_PreviousSegment) segmentUse = (segmentUse + 1) % count;
    m_PreviousSegment = segmentUse;

    GameObject* made = GameObject::Instantiate(templates[static_cast<std::size_t>(segmentUse)]->gameObject());
    TrackSegment& segment = *made->GetComponent<TrackSegment>();

    Vector3 exitPoint;
    Quaternion exitRotation;
    if (!m_Segments.empty()) {
        m_Segments.back()->GetPointAt(1.f, exitPoint, exitRotation);
    } else {
        exitPoint = transform().position();
        exitRotation = transform().rotation();
    }
    // Turned first, because the entry point read below is in world space and moves with the
    // rotation.
    made->transform().SetRotation(exitRotation);
    Vector3 entryPoint;
    Quaternion entryRotation;
    segment.GetPointAt(0.f, entryPoint, entryRotation);
    // Makes the entry meet the exit: with the exit at z 40, the root at 0 and the entry at -5, the
    // root goes to 45.
    made->transform().SetPosition(exitPoint + (made->transform().position() - entryPoint));

    segment.manager = this;
    // Half of the segments are flipped left to right for variety. The object root gets the inverse
    // scale, and -1 * -1 = 1 keeps what stands under it unmirrored. This precedes SpawnObstacle,
    // which relies on the final shape.
    const float mirror = Random::value() > 0.5f ? -1.f : 1.f;
    made->transform().SetLocalScale({mirror, 1, 1});
    segment.objectRoot->transform().SetLocalScale({1.f / mirror, 1, 1});

    if (m_SafeSegementLeft <= 0)
        SpawnObstacle(segment);
    else
        m_SafeSegementLeft -= 1;
    m_Segments.push_back(&segment);
}

void TrackManager::SpawnObstacle(TrackSegment& segment) {
    if (!segment.possibleObstacles.empty())
        for (float t : segment.obstaclePositions) {
            Obstacle* chosen = segment.possibleObstacles[static_cast<std::size_t>(
                Random::Range(0, static_cast<int>(segment.possibleObstacles.size())))];
            chosen->Spawn(segment, t);
        }
    // Runs after the obstacles are placed, since lanes are tested against them, and also for
    // segments that have none.
    SpawnCoinAndPowerup(segment);
}

void TrackManager::SpawnCoinAndPowerup(TrackSegment& segment) {
    const float length = segment.worldLength();
    int currentLane = Random::Range(0, 3);
    float powerupChance = Clamp01(std::floor(m_TimeSincePowerup) * kPowerupChancePerSecond);
    float premiumChance = Clamp01(std::floor(m_TimeSinceLastPremium) * kPremiumChancePerSecond);
    float diamondChance = Clamp01(std::floor(m_TimeSinceLastDiamont) * kDiamondChancePerSecond);
    const int obstacleMask = 1 << RunnerLayers::kObstacle;
    // Without a database the list is empty. The conditional yields a temporary vector, which the
    // reference keeps alive until the function returns.
    const auto& powerups = consumableDatabase ? consumableDatabase->consumbales : std::vector<Consumable*>{};

    for (float distance = 0; distance < length; distance += kCoinStep) {
        Vector3 position;
        Quaternion rotation;
        segment.GetPointAtInWorldUnit(distance, position, rotation);
        const Vector3 right = rotation * Vector3::right();
        // Lanes 0, 1 and 2 lie at -laneOffset, 0 and +laneOffset across the track's heading at
        // this point.
        auto laneAt = [&](int lane) { return position + right * (static_cast<float>(lane - 1) * laneOffset); };

        bool laneValid = true;
        int testedLane = currentLane;
        // Coins stay in one lane until an obstacle blocks it, then move to the next free one. From
        // lane 1 the order is 1, 2, 0; back at 1, all three are blocked and this place stays
        // empty.
        while (engine::Physics::CheckSphere(laneAt(testedLane), kLaneCheckRadius, obstacleMask)) {
            testedLane = (testedLane + 1) % 3;
            if (testedLane == currentLane) {
                laneValid = false;
                break;
            }
        }
        currentLane = testedLane;
        if (!laneValid) continue;
        const Vector3 at = laneAt(currentLane);

        if (Random::value() < powerupChance) {
            if (powerups.empty()) continue;
            Consumable* picked = powerups[static_cast<std::size_t>(Random::Range(0, static_cast<int>(powerups.size())))];
            // The place is left empty, but timer and chance stay as they are, so a later place can
            // still get a power-up.
            if (!picked->canBeSpawned) continue;
            m_TimeSincePowerup = 0;
            // The chance was computed once for the segment, so it is zeroed as well as the timer;
            // this limits a segment to one power-up.
            powerupChance = 0;
            GameObject* p = GameObject::Instantiate(picked->gameObject());
            p->transform().SetPosition(at);
            p->transform().SetRotation(rotation);
            // Attached to the segment itself, so it is destroyed with it. Under
            // collectibleTransform, Cleanup would hand it to the coin pool.
            p->SetParent(&segment.gameObject(), true);
        } else if (premiumChance > kPremiumLevel) {
            m_TimeSinceLastPremium = 0;
            premiumChance = 0;
            GameObject* p = GameObject::Instantiate(*m_CurrentThemeData->premiumCollectible);
            p->transform().SetPosition(at);
            p->transform().SetRotation(rotation);
            p->SetParent(&segment.gameObject(), true);
        } else if (diamondChance > kDiamondLevel) {
            m_TimeSinceLastDiamont = 0;
            diamondChance = 0;
            GameObject* p = GameObject::Instantiate(*m_CurrentThemeData->DiamontCollectible);
            p->transform().SetPosition(at);
            p->transform().SetRotation(rotation);
            p->SetParent(&segment.gameObject(), true);
        } else {
            GameObject* coin = Coin::coinPool->Get(at, rotation);
            // Cleanup looks here for the coins it returns to the pool.
            coin->SetParent(segment.collectibleTransform, true);
        }
    }
}

void TrackManager::SpawnCloud() {
    const ThemeData& theme = *m_CurrentThemeData;
    float zBase = 0;
    // New clouds are added last, so the search from the end finds the newest live one, and the
    // next is set beyond it. With none left, the row starts from 0.
    for (auto it = parallaxRoot->children().rbegin(); it != parallaxRoot->children().rend(); ++it)
        if (!(*it)->destroyed()) {
            zBase = (*it)->transform().position().z + theme.cloudMinimumDistance.z;
            break;
        }
    GameObject* cloud = GameObject::Instantiate(
        *theme.cloudTemplates[static_cast<std::size_t>(Random::Range(0, static_cast<int>(theme.cloudTemplates.size())))], parallaxRoot);
    // Drawn in separate steps, because operands within one expression may be evaluated in any
    // order and a fixed seed would then not fix the layout.
    const float r1 = Random::value(), r2 = Random::value(), r3 = Random::value();
    const Vector3& min = theme.cloudMinimumDistance;
    const Vector3& spread = theme.cloudSpread;
    // Each offset is centred on the minimum distance: a spread of 10 gives -5 to +5 around it.
    cloud->transform().SetLocalPosition(Vector3::up() * (min.y + (r1 - 0.5f) * spread.y) +
                                        Vector3::forward() * (zBase + (r2 - 0.5f) * spread.z) +
                                        Vector3::right() * (min.x + (r3 - 0.5f) * spread.x));
    // Varies the size between 0.75 and 1.25 times the template's.
    cloud->transform().SetLocalScale(cloud->transform().localScale() * (1.f + (Random::value() - 0.5f) * 0.5f));
    cloud->transform().SetLocalRotation(Quaternion::AngleAxis(Random::value() * 360.f, Vector3::up()));
}
