#pragma once
#include <functional>
#include <map>

class playerController;

// A happening of tap and jump's ball that the screens listen to.
class PlayerEvent {
public:
    using Handler = std::function<void(playerController* sender)>;

    int Add(Handler handler) {
        handlers_[next_] = std::move(handler);
        return next_++;
    }
    void Remove(int id) { handlers_.erase(id); }
    // Tells every listener, in the order they came.
    void Raise(playerController* sender) {
        const auto copy = handlers_;
        for (const auto& [id, handler] : copy) handler(sender);
    }

private:
    std::map<int, Handler> handlers_;
    int next_ = 1;
};
