// The mb_save record file "mbsave", as the game reads it.
#include "fuzz/record_fuzz.h"
#include "game/shell/mb_save.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return qm::fuzz::load_record<qm::game::mb_save>(data, size);
}
