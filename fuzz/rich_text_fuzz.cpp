// The rich-text markup parser, as every label reads its text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/render/text/rich_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view markup(reinterpret_cast<const char*>(data), size);
    const auto runs = qm::parse_rich_text(markup);
    // Plain text never grows beyond the markup it came from.
    if (qm::plain_text(runs).size() > markup.size()) std::abort();
    for (const auto& r : runs)
        if (r.is_image() && !r.text.empty()) std::abort();
    qm::parse_color(markup);
    return 0;
}
