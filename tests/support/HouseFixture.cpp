/*
 * Adds the game's scenes to the clean engine and lets a test open one at once or swap the item
 * catalogue.
 */
#include "support/HouseFixture.h"

#include <filesystem>
#include <fstream>

#include "app/GameScenes.h"
#include "engine/io/DataFolders.h"
#include "engine/scene/SceneManager.h"

namespace testkit {

void HouseTest::SetUp() {
    EngineTest::SetUp();
    // Must follow the base SetUp, which clears the registry.
    RegisterGameScenes();
}

void HouseTest::TearDown() {
    EngineTest::TearDown();
    engine::DataFolders::SetReadOnly({});
    if (!tempDir_.empty()) std::filesystem::remove_all(tempDir_);
}

void HouseTest::OpenScene(int buildIndex) {
    engine::SceneManager::LoadScene(buildIndex);
    // Carries out the load requested above without stepping a frame.
    engine::SceneManager::EndOfFrame();
}

void HouseTest::OpenHouse() { OpenScene(1); }

void HouseTest::UseCatalogue(const std::string& itemsJson) {
    // A writable array, because mkdtemp replaces the X's in place.
    char pattern[] = "/tmp/pethouse-data-XXXXXX";
    tempDir_ = mkdtemp(pattern);
    std::ofstream(tempDir_ + "/Items.json") << itemsJson;
    engine::DataFolders::SetReadOnly(tempDir_);
}

} // namespace testkit
