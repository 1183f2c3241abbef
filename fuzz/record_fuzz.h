#pragma once
// One fuzz input as a record file: written to a data folder of its own,
// loaded as the game loads it, and the loaded record checked to come back
// unchanged from the file the loader wrote.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/platform.h"
#include "game/shell/record_io.h"

namespace qm::fuzz {

inline const std::filesystem::path& data_folder() {
    static const std::filesystem::path dir = [] {
        // In memory where the system offers it: every record write waits for its disk.
        std::error_code ec;
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        std::string tmpl = (base / "quellmark-fuzz-XXXXXX").string();
        if (!::mkdtemp(tmpl.data())) std::abort();
        platform::set_data_dir_override(std::filesystem::path(tmpl));
        std::atexit([] { std::error_code ec; std::filesystem::remove_all(data_folder(), ec); });
        return std::filesystem::path(tmpl);
    }();
    return dir;
}

template <class R>
int load_record(const std::uint8_t* data, std::size_t size) {
    namespace fs = std::filesystem;
    const fs::path& dir = data_folder();
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec)) fs::remove_all(e.path(), ec);
    std::ofstream(dir / R::kFile, std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));
    const R first = game::load_data<R>(R::kFile);
    // What the loader left on disk is a clean record with the same values.
    game::LoadReport again;
    const R second = game::load_data<R>(R::kFile, &again);
    if (again.file_missing || again.unusable || again.repaired || game::record_to_json(first) != game::record_to_json(second)) {
        std::fprintf(stderr, "the record %s did not come back as it was loaded\n", R::kFile);
        std::abort();
    }
    return 0;
}

}  // namespace qm::fuzz
