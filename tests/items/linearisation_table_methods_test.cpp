// The linearisation table methods: their calculators, and the runs of ReadTableFromDevice_nn,
// WriteTableToDevice_nn and abort_WriteTableToDevice_nn through the scripted runtime (complete,
// failing, refused and aborted).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "definitions/item_ids.h"
#include "tests/items/linearisation_values.h"
#include "tests/support/built_module.h"

namespace {

// Checks the methods that read, write and abort a linearisation table by comparing the runtime
// calls of each scripted run with a list built from item names. The builders near the top give the
// list of a complete read or write; two helpers cut such a list short, for a failed command or for
// a refused write, and framed() wraps the result as one method run. The fixture scripts what the
// device answers, and status and progress are read back from the host's model afterwards. Tables
// are numbered 0 to 9 in the method names, while the device items use 1 to 10.
std::int32_t readId(int nn) { return 3281 + 3 * nn; }
// The three methods of a table have neighbouring IDs in the order read, abort, write, hence the
// step of 3. Table 9 has 3308, 3309 and 3310.
std::int32_t abortId(int nn) { return 3282 + 3 * nn; }
std::int32_t writeId(int nn) { return 3283 + 3 * nn; }

std::string two(int nn) {
    // Twelve characters hold the longest int, the eleven of -2147483648, and the terminating null.
    char digits[12];
    std::snprintf(digits, sizeof digits, "%02d", nn);
    return digits;
}

// The runtime calls a run makes, written from the items' names (not their IDs), so that the
// expected lists check the ID arithmetic of the methods as well as their order.
class Calls {
public:
    // Returns the object itself, so a builder can chain calls in the order the runtime should see
    // them.
    Calls& add(const std::string& call) {
        lines.push_back(call);
        return *this;
    }
    Calls& put(const std::string& variable, int value) {
        return add("putLongValue(" + variable + ", " + std::to_string(value) + ")");
    }
    Calls& commit() { return add("commitValues()"); }
    // A value with a commit of its own. Where two values share one commit, the builders use put()
    // twice and then commit(), because the place of each commit is part of what is compared.
    Calls& putCommit(const std::string& variable, int value) { return put(variable, value).commit(); }
    // A command is followed at once by the check of its outcome, so it takes two lines. Keeping
    // them together lets failedAt() replace the check by cutting just after the command.
    Calls& command(const std::string& kind, const std::string& name, bool failed = false) {
        add(kind + "(" + name + ")");
        return add(std::string("lastCallFailed() -> ") + (failed ? "true" : "false"));
    }
    // Only setting C differs between the two directions: the read passes 0 and the write passes 1.
    Calls& settings(int c) {
        return add("setTransferSettingA(127, 1)")
            .add("setTransferSettingD(1)")
            .add("setTransferSettingC(" + std::to_string(c) + ")")
            .add("setTransferSettingB(-1, 0)");
    }

    std::vector<std::string> lines;
};

// The whole run of `method` with `body`, aborted or not.
std::vector<std::string> framed(const std::string& method, std::vector<std::string> body, bool aborted,
                                std::int32_t value = 0) {
    // The abort status comes after the body's last statement. The tests of aborted runs expect the
    // same -2 as the result of run().
    if (aborted) body.push_back("setAbortStatus(-2)");
    return call_lists::methodRun(method, body, value);
}

// The statements of a complete read of table nn; every command fails when `failing`.
std::vector<std::string> completeRead(int nn, bool failing = false) {
    // The callbacks carry the table number from 0 in two digits, the device items the number from
    // 1 without padding: table 5 uses StatusCallback_05 but read_LELevelUnit16_6.
    const std::string status = "StatusCallback_" + two(nn), progress = "ProgressCallback_" + two(nn);
    const std::string k = std::to_string(nn + 1);
    Calls c;
    // The read commits status 0 before the transfer settings and 7 after them. It does not touch
    // the progress here, so an old progress value stays until the first point has been read.
    c.putCommit(status, 0).settings(0).putCommit(status, 7);
    c.command("sendReadCommand", "read_LELevelUnit16_" + k, failing);
    c.command("sendReadCommand", "read_LECustomerUnit16_" + k, failing);
    // Progress counts finished points and is committed after the check of each one. A failure at
    // point i therefore leaves i behind, and the last point brings it to 32.
    for (int i = 0; i < 32; ++i)
        c.command("sendReadCommand", "read_XY_LE_Input_" + k + "_" + std::to_string(i), failing)
            .putCommit(progress, i + 1);
    c.putCommit(progress, 0).putCommit(status, 8);
    return c.lines;
}

// The statements of a complete write of table nn; every command fails when `failing`.
std::vector<std::string> completeWrite(int nn, bool failing = false) {
    const std::string status = "StatusCallback_" + two(nn), progress = "ProgressCallback_" + two(nn);
    const std::string k = std::to_string(nn + 1), abortMethod = "abort_WriteTableToDevice_" + two(nn);
    Calls c;
    // Here the settings come first, unlike in the read. Status 0 has its own commit, then status 9
    // and progress 0 share one, so a run that fails at its first command already shows both.
    c.settings(1).putCommit(status, 0).put(status, 9).put(progress, 0).commit();
    // The locking status is fetched only after the command that reads it, and this getLongValue is
    // the point at which the write may be refused. Nothing has been sent to change the device by
    // then.
    c.command("sendReadCommand", "read_RBStatusLocking", failing).add("getLongValue(RBStatusLocking)");
    // Type 7 (table) and edit mode 240 (manual) are committed first and then sent, one after the
    // other. The two read commands that follow ask the device what it really took over.
    c.putCommit("LELinearisation_" + k, 7).command("sendWriteCommand", "write_LELinearisation_" + k, failing);
    c.putCommit("LEEdit_" + k, 240).command("sendWriteCommand", "write_LEEdit_" + k, failing);
    c.command("sendReadCommand", "read_LELinearisation_" + k, failing)
        .command("sendReadCommand", "read_LEEdit_" + k, failing);
    // Both values have been read from the device before either is looked at. The type is looked at
    // first, so a wrong type ends the run before the edit mode is fetched.
    c.add("getLongValue(LELinearisation_" + k + ")").add("getLongValue(LEEdit_" + k + ")");
    // The first name is the target and the second the source: the unit chosen in the _LOCAL
    // variable goes into the device variable, which is committed before it is sent.
    c.add("copyValue(LECustomerUnit16_" + k + ", LECustomerUnit16_" + k + "_LOCAL)").commit();
    c.command("sendWriteCommand", "write_LECustomerUnit16_" + k, failing);
    // The abort method is registered just for the span in which the points are written. A command
    // that fails before this line leaves none registered, and one that fails within the loop
    // leaves it registered.
    c.add("addAbortMethod(" + abortMethod + ")");
    for (int i = 0; i < 32; ++i)
        c.command("sendWriteCommand", "write_XY_LE_Input_" + k + "_" + std::to_string(i), failing)
            .putCommit(progress, i + 1);
    c.add("removeAbortMethod(" + abortMethod + ")");
    // Activation starts with status 19, after the abort method has been removed. Progress still
    // stands at 32 and goes back to 0 only in the last lines.
    c.putCommit(status, 19)
        .putCommit("LEStatusTable_" + k, 0)
        .command("sendWriteCommand", "write_LEStatusTable_" + k, failing);
    c.putCommit(status, 20).add("copyValue(RBLockingCode, RBLockingCode_DIAGNOSTIC)").commit();
    c.command("sendWriteCommand", "write_RBLockingCode", failing);
    c.putCommit(progress, 0).putCommit(status, 10);
    return c.lines;
}

// A run that a failed command ended: the complete run's calls up to that command, its failed
// check, abortOnError(0) and no further statement.
std::vector<std::string> failedAt(std::vector<std::string> complete, const std::string& command) {
    const auto at = std::find(complete.begin(), complete.end(), command);
    EXPECT_NE(at, complete.end()) << command;
    // Cuts after the command itself, so its "lastCallFailed() -> false" line goes too and the line
    // with true takes its place. The abort status is not added here but by framed().
    complete.erase(at + 1, complete.end());
    complete.push_back("lastCallFailed() -> true");
    complete.push_back("abortOnError(0)");
    return complete;
}

// A write refused after the value read by `lastRead`: the status DOWNLOAD_CANCELED and abortMethod.
std::vector<std::string> refusedAfter(std::vector<std::string> complete, const std::string& lastRead,
                                      const std::string& status) {
    const auto at = std::find(complete.begin(), complete.end(), lastRead);
    EXPECT_NE(at, complete.end()) << lastRead;
    // The value that was read is the last call kept. A refusal rests on that value and not on a
    // failed command, so no check and no abortOnError line follow it.
    complete.erase(at + 1, complete.end());
    Calls tail;
    tail.putCommit(status, 6).add("abortMethod()");
    complete.insert(complete.end(), tail.lines.begin(), tail.lines.end());
    return complete;
}

// Adds the scripted device answers and short access to a table's two callback variables. The
// script and the model live in the host, so tests that loop over failures put a new script in
// place before each run.
class LinearisationTableMethodsTest : public BuiltModuleTest {
protected:
    // The device's answers to the write's checks, as the host holds them.
    void device(int nn, std::int32_t locking, std::int32_t linearisation = 7, std::int32_t edit = 240) {
        // Each answer is tied to its read command and names the variable that the command fills.
        // The defaults 7 and 240 are the values the write asks for, so a test need only name the
        // one it wants to differ.
        const std::string k = std::to_string(nn + 1);
        host.script().readResults["read_RBStatusLocking"] = {{"RBStatusLocking", CDDCommonVariant(locking)}};
        host.script().readResults["read_LELinearisation_" + k] = {
            {"LELinearisation_" + k, CDDCommonVariant(linearisation)}};
        host.script().readResults["read_LEEdit_" + k] = {{"LEEdit_" + k, CDDCommonVariant(edit)}};
    }
    // Seven variables belong to each table, status first and progress second: table 5 has 3236 and
    // 3237.
    std::int32_t status(int nn) { return host.model().value(3201 + 7 * nn).getLong(); }
    std::int32_t progress(int nn) { return host.model().value(3202 + 7 * nn).getLong(); }
};

// The exact order of calls for one write method; the next test covers the results for all thirty
// methods. The label has two spaces before its two digits.
TEST_F(LinearisationTableMethodsTest, CalculatorSetsClassLabelAccessThenValidity) {
    const std::vector<std::string> expected = concat({
        resetClassLines("CDDMethodClass"),
        {
            "CDDMethodClass::putClassInfo(14,true)",
            "CDDMethod::putLabel(\"WriteTableToDevice_  06\")",
            "CDDMethod::putAccess(0)",
            "CDDMethod::putValidity(true)",
            "CDDObject::putAttributesAvailable(true)",
        },
    });
    EXPECT_EQ(trace(writeId(6)), expected);
}

TEST_F(LinearisationTableMethodsTest, EveryMethodHasItsLabelAndOnlyClass14) {
    // Pairs the ID function of a kind with the fixed part of its label, to which the loop adds the
    // two digits.
    const std::vector<std::pair<std::int32_t (*)(int), std::string>> kinds = {{readId, "ReadTableFromDevice_  "},
                                                                              {abortId, "abort_WriteTableToDevice_  "},
                                                                              {writeId, "WriteTableToDevice_  "}};
    for (int nn = 0; nn < 10; ++nn) {
        for (const auto& [id, label] : kinds) {
            // A method that arrives with class 2 set comes back with it clear.
            item = fresh(id(nn));
            static_cast<CDDMethod*>(item.get())->getClass()->putClassInfo(static_cast<enumDDMethodClass>(2), true);
            // The calculation must hand back the very object it was given, since the checks below
            // read that object.
            ASSERT_EQ(calculation.calculateAttributes(kContext, item.get()), item.get());
            const auto& method = *static_cast<const CDDMethod*>(item.get());
            EXPECT_EQ(text(method.getLabel()), label + two(nn));
            EXPECT_EQ(method.getClass()->getClassInfo(14), true) << id(nn);
            EXPECT_EQ(method.getClass()->getClassInfo(2), false) << id(nn);
            EXPECT_EQ(method.getAccess(), static_cast<enumDDAccessType>(0)) << id(nn);
            EXPECT_EQ(method.getValidity(), true) << id(nn);
            EXPECT_TRUE(method.isAttributesAvailable());
        }
    }
}

TEST_F(LinearisationTableMethodsTest, ReadBringsUnitsAndPointsOfItsChannel) {
    for (const int nn : {0, 5, 9}) {
        // A result other than 0 shows that a completed run returns what the runtime reports and
        // not a fixed value. The 123 passed to run() must turn up in the frame of the call list.
        host.script().methodResult = 11;
        EXPECT_EQ(run(readId(nn), 123), 11);
        EXPECT_TRUE(call_lists::same(host.log().calls(),
                                     framed("ReadTableFromDevice_" + two(nn), completeRead(nn), false, 123)))
            << nn;
        EXPECT_EQ(status(nn), 8);
        EXPECT_EQ(progress(nn), 0);
    }
}

TEST_F(LinearisationTableMethodsTest, AFailedReadEndsTheRunThere) {
    struct Case {
        // Two unit reads come before the points, so point i is read command i + 3: the 8th command
        // reads point 5 and the 34th reads point 31.
        int nth;  // which sendReadCommand fails
        std::string command;
        std::int32_t progress;  // what the run leaves
    };
    // clang-format off
    const std::vector<Case> cases = {
        {1, "sendReadCommand(read_LELevelUnit16_6)", 99},
        {2, "sendReadCommand(read_LECustomerUnit16_6)", 99},
        {3, "sendReadCommand(read_XY_LE_Input_6_0)", 99},
        {8, "sendReadCommand(read_XY_LE_Input_6_5)", 5},
        {34, "sendReadCommand(read_XY_LE_Input_6_31)", 31},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Puts an empty script in place, as the failure set for the case before would otherwise
        // still apply.
        host.script() = RuntimeScript{};
        host.script().fail("sendReadCommand", c.nth);
        set(3202 + 7 * 5, CDDCommonVariant(std::int32_t{99}));  // ProgressCallback_05 before the run
        EXPECT_EQ(run(readId(5)), -2);
        EXPECT_TRUE(call_lists::same(host.log().calls(),
                                     framed("ReadTableFromDevice_05", failedAt(completeRead(5), c.command), true)))
            << c.command;
        // The run stops without a closing status, so 7 from its start remains.
        EXPECT_EQ(status(5), 7) << c.command;
        EXPECT_EQ(progress(5), c.progress) << c.command;
    }
}

TEST_F(LinearisationTableMethodsTest, ContinueOnErrorPassesEveryFailureOver) {
    // Without a number, the failure applies to every command of that name.
    host.script().fail("sendReadCommand");
    host.script().fail("sendWriteCommand");
    device(0, 3);
    // The device's values are already those the checks want, as the failed reads bring nothing.
    set(8088, CDDCommonVariant(std::int32_t{3}));
    set(8371, CDDCommonVariant(std::int32_t{7}));
    set(8378, CDDCommonVariant(std::int32_t{240}));
    // The third argument is continueOnError. Each check then reports true, yet the list holds all
    // statements of the complete run and no abortOnError line.
    run(readId(0), 0, true);
    EXPECT_TRUE(call_lists::same(host.log().calls(), framed("ReadTableFromDevice_00", completeRead(0, true), false)));
    EXPECT_EQ(status(0), 8);
    run(writeId(0), 0, true);
    EXPECT_TRUE(call_lists::same(host.log().calls(), framed("WriteTableToDevice_00", completeWrite(0, true), false)));
    EXPECT_EQ(status(0), 10);
    EXPECT_EQ(progress(0), 0);
}

TEST_F(LinearisationTableMethodsTest, WriteSwitchesChecksWritesPointsAndActivates) {
    for (const int nn : {0, 9}) {
        device(nn, 3);
        set(3206 + 7 * nn, CDDCommonVariant(std::int32_t{1234}));  // LECustomerUnit16_k_LOCAL
        set(ids::RBLockingCode_DIAGNOSTIC, CDDCommonVariant(std::int32_t{2457}));
        host.script().methodResult = 5;
        EXPECT_EQ(run(writeId(nn), 77), 5);
        EXPECT_TRUE(
            call_lists::same(host.log().calls(), framed("WriteTableToDevice_" + two(nn), completeWrite(nn), false, 77)))
            << nn;
        EXPECT_EQ(status(nn), 10);
        EXPECT_EQ(progress(nn), 0);
        // Device items of neighbouring channels lie 188 IDs apart, so table 9 has its unit at
        // 10064 and its table status at 10071.
        EXPECT_EQ(host.model().value(8372 + 188 * nn).getLong(), 1234);  // LECustomerUnit16_k
        EXPECT_EQ(host.model().value(8379 + 188 * nn).getLong(), 0);     // LEStatusTable_k
        EXPECT_EQ(host.model().value(ids::RBLockingCode).getLong(), 2457);
    }
}

TEST_F(LinearisationTableMethodsTest, LockingStatusDecidesWhetherTheWriteGoesOn) {
    // 99, -1 and the saturated ends name no state of the status (0..14): refused as well.
    for (const std::int32_t locking : {0, 6, 7, 14, 1, 2, 3, 5, 8, 12, 13, 99, -1, INT32_MAX, INT32_MIN}) {
        // Worked out here from the number alone: 0, 6, 7, 14 and whatever lies outside 0 to 14
        // refuse the write. The other values in the list, such as 3 or 12, let it run to the end.
        const bool refused =
            locking == 0 || locking == 6 || locking == 7 || locking == 14 || locking < 0 || locking > 14;
        device(0, locking);
        // Whatever continueOnError says.
        for (const bool continueOnError : {false, true}) {
            // A refusal is a decision of the method itself, not a failed command, so
            // continueOnError must not carry the run past it.
            run(writeId(0), 0, continueOnError);
            const std::vector<std::string> expected =
                refused ? refusedAfter(completeWrite(0), "getLongValue(RBStatusLocking)", "StatusCallback_00")
                        : completeWrite(0);
            EXPECT_TRUE(call_lists::same(host.log().calls(), framed("WriteTableToDevice_00", expected, refused)))
                << locking;
            EXPECT_EQ(status(0), refused ? 6 : 10) << locking;
        }
    }
}

TEST_F(LinearisationTableMethodsTest, AReadBackOtherThanTableAndManualRefusesTheWrite) {
    struct Case {
        std::int32_t linearisation, edit;
        std::string lastRead;  // the last getLongValue before the refusal
    };
    // In the third case both values are wrong. The run must stop at the type, so the edit mode is
    // never fetched.
    for (const Case& c : {Case{1, 240, "getLongValue(LELinearisation_3)"}, Case{7, 0, "getLongValue(LEEdit_3)"},
                          Case{1, 0, "getLongValue(LELinearisation_3)"}}) {
        device(2, 3, c.linearisation, c.edit);
        EXPECT_EQ(run(writeId(2)), -2);
        EXPECT_TRUE(call_lists::same(
            host.log().calls(),
            framed("WriteTableToDevice_02", refusedAfter(completeWrite(2), c.lastRead, "StatusCallback_02"), true)))
            << c.lastRead;
        EXPECT_EQ(status(2), 6);
        EXPECT_EQ(progress(2), 0);
    }
}

// The read-back check against every value the device may give back: each enumerator of the type
// and of the edit mode, and values outside both enumerations (tests/items/linearisation_values.h).
// Only table and manual let the write go on; any other value refuses it, whatever continueOnError
// says.
TEST_F(LinearisationTableMethodsTest, EveryReadBackButTableAndManualRefusesTheWrite) {
    struct Case {
        std::int32_t linearisation, edit;
    };
    std::vector<Case> cases;
    for (const std::int32_t linearisation : linearisation_values::kEveryType) cases.push_back({linearisation, 240});
    for (const std::int32_t edit : linearisation_values::kEveryEditButManual) cases.push_back({7, edit});
    for (const Case& c : cases) {
        for (const bool continueOnError : {false, true}) {
            const std::string where = std::to_string(c.linearisation) + "/" + std::to_string(c.edit) +
                                      (continueOnError ? " continuing" : " stopping");
            device(4, 3, c.linearisation, c.edit);
            set(3202 + 7 * 4, CDDCommonVariant(std::int32_t{99}));  // ProgressCallback_04 before the run
            run(writeId(4), 0, continueOnError);
            // The list of types is not narrowed to wrong values here, so the expected outcome is
            // worked out for each pair.
            const bool goesOn = c.linearisation == 7 && c.edit == 240;
            const std::string lastRead =
                c.linearisation != 7 ? "getLongValue(LELinearisation_5)" : "getLongValue(LEEdit_5)";
            const std::vector<std::string> expected =
                goesOn ? completeWrite(4) : refusedAfter(completeWrite(4), lastRead, "StatusCallback_04");
            EXPECT_TRUE(call_lists::same(host.log().calls(), framed("WriteTableToDevice_04", expected, !goesOn)))
                << where;
            EXPECT_EQ(status(4), goesOn ? 10 : 6) << where;
            // Either way the result is 0: a complete write resets the progress at its end, and a
            // refused one has already replaced the 99 at its start.
            EXPECT_EQ(progress(4), 0) << where;
        }
    }
}

TEST_F(LinearisationTableMethodsTest, AFailedWriteCommandEndsTheRunThere) {
    struct Case {
        std::string operation;
        // Reads and writes are counted apart. Among the writes, 1 to 3 are type, edit mode and
        // unit, 4 to 35 the points, 36 the table status and 37 the locking code; the 9th is
        // therefore point 5.
        int nth;
        std::string command;
        std::int32_t status, progress;
    };
    const std::vector<Case> cases = {
        {"sendReadCommand", 1, "sendReadCommand(read_RBStatusLocking)", 9, 0},
        {"sendWriteCommand", 1, "sendWriteCommand(write_LELinearisation_1)", 9, 0},
        {"sendWriteCommand", 2, "sendWriteCommand(write_LEEdit_1)", 9, 0},
        {"sendReadCommand", 2, "sendReadCommand(read_LELinearisation_1)", 9, 0},
        {"sendReadCommand", 3, "sendReadCommand(read_LEEdit_1)", 9, 0},
        {"sendWriteCommand", 3, "sendWriteCommand(write_LECustomerUnit16_1)", 9, 0},
        {"sendWriteCommand", 9, "sendWriteCommand(write_XY_LE_Input_1_5)", 9, 5},  // abort method left registered
        {"sendWriteCommand", 36, "sendWriteCommand(write_LEStatusTable_1)", 19, 32},
        {"sendWriteCommand", 37, "sendWriteCommand(write_RBLockingCode)", 20, 32},
    };
    for (const Case& c : cases) {
        host.script() = RuntimeScript{};
        // The answers are part of the script, so they must be set after it is replaced.
        device(0, 3);
        host.script().fail(c.operation, c.nth);
        EXPECT_EQ(run(writeId(0)), -2);
        EXPECT_TRUE(call_lists::same(host.log().calls(),
                                     framed("WriteTableToDevice_00", failedAt(completeWrite(0), c.command), true)))
            << c.command;
        EXPECT_EQ(status(0), c.status) << c.command;
        // A failure during activation leaves 32, because the points are done and the closing reset
        // is not reached.
        EXPECT_EQ(progress(0), c.progress) << c.command;
    }
}

TEST_F(LinearisationTableMethodsTest, AbortMarksTheTableInvalidWhateverTheRunAsks) {
    for (const int nn : {0, 9}) {
        for (const bool continueOnError : {false, true}) {
            host.script().fail("sendWriteCommand");  // no effect: the body sends nothing
            // The abort method completes like a normal run: it returns 0, not -2, and its list
            // holds no abort status.
            EXPECT_EQ(run(abortId(nn), 4, continueOnError), 0);
            Calls body;
            // Status 21 and progress 0 share a single commit, and no transfer settings or commands
            // surround them.
            body.put("StatusCallback_" + two(nn), 21).put("ProgressCallback_" + two(nn), 0).commit();
            EXPECT_TRUE(call_lists::same(host.log().calls(),
                                         framed("abort_WriteTableToDevice_" + two(nn), body.lines, false, 4)));
            EXPECT_EQ(status(nn), 21);
            EXPECT_EQ(progress(nn), 0);
        }
    }
}

}  // namespace
