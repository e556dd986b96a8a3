#pragma once
// Scenes by name: a builder per name; loading replaces the active scene at the end of the
// frame that asked for it (single mode), then raises SceneLoaded.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Event.h"

namespace lh {

class Engine;
class Scene;

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    explicit SceneManager(Engine& engine);
    ~SceneManager();

    void Register(const std::string& name, Builder builder);
    bool Has(const std::string& name) const { return _builders.count(name) > 0; }
    // Queues the load; an unknown name is logged and the current scene stays.
    void LoadScene(const std::string& name);
    // Replaces the scene now (start-up and tests, outside a frame).
    void LoadNow(const std::string& name);
    bool HasPendingLoad() const { return !_pending.empty(); }
    // Called by the engine at the end of the frame.
    void ApplyPendingLoad();

    Scene& Active() const { return *_active; }
    const std::string& ActiveName() const;
    // Raised with the scene name once its builder has run.
    Event<const std::string&> SceneLoaded;
    // Raised with the scene name just before a scene unloads.
    Event<const std::string&> SceneUnloading;

private:
    Engine& _engine;
    std::map<std::string, Builder> _builders;
    std::unique_ptr<Scene> _active;
    std::string _pending;
};

}  // namespace lh
