// Commands of the device block (slots 0 and 1), the display block (slot 41) and the synchronisation
// block (slot 42), and the device block's diagnostic copies of the locking code and the block counts.
//
// Every command transfers one variable at one slot and index. A read command `read_X` may be
// followed, at the next ID, by its write twin `write_X` with the same address and variable.
#pragma once

#include <cstdint>
#include <iterator>

#include "definitions/command_table.h"
#include "definitions/families/block_count.h"
#include "definitions/families/display_input.h"
#include "definitions/item_ids.h"

namespace commands {
namespace device_blocks {

namespace display_input = families::display_input;

// One parameter, or a run of `count` parameters whose variable and index both step by 1 and whose
// commands follow one another (read ID steps by 2 when every member has a write twin, else by 1).
struct Parameter {
    std::int32_t read = 0;  // the (first) read command
    std::int32_t variable = 0;
    std::int32_t slot = 0;
    std::int32_t index = 0;
    bool writable = false;  // every read has a write twin at the next ID
    std::int32_t count = 1;
};

constexpr void addParameter(Builder& b, std::int32_t readId, std::int32_t variable, Address address, bool writable) {
    if (writable)
        b.readWrite(readId, address, {{variable}});
    else
        b.read(readId, address, {{variable}});
}

constexpr void addParameters(Builder& b, const Parameter& p) {
    const std::int32_t idStep = p.writable ? 2 : 1;
    for (std::int32_t i = 0; i < p.count; ++i)
        addParameter(b, p.read + idStep * i, p.variable + i, slot(p.slot, p.index + i), p.writable);
}

// clang-format off
inline constexpr Parameter kDeviceParameters[] = {
    // identity, units, locking, counters (slot 0)
    // RBDeviceName, RBDeviceFamily
    {.read = ids::read_RBDeviceName, .variable = ids::RBDeviceName,
     .slot = 0, .index = 90, .writable = true, .count = 2},
    {.read = ids::read_RBOrderCode, .variable = ids::RBOrderCode, .slot = 0, .index = 92, .writable = true},
    {.read = ids::read_RBSerienNr, .variable = ids::RBSerienNr, .slot = 0, .index = 93, .writable = true},
    {.read = ids::read_RBSWVersion, .variable = ids::RBSWVersion, .slot = 0, .index = 94},
    // RBProductionData, RBDeviceRevision
    {.read = ids::read_RBProductionData, .variable = ids::RBProductionData,
     .slot = 0, .index = 96, .writable = true, .count = 2},
    {.read = ids::read_RBDeviceTag, .variable = ids::RBDeviceTag, .slot = 0, .index = 98, .writable = true},
    // distance unit, temperature unit, number of decimals
    {.read = ids::read_RBDistanceUnit16, .variable = ids::RBDistanceUnit16,
     .slot = 0, .index = 99, .writable = true, .count = 3},
    {.read = ids::read_RBStatusLocking, .variable = ids::RBStatusLocking, .slot = 0, .index = 104},
    {.read = ids::read_RBLockingCode, .variable = ids::RBLockingCode, .slot = 0, .index = 34, .writable = true},
    {.read = ids::read_RBKeyLockingStatus, .variable = ids::RBKeyLockingStatus, .slot = 0, .index = 105},
    {.read = ids::read_RBResetCode, .variable = ids::RBResetCode, .slot = 0, .index = 35, .writable = true},
    // RBOpHourCounter_h, RBUpTimeStr
    {.read = ids::read_RBOpHourCounter_h, .variable = ids::RBOpHourCounter_h, .slot = 0, .index = 106, .count = 2},
    {.read = ids::read_RBClearErrorList, .variable = ids::RBClearErrorList, .slot = 0, .index = 108, .writable = true},
    // RBBuildNumber, RBDD_REV
    {.read = ids::read_RBBuildNumber, .variable = ids::RBBuildNumber, .slot = 0, .index = 109, .count = 2},
    // RBActualError1..10
    {.read = ids::read_RBActualError1, .variable = ids::RBActualError1, .slot = 0, .index = 111, .count = 10},
    // RBLastError1..10
    {.read = ids::read_RBLastError1, .variable = ids::RBLastError1, .slot = 0, .index = 121, .count = 10},
    {.read = ids::read_RBGlobalStRev, .variable = ids::RBGlobalStRev, .slot = 0, .index = 131},
    // level copy source, destination, start; sensor copy likewise
    {.read = ids::read_RBCopyLevelSrc, .variable = ids::RBCopyLevelSrc,
     .slot = 0, .index = 242, .writable = true, .count = 6},
    // software versions (slot 1)
    // RBMajorSWVersion, RBMinorSWVersion, RBAddSWVersion
    {.read = ids::read_RBMajorSWVersion, .variable = ids::RBMajorSWVersion,
     .slot = 1, .index = 72, .writable = true, .count = 3},
    // uC, DSP and display versions, five each
    {.read = ids::read_RBuCSWVersion, .variable = ids::RBuCSWVersion, .slot = 1, .index = 75, .count = 15},
    // cards, counters, start-up flags (slot 0)
    // cards 1-8: name, serial number, hardware version, hardware revision
    {.read = ids::read_RBCard1Name, .variable = ids::RBCard1Name, .slot = 0, .index = 169, .count = 32},
    // RBOpHoursCounter_sec, RBUpTime_sec
    {.read = ids::read_RBOpHoursCounter_sec, .variable = ids::RBOpHoursCounter_sec,
     .slot = 0, .index = 201, .count = 2},
    {.read = ids::read_RBDeviceStartUpFlags, .variable = ids::RBDeviceStartUpFlags,
     .slot = 0, .index = 208, .writable = true},
    {.read = ids::read_RBSyncGSMModem, .variable = ids::RBSyncGSMModem, .slot = 0, .index = 212, .writable = true},
    // selectors, VA values, HART and bus identity (block counts: see below)
    // RBLSCopyLevel, RBLSCopySensor, RBVAOpModeLevel
    {.read = ids::read_RBLSCopyLevel, .variable = ids::RBLSCopyLevel,
     .slot = 0, .index = 215, .writable = true, .count = 3},
    // RBVAStandard, RBVAService
    {.read = ids::read_RBVAStandard, .variable = ids::RBVAStandard,
     .slot = 0, .index = 226, .writable = true, .count = 2},
    {.read = ids::read_RBVARTCNotAvailable, .variable = ids::RBVARTCNotAvailable,
     .slot = 0, .index = 228, .writable = true},
    {.read = ids::read_RBVARTCAvailable, .variable = ids::RBVARTCAvailable, .slot = 0, .index = 229, .writable = true},
    // RBChannel, RBNrNVQueueEntry
    {.read = ids::read_RBChannel, .variable = ids::RBChannel, .slot = 0, .index = 240, .count = 2},
    // HART identity
    {.read = ids::read_RBHARTDeviceType, .variable = ids::RBHARTDeviceType,
     .slot = 1, .index = 91, .writable = true, .count = 8},
    {.read = ids::read_RBDownloadMode, .variable = ids::RBDownloadMode, .slot = 0, .index = 206, .writable = true},
    // RBDeviceTag23, RBOrderCode23
    {.read = ids::read_RBDeviceTag23, .variable = ids::RBDeviceTag23,
     .slot = 0, .index = 237, .writable = true, .count = 2},
    {.read = ids::read_RBDeviceBusAddress, .variable = ids::RBDeviceBusAddress, .slot = 0, .index = 59},
    {.read = ids::read_RBPAProfileRevision, .variable = ids::RBPAProfileRevision, .slot = 0, .index = 64},
    {.read = ids::read_RBIdentNumber, .variable = ids::RBIdentNumber, .slot = 0, .index = 66},
    {.read = ids::read_RBIdentNumberSelector, .variable = ids::RBIdentNumberSelector,
     .slot = 0, .index = 40, .writable = true},
    // display block 1 (slot 41), after its header
    // language, back to home, format, separation character, display mode, change time
    {.read = ids::read_DYLanguage_1, .variable = ids::DYLanguage_1,
     .slot = 41, .index = 29, .writable = true, .count = 6},
    {.read = ids::read_DYKeyboardState_1, .variable = ids::DYKeyboardState_1, .slot = 41, .index = 35},
    {.read = ids::read_DYResetBlock_1, .variable = ids::DYResetBlock_1, .slot = 41, .index = 36, .writable = true},
    {.read = ids::read_DYLabelText_1, .variable = ids::DYLabelText_1, .slot = 41, .index = 38, .writable = true},
    // list selectors and VA values
    {.read = ids::read_DYLSBlockInput_1, .variable = ids::DYLSBlockInput_1,
     .slot = 41, .index = 129, .writable = true, .count = 11},
    // synchronisation block 1 (slot 42), after its header
    {.read = ids::read_SYTarget_1, .variable = ids::SYTarget_1, .slot = 42, .index = 25, .writable = true},
    {.read = ids::read_SYActual_1, .variable = ids::SYActual_1, .slot = 42, .index = 26},
    // synchronisation delay, alarm, alarm delay
    {.read = ids::read_SYSynchronisationDelay_ms_1, .variable = ids::SYSynchronisationDelay_ms_1,
     .slot = 42, .index = 29, .writable = true, .count = 3},
    {.read = ids::read_SYResetBlock_1, .variable = ids::SYResetBlock_1, .slot = 42, .index = 32, .writable = true},
    {.read = ids::read_SYChannel_1, .variable = ids::SYChannel_1, .slot = 42, .index = 33},
    {.read = ids::read_SYVAService_1, .variable = ids::SYVAService_1, .slot = 42, .index = 34, .writable = true},
    // diagnostic copy of the locking code, at RBLockingCode's address
    {.read = ids::read_RBLockingCode_DIAGNOSTIC, .variable = ids::RBLockingCode_DIAGNOSTIC,
     .slot = 0, .index = 34, .writable = true},
};
// clang-format on

// Block header of the display and synchronisation blocks: standard parameters whose instance
// variables are the odd IDs after their templates (variable steps by 2). The rows name display
// block 1's; the synchronisation block's lie at the same offsets from its block tag.
struct HeaderMember {
    std::int32_t read = 0;
    std::int32_t variable = 0;
    std::int32_t index = 0;
    bool writable = false;
};
inline constexpr HeaderMember kHeaderMembers[] = {
    {.read = ids::read_DYBlockTag_1, .variable = ids::DYBlockTag_1, .index = 11, .writable = true},
    {.read = ids::read_DYProfile_1, .variable = ids::DYProfile_1, .index = 15},
    {.read = ids::read_DYProfileRevision_1, .variable = ids::DYProfileRevision_1, .index = 16},
    {.read = ids::read_DYStRev_1, .variable = ids::DYStRev_1, .index = 1},
    {.read = ids::read_DYTagDesc_1, .variable = ids::DYTagDesc_1, .index = 2, .writable = true},
};
struct BlockHeader {
    std::int32_t blockTagRead = 0;  // the block tag's read command
    std::int32_t blockTag = 0;      // the block tag's `_1` variable
    std::int32_t slot = 0;
};
inline constexpr BlockHeader kBlockHeaders[] = {
    {.blockTagRead = ids::read_DYBlockTag_1, .blockTag = ids::DYBlockTag_1, .slot = 41},
    {.blockTagRead = ids::read_SYBlockTag_1, .blockTag = ids::SYBlockTag_1, .slot = 42},
};

// Display inputs n = 1..10 of display block 1 (slot 41): value source and customised text, read and
// written (the display-input family and its commands). Per input: index + 8.
struct DisplayInputMember {
    std::int32_t read = 0;      // offset in the input's commands
    std::int32_t variable = 0;  // offset in the input's variables
    std::int32_t indexOffset = 0;
};
inline constexpr std::int32_t kDisplayInputFirstIndex = 39;
inline constexpr DisplayInputMember kDisplayInputMembers[] = {
    {.read = display_input::readSource, .variable = display_input::source},
    {.read = display_input::readText, .variable = display_input::text, .indexOffset = 7},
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
            addParameter(b, h.blockTagRead + (m.read - ids::read_DYBlockTag_1),
                         h.blockTag + (m.variable - ids::DYBlockTag_1), slot(h.slot, m.index), m.writable);

    for (std::int32_t n = 1; n <= display_input::family.count; ++n)
        for (const DisplayInputMember& m : kDisplayInputMembers)
            b.readWrite(display_input::commands.id(n, m.read),
                        slot(41, kDisplayInputFirstIndex + 8 * (n - 1) + m.indexOffset),
                        {{display_input::family.id(n, m.variable)}});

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
