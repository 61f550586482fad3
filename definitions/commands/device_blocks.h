// Commands of the device block (slots 0 and 1), the display block (slot 41) and the synchronisation
// block (slot 42), and the device block's diagnostic copies of the locking code and the block counts.
//
// Every command transfers one variable at one slot and index. Variable X is read by `read_X` and,
// where the catalogue has it, written by its twin `write_X` with the same address: the rows name the
// variable and its address, and its commands come from those names (named_commands.h).
#pragma once

#include <cstdint>
#include <iterator>

#include "definitions/command_table.h"
#include "definitions/commands/named_commands.h"
#include "definitions/families/block_count.h"
#include "definitions/families/display_input.h"
#include "definitions/item_ids.h"

namespace commands {
namespace device_blocks {

namespace display_input = families::display_input;

// One parameter, or a run of `count` parameters whose variable and index both step by 1.
struct Parameter {
    std::int32_t variable = 0;  // the (first) variable
    std::int32_t slot = 0;
    std::int32_t index = 0;
    std::int32_t count = 1;
};

// The commands named after `variable` (read_X, and write_X where there is one), at `address`.
constexpr void addParameter(Builder& b, std::int32_t variable, Address address) {
    const NamedCommands named = commandsNamedAfter(variable);
    b.read(named.read, address, {{variable}});
    if (named.write != 0) b.write(named.write, address, {{variable}});
}

constexpr void addParameters(Builder& b, const Parameter& p) {
    for (std::int32_t i = 0; i < p.count; ++i) addParameter(b, p.variable + i, slot(p.slot, p.index + i));
}

// clang-format off
inline constexpr Parameter kDeviceParameters[] = {
    // identity, units, locking, counters (slot 0)
    // RBDeviceName, RBDeviceFamily
    {.variable = ids::RBDeviceName, .slot = 0, .index = 90, .count = 2},
    {.variable = ids::RBOrderCode, .slot = 0, .index = 92},
    {.variable = ids::RBSerienNr, .slot = 0, .index = 93},
    {.variable = ids::RBSWVersion, .slot = 0, .index = 94},
    // RBProductionData, RBDeviceRevision
    {.variable = ids::RBProductionData, .slot = 0, .index = 96, .count = 2},
    {.variable = ids::RBDeviceTag, .slot = 0, .index = 98},
    // distance unit, temperature unit, number of decimals
    {.variable = ids::RBDistanceUnit16, .slot = 0, .index = 99, .count = 3},
    {.variable = ids::RBStatusLocking, .slot = 0, .index = 104},
    {.variable = ids::RBLockingCode, .slot = 0, .index = 34},
    {.variable = ids::RBKeyLockingStatus, .slot = 0, .index = 105},
    {.variable = ids::RBResetCode, .slot = 0, .index = 35},
    // RBOpHourCounter_h, RBUpTimeStr
    {.variable = ids::RBOpHourCounter_h, .slot = 0, .index = 106, .count = 2},
    {.variable = ids::RBClearErrorList, .slot = 0, .index = 108},
    // RBBuildNumber, RBDD_REV
    {.variable = ids::RBBuildNumber, .slot = 0, .index = 109, .count = 2},
    // RBActualError1..10
    {.variable = ids::RBActualError1, .slot = 0, .index = 111, .count = 10},
    // RBLastError1..10
    {.variable = ids::RBLastError1, .slot = 0, .index = 121, .count = 10},
    {.variable = ids::RBGlobalStRev, .slot = 0, .index = 131},
    // level copy source, destination, start; sensor copy likewise
    {.variable = ids::RBCopyLevelSrc, .slot = 0, .index = 242, .count = 6},
    // software versions (slot 1)
    // RBMajorSWVersion, RBMinorSWVersion, RBAddSWVersion
    {.variable = ids::RBMajorSWVersion, .slot = 1, .index = 72, .count = 3},
    // uC, DSP and display versions, five each
    {.variable = ids::RBuCSWVersion, .slot = 1, .index = 75, .count = 15},
    // cards, counters, start-up flags (slot 0)
    // cards 1-8: name, serial number, hardware version, hardware revision
    {.variable = ids::RBCard1Name, .slot = 0, .index = 169, .count = 32},
    // RBOpHoursCounter_sec, RBUpTime_sec
    {.variable = ids::RBOpHoursCounter_sec, .slot = 0, .index = 201, .count = 2},
    {.variable = ids::RBDeviceStartUpFlags, .slot = 0, .index = 208},
    {.variable = ids::RBSyncGSMModem, .slot = 0, .index = 212},
    // selectors, VA values, HART and bus identity (block counts: see below)
    // RBLSCopyLevel, RBLSCopySensor, RBVAOpModeLevel
    {.variable = ids::RBLSCopyLevel, .slot = 0, .index = 215, .count = 3},
    // RBVAStandard, RBVAService
    {.variable = ids::RBVAStandard, .slot = 0, .index = 226, .count = 2},
    {.variable = ids::RBVARTCNotAvailable, .slot = 0, .index = 228},
    {.variable = ids::RBVARTCAvailable, .slot = 0, .index = 229},
    // RBChannel, RBNrNVQueueEntry
    {.variable = ids::RBChannel, .slot = 0, .index = 240, .count = 2},
    // HART identity
    {.variable = ids::RBHARTDeviceType, .slot = 1, .index = 91, .count = 8},
    {.variable = ids::RBDownloadMode, .slot = 0, .index = 206},
    // RBDeviceTag23, RBOrderCode23
    {.variable = ids::RBDeviceTag23, .slot = 0, .index = 237, .count = 2},
    {.variable = ids::RBDeviceBusAddress, .slot = 0, .index = 59},
    {.variable = ids::RBPAProfileRevision, .slot = 0, .index = 64},
    {.variable = ids::RBIdentNumber, .slot = 0, .index = 66},
    {.variable = ids::RBIdentNumberSelector, .slot = 0, .index = 40},
    // display block 1 (slot 41), after its header
    // language, back to home, format, separation character, display mode, change time
    {.variable = ids::DYLanguage_1, .slot = 41, .index = 29, .count = 6},
    {.variable = ids::DYKeyboardState_1, .slot = 41, .index = 35},
    {.variable = ids::DYResetBlock_1, .slot = 41, .index = 36},
    {.variable = ids::DYLabelText_1, .slot = 41, .index = 38},
    // list selectors and VA values
    {.variable = ids::DYLSBlockInput_1, .slot = 41, .index = 129, .count = 11},
    // synchronisation block 1 (slot 42), after its header
    {.variable = ids::SYTarget_1, .slot = 42, .index = 25},
    {.variable = ids::SYActual_1, .slot = 42, .index = 26},
    // synchronisation delay, alarm, alarm delay
    {.variable = ids::SYSynchronisationDelay_ms_1, .slot = 42, .index = 29, .count = 3},
    {.variable = ids::SYResetBlock_1, .slot = 42, .index = 32},
    {.variable = ids::SYChannel_1, .slot = 42, .index = 33},
    {.variable = ids::SYVAService_1, .slot = 42, .index = 34},
    // diagnostic copy of the locking code, at RBLockingCode's address
    {.variable = ids::RBLockingCode_DIAGNOSTIC, .slot = 0, .index = 34},
};
// clang-format on

// Block header of the display and synchronisation blocks: standard parameters whose instance
// variables are the odd IDs after their templates (variable steps by 2). The rows name display
// block 1's; the synchronisation block's lie at the same offsets from its block tag.
struct HeaderMember {
    std::int32_t variable = 0;
    std::int32_t index = 0;
};
inline constexpr HeaderMember kHeaderMembers[] = {
    {.variable = ids::DYBlockTag_1, .index = 11},        {.variable = ids::DYProfile_1, .index = 15},
    {.variable = ids::DYProfileRevision_1, .index = 16}, {.variable = ids::DYStRev_1, .index = 1},
    {.variable = ids::DYTagDesc_1, .index = 2},
};
struct BlockHeader {
    std::int32_t blockTag = 0;  // the block tag's `_1` variable
    std::int32_t slot = 0;
};
inline constexpr BlockHeader kBlockHeaders[] = {
    {.blockTag = ids::DYBlockTag_1, .slot = 41},
    {.blockTag = ids::SYBlockTag_1, .slot = 42},
};

// Display inputs n = 1..10 of display block 1 (slot 41): value source and customised text, read and
// written (the display-input family and its commands). Per input: index + 8.
struct DisplayInputMember {
    std::int32_t variable = 0;  // offset in the input's variables
    std::int32_t indexOffset = 0;
};
inline constexpr std::int32_t kDisplayInputFirstIndex = 39;
inline constexpr DisplayInputMember kDisplayInputMembers[] = {
    {.variable = display_input::DYInputSource_1},
    {.variable = display_input::DYInputText_1, .indexOffset = 7},
};

// Block counts of the device block: the block-count family, one instance per kind of block.
namespace block_count = families::block_count;
using block_count::BlockType;
using enum block_count::BlockType;
constexpr std::int32_t actualCountVariable(BlockType kind) { return block_count::family.id(kind, block_count::count); }
constexpr std::int32_t diagnosticCountVariable(BlockType kind) {
    return block_count::family.id(kind, block_count::diagnostic);
}
// slot-0 index of the actual count, per kind in instance order
inline constexpr std::int32_t kActualCountIndex[block_count::family.count] = {137, 139, 146, 166, 135, 144,
                                                                              142, 145, 159, 160, 161, 162};

// Kinds with a maximum count (slot 1, read and write) followed by the read of the actual count
// (slot 0): three IDs per kind from read_RBMaxNumberOfUSBlocks, maximum variables from
// RBMaxNumberOfUSBlocks.
struct MaximumCount {
    BlockType kind = US;
    std::int32_t maximumIndex = 0;
};
inline constexpr MaximumCount kMaximumCounts[] = {
    {.kind = US, .maximumIndex = 20}, {.kind = SY, .maximumIndex = 28}, {.kind = LE, .maximumIndex = 29},
    {.kind = DY, .maximumIndex = 49}, {.kind = AI, .maximumIndex = 18},
};
// Kinds with only the read of the actual count, from read_RBActualNumberOfCOBlocks on.
inline constexpr BlockType kActualOnlyCounts[] = {CO, XT, BI, SV, AV, SX, AX};
// Diagnostic reads of the actual count into the _DIAGNOSTIC copy, from
// read_RBActualNumberOfUSBlocks_DIAGNOSTIC on.
inline constexpr BlockType kDiagnosticCounts[] = {US, CO, LE, DY, AI, SY};

constexpr void addActualCount(Builder& b, std::int32_t readId, BlockType kind, std::int32_t variable) {
    b.read(readId, slot(0, kActualCountIndex[kind - 1]), {{variable}});
}

constexpr void addCommands(Builder& b) {
    for (const Parameter& p : kDeviceParameters) addParameters(b, p);

    for (const BlockHeader& h : kBlockHeaders)
        for (const HeaderMember& m : kHeaderMembers)
            addParameter(b, h.blockTag + (m.variable - ids::DYBlockTag_1), slot(h.slot, m.index));

    for (std::int32_t n = 1; n <= display_input::family.count; ++n)
        for (const DisplayInputMember& m : kDisplayInputMembers)
            addParameter(b, display_input::family.id(n, m.variable),
                         slot(41, kDisplayInputFirstIndex + 8 * (n - 1) + m.indexOffset));

    constexpr std::int32_t kMaximumStride = ids::read_RBMaxNumberOfSYBlocks - ids::read_RBMaxNumberOfUSBlocks;
    for (std::int32_t j = 0; j < static_cast<std::int32_t>(std::size(kMaximumCounts)); ++j) {
        const MaximumCount& m = kMaximumCounts[j];
        b.readWrite(ids::read_RBMaxNumberOfUSBlocks + kMaximumStride * j, slot(1, m.maximumIndex),
                    {{ids::RBMaxNumberOfUSBlocks + j}});
        addActualCount(b, ids::read_RBActualNumberOfUSBlocks + kMaximumStride * j, m.kind, actualCountVariable(m.kind));
    }
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(std::size(kActualOnlyCounts)); ++i)
        addActualCount(b, ids::read_RBActualNumberOfCOBlocks + i, kActualOnlyCounts[i],
                       actualCountVariable(kActualOnlyCounts[i]));
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(std::size(kDiagnosticCounts)); ++i)
        addActualCount(b, ids::read_RBActualNumberOfUSBlocks_DIAGNOSTIC + i, kDiagnosticCounts[i],
                       diagnosticCountVariable(kDiagnosticCounts[i]));
}

}  // namespace device_blocks

constexpr void addDeviceBlockCommands(Builder& b) { device_blocks::addCommands(b); }

}  // namespace commands
