#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class MeshFilter;
}
class CharacterInputController;
class ConsumableDatabase;
class TrackSegment;
struct ThemeData;

// Builds the runner's track ahead of the character from the theme's segments, moves the
// character along it at a speed growing from minSpeed to maxSpeed, counts distance and
// score, places obstacles and collectibles on the three lanes, removes what lies behind,
// and moves the whole world back towards the origin when the character gets far from it.
// It also runs the countdown before each start.
class TrackManager : public engine::Behaviour {
public:
    using MultiplierModifier = std::function<int(int)>;

    static TrackManager* instance() { return s_Instance; }
    static constexpr const char* s_StartHash = "Start";

    // Functions applied to the multiplier each frame, in order; AddMultiplyModifier gives
    // the id that removes one.
    int AddMultiplyModifier(MultiplierModifier f);
    void RemoveMultiplyModifier(int id);

    CharacterInputController* characterController = nullptr;
    float minSpeed = 5;
    float maxSpeed = 10;
    int speedStep = 4;
    float laneOffset = 1;
    bool invincible = false;
    std::shared_ptr<ConsumableDatabase> consumableDatabase;
    engine::MeshFilter* skyMeshFilter = nullptr;
    engine::GameObject* parallaxRoot = nullptr;
    float parallaxRatio = 0.5f;

    static constexpr float k_FloatingOriginThreshold = 10000;
    static constexpr float k_CountdownToStartLength = 5;
    static constexpr float k_CountdownSpeed = 1.5f;
    static constexpr float k_StartingSegmentDistance = 2;
    static constexpr int k_StartingSafeSegments = 2;
    static constexpr int k_StartingCoinPoolSize = 256;
    static constexpr int k_DesiredSegmentCount = 10;
    static constexpr float k_SegmentRemovalDistance = -30;
    static constexpr float k_Acceleration = 0.2f;
    static constexpr float k_CloudRemovalDistance = 50;

    int trackSeed() const { return m_TrackSeed; }
    void SetTrackSeed(int seed) { m_TrackSeed = seed; }
    float timeToStart() const { return m_TimeToStart; }
    int score() const { return m_Score; }
    int multiplier() const { return m_Multiplier; }
    float speed() const { return m_Speed; }
    float speedRatio() const { return (m_Speed - minSpeed) / (maxSpeed - minSpeed); }
    TrackSegment* currentSegment() const { return m_Segments.empty() ? nullptr : m_Segments.front(); }
    const std::vector<TrackSegment*>& segments() const { return m_Segments; }
    const std::vector<TrackSegment*>& pastSegments() const { return m_PastSegments; }
    const std::shared_ptr<ThemeData>& currentTheme() const { return m_CurrentThemeData; }
    bool isMoving() const { return m_IsMoving; }
    bool isRerun() const { return m_Rerun; }
    void SetIsRerun(bool rerun) { m_Rerun = rerun; }
    float worldDistance() const { return m_TotalWorldDistance; }
    int currentZone() const { return m_CurrentZone; }

    // A run starts: a fresh one sets up the character, the theme and the coin pool; a
    // second chance keeps the track. Either way the countdown runs.
    void Begin();
    // The run is over: the track, the character and the clouds go.
    void End();
    void StartMove(bool isRestart = true);
    void StopMove();
    void AddScore(int amount);
    // A power-up still held in reserve goes back to the profile's stock.
    void ReturnHeldPowerup();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // The seed a run gets from the clock: the low 32 bits of the local date and time in
    // ticks of 100 ns since the year 1 (the phone's clock, read as UTC here).
    static std::uint32_t ClockSeed();

private:
    engine::Routine WaitToStart();
    void SpawnNewSegment();
    void SpawnObstacle(TrackSegment& segment);
    void SpawnCoinAndPowerup(TrackSegment& segment);
    void ChangeZone();
    void SpawnCloud();
    void DestroyClouds();

    static inline TrackManager* s_Instance = nullptr;

    std::vector<std::pair<int, MultiplierModifier>> modifyMultiply;
    int nextModifierId_ = 1;
    float m_TimeToStart = -1;
    int m_TrackSeed = -1;
    float m_CurrentSegmentDistance = 0;
    float m_TotalWorldDistance = 0;
    bool m_IsMoving = false;
    float m_Speed = 0;
    float m_TimeSincePowerup = 0;
    float m_TimeSinceLastPremium = 0;
    float m_TimeSinceLastDiamont = 0;
    int m_Multiplier = 1;
    std::vector<TrackSegment*> m_Segments;
    std::vector<TrackSegment*> m_PastSegments;
    int m_SafeSegementLeft = 0;
    std::shared_ptr<ThemeData> m_CurrentThemeData;
    int m_CurrentZone = 0;
    float m_CurrentZoneDistance = 0;
    int m_PreviousSegment = -1;
    int m_Score = 0;
    float m_ScoreAccum = 0;
    bool m_Rerun = false;
};
