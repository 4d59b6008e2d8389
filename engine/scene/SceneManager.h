#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/AsyncOperation.h"

namespace engine {

struct SceneInfo {
    int buildIndex = -1;
    std::string name;
};

// The scenes of the build by index and name, each with the builder that creates its
// objects. Loads take effect at the end of the frame: the current scene's objects are
// unloaded (their behaviours get OnDisable and OnDestroy), then the new scene is built
// and its behaviours wake. Persistent objects stay.
class SceneManager {
public:
    using Builder = std::function<void()>;
    static void Register(int buildIndex, const std::string& name, Builder builder);
    static void ClearRegistry();
    static bool IsRegistered(int buildIndex);
    static int IndexOf(const std::string& name);  // -1 when unknown
    static int sceneCountInBuildSettings();

    static void LoadScene(int buildIndex);
    static void LoadScene(const std::string& name);
    // A background load; a request for a scene that is already loading returns that load.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);

    static SceneInfo GetActiveScene();
    // Listeners told of each scene that a load has unloaded, once its behaviours have had
    // OnDisable and OnDestroy and before the next scene is built. Added returns an id for
    // removal; Reset forgets them all.
    using UnloadedListener = std::function<void(const SceneInfo& unloaded)>;
    static int AddSceneUnloaded(UnloadedListener listener);
    static void RemoveSceneUnloaded(int id);

    // Called by the frame loop at the end of each frame.
    static void EndOfFrame();
    static void Reset();
    static bool loadPending();
};

} // namespace engine
