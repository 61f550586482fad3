// The transfer menus and the items the transfer methods keep their state in: the menus' exact
// item lists and action lists, the locking-code twin, the abort flag, the transfer-active flags
// and the abort method.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "definitions/item_ids.h"
#include "frame/settings.h"
#include "tests/items/linearisation_values.h"
#include "tests/items/upload_order.h"
#include "tests/support/built_module.h"
#include "tests/support/command_rows.h"
#include "tests/support/traces.h"

namespace {

using linearisation_values::kEveryEditButManual;
using linearisation_values::kEveryType;

// The two locking-code items differ in role during a download: the preparation saves the device's
// code in the DIAGNOSTIC twin, puts the unlock code into RBLockingCode, and the completion copies
// the twin back.
constexpr std::int32_t kLockingCode = ids::RBLockingCode;
constexpr std::int32_t kLockingCodeDiagnostic = ids::RBLockingCode_DIAGNOSTIC;
constexpr std::int32_t kLocalAbort = 10780;
constexpr std::int32_t kMethAbort = 10781;
constexpr std::int32_t kWriteToDeviceMenu = 10784;
constexpr std::int32_t kReadFromDeviceMenu = 10785;
constexpr std::int32_t kUploadActive = 10788;
constexpr std::int32_t kDownloadActive = 10789;

// The menu test checks its action lists against literal numbers (10782, 10783, 10786, 10787) and
// not against these constants, so a changed ID definition cannot quietly change what that test
// expects.
constexpr std::int32_t kPreWrite = ids::pre_write_WriteToDeviceMenu;
constexpr std::int32_t kPostWrite = ids::post_write_WriteToDeviceMenu;
constexpr std::int32_t kPreRead = ids::pre_read_ReadFromDeviceMenu;
constexpr std::int32_t kPostRead = ids::post_read_ReadFromDeviceMenu;
constexpr std::int32_t kLevelBlocks = 8157;
constexpr std::int32_t kOrderCodeAvailable = 10118;
// Item ID of LELinearisation_k, for k from 1 to 10. The channels lie 188 IDs apart: k = 1 gives
// 8371, k = 2 gives 8559 and k = 10 gives 10063. No range check is made, so k = 0 would name an
// item outside the channels.
constexpr std::int32_t linearisation(int k) { return 8371 + 188 * (k - 1); }
// Item ID of channel k's StatusCallback variable, seven IDs apart: k = 1 gives 3201, k = 2 gives
// 3208, k = 10 gives 3264. The text names count from 00 instead, so status(2) belongs to
// StatusCallback_01.
constexpr std::int32_t status(int k) { return 3201 + 7 * (k - 1); }
// The progress item directly follows the status item of the same channel, so progress(k) equals
// status(k) + 1: 3202 for channel 1 and 3265 for channel 10.
constexpr std::int32_t progress(int k) { return 3202 + 7 * (k - 1); }

// Common base of the transfer tests. A test sets model values, scripts the device's answers, runs
// a method and then compares both the recorded runtime calls and the values left in the model; the
// helpers here cover the parts which several tests share.
class TransferTest : public BuiltModuleTest {
protected:
    // The runtime calls of the last run that start with `prefix`, without the "runtime: " mark.
    std::vector<std::string> callsStarting(const std::string& prefix) const {
        return traces::only(runtimeCalls(), {prefix});
    }
    // Counts by prefix, so how much of the call is given decides what is counted:
    // "sendReadCommand" covers all reads, "getIntValue(LELinearisation_" only the type reads.
    // "abortMethod()" does not match "addAbortMethod(...)", because the text must match from the
    // start of the call.
    std::size_t count(const std::string& prefix) const { return callsStarting(prefix).size(); }

    // The level channels' table statuses and progress set as an upload preparation leaves them.
    void prepareChannels(int status, int progressValue) {
        // All ten channels are set, also those beyond a test's block count, so that a method
        // touching a channel it should leave alone shows up as a changed value. The leading :: is
        // needed because the parameter `status` hides the function of the same name.
        for (int k = 1; k <= 10; ++k) {
            set(::status(k), CDDCommonVariant(status));
            set(::progress(k), CDDCommonVariant(progressValue));
        }
    }

    // The names of a calculated menu's items, in order; every item is checked to carry no
    // qualification.
    std::vector<std::string> menuItems(std::int32_t id) {
        // The checks in this helper are EXPECT and not ASSERT, since googletest's fatal assertions
        // can only be used in functions returning void. A menu without a list gives an empty
        // vector, which the callers' size assertions then report.
        const auto& menu = calculate<CDDMenu>(id);
        std::vector<std::string> names;
        const CDDMenuItemList* list = menu.getMenuItems();
        if (list == nullptr) return names;
        for (std::size_t i = 0; i < list->size(); ++i) {
            const CDDMenuItem& entry = list->at(i);
            EXPECT_EQ(entry.getQualification(1), std::nullopt) << i;
            EXPECT_EQ(entry.getQualification(3), std::nullopt) << i;
            // The name is looked up from the ID of the item's definition, so the list tests
            // compare readable names while still depending on the ID the menu really holds.
            names.emplace_back(catalogue::item(entry.getDefinition()->getID()).name);
        }
        return names;
    }
};

// --- the runs of the transfer methods, call by call -------------------------------------------

using Lines = std::vector<std::string>;

// Joins two call sequences. The left side is taken by value, so a chain of + builds on one copy
// and leaves the named operands unchanged. A bare braced list cannot be an operand, which is why
// the callers write Lines{...} around theirs. Since Lines is only another name for a vector of
// strings, it also joins the results of functions declared with the vector type.
Lines operator+(Lines calls, const Lines& more) {
    calls.insert(calls.end(), more.begin(), more.end());
    return calls;
}

// Level channel k's table numbering (from 00) in the linearisation tool's variables.
std::string table(int k) { return "0" + std::to_string(k - 1); }
// Channel 1 becomes StatusCallback_00 and channel 10 StatusCallback_09. The fixed "0" in front is
// enough only because k - 1 stays a single digit for the ten channels.
std::string toolStatus(int k) { return "StatusCallback_" + table(k); }
std::string toolProgress(int k) { return "ProgressCallback_" + table(k); }

// A checked command: the command, then the check of its failure.
Lines command(const std::string& kind, const std::string& name) {
    // The check has to stand directly behind its command: failedAt() finds a command at position i
    // and turns the line at i + 1 into the failed answer.
    return {kind + "(" + name + ")", "lastCallFailed() -> false"};
}
Lines readCommand(const std::string& name) { return command("sendReadCommand", name); }
Lines writeCommand(const std::string& name) { return command("sendWriteCommand", name); }
// One put with a commit of its own. Where the expected run has a put without a commit behind it,
// such as the first progress reset of the upload preparation, the line is written out instead of
// using this helper.
Lines putCommitted(const std::string& variable, int value) {
    return {"putLongValue(" + variable + ", " + std::to_string(value) + ")", "commitValues()"};
}

// `complete` with the `nth` call of `operation` failed: its check answers true, and unless the
// run continues on errors it ends there, aborted.
Lines failedAt(Lines complete, const std::string& operation, int nth, bool continueOnError) {
    // Counts the calls of `operation` met so far. The loop stops one short of the end because the
    // line after a match is rewritten, so i + 1 must exist.
    int seen = 0;
    for (std::size_t i = 0; i + 1 < complete.size(); ++i) {
        // rfind with position 0 is a starts-with test, and the added "(" makes the whole operation
        // name count. The right side of || runs only for a match, so `seen` grows by matches
        // alone: with nth = 2 the first match gives 1 and is skipped, the second gives 2 and falls
        // through to the rewrite.
        if (complete[i].rfind(operation + "(", 0) != 0 || ++seen != nth) continue;
        complete[i + 1] = "lastCallFailed() -> true";
        if (continueOnError) return complete;
        complete.erase(complete.begin() + static_cast<std::ptrdiff_t>(i) + 2, complete.end());
        return complete + Lines{"abortOnError(0)", "setAbortStatus(-2)"};
    }
    // Reached when the sequence holds fewer than `nth` such calls. The test is failed here,
    // because returning the complete run without a word would hide a wrong number in a test case.
    ADD_FAILURE() << "no call " << nth << " of " << operation;
    return complete;
}

// The linearisation of level channel k (from 1) in `types`, 0 beyond them.
int typeOf(const std::vector<int>& types, int k) {
    // Channels count from 1 and the vector from 0, hence k - 1. A short list leaves the remaining
    // channels at 0: for {7, 1} channel 1 gives 7, channel 2 gives 1 and channel 3 gives 0. An
    // empty list therefore stands for "no table channel". k must be at least 1.
    return k <= static_cast<int>(types.size()) ? types[static_cast<std::size_t>(k - 1)] : 0;
}

// The upload preparation with `blocks` level blocks, the device answering the channels'
// linearisations `types` (7: by table).
Lines uploadPreparation(int blocks, const std::vector<int>& types) {
    // The active flag is raised and committed before the first read command, so a run which fails
    // at any of its reads leaves is_UploadActive at 1.
    Lines calls = {"getIntValue(RBActualNumberOfLEBlocks)", "putIntValue(is_UploadActive, 1)", "commitValues()"};
    // A count of 0 or below gives no channel at all, and a count above ten is cut to the ten
    // channels that exist: 12 blocks visit channels 1 to 10.
    for (int k = 1; k <= std::min(blocks, 10); ++k) {
        const std::string n = std::to_string(k);
        // The type is fetched from the model only after the read command has brought it from the
        // device, so the device's answer decides whether the channel is a table channel.
        calls = calls + readCommand("read_LELinearisation_" + n) + Lines{"getIntValue(LELinearisation_" + n + ")"};
        // A channel of another type costs one read command and nothing more; its status and
        // progress stay untouched.
        if (typeOf(types, k) != 7) continue;
        // The progress reset has no commit of its own; the commit of the status 0 behind it covers
        // both. Status 11 is set before the two unit reads and 12 and 13 after them, so a failure
        // in either unit read leaves the status at 11. A table channel takes three read commands
        // in all, one for its type and two for its units.
        calls = calls + Lines{"putLongValue(" + toolProgress(k) + ", 0)"} + putCommitted(toolStatus(k), 0) +
                putCommitted(toolStatus(k), 11) + readCommand("read_LELevelUnit16_" + n) +
                readCommand("read_LECustomerUnit16_" + n) + putCommitted(toolStatus(k), 12) +
                putCommitted(toolStatus(k), 13);
    }
    return calls;
}

// The upload completion with `blocks` level blocks and the channels' linearisations `types`.
Lines uploadCompletion(int blocks, const std::vector<int>& types) {
    // The completion reads nothing but the block count before it enters the channels;
    // is_UploadActive is cleared only at the very end.
    Lines calls = {"getIntValue(RBActualNumberOfLEBlocks)"};
    for (int k = 1; k <= std::min(blocks, 10); ++k) {
        const std::string n = std::to_string(k);
        // No read command comes before this: the completion relies on the type that the
        // preparation left in the model.
        calls.push_back("getIntValue(LELinearisation_" + n + ")");
        if (typeOf(types, k) != 7) continue;
        // The 32 points count from 0 to 31, but the progress is the number of points done, so
        // point 0 gives 1 and point 31 gives 32. The progress follows the read, so a failed read
        // of point 5 leaves it at 5.
        for (int point = 0; point < 32; ++point)
            calls = calls + readCommand("read_XY_LE_Input_" + n + "_" + std::to_string(point)) +
                    putCommitted(toolProgress(k), point + 1);
        // The progress goes back to 0 before the status moves to 14, so a channel that reports its
        // end no longer shows the 32 of the last point.
        calls = calls + putCommitted(toolProgress(k), 0) + putCommitted(toolStatus(k), 14);
    }
    // Both flags change under one commit at the end of the run. A completion that stops at a
    // failed read never gets here and so leaves OrderCodeLocal_Available as it was and
    // is_UploadActive at 1.
    return calls +
           Lines{"putIntValue(OrderCodeLocal_Available, 1)", "putIntValue(is_UploadActive, 0)", "commitValues()"};
}

// How a table's read-back goes in the download completion.
enum class ReadBack { Same, TypeDiffers, EditDiffers };

// The download completion sending level channel k's table again; a read-back that differs
// cancels the download there.
Lines sentTable(int k, ReadBack readBack) {
    // The sequence has a fixed shape: write type and edit mode, read both back, compare, and only
    // then send the unit and the points. A complete run sends 38 commands: 2 reads and 36 writes,
    // the writes being type, edit mode, unit, 32 points and the table status.
    const std::string n = std::to_string(k);
    // The table type 7 and the edit mode 240 are put into the model and written before the
    // read-back. Both read commands are sent before either value is looked at, so a wrong type
    // does not save the second read.
    Lines calls = putCommitted(toolStatus(k), 17) + putCommitted("LELinearisation_" + n, 7) +
                  writeCommand("write_LELinearisation_" + n) + putCommitted("LEEdit_" + n, 240) +
                  writeCommand("write_LEEdit_" + n) + readCommand("read_LELinearisation_" + n) +
                  readCommand("read_LEEdit_" + n) + Lines{"getLongValue(LELinearisation_" + n + ")"};
    // The edit mode is fetched only when the type was right: the comparison ends at the first
    // difference, and so a wrong type leaves one call fewer in the log.
    if (readBack != ReadBack::TypeDiffers) calls.push_back("getLongValue(LEEdit_" + n + ")");
    // A difference sets status 6 and aborts the method before the unit or any point is written.
    // The abort method for the table is not registered yet, so there is no removal to expect here
    // either.
    if (readBack != ReadBack::Same)
        return calls + putCommitted(toolStatus(k), 6) + Lines{"abortMethod()", "setAbortStatus(-2)"};
    // copyValue names its target first: the channel's customer unit receives the value of its
    // _LOCAL twin. The abort method is registered after the unit is written and just before the
    // first point, so that it covers the point writes.
    calls = calls + Lines{"copyValue(LECustomerUnit16_" + n + ", LECustomerUnit16_" + n + "_LOCAL)", "commitValues()"} +
            writeCommand("write_LECustomerUnit16_" + n) +
            Lines{"addAbortMethod(abort_WriteTableToDevice_" + table(k) + ")"};
    // As in the upload, the progress follows the command and counts finished points from 1 to 32.
    // A write that fails at point 10 leaves it at 10.
    for (int point = 0; point < 32; ++point)
        calls = calls + writeCommand("write_XY_LE_Input_" + n + "_" + std::to_string(point)) +
                putCommitted(toolProgress(k), point + 1);
    // The abort method goes away only after all 32 points, and LEStatusTable is written after
    // that. The statuses do not rise to the end: 19, then 20, and last 18, so a completed channel
    // is recognised by 18.
    return calls + Lines{"removeAbortMethod(abort_WriteTableToDevice_" + table(k) + ")"} +
           putCommitted(toolStatus(k), 19) + putCommitted("LEStatusTable_" + n, 0) +
           writeCommand("write_LEStatusTable_" + n) + putCommitted(toolStatus(k), 20) +
           putCommitted(toolProgress(k), 0) + putCommitted(toolStatus(k), 18);
}

// The download completion with `blocks` level blocks and the channels' linearisations `types`;
// channel `cancelled` (0: none) reads back `readBack`.
Lines downloadCompletion(int blocks, const std::vector<int>& types, int cancelled = 0,
                         ReadBack readBack = ReadBack::Same) {
    // The active flag is cleared and committed before anything is checked. That is why the tests
    // find is_DownloadActive at 0 even after a cancelled or failed completion.
    Lines calls = {"putIntValue(is_DownloadActive, 0)", "commitValues()", "getIntValue(local_abort)",
                   "getIntValue(RBActualNumberOfLEBlocks)"};
    for (int k = 1; k <= std::min(blocks, 10); ++k) {
        calls.push_back("getIntValue(LELinearisation_" + std::to_string(k) + ")");
        if (typeOf(types, k) != 7) continue;
        // A cancelled channel ends the whole expected run, so later channels are not visited and
        // the locking code is not restored. `cancelled` works only for a channel within the block
        // count whose type is 7; for other channels the complete run comes out.
        calls = calls + sentTable(k, k == cancelled ? readBack : ReadBack::Same);
        if (k == cancelled) return calls;
    }
    // Restores the locking code once all channels are through: RBLockingCode takes the value saved
    // in its DIAGNOSTIC twin, and only then is it written to the device. Swapping copy and write
    // would send the unlock code again.
    return calls + Lines{"copyValue(RBLockingCode, RBLockingCode_DIAGNOSTIC)", "commitValues()"} +
           writeCommand("write_RBLockingCode");
}

// ---------------------------------------------------------------------------------------------
// Diagnostic items and transfer state

TEST_F(TransferTest, LockingCodeTwinCalculatesExactlyAsTheLockingCode) {
    // The comparison with the locking code's own trace covers the full calculation. The checks
    // after it pin down the last nine lines, so a change made to both items alike is noticed as
    // well.
    const std::vector<std::string> twin = trace(kLockingCodeDiagnostic);
    EXPECT_EQ(twin, trace(kLockingCode));
    const std::vector<std::string> tail = traces::lastOf(twin, 9);
    // clang-format off
    const std::vector<std::string> expected = {
        "CDDType::putMaxRangeNo(0)",
        "CDDType::putDefaultValue(int:7306)",
        "CDDType::putDisplayFormat(\"5u\")",
        "CDDType::putEditFormat(\"5u\")",
        "CDDType::putMinValues(0,int:0)",
        "CDDType::putMaxValues(0,int:65535)",
    };
    // clang-format on
    EXPECT_EQ(traces::firstOf(tail, expected.size()), expected);
    // Only part of the line is compared here, the name of the action; its exact text is covered by
    // the comparison of the twins alone.
    EXPECT_NE(tail[7].find("post_edit_RBLockingCode"), std::string::npos) << tail[7];
    EXPECT_EQ(tail[8], "CDDObject::putAttributesAvailable(true)");
    EXPECT_TRUE(host.log().calls().empty());
}

// The whole trace is compared from the first line to the last, so an added handling or range line
// would fail the test just as a lost one would. The maximum range number -1 stands where the
// locking code has 0 followed by its minimum and maximum values.
TEST_F(TransferTest, LocalAbortHasNoHandlingAndNoRange) {
    const std::vector<std::string> lines = trace(kLocalAbort);
    const std::vector<std::string> expected = concat({
        {"CDDVariable::putLabel(\"\")", "CDDVariable::putLabel(\"ABORT\")"},
        resetClassLines("CDDVariableClass"),
        {
            "CDDVariableClass::putClassInfo(12,true)",
            "CDDVariable::setTypeInfo(CDDType(2))",
            "CDDType::putSize(1)",
            "CDDType::putScalingFactor(1)",
            "CDDType::putDisplayFormat(\"%d\")",
            "CDDType::putEditFormat(\"%d\")",
            "CDDType::putMaxRangeNo(-1)",
            "CDDType::putDefaultValue(int:0)",
            "CDDObject::putAttributesAvailable(true)",
        },
    });
    EXPECT_EQ(lines, expected);
}

// The flags are checked twice: first the calculated objects for label and enumerators, then the
// two traces against each other. The second step proves that nothing but the label differs.
TEST_F(TransferTest, TransferFlagsAreNoYesEnumerationsDifferingOnlyInTheLabel) {
    for (const auto& [id, label] :
         {std::pair{kUploadActive, "isUploadActive"}, std::pair{kDownloadActive, "isDownloadActive"}}) {
        const auto& flag = calculate<CDDVariable>(id);
        EXPECT_STREQ(flag.getLabel()->c_str(), label);
        const CDDType& type = *flag.getTypeInfo();
        EXPECT_EQ(type.getMaxEnumIndex(), 0);
        ASSERT_EQ(type.getEnumeratorSet()->size(), 2u);
        EXPECT_STREQ(type.getEnumeratorSet()->at(0).getDescription()->c_str(), "No");
        EXPECT_STREQ(type.getEnumeratorSet()->at(1).getDescription()->c_str(), "Yes");
    }
    std::vector<std::string> upload = trace(kUploadActive);
    std::vector<std::string> download = trace(kDownloadActive);
    // Must be fatal, because the lines are then read and exchanged by index.
    ASSERT_EQ(upload.size(), download.size());
    EXPECT_EQ(upload[1], "CDDVariable::putLabel(\"isUploadActive\")");
    upload[1] = download[1];
    EXPECT_EQ(upload, download);
    // Type and enumerators come before the classes, the handling last.
    EXPECT_EQ(download[2], "CDDVariable::setTypeInfo(CDDType(4))");
    EXPECT_EQ(traces::fromEnd(download, 3), "CDDVariable::putHandling(1,true)");
    EXPECT_EQ(traces::fromEnd(download, 2), "CDDVariable::putHandling(0,true)");
}

// This method differs from the four transfer methods in three things: it puts access 1 where they
// put 0, puts it before the class reset and not after the class info, and has the visible label
// "Cancel" where theirs stays empty.
TEST_F(TransferTest, MethAbortIsAnOfflineCancelMethod) {
    const std::vector<std::string> expected = concat({
        {"CDDMethod::putAccess(1)"},
        resetClassLines("CDDMethodClass"),
        {
            "CDDMethodClass::putClassInfo(14,true)",
            "CDDMethod::putLabel(\"Cancel\")",
            "CDDMethod::putValidity(true)",
            "CDDObject::putAttributesAvailable(true)",
        },
    });
    EXPECT_EQ(trace(kMethAbort), expected);
}

// The second round starts with the flag already at 1. It has to make exactly the same calls and
// leave the flag at 1, so the method is no toggle. Lowering the flag is done at the start of the
// next download preparation, which puts local_abort to 0.
TEST_F(TransferTest, MethAbortRaisesTheFlagAndNeverLowersIt) {
    for (int round = 0; round < 2; ++round) {
        run(kMethAbort);
        const std::vector<std::string> expected = {
            "getMethodRuntime(7)",
            "runtime: beginMethod(7, meth_abort, 0)",
            "runtime: putIntValue(local_abort, 1)",
            "runtime: commitValues()",
            "runtime: getMethodResult()",
            "runtime: deleted",
        };
        EXPECT_EQ(host.log().calls(), expected) << round;
        EXPECT_EQ(host.model().value(kLocalAbort), CDDCommonVariant(1)) << round;
    }
}

TEST_F(TransferTest, ItemsOfThisPartAreAlwaysValid) {
    for (const std::int32_t id : {kLockingCodeDiagnostic, kLocalAbort, kMethAbort, kPreWrite, kWriteToDeviceMenu,
                                  kReadFromDeviceMenu, kUploadActive, kDownloadActive})
        EXPECT_TRUE(valid(id)) << id;
}

// ---------------------------------------------------------------------------------------------
// Transfer menus

TEST_F(TransferTest, MenusSetLabelAccessAndTheirTwoActionsFirst) {
    // The size is asserted first so that reading the lines by index is within the vector. The
    // label is put twice, first empty and then with the name, and the access follows before the
    // rest of the calculation.
    const std::vector<std::string> write = trace(kWriteToDeviceMenu);
    ASSERT_GT(write.size(), 6u);
    EXPECT_EQ(write[0], "CDDMenu::putLabel(\"\")");
    EXPECT_EQ(write[1], "CDDMenu::putLabel(\"WriteToDeviceMenu\")");
    EXPECT_EQ(write[2], "CDDMenu::putAccess(0)");
    EXPECT_EQ(write.back(), "CDDObject::putAttributesAvailable(true)");
    EXPECT_TRUE(host.log().calls().empty());  // the host is asked for nothing

    const auto& download = calculate<CDDMenu>(kWriteToDeviceMenu);
    // The null check is fatal because the list is dereferenced right after it.
    ASSERT_NE(download.getPreWriteActions(), nullptr);
    ASSERT_EQ(download.getPreWriteActions()->size(), 1u);
    EXPECT_EQ(download.getPreWriteActions()->at(0).getID(), 10782);
    ASSERT_EQ(download.getPostWriteActions()->size(), 1u);
    EXPECT_EQ(download.getPostWriteActions()->at(0).getID(), 10783);
    // The action lists of the other direction have to be absent, that is null, and not merely
    // empty: the write menu has no read actions and, further down, the read menu has no write
    // actions.
    EXPECT_EQ(download.getPreReadActions(), nullptr);
    EXPECT_EQ(download.getPostReadActions(), nullptr);

    const auto& upload = calculate<CDDMenu>(kReadFromDeviceMenu);
    EXPECT_STREQ(upload.getLabel()->c_str(), "UPDOWNLOAD");
    ASSERT_EQ(upload.getPreReadActions()->size(), 1u);
    EXPECT_EQ(upload.getPreReadActions()->at(0).getID(), 10786);
    ASSERT_EQ(upload.getPostReadActions()->size(), 1u);
    EXPECT_EQ(upload.getPostReadActions()->at(0).getID(), 10787);
    EXPECT_EQ(upload.getPreWriteActions(), nullptr);
    EXPECT_EQ(upload.getPostWriteActions(), nullptr);
}

// Checks the lists by their properties and not by position: a set as large as its list proves that
// no name occurs twice, and each downloaded name has to be found among the uploaded ones. The
// counts 1167 and 2478 are asserted first.
TEST_F(TransferTest, ListsHoldDistinctVariablesAndTheDownloadIsPartOfTheUpload) {
    const std::vector<std::string> download = menuItems(kWriteToDeviceMenu);
    const std::vector<std::string> upload = menuItems(kReadFromDeviceMenu);
    ASSERT_EQ(download.size(), 1167u);
    ASSERT_EQ(upload.size(), 2478u);
    const std::set<std::string> uploadSet(upload.begin(), upload.end());
    const std::set<std::string> downloadSet(download.begin(), download.end());
    EXPECT_EQ(uploadSet.size(), upload.size());
    EXPECT_EQ(downloadSet.size(), download.size());
    for (const std::string& name : download) EXPECT_TRUE(uploadSet.count(name)) << name;
    int service = 0;
    for (const std::string& name : upload) {
        // The comparison gives a bool that is added as 0 or 1, so `service` ends as the number of
        // names containing "_SERVICE", wherever in the name it stands.
        service += name.find("_SERVICE") != std::string::npos;
        EXPECT_EQ(name.find("_DIAGNOSTIC"), std::string::npos) << name;
    }
    EXPECT_EQ(service, 60);
    EXPECT_FALSE(uploadSet.count("is_UploadActive"));
    // The calibration pair shows that the download is a real part of the upload:
    // LEERMinCalibration_1 is uploaded but not written back, LEERMaxCalibration_1 is in both
    // lists.
    EXPECT_TRUE(uploadSet.count("LEERMinCalibration_1"));
    EXPECT_FALSE(downloadSet.count("LEERMinCalibration_1"));
    EXPECT_TRUE(downloadSet.count("LEERMaxCalibration_1"));
    // Ten channels with 32 levels and 32 volumes each make 640 names, and they close both lists in
    // the same order.
    EXPECT_EQ(traces::lastOf(download, 640), traces::lastOf(upload, 640));
}

// Spot checks at the borders between groups and at items that leave the regular order. The table
// points show how the numbers arise: 2478 - 640 = 1838, so the first point of the upload is item
// 1839, and channel 1's volumes begin 32 later at 1871. In the download 1167 - 640 = 527 puts the
// first point at 528.
TEST_F(TransferTest, ListPositions) {
    const std::vector<std::string> download = menuItems(kWriteToDeviceMenu);
    const std::vector<std::string> upload = menuItems(kReadFromDeviceMenu);
    // Both sizes are asserted before the loop because the cases read up to the last item by index.
    ASSERT_EQ(download.size(), 1167u);
    ASSERT_EQ(upload.size(), 2478u);
    // One expected name at one place. The list is held by pointer, so the table of cases does not
    // copy the long vectors; both lists outlive it within the test.
    struct Case {
        const std::vector<std::string>* list;
        std::size_t position;  // counted from 1
        const char* name;
    };
    // clang-format off
    const Case cases[] = {
        {&upload, 1, "RBActualNumberOfUSBlocks"},    {&upload, 14, "OrderCodeLocal_Available"},
        {&upload, 15, "RBDeviceBusAddress"},         {&upload, 188, "USDistUnitPerSecService16_10"},
        {&upload, 189, "USStoredSensorType_1"},      {&upload, 193, "LECustomerUnit16_5"},
        {&upload, 352, "AIInputSource_13"},          {&upload, 490, "LECustomerUnit16_9"},
        {&upload, 564, "LECustomerUnit16_3"},        {&upload, 656, "LECustomerUnit16_7"},
        {&upload, 1089, "AIInputSource_14"},         {&upload, 1838, "LEValueErrorConstant_6"},
        {&upload, 1839, "LEInputLevelManual_1_0"},   {&upload, 1871, "LE_InputVolume_1_0"},
        {&upload, 2478, "LE_InputVolume_10_31"},     {&download, 1, "USSensorDetectionMode_1"},
        {&download, 11, "LESelectSensorInput_1"},    {&download, 21, "DYInput1Source_1"},
        {&download, 43, "AIInputSource_14"},         {&download, 44, "AIInputSource_13"},
        {&download, 50, "AIInputSource_20"},         {&download, 51, "OrderCodeLocal_Approval"},
        {&download, 62, "RBIdentNumberSelector"},    {&download, 70, "DYLabelText_1"},
        {&download, 71, "USOutputOnTempSensDefect_6"}, {&download, 167, "LECustomerUnit16_5"},
        {&download, 168, "LECustomerUnit16_9"},      {&download, 169, "LECustomerUnit16_3"},
        {&download, 170, "LECustomerUnit16_7"},      {&download, 527, "LEValueErrorConstant_6"},
        {&download, 528, "LEInputLevelManual_1_0"},  {&download, 1167, "LE_InputVolume_10_31"},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ((*c.list)[c.position - 1], c.name) << c.position;
}

// The transfer lists as the device defines them, built name by name from their rules.
namespace lists {

using Names = std::vector<std::string>;

// Appends prefix, number and suffix for the numbers 1 to `count`. add(names, "AILSInputValue_",
// 20) gives AILSInputValue_1 to AILSInputValue_20. Names that count from 0 need a correction
// afterwards, as tablePoints() makes it.
void add(Names& names, const std::string& prefix, int count, const std::string& suffix = "") {
    for (int k = 1; k <= count; ++k) names.push_back(prefix + std::to_string(k) + suffix);
}

// These eleven names stand in both lists in this order: items 4 to 14 of the upload and items 51
// to 61 of the download.
const Names kOrderCode = {
    "OrderCodeLocal_Approval",         "OrderCodeLocal_Application", "OrderCodeLocal_Housing",
    "OrderCodeLocal_Operation",        "OrderCodeLocal_Powersupply", "OrderCodeLocal_Levelinputs",
    "OrderCodeLocal_Outputs",          "OrderCodeLocal_Language",    "OrderCodeLocal_Extras",
    "OrderCodeLocal_Customerspecific", "OrderCodeLocal_Available",
};

// Upload items 15-188: the device block's and display's upload values, in ascending ID.
Names uploadValues() {
    // The order of the groups is part of the rule, since the test compares the result item by item
    // and checks that the IDs rise. The sizes add up to 174: 3 names, 80 numbered values, 10
    // single names, 20 errors, 32 card names, 9 single names and 20 channel values. With 14 items
    // before them they fill items 15 to 188.
    Names names = {"RBDeviceBusAddress", "RBPAProfileRevision", "RBIdentNumberSelector"};
    add(names, "RefDistanceAmplitude_dB_", 10);
    add(names, "RefDistanceRelAmplitude_dB_", 10);
    add(names, "AILSInputValue_", 20);
    add(names, "AIOutValue_AIOut_", 20);
    add(names, "AIOutStatus_AIOut_", 20);
    for (const char* name :
         {"RBSWVersion", "RBDistanceUnit16", "RBTemperatureUnit16", "RBNrOfDecimalsUpTo3", "RBStatusLocking",
          "RBLockingCode", "RBOpHourCounter_h", "RBUpTimeStr", "RBClearErrorList", "RBBuildNumber"})
        names.emplace_back(name);
    // These two prefixes have no underscore at their end, so the names are RBActualError1 to
    // RBActualError10 and the same for RBLastError.
    add(names, "RBActualError", 10);
    add(names, "RBLastError", 10);
    // Goes card by card and not part by part: RBCard1Name, RBCard1SerialNo and the two hardware
    // names come before RBCard2Name. Eight cards with four parts give 32 names.
    for (int card = 1; card <= 8; ++card)
        for (const char* part : {"Name", "SerialNo", "HardwareVersion", "HardwareRevision"})
            names.push_back("RBCard" + std::to_string(card) + part);
    for (const char* name :
         {"RBSyncGSMModem", "RBDeviceTag23", "DYBackToHome_1", "DYFormatDisplayDecInch_1", "DYSeparationCharacter_1",
          "DYLabelText_1", "SYSynchronisationDelay_ms_1", "SYSynchronisationAlarm_1", "SYSyncAlarmDelay_ms_1"})
        names.emplace_back(name);
    // The two families alternate by channel, which add() cannot produce, so the names are pushed
    // in pairs. The last pair ends with USDistUnitPerSecService16_10, item 188 of the upload.
    for (int k = 1; k <= 10; ++k) {
        names.push_back("USClearMinMaxMeasuredTemp_" + std::to_string(k));
        names.push_back("USDistUnitPerSecService16_" + std::to_string(k));
    }
    return names;
}

// The last 640 items of both lists: each level channel's table points, levels before volumes.
Names tablePoints() {
    Names names;
    // The outer loop is the channel, so channel 1's 32 levels and 32 volumes are complete before
    // channel 2 begins.
    for (int k = 1; k <= 10; ++k) {
        add(names, "LEInputLevelManual_" + std::to_string(k) + "_", 32);
        add(names, "LE_InputVolume_" + std::to_string(k) + "_", 32);
    }
    // Points count from 0: shift the 1-based numbers that add() wrote.
    for (std::string& name : names) {
        // The last underscore is searched because the channel number comes before it and must stay
        // as it is. "LE_InputVolume_10_32" is cut after "LE_InputVolume_10_", the 32 becomes 31,
        // and the result is "LE_InputVolume_10_31".
        const std::size_t at = name.rfind('_') + 1;
        name = name.substr(0, at) + std::to_string(std::stoi(name.substr(at)) - 1);
    }
    return names;
}

Names upload() {
    // The upload is put together from five parts: 3 block counts, 11 order-code names, 174 device
    // and display values, the plain part and 640 table points. For a total of 2478 the plain part
    // has to supply 1650 names, items 189 to 1838.
    Names names = {"RBActualNumberOfUSBlocks", "RBActualNumberOfLEBlocks", "RBActualNumberOfDYBlocks"};
    names.insert(names.end(), kOrderCode.begin(), kOrderCode.end());
    const Names values = uploadValues();
    names.insert(names.end(), values.begin(), values.end());
    // The names are string_views, and a std::string is made from one only by explicit
    // construction; emplace_back does that where push_back would not compile.
    for (const std::string_view name : upload_order::kPlainPart) names.emplace_back(name);
    const Names points = tablePoints();
    names.insert(names.end(), points.begin(), points.end());
    return names;
}

// Whether the download carries `name` among its channel and display parameters (items 71-527):
// every instance of these families, and nothing else of upload items 189-1838.
bool carriedChannelParameter(const std::string& name) {
    // Built by the lambda on the first call and kept for the later ones, since download() asks for
    // each of the 1650 plain names in turn. The names are stored in full, so the question is an
    // exact match: "LEInputLevelManual_1" is carried, while the table point
    // "LEInputLevelManual_1_0" is not found here and comes from tablePoints().
    static const std::set<std::string> kSingles = [] {
        // The set comes to 457 names: 7 single ones, the 10 DYInput texts and 44 families of 10
        // channels. That is exactly the room between items 71 and 527 of the download.
        std::set<std::string> singles = {"DYLanguage_1",     "DYDisplayModeWithBargraph_1", "DYChangeTime_1",
                                         "DYLSBlockInput_1", "DYLSDisplayMode_1",           "DYLSLanguages_1",
                                         "RBDeviceFamily"};
        // The number stands in the middle of these names, as in DYInput3Text_1, so they do not fit
        // the family loop below, which appends it at the end.
        for (int n = 1; n <= 10; ++n) singles.insert("DYInput" + std::to_string(n) + "Text_1");
        for (const char* family : {"USOperationMode_",
                                   "USTankShapeWithOpenLevel_",
                                   "USMediumProperty_",
                                   "USProcessCondLiquidSolid_",
                                   "USAWPStatus_",
                                   "USCheckDistance_",
                                   "USMapRecordDistance_mm_",
                                   "USActivateClearMap_",
                                   "USDistanceUnit16_",
                                   "USSafetyDistance_mm_",
                                   "USInSafetyDistance_",
                                   "USOnNoEchoDelayTime_s_",
                                   "USTemperatureUnit16_",
                                   "USOnHighMeasuredTemp_",
                                   "USOutputOnTempSensDefect_",
                                   "USPriorityLevel_",
                                   "USSensorDetectManualStart_",
                                   "USDetectionWindow_",
                                   "LESensorOffset_",
                                   "LEEmptyValue_",
                                   "LEFullValue_",
                                   "LELevelUnit16_",
                                   "LELevelValue_",
                                   "LELevelOffset_",
                                   "LELinearisation_",
                                   "LECustomerUnit16_",
                                   "LELinUnitText_",
                                   "LELinTankDiameter_",
                                   "LELinIntermediateLength_",
                                   "LELinMaxVolume_",
                                   "LEEdit_",
                                   "LEStatusTable_",
                                   "LEInputLevelManual_",
                                   "LEInputVolume_",
                                   "LESelectUllageMode_",
                                   "LESelectErrorHandling_",
                                   "LEValueErrorConstant_",
                                   "LEValueErrorRamp_",
                                   "LEVolumeValue_",
                                   "LESelectLimiterMode_",
                                   "LEUpperLimiterValue_",
                                   "LELowerLimiterValue_",
                                   "LEOutputValueUnit16_",
                                   "LEERMaxCalibration_"})
            for (int k = 1; k <= 10; ++k) singles.insert(family + std::to_string(k));
        return singles;
    }();
    return kSingles.count(name) != 0;
}

// The download: the input sources and detection modes first, the order-code features, the nine
// device-block and display values the upload carries ahead of the channels, the carried channel
// parameters in upload order (with three customer units moved up to the fourth), the table points.
Names download(const Names& upload) {
    // The places follow from the sizes: 30 modes and sources, 20 analogue sources, 11 order-code
    // names and 9 device values fill items 1 to 70, the channel parameters items 71 to 527, and
    // the 640 table points end at 1167.
    Names names;
    add(names, "USSensorDetectionMode_", 10);
    add(names, "LESelectSensorInput_", 10);
    for (int n = 1; n <= 10; ++n) names.push_back("DYInput" + std::to_string(n) + "Source_1");
    // The list is written out because 14 comes before 13. Thirty names stand ahead, so
    // AIInputSource_14 is item 43 and AIInputSource_13 is item 44; a plain counting loop would
    // exchange them.
    for (const int k : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 13, 15, 16, 17, 18, 19, 20})
        names.push_back("AIInputSource_" + std::to_string(k));
    // Taken before the order-code names are added, so it holds just the 50 source and mode names.
    // The loop below uses it to keep a name already listed at the front from coming a second time.
    const std::set<std::string> first(names.begin(), names.end());
    names.insert(names.end(), kOrderCode.begin(), kOrderCode.end());
    for (const char* name :
         {"RBIdentNumberSelector", "RBDistanceUnit16", "RBTemperatureUnit16", "RBNrOfDecimalsUpTo3", "RBDeviceTag23",
          "DYBackToHome_1", "DYFormatDisplayDecInch_1", "DYSeparationCharacter_1", "DYLabelText_1"})
        names.emplace_back(name);
    // In the upload, channels 5, 9 and 3 of this family stand at items 193, 490 and 564, far
    // apart. The download has them together, so they are skipped where the upload has them and
    // inserted at channel 7.
    const std::set<std::string> movedUp = {"LECustomerUnit16_5", "LECustomerUnit16_9", "LECustomerUnit16_3"};
    // The index counts from 0, so 188 to 1837 are the upload's items 189 to 1838, its plain part.
    for (std::size_t i = 188; i < 1838; ++i) {
        const std::string& name = upload[i];
        if (!carriedChannelParameter(name) || first.count(name) || movedUp.count(name)) continue;
        // Channel 7 marks the place: the three moved names go in first, then channel 7 itself by
        // the common push below. They become items 167, 168 and 169, with channel 7 at 170.
        if (name == "LECustomerUnit16_7")
            for (const char* moved : {"LECustomerUnit16_5", "LECustomerUnit16_9", "LECustomerUnit16_3"})
                names.emplace_back(moved);
        names.push_back(name);
    }
    const Names points = tablePoints();
    names.insert(names.end(), points.begin(), points.end());
    return names;
}

}  // namespace lists

// Both lists whole, item by item, against the lists their rules build.
TEST_F(TransferTest, ListsFollowTheirRulesItemByItem) {
    // The expected lists are built once. The download is derived from the upload, so a mistake in
    // the order of the plain part would show in both menus.
    const lists::Names upload = lists::upload();
    const lists::Names download = lists::download(upload);
    // Checks the built lists themselves before they serve as a measure, so that a wrong rule is
    // told apart from a wrong menu. The later loops over upload positions also rely on this size.
    ASSERT_EQ(upload.size(), 2478u);
    ASSERT_EQ(download.size(), 1167u);
    for (const auto& [id, expected] :
         {std::pair{kReadFromDeviceMenu, &upload}, std::pair{kWriteToDeviceMenu, &download}}) {
        const lists::Names listed = menuItems(id);
        // Has to be fatal: std::mismatch gets only the start of the second list, so a shorter
        // expected list would be read beyond its end.
        ASSERT_EQ(listed.size(), expected->size()) << id;
        // Gives the first place where the lists differ, or both ends when they agree. The message
        // dereferences these iterators, which is harmless for equal lists because googletest
        // evaluates the streamed part only on failure.
        const auto [at, want] = std::mismatch(listed.begin(), listed.end(), expected->begin());
        EXPECT_EQ(at, listed.end()) << "menu " << id << " item " << (at - listed.begin()) + 1 << " is " << *at
                                    << ", should be " << *want;
    }

    // Upload items 15-188 are named in ascending ID, and every listed name is a catalogue variable.
    for (std::size_t i = 15; i < 188; ++i) EXPECT_LT(idOf(upload[i - 1]), idOf(upload[i])) << upload[i];
    for (const std::string& name : upload) {
        const std::int32_t id = idOf(name);
        // An ID of 0 is taken as an unknown name. The assertion ends the test before such an ID is
        // used to ask the catalogue for the kind.
        ASSERT_NE(id, 0) << name;
        EXPECT_EQ(catalogue::item(id).kind, catalogue::Kind::Variable) << name;
    }
}

// The same menu object is calculated twice. The second calculation must replace the list or leave
// it, not append to it, which would give 4956 items.
TEST_F(TransferTest, RepeatedRequestGivesTheSameListNotALongerOne) {
    const std::unique_ptr<CDDObject> menu = fresh(kReadFromDeviceMenu);
    calculation.calculateAttributes(kContext, menu.get());
    calculation.calculateAttributes(kContext, menu.get());
    EXPECT_EQ(static_cast<const CDDMenu&>(*menu).getMenuItems()->size(), 2478u);
}

// ---------------------------------------------------------------------------------------------
// Upload preparation and completion

TEST_F(TransferTest, TransferMethodsHaveAnEmptyLabelTheirClassAndOnlineAccess) {
    // One expected trace serves all four methods. Only the number in the class info differs, 14
    // for the two upload methods and 2 for the two download methods; the order of label, class
    // reset, class info, access and validity is the same.
    for (const auto& [id, flag] :
         {std::pair{kPreRead, 14}, std::pair{kPostRead, 14}, std::pair{kPreWrite, 2}, std::pair{kPostWrite, 2}}) {
        const std::vector<std::string> expected = concat({
            {"CDDMethod::putLabel(\"\")"},
            resetClassLines("CDDMethodClass"),
            {
                "CDDMethodClass::putClassInfo(" + std::to_string(flag) + ",true)",
                "CDDMethod::putAccess(0)",
                "CDDMethod::putValidity(true)",
                "CDDObject::putAttributesAvailable(true)",
            },
        });
        EXPECT_EQ(trace(id), expected) << id;
    }
}

TEST_F(TransferTest, UploadPreparationReadsTypesFromTheDeviceAndPreparesTableChannels) {
    set(kLevelBlocks, CDDCommonVariant(3));
    set(linearisation(1), CDDCommonVariant(1));  // the device's value decides, not the model's
    set(linearisation(2), CDDCommonVariant(7));
    // Status 5 and progress 9 are values the preparation never puts itself, so finding them
    // afterwards proves that a channel was left alone. They are used in this way in several tests
    // below.
    prepareChannels(5, 9);
    // For channels 1 and 2 the device answers the opposite of what the model holds: 1 becomes 7
    // and 7 becomes 1. A method deciding before its read would prepare channel 2 in place of
    // channel 1.
    host.script().readResults = {
        {"read_LELinearisation_1", {{"LELinearisation_1", CDDCommonVariant(7)}}},
        {"read_LELinearisation_2", {{"LELinearisation_2", CDDCommonVariant(1)}}},
        {"read_LELinearisation_3", {{"LELinearisation_3", CDDCommonVariant(7)}}},
    };
    run(kPreRead);
    EXPECT_TRUE(ran(uploadPreparation(3, {7, 1, 7})));
    EXPECT_EQ(intValue(kUploadActive), 1);
    EXPECT_EQ(intValue(status(1)), 13);
    EXPECT_EQ(intValue(progress(1)), 0);
    EXPECT_EQ(intValue(status(2)), 5);
    EXPECT_EQ(intValue(progress(2)), 9);
    EXPECT_EQ(intValue(status(3)), 13);
}

TEST_F(TransferTest, BlockCountLimitsTheChannelsOfBothUploadMethods) {
    struct Case {
        int blocks;
        std::size_t preReads;   // read commands of the preparation (no table channel)
        std::size_t typeReads;  // LELinearisation_k reads of the completion
    };
    // The four counts cover a negative one, zero, one within the range and one above it. With 12
    // blocks, both methods stop after channel 10.
    for (const Case c : {Case{-1, 0, 0}, Case{0, 0, 0}, Case{3, 3, 3}, Case{12, 10, 10}}) {
        set(kLevelBlocks, CDDCommonVariant(c.blocks));
        // No channel is a table, so the preparation sends exactly one read per channel and the
        // completion none. This is what makes the read count equal to the number of channels
        // visited.
        for (int k = 1; k <= 10; ++k) set(linearisation(k), CDDCommonVariant(0));
        run(kPreRead);
        EXPECT_TRUE(ran(uploadPreparation(c.blocks, {}))) << c.blocks;
        EXPECT_EQ(count("sendReadCommand"), c.preReads) << c.blocks;
        // Runs on the model as the preparation left it, with the same block count. The
        // completion's channels are counted by its type fetches, because without a table channel
        // it sends no read command.
        run(kPostRead);
        EXPECT_TRUE(ran(uploadCompletion(c.blocks, {}))) << c.blocks;
        EXPECT_EQ(count("getIntValue(LELinearisation_"), c.typeReads) << c.blocks;
    }
}

TEST_F(TransferTest, UploadCompletionReadsTheTablesPointByPoint) {
    set(kLevelBlocks, CDDCommonVariant(3));
    set(linearisation(1), CDDCommonVariant(7));
    set(linearisation(2), CDDCommonVariant(1));
    set(linearisation(3), CDDCommonVariant(7));
    set(linearisation(4), CDDCommonVariant(7));  // beyond the block count
    set(kUploadActive, CDDCommonVariant(1));
    set(kOrderCodeAvailable, CDDCommonVariant(0));
    // Sets the state a finished preparation leaves: status 13 and progress 0. A channel that the
    // completion skips therefore stays at 13.
    prepareChannels(13, 0);
    run(kPostRead);
    EXPECT_TRUE(ran(uploadCompletion(3, {7, 1, 7, 7})));
    // Channel 2 is skipped for its type and channel 4 for the block count of 3, although its type
    // is 7. Channels 1 and 3 end at 14.
    for (const auto& [k, expected] : {std::pair{1, 14}, std::pair{2, 13}, std::pair{3, 14}, std::pair{4, 13}})
        EXPECT_EQ(intValue(status(k)), expected) << k;
    EXPECT_EQ(intValue(progress(1)), 0);
    EXPECT_EQ(intValue(kUploadActive), 0);
    EXPECT_EQ(intValue(kOrderCodeAvailable), 1);
}

// The type the device answers decides, whatever the model held before the read: only a table
// channel is prepared by the preparation and has its points read by the completion.
TEST_F(TransferTest, OnlyATableTypeFromTheDeviceTakesPartInTheUpload) {
    for (const int type : kEveryType) {
        const std::string where = "type " + std::to_string(type);
        // Clears the previous round's answers, so a type scripted earlier cannot be returned in
        // this one.
        host.script() = RuntimeScript{};
        set(kLevelBlocks, CDDCommonVariant(1));
        set(linearisation(1), CDDCommonVariant(type == 7 ? 0 : 7));
        prepareChannels(5, 9);
        // The model was set to the opposite kind just before: 0 when the device will answer 7, and
        // 7 when it will answer any other type. The expected result can thus come only from the
        // answer.
        host.script().readResults["read_LELinearisation_1"] = {{"LELinearisation_1", CDDCommonVariant(type)}};
        run(kPreRead);
        EXPECT_TRUE(ran(uploadPreparation(1, {type}))) << where;
        EXPECT_EQ(intValue(status(1)), type == 7 ? 13 : 5) << where;
        EXPECT_EQ(intValue(progress(1)), type == 7 ? 0 : 9) << where;

        // The completion reads the type the preparation brought.
        run(kPostRead);
        // The type now comes from the model, where the preparation's read stored it; a table
        // channel moves on from 13 to 14, another one still has the 5 and 9 it began with.
        EXPECT_TRUE(ran(uploadCompletion(1, {type}))) << where;
        EXPECT_EQ(intValue(status(1)), type == 7 ? 14 : 5) << where;
        EXPECT_EQ(intValue(progress(1)), type == 7 ? 0 : 9) << where;
    }
}

// A failed read ends the run unless the caller asked to continue on errors.
TEST_F(TransferTest, FailedReadsOfTheUploadMethods) {
    // One failing read for either method, once stopping and once continuing. The values are those
    // of channel 2, whose reads contain the failing one; channel 1 has run through by then.
    struct Case {
        std::int32_t method;
        int failingRead;  // 1-based, among the run's read commands
        bool continueOnError;
        int status2;    // StatusCallback_01 afterwards
        int progress2;  // ProgressCallback_01 afterwards
        int uploadActive;
        int orderCodeAvailable;
    };
    // Preparation: channel 2's customer-unit read is the sixth; completion: point 5 of channel 2
    // is the 38th.
    const Case cases[] = {
        {kPreRead, 6, false, 11, 0, 1, 0},
        {kPreRead, 6, true, 13, 0, 1, 0},
        {kPostRead, 38, false, 13, 5, 1, 0},
        {kPostRead, 38, true, 14, 0, 0, 1},
    };
    // Worked through for the completion: channel 1 takes 32 reads, points 0 to 5 of channel 2
    // another six, so read 38 is point 5. Stopped there, the progress is the 5 set after point 4,
    // the status is still 13 and the flags are unchanged. Continuing, the channel ends at 14 with
    // progress 0.
    for (const Case& c : cases) {
        host.script() = RuntimeScript{};
        // The failure is scripted after the reset, which would otherwise remove it again.
        host.script().fail("sendReadCommand", c.failingRead);
        set(kLevelBlocks, CDDCommonVariant(2));
        set(linearisation(1), CDDCommonVariant(7));
        set(linearisation(2), CDDCommonVariant(7));
        set(kUploadActive, CDDCommonVariant(c.method == kPreRead ? 0 : 1));
        set(kOrderCodeAvailable, CDDCommonVariant(0));
        // The starting status has to differ from the results: 3 for the preparation, which then
        // leaves 11 or 13, and 13 for the completion, as its preparation would have left it.
        prepareChannels(c.method == kPreRead ? 3 : 13, 0);
        // The second argument is the start value handed to beginMethod, the third asks the run to
        // continue on errors.
        run(c.method, 0, c.continueOnError);
        const std::string where = std::to_string(c.method) + (c.continueOnError ? " continuing" : " stopping");
        EXPECT_EQ(intValue(status(2)), c.status2) << where;
        EXPECT_EQ(intValue(progress(2)), c.progress2) << where;
        EXPECT_EQ(intValue(kUploadActive), c.uploadActive) << where;
        EXPECT_EQ(intValue(kOrderCodeAvailable), c.orderCodeAvailable) << where;
        // The expected run is the complete one, cut or changed at the failing read, so both
        // outcomes are derived from the same sequence as in the tests without failures.
        const Lines complete = c.method == kPreRead ? uploadPreparation(2, {7, 7}) : uploadCompletion(2, {7, 7});
        EXPECT_TRUE(ran(failedAt(complete, "sendReadCommand", c.failingRead, c.continueOnError))) << where;
    }
}

// ---------------------------------------------------------------------------------------------
// Download preparation

constexpr std::int32_t kStatusLocking = ids::RBStatusLocking;
// Item ID of poll_LEEmptyValue_k, eight IDs apart: 1727 for channel 1, 1735 for channel 2 and 1799
// for channel 10. The polling item for the full value lies four IDs above it in the same channel.
constexpr std::int32_t pollEmpty(int k) { return 1727 + 8 * (k - 1); }
constexpr std::int32_t pollFull(int k) { return 1731 + 8 * (k - 1); }

// The block kinds compared, in order: device's count (diagnostic) and module's count (local).
struct BlockCount {
    // `kind` is the two-letter part used to build the read command, the variable names and the
    // refusal message, so it has to match their spelling exactly.
    const char* kind;
    std::int32_t device;
    std::int32_t module;
};
// The order is the order of the comparisons in the run and also the index of the refusal cases.
// blockComparisons(2), for example, means US and LE were compared and the run ended at LE.
constexpr BlockCount kComparedCounts[] = {
    {"US", 8153, 8152}, {"LE", 8159, 8158}, {"DY", 8162, 8161}, {"AI", 8165, 8164}};

// The messages hold the English and the German text in one string, parted by "|de|". They are
// compared as whole strings, so blanks and the lack of a full stop count too.
const std::string kWriteProtect =
    "Download aborted, device is in write protect mode.|de|Download abgebrochen: Schreibschutz aktiv";
const std::string kNoOrderCode =
    "Download aborted, the order code is not specified. Please first define the order code in the offline data. "
    "|de|Download abgebrochen: Der Order Code ist nicht spezifiziert. Bitte geben Sie den Order Code in der "
    "Offline Parametrierung ein.";
std::string blockMessage(const std::string& kind) {
    // The kind is inserted twice, once in each language. The German a-umlaut is written as the
    // single byte E4; the escape ends there because the following "t" is no hexadecimal digit.
    return "Download aborted, the connected device does not match to the current DTM hardware configuration (Number "
           "of " +
           kind +
           " blocks).|de|Download abgebrochen: das angeschlossene Ger\xE4t passt nicht zur aktuellen DTM Hardware "
           "Konfiguration (Number of " +
           kind + " blocks)";
}

// The download preparation's first steps: the level polling switched off, the abort flag cleared,
// the abort method registered, the locking state read (the read failing when `readFails`) and the
// order-code flag read.
std::vector<std::string> preparationStart(bool readFails = false) {
    std::vector<std::string> calls;
    // The twenty puts, empty and full value for each channel, share one commit. All ten channels
    // are switched off, whatever the block count, which is not even read at this point.
    for (int k = 1; k <= 10; ++k) {
        calls.push_back("putLongValue(poll_LEEmptyValue_" + std::to_string(k) + ", 0)");
        calls.push_back("putLongValue(poll_LEFullValue_" + std::to_string(k) + ", 0)");
    }
    // The flag is cleared before meth_abort is registered. In the other order a cancel arriving
    // between the two steps would be wiped out by the clearing.
    calls.insert(calls.end(), {"commitValues()", "putIntValue(local_abort, 0)", "commitValues()",
                               "addAbortMethod(meth_abort)", "sendReadCommand(read_RBStatusLocking)",
                               readFails ? "lastCallFailed() -> true" : "lastCallFailed() -> false"});
    if (readFails) return calls;
    // Both values are fetched before either is judged, so a refusal for write protection also has
    // the order-code flag at hand for its locals.
    calls.insert(calls.end(), {"getLongValue(RBStatusLocking)", "getIntValue(OrderCodeLocal_Available)"});
    return calls;
}

// The block-count comparison of the first `kinds` kinds of kComparedCounts.
std::vector<std::string> blockComparisons(std::size_t kinds) {
    std::vector<std::string> calls;
    // Each kind is read, checked and fetched before the next one, with the device's count ahead of
    // the module's. No count of a later kind is read ahead, which the refusal tests depend on.
    for (std::size_t i = 0; i < kinds; ++i) {
        const std::string kind = kComparedCounts[i].kind;
        calls.insert(calls.end(),
                     {"sendReadCommand(read_RBActualNumberOf" + kind + "Blocks_DIAGNOSTIC)",
                      "lastCallFailed() -> false", "getIntValue(RBActualNumberOf" + kind + "Blocks_DIAGNOSTIC)",
                      "getIntValue(RBActualNumberOf" + kind + "Blocks_LOCAL)"});
    }
    return calls;
}

// The locals a refusal hands over, in their order, then its message, the commit and the abort.
std::vector<std::string> refusal(int orderCodeAvailable, int statusLocking, int source, int target,
                                 const std::string& message) {
    // local_abort and the level block count are 0 here because both are fetched only after the
    // comparisons, even when the model holds 2 blocks. Source and target carry the device's and
    // the module's count of the last comparison, or 0 when the refusal comes before the first one.
    return {"setLocalVariables(local_abort=int:0, RBActualNumberOfLEBlocks=int:0, OrderCodeLocal_Available=int:" +
                std::to_string(orderCodeAvailable) + ", RBStatusLocking=int:" + std::to_string(statusLocking) +
                ", source=int:" + std::to_string(source) + ", target=int:" + std::to_string(target) + ")",
            "displayMessage(\"" + message + "\", 0)",
            "lastCallFailed() -> false",
            "commitValues()",
            "abortMethod()",
            "setAbortStatus(-2)"};
}

// The download preparation of a device that may be written, has an order code and blocks matching
// the configuration, with `blocks` level blocks and the channels' linearisations `types`; an abort
// flag raised during the checks (`abortRaised`) ends it after them.
Lines downloadPreparation(int blocks, const std::vector<int>& types, bool abortRaised = false) {
    // The abort flag is read twice, here after the comparisons and again after the channels. The
    // first answer decides on the channel steps, the second on the unlocking.
    Lines calls = preparationStart() + blockComparisons(4) +
                  Lines{"getIntValue(local_abort)", "getIntValue(RBActualNumberOfLEBlocks)"};
    // With the flag raised the loop does not start, although the block count has already been
    // fetched.
    for (int k = 1; k <= std::min(blocks, 10) && !abortRaised; ++k) {
        calls.push_back("getIntValue(LELinearisation_" + std::to_string(k) + ")");
        // The channel's status goes through 0 and 15 to 16, with the progress reset between the
        // last two. Nothing is sent to the device here, so no step of a channel can fail.
        if (typeOf(types, k) == 7)
            calls = calls + putCommitted(toolStatus(k), 0) + putCommitted(toolStatus(k), 15) +
                    putCommitted(toolProgress(k), 0) + putCommitted(toolStatus(k), 16);
    }
    calls.push_back("getIntValue(local_abort)");
    // A raised flag ends the run quietly: no message, no abortMethod() and no abort status, in
    // contrast to a refusal.
    if (abortRaised) return calls;
    // The order protects the device's code: it is read into the DIAGNOSTIC twin before the unlock
    // code replaces it in RBLockingCode and is written. The active flag comes last, so it is
    // raised only when the write succeeded or errors were to be ignored.
    return calls + readCommand("read_RBLockingCode_DIAGNOSTIC") +
           Lines{"putIntValue(RBLockingCode, " + std::to_string(settings::deviceUnlockCode()) + ")", "commitValues()"} +
           writeCommand("write_RBLockingCode") + Lines{"putIntValue(is_DownloadActive, 1)", "commitValues()"};
}

// Fixture whose starting state passes all checks. A test changes the one condition it is about, so
// a refusal can be put down to that change.
class DownloadPreparationTest : public TransferTest {
protected:
    // A device that may be written ("code locked"), with an order code, blocks matching the
    // configuration, no table channel and its polling on; it keeps the locking code 4321.
    void SetUp() override {
        // Many tests call this again inside their loops. All values the preparation reads or
        // changes are therefore set here anew, including the script, so that one case cannot
        // influence the next.
        TransferTest::SetUp();
        set(kStatusLocking, CDDCommonVariant(2));
        set(kOrderCodeAvailable, CDDCommonVariant(1));
        // Device and module both have 2 of each compared kind. The number itself does not matter,
        // but it leaves room for one fewer and one more in the mismatch test.
        for (const BlockCount& c : kComparedCounts) {
            set(c.device, CDDCommonVariant(2));
            set(c.module, CDDCommonVariant(2));
        }
        set(kLevelBlocks, CDDCommonVariant(2));
        // The polling items start at 1 so that the 0 found afterwards is the work of the run.
        for (int k = 1; k <= 10; ++k) {
            set(pollEmpty(k), CDDCommonVariant(1));
            set(pollFull(k), CDDCommonVariant(1));
            set(linearisation(k), CDDCommonVariant(0));
        }
        set(kLocalAbort, CDDCommonVariant(1));  // left from an earlier aborted transfer
        set(kLockingCode, CDDCommonVariant(4321));
        set(kLockingCodeDiagnostic, CDDCommonVariant(0));
        set(kDownloadActive, CDDCommonVariant(0));
        prepareChannels(5, 9);
        host.script() = RuntimeScript{};
        // The locking code the device answers is the same 4321 that RBLockingCode starts with.
        // After a successful run it is found in the twin, which starts at 0, and RBLockingCode
        // holds the unlock code.
        host.script().readResults["read_RBLockingCode_DIAGNOSTIC"] = {
            {"RBLockingCode_DIAGNOSTIC", CDDCommonVariant(4321)}};
    }
    // Called after refused and failed runs too: the polling is switched off before the first check
    // and no refusal switches it on again.
    void expectPollingOff() const {
        for (int k = 1; k <= 10; ++k) {
            EXPECT_EQ(intValue(pollEmpty(k)), 0) << k;
            EXPECT_EQ(intValue(pollFull(k)), 0) << k;
        }
    }
};

// The sequence is spelled out in full here and not taken from downloadPreparation(). It thereby
// backs the helper on which the other tests of the preparation rest.
TEST_F(DownloadPreparationTest, CompleteRunUnlocksTheDeviceAndMarksTheDownload) {
    set(8156, CDDCommonVariant(3));  // RBActualNumberOfCOBlocks_DIAGNOSTIC: CO and SY counts are not compared
    set(ids::RBActualNumberOfSYBlocks_DIAGNOSTIC, CDDCommonVariant(4));
    // The start value 5 has to appear in beginMethod. It is unlike the 0 the other tests use, so a
    // fixed value there would be noticed.
    EXPECT_EQ(run(kPreWrite, 5), 0);
    std::vector<std::string> expected = {"getMethodRuntime(7)",
                                         "runtime: beginMethod(7, pre_write_WriteToDeviceMenu, 5)"};
    for (int k = 1; k <= 10; ++k) {
        expected.push_back("runtime: putLongValue(poll_LEEmptyValue_" + std::to_string(k) + ", 0)");
        expected.push_back("runtime: putLongValue(poll_LEFullValue_" + std::to_string(k) + ", 0)");
    }
    // The two blocks within the count are asked for their type and are no tables, so nothing is
    // put for them; compare the run with table channels further down.
    const std::vector<std::string> rest = {
        "runtime: commitValues()",
        "runtime: putIntValue(local_abort, 0)",
        "runtime: commitValues()",
        "runtime: addAbortMethod(meth_abort)",
        "runtime: sendReadCommand(read_RBStatusLocking)",
        "runtime: lastCallFailed() -> false",
        "runtime: getLongValue(RBStatusLocking)",
        "runtime: getIntValue(OrderCodeLocal_Available)",
        "runtime: sendReadCommand(read_RBActualNumberOfUSBlocks_DIAGNOSTIC)",
        "runtime: lastCallFailed() -> false",
        "runtime: getIntValue(RBActualNumberOfUSBlocks_DIAGNOSTIC)",
        "runtime: getIntValue(RBActualNumberOfUSBlocks_LOCAL)",
        "runtime: sendReadCommand(read_RBActualNumberOfLEBlocks_DIAGNOSTIC)",
        "runtime: lastCallFailed() -> false",
        "runtime: getIntValue(RBActualNumberOfLEBlocks_DIAGNOSTIC)",
        "runtime: getIntValue(RBActualNumberOfLEBlocks_LOCAL)",
        "runtime: sendReadCommand(read_RBActualNumberOfDYBlocks_DIAGNOSTIC)",
        "runtime: lastCallFailed() -> false",
        "runtime: getIntValue(RBActualNumberOfDYBlocks_DIAGNOSTIC)",
        "runtime: getIntValue(RBActualNumberOfDYBlocks_LOCAL)",
        "runtime: sendReadCommand(read_RBActualNumberOfAIBlocks_DIAGNOSTIC)",
        "runtime: lastCallFailed() -> false",
        "runtime: getIntValue(RBActualNumberOfAIBlocks_DIAGNOSTIC)",
        "runtime: getIntValue(RBActualNumberOfAIBlocks_LOCAL)",
        "runtime: getIntValue(local_abort)",
        "runtime: getIntValue(RBActualNumberOfLEBlocks)",
        "runtime: getIntValue(LELinearisation_1)",
        "runtime: getIntValue(LELinearisation_2)",
        "runtime: getIntValue(local_abort)",
        "runtime: sendReadCommand(read_RBLockingCode_DIAGNOSTIC)",
        "runtime: lastCallFailed() -> false",
        "runtime: putIntValue(RBLockingCode, " + std::to_string(settings::deviceUnlockCode()) + ")",
        "runtime: commitValues()",
        "runtime: sendWriteCommand(write_RBLockingCode)",
        "runtime: lastCallFailed() -> false",
        "runtime: putIntValue(is_DownloadActive, 1)",
        "runtime: commitValues()",
        "runtime: getMethodResult()",
        "runtime: deleted",
    };
    expected.insert(expected.end(), rest.begin(), rest.end());
    // Compares the complete host log with its first and last lines, the fetching and the deletion
    // of the runtime, which ran() is not given in the other tests.
    EXPECT_EQ(host.log().calls(), expected);
    expectPollingOff();
    EXPECT_EQ(intValue(kLocalAbort), 0);
    EXPECT_EQ(intValue(kLockingCodeDiagnostic), 4321);
    EXPECT_EQ(intValue(kLockingCode), settings::deviceUnlockCode());
    EXPECT_EQ(intValue(kDownloadActive), 1);
    // Status and progress of channel 1 still have their starting values, as its type is not table.
    EXPECT_EQ(intValue(status(1)), 5);
    EXPECT_EQ(intValue(progress(1)), 9);
}

// Each refusing condition shows its message, with the locals just before it, and aborts the run:
// nothing after the refusing check is read or sent.
TEST_F(DownloadPreparationTest, RefusalsShowTheirMessageAndAbort) {
    // The expected message shows the order of the checks when two conditions meet: status -1 and
    // status 6 are combined with a missing order code, yet the message for the locking state is
    // shown. So the state is judged first.
    struct Case {
        int statusLocking;
        int orderCodeAvailable;
        int differingKind;  // index into kComparedCounts, -1 for none
        std::string message;
    };
    // clang-format off
    const Case cases[] = {
        {0, 1, -1, kWriteProtect},
        {14, 1, -1, kWriteProtect},
        // A status that names no state of the enumeration (0..14) is refused as write protection.
        {15, 1, -1, kWriteProtect},
        {-1, 0, -1, kWriteProtect},
        {INT32_MAX, 1, -1, kWriteProtect},
        {INT32_MIN, 1, -1, kWriteProtect},
        {6, 0, -1, "Download aborted, device is in WHG Mode.|de|Download abgebrochen: das Ger\xE4t ist in WHG Mode"},
        {7, 1, -1,
         "Download aborted, device is in write protect (SIL) mode.|de|Download abgebrochen: Schreibschutz aktiv (SIL mode)"},
        {2, 0, -1, kNoOrderCode},
        {3, 1, 0, blockMessage("US")},
        {13, 1, 1, blockMessage("LE")},
        {1, 1, 2, blockMessage("DY")},
        {12, 1, 3, blockMessage("AI")},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Starts each case from the accepted state; the previous case may have left a refused
        // status or a differing count.
        SetUp();
        set(kStatusLocking, CDDCommonVariant(c.statusLocking));
        set(kOrderCodeAvailable, CDDCommonVariant(c.orderCodeAvailable));
        // Only the device's count is changed, to -3, while the module's stays 2. The odd value
        // makes it easy to see which of the two stands as source and which as target in the
        // locals.
        if (c.differingKind >= 0) set(kComparedCounts[c.differingKind].device, CDDCommonVariant(-3));
        set(linearisation(1), CDDCommonVariant(7));
        run(kPreWrite);
        const std::string where = std::to_string(c.statusLocking) + "/" + std::to_string(c.differingKind);
        // The compared counts: the device's -3 against the module's 2 for the differing kind.
        const bool counts = c.differingKind >= 0;
        std::vector<std::string> body = preparationStart();
        // differingKind + 1 comparisons are expected. For -1 that is none, because the refusal
        // comes before the counts; for 2 it is US, LE and DY, the last being the one that differs.
        const std::vector<std::string> compared = blockComparisons(static_cast<std::size_t>(c.differingKind + 1));
        // Refusals before the comparisons hand over 0 and 0. From the first comparison on, the
        // locals hold the values of the kind that differed, here -3 and 2.
        const std::vector<std::string> refused =
            refusal(c.orderCodeAvailable, c.statusLocking, counts ? -3 : 0, counts ? 2 : 0, c.message);
        body.insert(body.end(), compared.begin(), compared.end());
        body.insert(body.end(), refused.begin(), refused.end());
        EXPECT_TRUE(ran(body)) << where;
        expectPollingOff();
        // The flag started at 1 and was cleared at the beginning of the run; a refusal does not
        // raise it. The further checks show that channel 1, although a table, was not told and
        // that neither code nor active flag changed.
        EXPECT_EQ(intValue(kLocalAbort), 0) << where;
        EXPECT_EQ(intValue(status(1)), 5) << where;
        EXPECT_EQ(intValue(kLockingCode), 4321) << where;
        EXPECT_EQ(intValue(kDownloadActive), 0) << where;
    }
}

TEST_F(DownloadPreparationTest, StatesThatLetTheDownloadGoOn) {
    // These eleven states are the enumeration's 0 to 14 without 0, 6, 7 and 14, which the refusal
    // test covers. Together the two tests decide on all fifteen.
    for (const int state : {1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13}) {
        SetUp();
        set(kStatusLocking, CDDCommonVariant(state));
        run(kPreWrite);
        EXPECT_TRUE(ran(downloadPreparation(2, {}))) << state;
        EXPECT_EQ(intValue(kDownloadActive), 1) << state;
    }
}

TEST_F(DownloadPreparationTest, TableChannelsWithinTheBlockCountAreTold) {
    set(kLevelBlocks, CDDCommonVariant(3));
    set(linearisation(1), CDDCommonVariant(1));
    set(linearisation(2), CDDCommonVariant(7));
    set(linearisation(4), CDDCommonVariant(7));  // beyond the block count
    // Channel 3 keeps the type 0 from SetUp, so there are three kinds of skipped channel: another
    // type, no type set, and a table beyond the count. Only channel 2 reaches status 16.
    run(kPreWrite);
    EXPECT_TRUE(ran(downloadPreparation(3, {1, 7, 0, 7})));
    EXPECT_EQ(intValue(status(2)), 16);
    EXPECT_EQ(intValue(progress(2)), 0);
    for (const int k : {1, 3, 4}) {
        EXPECT_EQ(intValue(status(k)), 5) << k;
        EXPECT_EQ(intValue(progress(k)), 9) << k;
    }
}

TEST_F(DownloadPreparationTest, BlockCountLimitsTheChannels) {
    // The second number is how many channels must be asked for their type: none for 0 and -1, four
    // for 4, and ten for 12, where the limit of ten takes effect.
    for (const auto& [blocks, channels] : {std::pair{0, 0u}, std::pair{-1, 0u}, std::pair{4, 4u}, std::pair{12, 10u}}) {
        SetUp();
        set(kLevelBlocks, CDDCommonVariant(blocks));
        // All ten channels are tables, so a channel visited too many would add its status steps to
        // the log as well as its type fetch.
        for (int k = 1; k <= 10; ++k) set(linearisation(k), CDDCommonVariant(7));
        run(kPreWrite);
        EXPECT_TRUE(ran(downloadPreparation(blocks, std::vector<int>(10, 7)))) << blocks;
        EXPECT_EQ(count("getIntValue(LELinearisation_"), channels) << blocks;
        // A count without channels is no reason to refuse: the device is still unlocked and the
        // download marked.
        EXPECT_EQ(intValue(kDownloadActive), 1) << blocks;
    }
}

// A cancel that arrives during the checks (here with the last block-count read) stops the channel
// steps and the unlocking; any flag other than 0 counts as a cancel, not only the 1 of meth_abort.
TEST_F(DownloadPreparationTest, AbortFlagRaisedDuringTheRunSkipsChannelsAndUnlocking) {
    for (const int flag : {1, -1, 2, INT32_MIN}) {
        SetUp();
        set(kLevelBlocks, CDDCommonVariant(3));
        set(linearisation(1), CDDCommonVariant(7));
        // The answer to the AI count read carries the abort flag with it. Setting the flag before
        // the run would not do, because the preparation clears it at its start; it has to arrive
        // after that and before the first fetch of local_abort.
        host.script().readResults["read_RBActualNumberOfAIBlocks_DIAGNOSTIC"] = {
            {"local_abort", CDDCommonVariant(flag)}};
        run(kPreWrite);
        EXPECT_TRUE(ran(downloadPreparation(3, {7}, true))) << flag;
        EXPECT_EQ(intValue(status(1)), 5) << flag;
        // The code in RBLockingCode is the device's own 4321, so after a cancel there is nothing
        // to restore.
        EXPECT_EQ(intValue(kLockingCode), 4321) << flag;
        EXPECT_EQ(intValue(kDownloadActive), 0) << flag;
    }
}

// Only a flag of 0 means "no order code": every other value, outside 0 and 1 as well, lets the
// download go on.
TEST_F(DownloadPreparationTest, OnlyAnOrderCodeFlagOf0Refuses) {
    // The values beside 0 and 1 show that the test is for 0 and not for 1: an available flag of 2
    // or -1 lets the download go on like 1 does.
    for (const int available : {0, 1, 2, -1, INT32_MIN}) {
        SetUp();
        set(kOrderCodeAvailable, CDDCommonVariant(available));
        run(kPreWrite);
        EXPECT_TRUE(
            ran(available == 0 ? preparationStart() + refusal(0, 2, 0, 0, kNoOrderCode) : downloadPreparation(2, {})))
            << available;
        // The refusal expected above has the locking state 2 from SetUp and no counts, since the
        // order code is checked before the first count is read.
        EXPECT_EQ(intValue(kDownloadActive), available == 0 ? 0 : 1) << available;
    }
}

// The device's count of each compared kind must equal the module's: one block more or one fewer
// refuses the download with that kind's message, and no later kind is read.
TEST_F(DownloadPreparationTest, ABlockCountOneAwayFromTheModulesRefuses) {
    for (std::size_t kind = 0; kind < std::size(kComparedCounts); ++kind) {
        // The module's count is 2, so 1 and 3 are its direct neighbours. A comparison for "at
        // least" or "at most" would let one of the two pass.
        for (const int device : {1, 3}) {
            SetUp();
            set(kComparedCounts[kind].device, CDDCommonVariant(device));
            run(kPreWrite);
            const std::string where = std::string(kComparedCounts[kind].kind) + " " + std::to_string(device);
            // With kind 0 one comparison is expected and with kind 3 all four; the last one
            // compared is the one named in the message.
            EXPECT_TRUE(ran(preparationStart() + blockComparisons(kind + 1) +
                            refusal(1, 2, device, 2, blockMessage(kComparedCounts[kind].kind))))
                << where;
            EXPECT_EQ(intValue(kDownloadActive), 0) << where;
        }
    }
}

// The preparation compares the type the download is about to write, as the model holds it: only
// table tells the channel's linearisation tool.
TEST_F(DownloadPreparationTest, OnlyATableTypeTellsTheToolOfItsChannel) {
    // Unlike in the upload, no read command fetches the type: the value set in the model is the
    // one to be sent, so the test sets it there and scripts no answer.
    for (const int type : kEveryType) {
        SetUp();
        set(linearisation(1), CDDCommonVariant(type));
        run(kPreWrite);
        EXPECT_TRUE(ran(downloadPreparation(2, {type}))) << type;
        // For type 7 the channel ends at status 16 with progress 0, for other types the starting 5
        // and 9 remain.
        EXPECT_EQ(intValue(status(1)), type == 7 ? 16 : 5) << type;
        EXPECT_EQ(intValue(progress(1)), type == 7 ? 0 : 9) << type;
    }
}

// A failed command or message ends the run unless the caller asked to continue on errors.
TEST_F(DownloadPreparationTest, Failures) {
    // One scripted failure and its traces: how many reads were sent, whether the method aborted
    // itself, and what was left in the locking code and the active flag.
    struct Case {
        const char* operation;
        int nth;
        int statusLocking;  // 0 makes the run show message 1
        bool continueOnError;
        std::size_t reads;  // read commands sent
        bool aborted;       // abortMethod() called
        int lockingCode;
        int downloadActive;
    };
    // A complete preparation sends six reads: the locking state, four block counts and the locking
    // code. Read 3 is thus the second count and read 6 the saving of the code.
    const int unlock = settings::deviceUnlockCode();
    // The stopped write shows a state between the two ends: the unlock code is already in the
    // model because it is put before the write, but the download is not marked active. When the
    // saving read fails, stopping leaves 4321 in place.
    const Case cases[] = {
        {"sendReadCommand", 1, 0, false, 1, false, 4321, 0},  // no check after a failed state read
        {"sendReadCommand", 1, 2, true, 6, false, unlock, 1},
        {"sendReadCommand", 3, 2, false, 3, false, 4321, 0},  // LE block count
        {"sendReadCommand", 6, 2, false, 6, false, 4321, 0},  // saving the locking code
        {"sendReadCommand", 6, 2, true, 6, false, unlock, 1},
        {"sendWriteCommand", 1, 2, false, 6, false, unlock, 0},
        {"sendWriteCommand", 1, 2, true, 6, false, unlock, 1},
        {"displayMessage", 1, 0, false, 1, false, 4321, 0},
        {"displayMessage", 1, 0, true, 1, true, 4321, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        // Placed after SetUp(), which replaces the script and would take the failure away.
        host.script().fail(c.operation, c.nth);
        set(kStatusLocking, CDDCommonVariant(c.statusLocking));
        run(kPreWrite, 0, c.continueOnError);
        const std::string where =
            std::string(c.operation) + " " + std::to_string(c.nth) + (c.continueOnError ? " continuing" : " stopping");
        // Status 0 is refused with the write-protection message.
        const Lines complete =
            c.statusLocking == 0 ? preparationStart() + refusal(1, 0, 0, 0, kWriteProtect) : downloadPreparation(2, {});
        // A locking state of 0 ends in the refusal, any other one used here in the complete
        // preparation; the failure is then worked into whichever of the two applies.
        EXPECT_TRUE(ran(failedAt(complete, c.operation, c.nth, c.continueOnError))) << where;
        EXPECT_EQ(count("sendReadCommand"), c.reads) << where;
        // A run stopped by a failure ends with abortOnError(0) and not with abortMethod(). So only
        // the continued refusal, which gets past its failed message, counts one here.
        EXPECT_EQ(count("abortMethod()"), c.aborted ? 1u : 0u) << where;
        EXPECT_EQ(intValue(kLockingCode), c.lockingCode) << where;
        EXPECT_EQ(intValue(kDownloadActive), c.downloadActive) << where;
        expectPollingOff();
    }
}

// ---------------------------------------------------------------------------------------------
// Download completion

class DownloadCompletionTest : public TransferTest {
protected:
    // A download left by its preparation: flag active, the saved locking code differing from the
    // unlock code in RBLockingCode, table statuses at "EXIT_PRE_DOWNLOAD".
    void SetUp() override {
        // The work is in prepareDownload() so that the loops below can restore the starting state
        // without going through the base fixture's set-up again.
        TransferTest::SetUp();
        prepareDownload();
    }
    // The two codes differ on purpose: 7306 in RBLockingCode afterwards means that nothing was
    // restored, 1234 that the saved code came back.
    void prepareDownload() {
        host.script() = RuntimeScript{};
        set(kDownloadActive, CDDCommonVariant(1));
        set(kLocalAbort, CDDCommonVariant(0));
        set(kLockingCode, CDDCommonVariant(7306));
        set(kLockingCodeDiagnostic, CDDCommonVariant(1234));
        // Status 16 and progress 0 are what the preparation leaves for a table channel. Here all
        // ten get them, so an untouched channel is recognised by 16.
        prepareChannels(16, 0);
        for (int k = 1; k <= 10; ++k) set(linearisation(k), CDDCommonVariant(0));
        // The device gives back what was written.
        for (int k = 1; k <= 10; ++k) {
            const std::string n = std::to_string(k);
            // The answers match what sentTable() writes, type 7 and edit mode 240, so the
            // read-back check passes unless a test replaces one of them.
            host.script().readResults["read_LELinearisation_" + n] = {{"LELinearisation_" + n, CDDCommonVariant(7)}};
            host.script().readResults["read_LEEdit_" + n] = {{"LEEdit_" + n, CDDCommonVariant(240)}};
        }
    }
    // The commands sent, reads and writes together in their order. The cut is made after the first
    // parenthesis, so the closing one stays: an entry reads "write_XY_LE_Input_2_10)".
    std::vector<std::string> commands() const {
        std::vector<std::string> sent;
        for (const std::string& call : host.log().calls())
            if (call.find("Command(") != std::string::npos) sent.push_back(call.substr(call.find('(') + 1));
        return sent;
    }
};

TEST_F(DownloadCompletionTest, AbortedPreparationOnlyClearsTheFlag) {
    // Any flag other than 0 counts as an aborted preparation.
    for (const int flag : {1, -1, 2, INT32_MAX}) {
        // Level blocks and a table type are set as well, so that a completion overlooking the flag
        // would send commands and change channel 1's status.
        prepareDownload();
        set(kLocalAbort, CDDCommonVariant(flag));
        set(kLevelBlocks, CDDCommonVariant(3));
        set(linearisation(1), CDDCommonVariant(7));
        run(kPostWrite);
        // The block count is still fetched after the flag, but no channel is asked for its type
        // and the locking code is not written back. Only the active flag changes.
        const std::vector<std::string> expected = {
            "getMethodRuntime(7)",
            "runtime: beginMethod(7, post_write_WriteToDeviceMenu, 0)",
            "runtime: putIntValue(is_DownloadActive, 0)",
            "runtime: commitValues()",
            "runtime: getIntValue(local_abort)",
            "runtime: getIntValue(RBActualNumberOfLEBlocks)",
            "runtime: getMethodResult()",
            "runtime: deleted",
        };
        EXPECT_EQ(host.log().calls(), expected) << flag;
        // The code is not restored: it keeps 7306 and not the 1234 held by the twin.
        EXPECT_EQ(intValue(kLockingCode), 7306) << flag;
        EXPECT_EQ(intValue(status(1)), 16) << flag;
    }
}

TEST_F(DownloadCompletionTest, WithoutLevelBlocksOnlyTheLockingCodeIsRestored) {
    for (const int blocks : {0, -2}) {
        set(kLevelBlocks, CDDCommonVariant(blocks));
        set(linearisation(1), CDDCommonVariant(7));
        run(kPostWrite);
        // The type 7 given for channel 1 has no effect, since for 0 and -2 the channel loop does
        // not start; what remains is the copy and the write of the locking code.
        EXPECT_TRUE(ran(downloadCompletion(blocks, {7}))) << blocks;
        EXPECT_EQ(intValue(kLockingCode), 1234);
        EXPECT_EQ(intValue(kDownloadActive), 0);
    }
}

TEST_F(DownloadCompletionTest, TableChannelsAreSentAgainInTheirFixedSequence) {
    set(kLevelBlocks, CDDCommonVariant(3));
    set(linearisation(1), CDDCommonVariant(7));
    set(linearisation(2), CDDCommonVariant(1));
    set(linearisation(3), CDDCommonVariant(7));
    set(linearisation(4), CDDCommonVariant(7));  // beyond the block count
    set(progress(2), CDDCommonVariant(4));
    run(kPostWrite);
    EXPECT_TRUE(ran(downloadCompletion(3, {7, 1, 7, 7})));
    // Two table channels with 38 commands each and the final write of the locking code: 2 * 38 + 1
    // = 77. Channel 2 is no table and adds none.
    EXPECT_EQ(commands().size(), 77u);
    for (const auto& [k, expected] : {std::pair{1, 18}, std::pair{2, 16}, std::pair{3, 18}, std::pair{4, 16}})
        EXPECT_EQ(intValue(status(k)), expected) << k;
    // The progress of channel 2 was set to 4 beforehand, unlike the 0 a sent channel ends with, so
    // the 4 proves that it was skipped.
    EXPECT_EQ(intValue(progress(2)), 4);
    // Edit mode and table status are left in the model with the values written to the device, 240
    // and 0.
    EXPECT_EQ(intValue(ids::LEEdit_1), 240);
    EXPECT_EQ(intValue(ids::LEStatusTable_1), 0);
    EXPECT_EQ(intValue(kLockingCode), 1234);
    EXPECT_EQ(intValue(kDownloadActive), 0);
}

// The table test against every type the model holds: only a table channel is sent again.
TEST_F(DownloadCompletionTest, OnlyATableTypeIsSentAgain) {
    for (const int type : kEveryType) {
        prepareDownload();
        set(kLevelBlocks, CDDCommonVariant(1));
        set(linearisation(1), CDDCommonVariant(type));
        run(kPostWrite);
        // The scripted read-back gives 7 and 240 in all rounds. It is used only for the table
        // type, as no other type leads to a read command.
        EXPECT_TRUE(ran(downloadCompletion(1, {type}))) << type;
        EXPECT_EQ(intValue(status(1)), type == 7 ? 18 : 16) << type;
        // The locking code is restored in all rounds, since the type decides only about the
        // channel's own steps.
        EXPECT_EQ(intValue(kLockingCode), 1234) << type;
    }
}

// The read-back check against every value the device may give back: each enumerator of the type
// other than table and of the edit mode other than manual (read 0, semi-automatic 241, delete 3),
// and values outside both enumerations, the neighbours of the expected value among them. Each
// cancels the download at that channel.
TEST_F(DownloadCompletionTest, ReadBackThatDiffersCancelsTheDownload) {
    struct Case {
        const char* variable;
        int value;
    };
    // Built at run time from the shared value lists: the type list contains 7, which would be the
    // right answer and is left out, whereas the edit list comes without its expected value.
    std::vector<Case> cases;
    for (const int type : kEveryType)
        if (type != 7) cases.push_back({"LELinearisation_2", type});
    for (const int edit : kEveryEditButManual) cases.push_back({"LEEdit_2", edit});
    for (const Case& c : cases) {
        // Puts back the right answers of all channels, so the one replaced in the previous round
        // does not cancel this one.
        prepareDownload();
        set(kLevelBlocks, CDDCommonVariant(3));
        for (int k = 1; k <= 3; ++k) set(linearisation(k), CDDCommonVariant(7));
        const std::string variable = c.variable;
        const std::string where = variable + " " + std::to_string(c.value);
        // Only channel 2's answer is replaced, and only for the one variable. Channel 1 is
        // therefore sent in full before the cancel, and channel 3 would have passed had the run
        // reached it.
        host.script().readResults["read_" + variable] = {{variable, CDDCommonVariant(c.value)}};
        run(kPostWrite);
        // A wrong edit mode is found one fetch later than a wrong type, so the expected logs
        // differ by one line.
        const ReadBack readBack = variable == "LEEdit_2" ? ReadBack::EditDiffers : ReadBack::TypeDiffers;
        EXPECT_TRUE(ran(downloadCompletion(3, {7, 7, 7}, 2, readBack))) << where;
        // The three statuses show where the run ended: 18 for the finished channel 1, 6 for the
        // cancelled channel 2 and the original 16 for channel 3.
        EXPECT_EQ(intValue(status(1)), 18) << where;
        EXPECT_EQ(intValue(status(2)), 6) << where;
        EXPECT_EQ(intValue(status(3)), 16) << where;
        // The cancel comes before the restoring step, so the code stays at 7306; the active flag
        // is 0 all the same, because it is cleared first.
        EXPECT_EQ(intValue(kLockingCode), 7306) << where;
        EXPECT_EQ(intValue(kDownloadActive), 0) << where;
    }
}

TEST_F(DownloadCompletionTest, FailedPointWrite) {
    // Channel 1 sends 36 write commands; point 10 of channel 2 is the 50th.
    for (const bool continueOnError : {false, true}) {
        prepareDownload();
        // The count on channel 2 goes 36 from channel 1, then type, edit mode and unit as writes
        // 37 to 39, then point 0 as write 40 and point 10 as write 50.
        host.script().fail("sendWriteCommand", 50);
        set(kLevelBlocks, CDDCommonVariant(3));
        for (int k = 1; k <= 3; ++k) set(linearisation(k), CDDCommonVariant(7));
        run(kPostWrite, 0, continueOnError);
        EXPECT_TRUE(ran(failedAt(downloadCompletion(3, {7, 7, 7}), "sendWriteCommand", 50, continueOnError)))
            << continueOnError;
        if (!continueOnError) {
            // Ten points, 0 to 9, were finished when point 10 failed. Status 17 is the one set at
            // the channel's start; no other status follows until all points are through.
            EXPECT_EQ(intValue(progress(2)), 10);
            EXPECT_EQ(intValue(status(2)), 17);
            // The table's abort method was registered before the first point, and its removal
            // comes after the last one. A run stopped between them never removes it.
            EXPECT_EQ(count("removeAbortMethod(abort_WriteTableToDevice_01)"), 0u);
            // The failing write was itself sent and is the last command of the run: neither a
            // further point nor the locking code follows.
            EXPECT_EQ(commands().back(), "write_XY_LE_Input_2_10)");
            EXPECT_EQ(intValue(kLockingCode), 7306);
        } else {
            EXPECT_EQ(intValue(progress(2)), 0);
            EXPECT_EQ(intValue(status(2)), 18);
            EXPECT_EQ(intValue(status(3)), 18);
            // The failed write still counts as sent, so the number is that of a run without
            // failure: three channels with 38 commands and the locking code, 115 in all.
            EXPECT_EQ(commands().size(), 38u * 3 + 1);
            EXPECT_EQ(intValue(kLockingCode), 1234);
        }
    }
}

}  // namespace
