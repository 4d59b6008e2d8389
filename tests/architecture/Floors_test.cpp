// The floors of the game (docs/ARCHITECTURE.md), held against the code: every include of
// every source file may reach only its own floor and the floors under it, and a subsystem
// only the subsystems it calls. A failure names the file, the line and the rule.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Lowest first: a floor may include itself and the floors before it.
enum class Floor { Engine, Base, Services, Subsystems, Top };
// Indexed by the value of Floor, so the names must stay in the order of the enum.
constexpr const char* kFloorNames[] = {"the engine", "base", "services", "subsystems", "top"};

// One row ties a top-level folder to its floor; several folders may share a floor.
struct Folder {
    const char* folder;  // a top-level folder of the repository
    Floor floor;
};

// Where every source folder stands. A new top-level folder of sources goes here and in
// docs/ARCHITECTURE.md.
constexpr Folder kFolders[] = {
    {"engine", Floor::Engine},        {"base", Floor::Base},           {"host", Floor::Services},
    {"core", Floor::Subsystems},      {"rooms", Floor::Subsystems},    {"pet", Floor::Subsystems},
    {"kitchen", Floor::Subsystems},   {"field", Floor::Subsystems},    {"minigames", Floor::Subsystems},
    {"colouring", Floor::Subsystems}, {"startup", Floor::Top},         {"scenes", Floor::Top},
    {"app", Floor::Top},
};

// Folders that hold no sources of the game's floors.
const std::set<std::string> kNotFloors = {"tests", "bench", "data", "docs"};

// The subsystems each subsystem may call; any other is out of its reach.
struct Calls {
    const char* subsystem;
    std::set<std::string> calls;
};
// Each subsystem needs a row here, because Fault only checks a subsystem whose row it finds.
// Includes within the same subsystem need no entry.
const Calls kSubsystemCalls[] = {
    {"core", {"pet", "rooms"}},
    {"rooms", {"core", "pet", "kitchen", "field", "minigames", "colouring"}},
    {"pet", {"core", "rooms", "kitchen", "field"}},
    {"kitchen", {"core", "rooms", "pet", "field"}},
    {"field", {"core", "rooms", "pet", "kitchen"}},
    {"minigames", {"core", "rooms", "pet"}},
    {"colouring", {"core", "rooms"}},
};

// Engine folders that stand under the world and the program (engine/app).
const std::set<std::string> kUnderTheProgram = {"core", "time", "ui", "physics", "anim"};

// Without a slash, find gives npos and the whole string comes back, so "Item.h" yields "Item.h",
// which matches no folder.
std::string FirstPart(const std::string& path) { return path.substr(0, path.find('/')); }
// "engine/core/Log.h" gives "core". With a single slash the rest is returned, so "engine/Log.h"
// gives "Log.h"; with none the result is empty.
std::string SecondPart(const std::string& path) {
    const std::size_t a = path.find('/');
    if (a == std::string::npos) return {};
    const std::size_t b = path.find('/', a + 1);
    return path.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
}

// The whole first part is compared, so a folder whose name merely begins like a listed one does
// not match.
std::optional<Floor> FloorOf(const std::string& path) {
    for (const Folder& f : kFolders)
        if (FirstPart(path) == f.folder) return f.floor;
    return std::nullopt;
}

// A set iterates in sorted order, so the message is stable: {"rooms", "pet"} gives "pet, rooms".
std::string Join(const std::set<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
    return out.empty() ? "none" : out;
}

// What is wrong with `from` including `included` (both relative to the repository), if anything.
std::optional<std::string> Fault(const std::string& from, const std::string& included) {
    // Both paths are judged by their first folder, so includes have to be written from the
    // repository's root. A bare "Item.h" is reported as in no floor even when it lies beside the
    // including file.
    const std::optional<Floor> a = FloorOf(from);
    const std::optional<Floor> b = FloorOf(included);
    if (!a) return from + " is in no floor: give its folder one in docs/ARCHITECTURE.md and in this test";
    if (!b) return included + " is in no floor";
    // The enum runs from lowest to highest, so a greater value is a higher floor. From core
    // (Subsystems, 3) to startup (Top, 4) is a fault; the other way round passes.
    if (*b > *a)
        return "runs upwards: " + std::string(kFloorNames[static_cast<int>(*a)]) + " may not include " +
               kFloorNames[static_cast<int>(*b)];
    // Both paths are on the engine's floor here, so the check above cannot part them. The second
    // folder decides: engine/core may not include engine/app, while engine/scene may, as it is not
    // in kUnderTheProgram.
    if (*a == Floor::Engine && FirstPart(included) == "engine" && SecondPart(included) == "app" &&
        kUnderTheProgram.count(SecondPart(from)))
        return "runs upwards: engine/" + SecondPart(from) + " may not include engine/app";
    // Only two different subsystems get this far into the table. For core including minigames,
    // core's row holds pet and rooms, so the message reads "core may call only pet, rooms, not
    // minigames".
    if (*a == Floor::Subsystems && *b == Floor::Subsystems && FirstPart(from) != FirstPart(included)) {
        for (const Calls& c : kSubsystemCalls)
            if (FirstPart(from) == c.subsystem && !c.calls.count(FirstPart(included)))
                return "runs across: " + FirstPart(from) + " may call only " + Join(c.calls) + ", not " +
                       FirstPart(included);
    }
    return std::nullopt;
}

struct Include {
    std::string file;  // relative to the repository
    int line;
    std::string included;
};

// Collects the quoted includes of one file with their line numbers, counted from 1. Includes in
// angle brackets do not match, nor do lines where something other than blanks stands before the #.
// A file that cannot be opened gives an empty list.
std::vector<Include> IncludesOf(const fs::path& root, const fs::path& file) {
    static const std::regex kInclude(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<Include> out;
    std::ifstream in(file);
    std::string text;
    int n = 0;
    // The generic form uses forward slashes on every platform, which FirstPart and SecondPart rely
    // on.
    const std::string rel = fs::relative(file, root).generic_string();
    // The comma expression raises n for every line, matching or not. The match points into text,
    // so m[1] is copied into the result before the next getline overwrites it.
    for (std::smatch m; std::getline(in, text);)
        if (++n; std::regex_search(text, m, kInclude)) out.push_back({rel, n, m[1]});
    return out;
}

// Only these two extensions are checked; a .hpp or .cc file would be passed over.
bool IsSource(const fs::path& p) { return p.extension() == ".h" || p.extension() == ".cpp"; }

// --- The rules -----------------------------------------------------------------------

struct Case {
    const char* from;
    const char* included;
    bool allowed;
};

// Tries Fault on fixed pairs of paths. Fault works on the strings alone, so the files need not
// exist. Only allowed or not is compared, not which rule spoke.
TEST(Floors, EachFloorReachesOnlyDownwardsAndEachSubsystemOnlyWhatItCalls) {
    const Case cases[] = {
        {"base/DatabaseManager.cpp", "engine/io/Resources.h", true},
        {"host/ads/adsKovo.cpp", "base/PrefKeys.h", true},
        {"host/ads/adsKovo.cpp", "host/l10n/TextManager.h", true},
        {"core/LevelManager.cpp", "host/ads/adsKovo.h", true},
        {"rooms/RoomManager.cpp", "core/CoinManager.h", true},
        {"scenes/house/HouseScene.cpp", "kitchen/InventoryManager.h", true},
        {"app/GameScenes.cpp", "startup/Loading.h", true},
        {"engine/scene/Engine.cpp", "engine/app/EngineSystems.h", true},
        // upwards
        {"engine/core/GameObject.cpp", "base/PrefKeys.h", false},
        {"base/Item.cpp", "host/HostCall.h", false},
        {"host/ads/adsKovo.cpp", "rooms/RoomManager.h", false},
        {"core/CoinManager.cpp", "startup/Managers.h", false},
        {"engine/core/Behaviour.cpp", "engine/app/Program.h", false},
        {"engine/physics/Rigidbody2D.cpp", "engine/app/Program.h", false},
        // across
        {"core/CoinManager.cpp", "minigames/arcade/hub/Moneyyy.h", false},
        {"minigames/arcade/hub/Moneyyy.cpp", "kitchen/BuyFood.h", false},
        {"colouring/Painter.cpp", "minigames/arcade/hub/Moneyyy.h", false},
        // out of every floor
        {"settings/Settings.cpp", "base/PrefKeys.h", false},
        {"core/CoinManager.cpp", "tools/Debug.h", false},
    };
    for (const Case& c : cases) {
        const std::optional<std::string> fault = Fault(c.from, c.included);
        EXPECT_EQ(!fault.has_value(), c.allowed) << c.from << " -> " << c.included << ": " << fault.value_or("allowed");
    }
}

// --- The code ----------------------------------------------------------------------------

TEST(Floors, NoIncludeOfTheGameOrTheEngineBreaksThem) {
    const fs::path root = PETHOUSE_SOURCE_ROOT;
    std::vector<std::string> faults;
    int files = 0;
    for (const fs::directory_entry& top : fs::directory_iterator(root)) {
        const std::string name = top.path().filename().string();
        // Files directly under the root are skipped, as are hidden folders, those whose names
        // begin with "build" and those in kNotFloors. Any other folder that holds sources must
        // have a floor.
        if (!top.is_directory() || name.starts_with(".") || name.starts_with("build") || kNotFloors.count(name)) continue;
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(top.path())) {
            if (!e.is_regular_file() || !IsSource(e.path())) continue;
            ++files;
            const std::string rel = fs::relative(e.path(), root).generic_string();
            if (!FloorOf(rel)) {
                // Fault checks the including file first, so it surely returns a message here and
                // the second path plays no part. The file is reported once, even if it has no
                // includes, and continue avoids repeating the message for each of them.
                faults.push_back(rel + ": " + *Fault(rel, "base/PrefKeys.h"));
                continue;
            }
            for (const Include& inc : IncludesOf(root, e.path()))
                if (const std::optional<std::string> fault = Fault(inc.file, inc.included))
                    faults.push_back(inc.file + ":" + std::to_string(inc.line) + ": #include \"" + inc.included +
                                     "\": " + *fault);
        }
    }
    // A wrong root would yield no files and so no faults, and the test would pass without having
    // checked anything.
    EXPECT_GT(files, 100) << "the sources were not found under " << root;
    // The faults are joined into one message, so a single run shows them all.
    std::string all;
    for (const std::string& f : faults) all += f + "\n";
    EXPECT_TRUE(faults.empty()) << all;
}

} // namespace
