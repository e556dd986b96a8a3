#include "engine/store/EncryptedStore.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/base/Str.h"
#include "engine/core/Log.h"
#include "engine/store/KeyValueFile.h"

namespace lh {
namespace {

constexpr size_t KeySize = crypto_aead_xchacha20poly1305_ietf_KEYBYTES;
constexpr size_t NonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr size_t TagSize = crypto_aead_xchacha20poly1305_ietf_ABYTES;
static_assert(KeySize == 32, "the header keeps a 32-byte key");

enum class KeyFileRead { Ok, Missing, Failed };

void LogDisabled(const std::string& keyPath, std::string_view problem) {
    Log::Error(Cat("Key file '", keyPath, "' ", problem, "; the encrypted store is disabled"));
}

// Moves a damaged key file (or whatever sits in its place) to a free <path>.damaged name;
// returns that name, or empty when it cannot be moved.
std::string KeepDamaged(const std::string& path) {
    std::string kept = path + ".damaged";
    std::error_code e;
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(kept, e)); ++n)
        kept = Cat(path, ".damaged-", n);
    return ::rename(path.c_str(), kept.c_str()) == 0 ? kept : std::string();
}

// Reads the key; on Failed, `problem` says what is wrong with the file.
KeyFileRead ReadKeyFile(const std::string& path, std::array<unsigned char, 32>& key, std::string& problem) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return KeyFileRead::Missing;
        problem = Cat("could not be read (", std::strerror(errno), ")");
        return KeyFileRead::Failed;
    }
    // One byte more than a key, to tell a longer file from a key.
    unsigned char buffer[KeySize + 1];
    size_t total = 0;
    ssize_t got = 0;
    while (total < sizeof buffer && (got = ::read(fd, buffer + total, sizeof buffer - total)) != 0) {
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) break;
        total += static_cast<size_t>(got);
    }
    const int readError = got < 0 ? errno : 0;
    ::close(fd);
    KeyFileRead result = KeyFileRead::Failed;
    if (readError != 0) {
        problem = Cat("could not be read (", std::strerror(readError), ")");
    } else if (total != KeySize) {
        problem = total > KeySize ? Cat("is longer than ", KeySize, " bytes")
                                  : Cat("holds ", total, " bytes instead of ", KeySize);
    } else {
        std::memcpy(key.data(), buffer, KeySize);
        result = KeyFileRead::Ok;
    }
    sodium_memzero(buffer, sizeof buffer);
    return result;
}

// Writes a fresh random key beside the path and links it into place, so a killed process never
// leaves a short key file and an existing key is never replaced.
bool CreateKeyFile(const std::string& path, bool sync) {
    unsigned char key[KeySize];
    randombytes_buf(key, sizeof key);
    const std::string temp = path + ".new";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    bool ok = fd >= 0 && ::fchmod(fd, 0600) == 0 && ::write(fd, key, sizeof key) == ssize_t(sizeof key) &&
              (!sync || ::fsync(fd) == 0);
    int error = errno;
    sodium_memzero(key, sizeof key);
    if (fd >= 0) ::close(fd);
    if (ok && ::link(temp.c_str(), path.c_str()) != 0 && errno != EEXIST) {
        ok = false;
        error = errno;
    }
    ::unlink(temp.c_str());
    if (!ok) {
        LogDisabled(path, Cat("could not be created (", std::strerror(error), ")"));
        return false;
    }
    if (!sync) return true;
    const std::string directory = std::filesystem::path(path).parent_path().string();
    const int dirFd = ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

bool SodiumReady() {
    static const bool ready = sodium_init() >= 0;
    return ready;
}

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// Opens bytes sealed under the entry's key; false when there are none or they do not open there.
bool Unseal(const std::array<unsigned char, KeySize>& cipherKey, std::string_view key,
            const std::string* sealed, std::string& plain) {
    if (!sealed || sealed->size() < NonceSize + TagSize) return false;
    plain.assign(sealed->size() - NonceSize - TagSize, '\0');
    const unsigned char* nonce = Bytes(*sealed);
    return crypto_aead_xchacha20poly1305_ietf_decrypt(reinterpret_cast<unsigned char*>(plain.data()), nullptr,
                                                      nullptr, nonce + NonceSize, sealed->size() - NonceSize,
                                                      Bytes(key), key.size(), nonce, cipherKey.data()) == 0;
}

}  // namespace

EncryptedStore::EncryptedStore(std::string_view directory, std::string_view keyFile,
                               std::string_view fileName, DamagedKey damagedKey, Durability durability) {
    const std::filesystem::path dir(directory);
    const std::string keyPath = keyFile.empty() ? (dir / KeyFileName).string() : std::string(keyFile);
    if (!SodiumReady()) {
        Log::Error("The encryption library could not start; the encrypted store is disabled");
        return;
    }
    std::string problem;
    KeyFileRead read = ReadKeyFile(keyPath, _key, problem);
    if (read == KeyFileRead::Failed && damagedKey == DamagedKey::Replace) {
        _damagedKeyKeptAt = KeepDamaged(keyPath);
        if (!_damagedKeyKeptAt.empty()) {
            Log::Error(Cat("Key file '", keyPath, "' ", problem, "; it is kept as '", _damagedKeyKeptAt,
                           "' and a new key is made, so values sealed with the old key cannot be read"));
            read = KeyFileRead::Missing;
        }
    }
    if (read == KeyFileRead::Failed) LogDisabled(keyPath, problem);
    if (read == KeyFileRead::Missing)
        read = CreateKeyFile(keyPath, durability != Durability::None) ? ReadKeyFile(keyPath, _key, problem)
                                                                      : KeyFileRead::Failed;
    if (read != KeyFileRead::Ok) return;
    randombytes_buf(_noncePrefix.data(), _noncePrefix.size());
    _file = std::make_unique<KeyValueFile>((dir / fileName).string(), durability);
}

EncryptedStore::~EncryptedStore() {
    _file.reset();
    sodium_memzero(_key.data(), _key.size());
    sodium_memzero(_noncePrefix.data(), _noncePrefix.size());
}

std::string EncryptedStore::GetString(std::string_view key, std::string_view defaultValue) const {
    std::string value;
    return TryGetString(key, value) == ReadStatus::Ok ? value : std::string(defaultValue);
}

EncryptedStore::ReadStatus EncryptedStore::TryGetString(std::string_view key, std::string& out) const {
    if (!_file) return ReadStatus::Unavailable;
    const KeyValueFile::Value* value = _file->Find(key);
    if (!value) return ReadStatus::Missing;
    if (std::string plain; Unseal(_key, key, std::get_if<std::string>(value), plain)) {
        out = std::move(plain);
        return ReadStatus::Ok;
    }
    Log::Error(Cat("Encrypted value for key '", key, "' could not be decrypted"));
    return ReadStatus::Corrupt;
}

void EncryptedStore::SetString(std::string_view key, std::string_view value) {
    if (!_file || Holds(key, value)) return;
    // nonce | ciphertext | tag; the entry's key is bound in, so a value copied under another key fails.
    std::string sealed(NonceSize + value.size() + TagSize, '\0');
    auto* bytes = reinterpret_cast<unsigned char*>(sealed.data());
    NextNonce(bytes);
    crypto_aead_xchacha20poly1305_ietf_encrypt(bytes + NonceSize, nullptr, Bytes(value), value.size(),
                                               Bytes(key), key.size(), nullptr, bytes, _key.data());
    _file->Set(key, std::move(sealed));
}

// A value is kept, not sealed again, when it is the text set last: a flush commits it all the
// same while it is not committed yet, and a committed one would be rewritten with the same text.
// Only a sealed value of the same length is opened to compare.
bool EncryptedStore::Holds(std::string_view key, std::string_view value) const {
    const KeyValueFile::Value* stored = _file->Find(key);
    const std::string* sealed = stored ? std::get_if<std::string>(stored) : nullptr;
    std::string plain;
    return sealed && sealed->size() == NonceSize + value.size() + TagSize &&
           Unseal(_key, key, sealed, plain) && plain == value;
}

// 16 random bytes per opened store, then the count of values it sealed (8 bytes, little end
// first). The main store and its outside copy share a key, and a store opens afresh on every
// run, but two random 128-bit prefixes do not meet, and within one the counter never repeats:
// every nonce is used once, and none can be told before the store opens. Drawing all 24 bytes
// per value costs a system call each, and a won level seals several in one frame. (The game
// never forks: a forked child sealing through its parent's store would repeat its nonces.)
void EncryptedStore::NextNonce(unsigned char* nonce) {
    static_assert(NonceSize == 24, "a 16-byte prefix and an 8-byte counter");
    std::memcpy(nonce, _noncePrefix.data(), _noncePrefix.size());
    uint64_t count = _sealed++;
    for (size_t i = _noncePrefix.size(); i < NonceSize; ++i, count >>= 8)
        nonce[i] = static_cast<unsigned char>(count & 0xFF);
}

bool EncryptedStore::CopySealed(std::string_view from, std::string_view to) {
    const KeyValueFile::Value* value = _file ? _file->Find(from) : nullptr;
    if (!value) return false;
    KeyValueFile::Value copy = *value;
    _file->Set(to, std::move(copy));
    return true;
}

bool EncryptedStore::HasKey(std::string_view key) const {
    return _file && _file->Find(key);
}

void EncryptedStore::DeleteKey(std::string_view key) {
    if (_file) _file->Erase(key);
}

void EncryptedStore::Flush() {
    if (_file) _file->Flush();
}

bool EncryptedStore::IsReadOnly() const {
    return _file && _file->IsReadOnly();
}

bool EncryptedStore::IsPersistent() const {
    return _file && _file->IsPersistent();
}

}  // namespace lh
