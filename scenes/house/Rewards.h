#pragma once

namespace engine {
class GameObject;
}
class DailyManager;

// The living room's rewards: the field entry "OdeUNjivu", the daily button "DailyButton" with
// the day marks "Day1" to "Day5" and the reward panel "OpenReward", and the gift boxes
// "living-gift" and "LivingChest" with their popups.
struct RewardsObjects {
    engine::GameObject* fieldEntry;
    DailyManager* daily;
    engine::GameObject* gift;
    engine::GameObject* chest;
};
RewardsObjects BuildRewards(engine::GameObject* livingRoom, engine::GameObject* hudCanvas);
