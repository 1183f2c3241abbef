/*
 * Hands the whole text over as a single run, decoded from UTF-8.
 */
#include "engine/render/nodes/label.h"

namespace qm {

void Label::build_runs(std::vector<RichRun>& out) const {
    RichRun r;
    r.text = utf8_to_u32(text);
    out.push_back(std::move(r));
}

}  // namespace qm
