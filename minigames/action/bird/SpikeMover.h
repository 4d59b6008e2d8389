#pragma once
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"
#include "engine/math/Vector3.h"

// A spike's slide, on each spike: told to expand, it follows a sine from where it stood
// (start + MoveVector x MoveRange x sin(elapsed x MoveSpeed)); told to retract, it jumps
// back there. The stop test reads the sine of the bare elapsed time, so with the usual
// speeds a spike follows the sine until it is retracted.
class SpikeMover : public engine::Behaviour {
public:
    static constexpr int kWallPlaces = 11;
    using Wall = std::array<engine::ObjectRef, kWallPlaces>;

    bool Expand = false;
    bool Retract = false;
    bool work = false;
    engine::Vector3 MoveVector{0, 1, 0};
    float MoveRange = 2.f;
    float MoveSpeed = 0.5f;
    float time = 0.f;
    engine::Vector3 startPosition{};

    void Start() override;
    void Update() override;

    // Expands the spike at each place whose pattern entry is above 0.
    template <std::size_t N>
    static void ExpandWhere(const Wall& wall, const std::array<int, N>& pattern, int places) {
        for (int k = 0; k < places && k < kWallPlaces && static_cast<std::size_t>(k) < N; ++k)
            if (pattern[static_cast<std::size_t>(k)] > 0) Tell(wall[static_cast<std::size_t>(k)], true);
    }
    static void RetractAll(const Wall& wall);

protected:
    explicit SpikeMover(float speed, float direction, float stopAbove, bool scaledStop, bool retractClearsExpand)
        : MoveSpeed(speed), direction_(direction), stopAbove_(stopAbove), scaledStop_(scaledStop),
          retractClearsExpand_(retractClearsExpand) {}

private:
    static void Tell(const engine::ObjectRef& spike, bool expand);
    float direction_;
    float stopAbove_;
    bool scaledStop_;
    bool retractClearsExpand_;
};
