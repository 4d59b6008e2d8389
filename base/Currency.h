#pragma once
#include <cstdint>
#include <limits>

// Balance arithmetic that saturates at the limits of a 32-bit int instead of wrapping.
struct Currency {
    static int Add(int balance, int amount) {
        const std::int64_t sum = static_cast<std::int64_t>(balance) + amount;
        return Clamp(sum);
    }
    static int Subtract(int balance, int amount) {
        const std::int64_t diff = static_cast<std::int64_t>(balance) - amount;
        return Clamp(diff);
    }

private:
    static int Clamp(std::int64_t v) {
        if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
        if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
        return static_cast<int>(v);
    }
};
