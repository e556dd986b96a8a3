// Feeds arbitrary bytes to the player model's reader. A text is either read whole, and then
// writes a text that reads back to itself, or refused with the model left as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "game/progress/ISaveLoad.h"
#include "game/progress/PlayerGameModel.h"

namespace {

struct NoStore : lh::ISaveLoad {
    void Save(std::string_view, std::string_view) override {}
    std::string Load(std::string_view) override { return {}; }
    ReadStatus TryLoad(std::string_view, std::string&) override { return ReadStatus::Missing; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (lh::Log::SetLevel(lh::LogLevel::Off), true);
    (void)quiet;
    NoStore store;
    lh::PlayerGameModel model(store, {}, nullptr);
    const std::string before = model.Serialize();
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    if (!model.Deserialize(input)) {
        if (model.Serialize() != before) std::abort();
        return 0;
    }
    const std::string text = model.Serialize();
    lh::PlayerGameModel again(store, {}, nullptr);
    if (!again.Deserialize(text) || again.Serialize() != text) std::abort();
    return 0;
}
