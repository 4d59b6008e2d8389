#pragma once

namespace engine {

// The keys the game reads. Escape is the phone's back key.
enum class KeyCode {
    None,
    Escape,
    Space,
    Return,
    Backspace,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    LeftShift,
    Count
};

// "escape", "back" (the same), "space", "a" ... "z", "up", "0" ... "9", "leftshift" (or
// "shift"); None when unknown.
KeyCode KeyCodeFromName(const char* name);

} // namespace engine
