/*
 * Makes a randomly named folder under the system's temporary folder and deletes it with all its
 * contents on destruction.
 */
#include "tests/support/common/temp_dir.h"

#include <random>

namespace qm::test {

TempDir::TempDir(const std::string& prefix) {
    std::random_device rd;
    for (int i = 0; i < 100; ++i) {
        auto p = std::filesystem::temp_directory_path() / (prefix + "-" + std::to_string(rd()));
        std::error_code ec;
        // False for a name already taken, which leads to another draw.
        if (std::filesystem::create_directory(p, ec)) { path_ = p; return; }
    }
    path_ = std::filesystem::temp_directory_path() / prefix;
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace qm::test
