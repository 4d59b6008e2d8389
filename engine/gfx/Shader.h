#pragma once
#include <string>

namespace engine {

// Values that every shader reads, set by name (or by the id of a name). Headless, nothing
// is drawn with them; they are kept so that code and tests can read them back. Unset
// values read 0. Cleared on each engine reset.
class Shader {
public:
    // The same id for the same name, for the whole run.
    static int PropertyToID(const std::string& name);
    static void SetGlobalFloat(const std::string& name, float value);
    static void SetGlobalFloat(int id, float value);
    static float GetGlobalFloat(const std::string& name);
    static float GetGlobalFloat(int id);
    static void Reset();

private:
    Shader() = delete;
};

} // namespace engine
