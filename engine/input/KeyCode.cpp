/*
 * Turns a key's name into its KeyCode: the name is lowercased first, so case makes no difference,
 * then compared with the fixed names and last with the single letters and digits.
 */
#include "engine/input/KeyCode.h"

#include <cctype>
#include <string>

namespace engine {

KeyCode KeyCodeFromName(const char* name) {
    std::string n;
    for (const char* p = name; *p; ++p) n += static_cast<char>(std::tolower(static_cast<unsigned char>(*p)));
    if (n == "escape" || n == "back") return KeyCode::Escape;
    if (n == "space") return KeyCode::Space;
    if (n == "return" || n == "enter") return KeyCode::Return;
    if (n == "backspace") return KeyCode::Backspace;
    if (n == "up" || n == "uparrow") return KeyCode::UpArrow;
    if (n == "down" || n == "downarrow") return KeyCode::DownArrow;
    if (n == "left" || n == "leftarrow") return KeyCode::LeftArrow;
    if (n == "right" || n == "rightarrow") return KeyCode::RightArrow;
    if (n == "leftshift" || n == "shift") return KeyCode::LeftShift;
    // Relies on A to Z standing in unbroken order in the enum: "c" gives A + 2, which is C. The
    // digits below rely on Alpha0 to Alpha9 in the same way.
    if (n.size() == 1 && n[0] >= 'a' && n[0] <= 'z') return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (n[0] - 'a'));
    if (n.size() == 1 && n[0] >= '0' && n[0] <= '9')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (n[0] - '0'));
    return KeyCode::None;
}

} // namespace engine
