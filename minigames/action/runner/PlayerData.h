#pragma once
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "minigames/action/runner/ConsumableType.h"
#include "minigames/action/runner/HighscoreEntry.h"
#include "minigames/action/runner/MissionBase.h"

class TrackManager;

// The runner's profile, apart from the house's preferences: its coins and premium tokens,
// owned power-ups, characters, accessories and themes, the choices in use, the high
// scores, the open missions, the volumes, the first-run level, the rank and the notice
// flag. One shared instance, written whole to "save.bin" in the writable data folder
// after every change (SaveFile holds the format).
class PlayerData {
public:
    static constexpr int s_Version = 11;
    static constexpr float kVolumeNotSet = std::numeric_limits<float>::lowest();
    static constexpr const char* kSaveFileName = "save.bin";
    static constexpr const char* kDefaultCharacter = "Jimmy";
    static constexpr const char* kDefaultTheme = "Day";
    static constexpr int kMaxHighscores = 10;
    static constexpr int kOpenMissions = 2;

    // The shared profile; none before the first Create().
    static PlayerData* instance() { return m_Instance.get(); }
    // Makes the profile when there is none yet, then reads save.bin (or saves a new
    // profile when there is no file) and fills the missions up to two. The first call, and
    // any later one while the packages are neither loaded nor loading, starts the loading
    // of the character and theme packages.
    static void Create();
    // A new profile: "Jimmy" and "Day" only, no coins, premium, power-ups or rank, two new
    // missions; high scores, name, notice flag and volumes stay. Saved.
    static void NewSave();
    // Forgets the shared profile (a test's fresh start).
    static void ResetForTests() { m_Instance.reset(); }

    void Read();
    void Save();

    void Consume(ConsumableType type);
    void Add(ConsumableType type);
    void AddCharacter(const std::string& name) { characters.push_back(name); }
    void AddTheme(const std::string& name) { themes.push_back(name); }
    void AddAccessory(const std::string& key) { characterAccessories.push_back(key); }

    void CheckMissionsCount();
    void AddMission();
    void StartRunMissions(TrackManager& track);
    void UpdateMissions(TrackManager& track);
    bool AnyMissionComplete() const;
    void ClaimMission(const std::shared_ptr<MissionBase>& mission);

    int GetScorePlace(int score) const;
    void InsertScore(int score, const std::string& name);

    std::string saveFile;
    int coins = 0;
    int premium = 0;
    std::map<ConsumableType, int> consumables;
    std::vector<std::string> characters;
    int usedCharacter = 0;
    int usedAccessory = -1;
    std::vector<std::string> characterAccessories;
    std::vector<std::string> themes;
    int usedTheme = 0;
    std::vector<HighscoreEntry> highscores;
    std::vector<std::shared_ptr<MissionBase>> missions;
    std::string previousName = "Jimmy";
    bool licenceAccepted = false;
    float masterVolume = kVolumeNotSet;
    float musicVolume = kVolumeNotSet;
    float masterSFXVolume = kVolumeNotSet;
    int ftueLevel = 0;
    int rank = 0;

private:
    static inline std::unique_ptr<PlayerData> m_Instance;
};
