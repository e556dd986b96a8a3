#pragma once
// Text preferences sealed one by one (XChaCha20-Poly1305, the entry's key as associated data)
// in <directory>/save.sqlite. The cipher key is read from a key file, never from code.
// Writes are cached and visible to reads at once; Flush (or destruction) saves them together.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/store/Durability.h"

namespace lh {

class KeyValueFile;

class EncryptedStore {
public:
    // What a read found.
    enum class ReadStatus {
        Ok,           // the value was read
        Missing,      // nothing is stored under the key
        Corrupt,      // a value is stored but does not decrypt (tampered, moved or another key)
        Unavailable,  // the store has no usable cipher key and reads nothing
    };

    // The store's file names inside its directory.
    static constexpr std::string_view FileName = "save.sqlite";
    static constexpr std::string_view KeyFileName = "save.key";

    // What to do with a key file that cannot be read or has the wrong size.
    enum class DamagedKey {
        Disable,  // log it, leave it, and refuse to read or write (tools that must change nothing)
        Replace,  // log it, keep it renamed to <key file>.damaged (-2, -3...), and make a new key:
                  // values sealed with the old one then read as Corrupt (the game stays playable)
    };

    // Opens the store in an existing directory, its values in `fileName`. The key file (default
    // <directory>/save.key) is created with 32 random bytes and mode 0600 when missing. A
    // finished flush (and a new key file) survives power loss unless `durability` says less.
    explicit EncryptedStore(std::string_view directory, std::string_view keyFile = {},
                            std::string_view fileName = FileName, DamagedKey damagedKey = DamagedKey::Disable,
                            Durability durability = Durability::PowerLoss);
    // Flushes pending writes.
    ~EncryptedStore();
    EncryptedStore(const EncryptedStore&) = delete;
    EncryptedStore& operator=(const EncryptedStore&) = delete;

    // The text under the key, or the default when it is missing or cannot be decrypted.
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    // Reads the text into out when the result is Ok; a corrupt value is logged.
    ReadStatus TryGetString(std::string_view key, std::string& out) const;
    // Setting the text a key holds already changes nothing (a flush still commits it when it
    // was not committed yet).
    void SetString(std::string_view key, std::string_view value);
    // Copies the stored bytes under `from` to `to` unchanged, readable or not (a value that does
    // not decrypt can be kept for inspection; it opens with `from` as its associated data).
    // False when nothing is stored under `from`.
    bool CopySealed(std::string_view from, std::string_view to);
    // True when a value is stored under the key, readable or not.
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    // Saves every write since the last flush in one transaction.
    void Flush();
    // False when the cipher key could not be loaded.
    bool IsUsable() const { return _file != nullptr; }
    // Where a damaged key file was kept when it was replaced; empty when none was.
    const std::string& DamagedKeyKeptAt() const { return _damagedKeyKeptAt; }
    // False when values live in memory only (unusable key or database file).
    bool IsPersistent() const;
    // True when the database file can only be read (a read-only directory): values are read,
    // writes stay in memory.
    bool IsReadOnly() const;

private:
    // True when the value under the key, committed or not, opens to exactly `value`.
    bool Holds(std::string_view key, std::string_view value) const;
    // Writes the next value's nonce, never used before with this key (how: at the definition).
    void NextNonce(unsigned char* nonce);

    std::unique_ptr<KeyValueFile> _file;  // null without a usable cipher key
    std::array<unsigned char, 32> _key{};
    // A random prefix drawn when the store opens, then a counter of the values sealed since.
    std::array<unsigned char, 16> _noncePrefix{};
    uint64_t _sealed = 0;
    std::string _damagedKeyKeptAt;
};

}  // namespace lh
