// Commands of the device block (slots 0 and 1), the display block (slot 41) and the synchronisation
// block (slot 42), IDs 3321-3617, and the device block's diagnostic copies of the locking code and
// the block counts, IDs 10772-10779.
//
// Every command transfers one variable at one slot and index. A read command `read_X` may be
// followed, at the next ID, by its write twin `write_X` with the same address and variable.
#pragma once

#include <cstdint>
#include <iterator>

#include "definitions/command_table.h"

namespace commands {
namespace device_blocks {

enum class Access : bool { ReadOnly = false, ReadWrite = true };
inline constexpr Access RO = Access::ReadOnly;
inline constexpr Access RW = Access::ReadWrite;

// One parameter, or a run of `count` parameters whose variable and index both step by 1 and whose
// commands follow one another (read ID steps by 2 when every member has a write twin, else by 1).
struct Parameter {
    std::int32_t readId;
    std::int32_t variable;
    std::int32_t slot;
    std::int32_t index;
    Access access;
    std::int32_t count = 1;
};

constexpr void addParameter(Builder& b, std::int32_t readId, std::int32_t variable, Address address,
                            Access access) {
    if (access == RW)
        b.readWrite(readId, address, {{variable}});
    else
        b.read(readId, address, {{variable}});
}

constexpr void addParameters(Builder& b, const Parameter& p) {
    const std::int32_t idStep = p.access == RW ? 2 : 1;
    for (std::int32_t i = 0; i < p.count; ++i)
        addParameter(b, p.readId + idStep * i, p.variable + i, slot(p.slot, p.index + i), p.access);
}

// read ID, variable, slot, index, access, run length
inline constexpr Parameter kDeviceParameters[] = {
    // identity, units, locking, counters (slot 0)
    {3321, 8078, 0, 90, RW, 2},   // RBDeviceName, RBDeviceFamily
    {3325, 7358, 0, 92, RW},      // RBOrderCode
    {3327, 8081, 0, 93, RW},      // RBSerienNr
    {3329, 8082, 0, 94, RO},      // RBSWVersion
    {3330, 8083, 0, 96, RW, 2},   // RBProductionData, RBDeviceRevision
    {3334, 7359, 0, 98, RW},      // RBDeviceTag
    {3336, 8085, 0, 99, RW, 3},   // distance unit, temperature unit, number of decimals
    {3342, 8088, 0, 104, RO},     // RBStatusLocking
    {3343, 8089, 0, 34, RW},      // RBLockingCode
    {3345, 7360, 0, 105, RO},     // RBKeyLockingStatus
    {3346, 8090, 0, 35, RW},      // RBResetCode
    {3348, 8092, 0, 106, RO, 2},  // RBOpHourCounter_h, RBUpTimeStr
    {3350, 8094, 0, 108, RW},     // RBClearErrorList
    {3352, 8095, 0, 109, RO, 2},  // RBBuildNumber, RBDD_REV
    {3354, 8097, 0, 111, RO, 10}, // RBActualError1..10
    {3364, 8107, 0, 121, RO, 10}, // RBLastError1..10
    {3374, 7361, 0, 131, RO},     // RBGlobalStRev
    {3375, 7362, 0, 242, RW, 6},  // level copy source, destination, start; sensor copy likewise
    // software versions (slot 1)
    {3387, 7368, 1, 72, RW, 3},   // RBMajorSWVersion, RBMinorSWVersion, RBAddSWVersion
    {3393, 7371, 1, 75, RO, 15},  // uC, DSP and display versions, five each
    // cards, counters, start-up flags (slot 0)
    {3408, 8117, 0, 169, RO, 32}, // cards 1-8: name, serial number, hardware version, hardware revision
    {3440, 7386, 0, 201, RO, 2},  // RBOpHoursCounter_sec, RBUpTime_sec
    {3442, 8149, 0, 208, RW},     // RBDeviceStartUpFlags
    {3444, 8150, 0, 212, RW},     // RBSyncGSMModem
    // selectors, VA values, HART and bus identity (block counts: see below)
    {3461, 7393, 0, 215, RW, 3},  // RBLSCopyLevel, RBLSCopySensor, RBVAOpModeLevel
    {3467, 8187, 0, 226, RW, 2},  // RBVAStandard, RBVAService
    {3471, 7396, 0, 228, RW},     // RBVARTCNotAvailable
    {3473, 8189, 0, 229, RW},     // RBVARTCAvailable
    {3475, 7397, 0, 240, RO, 2},  // RBChannel, RBNrNVQueueEntry
    {3477, 7399, 1, 91, RW, 8},   // HART identity
    {3493, 7407, 0, 206, RW},     // RBDownloadMode
    {3502, 8190, 0, 237, RW, 2},  // RBDeviceTag23, RBOrderCode23
    {3506, 7408, 0, 59, RO},      // RBDeviceBusAddress
    {3507, 7409, 0, 64, RO},      // RBPAProfileRevision
    {3508, 7410, 0, 66, RO},      // RBIdentNumber
    {3509, 7411, 0, 40, RW},      // RBIdentNumberSelector
    // display block 1 (slot 41), after its header
    {3518, 8194, 41, 29, RW, 6},  // language, back to home, format, separation character, display mode, change time
    {3530, 7423, 41, 35, RO},     // DYKeyboardState_1
    {3531, 7425, 41, 36, RW},     // DYResetBlock_1
    {3533, 8200, 41, 38, RW},     // DYLabelText_1
    {3575, 8221, 41, 129, RW, 11}, // list selectors and VA values
    // synchronisation block 1 (slot 42), after its header
    {3604, 7437, 42, 25, RW},     // SYTarget_1
    {3606, 7439, 42, 26, RO},     // SYActual_1
    {3607, 8232, 42, 29, RW, 3},  // synchronisation delay, alarm, alarm delay
    {3613, 7441, 42, 32, RW},     // SYResetBlock_1
    {3615, 7443, 42, 33, RO},     // SYChannel_1
    {3616, 8235, 42, 34, RW},     // SYVAService_1
    // diagnostic copy of the locking code, at RBLockingCode's address
    {10772, 10771, 0, 34, RW},    // RBLockingCode_DIAGNOSTIC
};

// Block header of the display and synchronisation blocks: standard parameters whose instance
// variables are the odd IDs after their templates (variable steps by 2).
struct HeaderMember {
    std::int32_t readOffset;
    std::int32_t variableOffset;
    std::int32_t index;
    Access access;
};
// read offset, variable offset, index, access
inline constexpr HeaderMember kHeaderMembers[] = {
    {0, 0, 11, RW},  // block tag
    {2, 2, 15, RO},  // profile
    {3, 4, 16, RO},  // profile revision
    {4, 6, 1, RO},   // static revision
    {5, 8, 2, RW},   // tag description
};
struct BlockHeader {
    std::int32_t firstReadId;
    std::int32_t firstVariable;  // the block tag's `_1` variable
    std::int32_t slot;
};
inline constexpr BlockHeader kBlockHeaders[] = {
    {3511, 7413, 41},  // display block 1
    {3597, 7427, 42},  // synchronisation block 1
};

// Display inputs n = 1..10 of display block 1 (slot 41): value source and customised text, read and
// written. Per input: read ID + 4, variable + 2, index + 8.
struct DisplayInputMember {
    std::int32_t readOffset;
    std::int32_t variableOffset;
    std::int32_t indexOffset;
};
inline constexpr std::int32_t kDisplayInputs = 10;
inline constexpr std::int32_t kDisplayInputFirstRead = 3535;
inline constexpr std::int32_t kDisplayInputFirstVariable = 8201;  // DYInput1Source_1
inline constexpr std::int32_t kDisplayInputFirstIndex = 39;
// read offset, variable offset, index offset
inline constexpr DisplayInputMember kDisplayInputMembers[] = {
    {0, 0, 0},  // value source
    {2, 1, 7},  // customised text
};

// Block counts of the device block. Each block kind has three variables from 8151 on, in this order
// of kinds: the actual count, its _LOCAL and its _DIAGNOSTIC copy.
enum BlockKind : std::int32_t { US, CO, LE, DY, AI, XT, BI, SY, SV, AV, SX, AX, kBlockKinds };
constexpr std::int32_t actualCountVariable(BlockKind kind) { return 8151 + 3 * kind; }
constexpr std::int32_t diagnosticCountVariable(BlockKind kind) { return actualCountVariable(kind) + 2; }
// slot-0 index of the actual count, per kind in enum order
inline constexpr std::int32_t kActualCountIndex[kBlockKinds] = {137, 139, 146, 166, 135, 144,
                                                                142, 145, 159, 160, 161, 162};

// Kinds with a maximum count (slot 1, read and write) followed by the read of the actual count
// (slot 0): three IDs per kind from 3446, maximum variables from 7388.
struct MaximumCount {
    BlockKind kind;
    std::int32_t maximumIndex;
};
inline constexpr MaximumCount kMaximumCounts[] = {{US, 20}, {SY, 28}, {LE, 29}, {DY, 49}, {AI, 18}};
// Kinds with only the read of the actual count, IDs 3495 on.
inline constexpr BlockKind kActualOnlyCounts[] = {CO, XT, BI, SV, AV, SX, AX};
// Diagnostic reads of the actual count into the _DIAGNOSTIC copy, IDs 10774 on.
inline constexpr BlockKind kDiagnosticCounts[] = {US, CO, LE, DY, AI, SY};

constexpr void addActualCount(Builder& b, std::int32_t readId, BlockKind kind, std::int32_t variable) {
    b.read(readId, slot(0, kActualCountIndex[kind]), {{variable}});
}

constexpr void addCommands(Builder& b) {
    for (const Parameter& p : kDeviceParameters) addParameters(b, p);

    for (const BlockHeader& h : kBlockHeaders)
        for (const HeaderMember& m : kHeaderMembers)
            addParameter(b, h.firstReadId + m.readOffset, h.firstVariable + m.variableOffset, slot(h.slot, m.index),
                         m.access);

    for (std::int32_t n = 1; n <= kDisplayInputs; ++n)
        for (const DisplayInputMember& m : kDisplayInputMembers)
            b.readWrite(kDisplayInputFirstRead + 4 * (n - 1) + m.readOffset,
                        slot(41, kDisplayInputFirstIndex + 8 * (n - 1) + m.indexOffset),
                        {{kDisplayInputFirstVariable + 2 * (n - 1) + m.variableOffset}});

    for (std::int32_t j = 0; j < static_cast<std::int32_t>(std::size(kMaximumCounts)); ++j) {
        const MaximumCount& m = kMaximumCounts[j];
        b.readWrite(3446 + 3 * j, slot(1, m.maximumIndex), {{7388 + j}});
        addActualCount(b, 3448 + 3 * j, m.kind, actualCountVariable(m.kind));
    }
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(std::size(kActualOnlyCounts)); ++i)
        addActualCount(b, 3495 + i, kActualOnlyCounts[i], actualCountVariable(kActualOnlyCounts[i]));
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(std::size(kDiagnosticCounts)); ++i)
        addActualCount(b, 10774 + i, kDiagnosticCounts[i], diagnosticCountVariable(kDiagnosticCounts[i]));
}

}  // namespace device_blocks

constexpr void addDeviceBlockCommands(Builder& b) { device_blocks::addCommands(b); }

}  // namespace commands
