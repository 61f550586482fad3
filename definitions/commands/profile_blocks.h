// Commands of the physical and profile physical blocks, the twenty analog-input blocks and function
// block 1, the three physical-block identification reads and the order-code information read.
//
// All of them but the order-code read address a BLOCK item and an index relative to that block. Each
// group is one table of members plus the rule that places it: a member names its command ID, its
// operation, its relative index, its data items in transfer order and, for a read, how many IDs later
// its write twin stands (the twin has the same address and the same items). A member that carries one
// variable X under the commands named after it (read_X, and write_X where the catalogue has one) names
// X and its index alone (namedAfter); the others, whose commands are named after a record or after
// another variable, name their commands.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "definitions/command_table.h"
#include "definitions/commands/named_commands.h"
#include "definitions/families/analog_input_block.h"
#include "definitions/families/function_block_alarm.h"
#include "definitions/item_ids.h"

namespace commands {
namespace profile_blocks {

// A data item of a member: a variable of the same instance, given by its ID in the group's first
// instance (the instance's shift moves it to the instance's own), or a variable shared by every
// instance, given by its ID.
struct Field {
    std::int32_t variable = 0;
    std::int32_t mask = 0;
    bool shared = false;
};

constexpr Field sharedVariable(std::int32_t id) { return {id, 0, true}; }

// The data items of one member, in transfer order.
struct Fields {
    static constexpr std::size_t kCapacity = 12;
    std::array<Field, kCapacity> at{};
    std::size_t size = 0;

    constexpr Fields() = default;
    constexpr Fields(std::initializer_list<Field> fields) {
        if (fields.size() > kCapacity) throw "too many data items for one command";
        for (const Field& field : fields) at[size++] = field;
    }
};

struct BlockCommand {
    std::int32_t command = 0;  // the command's ID in the group's first instance
    Operation operation = Operation::Read;
    std::int32_t index = 0;  // index relative to the block
    Fields fields{};
    std::int32_t writeTwin = 0;  // a read's write twin stands this many IDs later; 0: no twin
};

// The member that carries `variable` alone at `index`, read by read_X and written by write_X where
// the catalogue has one.
constexpr BlockCommand namedAfter(std::int32_t variable, std::int32_t index) {
    const NamedCommands named = commandsNamedAfter(variable);
    return {.command = named.read,
            .index = index,
            .fields = {{variable}},
            .writeTwin = named.write != 0 ? named.write - named.read : 0};
}

// Adds the members of one instance: command and own variables `shift` IDs after the group's first
// instance's, addressing `blockId`.
constexpr void addInstance(Builder& b, std::int32_t blockId, std::int32_t shift,
                           std::span<const BlockCommand> members) {
    for (const BlockCommand& member : members) {
        std::array<Item, Fields::kCapacity> items{};
        for (std::size_t i = 0; i < member.fields.size; ++i) {
            const Field& field = member.fields.at[i];
            items[i] = {field.shared ? field.variable : shift + field.variable, field.mask};
        }
        const std::span<const Item> span(items.data(), member.fields.size);
        const Address address = block(blockId, member.index);
        b.add(shift + member.command, member.operation, address, span);
        if (member.writeTwin != 0) b.add(shift + member.command + member.writeTwin, Operation::Write, address, span);
    }
}

// Filler variables that take the bytes of a record no parameter of the block keeps.
inline constexpr std::int32_t kDummy1Byte = ids::dummy_1_byte;
inline constexpr std::int32_t kDummy2Bytes = ids::dummy_2_bytes;
inline constexpr std::int32_t kDummy8Bytes = ids::dummy_8_bytes;
// generator fillers of the physical block's header record
inline constexpr std::int32_t kDummy8Bit = ids::LWR_dummy_8bit;
inline constexpr std::int32_t kDummy16Bit = ids::LWR_dummy_16bit;
inline constexpr std::int32_t kDummy32Bit = ids::LWR_dummy_32bit;

// ---- physical_block: identification reads ---------------------------------------------------------

// clang-format off
inline constexpr BlockCommand kPhysicalBlockMembers[] = {
    namedAfter(ids::LWR_phys_device_man_id, 10),
    namedAfter(ids::LWR_phys_device_id, 11),
    {.command = ids::read_LWR_software_rev, .index = 8, .fields = {{ids::LWR_phys_software_rev}}},
    // the 20-byte header record; only the profile revision is kept
    {.command = ids::read_LWR_profile_rev, .index = 0,
     .fields = {{kDummy8Bit}, {kDummy8Bit}, {kDummy8Bit}, {kDummy8Bit}, {kDummy32Bit}, {kDummy16Bit}, {kDummy16Bit},
                {ids::LWR_phys_profile_rev}, {kDummy8Bit}, {kDummy16Bit}, {kDummy16Bit}, {kDummy8Bit}}},
    namedAfter(ids::phys_device_man_id, 10),
    namedAfter(ids::phys_device_id, 11),
    namedAfter(ids::phys_software_rev, 8),
};
// clang-format on

// ---- profile_phys_block ---------------------------------------------------------------------------

// clang-format off
inline constexpr BlockCommand kProfilePhysBlockMembers[] = {
    namedAfter(ids::profile_phys_st_rev, 1),
    namedAfter(ids::profile_phys_tag_desc, 2),
    namedAfter(ids::profile_phys_target_mode, 5),
    // mode record: actual mode, then two unused bytes
    {.command = ids::read_profile_phys_mode, .index = 6, .fields = {{ids::profile_phys_actual_mode}, {kDummy2Bytes}}},
    namedAfter(ids::profile_phys_software_rev, 8),
    namedAfter(ids::profile_phys_hardware_rev, 9),
    namedAfter(ids::profile_phys_device_man_id, 10),
    namedAfter(ids::profile_phys_device_id, 11),
    namedAfter(ids::profile_phys_device_ser_num, 12),
    namedAfter(ids::profile_phys_write_locking, 18),
    namedAfter(ids::profile_phys_factory_reset, 19),
    namedAfter(ids::profile_phys_descriptor, 20),
    namedAfter(ids::profile_phys_ident_number, 24),
};
// clang-format on

// ---- analog-input blocks 1-20: the rows name block 1's items; block k's lie k - 1 family strides on --
namespace analog_input_block = families::analog_input_block;

// The record of an alarm report: unacknowledged (1 byte), state, time stamp (8 bytes), subcode
// (2 bytes), value; only the state and the value are kept.
constexpr Fields alarmRecord(std::int32_t state, std::int32_t value) {
    return {sharedVariable(kDummy1Byte), {state}, sharedVariable(kDummy8Bytes), sharedVariable(kDummy2Bytes), {value}};
}

// clang-format off
inline constexpr BlockCommand kAnalogInputMembers[] = {
    namedAfter(ids::AI_01_st_rev, 1),
    namedAfter(ids::AI_01_tag_desc, 2),
    namedAfter(ids::AI_01_target_mode, 5),
    // mode record: actual mode, two unused bytes
    {.command = ids::read_AI_01_mode, .index = 6, .fields = {{ids::AI_01_actual_mode}, sharedVariable(kDummy2Bytes)}},
    {.command = ids::read_AI_01_out, .index = 10, .fields = {{ids::AI_01_out_value}, {ids::AI_01_out_status}},
     .writeTwin = 1},
    {.command = ids::read_AI_01_pv_scale, .index = 11,
     .fields = {{ids::AI_01_pv_scale_upper_range_value}, {ids::AI_01_pv_scale_lower_range_value}}, .writeTwin = 1},
    {.command = ids::read_AI_01_out_scale, .index = 12,
     .fields = {{ids::AI_01_out_scale_at_100_percent}, {ids::AI_01_out_scale_at_0_percent}, {ids::AI_01_out_scale_unit},
                {ids::AI_01_out_scale_decimalpoint}},
     .writeTwin = 1},
    namedAfter(ids::AI_01_pv_ftime, 16),
    namedAfter(ids::AI_01_FSafeType, 17),
    namedAfter(ids::AI_01_FSafeValue, 18),
    namedAfter(ids::AI_01_alarm_hys, 19),
    namedAfter(ids::AI_01_hi_hi_lim, 21),
    namedAfter(ids::AI_01_hi_lim, 23),
    namedAfter(ids::AI_01_lo_lim, 25),
    namedAfter(ids::AI_01_lo_lo_lim, 27),
    {.command = ids::read_AI_01_hi_hi_alm, .index = 30,
     .fields = alarmRecord(ids::AI_01_hi_hi_alm_state, ids::AI_01_hi_hi_alm_value)},
    {.command = ids::read_AI_01_hi_alm, .index = 31,
     .fields = alarmRecord(ids::AI_01_hi_alm_state, ids::AI_01_hi_alm_value)},
    {.command = ids::read_AI_01_lo_alm, .index = 32,
     .fields = alarmRecord(ids::AI_01_lo_alm_state, ids::AI_01_lo_alm_value)},
    {.command = ids::read_AI_01_lo_lo_alm, .index = 33,
     .fields = alarmRecord(ids::AI_01_lo_lo_alm_state, ids::AI_01_lo_lo_alm_value)},
    // simulation record: status, value, switch
    {.command = ids::read_AI_01_simulate, .index = 34,
     .fields = {{ids::AI_01_simulate_status}, {ids::AI_01_simulate_value}, {ids::AI_01_simulation_enabled}},
     .writeTwin = 1},
};
// clang-format on

// ---- function_block_1 -----------------------------------------------------------------------------

// Masks of the status byte that two variables share: quality in bits 2-7, limit in bits 0-1.
inline constexpr std::int32_t kQualityMask = 252;
inline constexpr std::int32_t kLimitMask = 3;

// Alarm record r (1 hi_hi, 2 hi, 3 lo, 4 lo_lo): unacknowledged, state, time stamp, subcode, value.
constexpr Fields functionBlockAlarmRecord(std::int32_t r) {
    namespace function_block_alarm = families::function_block_alarm;
    return {{function_block_alarm::family.id(r, function_block_alarm::unacknowledged)},
            {function_block_alarm::family.id(r, function_block_alarm::state)},
            {function_block_alarm::family.id(r, function_block_alarm::timeStamp)},
            {function_block_alarm::family.id(r, function_block_alarm::subcode)},
            {function_block_alarm::family.id(r, function_block_alarm::value)}};
}

// clang-format off
inline constexpr BlockCommand kFunctionBlock1Members[] = {
    // filter time
    namedAfter(ids::func1_AI_pv_ftime, 16),
    // channel
    namedAfter(ids::func1_AI_channel, 14),
    // block object record: reserve, object, parent class, class, then the eight header fields
    {.command = ids::read_func1_AI_blk, .index = 0,
     .fields = {{ids::func1_AI_blk_reserve}, {ids::func1_AI_blk_object}, {ids::func1_AI_blk_parent_class},
                {ids::func1_AI_blk_class}, {ids::func1_AI_blk_dd_reference}, {ids::func1_AI_blk_dd_rev},
                {ids::func1_AI_blk_profile}, {ids::func1_AI_blk_profile_rev}, {ids::func1_AI_blk_execution_time},
                {ids::func1_AI_blk_num_parameters}, {ids::func1_AI_blk_index_view_1},
                {ids::func1_AI_blk_num_view_lists}}},
    namedAfter(ids::func1_AI_st_rev, 1),  // static revision
    namedAfter(ids::func1_AI_tag_desc, 2),  // tag
    // strategy
    namedAfter(ids::func1_AI_strategy, 3),
    // alert key
    namedAfter(ids::func1_AI_alert_key, 4),
    // target mode
    namedAfter(ids::func1_AI_target_mode, 5),
    // actual, permitted, normal mode
    {.command = ids::read_func1_AI_mode, .index = 6,
     .fields = {{ids::func1_AI_actual_mode}, {ids::func1_AI_permitted_mode}, {ids::func1_AI_normal_mode}}},
    // alarm summary states
    {.command = ids::read_func1_AI_alarm, .index = 7,
     .fields = {{ids::func1_AI_current_state_alarm_sum}, {ids::func1_AI_unacknowledged_state_alarm_sum},
                {ids::func1_AI_unreported_state_alarm_sum}, {ids::func1_AI_disabled_state_alarm_sum}}},
    // batch information
    {.command = ids::read_func1_AI_batch_information, .index = 8,
     .fields = {{ids::func1_AI_batch_id}, {ids::func1_AI_batch_unit}, {ids::func1_AI_batch_operation},
                {ids::func1_AI_batch_phase}}, .writeTwin = 1},
    // output: value, status quality, status limit; the write twin follows the diagnostic read
    {.command = ids::read_func1_AI_out, .index = 10,
     .fields = {{ids::func1_AI_out_value}, {ids::func1_AI_out_status_quality, kQualityMask},
                {ids::func1_AI_out_status_limit, kLimitMask}}, .writeTwin = 2},
    // diagnostic output value
    {.command = ids::read_func1_AI_out_DIAGNOSTIC, .index = 10,
     .fields = {{ids::func1_AI_out_value_DIAGNOSTIC}, {ids::func1_AI_out_status_quality, kQualityMask},
                {ids::func1_AI_out_status_limit, kLimitMask}}},
    // PV scale: upper, lower
    {.command = ids::read_func1_AI_pv, .index = 11,
     .fields = {{ids::func1_AI_pv_upper_range_value}, {ids::func1_AI_pv_lower_range_value}}, .writeTwin = 1},
    // out-scale record (upper, lower, unit, decimal point): each read keeps one half of it and sends
    // the other half into fillers; the write sends all four
    {.command = ids::read_func1_AI_out_scale, .index = 12,
     .fields = {{ids::func1_AI_out_upper_range_value}, {ids::func1_AI_out_lower_range_value}, {ids::dummy_2bytes_value},
                {ids::dummy_1byte_value}}},
    {.command = ids::read_func1_AI_out_scale_2, .index = 12,
     .fields = {{ids::dummy_float_value}, {ids::dummy_float_value}, {ids::func1_AI_out_unit},
                {ids::func1_AI_out_decimal_point}}},
    {.command = ids::write_func1_AI_out_scale, .operation = Operation::Write, .index = 12,
     .fields = {{ids::func1_AI_out_upper_range_value}, {ids::func1_AI_out_lower_range_value}, {ids::func1_AI_out_unit},
                {ids::func1_AI_out_decimal_point}}},
    // linearisation type
    namedAfter(ids::func1_AI_lin_type, 13),
    // fail-safe mode
    namedAfter(ids::func1_AI_FSafeType, 17),
    // fail-safe value
    namedAfter(ids::func1_AI_FSafeValue, 18),
    // alarm hysteresis
    namedAfter(ids::func1_AI_alarm_hys, 19),
    // upper alarm limit
    namedAfter(ids::func1_AI_hi_hi_lim, 21),
    // upper warning limit
    namedAfter(ids::func1_AI_hi_lim, 23),
    // lower warning limit
    namedAfter(ids::func1_AI_lo_lim, 25),
    // lower alarm limit
    namedAfter(ids::func1_AI_lo_lo_lim, 27),
    // alarm records hi_hi, hi, lo, lo_lo: every member
    {.command = ids::read_func1_AI_hi_hi_alm, .index = 30, .fields = functionBlockAlarmRecord(1)},
    {.command = ids::read_func1_AI_hi_alm, .index = 31, .fields = functionBlockAlarmRecord(2)},
    {.command = ids::read_func1_AI_lo_alm, .index = 32, .fields = functionBlockAlarmRecord(3)},
    {.command = ids::read_func1_AI_lo_lo_alm, .index = 33, .fields = functionBlockAlarmRecord(4)},
    // simulate record: status quality, status limit, value, switch
    {.command = ids::read_func1_AI_simulate, .index = 34,
     .fields = {{ids::func1_AI_simulate_status_quality, kQualityMask},
                {ids::func1_AI_simulate_status_limit, kLimitMask}, {ids::func1_AI_simulate_value},
                {ids::func1_AI_simulation_enabled}}, .writeTwin = 1},
    // output unit text
    namedAfter(ids::func1_AI_out_unit_text, 35),
};
// clang-format on

}  // namespace profile_blocks

constexpr void addProfileBlockCommands(Builder& b) {
    using namespace profile_blocks;
    addInstance(b, ids::physical_block, 0, kPhysicalBlockMembers);
    addInstance(b, ids::profile_phys_block, 0, kProfilePhysBlockMembers);
    for (std::int32_t k = 1; k <= analog_input_block::family.count; ++k)
        addInstance(b, analog_input_block::family.id(k), analog_input_block::family.shift(k), kAnalogInputMembers);
    addInstance(b, ids::function_block_1, 0, kFunctionBlock1Members);

    // read_OrderCode_INFO: the order-code record in slot 0, index 238 (the 6-character type code, then
    // the ten one-byte features)
    b.read(ids::read_OrderCode_INFO, slot(0, 238),
           {{ids::OrderCode_TLX40},
            {ids::OrderCode_Approval},
            {ids::OrderCode_Application},
            {ids::OrderCode_Housing},
            {ids::OrderCode_Operation},
            {ids::OrderCode_Powersupply},
            {ids::OrderCode_Levelinputs},
            {ids::OrderCode_Outputs},
            {ids::OrderCode_Language},
            {ids::OrderCode_Extras},
            {ids::OrderCode_Customerspecific}});
}

}  // namespace commands
