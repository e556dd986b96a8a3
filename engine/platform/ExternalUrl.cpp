/*
 * Hands an address to SDL, and on failure logs SDL's reason, or its own for an empty address.
 */
#include "engine/platform/ExternalUrl.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace lh {

bool OpenExternalUrl(const std::string& url) {
    if (url.empty() || SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("Cannot open the page " + url + ": " + (url.empty() ? "no address" : SDL_GetError()));
        return false;
    }
    return true;
}

}  // namespace lh
