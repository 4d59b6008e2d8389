#pragma once
#include <string>
#include <vector>

#include "support/EngineFixture.h"

namespace testkit {

// The game's own scenes registered, the house loadable at once.
class HouseTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Builds the house now, as a load at the end of a frame would, without running a frame.
    void OpenHouse();
    void OpenScene(int buildIndex);
    // Points the read-only data folder at a fresh folder holding only `itemsJson`.
    void UseCatalogue(const std::string& itemsJson);

private:
    std::string tempDir_;
};

} // namespace testkit
