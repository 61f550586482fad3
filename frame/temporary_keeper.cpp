#include "frame/temporary_keeper.h"

#include <memory>

void TemporaryKeeper::keepObject(CDDPersistent* p) {
    // The first object (and one kept after a null) costs nothing; every further one moves the
    // current object into a node of its own. The keeper owns p from the call on, so p is deleted
    // even when no node can be allocated for the object before it.
    std::unique_ptr<CDDPersistent> owned(p);
    if (current_ != nullptr) older_ = new Node{older_, current_};
    current_ = owned.release();
}

void TemporaryKeeper::deleteAll() {
    delete current_;
    current_ = nullptr;
    while (older_ != nullptr) {
        Node* node = older_;
        older_ = node->older;
        delete node->current;
        delete node;
    }
}

int TemporaryKeeper::nodeCount() const {
    int count = 0;
    for (const Node* node = older_; node != nullptr; node = node->older) ++count;
    return count;
}
