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
    std::int32_t variable = 0;  // block 1's variable; block k's is k - 1 further
};
inline constexpr SourceMember kSourceMembers[] = {
    {.index = 85, .variable = analog_input_block::inputSource(1)},
    {.index = 86, .variable = analog_input_block::inputSelector(1)},
};

// Input enables of the calculation blocks: enable j of block k is read and written at slot
// firstSlot + k - 1, index 36 + 6(j - 1); its read command lies 2 * inputs * (k - 1) + 2(j - 1) after
// block 1's first.
struct EnableFamily {
    calculation_block::Blocks kind{};
    std::int32_t firstRead = 0;  // the read command of block 1's input 1
    std::int32_t firstSlot = 0;
};
inline constexpr EnableFamily kEnableFamilies[] = {
    {.kind = calculation_block::kSumsOfFive, .firstRead = ids::read_SVInput1Enable_1, .firstSlot = 115},
    {.kind = calculation_block::kAveragesOfFive, .firstRead = ids::read_AVInput1Enable_1, .firstSlot = 118},
    {.kind = calculation_block::kSumsOfTen, .firstRead = ids::read_SXInput1Enable_1, .firstSlot = 121},
    {.kind = calculation_block::kAveragesOfTen, .firstRead = ids::read_AXInput1Enable_1, .firstSlot = 126},
};

// Output of analog-input block k (slot k, index 26): value then status, each with mask 0. All twenty
// reads come first (read_AIOut_k), then the twenty writes (write_AIOut_k).
inline constexpr std::int32_t kOutputIndex = 26;

constexpr void addCommands(Builder& b) {
    const std::int32_t blocks = analog_input_block::family.count;
    for (std::int32_t k = 1; k <= blocks; ++k)
        for (const SourceMember& m : kSourceMembers) {
            const std::int32_t variable = m.variable + (k - 1);
            const NamedCommands named = commandsNamedAfter(variable);
            b.read(named.read, slot(k, m.index), {{variable}});
            if (named.write != 0) b.write(named.write, slot(k, m.index), {{variable}});
        }

    for (const EnableFamily& f : kEnableFamilies)
        for (std::int32_t k = 1; k <= f.kind.blocks.count; ++k)
            for (std::int32_t j = 1; j <= f.kind.inputs; ++j)
                b.readWrite(f.firstRead + 2 * f.kind.inputs * (k - 1) + 2 * (j - 1),
                            slot(f.firstSlot + k - 1, 36 + 6 * (j - 1)), {{f.kind.enable(k, j)}});

    for (std::int32_t k = 1; k <= blocks; ++k) {
        const Item value{analog_input_block::outValueShown(k), 0};
        const Item status{analog_input_block::outStatusShown(k), 0};
        b.read(ids::read_AIOut_1 + (k - 1), slot(k, kOutputIndex), {value, status});
        b.write(ids::write_AIOut_1 + (k - 1), slot(k, kOutputIndex), {value, status});
    }
}

}  // namespace inputs

constexpr void addInputCommands(Builder& b) { inputs::addCommands(b); }

}  // namespace commands
