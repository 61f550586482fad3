// Handing a new library object to the object that takes it over.
#pragma once

#include <memory>

// Gives `object` to `owner` through `take` (setSlot, setMenuItems, setTypeInfo, ...), which takes
// it over; should `take` throw, the object is freed rather than lost.
template <class Owner, class Object>
Object& handOver(Owner& owner, void (Owner::*take)(Object*), std::unique_ptr<Object> object) {
    Object& given = *object;
    (owner.*take)(object.get());
    object.release();
    return given;
}
