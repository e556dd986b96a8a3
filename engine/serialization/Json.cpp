#include "engine/serialization/Json.h"

#include <charconv>
#include <cmath>

namespace lh {

namespace {

// Ordered objects copy their values when they grow, one stack frame per level of nesting: a
// text nested deeper than any file of ours would run the stack out, so it is refused.
constexpr int kMaxNesting = 512;

bool NestedTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            inString = escaped || c != '"';
            escaped = !escaped && c == '\\';
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxNesting) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

}  // namespace

bool ParseJson(std::string_view text, Json& out, std::string* error) {
    if (NestedTooDeep(text)) {
        if (error) *error = "the text is nested deeper than " + std::to_string(kMaxNesting) + " levels";
        return false;
    }
    try {
        out = Json::parse(text.begin(), text.end());
        return true;
    } catch (const Json::exception& e) {  // parse errors, and numbers out of range (1e999)
        if (error) *error = e.what();
        return false;
    }
}

std::string FloatToText(float value) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

namespace {

void WriteString(const std::string& s, std::string& out) {
    // nlohmann's own escaping keeps both writers byte-identical for strings.
    out += Json(s).dump();
}

void Write(const Json& v, std::string& out) {
    switch (v.type()) {
        case Json::value_t::object: {
            out += '{';
            bool first = true;
            for (auto it = v.begin(); it != v.end(); ++it) {
                if (!first) out += ',';
                first = false;
                WriteString(it.key(), out);
                out += ':';
                Write(it.value(), out);
            }
            out += '}';
            break;
        }
        case Json::value_t::array: {
            out += '[';
            for (size_t i = 0; i < v.size(); ++i) {
                if (i) out += ',';
                Write(v[i], out);
            }
            out += ']';
            break;
        }
        case Json::value_t::number_float: {
            double d = v.get<double>();
            float f = static_cast<float>(d);
            if (std::isfinite(d) && static_cast<double>(f) == d)
                out += FloatToText(f);
            else
                out += v.dump();
            break;
        }
        default:
            out += v.dump();
            break;
    }
}

}  // namespace

std::string WriteJsonCompact(const Json& value) {
    std::string out;
    Write(value, out);
    return out;
}

}  // namespace lh
