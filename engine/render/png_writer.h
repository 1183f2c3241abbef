#pragma once
#include <filesystem>
#include <string>

#include "engine/render/image.h"

namespace qm {

// A PNG of the image (RGBA8, no compression: stored deflate blocks).
std::string encode_png(const Image& image);
// Writes the PNG; false with a message on stderr when the file cannot be written.
bool write_png(const std::filesystem::path& path, const Image& image);

}  // namespace qm
