#pragma once
#include <memory>

#include "engine/core/Behaviour.h"

class BirdMove;
namespace engine {
class GUISkin;
}

// The run's score and the best score: a point at each side-wall touch, shown each frame
// on the object's text mesh. The best is stored in "highScore" when the play scene ends.
//
// Error line: "Couldn't find an object with tag 'Player' . " (no bird at the start).
class Score : public engine::Behaviour {
public:
    static inline int score = 0;
    static inline int highScore = 0;
    static inline Score* instance = nullptr;

    std::shared_ptr<engine::GUISkin> skin;
    BirdMove* bird = nullptr;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void AddPoint();
};
