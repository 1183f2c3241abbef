#pragma once
#include <filesystem>
#include <string>

namespace qm::test {

// A fresh folder under the system's temporary folder, removed on destruction.
class TempDir {
public:
    explicit TempDir(const std::string& prefix = "quellmark-test");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace qm::test
