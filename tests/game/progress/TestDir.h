/*
 * Creates a uniquely named directory under the system's temporary path and deletes it on
 * destruction, so the object must outlive everything that uses its paths.
 */
#pragma once
// A fresh directory for one test, removed with everything in it afterwards.
#include <stdlib.h>

#include <filesystem>
#include <string>

namespace lh {

class TestDir {
public:
    TestDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "linehaul-progress-XXXXXX").string();
        // mkdtemp replaces the X's in place, so pattern then holds the real name; on failure the
        // path stays empty.
        _path = ::mkdtemp(pattern.data()) ? pattern : "";
    }
    ~TestDir() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TestDir(const TestDir&) = delete;
    TestDir& operator=(const TestDir&) = delete;

    const std::string& Path() const { return _path; }
    std::string File(const std::string& name) const { return (std::filesystem::path(_path) / name).string(); }

private:
    std::string _path;
};

}  // namespace lh
