/*
 * Gives picture and material tests a data folder of their own on disk. SetUp makes a unique
 * temporary folder and points the engine's read-only folder at its "data" subfolder, the helpers
 * write files there, and TearDown unsets the path and deletes everything. Derived fixtures that
 * override SetUp or TearDown must call these versions.
 */
#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "engine/gfx/Texture2D.h"
#include "engine/io/DataFolders.h"
#include "support/EngineFixture.h"

// A clean engine whose read-only folder is a fresh, empty temporary folder.
class PictureFolderTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // mkdtemp replaces the six X's in place, so the pattern must be a writable string.
        std::string pattern = (std::filesystem::temp_directory_path() / "pethouse-gfx-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        // One level below the temporary folder, so a test can put a file outside the data folder
        // and still have TearDown remove it.
        root = std::filesystem::path(pattern) / "data";
        std::filesystem::create_directories(root);
        engine::DataFolders::SetReadOnly(root);
    }
    void TearDown() override {
        engine::DataFolders::SetReadOnly({});
        // With an error code, a failed delete does not throw out of the teardown.
        std::error_code ec;
        std::filesystem::remove_all(root.parent_path(), ec);
        EngineTest::TearDown();
    }

    // Creates the folders on the way and replaces a file already there; binary mode keeps the
    // bytes as given.
    void Write(const std::string& relPath, const std::vector<std::uint8_t>& bytes) const {
        const auto path = root / relPath;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                     static_cast<std::streamsize>(bytes.size()));
    }
    void Write(const std::string& relPath, const std::string& text) const {
        Write(relPath, std::vector<std::uint8_t>(text.begin(), text.end()));
    }
    // A PNG file of one colour.
    static std::vector<std::uint8_t> Png(int w, int h, const engine::Color& fill) {
        engine::Texture2D t(w, h);
        t.SetPixels(std::vector<engine::Color>(static_cast<std::size_t>(w) * h, fill));
        return t.EncodeToPNG();
    }

    std::filesystem::path root;
};
