// Commands of the physical and profile physical blocks, the twenty analog-input blocks and function
// block 1, the three physical-block identification reads and the order-code information read.
//
// All of them but the order-code read address a BLOCK item and an index relative to that block. Each
// group is one table of members plus the rule that places it: a member names its command ID, its
// operation, its relative index, its data items in transfer order and, for a read, how many IDs later
// its write twin stands (the twin has the same address and the same items).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "definitions/command_table.h"

namespace commands {
namespace profile_blocks {

// A data item of a member: a variable of the same instance, given relative to the instance's base ID
// (for a group with a single instance the base is 0 and the value is the variable's ID), or a
// variable shared by every instance, given by its ID.
struct Field {
    std::int32_t variable;
    std::int32_t mask = 0;
    bool shared = false;
};

constexpr Field sharedVariable(std::int32_t id) { return {id, 0, true}; }

// The data items of one member, in transfer order.
struct Fields {
    static constexpr std::size_t kCapacity = 12;
    std::array<Field, kCapacity> at{};
    std::size_t size = 0;

    constexpr Fields(std::initializer_list<Field> fields) {
        if (fields.size() > kCapacity) throw "too many data items for one command";
        for (const Field& field : fields) at[size++] = field;
    }
};

struct Member {
    std::int32_t command;      // command ID, relative to the instance's base ID
    Operation operation;
    std::int32_t index;        // index relative to the block
    Fields fields;
    std::int32_t writeTwin = 0;  // a read's write twin stands this many IDs later; 0: no twin
};

// Adds the members of one instance: command and own variables at base + value, addressing `blockId`.
constexpr void addInstance(Builder& b, std::int32_t blockId, std::int32_t base, std::span<const Member> members) {
    for (const Member& member : members) {
        std::array<Item, Fields::kCapacity> items{};
        for (std::size_t i = 0; i < member.fields.size; ++i) {
            const Field& field = member.fields.at[i];
            items[i] = {field.shared ? field.variable : base + field.variable, field.mask};
        }
        const std::span<const Item> span(items.data(), member.fields.size);
        const Address address = block(blockId, member.index);
        b.add(base + member.command, member.operation, address, span);
        if (member.writeTwin != 0) b.add(base + member.command + member.writeTwin, Operation::Write, address, span);
    }
}

inline constexpr auto R = Operation::Read;
inline constexpr auto W = Operation::Write;

// Filler variables that take the bytes of a record no parameter of the block keeps.
inline constexpr std::int32_t kDummy1Byte = 17;
inline constexpr std::int32_t kDummy2Bytes = 18;
inline constexpr std::int32_t kDummy8Bytes = 20;
inline constexpr std::int32_t kDummy8Bit = 10;   // generator fillers of the physical block's header record
inline constexpr std::int32_t kDummy16Bit = 11;
inline constexpr std::int32_t kDummy32Bit = 12;

// ---- physical_block (ID 11393): identification reads --------------------------------------------
inline constexpr std::int32_t kPhysicalBlock = 11393;

// command ID, operation, index, variable IDs
inline constexpr Member kPhysicalBlockMembers[] = {
    {2, R, 10, {{1}}},
    {5, R, 11, {{4}}},
    {8, R, 8, {{7}}},
    // the 20-byte header record; only the profile revision (ID 13) is kept
    {14, R, 0, {{kDummy8Bit}, {kDummy8Bit}, {kDummy8Bit}, {kDummy8Bit}, {kDummy32Bit}, {kDummy16Bit},
                {kDummy16Bit}, {13}, {kDummy8Bit}, {kDummy16Bit}, {kDummy16Bit}, {kDummy8Bit}}},
    {11395, R, 10, {{11394}}},
    {11397, R, 11, {{11396}}},
    {11399, R, 8, {{11398}}},
};

// ---- profile_phys_block (ID 27) ------------------------------------------------------------------
inline constexpr std::int32_t kProfilePhysBlock = 27;

// command ID, operation, index, variable IDs, write twin
inline constexpr Member kProfilePhysBlockMembers[] = {
    {29, R, 1, {{28}}},
    {31, R, 2, {{30}}, 1},
    {34, R, 5, {{33}}, 1},
    {37, R, 6, {{36}, {kDummy2Bytes}}},  // mode record: actual mode, then two unused bytes
    {39, R, 8, {{38}}},
    {41, R, 9, {{40}}},
    {43, R, 10, {{42}}},
    {45, R, 11, {{44}}},
    {47, R, 12, {{46}}},
    {49, R, 18, {{48}}, 1},
    {52, R, 19, {{51}}, 1},
    {55, R, 20, {{54}}, 1},
    {58, R, 24, {{57}}, 1},
};

// ---- analog-input blocks 1-20: block_AI_kk at 60 + 80(k-1); offsets from the block item ------------
inline constexpr std::int32_t kAnalogInputBase = 60;
inline constexpr std::int32_t kAnalogInputStride = 80;
inline constexpr std::int32_t kAnalogInputBlocks = 20;

// The record of an alarm report: unacknowledged (1 byte), state, time stamp (8 bytes), subcode
// (2 bytes), value; only the state and the value are kept.
constexpr Fields alarmRecord(std::int32_t stateOffset) {
    return {sharedVariable(kDummy1Byte), {stateOffset}, sharedVariable(kDummy8Bytes), sharedVariable(kDummy2Bytes),
            {stateOffset + 1}};
}

// command offset, operation, index, variable offsets, write twin
inline constexpr Member kAnalogInputMembers[] = {
    {2, R, 1, {{1}}},                                    // static revision
    {4, R, 2, {{3}}, 1},                                 // tag
    {7, R, 5, {{6}}, 1},                                 // target mode
    {10, R, 6, {{9}, sharedVariable(kDummy2Bytes)}},     // mode record: actual mode, two unused bytes
    {13, R, 10, {{11}, {12}}, 1},                        // output: value, status
    {17, R, 11, {{15}, {16}}, 1},                        // PV scale: upper, lower
    {23, R, 12, {{19}, {20}, {21}, {22}}, 1},            // out scale: 100 %, 0 %, unit, decimal point
    {26, R, 16, {{25}}, 1},                              // filter time
    {29, R, 17, {{28}}, 1},                              // fail-safe mode
    {32, R, 18, {{31}}, 1},                              // fail-safe value
    {36, R, 19, {{35}}, 1},                              // alarm hysteresis
    {40, R, 21, {{39}}, 1},                              // upper alarm limit
    {43, R, 23, {{42}}, 1},                              // upper warning limit
    {46, R, 25, {{45}}, 1},                              // lower warning limit
    {49, R, 27, {{48}}, 1},                              // lower alarm limit
    {53, R, 30, alarmRecord(51)},                        // upper alarm report
    {56, R, 31, alarmRecord(54)},                        // upper warning report
    {59, R, 32, alarmRecord(57)},                        // lower warning report
    {62, R, 33, alarmRecord(60)},                        // lower alarm report
    {66, R, 34, {{64}, {63}, {65}}, 1},                  // simulation record: status, value, switch
};

// ---- function_block_1 (ID 11272) ------------------------------------------------------------------
inline constexpr std::int32_t kFunctionBlock1 = 11272;

// Masks of the status byte that two variables share: quality in bits 2-7, limit in bits 0-1.
inline constexpr std::int32_t kQualityMask = 252;
inline constexpr std::int32_t kLimitMask = 3;

// command ID, operation, index, variable IDs (with mask), write twin
inline constexpr Member kFunctionBlock1Members[] = {
    {11284, R, 16, {{11286}}, 1},  // filter time
    {11287, R, 14, {{11289}}, 1},  // channel
    // block object record: reserve, object, parent class, class, then the eight header fields
    {11341, R, 0, {{11273}, {11274}, {11275}, {11276}, {11208}, {11209}, {11210}, {11211}, {11212}, {11213},
                   {11214}, {11215}}},
    {11342, R, 1, {{11216}}},                     // static revision
    {11343, R, 2, {{11217}}, 1},                  // tag
    {11345, R, 3, {{11218}}, 1},                  // strategy
    {11347, R, 4, {{11219}}, 1},                  // alert key
    {11349, R, 5, {{11290}}, 1},                  // target mode
    {11351, R, 6, {{11291}, {11292}, {11293}}},   // actual, permitted, normal mode
    {11352, R, 7, {{11294}, {11295}, {11296}, {11297}}},  // alarm summary states
    {11353, R, 8, {{11298}, {11299}, {11300}, {11301}}, 1},  // batch information
    // output: value, status quality, status limit; the write twin follows the diagnostic read
    {11355, R, 10, {{11303}, {11304, kQualityMask}, {11305, kLimitMask}}, 2},
    {11356, R, 10, {{11302}, {11304, kQualityMask}, {11305, kLimitMask}}},  // diagnostic output value
    {11358, R, 11, {{11306}, {11307}}, 1},        // PV scale: upper, lower
    // out-scale record (upper, lower, unit, decimal point): each read keeps one half of it and sends
    // the other half into fillers; the write sends all four
    {11362, R, 12, {{11308}, {11309}, {11360}, {11361}}},
    {11364, R, 12, {{11363}, {11363}, {11310}, {11312}}},
    {11365, W, 12, {{11308}, {11309}, {11310}, {11312}}},
    {11366, R, 13, {{11313}}, 1},                 // linearisation type
    {11368, R, 17, {{11314}}, 1},                 // fail-safe mode
    {11370, R, 18, {{11315}}, 1},                 // fail-safe value
    {11372, R, 19, {{11279}}, 1},                 // alarm hysteresis
    {11374, R, 21, {{11280}}, 1},                 // upper alarm limit
    {11376, R, 23, {{11281}}, 1},                 // upper warning limit
    {11378, R, 25, {{11282}}, 1},                 // lower warning limit
    {11380, R, 27, {{11283}}, 1},                 // lower alarm limit
    // alarm records: unacknowledged, state, time stamp, subcode, value
    {11382, R, 30, {{11316}, {11317}, {11318}, {11319}, {11320}}},
    {11383, R, 31, {{11321}, {11322}, {11323}, {11324}, {11325}}},
    {11384, R, 32, {{11326}, {11327}, {11328}, {11329}, {11330}}},
    {11385, R, 33, {{11331}, {11332}, {11333}, {11334}, {11335}}},
    // simulate record: status quality, status limit, value, switch
    {11386, R, 34, {{11337, kQualityMask}, {11338, kLimitMask}, {11336}, {11339}}, 1},
    {11388, R, 35, {{11340}}, 1},                 // output unit text
};

}  // namespace profile_blocks

constexpr void addProfileBlockCommands(Builder& b) {
    using namespace profile_blocks;
    addInstance(b, kPhysicalBlock, 0, kPhysicalBlockMembers);
    addInstance(b, kProfilePhysBlock, 0, kProfilePhysBlockMembers);
    for (std::int32_t k = 1; k <= kAnalogInputBlocks; ++k) {
        const std::int32_t blockItem = kAnalogInputBase + kAnalogInputStride * (k - 1);
        addInstance(b, blockItem, blockItem, kAnalogInputMembers);
    }
    addInstance(b, kFunctionBlock1, 0, kFunctionBlock1Members);

    // read_OrderCode_INFO: the order-code record in slot 0, index 238 (the 6-character type code, then
    // the ten one-byte features)
    b.read(11403, slot(0, 238),
           {{10119}, {10120}, {10122}, {10124}, {10126}, {10128}, {10130}, {10132}, {10134}, {10136}, {10138}});
}

}  // namespace commands
