/*
 * Holds one builder per scene name and swaps the active scene for a newly built one. A queued
 * request is just a name until ApplyPendingLoad passes it to LoadNow, which frees the old scene
 * before making the next. The constructor already makes a scene, so even the first load has one to
 * unload.
 */
#include "engine/core/SceneManager.h"

#include "engine/base/Str.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace lh {

SceneManager::SceneManager(Engine& engine) : _engine(engine), _active(std::make_unique<Scene>(engine, "")) {}

SceneManager::~SceneManager() = default;

void SceneManager::Register(const std::string& name, Builder builder) { _builders[name] = std::move(builder); }

const std::string& SceneManager::ActiveName() const { return _active->Name(); }

void SceneManager::LoadScene(const std::string& name) {
    if (!Has(name)) {
        Log::Error(Cat("Scene '", name, "' is not registered; staying in '", ActiveName(), "'"));
        return;
    }
    _pending = name;
}

void SceneManager::ApplyPendingLoad() {
    if (_pending.empty()) return;
    // Emptied before the load runs, so a LoadScene call from a builder or an event handler is kept
    // for the next ApplyPendingLoad.
    std::string name = std::move(_pending);
    _pending.clear();
    LoadNow(name);
}

void SceneManager::LoadNow(const std::string& name) {
    auto it = _builders.find(name);
    if (it == _builders.end()) {
        Log::Error(Cat("Scene '", name, "' is not registered; staying in '", ActiveName(), "'"));
        return;
    }
    SceneUnloading(_active->Name());
    _active->Unload();
    _active.reset();
    _active = std::make_unique<Scene>(_engine, name);
    it->second(*_active);
    SceneLoaded(name);
}

}  // namespace lh
