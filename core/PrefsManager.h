#pragma once
#include <string>

#include "base/IGameManager.h"
#include "engine/core/Behaviour.h"

// The registry's small wrapper of the preferences store: booleans stored as 0 and 1, and
// a flush whenever the app loses focus.
class PrefsManager : public engine::Behaviour, public IGameManager {
public:
    static constexpr int StorageFalse = 0;
    static constexpr int StorageTrue = 1;

    ManagerStatus status() const override { return status_; }
    void Startup() override;
    bool GetBool(const std::string& key) const;
    bool GetBool(const std::string& key, bool defaultValue) const;
    void SetBool(const std::string& key, bool value);
    void SavePrefs();
    void OnApplicationFocus(bool hasFocus) override;
    const engine::MethodTable& Methods() const override;

    int _canQuit = 0;

private:
    ManagerStatus status_ = ManagerStatus::Shutdown;
};
