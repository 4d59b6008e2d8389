/*
 * Checks how a runner profile is saved to disk, read back, repaired and changed. Two pieces of
 * state run through the tests: the one PlayerData instance in memory and the save file in the
 * writable folder. PlayerData::Create joins them: it reads the file over the instance, or starts
 * and saves a new profile when there is nothing usable to read. A test therefore changes the
 * instance or edits bytes made by SaveFile::Write, calls Create again, and compares fields, bytes
 * or log lines. ResetForTests comes first where values left in memory must not hide what the file
 * gave.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/core/Log.h"
#include "engine/io/BinaryWriter.h"
#include "engine/io/DataFolders.h"
#include "engine/io/Resources.h"
#include "engine/util/Random.h"
#include "minigames/action/runner/PlayerData.h"
#include "minigames/action/runner/SaveFile.h"
#include "support/RunnerFixture.h"

using engine::Log;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Gives the tests raw access to the file beneath the profile, so that they can plant bytes a
// normal save would not hold.
class ProfileTest : public testkit::RunnerTest {
protected:
    // Needs a saved file to exist, since the result is dereferenced directly.
    Bytes File() const { return *engine::Resources::ReadFile(PlayerData::kSaveFileName); }
    // The temporary stream truncates an older file and closes at the end of the statement, so the
    // bytes are written out before the next Create reads them.
    void WriteFile(const Bytes& bytes) const {
        std::ofstream(std::filesystem::path(writable()) / PlayerData::kSaveFileName, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    bool Exists(const std::string& name) const { return std::filesystem::exists(std::filesystem::path(writable()) / name); }
    // Looks the instance up on each call, so it stays right after ResetForTests and a new Create.
    static PlayerData& P() { return *PlayerData::instance(); }

    // A profile with something in every field.
    static void Fill(PlayerData& p) {
        p.coins = 1234;
        p.premium = 56;
        p.consumables = {{ConsumableType::COIN_MAG, 2}, {ConsumableType::EXTRALIFE, 1}};
        p.characters = {"Jimmy", "Raccoon"};
        p.usedCharacter = 1;
        p.characterAccessories = {"Jimmy:Cap", "Raccoon:Glasses"};
        p.themes = {"Day", "Night"};
        p.usedTheme = 1;
        // The Š takes two bytes in UTF-8, so this name has four letters but five bytes, and a
        // round trip must keep them.
        p.highscores = {{"Ana", 900}, {"Šime", 450}};
        p.previousName = "Šime";
        p.licenceAccepted = true;
        p.masterVolume = -10.5f;
        p.musicVolume = -20;
        p.masterSFXVolume = 0;
        p.ftueLevel = 2;
        p.rank = 3;
        // Relies on missions that Create has already drawn, so Create must run before Fill. Type,
        // target and reward stay as drawn.
        p.missions[0]->progress = 120.5f;
    }
};

TEST_F(ProfileTest, ANewProfileIsWrittenByteForByte) {
    // The seed must be set before Create, because Create draws the two missions from the random
    // generator.
    engine::Random::InitState(7);
    PlayerData::Create();
    EXPECT_EQ(P().missions.size(), 2u);
    engine::BinaryWriter w;
    w.WriteInt32(11);  // version
    w.WriteInt32(0);   // coins
    w.WriteInt32(0);   // power-up kinds
    w.WriteInt32(1);
    w.WriteString("Jimmy");
    w.WriteInt32(0);  // used character
    w.WriteInt32(0);  // accessories
    w.WriteInt32(1);
    w.WriteString("Day");
    w.WriteInt32(0);  // used theme
    w.WriteInt32(0);  // premium
    w.WriteInt32(0);  // high scores
    w.WriteInt32(2);
    // The two missions seed 7 draws: a single run of 500 m (reward 1), a pickup of 3000
    // coins (reward 3).
    w.WriteInt32(0);
    // A mission record is type, progress, target and reward at four bytes each, 16 bytes in all.
    w.WriteFloat(0);
    w.WriteFloat(500);
    w.WriteInt32(1);
    w.WriteInt32(1);
    w.WriteFloat(0);
    w.WriteFloat(3000);
    // The reward is the target's place in its kind's list: 3000 is third after 1000 and 2000, so
    // it pays 3.
    w.WriteInt32(3);
    w.WriteString("Jimmy");
    w.WriteBool(false);
    // A new profile marks its three volumes as not set; real values come later from the mixer.
    for (int i = 0; i < 3; ++i) w.WriteFloat(PlayerData::kVolumeNotSet);
    w.WriteInt32(0);  // first-run level
    w.WriteInt32(0);  // rank
    // Thirteen integers outside the missions take 52 bytes, the strings 6 + 4 + 6 with a length
    // byte each, the missions 32, the flag 1 and the volumes 12: 113 together.
    EXPECT_EQ(File().size(), 113u);
    EXPECT_EQ(File(), w.bytes());
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(ProfileTest, AFullProfileComesBackAsItWasSaved) {
    PlayerData::Create();
    Fill(P());
    P().Save();
    const Bytes saved = File();
    // Without this, a field the reader passed over would keep its value in memory and the
    // comparison would still succeed.
    PlayerData::ResetForTests();
    PlayerData::Create();
    // Writing the loaded profile again and comparing bytes covers the saved fields that have no
    // check of their own below.
    EXPECT_EQ(SaveFile::Write(P()), saved);
    EXPECT_EQ(P().characters, (std::vector<std::string>{"Jimmy", "Raccoon"}));
    EXPECT_EQ(P().highscores[1].name, "Šime");
    EXPECT_EQ(P().consumables.at(ConsumableType::COIN_MAG), 2);
    EXPECT_EQ(P().missions[0]->progress, 120.5f);
    EXPECT_EQ(P().masterVolume, -10.5f);
    EXPECT_EQ(P().usedAccessory, -1);  // not saved
    EXPECT_TRUE(Log::Lines().empty());
}

// A file written with `edit` applied to the record of a full profile.
struct BadFile {
    const char* label;
    Bytes bytes;
    // Text that the log line must contain for this case.
    std::string reason;
};

TEST_F(ProfileTest, ABrokenFileIsReportedMovedAsideAndANewProfileStarts) {
    PlayerData::Create();
    Fill(P());
    const Bytes full = SaveFile::Write(P());
    // Overwrites four bytes, lowest first, as the file stores integers. Going through an unsigned
    // value keeps the shift well defined for negatives: -3 becomes FD FF FF FF.
    auto withInt = [&](std::size_t at, std::int32_t v) {
        Bytes b = full;
        for (int i = 0; i < 4; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i));
        return b;
    };
    // Byte 8 holds the count of power-up kinds, byte 28 the count of characters, byte 32
    // the first character name's length.
    Bytes longPrefix = full;
    longPrefix.erase(longPrefix.begin() + 32);
    // The high bit of a length byte says that another follows. Here five bytes in a row carry it,
    // so a sixth would be needed and the reader must give up at its limit of five.
    longPrefix.insert(longPrefix.begin() + 32, {0x85, 0x80, 0x80, 0x80, 0x80, 0x00});
    Bytes pastEnd = full;
    // 0x7F is the largest length that fits in one byte. The case below cuts the file to 60 bytes,
    // which leaves 27 after the prefix for a string of 127.
    pastEnd[32] = 0x7F;
    std::vector<BadFile> cases = {
        {"huge count", withInt(8, 0x7FFFFFFF), "count 2147483647 larger than the bytes left at byte 8"},
        {"negative count", withInt(8, -3), "negative count -3 at byte 8"},
        {"over-long length prefix", longPrefix, "string length prefix longer than 5 bytes at byte 32"},
        {"string past the end", Bytes(pastEnd.begin(), pastEnd.begin() + 60), "string of 127 bytes runs past the end at byte 32"},
        {"version 5", withInt(0, 5), "version 5 is not one this game reads (6 to 11)"},
        {"version 12", withInt(0, 12), "version 12 is not one this game reads (6 to 11)"},
    };
    // Adds every shorter prefix, from an empty file to one that lacks just its last byte, so a cut
    // inside any field has to be noticed.
    for (std::size_t n = 0; n < full.size(); ++n) cases.push_back({"truncated", Bytes(full.begin(), full.begin() + static_cast<long>(n)), ""});

    int moved = 0;
    for (const BadFile& c : cases) {
        SCOPED_TRACE(std::string(c.label) + " (" + std::to_string(c.bytes.size()) + " bytes)");
        WriteFile(c.bytes);
        Log::Clear();
        PlayerData::Create();
        ++moved;
        // Files set aside earlier are kept, so names count up: save.bin.broken, then
        // save.bin.broken2, save.bin.broken3 and so on.
        const std::string aside = moved == 1 ? "save.bin.broken" : "save.bin.broken" + std::to_string(moved);
        // Stops the test here if the count is wrong, since the next line indexes the first entry.
        ASSERT_EQ(Log::Lines().size(), 1u);
        const std::string& line = Log::Lines()[0];
        EXPECT_EQ(line.rfind("save.bin: ", 0), 0u) << line;
        EXPECT_NE(line.find(c.reason), std::string::npos) << line;
        EXPECT_NE(line.find("moved aside as " + aside + "; a new profile starts"), std::string::npos) << line;
        EXPECT_TRUE(Exists(aside));
        // Memory still held the values from Fill when Create ran, so these checks show that a
        // failed read leaves none of them behind.
        EXPECT_EQ(P().coins, 0);
        EXPECT_EQ(P().characters, std::vector<std::string>{"Jimmy"});
        EXPECT_TRUE(P().highscores.empty());
        EXPECT_EQ(P().missions.size(), 2u);
        Fill(P());  // the next case starts from a full profile in memory again
    }
    // The new profile was saved in place of each broken file.
    PlayerData::ResetForTests();
    Log::Clear();
    PlayerData::Create();
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(ProfileTest, AVersion10FileRenamesTheRacoon) {
    PlayerData::Create();
    P().characters = {"Racoon", "Jimmy"};
    Bytes bytes = SaveFile::Write(P());
    // The version is stored lowest byte first, so changing byte 0 turns 11 into 10 and leaves the
    // rest of the record as it was.
    bytes[0] = 10;
    WriteFile(bytes);
    PlayerData::Create();
    EXPECT_EQ(P().characters, (std::vector<std::string>{"Raccoon", "Jimmy"}));
    // The current version keeps the name as written.
    P().characters = {"Racoon"};
    P().Save();
    PlayerData::Create();
    EXPECT_EQ(P().characters, std::vector<std::string>{"Racoon"});
}

TEST_F(ProfileTest, OddButReadableFieldsArePutRightAndLogged) {
    PlayerData::Create();
    P().characters.clear();
    P().themes = {"Day"};
    P().usedTheme = 4;
    Bytes bytes = SaveFile::Write(P());
    // The first mission's type becomes 9.
    const std::size_t missions = bytes.size() - 4 - 4 - 12 - 1 - 6 - 2 * 16;
    bytes[missions] = 9;
    WriteFile(bytes);
    Log::Clear();
    PlayerData::Create();
    EXPECT_TRUE(Log::Contains("save.bin: mission type 9 is not known; it is skipped"));
    EXPECT_TRUE(Log::Contains("save.bin: no character owned; \"Jimmy\" is given"));
    EXPECT_TRUE(Log::Contains("save.bin: used theme 4 is outside the 1 owned; the first is used"));
    EXPECT_EQ(P().characters, std::vector<std::string>{"Jimmy"});
    EXPECT_EQ(P().usedTheme, 0);
    EXPECT_EQ(P().missions.size(), 2u);  // one read, one new
    // Repairable fields do not make the file count as broken, so it stays in place.
    EXPECT_FALSE(Exists("save.bin.broken"));
}

TEST_F(ProfileTest, OlderVersionsKeepTheFieldsTheyDoNotHold) {
    PlayerData::Create();
    P().previousName = "Old";
    P().rank = 9;
    Bytes bytes = SaveFile::Write(P());
    bytes[0] = 6;  // no name, notice flag, volumes, first-run level or rank; the reader stops early
    WriteFile(bytes);
    // Memory now differs from the values written above, "Old" and 9, so the checks can tell which
    // source won. ResetForTests is left out on purpose, as the kept values live in the instance.
    P().previousName = "InMemory";
    P().rank = 2;
    PlayerData::Create();
    EXPECT_EQ(P().previousName, "InMemory");
    EXPECT_EQ(P().rank, 2);
}

TEST_F(ProfileTest, ClaimingAMissionPaysItsRewardAndDrawsANewOne) {
    PlayerData::Create();
    // A fixed reward makes the payout independent of which mission was drawn.
    P().missions[0]->reward = 3;
    // Kept to show that the unclaimed mission moves to the front and the new one is added behind
    // it.
    const auto second = P().missions[1];
    P().ClaimMission(P().missions[0]);
    EXPECT_EQ(P().premium, 3);
    ASSERT_EQ(P().missions.size(), 2u);
    EXPECT_EQ(P().missions[0], second);
    PlayerData::Create();  // saved
    EXPECT_EQ(P().premium, 3);
}

TEST_F(ProfileTest, MissionsDrawTheirSizeFromTheirKindsTargets) {
    struct Kind {
        int type;
        std::vector<float> targets;
        std::string desc;  // for the second target
        bool bar;
    };
    const Kind kinds[] = {
        {0, {500, 1000, 1500, 2000}, "Run 1000m in a single run", false},
        {1, {1000, 2000, 3000, 4000}, "Pickup 2000 fishbones", true},
        {2, {20, 50, 75, 100}, "Jump over 50 barriers", true},
        {3, {20, 30, 75, 150}, "Slide for 30m", true},
        {4, {3, 5, 8, 10}, "Reach a x5 multiplier", false},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.type);
        auto m = MissionBase::GetNewMissionFromType(k.type);
        ASSERT_TRUE(m);
        EXPECT_EQ(static_cast<int>(m->GetMissionType()), k.type);
        EXPECT_EQ(m->HaveProgressBar(), k.bar);
        std::set<float> seen;
        // Sixty draws make it very unlikely that one of the four targets goes unseen.
        for (int i = 0; i < 60; ++i) {
            // A leftover value that Created has to set back to zero.
            m->progress = 7;
            m->Created();
            const auto at = std::find(k.targets.begin(), k.targets.end(), m->max);
            ASSERT_NE(at, k.targets.end());
            // Harder targets pay more: the first in the list gives 1 and the fourth gives 4.
            EXPECT_EQ(m->reward, at - k.targets.begin() + 1);
            EXPECT_EQ(m->progress, 0.f);
            seen.insert(m->max);
        }
        EXPECT_EQ(seen.size(), 4u);
        m->max = k.targets[1];
        EXPECT_EQ(m->GetMissionDesc(), k.desc);
        // Reaching the target exactly is enough to complete a mission.
        m->progress = m->max;
        EXPECT_TRUE(m->isComplete());
    }
    EXPECT_FALSE(MissionBase::GetNewMissionFromType(5));
    EXPECT_FALSE(MissionBase::GetNewMissionFromType(-1));
}

TEST_F(ProfileTest, HighScoresKeepTheBestTenBestFirst) {
    PlayerData::Create();
    // Scores arrive in rising order, so each one has to be put in front of those before it.
    for (int i = 1; i <= 10; ++i) P().InsertScore(i * 100, "n" + std::to_string(i));
    ASSERT_EQ(P().highscores.size(), 10u);
    EXPECT_EQ(P().highscores.front().score, 1000);
    EXPECT_EQ(P().highscores.back().score, 100);
    // Places count from 0: 1000, 900, 800, 700 and 600 are higher, so 550 lands at 5.
    EXPECT_EQ(P().GetScorePlace(550), 5);
    EXPECT_EQ(P().GetScorePlace(700), 3);  // an equal score falls on its equal
    P().InsertScore(550, "new");
    EXPECT_EQ(P().highscores[5].name, "new");
    EXPECT_EQ(P().highscores.back().score, 200);  // the lowest went
    EXPECT_EQ(P().GetScorePlace(50), 10);
    P().InsertScore(50, "low");  // below all ten: in at place 10 and dropped at once
    EXPECT_EQ(P().highscores.size(), 10u);
    EXPECT_EQ(P().highscores.back().score, 200);
}

TEST_F(ProfileTest, PowerUpStockCountsUpAndDownAndIsSavedEachTime) {
    PlayerData::Create();
    P().Add(ConsumableType::COIN_MAG);
    P().Add(ConsumableType::COIN_MAG);
    P().Consume(ConsumableType::EXTRALIFE);  // not owned: nothing happens
    P().Consume(ConsumableType::COIN_MAG);
    // Create reads the file over the stock in memory, so a change that had not been saved would be
    // lost here.
    PlayerData::Create();
    EXPECT_EQ(P().consumables, (std::map<ConsumableType, int>{{ConsumableType::COIN_MAG, 1}}));
    P().Consume(ConsumableType::COIN_MAG);
    PlayerData::Create();
    // Using the last one removes the entry instead of leaving a count of zero.
    EXPECT_TRUE(P().consumables.empty());
}

TEST_F(ProfileTest, ANewSaveKeepsTheScoresNameNoticeAndVolumes) {
    PlayerData::Create();
    Fill(P());
    P().Save();
    PlayerData::NewSave();
    PlayerData::Create();
    EXPECT_EQ(P().coins, 0);
    EXPECT_EQ(P().premium, 0);
    EXPECT_EQ(P().characters, std::vector<std::string>{"Jimmy"});
    EXPECT_EQ(P().themes, std::vector<std::string>{"Day"});
    EXPECT_TRUE(P().consumables.empty());
    EXPECT_EQ(P().rank, 0);
    EXPECT_EQ(P().highscores.size(), 2u);
    EXPECT_EQ(P().previousName, "Šime");
    EXPECT_TRUE(P().licenceAccepted);
    EXPECT_EQ(P().masterVolume, -10.5f);
}

} // namespace
