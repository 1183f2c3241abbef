// The savefile record file "save_1", as the game reads it.
#include "fuzz/record_fuzz.h"
#include "game/shell/save_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return qm::fuzz::load_record<qm::game::savefile>(data, size);
}
