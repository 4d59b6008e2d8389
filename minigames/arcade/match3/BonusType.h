/*
 * Bonuses are bit flags held in an int: operator| merges them, and the helper tests one bit
 * whatever others are set.
 */
#pragma once

// Flags a piece can carry.
enum class BonusType : int { None = 0, DestroyWholeRowColumn = 1 };

inline BonusType operator|(BonusType a, BonusType b) { return static_cast<BonusType>(static_cast<int>(a) | static_cast<int>(b)); }

struct BonusTypeUtilities {
    static bool ContainsDestroyWholeRowColumn(BonusType bt) {
        return (static_cast<int>(bt) & static_cast<int>(BonusType::DestroyWholeRowColumn)) != 0;
    }
};
