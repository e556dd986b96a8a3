#pragma once
// Builds a message from pieces: Cat("Level ", n, " loaded"). Used for log texts and keys.
// Each piece reads as a stream would print it; texts, characters and numbers are appended
// straight away (a stream costs more to set up than most messages take to write), anything
// else goes through its operator<<.
#include <charconv>
#include <cstdio>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace lh {

namespace str_detail {

template <class T>
void Append(std::string& out, const T& piece) {
    using U = std::remove_cv_t<T>;
    if constexpr (std::is_same_v<U, char> || std::is_same_v<U, signed char> || std::is_same_v<U, unsigned char>) {
        out += static_cast<char>(piece);
    } else if constexpr (std::is_same_v<U, bool>) {
        out += piece ? '1' : '0';
    } else if constexpr (std::is_integral_v<U>) {
        char digits[24];
        out.append(digits, std::to_chars(digits, digits + sizeof digits, piece).ptr);
    } else if constexpr (std::is_same_v<U, float> || std::is_same_v<U, double>) {
        // A stream's default: six significant digits, %g.
        char digits[32];
        const int n = std::snprintf(digits, sizeof digits, "%g", static_cast<double>(piece));
        if (n > 0) out.append(digits, static_cast<size_t>(n));
    } else if constexpr (std::is_same_v<U, const char*> || std::is_same_v<U, char*>) {
        if (piece) out += piece;
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        out += std::string_view(piece);
    } else {
        std::ostringstream s;
        s << piece;
        out += s.str();
    }
}

}  // namespace str_detail

template <class... Args>
std::string Cat(const Args&... args) {
    std::string out;
    (str_detail::Append(out, args), ...);
    return out;
}

}  // namespace lh
