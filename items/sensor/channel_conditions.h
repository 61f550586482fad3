// The form of the validity conditions of the sensor and level channels 1-10, shared by
// items/sensor/channel_validity.cpp and items/level/channel_validity.cpp.
//
// Channel k is a run of 188 variables: sensor channel k's 126 members, then level channel k's 62
// (its last two, ZeroPointFromLE_FS_mm_k and USUnfilterdSensorValue_mm_k, are sensor values). Every
// channel has the same conditions for the same members; they read the two device-wide block counts
// and a few selectors of the channel's own run. Two things follow the channel number:
//   - the block guard: the family's blockThreshold(k);
//   - the "at least k" members, which need at least k blocks.
//
// Each family has a common rule (its own block guard) and a table of exceptions, one row per member
// whose condition differs; a row names its test and, for the shapes below, the block count and the
// selector the test reads. Every comparison asks the host again for its value, in the order
// written; && and || stop as soon as the answer is known.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

#include "definitions/families/level_channel.h"
#include "definitions/families/sensor_channel.h"
#include "definitions/item_ids.h"
#include "items/forms/form_bindings.h"

namespace items::channels {

using Codes = std::span<const std::int32_t>;

inline constexpr std::int32_t kSensorBlocks = ids::RBActualNumberOfUSBlocks;
inline constexpr std::int32_t kLevelBlocks = ids::RBActualNumberOfLEBlocks;

// Sensor channel k's members fill the run up to level channel k's first member.
inline constexpr std::int32_t kSensorMembers =
    families::level_channel::family.first - families::sensor_channel::family.first;
inline constexpr std::int32_t kLevelMembers = families::level_channel::USUnfilterdSensorValue_mm + 1;
static_assert(kSensorMembers == families::sensor_channel::USDetectionWindow + 1);
static_assert(kSensorMembers + kLevelMembers == families::sensor_channel::family.stride);

// The guard of channel k for a block count: the rule of the family the count belongs to.
constexpr std::int32_t blockThreshold(std::int32_t blocks, std::int32_t k) {
    return blocks == kLevelBlocks ? families::level_channel::blockThreshold(k)
                                  : families::sensor_channel::blockThreshold(k);
}

// Which of the two channel families a member belongs to.
enum class Channel : bool { Sensor, Level };

constexpr const Family& familyOf(Channel channel) {
    return channel == Channel::Sensor ? families::sensor_channel::family : families::level_channel::family;
}

// One member whose condition is not its family's common rule.
struct Condition {
    Channel channel = Channel::Sensor;
    std::int32_t member = 0;                           // offset in the family
    FormFunction<ValidityFunction, Condition> test{};  // the shape below, given this row
    std::int32_t blocks = kSensorBlocks;               // the block count the guard reads
    std::int32_t selector = 0;                         // offset of the selector in the same family
    Codes values{};                                    // the selector's values the shape compares with
};

// The block guard alone, for the row's block count.
inline bool guard(Request& r, const Condition& row) {
    return r.value(row.blocks) > blockThreshold(row.blocks, r.instance());
}

// At least k blocks of the row's kind, k the channel number.
inline bool atLeastInstance(Request& r, const Condition& row) { return r.value(row.blocks) >= r.instance(); }

// The block guard, then the channel's selector equals one of the values, tried in order (the
// selector is read anew for each).
inline bool guardThenSelectorIn(Request& r, const Condition& row) {
    const std::int32_t k = r.instance();
    const std::int32_t selector = familyOf(row.channel).id(k, row.selector);
    return r.value(row.blocks) > blockThreshold(row.blocks, k) &&
           std::ranges::any_of(row.values, [&](std::int32_t v) { return r.value(selector) == v; });
}

// The block guard, then the channel's selector differs from each of the values, tried in order (the
// selector is read anew for each).
inline bool guardThenSelectorNotIn(Request& r, const Condition& row) {
    const std::int32_t k = r.instance();
    const std::int32_t selector = familyOf(row.channel).id(k, row.selector);
    return r.value(row.blocks) > blockThreshold(row.blocks, k) &&
           std::ranges::all_of(row.values, [&](std::int32_t v) { return r.value(selector) != v; });
}

inline constexpr auto kGuard = asValidity<guard>;
inline constexpr auto kAtLeast = asValidity<atLeastInstance>;
inline constexpr auto kSelectorIn = asValidity<guardThenSelectorIn>;
inline constexpr auto kSelectorNotIn = asValidity<guardThenSelectorNotIn>;

// The binding of one member for all ten channels: its row among `conditions`, or its family's
// common rule. The rows must have static storage: the binding keeps the row's address.
constexpr Binding<ValidityFunction> bindingOf(std::span<const Condition> conditions, Channel channel,
                                              std::int32_t member, FormFunction<ValidityFunction> rule) {
    const Family& family = familyOf(channel);
    for (const Condition& row : conditions)
        if (row.channel == channel && row.member == member) return bindFamily(family, member, row.test).withRow(row);
    return bindFamily(family, member, rule);
}

}  // namespace items::channels
