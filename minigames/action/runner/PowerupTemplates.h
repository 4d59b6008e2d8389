#pragma once
#include <memory>

class ConsumableDatabase;

// The four power-up templates, built once (while the templates live) from the read-only
// file "runner/Powerups.json":
//
//   {"powerups": [{"kind": "CoinMagnet", "duration": 15, "icon": "Runner/Magnet",
//                  "mesh": "Magnet", "radius": 0.4, "sound": 1.5,
//                  "particle": {"duration": 1, "loop": false}}, ...]}
//
// with the kinds CoinMagnet, Score2Multiplier, Invincibility and ExtraLife. A missing or
// malformed file is logged and gives a database without power-ups; a malformed entry is
// logged and left out.
class PowerupTemplates {
public:
    static constexpr const char* kPath = "runner/Powerups.json";
    static std::shared_ptr<ConsumableDatabase> Database();

private:
    static inline std::shared_ptr<ConsumableDatabase> s_Database;
    static inline std::weak_ptr<int> s_Templates;
};
