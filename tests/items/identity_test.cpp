// Device identity: the order-code and identity variables, and the runs and attributes of the
// identity methods (reset code, channel methods, block counts, customer units, order-code
// confirmation, device validation, locking code, distance unit, download guard).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "definitions/item_ids.h"
#include "frame/settings.h"
#include "tests/support/built_module.h"
#include "tests/support/traces.h"

namespace {

using Calls = std::vector<std::string>;

class IdentityTest : public BuiltModuleTest {};

// The names of the ten order-code features, in position order.
constexpr const char* kFeatureNames[] = {"Approval",    "Application", "Housing",  "Operation", "Powersupply",
                                         "Levelinputs", "Outputs",     "Language", "Extras",    "Customerspecific"};

// A read command and the check of its failure.
Calls readCommand(const std::string& command, bool fails = false) {
    // `fails` only changes the expected answer of the check. A test that passes true must also
    // script the failure on the host.
    return {"sendReadCommand(" + command + ")", fails ? "lastCallFailed() -> true" : "lastCallFailed() -> false"};
}

// `body` followed by `more`.
Calls operator+(Calls body, const Calls& more) {
    // `body` is taken by value, so a chain such as a + b + c grows a copy and shared lists like
    // kAborted stay unchanged.
    body.insert(body.end(), more.begin(), more.end());
    return body;
}

// Ends the trace of a run that stops at a failed call. The -2 set here is also what such a run
// returns.
const Calls kAborted = {"abortOnError(0)", "setAbortStatus(-2)"};

// --- variables ----------------------------------------------------------------------------------

TEST_F(IdentityTest, FeatureVariablesFollowTheirStepOrder) {
    // OrderCodeLocal_Levelinputs: classes, label, handling read and write, type, enumerators,
    // default, then its two post-edit actions.
    const Calls lines = trace(10131);
    const Calls head = concat({resetClassLines("CDDVariableClass"),
                               {"CDDVariableClass::putClassInfo(12,true)", "CDDVariable::putLabel(\"\")"}});
    // Stops the test when the trace is too short to hold the head that is cut from it next.
    ASSERT_GE(lines.size(), head.size());
    EXPECT_EQ(traces::firstOf(lines, head.size()), head);
    // Gives the index of the first trace line that begins with `prefix`. A line that is not found
    // gives lines.size(), which is larger than every index, so a missing line on the left of a
    // comparison below fails it.
    const auto at = [&](const std::string& prefix) {
        return std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }) -
               lines.begin();
    };
    EXPECT_LT(at("CDDVariable::putHandling(1,true)"), at("CDDVariable::putHandling(0,true)"));
    EXPECT_LT(at("CDDVariable::putHandling(0,true)"), at("CDDVariable::setTypeInfo"));
    // The default 65 is the letter 'A'. The enumerators have to be added before it is put.
    EXPECT_LT(at("CDDEnumeratorSet::Add"), at("CDDType::putDefaultValue(int:65)"));
    EXPECT_LT(at("CDDType::putDefaultValue(int:65)"), at("CDDVariable::setPostEditActions"));
    EXPECT_EQ(lines.back(), "CDDObject::putAttributesAvailable(true)");

    const auto& levelinputs = calculate<CDDVariable>(10131);
    const CDDDefinitionList* actions = levelinputs.getPostEditActions();
    // The list is dereferenced below and its two entries are indexed, so a null list or another
    // size must end the test here.
    ASSERT_NE(actions, nullptr);
    ASSERT_EQ(actions->size(), 2u);
    // The order counts: the action of this one variable stands before the one named for the whole
    // local order code.
    EXPECT_STREQ(actions->at(0).getName().c_str(), "post_edit_OrderCodeLocal_Levelinputs");
    EXPECT_STREQ(actions->at(1).getName().c_str(), "post_edit_OrderCodeLocal");
}

TEST_F(IdentityTest, OnlyTheLocalLevelinputsIsWritableAndPostsActions) {
    // The twenty IDs are ten pairs in the order of kFeatureNames: the even ID is the device's
    // feature, the odd one the local copy. Levelinputs has index 5, so its local copy is 10121 + 2
    // * 5 = 10131.
    for (std::int32_t id = 10120; id <= 10139; ++id) {
        const auto& v = calculate<CDDVariable>(id);
        const bool levelinputs = id == 10131;
        // Handling 0 is writing and 1 is reading. A handling that was never set counts as false
        // here, so the check holds for a variable without a write handling as well as for one set
        // to false.
        EXPECT_EQ(v.getHandling(0).value_or(false), levelinputs) << id;
        EXPECT_TRUE(v.getHandling(1).value_or(false)) << id;
        // No list and an empty list both count as having no actions.
        EXPECT_EQ(v.getPostEditActions() != nullptr && !v.getPostEditActions()->empty(), levelinputs) << id;
        // The class flag tells the two halves of a pair apart: 14 for the device's feature, 12 for
        // the local copy.
        EXPECT_EQ(v.getClass()->getClassInfo(id % 2 == 0 ? 14 : 12), true) << id;
    }
}

TEST_F(IdentityTest, TextsAreWindows1252AndThePairsDifferOnlyInTheBlank) {
    const auto& housing = calculate<CDDVariable>(10124);
    // \xE4 is the single Windows-1252 byte for a umlaut. The escape ends at the "u" because that
    // is no hexadecimal digit; a letter from a to f in its place would become part of the escape.
    EXPECT_EQ(text(housing.getLabel()), "|en|housing[3]|de|Geh\xE4use, Werkstoff[3]");
    const auto& device = calculate<CDDVariable>(10138);
    // Index 0 is the blank in both halves of the pair. The device's text starts with two blanks,
    // the local one with "0 " and it has a blank at its end, so neither expected text can be
    // reused for the other.
    EXPECT_EQ(text(device.getTypeInfo()->getEnumeratorSet()->at(0).getDescription()), "  (none)");
    const auto& local = calculate<CDDVariable>(10139);
    EXPECT_EQ(text(local.getTypeInfo()->getEnumeratorSet()->at(0).getDescription()), "0 (none) ");
    // 32 is the character code of the blank, the same value that the confirmation tests use for
    // this feature.
    EXPECT_EQ(local.getTypeInfo()->getDefaultValue()->getInt(), 32);
    EXPECT_EQ(local.getTypeInfo()->getMaxEnumIndex(), 50);
}

TEST_F(IdentityTest, SingleVariables) {
    // The order-code flag sets no handling at all, not even the reset.
    const Calls available = trace(10118);
    // Searches for "Handling" anywhere in a line, so a reset of the handling would be counted as
    // well as a put.
    EXPECT_EQ(std::count_if(available.begin(), available.end(),
                            [](const std::string& l) { return l.find("Handling") != std::string::npos; }),
              0);
    EXPECT_EQ(traces::fromEnd(available, 3), "CDDType::putMaxRangeNo(-1)");
    EXPECT_EQ(traces::fromEnd(available, 2), "CDDType::putDefaultValue(int:0)");
    // isOnlineLocal has no default; its handling comes last.
    const Calls online = trace(10116);
    EXPECT_EQ(std::count_if(online.begin(), online.end(),
                            [](const std::string& l) { return l.rfind("CDDType::putDefaultValue", 0) == 0; }),
              0);
    EXPECT_EQ(traces::fromEnd(online, 2), "CDDVariable::putHandling(0,true)");
    const auto& prefix = calculate<CDDVariable>(10119);
    // The size is exactly the length of the default "TLX40-", the six characters that open the
    // order-code text in the confirmation tests.
    EXPECT_EQ(prefix.getTypeInfo()->getSize(), 6);
    EXPECT_STREQ(prefix.getTypeInfo()->getDefaultValue()->getString().c_str(), "TLX40-");
}

// --- method attributes --------------------------------------------------------------------------

struct AttributeCase {
    std::int32_t id;
    // Expected library calls in trace order. The entry "@" stands for all lines of the class
    // reset, so a case can place its label before or after the reset.
    Calls steps;  // between the class reset and validity
};

TEST_F(IdentityTest, MethodAttributeOrders) {
    // Shared by the cases that carry class flag 14; 10209 and 10213 carry flag 1 and spell their
    // line out.
    const std::string flag14 = "CDDMethodClass::putClassInfo(14,true)";
    // clang-format off
    const AttributeCase cases[] = {
        {10140, {"CDDMethod::putLabel(\"\")", "@", flag14, "CDDMethod::putAccess(0)"}},
        {10168, {"@", flag14, "CDDMethod::putAccess(0)", "CDDMethod::putLabel(\"starts polling\")"}},
        {10169, {"CDDMethod::putLabel(\"\")", "@", flag14, "CDDMethod::putAccess(0)"}},
        {10188, {"CDDMethod::putLabel(\"\")", "@", flag14, "CDDMethod::putAccess(1)"}},
        {10182, {"CDDMethod::putLabel(\"\")", "@", flag14, "CDDMethod::putAccess(0)"}},
        {10208, {"CDDMethod::putLabel(\"\")", "@", flag14, "CDDMethod::putAccess(0)"}},
        {10209,
         {"CDDMethod::putLabel(\"m_syncFamilyToHeader\")", "@", "CDDMethodClass::putClassInfo(1,true)",
          "CDDMethod::putAccess(0)"}},
        {10210,
         {"@", flag14, "CDDMethod::putAccess(1)",
          "CDDMethod::putLabel(\"|en|Confirm Configuration|de|Best. Konfiguration|es|confirmar la config.\")"}},
        {10213,
         {"CDDMethod::putLabel(\"avoid_W103\")", "@", "CDDMethodClass::putClassInfo(1,true)", "CDDMethod::putAccess(0)"}},
        {10215, {"CDDMethod::putLabel(\"\")", "@", flag14, "CDDMethod::putAccess(1)"}},
    };
    // clang-format on
    set(11409, CDDCommonVariant(0));  // is_Online: offline
    set(ids::is_DownloadActive, CDDCommonVariant(0));
    // Every case expects validity true. The device is therefore set offline and no download is
    // active before the loop, since the validity of some methods depends on such values.
    for (const AttributeCase& c : cases) {
        Calls expected;
        for (const std::string& s : c.steps) {
            if (s == "@") {
                const Calls reset = resetClassLines("CDDMethodClass");
                expected.insert(expected.end(), reset.begin(), reset.end());
            } else {
                expected.push_back(s);
            }
        }
        expected.push_back("CDDMethod::putValidity(true)");
        expected.push_back("CDDObject::putAttributesAvailable(true)");
        // The trace also holds what the host was asked, so it is filtered down to the lines that
        // begin with "CDD" before it is compared.
        Calls lines = trace(c.id);
        // Validity questions to the host are not part of the library trace of interest.
        lines.erase(
            std::remove_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("CDD", 0) != 0; }),
            lines.end());
        EXPECT_EQ(lines, expected) << c.id;
    }
}

TEST_F(IdentityTest, AnInvalidMethodKeepsItsOtherAttributes) {
    set(10789, CDDCommonVariant(1));  // a download runs: start_polling_1 not valid
    // 10141 is the first of the ten polling methods and 10168 from the table above is the last
    // (10141 + 3 * 9), which is why the same label is expected. An invalid method must still carry
    // it.
    const auto& m = calculate<CDDMethod>(10141);
    EXPECT_EQ(m.getValidity(), false);
    EXPECT_EQ(text(m.getLabel()), "starts polling");
}

// --- simple transfers ---------------------------------------------------------------------------

struct TransferCase {
    std::int32_t method;
    // The complete list of host calls in order. copyValue names the target first and the source
    // second: copyValue(RBResetCode, RBResetCode_999) changes RBResetCode.
    Calls body;
};

TEST_F(IdentityTest, CopyAndSendMethods) {
    // One or more samples of each family, with numbers from the middle where there are some: 10151
    // is channel 4, 10161 channel 7 and 10147 channel 3. The test of the whole families further
    // down covers the remaining instances.
    const TransferCase cases[] = {
        {10140,
         {"copyValue(RBResetCode, RBResetCode_999)", "putIntValue(RBResetCode_999, 0)", "commitValues()",
          "sendWriteCommand(write_RBResetCode)", "lastCallFailed() -> false"}},
        {10151,
         {"copyValue(USClearMinMaxMeasuredTemp_4_DEVICE, USClearMinMaxMeasuredTemp_4)",
          "putIntValue(USClearMinMaxMeasuredTemp_4, 0)", "commitValues()",
          "sendWriteCommand(write_USClearMinMaxMeasuredTemp_4_DEVICE)", "lastCallFailed() -> false"}},
        {10161,
         {"copyValue(USRecordMapToDo_7, USRecordMapToDo_7_LOCAL)", "putIntValue(USRecordMapToDo_7_LOCAL, 0)",
          "commitValues()", "sendWriteCommand(write_USRecordMapToDo_7)", "lastCallFailed() -> false"}},
        {10147,
         {"copyValue(LEFullValue_3_DIAGNOSTICS, LEFullValue_3)", "putLongValue(CyclesForLEFullValue_3, 0)",
          "putLongValue(poll_LEFullValue_3, 1)", "copyValue(LEEmptyValue_3_DIAGNOSTICS, LEEmptyValue_3)",
          "putLongValue(CyclesForLEEmptyValue_3, 0)", "putLongValue(poll_LEEmptyValue_3, 1)", "commitValues()"}},
        {10171, {"copyValue(RBActualNumberOfAIBlocks_LOCAL, RBActualNumberOfAIBlocks)", "commitValues()"}},
        {10182, {"copyValue(RBActualNumberOfAXBlocks_LOCAL, RBActualNumberOfAXBlocks)", "commitValues()"}},
        {10176, {"copyValue(RBActualNumberOfDYBlocks_LOCAL, RBActualNumberOfDYBlocks)", "commitValues()"}},
        {10186, {"copyValue(RBActualNumberOfSYBlocks, RBActualNumberOfSYBlocks_LOCAL)", "commitValues()"}},
        {10188, {"copyValue(RBActualNumberOfDYBlocks, RBActualNumberOfDYBlocks_LOCAL)", "commitValues()"}},
        {10209, {"copyValue(RBDeviceName_LOCAL, RBDeviceFamily)", "commitValues()"}},
        {10212, {"putIntValue(__LWR__DTMOnlineState, 3)", "commitValues()"}},
    };
    for (const TransferCase& c : cases) {
        // The scripted result has to come back from the run unchanged, which shows that a
        // successful method does not put a result of its own in its place.
        host.script().methodResult = 4;
        EXPECT_EQ(run(c.method), 4) << c.method;
        EXPECT_TRUE(ran(c.body)) << c.method;
    }
}

TEST_F(IdentityTest, EditedFieldIsClearedAndCopiedEvenWhenTheWriteFails) {
    set(ids::RBResetCode_999, CDDCommonVariant(1234));
    // The first round stops at the failed write, the second passes over it. Copying, clearing and
    // committing come before the write, so the values checked below are the same in both rounds.
    for (const bool continueOnError : {false, true}) {
        host.script().fail("sendWriteCommand");
        host.script().methodResult = 9;
        const std::int32_t result = run(10140, 0, continueOnError);
        EXPECT_EQ(intValue(ids::RBResetCode), 1234);
        // 8091 is the ID of RBResetCode_999. The run leaves 0 there, so the loop sets 1234 again
        // at its end; without that the second round would copy 0.
        EXPECT_EQ(intValue(8091), 0);
        const Calls body = {"copyValue(RBResetCode, RBResetCode_999)", "putIntValue(RBResetCode_999, 0)",
                            "commitValues()", "sendWriteCommand(write_RBResetCode)", "lastCallFailed() -> true"};
        EXPECT_TRUE(ran(continueOnError ? body : body + kAborted)) << continueOnError;
        // When errors are passed over, the host's scripted 9 comes back; otherwise the abort
        // status -2 replaces it.
        EXPECT_EQ(result, continueOnError ? 9 : -2);
        set(8091, CDDCommonVariant(1234));
    }
}

TEST_F(IdentityTest, EveryFamilyMemberNamesItsOwnInstance) {
    set(8157, CDDCommonVariant(10));  // all level channels present
    // Returns a string of its own, so that the block-count loop below can search and cut it.
    const auto name = [](std::int32_t id) { return std::string(catalogue::item(id).name); };
    for (std::int32_t k = 1; k <= 10; ++k) {
        const std::string n = std::to_string(k);
        // Three families are interleaved from 10141 to 10170: polling at 10141 + 3 * (k - 1) and
        // the two others one and two IDs above. For k = 3 this gives 10147.
        run(10141 + 3 * (k - 1));
        EXPECT_TRUE(
            ran({"copyValue(LEFullValue_" + n + "_DIAGNOSTICS, LEFullValue_" + n + ")",
                 "putLongValue(CyclesForLEFullValue_" + n + ", 0)", "putLongValue(poll_LEFullValue_" + n + ", 1)",
                 "copyValue(LEEmptyValue_" + n + "_DIAGNOSTICS, LEEmptyValue_" + n + ")",
                 "putLongValue(CyclesForLEEmptyValue_" + n + ", 0)", "putLongValue(poll_LEEmptyValue_" + n + ", 1)",
                 "commitValues()"}))
            << k;
        // Here the edited field without the suffix is the source and the _DEVICE variable the
        // target, and the write command is named after the target.
        run(10142 + 3 * (k - 1));
        EXPECT_TRUE(
            ran({"copyValue(USClearMinMaxMeasuredTemp_" + n + "_DEVICE, USClearMinMaxMeasuredTemp_" + n + ")",
                 "putIntValue(USClearMinMaxMeasuredTemp_" + n + ", 0)", "commitValues()",
                 "sendWriteCommand(write_USClearMinMaxMeasuredTemp_" + n + "_DEVICE)", "lastCallFailed() -> false"}))
            << k;
        // The roles of the suffix are the other way round than in the family above: the _LOCAL
        // variable is the edited source that is cleared, and the plain name is the target that is
        // sent.
        run(10143 + 3 * (k - 1));
        EXPECT_TRUE(ran({"copyValue(USRecordMapToDo_" + n + ", USRecordMapToDo_" + n + "_LOCAL)",
                         "putIntValue(USRecordMapToDo_" + n + "_LOCAL, 0)", "commitValues()",
                         "sendWriteCommand(write_USRecordMapToDo_" + n + ")", "lastCallFailed() -> false"}))
            << k;
        // The customer-unit methods ask for the number of level blocks first. With the ten set at
        // the top of the test every channel copies; fewer would leave out the copy and the commit
        // for the upper channels.
        run(10189 + 2 * (k - 1));
        EXPECT_TRUE(ran({"getIntValue(RBActualNumberOfLEBlocks)",
                         "copyValue(LECustomerUnit16_" + n + "_LOCAL, LECustomerUnit16_" + n + ")", "commitValues()"}))
            << k;
        run(10190 + 2 * (k - 1));
        EXPECT_TRUE(ran({"getIntValue(RBActualNumberOfLEBlocks)",
                         "copyValue(LECustomerUnit16_" + n + ", LECustomerUnit16_" + n + "_LOCAL)", "commitValues()"}))
            << k;
    }
    // Block counts: the method's name gives the kind; post-read copies to the local copy,
    // post-edit from it.
    for (std::int32_t id = 10171; id <= 10188; ++id) {
        const std::string method = name(id);
        // If a method's name did not contain this text, find would give npos and substr would
        // throw, so an ID outside the block-count family cannot pass unnoticed.
        const std::size_t at = method.find("RBActualNumberOf");
        // XX only holds the place of a two-letter kind and serves to measure the length. The cut
        // is therefore 24 characters long and drops whatever follows "Blocks" in the method's
        // name.
        const std::string count = method.substr(at, std::string("RBActualNumberOfXXBlocks").size());
        run(id);
        // 10171 to 10182 are the twelve post-read methods and 10183 to 10188 the six post-edit
        // ones, so 10182 is the last ID that copies to the local variable.
        EXPECT_TRUE(ran({id <= 10182 ? "copyValue(" + count + "_LOCAL, " + count + ")"
                                     : "copyValue(" + count + ", " + count + "_LOCAL)",
                         "commitValues()"}))
            << method;
    }
}

// --- customer units -----------------------------------------------------------------------------

TEST_F(IdentityTest, CustomerUnitsCopyAboveTheChannelThreshold) {
    struct Case {
        std::int32_t levelBlocks;
        std::int32_t k;
        bool copies;
    };
    // Channels up to 5 are expected to copy as soon as the count is above 0, channels from 6 on
    // only when it is above 5. So a count of 1 is enough for channel 5, while a count of 5 is not
    // enough for channel 6. A negative count acts like 0.
    const Case cases[] = {{0, 1, false}, {1, 3, true},  {1, 5, true},  {5, 6, false},
                          {6, 6, true},  {6, 10, true}, {-1, 1, false}};
    for (const Case& c : cases) {
        set(8157, CDDCommonVariant(c.levelBlocks));
        const std::string k = std::to_string(c.k);
        for (const bool toLocal : {true, false}) {
            // The two directions alternate: the lower ID of a channel's pair copies to the _LOCAL
            // variable, the next one copies back. Channel 3 has 10193 and 10194.
            run(10189 + 2 * (c.k - 1) + (toLocal ? 0 : 1));
            Calls expected = {"getIntValue(RBActualNumberOfLEBlocks)"};
            // Without a copy there is no commit either; the run ends after the count was read.
            if (c.copies) {
                expected.push_back(toLocal ? "copyValue(LECustomerUnit16_" + k + "_LOCAL, LECustomerUnit16_" + k + ")"
                                           : "copyValue(LECustomerUnit16_" + k + ", LECustomerUnit16_" + k + "_LOCAL)");
                expected.push_back("commitValues()");
            }
            EXPECT_TRUE(ran(expected)) << c.levelBlocks << " " << c.k << " " << toLocal;
        }
    }
}

// --- locking code, distance unit, download guard ------------------------------------------------

TEST_F(IdentityTest, LockingCodeGivesTheLockingState) {
    // Both codes come from the settings, so the cases stay right when a code changes, as long as
    // the two are not equal or direct neighbours and neither is 0 or 65535. Otherwise a case that
    // expects state 2 would hit a real code.
    const std::int32_t unlock = settings::deviceUnlockCode();
    const std::int32_t service = settings::secondLockingCode();
    // State 3 belongs to the first code and 4 to the second. The values one beside them, 0 and
    // 65535 give 2, which shows that the codes are compared for equality and not as a range.
    const std::pair<std::int32_t, std::int32_t> cases[] = {
        {unlock, 3}, {service, 4}, {0, 2}, {65535, 2}, {unlock + 1, 2}, {unlock - 1, 2}, {service + 1, 2}};
    for (const auto& [code, state] : cases) {
        // getEditedValue() hands this to the method, which takes the code from there and not from
        // a variable of the model.
        host.script().editedValue = code;
        run(10215);
        EXPECT_TRUE(
            ran({"getEditedValue()", "putIntValue(RBStatusLocking, " + std::to_string(state) + ")", "commitValues()"}))
            << code;
    }
}

TEST_F(IdentityTest, DistanceUnitGoesToLinearisingChannelsTheDeviceHas) {
    set(8157, CDDCommonVariant(3));
    // Channel k has its linearisation at 8371 + 188 * (k - 1). Channel 2 alone gets 0, the type
    // that keeps its own distance unit.
    for (std::int32_t k = 1; k <= 10; ++k) set(8371 + 188 * (k - 1), CDDCommonVariant(k == 2 ? 0 : 1));
    run(10214);
    // With three level blocks, channel 2 is read but gets no copy, and channels 4 to 10 are not
    // even read. One commit at the end covers all copies.
    EXPECT_TRUE(
        ran({"getIntValue(RBActualNumberOfLEBlocks)", "getIntValue(LELinearisation_1)",
             "copyValue(LEDistanceUnit16_1, RBDistanceUnit16)", "getIntValue(LELinearisation_2)",
             "getIntValue(LELinearisation_3)", "copyValue(LEDistanceUnit16_3, RBDistanceUnit16)", "commitValues()"}));
    set(8157, CDDCommonVariant(0));
    run(10214);
    // Unlike the customer-unit methods, this one commits even when no channel was touched.
    EXPECT_TRUE(ran({"getIntValue(RBActualNumberOfLEBlocks)", "commitValues()"}));
    set(8157, CDDCommonVariant(12));
    run(10214);
    // The count of 12 set before this run is above the ten channels that exist, so the run has to
    // end at channel 10.
    Calls all = {"getIntValue(RBActualNumberOfLEBlocks)"};
    for (std::int32_t k = 1; k <= 10; ++k) {
        const std::string n = std::to_string(k);
        all.push_back("getIntValue(LELinearisation_" + n + ")");
        if (k != 2) all.push_back("copyValue(LEDistanceUnit16_" + n + ", RBDistanceUnit16)");
    }
    EXPECT_TRUE(ran(all + Calls{"commitValues()"}));
}

// Only the type "none" (0) keeps a channel's distance unit: every other enumerator (linear 1,
// horizontal cylinder 20, sphere 3, pyramid 4, conical 5, angled bottom 6, table 7) and every value
// outside the enumeration counts as linearising.
TEST_F(IdentityTest, EveryTypeButNoneTakesTheDistanceUnit) {
    set(8157, CDDCommonVariant(1));
    // The values after 7 are no enumerators: the gap 2, the neighbours 8 and -1, and the smallest
    // integer. They show that the method tests for "not 0" and neither for a range nor for a
    // positive value.
    for (const std::int32_t type : {0, 1, 20, 3, 4, 5, 6, 7, 2, 8, -1, INT32_MIN}) {
        set(8371, CDDCommonVariant(type));
        run(10214);
        Calls expected = {"getIntValue(RBActualNumberOfLEBlocks)", "getIntValue(LELinearisation_1)"};
        if (type != 0) expected.push_back("copyValue(LEDistanceUnit16_1, RBDistanceUnit16)");
        EXPECT_TRUE(ran(expected + Calls{"commitValues()"})) << type;
    }
}

// The download guard's run: the flag read, then `rounds` rounds of the ten error reads and the ten
// values.
Calls downloadGuard(int rounds) {
    // With 0 rounds this is the whole run. Each round adds 30 entries, two for every read command
    // and one for every value, so 99 rounds make 1 + 99 * 30 = 2971.
    Calls calls = {"getIntValue(is_DownloadActive)"};
    for (int round = 0; round < rounds; ++round) {
        // All ten reads come before the first value is looked at, so a warning in entry 1 does not
        // shorten its round.
        for (int n = 1; n <= 10; ++n) calls = calls + readCommand("read_RBActualError" + std::to_string(n));
        for (int n = 1; n <= 10; ++n) calls.push_back("getIntValue(RBActualError" + std::to_string(n) + ")");
    }
    return calls;
}

TEST_F(IdentityTest, DownloadGuardWaitsWhileTheDeviceInitialises) {
    struct Case {
        std::int32_t downloadActive;
        std::int32_t error7;
        int rounds;
    };
    // A flag of 0 or below gives no round at all, any flag above 0 at least one. Codes 103 and 153
    // repeat the round until the limit of 99. Their neighbours, and 1103 with the same last
    // digits, end the wait after the first round.
    const Case cases[] = {{0, 103, 0},  {-1, 153, 0}, {INT32_MIN, 153, 0}, {1, 0, 1},    {1, 102, 1},
                          {1, 104, 1},  {1, 152, 1},  {1, 154, 1},         {1, 1103, 1}, {1, 103, 99},
                          {1, 153, 99}, {2, 153, 99}, {INT32_MAX, 0, 1}};
    for (const Case& c : cases) {
        set(10789, CDDCommonVariant(c.downloadActive));
        // Entry n has the ID 8096 + n, so entry 7 is 8103. The other nine are set to 0 so that
        // nothing left over from an earlier case can prolong the wait.
        for (std::int32_t n = 1; n <= 10; ++n) set(8096 + n, CDDCommonVariant(n == 7 ? c.error7 : 0));
        host.script().methodResult = 1;
        EXPECT_EQ(run(10213), 1);
        EXPECT_TRUE(ran(downloadGuard(c.rounds))) << c.downloadActive << " " << c.error7;
    }
    // A failed read ends the run unless errors are passed over.
    set(8103, CDDCommonVariant(153));
    // Lets the third read command fail. The model still holds 153 in entry 7, but the run must end
    // before any value is evaluated.
    host.script().fail("sendReadCommand", 3);
    run(10213);
    EXPECT_TRUE(ran(Calls{"getIntValue(is_DownloadActive)"} + readCommand("read_RBActualError1") +
                    readCommand("read_RBActualError2") + readCommand("read_RBActualError3", true) + kAborted));
}

// The rounds follow what the device answers: a warning in any entry, the first or the last, holds
// the download back for one more round, and the first round without one ends the wait.
TEST_F(IdentityTest, DownloadGuardStopsAtTheFirstRoundTheDeviceReportsNoWarning) {
    struct Case {
        int entry;           // 1..10
        std::int32_t code;   // 103 or 153
        // The expected number of rounds is one higher, because the round that first answers 0 is
        // still read in full: 5 rounds with the code make 6.
        int roundsWithCode;  // then 0
    };
    // Covers both codes and the first, a middle and the last entry. With 98 rounds of warnings the
    // 99th is the first without one, so the wait ends by its answer in the last round the limit
    // allows.
    for (const Case& c : {Case{7, 103, 5}, Case{1, 153, 2}, Case{10, 103, 1}, Case{10, 153, 98}}) {
        const std::string where = std::to_string(c.entry) + " " + std::to_string(c.code);
        // A fresh script drops the replies queued for the case before, which would otherwise mix
        // with the new ones.
        host.script() = RuntimeScript{};
        set(10789, CDDCommonVariant(1));
        for (std::int32_t n = 1; n <= 10; ++n) set(8096 + n, CDDCommonVariant(0));
        const std::string entry = "RBActualError" + std::to_string(c.entry);
        // Holds one reply for each sending of this command, used in order. It refers into the
        // script, so it must not be kept beyond the replacement of the script in the next round.
        auto& replies = host.script().readReplies["read_" + entry];
        for (int round = 1; round <= c.roundsWithCode; ++round) replies.push_back({{entry, CDDCommonVariant(c.code)}});
        replies.push_back({{entry, CDDCommonVariant(0)}});
        run(10213);
        EXPECT_TRUE(ran(downloadGuard(c.roundsWithCode + 1))) << where;
    }
}

// --- order-code confirmation --------------------------------------------------------------------

class ConfirmOrderCodeTest : public IdentityTest {
protected:
    // Offline features: approval R, application 1, housing 2, operation, power A, level inputs,
    // outputs 3, language, extras A, customer specific blank.
    void features(std::int32_t operation, std::int32_t levelinputs, std::int32_t language) {
        // One letter for each position, in the order of kFeatureNames.
        const std::int32_t letters[] = {'R', '1', '2', operation, 'A', levelinputs, '3', language, 'A', ' '};
        // The odd IDs get the local letters. The device's features start as 'x' except at indexes
        // 1, 6 and 8, which the confirmation does not copy. An 'x' in the order-code text would
        // therefore show that a copy is missing.
        for (std::int32_t p = 0; p < 10; ++p) {
            set(10121 + 2 * p, CDDCommonVariant(letters[p]));
            set(10120 + 2 * p, CDDCommonVariant(p == 1 || p == 6 || p == 8 ? letters[p] : 'x'));
        }
    }
};

// The confirmation's run for the offline operation, level-inputs and language letters: the
// configuration put, the features copied and committed, the device features read, the order-code
// text (`text`) handed over and written, up to the check of its write, which fails when `writeFails`.
Calls confirmation(std::int32_t operation, std::int32_t levelinputs, std::int32_t language, const std::string& text,
                   bool writeFails = false) {
    Calls calls = {"getIntValue(OrderCodeLocal_Language)", "getIntValue(OrderCodeLocal_Operation)",
                   "getIntValue(OrderCodeLocal_Levelinputs)"};
    // 0 stands for "no list": any language other than '1', '2' or '3' leaves DYLSLanguages_1
    // alone, so no call is expected for it.
    const std::int32_t languageList = language == '1' ? 1 : language == '2' ? 3 : language == '3' ? 7 : 0;
    if (languageList != 0) calls.push_back("putIntValue(DYLSLanguages_1, " + std::to_string(languageList) + ")");
    calls.push_back(std::string("putIntValue(RBActualNumberOfDYBlocks, ") +
                    (operation == 'C' || operation == 'E' ? "1" : "0") + ")");
    // Only 'A' means five channels; every other letter means ten. The input selection goes with
    // it, 4 for five channels and 5 for ten.
    const bool five = levelinputs == 'A';
    const std::string channels = five ? "5" : "10";
    const std::string selection = five ? "4" : "5";
    calls.push_back("putIntValue(RBActualNumberOfLEBlocks, " + channels + ")");
    calls.push_back("putIntValue(RBActualNumberOfUSBlocks, " + channels + ")");
    // The sensor values stop at the number of channels, whereas the input values below are put for
    // all 20 blocks whatever that number is.
    for (int k = 1; k <= (five ? 5 : 10); ++k)
        calls.push_back("putIntValue(LELSSensorValue_" + std::to_string(k) + ", " + selection + ")");
    for (int k = 1; k <= 20; ++k)
        calls.push_back("putIntValue(AILSInputValue_" + std::to_string(k) + ", " + selection + ")");
    calls.push_back("putIntValue(DYLSBlockInput_1, " + selection + ")");
    // With five channels, the input sources 6 to 10 are set to 0; with ten channels they are not
    // touched.
    if (five)
        for (int k = 6; k <= 10; ++k) calls.push_back("putLongValue(AIInputSource_" + std::to_string(k) + ", 0)");
    // Positions counted from 1. Left out are 2, 7 and 9 (Application, Outputs, Extras), for which
    // the device's own letters stay in force.
    for (const int n : {1, 3, 4, 5, 6, 8, 10})
        calls.push_back(std::string("copyValue(OrderCode_") + kFeatureNames[n - 1] + ", OrderCodeLocal_" +
                        kFeatureNames[n - 1] + ")");
    // This commit comes before the text is written, so the configuration and the flag remain when
    // that write fails.
    calls.insert(calls.end(), {"putIntValue(OrderCodeLocal_Available, 1)", "commitValues()"});
    // Read after the copies were committed, so seven of these ten letters are the local ones by
    // now.
    for (const char* name : kFeatureNames) calls.push_back(std::string("getIntValue(OrderCode_") + name + ")");
    // The text holds the letters themselves, while the three local variables appear as numbers:
    // operation 'C' is listed as int:67.
    calls.push_back("setLocalVariables(buffer=text:\"" + text + "\", OrderCodeLocal_Language=int:" +
                    std::to_string(language) + ", OrderCodeLocal_Operation=int:" + std::to_string(operation) +
                    ", OrderCodeLocal_Levelinputs=int:" + std::to_string(levelinputs) + ", AILSInputValue_1=int:0)");
    calls.push_back("putStringValue(RBOrderCode23, \"" + text + "\")");
    // The check belongs to the text write. What follows depends on its answer, so the caller
    // appends either confirmationEnd() or kAborted.
    calls.push_back(writeFails ? "lastCallFailed() -> true" : "lastCallFailed() -> false");
    return calls;
}

// The rest of a confirmation whose text was written: committed, the block counts' local copies.
Calls confirmationEnd() {
    // The first commit covers the written text. The block counts are copied after it and need the
    // second one.
    Calls calls = {"commitValues()"};
    for (const char* kind : {"US", "CO", "LE", "DY", "AI", "BI", "XT"})
        calls.push_back(std::string("copyValue(RBActualNumberOf") + kind + "Blocks_LOCAL, RBActualNumberOf" + kind +
                        "Blocks)");
    calls.push_back("commitValues()");
    return calls;
}

TEST_F(ConfirmOrderCodeTest, FeaturesGiveTheConfiguration) {
    struct Case {
        std::int32_t operation, levelinputs, language;
        std::int32_t displayBlocks, channels, selection, languageList;  // languageList -1: not written
    };
    // clang-format off
    const Case cases[] = {
        {'C', 'A', '1', 1, 5, 4, 1}, {'E', 'B', '2', 1, 10, 5, 3}, {'K', 'A', '3', 0, 5, 4, 7},
        {'K', 'C', '4', 0, 10, 5, -1},
        // The neighbours of the letters the confirmation looks for count as any other value.
        {'D', '@', '0', 0, 10, 5, -1}, {'B', 'B', '2', 0, 10, 5, 3}, {'F', 'A', '3', 0, 5, 4, 7},
    };
    // clang-format on
    for (const Case& c : cases) {
        set(ids::DYLSLanguages_1, CDDCommonVariant(99));
        set(ids::AIInputSource_6, CDDCommonVariant(3));
        set(ids::LELSSensorValue_6, CDDCommonVariant(0));
        // The values set just before are markers: 99 must survive when the language has no list,
        // the 3 in AIInputSource_6 when there are ten channels, and the 0 in LELSSensorValue_6
        // when there are five.
        features(c.operation, c.levelinputs, c.language);
        run(10210);
        EXPECT_EQ(intValue(8231), c.languageList == -1 ? 99 : c.languageList);
        EXPECT_EQ(intValue(8160), c.displayBlocks);
        EXPECT_EQ(intValue(8157), c.channels);
        EXPECT_EQ(intValue(8151), c.channels);
        EXPECT_EQ(intValue(ids::LELSSensorValue_1), c.selection);
        EXPECT_EQ(intValue(9343), c.channels == 10 ? 5 : 0);  // LELSSensorValue_6 only for ten channels
        EXPECT_EQ(intValue(ids::AILSInputValue_20), c.selection);
        EXPECT_EQ(intValue(ids::DYLSBlockInput_1), c.selection);
        EXPECT_EQ(intValue(7527), c.channels == 5 ? 0 : 3);  // AIInputSource_6 cleared for five channels
        EXPECT_EQ(intValue(10118), 1);
        // The text takes Application, Outputs and Extras from the device features, the rest copied.
        const std::string text = std::string("TLX40-R12") + static_cast<char>(c.operation) + "A" +
                                 static_cast<char>(c.levelinputs) + "3" + static_cast<char>(c.language) + "A ";
        // Six characters of prefix and ten letters. The first case gives "TLX40-R12CAA31A ", whose
        // closing blank is the customer-specific feature and must not be trimmed.
        EXPECT_EQ(text.size(), 16u);
        EXPECT_TRUE(ran(confirmation(c.operation, c.levelinputs, c.language, text) + confirmationEnd())) << text;
    }
}

TEST_F(ConfirmOrderCodeTest, AFailedTextWriteKeepsTheFirstCommit) {
    features('C', 'B', '1');
    // No success is scripted again later, so the failure also applies to the second run below.
    host.script().fail("putStringValue");
    run(10210);
    // Flag and channel count come from the first commit. 'B' stands for ten channels, hence the
    // 10.
    EXPECT_EQ(intValue(10118), 1);
    EXPECT_EQ(intValue(8157), 10);
    EXPECT_TRUE(ran(confirmation('C', 'B', '1', "TLX40-R12CAB31A ", true) + kAborted));

    // The first run has copied local letters over the device's features; this puts the 'x' marks
    // back, so that the second run has to copy them again.
    features('C', 'B', '1');
    run(10210, 0, true);
    // Passing over the error changes only the end: in place of the abort come the commit, the
    // copies of the block counts and the last commit.
    EXPECT_TRUE(ran(confirmation('C', 'B', '1', "TLX40-R12CAB31A ", true) + confirmationEnd()));
}

// --- device validation --------------------------------------------------------------------------

// Every validation starts so: the flag read, the identity and order-code info read, committed.
Calls validationStart() {
    return Calls{"getIntValue(OrderCodeLocal_Available)"} + readCommand("read_phys_device_id") +
           readCommand("read_OrderCode_INFO") + Calls{"commitValues()"};
}

// Builtin 4002 for a variable and the check of its failure.
Calls passed(const std::string& variable, bool fails = false) {
    // The builtin gets the name of the variable as text, not its value, so a mix-up of variables
    // shows in the trace.
    return {"callBuiltin(4002, text:\"" + variable + "\")",
            fails ? "lastCallFailed() -> true" : "lastCallFailed() -> false"};
}

TEST_F(IdentityTest, ValidationTakesTheDeviceConfigurationWhenNoneIsConfirmed) {
    set(10118, CDDCommonVariant(0));
    // Gives every feature a letter of its own, 65 for 'A' up to 74 for 'J', so that a copy between
    // two different positions is noticed at the end of the test.
    for (std::int32_t p = 0; p < 10; ++p) set(10120 + 2 * p, CDDCommonVariant(65 + p));
    set(8151, CDDCommonVariant(5));  // US
    set(8154, CDDCommonVariant(2));  // CO
    set(8155, CDDCommonVariant(9));  // CO local
    run(10211);
    const char* const kinds[] = {"US", "CO", "LE", "DY", "AI", "BI", "XT"};
    Calls expected = validationStart();
    // All seven counts are read before the first one is passed to the builtin, which is why there
    // are two loops and not one.
    for (const char* kind : kinds)
        expected = expected + readCommand(std::string("read_RBActualNumberOf") + kind + "Blocks");
    for (const char* kind : kinds) expected = expected + passed(std::string("RBActualNumberOf") + kind + "Blocks");
    expected = expected + readCommand("read_RBOrderCode23") + passed("RBOrderCode23") + Calls{"commitValues()"};
    for (int k = 1; k <= 10; ++k) expected = expected + passed("LELSSensorValue_" + std::to_string(k));
    // Ten input values are passed here, although a confirmation writes twenty.
    for (int k = 1; k <= 10; ++k) expected = expected + passed("AILSInputValue_" + std::to_string(k));
    expected = expected + passed("DYLSBlockInput_1");
    // Only three of the seven counts get their local copy, whereas a confirmation copies all
    // seven. CO is one of those left out.
    for (const char* kind : {"US", "LE", "DY"})
        expected.push_back(std::string("copyValue(RBActualNumberOf") + kind + "Blocks_LOCAL, RBActualNumberOf" + kind +
                           "Blocks)");
    expected.push_back("commitValues()");
    // All ten features are copied from the device to the local side, the opposite direction of a
    // confirmation and without leaving any out.
    for (const char* name : kFeatureNames)
        expected.push_back(std::string("copyValue(OrderCodeLocal_") + name + ", OrderCode_" + name + ")");
    expected.push_back("commitValues()");
    EXPECT_TRUE(ran(expected));
    EXPECT_EQ(intValue(8152), 5);  // US local copy
    // The device count 2 and the local 9 were chosen to differ, so a copy would be visible here.
    EXPECT_EQ(intValue(8155), 9);  // CO local copy untouched
    for (std::int32_t p = 0; p < 10; ++p) EXPECT_EQ(intValue(10121 + 2 * p), 65 + p) << p;
}

TEST_F(IdentityTest, ValidationComparesTheLevelInputsLetter) {
    struct Case {
        std::int32_t available, device, offline;
        bool wrong;
    };
    // The flags 2 and 7 show that it need not be 1. The outcome depends on nothing but whether the
    // two letters are equal.
    const Case cases[] = {{1, 'A', 'A', false}, {2, 'B', 'B', false}, {1, 'A', 'B', true}, {7, 'B', 'A', true}};
    for (const Case& c : cases) {
        set(10118, CDDCommonVariant(c.available));
        set(10130, CDDCommonVariant(c.device));
        set(10131, CDDCommonVariant(c.offline));
        set(11408, CDDCommonVariant(100));
        run(10211);
        Calls expected =
            validationStart() + Calls{"getIntValue(OrderCode_Levelinputs)", "getIntValue(OrderCodeLocal_Levelinputs)"};
        // On a difference the abort method is registered and the online state 3 is committed
        // before the message appears, so the state is in place while the message is shown. With
        // equal letters the run ends after the two reads.
        if (c.wrong)
            expected = expected + Calls{"addAbortMethod(OrdercodeOfTheDeviceIsDifferent_abort)",
                                        "putIntValue(__LWR__DTMOnlineState, 3)",
                                        "commitValues()",
                                        "setLocalVariables(onValue=int:" + std::to_string(c.device) +
                                            ", offValue=int:" + std::to_string(c.offline) +
                                            ", OrderCodeLocal_Available=int:" + std::to_string(c.available) +
                                            ", RBActualNumberOfREBlocks=int:0, RBActualNumberOfLEBlocks=int:0, "
                                            "RBActualNumberOfDYBlocks=int:0, i=int:0)",
                                        "displayMessage(\"The order code of the device is different from the order "
                                        "code in the offline data \n\", 0)",
                                        "lastCallFailed() -> false"};
        EXPECT_TRUE(ran(expected)) << c.available << " " << c.device << " " << c.offline;
        // 11408 is __LWR__DTMOnlineState. The 100 set before the run is a marker that equal
        // letters leave untouched.
        EXPECT_EQ(intValue(11408), c.wrong ? 3 : 100);
    }
}

// The device's letter is the one read_OrderCode_INFO brings, not the one the model held before the
// read; any flag other than 0 selects the comparison, and letters outside the feature's
// enumeration (A, B) are compared as they are.
TEST_F(IdentityTest, ValidationComparesTheLetterTheDeviceAnswers) {
    struct Case {
        std::int32_t available, before, device, offline;
        bool wrong;
    };
    // In most cases the letter held before differs from the answered one. With 'B' before and 'A'
    // for both device and offline, a comparison made with the old letter would report a difference
    // that does not exist.
    const Case cases[] = {{1, 'B', 'A', 'A', false}, {1, 'A', 'B', 'A', true},
                          {-1, 'A', 'B', 'A', true}, {INT32_MIN, 'B', 'B', 'B', false},
                          {1, 'B', 'A', 'B', true},  {1, 'B', 'C', 'B', true},
                          {1, 0, 0, 0, false}};
    for (const Case& c : cases) {
        host.script() = RuntimeScript{};
        // The read command itself brings the device's letter into the model, so the value set for
        // 10130 below is only what stood there before the read.
        host.script().readResults["read_OrderCode_INFO"] = {{"OrderCode_Levelinputs", CDDCommonVariant(c.device)}};
        set(10118, CDDCommonVariant(c.available));
        set(10130, CDDCommonVariant(c.before));
        set(10131, CDDCommonVariant(c.offline));
        set(11408, CDDCommonVariant(100));
        run(10211);
        const std::string where =
            std::to_string(c.available) + " " + std::to_string(c.device) + " " + std::to_string(c.offline);
        const Calls compared =
            validationStart() + Calls{"getIntValue(OrderCode_Levelinputs)", "getIntValue(OrderCodeLocal_Levelinputs)"};
        if (c.wrong) {
            // Makes sure that the trace is long enough for the section cut out next, since a run
            // that ends early would leave too few entries.
            ASSERT_GT(host.log().calls().size(), compared.size() + 2) << where;
            // Compares the eight calls up to the comparison and the first one after it. The
            // remaining calls up to the message are checked in full by the test before this one.
            EXPECT_EQ(traces::entriesFrom(runtimeCalls(), 1, compared.size() + 1),
                      compared + Calls{"addAbortMethod(OrdercodeOfTheDeviceIsDifferent_abort)"})
                << where;
        } else {
            EXPECT_TRUE(ran(compared)) << where;
        }
        EXPECT_EQ(intValue(11408), c.wrong ? 3 : 100) << where;
    }
}

TEST_F(IdentityTest, ValidationStopsAtAFailedBuiltin) {
    set(10118, CDDCommonVariant(0));
    // The builtin is called for the seven block counts first, so its eighth call is the one for
    // RBOrderCode23.
    host.script().fail("callBuiltin", 8);  // the order-code text
    run(10211);
    const char* const kinds[] = {"US", "CO", "LE", "DY", "AI", "BI", "XT"};
    Calls expected = validationStart();
    for (const char* kind : kinds)
        expected = expected + readCommand(std::string("read_RBActualNumberOf") + kind + "Blocks");
    for (const char* kind : kinds) expected = expected + passed(std::string("RBActualNumberOf") + kind + "Blocks");
    // Nothing may follow the abort: no second commit, no sensor or input values, and no copies to
    // the local side.
    EXPECT_TRUE(ran(expected + readCommand("read_RBOrderCode23") + passed("RBOrderCode23", true) + kAborted));
}

}  // namespace
