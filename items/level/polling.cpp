// Polling of the level calibration values, with the check methods (IDs 1727-1806).
//
// Each level channel k (1-10) has two calibration values, empty E (LEEmptyValue_k) and full F
// (LEFullValue_k). For each value the module has four items of its own, one polling member:
//   poll switch      poll_LEEmptyValue_k          0 off, 1 on; while on, the value carries class 9
//   stored copy      LEEmptyValue_k_DIAGNOSTICS   the value as it was when polling last started
//   counter          CyclesForLEEmptyValue_k      checks since polling last started
//   check method     check_poll_LEEmptyValue_k    the value's post-read action: ends the polling
//                                                 once the value changed or after the fifth check
// Member (k, empty) starts at 1727 + 8(k - 1), member (k, full) four IDs later. All twenty members
// are alike but for their IDs; channels 6-10 do not differ from channels 1-5.
#include <array>

#include "items/areas.h"
#include "items/forms/form_bindings.h"

namespace items::level {
namespace {

constexpr std::int32_t kFirstMember = 1727;  // poll_LEEmptyValue_1
constexpr std::int32_t kMemberSize = 4;
constexpr std::int32_t kMembers = 20;
constexpr std::int32_t kLastId = kFirstMember + kMembers * kMemberSize - 1;  // check_poll_LEFullValue_10

// Offsets within a member.
namespace offset {
constexpr std::int32_t pollSwitch = 0;
constexpr std::int32_t storedCopy = 1;
constexpr std::int32_t counter = 2;
constexpr std::int32_t checkMethod = 3;
}  // namespace offset

// The calibration values: LEEmptyValue_1 at 8366, LEFullValue_1 beside it, 188 IDs per channel.
constexpr std::int32_t kFirstCalibrationValue = 8366;
constexpr std::int32_t kLevelChannelStride = 188;

// The member an item belongs to, found from any of its four IDs.
struct PollingMember {
    std::int32_t first;
    std::int32_t calibrationValue;

    constexpr std::int32_t pollSwitch() const { return first + offset::pollSwitch; }
    constexpr std::int32_t storedCopy() const { return first + offset::storedCopy; }
    constexpr std::int32_t counter() const { return first + offset::counter; }
};

constexpr PollingMember memberOf(std::int32_t id) {
    const std::int32_t index = (id - kFirstMember) / kMemberSize;  // 0 = (1, empty), 1 = (1, full), ...
    const std::int32_t channel = index / 2;                       // 0-based
    const std::int32_t fullValue = index % 2;
    return {kFirstMember + index * kMemberSize, kFirstCalibrationValue + kLevelChannelStride * channel + fullValue};
}

static_assert(memberOf(1730).calibrationValue == 8366);   // check_poll_LEEmptyValue_1 -> LEEmptyValue_1
static_assert(memberOf(1734).calibrationValue == 8367);   // check_poll_LEFullValue_1 -> LEFullValue_1
static_assert(memberOf(1802).calibrationValue == 10058);  // check_poll_LEEmptyValue_10 -> LEEmptyValue_10
static_assert(memberOf(1806).pollSwitch() == 1803);       // poll_LEFullValue_10

// A check stops the polling at the fifth check without a change: counts 0-3 go on, 4 stops.
constexpr std::int32_t kLastCountingCheck = 3;

void pollSwitch(VariableForm& v) {
    v.label("polling")
        .classes({12})
        .handling({Read})
        .enumType(1, 1)
        .enumerator(0, "|en|no|de|nein")
        .enumerator(1, "|en|yes|de|ja");
}

void storedCopy(VariableForm& v) { v.label("DIAGNOSE").classes({12}).floatType(false); }

void counter(VariableForm& v) { v.label("Counter").classes({12}).signedType(1, false); }

void checkMethod(MethodForm& m) { m.classFlag(14).access(Online).label("checks polling parameter"); }

// The check: polling ends when the value differs from its stored copy (exact comparison) or
// after the fifth check without a change; otherwise the check counts. All three reads come first.
// A stop also puts the counter back to 0 in the same commit, so each run commits once and the
// counter stays between 0 and 4 after a stop instead of growing at every later read.
void checkPolling(MethodRun& run) {
    const PollingMember member = memberOf(run.id());
    const float copy = run.getFloatValue(member.storedCopy());
    const float value = run.getFloatValue(member.calibrationValue);
    const std::int32_t count = run.getLongValue(member.counter());
    if (copy != value || count > kLastCountingCheck) {
        run.putLongValue(member.pollSwitch(), 0);
        run.putLongValue(member.counter(), 0);
    } else {
        run.putLongValue(member.counter(), count + 1);  // count <= 3 here: no overflow
    }
    run.commitValues();
}

template <std::int32_t Offset, class Function>
constexpr Binding<Function> everyMember(Function function) {
    return bindEvery<Function>(kFirstMember + Offset, kLastId, kMemberSize, function);
}

constexpr auto kCalculators = std::to_array<Binding<AttributeCalculator>>({
    everyMember<offset::pollSwitch, AttributeCalculator>(&variableCalculator<pollSwitch>),
    everyMember<offset::storedCopy, AttributeCalculator>(&variableCalculator<storedCopy>),
    everyMember<offset::counter, AttributeCalculator>(&variableCalculator<counter>),
    everyMember<offset::checkMethod, AttributeCalculator>(&methodCalculator<checkMethod>),
});

constexpr auto kMethods = std::to_array<Binding<MethodEntry>>({
    everyMember<offset::checkMethod, MethodEntry>(&methodEntry<checkPolling>),
});

}  // namespace

// All 80 items are valid at every moment: no validity functions.
const AreaBindings kPolling{kCalculators, {}, kMethods};

}  // namespace items::level
