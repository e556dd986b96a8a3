#include "game/progress/ModelText.h"

#include <algorithm>
#include <charconv>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>

#include "engine/base/Str.h"
#include "engine/serialization/Json.h"
#include "game/progress/ISaveLoad.h"
#include "game/progress/PlayerGameModel.h"

namespace lh {

std::vector<PlayerProgressGiftModel>& ModelText::Gifts(PlayerProgressGiftsModel& gifts) {
    return gifts._progressGifts;
}

const std::vector<PlayerProgressGiftModel>& ModelText::Gifts(const PlayerProgressGiftsModel& gifts) {
    return gifts._progressGifts;
}

namespace {

// The saved fields of every record, in saved order. One list serves the writer, the checker
// and the reader, so the three cannot disagree about names or order.
template <class M, class T>
concept Is = std::same_as<std::remove_const_t<M>, T>;

template <class V, Is<IconModel> M>
void Fields(V& v, M& m) {
    v("Data", m.Data);
    v("Width", m.Width);
    v("Height", m.Height);
}
template <class V, Is<VehicleGarageModel> M>
void Fields(V& v, M& m) {
    v("VehicleName", m.VehicleName);
    v("VehicleAssembler", m.VehicleAssembler);
    v("Icon", m.Icon);
}
template <class V, Is<GarageModel> M>
void Fields(V& v, M& m) {
    v("VehicleGarageModels", m.VehicleGarageModels);
    v("CurrentVehicleIndex", m.CurrentVehicleIndex);
    v("LastAssembledVehicleIndex", m.LastAssembledVehicleIndex);
}
template <class V, Is<PlayerSkinsModel> M>
void Fields(V& v, M& m) {
    v("CurrentSticker", m.CurrentSticker);
    v("CurrentCargo", m.CurrentCargo);
}
template <class V, Is<PlayerProgressGiftModel> M>
void Fields(V& v, M& m) {
    v("Level", m.Level);
    v("World", m.World);
}
template <class V, Is<PlayerProgressGiftsModel> M>
void Fields(V& v, M& m) {
    v("_progressGifts", ModelText::Gifts(m));
}
template <class V, Is<InventoryItemModel> M>
void Fields(V& v, M& m) {
    v("Name", m.Name);
    v("Count", m.Count);
}
template <class V, Is<InventoryModel> M>
void Fields(V& v, M& m) {
    v("Items", m.Items);
}
template <class V, Is<WorldGameModel> M>
void Fields(V& v, M& m) {
    v("World", m.World);
    v("IsOpen", m.IsOpen);
}
template <class V, Is<WorldsGameModel> M>
void Fields(V& v, M& m) {
    v("CurrentWorld", m.CurrentWorld);
    v("Worlds", m.Worlds);
}
template <class V, Is<SolvedLevelModel> M>
void Fields(V& v, M& m) {
    v("World", m.World);
    v("Level", m.Level);
    v("Stars", m.Stars);
    v("Coins", m.Coins);
}
template <class V, Is<PlayerSolvedLevels> M>
void Fields(V& v, M& m) {
    v("SolvedLevels", m.SolvedLevels);
}
template <class V, Is<PlayerOpenedLevel> M>
void Fields(V& v, M& m) {
    v("Level", m.Level);
    v("World", m.World);
}
template <class V, Is<PlayerOpenedLevels> M>
void Fields(V& v, M& m) {
    v("Levels", m.Levels);
}
template <class V, Is<OpenedHelp> M>
void Fields(V& v, M& m) {
    v("LevelNumber", m.LevelNumber);
    v("World", m.World);
}
template <class V, Is<PlayerOpenedHelps> M>
void Fields(V& v, M& m) {
    v("OpenedHelps", m.OpenedHelps);
}
template <class V, Is<PlayerQuestModel> M>
void Fields(V& v, M& m) {
    v("Id", m.Id);
    v("IsCompleted", m.IsCompleted);
    v("CurrentStep", m.CurrentStep);
    v("Stars", m.Stars);
}
template <class V, Is<PlayerQuestsModel> M>
void Fields(V& v, M& m) {
    v("Quests", m.Quests);
}
template <class V, Is<PlayerGameModel> M>
void Fields(V& v, M& m) {
    v("GarageModel", m.GarageModel);
    v("PlayerSkinsModel", m.PlayerSkinsModel);
    v("PlayerProgressGiftsModel", m.PlayerProgressGiftsModel);
    v("InventoryModel", m.InventoryModel);
    v("Coins", m.Coins);
    v("GoldStars", m.GoldStars);
    v("IsMusic", m.IsMusic);
    v("IsSound", m.IsSound);
    v("IsMagnifierOn", m.IsMagnifierOn);
    v("CurrentLevel", m.CurrentLevel);
    v("Worlds", m.Worlds);
    v("SolvedLevels", m.SolvedLevels);
    v("OpenedLevels", m.OpenedLevels);
    v("OpenedHelps", m.OpenedHelps);
    v("PlayerQuestsModel", m.PlayerQuestsModel);
}

template <class T>
concept Record = requires(T& m, int& visitor) {
    Fields(visitor, m);
};

template <class T>
struct IsReactField : std::false_type {};
template <class T>
struct IsReactField<ReactField<T>> : std::true_type {};

// Bytes of the UTF-8 sequence at s[i]: its length when valid (valid = true), else the length
// of its longest valid beginning (at least 1), which is written as one U+FFFD.
size_t Utf8Sequence(std::string_view s, size_t i, bool& valid) {
    const auto at = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = at(i);
    size_t n = 0;
    unsigned char lo = 0x80, hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        if (c == 0xE0) lo = 0xA0;
        if (c == 0xED) hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;
    }
    valid = false;
    if (n == 0) return 1;
    for (size_t k = 1; k < n; ++k) {
        if (i + k >= s.size() || at(i + k) < lo || at(i + k) > hi) return k;
        lo = 0x80;
        hi = 0xBF;
    }
    valid = true;
    return n;
}

// Writes the text straight into one string: a save with picture bytes is mostly numbers, and
// building a JSON tree first would cost more than the store's write. The string grows ahead of
// the text and is cut to it by Finish, so a byte costs a store, not a call.
class Writer {
public:
    explicit Writer(std::string& out) : _out(out), _p(out.data() + out.size()), _end(_p) {}

    template <class T>
    void operator()(std::string_view key, const T& value) {
        if (!_first) Put(',');
        _first = false;
        // The keys are the field names above: letters and underscores, nothing to escape.
        Put('"');
        Put(key);
        Put("\":");
        Value(value);
    }

    template <Record T>
    void Value(const T& record) {
        Put('{');
        const bool outer = _first;
        _first = true;
        Fields(*this, record);
        _first = outer;
        Put('}');
    }
    template <class T>
    requires IsReactField<T>::value void Value(const T& field) {
        Put("{\"_defaultValue\":");
        Value(field.Value());
        Put('}');
    }
    template <class T>
    void Value(const std::shared_ptr<T>& record) {
        if (record) {
            Value(*record);
        } else {
            Value(T{});  // an absent sub-record is written as a new one
        }
    }
    template <class T>
    void Value(const std::vector<T>& list) {
        Put('[');
        for (size_t i = 0; i < list.size(); ++i) {
            if (i) Put(',');
            Value(list[i]);
        }
        Put(']');
    }
    void Value(const std::vector<uint8_t>& bytes) {
        static const ByteTexts texts;
        Put('[');
        for (size_t i = 0; i < bytes.size(); ++i) {
            if (i) Put(',');
            const ByteTexts::Text& t = texts.text[bytes[i]];
            Put(std::string_view(t.chars, t.length));
        }
        Put(']');
    }
    template <class E>
    requires std::is_enum_v<E>
    void Value(E value) { Value(static_cast<int>(value)); }
    void Value(int value) {
        constexpr size_t Longest = 11;  // "-2147483648"
        Room(Longest);
        _p = std::to_chars(_p, _p + Longest, value).ptr;
    }
    void Value(bool value) { Put(value ? "true" : "false"); }
    void Value(const std::string& value) { String(value); }

    // Cuts the string to the text written.
    void Finish() { _out.resize(size_t(_p - _out.data())); }

private:
    struct ByteTexts {
        struct Text {
            char chars[4];
            uint8_t length;
        };
        Text text[256];
        ByteTexts() {
            for (int i = 0; i < 256; ++i) {
                auto r = std::to_chars(text[i].chars, text[i].chars + 4, i);
                text[i].length = static_cast<uint8_t>(r.ptr - text[i].chars);
            }
        }
    };

    // Makes room for at least n more bytes at _p. Inlined everywhere: it runs for every token.
    [[gnu::always_inline]] void Room(size_t n) {
        if (size_t(_end - _p) < n) Grow(n);
    }
    [[gnu::noinline]] void Grow(size_t n) {
        const size_t size = size_t(_p - _out.data());
        _out.resize(std::max({2 * _out.size(), size + n, size_t(4096)}));
        _p = _out.data() + size;
        _end = _out.data() + _out.size();
    }
    [[gnu::always_inline]] void Put(char c) {
        Room(1);
        *_p++ = c;
    }
    [[gnu::always_inline]] void Put(std::string_view text) {
        Room(text.size());
        std::memcpy(_p, text.data(), text.size());
        _p += text.size();
    }

    // JSON quoting as the engine's writer does it; bytes that are not UTF-8 become U+FFFD, so
    // a stray byte in a name can never make the whole save unreadable.
    void String(std::string_view s) {
        static const char* hex = "0123456789abcdef";
        // A byte takes at most six ("\u001f"; a stray byte's U+FFFD three), the quotes two.
        Room(6 * s.size() + 2);
        char* p = _p;
        const auto put = [&p](std::string_view text) {
            std::memcpy(p, text.data(), text.size());
            p += text.size();
        };
        *p++ = '"';
        for (size_t i = 0; i < s.size();) {
            const unsigned char c = static_cast<unsigned char>(s[i]);
            if (c >= 0x20 && c != '"' && c != '\\' && c < 0x80) {
                *p++ = s[i++];
                continue;
            }
            size_t length = 1;
            if (c >= 0x80) {
                bool valid = false;
                length = Utf8Sequence(s, i, valid);
                if (valid) {
                    put(s.substr(i, length));
                    i += length;
                    continue;
                }
            }
            switch (c) {
                case '"':
                    put("\\\"");
                    break;
                case '\\':
                    put("\\\\");
                    break;
                case '\b':
                    put("\\b");
                    break;
                case '\f':
                    put("\\f");
                    break;
                case '\n':
                    put("\\n");
                    break;
                case '\r':
                    put("\\r");
                    break;
                case '\t':
                    put("\\t");
                    break;
                default:
                    if (c < 0x20) {
                        put("\\u00");
                        *p++ = hex[c >> 4];
                        *p++ = hex[c & 15];
                    } else {
                        put("\xEF\xBF\xBD");
                    }
            }
            i += length;
        }
        *p++ = '"';
        _p = p;
    }

    std::string& _out;
    char* _p;    // where the next byte goes: the text is what lies before it
    char* _end;  // the end of the room
    bool _first = true;
};

bool IsInt(const Json& v) {
    if (v.is_number_unsigned()) return v.get<uint64_t>() <= uint64_t(INT32_MAX);
    if (v.is_number_integer()) {
        const int64_t i = v.get<int64_t>();
        return i >= INT32_MIN && i <= INT32_MAX;
    }
    return false;
}

// Walks a parsed text along the fields of a record and reports the first value of the wrong
// kind. It only looks at the records it is given; list elements are checked against fresh ones.
class Checker {
public:
    explicit Checker(std::string& error) : _error(error) {}

    template <class T>
    void operator()(std::string_view key, T& field) {
        if (!_ok) return;
        auto it = _object->find(std::string(key));
        if (it == _object->end()) return;
        const size_t mark = _path.size();
        if (!_path.empty()) _path += '.';
        _path += key;
        Check(*it, field);
        _path.resize(mark);
    }

    template <Record T>
    bool Check(const Json& v, T& record) {
        if (!v.is_object()) return Fail("an object");
        const Json* outer = _object;
        _object = &v;
        Fields(*this, record);
        _object = outer;
        return _ok;
    }
    template <class T>
    requires IsReactField<T>::value bool Check(const Json& v, T& field) {
        if (!v.is_object()) return Fail("an object");
        auto it = v.find("_defaultValue");
        if (it == v.end()) return true;
        _path += "._defaultValue";
        auto value = field.Value();
        return Check(*it, value);
    }
    template <class T>
    bool Check(const Json& v, std::shared_ptr<T>&) {
        T fresh;
        return Check(v, fresh);
    }
    template <class T>
    bool Check(const Json& v, std::vector<T>&) {
        if (!v.is_array()) return Fail("an array");
        const size_t mark = _path.size();
        for (size_t i = 0; i < v.size() && _ok; ++i) {
            _path.resize(mark);
            _path += Cat('[', i, ']');
            T fresh{};
            Check(v[i], fresh);
        }
        if (_ok) _path.resize(mark);
        return _ok;
    }
    bool Check(const Json& v, std::vector<uint8_t>&) {
        if (!v.is_array()) return Fail("an array");
        for (size_t i = 0; i < v.size(); ++i) {
            const Json& b = v[i];
            if (!(b.is_number_unsigned() && b.get<uint64_t>() <= 255) &&
                !(b.is_number_integer() && b.get<int64_t>() >= 0 && b.get<int64_t>() <= 255)) {
                _path += Cat('[', i, ']');
                return Fail("a byte (0 to 255)");
            }
        }
        return true;
    }
    template <class E>
    requires std::is_enum_v<E>
    bool Check(const Json& v, E&) { return IsInt(v) || Fail("an integer"); }
    bool Check(const Json& v, int&) { return IsInt(v) || Fail("an integer"); }
    bool Check(const Json& v, bool&) { return v.is_boolean() || Fail("true or false"); }
    bool Check(const Json& v, std::string&) { return v.is_string() || Fail("a string"); }

    bool Ok() const { return _ok; }

private:
    bool Fail(const char* expected) {
        if (_ok) _error = Cat(_path.empty() ? "the text" : _path, " should be ", expected);
        _ok = false;
        return false;
    }

    std::string& _error;
    const Json* _object = nullptr;
    std::string _path;
    bool _ok = true;
};

// Reads a text that the Checker accepted into the records in place.
class Reader {
public:
    template <class T>
    void operator()(std::string_view key, T& field) {
        auto it = _object->find(std::string(key));
        if (it != _object->end()) Read(*it, field);
    }

    template <Record T>
    void Read(const Json& v, T& record) {
        const Json* outer = _object;
        _object = &v;
        Fields(*this, record);
        _object = outer;
    }
    template <class T>
    requires IsReactField<T>::value void Read(const Json& v, T& field) {
        auto it = v.find("_defaultValue");
        if (it == v.end()) return;
        auto value = field.Value();
        Read(*it, value);
        field.SetSilently(value);
    }
    template <class T>
    void Read(const Json& v, std::shared_ptr<T>& record) {
        if (!record) record = std::make_shared<T>();
        Read(v, *record);
    }
    template <class T>
    void Read(const Json& v, std::vector<std::shared_ptr<T>>& list) {
        std::vector<std::shared_ptr<T>> items;
        items.reserve(v.size());
        for (const Json& e : v) {
            auto item = std::make_shared<T>();
            Read(e, *item);
            items.push_back(std::move(item));
        }
        list = std::move(items);
    }
    template <class T>
    void Read(const Json& v, std::vector<T>& list) {
        std::vector<T> items;
        items.reserve(v.size());
        for (const Json& e : v) {
            T item{};
            Read(e, item);
            items.push_back(std::move(item));
        }
        list = std::move(items);
    }
    template <class E>
    requires std::is_enum_v<E>
    void Read(const Json& v, E& out) { out = static_cast<E>(static_cast<int>(v.get<int64_t>())); }
    void Read(const Json& v, uint8_t& out) { out = static_cast<uint8_t>(v.get<int64_t>()); }
    void Read(const Json& v, int& out) { out = static_cast<int>(v.get<int64_t>()); }
    void Read(const Json& v, bool& out) { out = v.get<bool>(); }
    void Read(const Json& v, std::string& out) { out = v.get<std::string>(); }

private:
    const Json* _object = nullptr;
};

// Reads the text straight into the records without building a tree: the way every save the
// writer made is read. It takes JSON as the writer writes it, with other fields skipped, and
// gives up on anything else (an escape it does not decode, a number that is not a plain
// integer, a field given twice, a value of the wrong kind); the tree reader then reads the text
// or says what is wrong with it. A checking pass that writes nothing goes first, so a text it
// gives up on leaves the model untouched.
class StreamReader {
public:
    StreamReader(std::string_view text, bool apply)
        : _p(text.data()), _end(text.data() + text.size()), _apply(apply) {}

    bool ReadAll(PlayerGameModel& model) {
        Space();
        if (!Read(model)) return false;
        Space();
        return _p == _end;
    }

private:
    // Finds the field a key names and reads its value, once per field.
    struct FieldMatch {
        StreamReader& reader;
        std::string_view key;
        uint64_t& seen;
        int index = 0;
        bool found = false, ok = true;

        template <class T>
        void operator()(std::string_view name, T& field) {
            const int i = index++;
            if (found || name != key) return;
            found = true;
            const uint64_t bit = uint64_t(1) << i;
            ok = !(seen & bit) && reader.Read(field);
            seen |= bit;
        }
    };

    template <Record T>
    bool Read(T& record) {
        uint64_t seen = 0;
        return Object([&](std::string_view key) {
            FieldMatch match{*this, key, seen};
            Fields(match, record);
            return match.found ? match.ok : Skip();
        });
    }
    template <class T>
    requires IsReactField<T>::value bool Read(T& field) {
        bool seen = false;
        return Object([&](std::string_view key) {
            if (key != "_defaultValue") return Skip();
            auto value = field.Value();
            if (seen || !Read(value)) return false;
            seen = true;
            if (_apply) field.SetSilently(value);
            return true;
        });
    }
    template <class T>
    bool Read(std::shared_ptr<T>& record) {
        if (!_apply) {
            T fresh{};
            return Read(fresh);
        }
        if (!record) record = std::make_shared<T>();
        return Read(*record);
    }
    template <class T>
    bool Read(std::vector<T>& list) {
        std::vector<T> items;
        if (!Array([&] {
                T item{};
                if constexpr (requires { typename T::element_type; })
                    item = std::make_shared<typename T::element_type>();
                if (!Read(item)) return false;
                items.push_back(std::move(item));
                return true;
            }))
            return false;
        if (_apply) list = std::move(items);
        return true;
    }
    bool Read(uint8_t& out) {
        int value = 0;
        if (!Integer(value) || value < 0 || value > 255) return false;
        out = static_cast<uint8_t>(value);
        return true;
    }
    template <class E>
    requires std::is_enum_v<E>
    bool Read(E& out) {
        int value = 0;
        if (!Integer(value)) return false;
        if (_apply) out = static_cast<E>(value);
        return true;
    }
    bool Read(int& out) {
        int value = 0;
        if (!Integer(value)) return false;
        if (_apply) out = value;
        return true;
    }
    bool Read(bool& out) {
        bool value = false;
        if (Literal("true")) {
            value = true;
        } else if (!Literal("false")) {
            return false;
        }
        if (_apply) out = value;
        return true;
    }
    bool Read(std::string& out) {
        std::string value;
        if (!String(value)) return false;
        if (_apply) out = std::move(value);
        return true;
    }

    void Space() {
        while (_p != _end && (*_p == ' ' || *_p == '\t' || *_p == '\n' || *_p == '\r')) ++_p;
    }
    bool Take(char c) {
        Space();
        if (_p == _end || *_p != c) return false;
        ++_p;
        return true;
    }
    bool Literal(std::string_view word) {
        Space();
        if (size_t(_end - _p) < word.size() || std::string_view(_p, word.size()) != word) return false;
        _p += word.size();
        return true;
    }
    // { "key": value, ... } with `field(key)` reading each value.
    template <class F>
    bool Object(F&& field) {
        if (!Take('{')) return false;
        if (Take('}')) return true;
        std::string key;
        do {
            Space();
            if (!String(key) || !Take(':') || !field(std::string_view(key))) return false;
        } while (Take(','));
        return Take('}');
    }
    // [ element, ... ] with `element()` reading each.
    template <class F>
    bool Array(F&& element) {
        if (!Take('[')) return false;
        if (Take(']')) return true;
        do {
            if (!element()) return false;
        } while (Take(','));
        return Take(']');
    }
    // A string with the escapes the writer makes; valid UTF-8 only.
    bool String(std::string& out) {
        out.clear();
        if (!Take('"')) return false;
        const char* run = _p;
        while (_p != _end) {
            const unsigned char c = static_cast<unsigned char>(*_p);
            if (c == '"') {
                out.append(run, _p);
                ++_p;
                return true;
            }
            if (c < 0x20) return false;
            if (c >= 0x80) {
                bool valid = false;
                const size_t at = size_t(_p - run);
                const std::string_view rest(run, size_t(_end - run));
                _p += Utf8Sequence(rest, at, valid);
                if (!valid) return false;
                continue;
            }
            if (c != '\\') {
                ++_p;
                continue;
            }
            out.append(run, _p);
            if (++_p == _end) return false;
            switch (*_p) {
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                case '/':
                    out += '/';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                default:
                    return false;  // \u and anything else: the tree reader decodes it
            }
            run = ++_p;
        }
        return false;
    }
    // A plain integer within 32 bits: no fraction, no exponent, no leading zeros.
    bool Integer(int& out) {
        Space();
        const char* start = _p;
        if (_p != _end && *_p == '-') ++_p;
        const char* digits = _p;
        while (_p != _end && *_p >= '0' && *_p <= '9') ++_p;
        const size_t count = size_t(_p - digits);
        if (count == 0 || count > 10 || (count > 1 && *digits == '0')) return false;
        if (_p != _end && (*_p == '.' || *_p == 'e' || *_p == 'E')) return false;
        const auto r = std::from_chars(start, _p, out);
        return r.ec == std::errc() && r.ptr == _p;
    }
    // Any other field's value, checked as strictly as the tree reader checks it. Values nested
    // deeper than MaxDepth go to the tree reader, which needs no stack for them.
    static constexpr int MaxDepth = 64;
    bool Skip(int depth = 0) {
        Space();
        if (_p == _end || depth > MaxDepth) return false;
        std::string text;
        switch (*_p) {
            case '{':
                return Object([&](std::string_view) { return Skip(depth + 1); });
            case '[':
                return Array([&] { return Skip(depth + 1); });
            case '"':
                return String(text);
            case 't':
                return Literal("true");
            case 'f':
                return Literal("false");
            case 'n':
                return Literal("null");
            default: {
                int ignored = 0;
                return Integer(ignored);  // fractions and longer numbers go to the tree reader
            }
        }
    }

    const char* _p;
    const char* _end;
    bool _apply;
};

}  // namespace

std::string ModelText::Write(const PlayerGameModel& model) {
    std::string out;
    Writer writer(out);
    writer.Value(model);
    writer.Finish();
    return out;
}

bool ModelText::IsComplete(std::string_view text, std::string& error) {
    if (!Read(text, nullptr, error)) return false;
    Json root;
    ParseJson(text, root, &error);
    if (!root.is_object()) {
        error = "the text should be an object";
        return false;
    }
    struct NoStore : ISaveLoad {
        void Save(std::string_view, std::string_view) override {}
        std::string Load(std::string_view) override { return {}; }
        ReadStatus TryLoad(std::string_view, std::string&) override { return ReadStatus::Missing; }
    } store;
    PlayerGameModel scratch(store, {}, nullptr);
    std::string missing;
    auto visit = [&](std::string_view key, auto&) {
        if (missing.empty() && !root.contains(key)) missing = key;
    };
    Fields(visit, scratch);
    if (missing.empty()) return true;
    error = Cat("it has no \"", missing, "\", which every saved progress has");
    return false;
}

bool ModelText::Read(std::string_view text, PlayerGameModel* model, std::string& error) {
    if (model && StreamReader(text, false).ReadAll(*model)) {
        StreamReader(text, true).ReadAll(*model);
        return true;
    }
    Json root;
    bool parsed = false;
    try {
        parsed = ParseJson(text, root, &error);
    } catch (const Json::exception& e) {  // numbers out of range are not parse errors
        error = e.what();
    }
    if (!parsed) return false;
    Checker checker(error);
    if (!model) {
        // Checking needs records to walk; the fields of a fresh model's kinds are all it looks at.
        struct NoStore : ISaveLoad {
            void Save(std::string_view, std::string_view) override {}
            std::string Load(std::string_view) override { return {}; }
            ReadStatus TryLoad(std::string_view, std::string&) override { return ReadStatus::Missing; }
        } store;
        PlayerGameModel scratch(store, {}, nullptr);
        return checker.Check(root, scratch);
    }
    if (!checker.Check(root, *model)) return false;
    Reader reader;
    reader.Read(root, *model);
    return true;
}

}  // namespace lh
