// Commands of the analog-input blocks' input sources and list selectors and of the summing and
// averaging blocks' input enables (IDs 7018-7357), and the analog-input blocks' outputs (IDs 7605-7644).
#pragma once

#include <cstdint>

#include "definitions/command_table.h"

namespace commands {
namespace inputs {

// Analog-input block k = 1..20 (slot k): input source and list selector, each read and written.
// Per block: command ID + 4, variable + 1.
inline constexpr std::int32_t kAnalogInputBlocks = 20;
inline constexpr std::int32_t kSourceCommandsFirstId = 7018;
struct SourceMember {
    std::int32_t readOffset;
    std::int32_t index;
    std::int32_t variableBase;  // variable of block k = base + k
};
// read offset, index, variable base
inline constexpr SourceMember kSourceMembers[] = {
    {0, 85, 7521},  // AIInputSource_k
    {2, 86, 7542},  // AILSInputValue_k
};

// Input enables of the calculation blocks: enable j of block k is read and written at
// slot firstSlot + k - 1, index 36 + 6(j - 1); read ID firstReadId + 2*inputs*(k - 1) + 2(j - 1);
// variable firstVariable + inputStride*(j - 1) + 2(k - 1) (the summing and averaging blocks'
// enables of one input are interleaved).
struct EnableFamily {
    std::int32_t firstReadId;
    std::int32_t blocks;
    std::int32_t inputs;
    std::int32_t firstSlot;
    std::int32_t firstVariable;
    std::int32_t inputStride;
};
// first read ID, blocks, inputs, first slot, first variable, variable step per input
inline constexpr EnableFamily kEnableFamilies[] = {
    {7098, 3, 5, 115, 7667, 6},    // SVInput<j>Enable_<k>
    {7128, 3, 5, 118, 7668, 6},    // AVInput<j>Enable_<k>
    {7158, 5, 10, 121, 7697, 10},  // SXInput<j>Enable_<k>
    {7258, 5, 10, 126, 7698, 10},  // AXInput<j>Enable_<k>
};

// Output of analog-input block k (slot k, index 26): value then status, each with mask 0. All twenty
// reads come first (ID 7604 + k), then the twenty writes (ID 7624 + k).
inline constexpr std::int32_t kOutputIndex = 26;
inline constexpr std::int32_t kOutputReadBase = 7604;
inline constexpr std::int32_t kOutputWriteBase = 7624;
inline constexpr std::int32_t kOutputValueBase = 7564;   // AIOutValue_AIOut_k = base + k
inline constexpr std::int32_t kOutputStatusBase = 7584;  // AIOutStatus_AIOut_k = base + k

constexpr void addCommands(Builder& b) {
    for (std::int32_t k = 1; k <= kAnalogInputBlocks; ++k)
        for (const SourceMember& m : kSourceMembers)
            b.readWrite(kSourceCommandsFirstId + 4 * (k - 1) + m.readOffset, slot(k, m.index), {{m.variableBase + k}});

    for (const EnableFamily& f : kEnableFamilies)
        for (std::int32_t k = 1; k <= f.blocks; ++k)
            for (std::int32_t j = 1; j <= f.inputs; ++j)
                b.readWrite(f.firstReadId + 2 * f.inputs * (k - 1) + 2 * (j - 1),
                            slot(f.firstSlot + k - 1, 36 + 6 * (j - 1)),
                            {{f.firstVariable + f.inputStride * (j - 1) + 2 * (k - 1)}});

    for (std::int32_t k = 1; k <= kAnalogInputBlocks; ++k) {
        const Item value{kOutputValueBase + k, 0};
        const Item status{kOutputStatusBase + k, 0};
        b.read(kOutputReadBase + k, slot(k, kOutputIndex), {value, status});
        b.write(kOutputWriteBase + k, slot(k, kOutputIndex), {value, status});
    }
}

}  // namespace inputs

constexpr void addInputCommands(Builder& b) { inputs::addCommands(b); }

}  // namespace commands
