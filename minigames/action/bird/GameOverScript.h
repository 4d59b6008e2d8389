#pragma once
#include <string>

#include "minigames/action/bird/PressedSprite.h"

// A button of the bird game's game-over object: it asks for an interstitial and loads the
// scene `Level`, the bird heading right and no pickup waiting; while it is shown the back
// key plays again (no interstitial).
class GameOverScript : public PressedSprite {
public:
    std::string Level;

    void Update() override;

protected:
    void Click() override;

private:
    void Leave(const std::string& scene);
};
