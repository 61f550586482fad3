// The device's locking status, RBStatusLocking, as every lock test reads it.
//
// The status is one of the states 0..14 of its enumeration, named below; unlocked, service unlocked
// and debug unlocked are the unlocked states, every other state locks or is busy. Each lock test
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

// The states of RBStatusLocking, as the device reports them; the enumerator rows of the variable
// (items/device/device_block.cpp) give each its text.
inline constexpr std::int32_t kSwitchLocked = 0;
inline constexpr std::int32_t kKeyLocked = 1;
inline constexpr std::int32_t kCodeLocked = 2;
inline constexpr std::int32_t kUnlocked = 3;
inline constexpr std::int32_t kServiceUnlocked = 4;
inline constexpr std::int32_t kDebugUnlocked = 5;
inline constexpr std::int32_t kWhgLocked = 6;
inline constexpr std::int32_t kSilLocked = 7;
inline constexpr std::int32_t kPmTemporarilyLocked = 8;
inline constexpr std::int32_t kPmPermanentlyLocked = 9;
inline constexpr std::int32_t kSmTemporarilyLocked = 10;
inline constexpr std::int32_t kSmPermanentlyLocked = 11;
inline constexpr std::int32_t kUploadActive = 12;
inline constexpr std::int32_t kDownloadActive = 13;
inline constexpr std::int32_t kWhgSilLocked = 14;

inline constexpr std::int32_t kFirstState = kSwitchLocked;
inline constexpr std::int32_t kLastState = kWhgSilLocked;

// The unlocked states lie between kUnlocked and kDebugUnlocked; a state below them locks, and so
// does one above them.
constexpr bool belowUnlocked(std::int32_t state) { return state < kUnlocked; }
constexpr bool aboveUnlocked(std::int32_t state) { return state > kDebugUnlocked; }

// The states in which the device refuses to be written: its switch, WHG, SIL or WHG/SIL lock.
constexpr bool refusesWrite(std::int32_t state) {
    return state == kSwitchLocked || state == kWhgLocked || state == kSilLocked || state == kWhgSilLocked;
}

// The state a current value of RBStatusLocking names, or nothing.
std::optional<std::int32_t> state(const CDDCommonVariant& status);
// The state an integer read through the method runtime names, or nothing.
constexpr std::optional<std::int32_t> state(std::int32_t status) {
    if (status < kFirstState || status > kLastState) return std::nullopt;
    return status;
}

}  // namespace locking
