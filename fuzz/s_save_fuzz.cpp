// The setting_save record file "s_save", as the game reads it.
#include "fuzz/record_fuzz.h"
#include "game/shell/settings_save.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return qm::fuzz::load_record<qm::game::setting_save>(data, size);
}
