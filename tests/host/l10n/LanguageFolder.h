/*
 * Gives language tests a private read-only folder to fill with files. SetUp makes a temporary
 * directory and points the engine's data folders at it, a test writes its files and then loads
 * them, and TearDown resets the path and deletes the directory. TextManager's texts are static and
 * outlive a test, so they are forgotten at both ends.
 */
#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/DataFolders.h"
#include "host/l10n/TextManager.h"
#include "support/EngineFixture.h"

namespace l10ntest {

// A world whose read-only folder is a fresh temporary one, with no texts loaded.
class LanguageFolder : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::string pattern = (std::filesystem::temp_directory_path() / "pethouse-l10n-XXXXXX").string();
        // mkdtemp replaces the X's in place, so `pattern` holds the real directory name only after
        // this call.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        engine::DataFolders::SetReadOnly(folder);
        ForgetTexts();
    }
    void TearDown() override {
        EngineTest::TearDown();
        ForgetTexts();
        engine::DataFolders::SetReadOnly({});
        // With an error code remove_all reports a failure without throwing, so cleaning up cannot
        // abort the test run.
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    static void ForgetTexts() {
        TextManager::textTable.reset();
        TextManager::isRussian = false;
        TextManager::s_russianFont.clear();
        TextManager::tmpJez.clear();
    }
    // Writes `text` to the read-only folder's file at `relPath`.
    void Write(const std::string& relPath, const std::string& text) {
        std::filesystem::create_directories((folder / relPath).parent_path());
        // Binary mode keeps line endings as given, and the temporary stream closes at the end of
        // the statement, so the file is complete before it is loaded.
        std::ofstream(folder / relPath, std::ios::binary) << text;
    }
    void WriteLanguage(const std::string& name, const std::string& text) { Write("Languages/" + name, text); }

    std::filesystem::path folder;
};

} // namespace l10ntest
