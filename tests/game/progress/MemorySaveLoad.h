#pragma once
// An in-memory store for the player model that records every save and can hold values that
// do not read back (as a value that fails to decrypt does).
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/progress/ISaveLoad.h"

namespace lh {

class MemorySaveLoad : public ISaveLoad {
public:
    void Save(std::string_view path, std::string_view data) override {
        values[std::string(path)] = std::string(data);
        unreadable.erase(std::string(path));
        saves.emplace_back(path, data);
    }
    std::string Load(std::string_view path) override {
        std::string text;
        return TryLoad(path, text) == ReadStatus::Ok ? text : std::string();
    }
    ReadStatus TryLoad(std::string_view path, std::string& out) override {
        const std::string key(path);
        if (unreadable.count(key)) return ReadStatus::Unreadable;
        auto it = values.find(key);
        if (it == values.end()) return ReadStatus::Missing;
        out = it->second;
        return ReadStatus::Ok;
    }
    // Saves under the main key only.
    int MainSaves() const {
        int n = 0;
        for (const auto& s : saves) n += s.first == "GameSaveModel";
        return n;
    }
    const std::string& Main() { return values["GameSaveModel"]; }

    std::map<std::string, std::string> values;
    std::set<std::string> unreadable;
    std::vector<std::pair<std::string, std::string>> saves;
};

}  // namespace lh
