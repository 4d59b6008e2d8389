#include <gtest/gtest.h>

#include "base/PrefKeys.h"

namespace {

// Keys built from parts: nothing between the parts but what the key itself holds.
TEST(PrefKeys, KeysBuiltFromParts) {
    EXPECT_EQ(PrefKeys::WithIndex(PrefKeys::kVremePrefix, 3), "Vreme3");
    EXPECT_EQ(PrefKeys::IndexWith(0, PrefKeys::kImeSuffix), "0Ime");
    EXPECT_EQ(PrefKeys::WithIndex(PrefKeys::kOkosenaPrefix, 12), "Okosena12");
    EXPECT_EQ(PrefKeys::WithName(PrefKeys::kTimerHranaPrefix, "3"), "TimerHrana3");
    EXPECT_EQ(PrefKeys::SelectedItem("wardrobe", "hats", 1), "wardrobe.hats.1._selectedItem");
    EXPECT_EQ(PrefKeys::PictureLastEditId(7), "pictureEdited7lastEditID");
}

} // namespace
