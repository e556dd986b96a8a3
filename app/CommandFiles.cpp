#include "app/CommandFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/base/Str.h"

namespace lh {

namespace {

// Closes the descriptor at the end of the scope.
struct Fd {
    int fd;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

bool CommandFiles::Read(const std::string& path, std::uintmax_t maxBytes, std::string& out,
                        std::string& error) {
    // Non-blocking, so that opening a FIFO returns at once; fstat then tells what it is.
    Fd file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (file.fd < 0) {
        error = Cat("cannot read ", path, ": ", std::strerror(errno));
        return false;
    }
    struct stat st {};
    if (::fstat(file.fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = Cat(path, " is not a regular file");
        return false;
    }
    if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
        error = Cat(path, " is larger than ", maxBytes, " bytes");
        return false;
    }
    std::string text;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(file.fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = Cat("cannot read ", path, ": ", std::strerror(errno));
            return false;
        }
        if (n == 0) break;
        text.append(buffer, static_cast<size_t>(n));
        // The file may grow while it is read.
        if (text.size() > maxBytes) {
            error = Cat(path, " is larger than ", maxBytes, " bytes");
            return false;
        }
    }
    out = std::move(text);
    return true;
}

bool CommandFiles::Write(const std::string& path, std::string_view text, std::string& error) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        error = Cat("cannot write ", path, ": ", std::strerror(errno));
        return false;
    }
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    const int savedErrno = errno;
    // Buffered bytes reach the file at the close: a full disk shows there.
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        error = Cat("cannot write ", path, ": ", std::strerror(written ? errno : savedErrno));
        return false;
    }
    return true;
}

bool CommandFiles::WriteStdout(std::string_view text) {
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0;
}

}  // namespace lh
