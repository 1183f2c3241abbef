#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qm::platform {

// The per-user data folder: $XDG_DATA_HOME/quellmark or ~/.local/share/quellmark,
// created when missing. Tests point it elsewhere with set_data_dir_override.
std::filesystem::path data_dir();
void set_data_dir_override(std::optional<std::filesystem::path> dir);

// Reads a whole file; nullopt when it is missing or unreadable.
std::optional<std::string> read_file(const std::filesystem::path& p);
// Writes a temporary file in the same folder, flushes it and renames it over
// the old one, so a crash mid-write never loses the old contents.
// Returns false (and leaves the old file as it was) when anything fails.
bool atomic_write(const std::filesystem::path& p, const std::string& bytes);

// "Linux", "Windows", "macOS", "Android", "iOS"; injectable for tests.
std::string os_name();
void set_os_name_override(std::optional<std::string> name);
bool is_desktop();

// Opens an http(s) address in the system browser (the opener program gets
// the address as one argument, never through a shell). Anything else is
// refused; a system without an opener, or an opener that fails, is said on
// stderr. In tests, set a recorder to capture instead.
bool open_link(const std::string& url);
void set_link_recorder(std::function<void(const std::string&)> recorder);
bool is_web_address(const std::string& url);

}  // namespace qm::platform
