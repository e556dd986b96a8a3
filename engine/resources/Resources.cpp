/*
 * Finds files under one root directory and serves them as text, JSON, pictures or prefabs. Each
 * load first goes through Resolve, which refuses malformed paths, tries the extensions and checks
 * that the real file lies under the root. The relative path it returns is the key of the caches,
 * so "Prefabs/Box" and "Prefabs/Box.json" can share one entry. JSON and pictures are read through
 * LoadText, and prefabs through LoadJson, with nested ones calling back into LoadPrefab.
 */
#include "engine/resources/Resources.h"

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/FileRead.h"
#include "engine/base/Str.h"
#include "engine/core/Log.h"
#include "engine/resources/Prefab.h"

namespace lh {

namespace fs = std::filesystem;

namespace {
// Extensions tried, in order, after the exact path.
constexpr std::string_view kExtensions[] = {"", ".json", ".txt", ".xml"};

// Relative, forward slashes, no empty, "." or ".." segments, no NUL; "" only when allowed.
bool IsSafePath(std::string_view path, bool allowEmpty) {
    if (path.empty()) return allowEmpty;
    if (path.find('\0') != std::string_view::npos || path.find('\\') != std::string_view::npos) return false;
    if (path.front() == '/') return false;
    size_t start = 0;
    while (true) {
        size_t slash = path.find('/', start);
        std::string_view segment =
            path.substr(start, slash == std::string_view::npos ? path.npos : slash - start);
        // Checked before the end test, so the last segment counts too: "a//b" and "a/" are both
        // refused for an empty segment.
        if (segment.empty() || segment == "." || segment == "..") return false;
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

void Refuse(std::string_view path) {
    Log::Error(Cat("Resource path refused: ", path));
}
}  // namespace

Resources::Resources(const fs::path& root) {
    std::error_code ec;
    // Symlinks in the root are resolved once here, because InsideRoot compares its text with
    // canonical file paths. A bad root is logged and the object is still constructed.
    _root = fs::canonical(root, ec);
    if (ec || !fs::is_directory(_root, ec)) {
        Log::Error(Cat("Resource root is not a directory: ", root.string()));
        _root = root.lexically_normal();
    }
}

Resources::~Resources() = default;

bool Resources::InsideRoot(const fs::path& full) const {
    std::error_code ec;
    fs::path real = fs::canonical(full, ec);
    // A path that cannot be resolved, such as a missing file, counts as outside.
    if (ec) return false;
    const std::string& root = _root.native();
    const std::string& text = real.native();
    if (text == root) return true;
    // The prefix must end at a separator: with root "/data/assets", the path "/data/assets2/x"
    // shares all 12 characters but has '2' next and is rejected. A root of "/" already ends in the
    // separator.
    return text.size() > root.size() && text.compare(0, root.size(), root) == 0 &&
           (root.back() == '/' || text[root.size()] == '/');
}

std::optional<std::string> Resources::Resolve(std::string_view path, bool reportMissing) const {
    if (!IsSafePath(path, false)) {
        Refuse(path);
        return std::nullopt;
    }
    // Keyed by the path as asked for. A hit does not touch the disk, so a change of files is
    // noticed only after ClearCache.
    if (auto it = _resolved.find(std::string(path)); it != _resolved.end()) return it->second;
    for (std::string_view ext : kExtensions) {
        std::string relative = Cat(path, ext);
        fs::path full = _root / relative;
        std::error_code ec;
        // Folders do not count, so a folder "Box" does not hide "Box.json".
        if (!fs::is_regular_file(full, ec)) continue;
        if (!InsideRoot(full)) {
            Refuse(path);
            return std::nullopt;
        }
        _resolved.emplace(path, relative);
        return relative;
    }
    // Misses are not remembered, so a file added later is found on the next call.
    if (reportMissing) Log::Error(Cat("Resource not found: ", path));
    return std::nullopt;
}

bool Resources::Exists(std::string_view path) const {
    return Resolve(path, false).has_value();
}

bool Resources::LoadText(std::string_view path, std::string& out) {
    std::optional<std::string> relative = Resolve(path, true);
    if (!relative) return false;
    if (auto it = _texts.find(*relative); it != _texts.end()) {
        out = it->second;
        return true;
    }
    // Read into a local so that a failed read leaves the caller's string unchanged.
    std::string text;
    if (!ReadWholeFile(_root / *relative, text)) {
        Log::Error(Cat("Resource could not be read: ", path));
        return false;
    }
    out = text;
    _texts.emplace(*relative, out);
    return true;
}

std::optional<nlohmann::json> Resources::LoadJson(std::string_view path) {
    std::string text;
    if (!LoadText(path, text)) return std::nullopt;
    try {
        // Parsed anew on each call; only the text is cached.
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // The message carries the line and column of the first error.
        Log::Error(Cat("Resource ", path, " is not valid JSON: ", e.what()));
        return std::nullopt;
    }
}

std::vector<std::string> Resources::ListFiles(std::string_view folder, std::string_view extension) const {
    std::vector<std::string> out;
    if (!IsSafePath(folder, true)) {
        Refuse(folder);
        return out;
    }
    fs::path dir = _root / folder;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return out;
    if (!InsideRoot(dir)) {
        Refuse(folder);
        return out;
    }
    std::string ext(extension);
    // Accepts "json" as well as ".json", since the extension taken from a path includes the dot.
    if (!ext.empty() && ext.front() != '.') ext.insert(ext.begin(), '.');
    // An error while opening or advancing ends the loop without throwing, and the names gathered
    // so far are returned.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (!it->is_regular_file(ec) || (!ext.empty() && it->path().extension() != ext)) continue;
        std::string relative = folder.empty() ? name : Cat(folder, "/", name);
        if (!InsideRoot(it->path())) {
            Refuse(relative);
            continue;
        }
        out.push_back(std::move(relative));
    }
    // Directory order is unspecified; sorting makes the result repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

std::shared_ptr<const Prefab> Resources::LoadPrefab(std::string_view path) {
    std::optional<std::string> key = Resolve(path, true);
    if (!key) return nullptr;
    if (auto it = _prefabs.find(*key); it != _prefabs.end()) return it->second;
    // A prefab enters the cache only when finished, so one still being read shows up here instead.
    // If A nests B and B nests A, the log shows A -> B -> A, and the null returned makes both
    // fail.
    if (std::find(_loadingPrefabs.begin(), _loadingPrefabs.end(), *key) != _loadingPrefabs.end()) {
        std::string chain;
        for (const std::string& p : _loadingPrefabs) chain += Cat(p, " -> ");
        Log::Error(Cat("Prefab ", path, ": nested prefab cycle refused: ", chain, *key));
        return nullptr;
    }
    std::optional<nlohmann::json> doc = LoadJson(path);
    if (!doc) return nullptr;
    _loadingPrefabs.push_back(*key);
    // The callback re-enters this method, so the key has to be on the stack before parsing starts
    // and come off afterwards.
    std::shared_ptr<const Prefab> prefab = Prefab::FromJson(
        std::string(path), *doc, [this](const std::string& nested) { return LoadPrefab(nested); });
    _loadingPrefabs.pop_back();
    // Failures are not cached; the next request tries again.
    if (prefab) _prefabs.emplace(*key, prefab);
    return prefab;
}

Texture Resources::LoadPicture(std::string_view path) {
    std::optional<std::string> relative = Resolve(path, true);
    if (!relative) return {};
    if (auto it = _pictures.find(*relative); it != _pictures.end()) return it->second;
    std::string bytes;
    if (!LoadText(path, bytes)) return {};
    Texture picture = Texture::FromPng(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    if (picture.Empty()) {
        Log::Error(Cat("Picture ", path, " cannot be read"));
        return {};
    }
    // The picture's bytes are not needed once it is decoded.
    _texts.erase(*relative);
    _pictures.emplace(*relative, picture);
    return picture;
}

// Prefabs already handed out survive through their shared pointers. The stack of prefabs being
// read is left alone because it tracks running calls, not cached data.
void Resources::ClearCache() {
    _texts.clear();
    _pictures.clear();
    _prefabs.clear();
    _resolved.clear();
}

}  // namespace lh
