// Validity of GSD, polling and linearisation items (IDs 1664-3320).
//
// Every variable, menu and method of the range is valid at all times except the ten status
// variables of the linearisation tables: the GSD parameters, the channel set-up menu, the polling
// items and their check methods, the linearisation points, the linearisation tool's variables,
// the table methods and menus need no function of their own.
#include <array>

#include "items/areas.h"
#include "items/forms/form_bindings.h"

namespace validity {
namespace {

constexpr std::int32_t kIsOnline = 11409;                // is_Online: more than 0 is online
constexpr std::int32_t kLevelBlockCount = 8157;          // RBActualNumberOfLEBlocks
constexpr std::int32_t kLinearisationByTable = 7;        // LELinearisation_k: linearisation by table

// Linearisation table nn (00-09) serves level channel nn + 1. Its status variable
// StatusCallback_nn lies at 3201 + 7nn; the channel's linearisation type LELinearisation_<nn+1>
// at 8371 + 188nn.
constexpr std::int32_t kFirstStatusCallback = 3201;  // StatusCallback_00
constexpr std::int32_t kTableStride = 7;
constexpr std::int32_t kTables = 10;
constexpr std::int32_t kFirstLinearisation = 8371;  // LELinearisation_1
constexpr std::int32_t kLevelChannelStride = 188;

struct LinearisationTable {
    std::int32_t linearisation;  // the channel's linearisation type
    std::int32_t blockThreshold; // the device has the channel's block when it has more level blocks than this
};

constexpr LinearisationTable tableOf(std::int32_t statusCallback) {
    const std::int32_t table = (statusCallback - kFirstStatusCallback) / kTableStride;
    // Channels 1-5 ask for more than 0 level blocks, channels 6-10 for more than 5.
    return {kFirstLinearisation + kLevelChannelStride * table, table < 5 ? 0 : 5};
}

static_assert(tableOf(3201).linearisation == 8371 && tableOf(3201).blockThreshold == 0);   // StatusCallback_00
static_assert(tableOf(3229).linearisation == 9123 && tableOf(3229).blockThreshold == 0);   // StatusCallback_04
static_assert(tableOf(3236).linearisation == 9311 && tableOf(3236).blockThreshold == 5);   // StatusCallback_05
static_assert(tableOf(3264).linearisation == 10063 && tableOf(3264).blockThreshold == 5);  // StatusCallback_09

// A table's status is shown when the device has the channel's level block and either the host is
// online or the channel is linearised by table. The block count is read once in either branch.
bool statusCallback(Request& r) {
    const LinearisationTable table = tableOf(r.id());
    if (r.value(kIsOnline) > 0) return r.value(kLevelBlockCount) > table.blockThreshold;
    if (r.value(kLevelBlockCount) > table.blockThreshold) return r.value(table.linearisation) == kLinearisationByTable;
    return false;
}

constexpr auto kValidity = std::to_array<Binding<ValidityFunction>>({
    bindEvery<ValidityFunction>(kFirstStatusCallback, kFirstStatusCallback + (kTables - 1) * kTableStride, kTableStride,
                                &validityFunction<statusCallback>),
});

}  // namespace

const AreaBindings kGsdPollingValidity{{}, kValidity, {}};

}  // namespace validity
