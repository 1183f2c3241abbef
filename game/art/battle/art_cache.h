#pragma once
#include <map>
#include <memory>
#include <string>

namespace qm::game::art {

// Art drawn by code on first use and kept by name for the rest of the run.
template <class T>
class ArtCache {
public:
    // The kept item, or what `make` draws (kept unless it is null).
    template <class Make>
    std::shared_ptr<T> get(const std::string& name, Make&& make) {
        auto& item = items_[name];
        if (!item) item = make();
        return item;
    }

private:
    std::map<std::string, std::shared_ptr<T>> items_;
};

}  // namespace qm::game::art
