/*
 * Turns a player profile into a flat run of bytes and back. Write puts the version first and then
 * the fields with no tags between them, so its sequence of calls is the format, and Read has to
 * take the same types in the same order. Read works on a copy of the profile, lets the version
 * decide which later fields to expect, repairs empty lists and bad indices, and only then moves
 * the copy over the caller's profile.
 */
#include "minigames/action/runner/SaveFile.h"

#include "engine/core/Log.h"
#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"
#include "minigames/action/runner/PlayerData.h"

using engine::BinaryReader;
using engine::BinaryWriter;
using engine::Log;

namespace {
constexpr const char* kLogPrefix = "save.bin: ";
constexpr const char* kOldRaccoon = "Racoon";
constexpr const char* kRaccoon = "Raccoon";
constexpr std::size_t kPairBytes = 8;       // power-up kind and count
constexpr std::size_t kStringMinBytes = 1;  // an empty string is its length byte
// Least bytes a score can take: the length byte of an empty name and a 4-byte score, 5 in all.
constexpr std::size_t kScoreMinBytes = kStringMinBytes + 4;
// Type, progress, max and reward, 4 bytes each.
constexpr std::size_t kMissionBytes = 16;

void WriteList(BinaryWriter& w, const std::vector<std::string>& list) {
    w.WriteInt32(static_cast<std::int32_t>(list.size()));
    for (const auto& s : list) w.WriteString(s);
}

std::vector<std::string> ReadList(BinaryReader& r) {
    std::vector<std::string> list(static_cast<std::size_t>(r.ReadCount(kStringMinBytes)));
    for (auto& s : list) s = r.ReadString();
    return list;
}

// The search resumes after the inserted text, so a replacement is not searched again: "Racoon"
// becomes "Raccoon" and the next search starts at position 7.
void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
}

// An index into a list of `size` names, or 0 (logged) when it points outside.
int CheckedIndex(int index, std::size_t size, const char* what) {
    if (index >= 0 && static_cast<std::size_t>(index) < size) return index;
    Log::Warning(std::string(kLogPrefix) + "used " + what + " " + std::to_string(index) + " is outside the " +
                 std::to_string(size) + " owned; the first is used");
    // Both -1 and an index of 3 into a list of 3 end up here.
    return 0;
}

void EnsureOne(std::vector<std::string>& list, const char* fallback, const char* what) {
    if (!list.empty()) return;
    Log::Warning(std::string(kLogPrefix) + "no " + what + " owned; \"" + fallback + "\" is given");
    list.push_back(fallback);
}
} // namespace

std::vector<std::uint8_t> SaveFile::Write(const PlayerData& p) {
    BinaryWriter w;
    w.WriteInt32(PlayerData::s_Version);
    w.WriteInt32(p.coins);
    w.WriteInt32(static_cast<std::int32_t>(p.consumables.size()));
    // Each entry is written as a kind and a count, the 8 bytes counted by kPairBytes.
    for (const auto& [type, count] : p.consumables) {
        w.WriteInt32(static_cast<std::int32_t>(type));
        w.WriteInt32(count);
    }
    WriteList(w, p.characters);
    w.WriteInt32(p.usedCharacter);
    WriteList(w, p.characterAccessories);
    WriteList(w, p.themes);
    w.WriteInt32(p.usedTheme);
    w.WriteInt32(p.premium);
    w.WriteInt32(static_cast<std::int32_t>(p.highscores.size()));
    for (const auto& h : p.highscores) {
        w.WriteString(h.name);
        w.WriteInt32(h.score);
    }
    w.WriteInt32(static_cast<std::int32_t>(p.missions.size()));
    for (const auto& m : p.missions) {
        // Read creates the mission object from this number; the three values that follow are then
        // put into it.
        w.WriteInt32(static_cast<std::int32_t>(m->GetMissionType()));
        w.WriteFloat(m->progress);
        w.WriteFloat(m->max);
        w.WriteInt32(m->reward);
    }
    w.WriteString(p.previousName);
    w.WriteBool(p.licenceAccepted);
    w.WriteFloat(p.masterVolume);
    w.WriteFloat(p.musicVolume);
    w.WriteFloat(p.masterSFXVolume);
    w.WriteInt32(p.ftueLevel);
    w.WriteInt32(p.rank);
    return w.bytes();
}

bool SaveFile::Read(const std::vector<std::uint8_t>& bytes, PlayerData& profile, std::string& error) {
    // Everything is read into a copy first, so a file that breaks off changes nothing.
    PlayerData p = profile;
    std::vector<std::string> notes;  // logged only once the whole file has been read
    try {
        BinaryReader r(bytes);
        const int version = r.ReadInt32();
        if (version > PlayerData::s_Version || version < kOldestVersion) {
            error = "version " + std::to_string(version) + " is not one this game reads (" + std::to_string(kOldestVersion) +
                    " to " + std::to_string(PlayerData::s_Version) + ")";
            return false;
        }
        p.coins = r.ReadInt32();
        p.consumables.clear();
        const int kinds = r.ReadCount(kPairBytes);
        for (int i = 0; i < kinds; ++i) {
            // The kind is read in a statement of its own: an assignment evaluates its right side
            // first, so a single statement would take the kind for the count. A kind that occurs
            // twice keeps its last count.
            const int type = r.ReadInt32();
            p.consumables[static_cast<ConsumableType>(type)] = r.ReadInt32();
        }
        p.characters = ReadList(r);
        // Only character names are respelled, and only those from files below the current version.
        if (version < PlayerData::s_Version)
            for (auto& name : p.characters) ReplaceAll(name, kOldRaccoon, kRaccoon);
        p.usedCharacter = r.ReadInt32();
        p.characterAccessories = ReadList(r);
        p.themes = ReadList(r);
        p.usedTheme = r.ReadInt32();
        if (version >= 2) p.premium = r.ReadInt32();
        if (version >= 3) {
            // The copy still holds the scores from memory, so without this the file's scores would
            // be added after them.
            p.highscores.clear();
            const int count = r.ReadCount(kScoreMinBytes);
            for (int i = 0; i < count; ++i) {
                HighscoreEntry e;
                e.name = r.ReadString();
                e.score = r.ReadInt32();
                p.highscores.push_back(std::move(e));
            }
        }
        if (version >= 4) {
            p.missions.clear();
            const int count = r.ReadCount(kMissionBytes);
            for (int i = 0; i < count; ++i) {
                const int type = r.ReadInt32();
                const float progress = r.ReadFloat();
                const float max = r.ReadFloat();
                const int reward = r.ReadInt32();
                // All four values have been read by now, so skipping an unknown type leaves the
                // reader at the start of the next mission.
                auto mission = MissionBase::GetNewMissionFromType(type);
                if (!mission) {
                    notes.push_back(std::string(kLogPrefix) + "mission type " + std::to_string(type) + " is not known; it is skipped");
                    continue;
                }
                mission->progress = progress;
                mission->max = max;
                mission->reward = reward;
                p.missions.push_back(std::move(mission));
            }
        }
        // From here on a file may be too old for a block: version 8 sets the name and the licence
        // flag but leaves the volumes, ftueLevel and rank as they were in memory.
        if (version >= 7) p.previousName = r.ReadString();
        if (version >= 8) p.licenceAccepted = r.ReadBool();
        if (version >= 9) {
            p.masterVolume = r.ReadFloat();
            p.musicVolume = r.ReadFloat();
            p.masterSFXVolume = r.ReadFloat();
        }
        if (version >= 10) {
            p.ftueLevel = r.ReadInt32();
            p.rank = r.ReadInt32();
        }
    } catch (const BinaryReader::Error& e) {
        error = e.what();
        // Only the copy has been changed so far, and it is dropped here.
        return false;
    }
    for (const auto& n : notes) Log::Warning(n);
    // The lists are filled before the indices are checked, because an index that is put right
    // becomes 0 and needs an entry there.
    EnsureOne(p.characters, PlayerData::kDefaultCharacter, "character");
    EnsureOne(p.themes, PlayerData::kDefaultTheme, "theme");
    p.usedCharacter = CheckedIndex(p.usedCharacter, p.characters.size(), "character");
    p.usedTheme = CheckedIndex(p.usedTheme, p.themes.size(), "theme");
    profile = std::move(p);
    return true;
}
