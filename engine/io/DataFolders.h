#pragma once
#include <filesystem>
#include <string>

namespace engine {

// Where the game finds its data.
//
// The read-only folder holds what ships with the game (items, languages, level files).
// It defaults to $PETHOUSE_DATA when that is set and not empty, else to the repository's
// data/ folder the build was made from.
//
// The writable folder holds what the game saves. It defaults to $XDG_DATA_HOME/<name>
// when XDG_DATA_HOME is an absolute path, else to $HOME/.local/share/<name>, where <name>
// is the application's name, which the program is given by the game. It is created when
// it is first asked for.
//
// The headless driver overrides both (--readonly DIR, --data DIR).
class DataFolders {
public:
    static std::filesystem::path ReadOnly();
    // Creates the folder (and its parents) when it does not exist yet; a folder that
    // cannot be created is logged and its path is still returned.
    static std::filesystem::path Writable();

    static void SetReadOnly(const std::filesystem::path& path);
    static void SetWritable(const std::filesystem::path& path);
    // (An empty path in either setter goes back to the default.)

    // The application's name, which the default writable folder is named after; "game"
    // until it is set.
    static void SetApplicationName(const std::string& name);
    static const std::string& ApplicationName();

    // Forgets both overrides, so the defaults are worked out again from the environment.
    static void ResetForTests();

private:
    DataFolders() = delete;
};

} // namespace engine
