#pragma once
// Assets by resource path under one root directory (the program's assets folder, a test's
// fixtures). Paths are relative with forward slashes and never leave the root. A name without
// its extension finds the file too: "Prefabs/Box" reads "Prefabs/Box.json".
// The engine holds it as a service: engine.SetService<Resources>(&resources).
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/render/Texture.h"

namespace lh {

class Prefab;

class Resources {
public:
    explicit Resources(const std::filesystem::path& root);
    ~Resources();
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;

    // The canonical root directory.
    const std::filesystem::path& Root() const { return _root; }

    // The text of a resource; false (logged) when refused, missing or unreadable. Texts are
    // cached until ClearCache.
    bool LoadText(std::string_view path, std::string& out);
    // True when the resource exists (a refused path is logged).
    bool Exists(std::string_view path) const;
    // The parsed JSON of a resource; empty (logged with the parse position) when it is not JSON.
    // Callers include <nlohmann/json.hpp> to use it.
    std::optional<nlohmann::json> LoadJson(std::string_view path);
    // Resource paths of the files directly in a folder ("" is the root) with this extension
    // (".json"; empty matches every file), sorted.
    std::vector<std::string> ListFiles(std::string_view folder, std::string_view extension) const;
    // The decoded picture (PNG) of a resource, cached, so a picture is decoded when it is first
    // shown and only once; empty (logged) when it is missing or does not decode.
    Texture LoadPicture(std::string_view path);
    // A parsed prefab with its nested prefabs, cached; null (logged) when it cannot be built.
    std::shared_ptr<const Prefab> LoadPrefab(std::string_view path);
    // Forgets cached texts, pictures, prefabs and the files paths were found at, so changed files are
    // read again.
    void ClearCache();

private:
    // The existing file's path relative to the root, trying the known extensions; refusals are
    // logged, a missing file only when reportMissing. A path found is remembered until ClearCache.
    std::optional<std::string> Resolve(std::string_view path, bool reportMissing) const;
    // True when an existing path, symlinks followed, stays inside the root.
    bool InsideRoot(const std::filesystem::path& full) const;

    std::filesystem::path _root;
    std::unordered_map<std::string, std::string> _texts;
    std::unordered_map<std::string, Texture> _pictures;
    std::unordered_map<std::string, std::shared_ptr<const Prefab>> _prefabs;
    // Resource paths already found, and the file each names.
    mutable std::unordered_map<std::string, std::string> _resolved;
    // Prefabs being read right now, outermost first: a nested prefab already here is a cycle.
    std::vector<std::string> _loadingPrefabs;
};

}  // namespace lh
