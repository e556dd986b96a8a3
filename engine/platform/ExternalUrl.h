#pragma once
// Opens a web page or store page in the system's browser or store app.
#include <string>

namespace lh {

// False (logged) when the system could not open it.
bool OpenExternalUrl(const std::string& url);

}  // namespace lh
