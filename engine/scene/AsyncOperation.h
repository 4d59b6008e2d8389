#pragma once

namespace engine {

// A scene loading in the background. Its progress rises to 0.9 and stays there until
// activation is allowed; the scene then activates at the end of that frame and the
// progress becomes 1.
class AsyncOperation {
public:
    AsyncOperation(int buildIndex) : buildIndex_(buildIndex) {}
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation() const { return allow_; }
    void SetAllowSceneActivation(bool allow) { allow_ = allow; }
    int buildIndex() const { return buildIndex_; }

private:
    friend class SceneManager;
    int buildIndex_;
    float progress_ = 0.f;
    int framesLoading_ = 0;
    bool allow_ = true;
    bool done_ = false;
};

} // namespace engine
