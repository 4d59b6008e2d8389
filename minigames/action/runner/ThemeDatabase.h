#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/Routine.h"

struct ThemeData;
namespace engine {
class AssetRequest;
}

// The themes of the packages by name, filled once per app run.
class ThemeDatabase {
public:
    static const std::map<std::string, std::shared_ptr<ThemeData>>* dictionnary();
    static bool loaded();
    static std::shared_ptr<ThemeData> GetThemeData(const std::string& name);
    // Loads the asset "themeData" of each package and enters the themes by name.
    static engine::Routine LoadDatabase(std::vector<std::string> packages);

private:
    static void ForgetIfGone();
    static void Enter(const std::string& package, const engine::AssetRequest& request);
    static inline std::optional<std::map<std::string, std::shared_ptr<ThemeData>>> themeDataList;
    static inline bool m_Loaded = false;
    static inline std::weak_ptr<int> m_Templates;  // the templates the table points into
};
