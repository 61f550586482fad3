// The geometry of a family of items: `count` instances of the same members, instance k's member
// at offset o having the ID first + stride(k - 1) + o. The header of item IDs gives every catalogue
// family's geometry and member offsets (families::NAME, generated from the catalogue); a family's own
// header (definitions/families/) adds its guard rule and its neighbours, and every area that touches
// the family uses it.
#pragma once

#include <cstdint>

struct Family {
    std::int32_t first;   // the ID of instance 1's member at offset 0
    std::int32_t stride;  // IDs from one instance to the next
    std::int32_t count;   // instances, numbered 1..count

    // IDs from instance 1 to instance k: the item that is to instance k what item `i` is to
    // instance 1 is i + shift(k).
    constexpr std::int32_t shift(std::int32_t k) const { return stride * (k - 1); }
    // The ID of instance k's member at `offset`.
    constexpr std::int32_t id(std::int32_t k, std::int32_t offset = 0) const { return first + shift(k) + offset; }
    // The instance (1..count) that item `itemId` of the family belongs to.
    constexpr std::int32_t instanceOf(std::int32_t itemId) const { return (itemId - first) / stride + 1; }
    // The offset of item `itemId` within its instance.
    constexpr std::int32_t offsetOf(std::int32_t itemId) const { return (itemId - first) % stride; }
    // The ID of instance `count`'s member at `offset`.
    constexpr std::int32_t last(std::int32_t offset = 0) const { return id(count, offset); }
};
