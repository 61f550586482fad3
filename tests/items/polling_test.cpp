// Polling of the level calibration values: the attributes of the poll switch, stored copy,
// counter and check method of every member, and check runs through the scripted runtime.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/built_module.h"

namespace {

// One polling member: its four items and the calibration value it watches.
struct Member {
    const char* name;  // e.g. "LEEmptyValue_1"
    // Id of the poll switch; the other three items follow directly. For LEEmptyValue_1 they are
    // 1727 switch, 1728 stored copy, 1729 counter and 1730 check method, and 1731 starts
    // LEFullValue_1.
    std::int32_t first;
    // Given separately because it lies in another id range with another step: 188 per channel,
    // against 8 for the polling items.
    std::int32_t calibrationValue;

    std::int32_t pollSwitch() const { return first; }
    std::int32_t storedCopy() const { return first + 1; }
    std::int32_t counter() const { return first + 2; }
    std::int32_t checkMethod() const { return first + 3; }
    // The host's model is addressed by id, but the runtime calls in the log carry names, so a
    // member has to supply both.
    std::string pollSwitchName() const { return std::string("poll_") + name; }
    std::string storedCopyName() const { return std::string(name) + "_DIAGNOSTICS"; }
    std::string counterName() const { return std::string("CyclesFor") + name; }
};

// First, middle (channel 6 starts the second half) and last members, both values.
const Member kEmpty1{"LEEmptyValue_1", 1727, 8366};
// The ids can be checked from channel 1: channel 6 is 5 steps on, so its full value polls at 1731
// + 5 * 8 = 1771 and watches 8367 + 5 * 188 = 9307.
const Member kFull1{"LEFullValue_1", 1731, 8367};
const Member kEmpty6{"LEEmptyValue_6", 1767, 9306};
const Member kFull6{"LEFullValue_6", 1771, 9307};
const Member kEmpty10{"LEEmptyValue_10", 1799, 10058};
const Member kFull10{"LEFullValue_10", 1803, 10059};
const Member kMembers[] = {kEmpty1, kFull1, kEmpty6, kFull6, kEmpty10, kFull10};

// A test sets the member's values with state(), runs check(), compares the calls with stopped() or
// counted(), and reads the outcome back with current().
class PollingTest : public BuiltModuleTest {
protected:
    // The member's state as the host holds it.
    void state(const Member& m, std::int32_t pollSwitch, float copy, float value, std::int32_t count) {
        // All four values are written each time, so nothing that an earlier check left in the
        // model reaches the next case.
        host.model().setValue(m.pollSwitch(), CDDCommonVariant(pollSwitch));
        host.model().setValue(m.storedCopy(), CDDCommonVariant(copy));
        host.model().setValue(m.calibrationValue, CDDCommonVariant(value));
        host.model().setValue(m.counter(), CDDCommonVariant(count));
    }

    // Runs the member's check and returns the host calls it made.
    std::vector<std::string> check(const Member& m, bool continueOnError = false) {
        // Cleared first so that the result holds this run alone. Building the method afterwards
        // adds nothing, since a check method is built without host calls.
        host.log().clear();
        const std::unique_ptr<CDDObject> method = fresh(m.checkMethod());
        host.script().methodResult = 5;
        // The scripted result 5 must come back unchanged. 3 and 11 are passed on to the runtime,
        // and expectedRun() repeats both, so they have to be changed together.
        EXPECT_EQ(calculation.executeMethod(3, method.get(), 11, continueOnError), 5);
        return host.log().calls();
    }

    // For the poll switch and the counter, which hold whole numbers; the stored copy and the
    // calibration value are floats.
    std::int32_t current(std::int32_t id) { return host.model().value(id).getLong(); }

    // The runtime calls of a check: begin, the three reads, then the given writes, one commit, end.
    static std::vector<std::string> expectedRun(const Member& m, const std::vector<std::string>& writes) {
        // All three reads come before the first write, and the counter is read even when the two
        // floats already differ. The poll switch is not read at all.
        std::vector<std::string> body = {
            "getFloatValue(" + m.storedCopyName() + ")",
            "getFloatValue(" + std::string(m.name) + ")",
            "getLongValue(" + m.counterName() + ")",
        };
        body.insert(body.end(), writes.begin(), writes.end());
        // The commit follows the writes and is the same for a stop and for a count.
        body.push_back("commitValues()");
        return call_lists::methodRun("check_poll_" + std::string(m.name), body, 11, 3);
    }
    // A stop writes the switch first and then the counter, both to 0. The stored copy is left as
    // it is.
    static std::vector<std::string> stopped(const Member& m) {
        return expectedRun(m,
                           {"putLongValue(" + m.pollSwitchName() + ", 0)", "putLongValue(" + m.counterName() + ", 0)"});
    }
    // The count is the value to be written, already one higher than the one read. The switch is
    // not written, so polling goes on.
    static std::vector<std::string> counted(const Member& m, std::int32_t count) {
        return expectedRun(m, {"putLongValue(" + m.counterName() + ", " + std::to_string(count) + ")"});
    }
};

// --- attributes -------------------------------------------------------------------------------

TEST_F(PollingTest, PollSwitchIsAReadOnlyNoYesEnumerationWithoutDefault) {
    // clang-format off
    const std::vector<std::string> expected = concat({
        {"CDDVariable::putLabel(\"\")", "CDDVariable::putLabel(\"polling\")"},
        resetClassLines("CDDVariableClass"),
        {"CDDVariableClass::putClassInfo(12,true)", "CDDVariable::putHandling(0,false)",
         "CDDVariable::putHandling(1,false)", "CDDVariable::putHandling(1,true)", "CDDVariable::setTypeInfo(CDDType(4))",
         "CDDType::putSize(1)", "CDDType::putMaxEnumIndex(1)", "CDDEnumerator::putValue(0)",
         "CDDEnumerator::putDescription(\"|en|no|de|nein\")", "CDDEnumerator::putHelp(\"\")",
         "CDDEnumeratorSet::Add(enum(0,\"|en|no|de|nein\",\"\"))", "CDDEnumerator::putValue(1)",
         "CDDEnumerator::putDescription(\"|en|yes|de|ja\")", "CDDEnumerator::putHelp(\"\")",
         "CDDEnumeratorSet::Add(enum(1,\"|en|yes|de|ja\",\"\"))", "CDDObject::putAttributesAvailable(true)"},
    });
    // clang-format on
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.name);
        // The expected list contains no member name or id, so one list must fit all members
        // exactly.
        EXPECT_EQ(trace(m.pollSwitch()), expected);
        const auto& variable = static_cast<const CDDVariable&>(*item);
        EXPECT_EQ(variable.getHandling(0), false);
        // Handling 1 is put to false and then to true, so the later call has to win.
        EXPECT_EQ(variable.getHandling(1), true);
        // An assertion, because the next line reaches for index 1.
        ASSERT_EQ(variable.getTypeInfo()->getEnumeratorSet()->size(), 2u);
        EXPECT_STREQ(variable.getTypeInfo()->getEnumeratorSet()->at(1).getDescription()->c_str(), "|en|yes|de|ja");
        EXPECT_FALSE(variable.getTypeInfo()->getDefaultValue().has_value());
        EXPECT_EQ(variable.getClass()->getClassInfo(12), true);
    }
}

// The two items differ in their type: the copy is shown with %G, the counter with %d and a size.
// Neither list has a putHandling call, unlike that of the poll switch.
TEST_F(PollingTest, StoredCopyAndCounterHaveNoRangeAndNoHandling) {
    // clang-format off
    const std::vector<std::string> storedCopy = concat({
        {"CDDVariable::putLabel(\"\")", "CDDVariable::putLabel(\"DIAGNOSE\")"},
        resetClassLines("CDDVariableClass"),
        {"CDDVariableClass::putClassInfo(12,true)", "CDDVariable::setTypeInfo(CDDType(0))", "CDDType::putScalingFactor(1)",
         "CDDType::putDisplayFormat(\"%G\")", "CDDType::putEditFormat(\"%G\")", "CDDType::putMaxRangeNo(-1)",
         "CDDObject::putAttributesAvailable(true)"},
    });
    // clang-format on
    const std::vector<std::string> counter = concat({
        {"CDDVariable::putLabel(\"\")", "CDDVariable::putLabel(\"Counter\")"},
        resetClassLines("CDDVariableClass"),
        {"CDDVariableClass::putClassInfo(12,true)", "CDDVariable::setTypeInfo(CDDType(2))", "CDDType::putSize(1)",
         "CDDType::putScalingFactor(1)", "CDDType::putDisplayFormat(\"%d\")", "CDDType::putEditFormat(\"%d\")",
         "CDDType::putMaxRangeNo(-1)", "CDDObject::putAttributesAvailable(true)"},
    });
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.name);
        EXPECT_EQ(trace(m.storedCopy()), storedCopy);
        // item is what the latest trace() built, so this must stand before the counter is traced.
        EXPECT_TRUE(static_cast<const CDDVariable&>(*item).getHandlings().empty());
        EXPECT_EQ(trace(m.counter()), counter);
        EXPECT_TRUE(static_cast<const CDDVariable&>(*item).getHandlings().empty());
    }
}

// The order is part of the expectation: class, access and label are set before the validity, and
// the attributes are announced last.
TEST_F(PollingTest, CheckMethodSetsClassAccessLabelThenValidity) {
    std::vector<std::string> expected = concat({
        resetClassLines("CDDMethodClass"),
        {"CDDMethodClass::putClassInfo(14,true)", "CDDMethod::putAccess(0)",
         "CDDMethod::putLabel(\"checks polling parameter\")", "CDDMethod::putValidity(true)",
         "CDDObject::putAttributesAvailable(true)"},
    });
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.name);
        // The validity asks the host nothing, even with values that would matter elsewhere.
        host.log().clear();
        EXPECT_EQ(trace(m.checkMethod()), expected);
        EXPECT_TRUE(host.log().calls().empty());
        EXPECT_STREQ(static_cast<const CDDMethod&>(*item).getLabel()->c_str(), "checks polling parameter");
    }
}

TEST_F(PollingTest, AllEightyItemsAreValidWithoutAskingTheHost) {
    host.log().failAtCall(1);  // any host call would throw
    // Ten channels with two values of four items each: 1727 + 80 - 1 = 1806, the check method of
    // LEFullValue_10.
    for (std::int32_t id = 1727; id <= 1806; ++id) {
        const std::unique_ptr<CDDObject> object = fresh(id);
        // The check method is the last of each group of four: 1730 - 1727 = 3 and 1806 - 1727 = 79
        // both leave remainder 3. Methods and variables have separate validity calls, so the kind
        // must be known first.
        const bool method = (id - 1727) % 4 == 3;
        EXPECT_TRUE(method ? calculation.calculateMethodValidity(0, object.get())
                           : calculation.calculateVariableValidity(0, object.get()))
            << id;
    }
    // Switches the failure off again before the fixture is torn down.
    host.log().failAtCall(0);
}

// --- check runs -------------------------------------------------------------------------------

struct CheckCase {
    const char* what;
    std::int32_t pollSwitch;
    float copy;
    float value;
    std::int32_t count;
    bool stops;  // else counts to count + 1
};

// A check stops if copy and value differ or if the counter read is 4; otherwise it adds one, so 3
// becomes 4 and -2 becomes -1. 1.00000012f is the next float above 1, which shows that the
// comparison has no tolerance. The last two cases show that the switch has no influence on the
// outcome.
const CheckCase kCheckCases[] = {
    {"unchanged, first check after start", 1, 2.5f, 2.5f, 0, false},
    {"unchanged, count 3 still counts", 1, 2.5f, 2.5f, 3, false},
    {"unchanged, count 4 stops", 1, 2.5f, 2.5f, 4, true},
    {"unchanged, negative count counts up", 1, 2.5f, 2.5f, -2, false},
    {"changed, count 0 stops at once", 1, 2.5f, 2.75f, 0, true},
    {"changed, negative count stops", 1, 2.5f, 2.4f, -7, true},
    {"smallest float difference stops", 1, 1.0f, 1.00000012f, 0, true},
    {"switch already off, stop writes it again", 0, 3.0f, 4.0f, 1, true},
    {"switch already off, unchanged counts", 0, 3.0f, 3.0f, 1, false},
};

TEST_F(PollingTest, CheckStopsOnAChangeOrAfterTheFifthCheckElseCounts) {
    for (const Member& m : kMembers) {
        for (const CheckCase& c : kCheckCases) {
            SCOPED_TRACE(std::string(m.name) + ": " + c.what);
            // Every case starts from its own state, so the order of the table does not matter.
            state(m, c.pollSwitch, c.copy, c.value, c.count);
            if (c.stops) {
                EXPECT_TRUE(call_lists::same(check(m), stopped(m)));
                EXPECT_EQ(current(m.pollSwitch()), 0);
                EXPECT_EQ(current(m.counter()), 0);
            } else {
                EXPECT_TRUE(call_lists::same(check(m), counted(m, c.count + 1)));
                // Compared with the starting value and not with 1, because one counting case
                // begins with the switch off.
                EXPECT_EQ(current(m.pollSwitch()), c.pollSwitch);
                EXPECT_EQ(current(m.counter()), c.count + 1);
            }
        }
    }
}

// Here the state is set once and carried from check to check, so the counter written by one run is
// what the next one reads.
TEST_F(PollingTest, FromAStartFourChecksCountAndTheFifthEndsPolling) {
    state(kEmpty6, 1, 7.0f, 7.0f, 0);
    for (std::int32_t n = 1; n <= 4; ++n) {
        EXPECT_TRUE(call_lists::same(check(kEmpty6), counted(kEmpty6, n)));
        EXPECT_EQ(current(kEmpty6.pollSwitch()), 1);
    }
    // This run reads the 4 written by the fourth check and therefore stops, although the value
    // never changed.
    EXPECT_TRUE(call_lists::same(check(kEmpty6), stopped(kEmpty6)));
    EXPECT_EQ(current(kEmpty6.pollSwitch()), 0);
    // After the stop the counter stays in 0..4: further reads of the value count up from 0 and stop again.
    for (std::int32_t n = 1; n <= 4; ++n) EXPECT_TRUE(call_lists::same(check(kEmpty6), counted(kEmpty6, n)));
    EXPECT_TRUE(call_lists::same(check(kEmpty6), stopped(kEmpty6)));
}

TEST_F(PollingTest, EmptyAndFullChecksOfAChannelAreIndependent) {
    // The empty value has changed and must stop, while the full value has not and must count from
    // 2 to 3. Equal counters make a mix-up of the two visible through the outcome.
    state(kEmpty1, 1, 1.0f, 2.0f, 2);
    state(kFull1, 1, 5.0f, 5.0f, 2);
    EXPECT_TRUE(call_lists::same(check(kEmpty1), stopped(kEmpty1)));
    // Looked at before the full value's own check runs, since that check would hide a stray write
    // to its counter.
    EXPECT_EQ(current(kFull1.pollSwitch()), 1);
    EXPECT_EQ(current(kFull1.counter()), 2);
    EXPECT_TRUE(call_lists::same(check(kFull1), counted(kFull1, 3)));
    EXPECT_EQ(current(kEmpty1.pollSwitch()), 0);
    EXPECT_EQ(current(kEmpty1.counter()), 0);
}

TEST_F(PollingTest, CheckIgnoresContinueOnErrorAndAsksNoFailures) {
    // No operation of the check is fallible: a script that fails everything changes nothing.
    for (const char* operation :
         {"displayMessage", "putStringValue", "getItemId", "sendReadCommand", "sendWriteCommand", "callBuiltin"})
        host.script().fail(operation);
    // The state is set anew in each pass, so both runs count from 1 to 2 and must make identical
    // calls.
    for (const bool continueOnError : {false, true}) {
        state(kFull10, 1, 0.5f, 0.5f, 1);
        EXPECT_TRUE(call_lists::same(check(kFull10, continueOnError), counted(kFull10, 2)));
    }
}

TEST_F(PollingTest, AnUnexpectedExceptionLeavesTheBodyAndStillDeletesTheRuntime) {
    // The host throws a HostFault (not MethodAborted) at the counter read, mid-body.
    state(kEmpty10, 1, 1.0f, 1.0f, 0);
    // Built before the log is cleared and the failure armed, so that call 1 is the first call of
    // the execution itself.
    const std::unique_ptr<CDDObject> method = fresh(kEmpty10.checkMethod());
    host.log().clear();
    host.log().failAtCall(5);  // getMethodRuntime, beginMethod, two float reads, then the long read
    // The fault must reach the caller even though continueOnError is false and no abort has been
    // reported.
    EXPECT_THROW(calculation.executeMethod(3, method.get(), 0, false), HostFault);
    const std::vector<std::string> expected = {
        "getMethodRuntime(3)",
        "runtime: beginMethod(3, check_poll_LEEmptyValue_10, 0)",
        "runtime: getFloatValue(LEEmptyValue_10_DIAGNOSTICS)",
        "runtime: getFloatValue(LEEmptyValue_10)",
        "runtime: getLongValue(CyclesForLEEmptyValue_10)",
        "runtime: deleted",
    };
    // The failing read is logged before it throws, so it still appears in the list; the deletion
    // after it shows that the runtime is released while the exception leaves the method.
    EXPECT_EQ(host.log().calls(), expected);  // no setAbortStatus, no getMethodResult, nothing written
    // The fault came before the first write, so the counter still has its starting value.
    EXPECT_EQ(current(kEmpty10.counter()), 0);
}

}  // namespace
