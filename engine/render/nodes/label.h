#pragma once
#include <string>

#include "engine/render/nodes/text_block.h"

namespace qm {

// Plain text in one look; lines break at line breaks, and between words at
// the label's width when autowrap is on.
class Label : public TextBlock {
public:
    explicit Label(std::string name = "Label", std::string text = "") : TextBlock(std::move(name)), text(std::move(text)) {}

    std::string text;
    bool autowrap = false;

protected:
    const std::string& source_text() const override { return text; }
    void build_runs(std::vector<RichRun>& out) const override;
    bool wraps() const override { return autowrap; }
};

}  // namespace qm
