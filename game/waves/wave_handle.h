#pragma once
#include <memory>

#include "engine/core/node.h"

namespace qm::game {

// A kept reference to an object a rule made, so that a later rule acts on
// exactly that object (never on whatever happens to be newest). It reads null
// once the object is freed or on its way out.
template <class T>
class Handle {
public:
    void set(T* n) {
        p_ = n;
        life_ = n ? n->life() : std::weak_ptr<void>{};
    }
    void reset() { set(nullptr); }
    T* get() const { return p_ && !life_.expired() && !p_->is_queued_for_deletion() ? p_ : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* p_ = nullptr;
    std::weak_ptr<void> life_;
};

}  // namespace qm::game
