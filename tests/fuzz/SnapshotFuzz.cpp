// Feeds arbitrary text to the level snapshot reader, both as it comes and as the Base64 of the
// bytes (so the record reader behind the Base64 sees every byte pattern). A text is either read
// and then writes itself again exactly, or refused.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Base64.h"
#include "game/drawing/SavedLevelData.h"

namespace {

void Check(std::string_view text) {
    const std::optional<lh::SavedLevelData> data = lh::SavedLevelData::Decode(text);
    if (data && data->Encode() != text) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    Check(input);
    Check(lh::Base64::Encode(input));
    return 0;
}
