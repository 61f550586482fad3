// Per-call owner of the objects a host query returns.
//
// A calculator, validity function or method body wraps every query result in keep(), so the value
// can be used in the same expression; everything kept is deleted, newest first, when the keeper
// goes out of scope, on the normal path and when an exception passes through.
#pragma once

#include "platform/object_model/object_model.h"

class TemporaryKeeper {
public:
    TemporaryKeeper() = default;
    ~TemporaryKeeper() { deleteAll(); }
    TemporaryKeeper(const TemporaryKeeper&) = delete;
    TemporaryKeeper& operator=(const TemporaryKeeper&) = delete;

    // Takes ownership of p (null allowed) and hands it back unchanged.
    template <class T>
    T* keep(T* p) {
        keepObject(p);
        return p;
    }

    // Number of chain nodes the keeper holds (every keep made while an object is current adds one).
    int nodeCount() const;

private:
    // The objects kept before `current`, newest first.
    struct Node {
        Node* older;
        CDDPersistent* current;
    };

    void keepObject(CDDPersistent* p);
    void deleteAll();

    Node* older_ = nullptr;
    CDDPersistent* current_ = nullptr;
};
