/*
 * Keeps the shared profile and its open missions. Create makes the instance, then fills it through
 * Read or, when there is no file, through NewSave; Read itself falls back to NewSave for a file it
 * cannot use. During a run the missions are started and updated together, and ClaimMission pays
 * for one and draws its replacement. Consume, Add and ClaimMission save by themselves, while
 * InsertScore leaves the saving to its caller.
 */
#include "minigames/action/runner/PlayerData.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/io/DataFolders.h"
#include "engine/io/Resources.h"
#include "engine/util/Random.h"
#include "minigames/action/runner/AssetBundlesDatabaseHandler.h"
#include "minigames/action/runner/SaveFile.h"

using engine::Log;

namespace {
constexpr const char* kAsideSuffix = ".broken";

// Moves a save file that cannot be read out of the way, never over an earlier one, and
// returns the name it now has ("" when it could not be moved).
std::string MoveAside() {
    namespace fs = std::filesystem;
    const fs::path folder = engine::DataFolders::Writable();
    const std::string base = std::string(PlayerData::kSaveFileName) + kAsideSuffix;
    std::string name = base;
    std::error_code ec;
    // Tries save.bin.broken, then save.bin.broken2, save.bin.broken3 and so on, since a rename can
    // replace an existing file. The error code keeps these calls from throwing.
    for (int n = 2; fs::exists(folder / name, ec); ++n) name = base + std::to_string(n);
    fs::rename(folder / PlayerData::kSaveFileName, folder / name, ec);
    return ec ? std::string() : name;
}
} // namespace

void PlayerData::Create() {
    if (!m_Instance) m_Instance = std::make_unique<PlayerData>();
    AssetBundlesDatabaseHandler::LoadUnlessLoaded();
    m_Instance->saveFile = (engine::DataFolders::Writable() / kSaveFileName).string();
    if (engine::Resources::FileExists(kSaveFileName))
        m_Instance->Read();
    else
        NewSave();
    // Matters for a file that was read with fewer than two missions; after NewSave it adds
    // nothing.
    m_Instance->CheckMissionsCount();
}

void PlayerData::NewSave() {
    PlayerData& p = *m_Instance;
    p.characters.clear();
    p.themes.clear();
    p.missions.clear();
    p.characterAccessories.clear();
    p.consumables.clear();
    p.usedCharacter = 0;
    p.usedTheme = 0;
    p.usedAccessory = -1;
    p.coins = 0;
    p.premium = 0;
    p.characters.push_back(kDefaultCharacter);
    p.themes.push_back(kDefaultTheme);
    p.ftueLevel = 0;
    p.rank = 0;
    p.CheckMissionsCount();
    p.Save();
}

void PlayerData::Read() {
    std::string error;
    auto bytes = engine::Resources::ReadFile(kSaveFileName);
    // An unreadable file and one that SaveFile rejects end the same way; only the message differs.
    if (bytes && SaveFile::Read(*bytes, *this, error)) return;
    if (!bytes) error = "cannot be read";
    const std::string aside = MoveAside();
    Log::Error(std::string(kSaveFileName) + ": " + error + "; " +
               (aside.empty() ? std::string("it could not be moved aside") : "moved aside as " + aside) +
               "; a new profile starts");
    // Nothing of a broken file is kept.
    const std::string file = saveFile;
    *this = PlayerData();
    // The assignment above wiped the path as well. It is needed because NewSave alone would keep
    // high scores, a name or volumes that a broken file had already filled in.
    saveFile = file;
    NewSave();
}

void PlayerData::Save() { engine::Resources::WriteFileAtomic(kSaveFileName, SaveFile::Write(*this)); }

void PlayerData::Consume(ConsumableType type) {
    auto it = consumables.find(type);
    if (it == consumables.end()) return;
    // Using the last one removes the entry, so the next Consume of that kind finds nothing and
    // does not save.
    if (--it->second <= 0) consumables.erase(it);
    Save();
}

void PlayerData::Add(ConsumableType type) {
    consumables[type] += 1;
    Save();
}

void PlayerData::CheckMissionsCount() {
    while (missions.size() < static_cast<std::size_t>(kOpenMissions)) AddMission();
}

void PlayerData::AddMission() {
    // Drawn without regard to the missions already open, so two of the same type can be open at
    // once.
    const int type = engine::Random::Range(0, static_cast<int>(MissionBase::MissionType::MAX));
    auto mission = MissionBase::GetNewMissionFromType(type);
    mission->Created();
    missions.push_back(std::move(mission));
}

void PlayerData::StartRunMissions(TrackManager& track) {
    for (const auto& m : missions) m->RunStart(track);
}

void PlayerData::UpdateMissions(TrackManager& track) {
    for (const auto& m : missions) m->Update(track);
}

bool PlayerData::AnyMissionComplete() const {
    return std::any_of(missions.begin(), missions.end(), [](const auto& m) { return m->isComplete(); });
}

void PlayerData::ClaimMission(const std::shared_ptr<MissionBase>& mission) {
    auto it = std::find(missions.begin(), missions.end(), mission);
    if (it == missions.end()) return;
    // Paid before the erase, since `mission` may refer to the very element that is removed. A
    // mission already claimed is no longer found, so it is not paid twice.
    premium += mission->reward;
    missions.erase(it);
    CheckMissionsCount();
    Save();
}

int PlayerData::GetScorePlace(int score) const {
    // A binary search over the list ordered best first; an equal score gives the place of
    // an equal entry.
    HighscoreEntry probe;
    probe.score = score;
    // For 250 among 300, 200 and 100: mid 1 holds the lower 200, so hi becomes 0; mid 0 holds 300,
    // so lo becomes 1, and 1 is the place. An empty list gives 0.
    int lo = 0, hi = static_cast<int>(highscores.size()) - 1;
    while (lo <= hi) {
        const int mid = lo + (hi - lo) / 2;
        const int c = highscores[static_cast<std::size_t>(mid)].CompareTo(probe);
        if (c == 0) return mid;
        if (c < 0)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    return lo;
}

void PlayerData::InsertScore(int score, const std::string& name) {
    HighscoreEntry entry;
    entry.score = score;
    entry.name = name;
    // With ten better scores in the list, the new one goes in at index 10 and the trim below drops
    // it again.
    highscores.insert(highscores.begin() + GetScorePlace(score), std::move(entry));
    while (highscores.size() > static_cast<std::size_t>(kMaxHighscores)) highscores.pop_back();
}
