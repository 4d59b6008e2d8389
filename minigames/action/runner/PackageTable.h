#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/PackageLoader.h"
#include "engine/time/Routine.h"
#include "minigames/action/runner/AssetBundlesDatabaseHandler.h"
#include "minigames/action/runner/DescriptorReader.h"
#include "minigames/action/runner/RunnerTemplates.h"

// Templates built from one asset of each package, by name: the character and theme
// tables. The table does not exist until a load begins, and it forgets its entries when
// the templates it points into go (an engine reset).
template <class T>
class PackageTable {
public:
    // The template built from an asset's data, with the name it is entered under; throws
    // DescriptorReader::Error for data that does not describe one.
    using Builder = std::function<std::pair<std::string, T>(const nlohmann::json& data)>;

    const std::map<std::string, T>* entries() {
        ForgetIfGone();
        return m_Entries ? &*m_Entries : nullptr;
    }
    bool loaded() {
        ForgetIfGone();
        return m_Loaded;
    }
    // None for a name not in the table, or while there is no table.
    T Get(const std::string& name) {
        ForgetIfGone();
        if (!m_Entries) return T();
        auto it = m_Entries->find(name);
        return it == m_Entries->end() ? T() : it->second;
    }

    // Loads the asset of that name and kind from each package and enters what it builds;
    // a package whose asset does not build is logged and left out.
    engine::Routine Load(std::vector<std::string> packages, std::string asset, std::string kind, Builder build) {
        ForgetIfGone();
        if (!m_Entries) {
            m_Entries.emplace();
            m_Templates = RunnerTemplates::Token();
        }
        // The request lives outside the loop and the wait refers to it: g++ 12 can destroy
        // the temporaries of a wait twice, so they hold nothing that counts its owners.
        std::shared_ptr<engine::AssetRequest> request;
        for (const std::string& package : packages) {
            request = AssetBundlesDatabaseHandler::loader().LoadAssetAsync(package, asset, kind);
            co_await engine::Until([&request] { return request->isDone(); });
            Enter(package, *request, build);
        }
        m_Loaded = true;
    }

private:
    void ForgetIfGone() {
        if (m_Entries && m_Templates.expired()) {
            m_Entries.reset();
            m_Loaded = false;
        }
    }
    void Enter(const std::string& package, const engine::AssetRequest& request, const Builder& build) {
        if (!request.asset) return;
        try {
            auto [name, made] = build(request.asset->data);
            (*m_Entries)[name] = made;
        } catch (const DescriptorReader::Error& e) {
            engine::Log::Error("package malformed: " + package + ": " + e.what());
        }
    }

    std::optional<std::map<std::string, T>> m_Entries;
    bool m_Loaded = false;
    std::weak_ptr<int> m_Templates;  // the templates the entries point into
};
