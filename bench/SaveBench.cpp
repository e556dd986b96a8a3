// Saving the player model (text, seal, SQLite commit synced to disk) against writing the same
// text to a file the safe way (write, fsync, rename, directory fsync): both survive power loss.
// Loading it back (unseal, read into the model, compare with the last good copy) against
// parsing the same text into a plain JSON tree. The model holds 60 solved levels and 3
// blueprints with 256x256 PNG pictures like the garage's.
// LevelWinSaves (no pair, for the record): what a won level costs the model in a headless run's
// throwaway directory: the four saves and the last good copies in both stores.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/serialization/Json.h"
#include "engine/base/Str.h"
#include "engine/store/EncryptedStore.h"
#include "game/constructor/GarageModel.h"
#include "game/progress/PlayerGameModel.h"
#include "game/progress/PrefsSaveLoad.h"
#include "game/progress/legacy/PlayerData.h"

namespace {

constexpr int kIcon = 256;

// A flat-shaded truck on a transparent background with soft edges, as the garage camera draws.
std::vector<uint8_t> TruckPicture(int variant) {
    std::vector<uint8_t> rgba(size_t(kIcon) * kIcon * 4, 0);
    auto blend = [&](int x, int y, uint8_t r, uint8_t g, uint8_t b, float cover) {
        if (cover <= 0) return;
        uint8_t* p = &rgba[(size_t(y) * kIcon + x) * 4];
        const float a = std::fmin(cover, 1.0f);
        p[0] = uint8_t(p[0] * (1 - a) + r * a);
        p[1] = uint8_t(p[1] * (1 - a) + g * a);
        p[2] = uint8_t(p[2] * (1 - a) + b * a);
        p[3] = uint8_t(std::fmax(p[3], 255 * a));
    };
    for (int y = 0; y < kIcon; ++y)
        for (int x = 0; x < kIcon; ++x) {
            if (x > 30 && x < 200 && y > 110 && y < 170) blend(x, y, 200, uint8_t(60 + variant * 50), 40, 1);
            if (x > 150 && x < 225 && y > 70 && y < 140) blend(x, y, 60, 120, uint8_t(200 - variant * 30), 1);
            for (int wx : {70, 180}) {
                const float d = std::hypot(float(x - wx), float(y - 180)) - 28;
                blend(x, y, 30, 30, 30, 0.5f - d);
                blend(x, y, 160, 160, 170, 0.5f - (d + 14));
            }
        }
    return lh::EncodePng(rgba, kIcon, kIcon);
}

// Store, directory and a played-in model, shared by the benchmarks.
struct Fixture {
    Fixture() {
        std::string pattern = (std::filesystem::temp_directory_path() / "linehaul-bench-XXXXXX").string();
        dir = ::mkdtemp(pattern.data()) ? pattern : "";
        lh::PlayerData::SetStore(nullptr);
        sealed = std::make_unique<lh::EncryptedStore>(dir);
        store = std::make_unique<lh::PrefsSaveLoad>(*sealed);
        model = std::make_unique<lh::PlayerGameModel>(*store, std::vector<lh::ContentUISettings>{}, nullptr);
        model->Initialize();
        for (int level = 1; level <= 60; ++level) {
            model->SetCurrentWorld(level <= 40 ? lh::LevelsWorlds::simple : lh::LevelsWorlds::underwater);
            model->SetCurrentLevel(level <= 40 ? level : level - 40);
            model->CurrentLevelDone(1 + level % 5, 10);
        }
        model->Initialize();  // creates the garage
        for (int i = 0; i < 3; ++i) {
            auto blueprint = std::make_shared<lh::VehicleGarageModel>();
            blueprint->VehicleName = model->GarageModel->GenerateVehicleName();
            blueprint->VehicleAssembler = lh::GarageModel::BaseVehicleAssembler;
            blueprint->Icon = std::make_shared<lh::IconModel>(lh::IconModel{TruckPicture(i), kIcon, kIcon});
            model->GarageModel->AddVehicle(blueprint);
        }
        model->Save();
        text = model->Serialize();
    }
    ~Fixture() {
        model.reset();
        store.reset();
        sealed.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }

    std::string dir;
    std::unique_ptr<lh::EncryptedStore> sealed;
    std::unique_ptr<lh::PrefsSaveLoad> store;
    std::unique_ptr<lh::PlayerGameModel> model;
    std::string text;
};

void SaveOurs(benchmark::State& state) {
    Fixture f;
    // Each save follows a change, as in play (the store keeps a text it holds already): the
    // balance moves between two values of one length, so the store also compares the old text.
    const int coins = f.model->Coins.Value() / 10 * 10;
    int n = 0;
    for (auto _ : state) {
        f.model->Coins.SetValue(coins + (++n & 1));
        f.model->Save();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(f.text.size()));
    state.counters["text_bytes"] = double(f.text.size());
}

void SaveBaseline(benchmark::State& state) {
    Fixture f;
    const std::string file = f.dir + "/save.json", temp = file + ".tmp";
    for (auto _ : state) {
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        size_t done = 0;
        while (done < f.text.size()) {
            const ssize_t n = ::write(fd, f.text.data() + done, f.text.size() - done);
            if (n <= 0) break;
            done += size_t(n);
        }
        ::fsync(fd);
        ::close(fd);
        ::rename(temp.c_str(), file.c_str());
        const int dirFd = ::open(f.dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::fsync(dirFd);
        ::close(dirFd);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(f.text.size()));
}

void LoadOurs(benchmark::State& state) {
    Fixture f;
    f.model->Initialize();  // the backup exists, as on every start but the first
    for (auto _ : state) f.model->Load();
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(f.text.size()));
}

void LoadBaseline(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(f.text));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(f.text.size()));
}

// The saves of a won level in a throwaway directory, as a headless run keeps its stores: a
// played-in model without pictures (about 3 KB of text).
void LevelWinSaves(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "linehaul-bench-XXXXXX").string();
    const std::string dir = ::mkdtemp(pattern.data()) ? pattern : "";
    lh::PlayerData::SetStore(nullptr);
    {
        using lh::EncryptedStore;
        EncryptedStore sealed(dir, {}, EncryptedStore::FileName, EncryptedStore::DamagedKey::Replace,
                              lh::Durability::None);
        EncryptedStore copy(dir, {}, "save-copy.sqlite", EncryptedStore::DamagedKey::Disable,
                            lh::Durability::None);
        lh::PrefsSaveLoad store(sealed), copyStore(copy);
        lh::ContentUISettings catalogue;
        catalogue.Groups.resize(4);
        for (int g = 0; g < 4; ++g)
            for (int i = 0; i < 8; ++i) {
                lh::ContentGroupItemUISettings item;
                item.Name = lh::Cat("PartOfGroup", g, "Type", i);
                item.Count = i % 3;
                catalogue.Groups[g].Items.push_back(item);
            }
        lh::PlayerGameModel model(store, {catalogue}, nullptr);
        model.SetOutsideCopy(&copyStore);
        model.Initialize();
        for (int level = 1; level <= 9; ++level) model.CurrentLevelDone(3, 10);
        // Each iteration wins the next level for the first time; every tenth starts again at
        // level 10 (untimed), so the text stays near its size.
        const std::string start = model.Serialize();
        int won = 0;
        for (auto _ : state) {
            if (++won % 10 == 0) {
                state.PauseTiming();
                model.Deserialize(start);
                state.ResumeTiming();
            }
            benchmark::DoNotOptimize(model.CurrentLevelDone(3, 10));
        }
        state.counters["text_bytes"] = double(start.size());
    }
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}

}  // namespace

BENCHMARK(LevelWinSaves)->Unit(benchmark::kMicrosecond);
BENCHMARK(SaveOurs)->Name("Save/ours")->Unit(benchmark::kMicrosecond);
BENCHMARK(SaveBaseline)->Name("Save/baseline")->Unit(benchmark::kMicrosecond);
BENCHMARK(LoadOurs)->Name("Load/ours")->Unit(benchmark::kMicrosecond);
BENCHMARK(LoadBaseline)->Name("Load/baseline")->Unit(benchmark::kMicrosecond);
