// Validity of identification, profile and analog-input items (IDs 1-1663): only the fail-safe
// default value of each analog-input block depends on a current value, its own block's
// fail-safe mode.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "definitions/item_ids.h"
#include "tests/support/built_module.h"

namespace {

using IdentificationValidityTest = BuiltModuleTest;

// The blocks repeat every 80 IDs: the mode item of block k is 88 + 80 * (k - 1) and the value item
// lies 3 above it, so block 7 has 568 and 571.
struct FailSafeBlock {
    std::int32_t block;
    std::int32_t failSafeType;   // AI_kk_FSafeType
    std::int32_t failSafeValue;  // AI_kk_FSafeValue
};

// First, a middle and the last block.
constexpr FailSafeBlock kBlocks[] = {{1, 88, 91}, {7, 568, 571}, {20, 1608, 1611}};

TEST_F(IdentificationValidityTest, FailSafeValueIsValidOnlyWhileItsModeUsesIt) {
    for (const FailSafeBlock& b : kBlocks) {
        // Proves the table's ID before it is used, with block numbers below 10 padded to two
        // digits. A wrong ID ends the test here, because the checks below would ask about another
        // item.
        ASSERT_EQ(catalogue::item(b.failSafeValue).name,
                  std::string("AI_") + (b.block < 10 ? "0" : "") + std::to_string(b.block) + "_FSafeValue");
        for (const auto& [mode, expected] : {std::pair{0, true}, {1, false}, {2, false}}) {
            set(b.failSafeType, mode);
            EXPECT_EQ(valid(b.failSafeValue), expected) << "block " << b.block << " mode " << mode;
        }
    }
}

TEST_F(IdentificationValidityTest, FailSafeValueReadsOnlyItsOwnBlocksModeOnce) {
    for (const FailSafeBlock& b : kBlocks) {
        // The whole list is compared, so a second read of the mode or a read of another block's
        // mode fails as well.
        const std::vector<std::string> expected = {
            "getModel()",
            "getValue(7, " + std::to_string(b.failSafeType) + " " + catalogue::item(b.failSafeType).name + ")",
        };
        EXPECT_EQ(hostCalls(b.failSafeValue), expected);
    }
}

TEST_F(IdentificationValidityTest, OtherBlocksModesDoNotMatter) {
    // Block 7 alone has mode 0 here, and the second loop turns this round, so an answer taken from
    // a neighbour's mode would be wrong in both halves.
    for (std::int32_t k = 1; k <= 20; ++k) set(88 + 80 * (k - 1), k == 7 ? 0 : 1);
    EXPECT_TRUE(valid(ids::AI_07_FSafeValue));
    EXPECT_FALSE(valid(ids::AI_06_FSafeValue));
    for (std::int32_t k = 1; k <= 20; ++k) set(88 + 80 * (k - 1), k == 7 ? 2 : 0);
    EXPECT_FALSE(valid(571));
    EXPECT_TRUE(valid(ids::AI_08_FSafeValue));
}

TEST_F(IdentificationValidityTest, NothingIsCachedBetweenQuestions) {
    set(88, 0);
    // Asking once with mode 0 gives a cache the chance to keep "valid", which the next question
    // would then return.
    EXPECT_TRUE(valid(91));
    set(88, 1);
    EXPECT_FALSE(valid(91));
}

TEST_F(IdentificationValidityTest, EveryOtherItemIsValidWithoutAskingTheHost) {
    for (const FailSafeBlock& b : kBlocks) set(b.failSafeType, 1);  // would make their values invalid
    int asked = 0;
    for (std::int32_t id = 1; id <= 1663; ++id) {
        const catalogue::Kind kind = catalogue::item(id).kind;
        if (kind != catalogue::Kind::Variable && kind != catalogue::Kind::Menu && kind != catalogue::Kind::Method)
            continue;
        // Skips 91, 171 and so on up to 1611, which is 20 items.
        if (id >= 91 && (id - 91) % 80 == 0 && id <= 1611) continue;  // the fail-safe values
        host.log().failAtCall(1);                                     // any host call would throw
        EXPECT_TRUE(valid(id)) << id << " " << catalogue::item(id).name;
        host.log().failAtCall(0);
        ++asked;
    }
    // Keeps the loop from passing by skipping too much.
    EXPECT_EQ(asked, 919 - 20);
}

TEST_F(IdentificationValidityTest, AHostFailureWhileReadingTheModePassesOn) {
    // Call 1 is getModel(), so the failure hits the read of the mode.
    host.log().failAtCall(2);  // getValue
    EXPECT_THROW(valid(571), HostFault);
    host.log().failAtCall(0);
    set(568, 0);
    // The same question answers normally afterwards, so the failure leaves nothing behind.
    EXPECT_TRUE(valid(571));
}

}  // namespace
