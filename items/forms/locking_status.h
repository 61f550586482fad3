// The device's locking status, RBStatusLocking, as every lock test reads it.
//
// The status is one of the states 0..14 of its enumeration; 3, 4 and 5 are the unlocked states
// (unlocked, service unlocked, debug unlocked), every other state locks or is busy. Each lock test
// turns the value it reads into a state with state() and treats "no state" as locked: a status
// that is missing (an empty value, as the frame gives for a host's null answer), a text, NaN or
// infinite, has a fraction, or lies outside 0..14 names no state the device reports, so the lock
// fails closed. A number that is exactly one of the states, of whichever numeric kind (3 and 3.0
// alike), is that state.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/object_model/object_model.h"

namespace locking {

inline constexpr std::int32_t kFirstState = 0;
inline constexpr std::int32_t kLastState = 14;

// The state a current value of RBStatusLocking names, or nothing.
std::optional<std::int32_t> state(const CDDCommonVariant& status);
// The state an integer read through the method runtime names, or nothing.
constexpr std::optional<std::int32_t> state(std::int32_t status) {
    if (status < kFirstState || status > kLastState) return std::nullopt;
    return status;
}

}  // namespace locking
