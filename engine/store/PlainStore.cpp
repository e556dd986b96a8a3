/*
 * Gives typed access to one KeyValueFile in the given directory. Every call is forwarded to it,
 * and the getters add a type check: a value of the other type yields the default. The setters
 * replace whatever the key held, of either type.
 */
#include "engine/store/PlainStore.h"

#include <filesystem>

#include "engine/store/KeyValueFile.h"

namespace lh {

PlainStore::PlainStore(std::string_view directory, Durability durability)
    : _file(std::make_unique<KeyValueFile>((std::filesystem::path(directory) / FileName).string(),
                                           durability)) {}

// Defined here because the header only declares KeyValueFile, and unique_ptr needs the full type
// to delete it.
PlainStore::~PlainStore() = default;

int PlainStore::GetInt(std::string_view key, int defaultValue) const {
    const KeyValueFile::Value* value = _file->Find(key);
    // After SetString("n", "5"), GetInt("n", 7) returns 7: texts are not converted, though
    // HasKey("n") is true.
    const int* number = value ? std::get_if<int>(value) : nullptr;
    return number ? *number : defaultValue;
}

void PlainStore::SetInt(std::string_view key, int value) {
    _file->Set(key, value);
}

std::string PlainStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const KeyValueFile::Value* value = _file->Find(key);
    const std::string* text = value ? std::get_if<std::string>(value) : nullptr;
    return text ? *text : std::string(defaultValue);
}

void PlainStore::SetString(std::string_view key, std::string_view value) {
    _file->Set(key, std::string(value));
}

bool PlainStore::HasKey(std::string_view key) const {
    return _file->Find(key) != nullptr;
}

void PlainStore::DeleteKey(std::string_view key) {
    _file->Erase(key);
}

void PlainStore::DeleteAll() {
    _file->EraseAll();
}

void PlainStore::Flush() {
    _file->Flush();
}

bool PlainStore::IsPersistent() const {
    return _file->IsPersistent();
}

}  // namespace lh
