// Commands of the analog-input blocks' input sources and list selectors, of the summing and averaging
// blocks' input enables, and of the analog-input blocks' outputs.
#pragma once

#include <array>
#include <cstdint>

#include "definitions/command_table.h"
#include "definitions/commands/named_commands.h"
#include "definitions/families/analog_input_block.h"
#include "definitions/families/calculation_block.h"
#include "definitions/item_ids.h"

namespace commands {
namespace inputs {

namespace analog_input_block = families::analog_input_block;
namespace calculation_block = families::calculation_block;

// Analog-input block k = 1..20 (slot k): input source and list selector, each read and written by
// the commands named after its variable (read_X, write_X).
struct SourceMember {
    std::int32_t index = 0;
    std::int32_t (*variable)(std::int32_t k) = nullptr;  // block k's variable
};
inline constexpr SourceMember kSourceMembers[] = {
    {.index = 85, .variable = analog_input_block::inputSource},
    {.index = 86, .variable = analog_input_block::inputSelector},
};

// Input enables of the calculation blocks: enable j of block k is read and written at slot
// firstSlot + k - 1, index 36 + 6(j - 1), by the commands of the catalogue family of its kind's
// enable commands, in which an instance is a block and a point an input.
struct EnableFamily {
    calculation_block::Blocks kind{};
    Family commands{};             // the kind's enable commands, one instance per block
    std::int32_t inputStride = 0;  // IDs from input j's commands to input j + 1's
    std::int32_t read = 0;         // the read command's member offset
    std::int32_t firstSlot = 0;

    // The read command of input j of block k.
    constexpr std::int32_t readCommand(std::int32_t k, std::int32_t j) const {
        return commands.id(k, read) + inputStride * (j - 1);
    }
};
namespace sv = families::sv_input_enable_commands;
namespace av = families::av_input_enable_commands;
namespace sx = families::sx_input_enable_commands;
namespace ax = families::ax_input_enable_commands;
// clang-format off
// kind, its enable commands, input stride, read member, first slot
inline constexpr EnableFamily kEnableFamilies[] = {
    {calculation_block::kSumsOfFive,     sv::family, sv::kPointStride, sv::read_SVInputEnable, 115},
    {calculation_block::kAveragesOfFive, av::family, av::kPointStride, av::read_AVInputEnable, 118},
    {calculation_block::kSumsOfTen,      sx::family, sx::kPointStride, sx::read_SXInputEnable, 121},
    {calculation_block::kAveragesOfTen,  ax::family, ax::kPointStride, ax::read_AXInputEnable, 126},
};
// clang-format on
static_assert(
    [] {
        for (const EnableFamily& f : kEnableFamilies)
            if (f.commands.count != f.kind.blocks.count || f.commands.stride != f.inputStride * f.kind.inputs)
                return false;
        return true;
    }(),
    "a kind's enable commands hold one instance per block, the commands of each input in it");

// Output of analog-input block k (slot k, index 26): value then status, each with mask 0. All twenty
// reads come first (read_AIOut_k), then the twenty writes (write_AIOut_k).
inline constexpr std::int32_t kOutputIndex = 26;

constexpr void addCommands(Builder& b) {
    const std::int32_t blocks = analog_input_block::family.count;
    for (std::int32_t k = 1; k <= blocks; ++k)
        for (const SourceMember& m : kSourceMembers) {
            const std::int32_t variable = m.variable(k);
            const NamedCommands named = commandsNamedAfter(variable);
            b.read(named.read, slot(k, m.index), {{variable}});
            if (named.write != 0) b.write(named.write, slot(k, m.index), {{variable}});
        }

    for (const EnableFamily& f : kEnableFamilies)
        for (std::int32_t k = 1; k <= f.kind.blocks.count; ++k)
            for (std::int32_t j = 1; j <= f.kind.inputs; ++j)
                b.readWrite(f.readCommand(k, j), slot(f.firstSlot + k - 1, 36 + 6 * (j - 1)), {{f.kind.enable(k, j)}});

    for (std::int32_t k = 1; k <= blocks; ++k) {
        const Item value{analog_input_block::outValueShown(k), 0};
        const Item status{analog_input_block::outStatusShown(k), 0};
        b.read(families::ai_out_reads::family.id(k), slot(k, kOutputIndex), {value, status});
        b.write(families::ai_out_writes::family.id(k), slot(k, kOutputIndex), {value, status});
    }
}

}  // namespace inputs

constexpr void addInputCommands(Builder& b) { inputs::addCommands(b); }

}  // namespace commands
