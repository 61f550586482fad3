// Polling of the level calibration values, with the check methods (the polling family of
// definitions/families/level_channel.h).
//
// Each level channel k (1-10) has two calibration values, empty E (LEEmptyValue_k) and full F
// (LEFullValue_k). For each value the module has four items of its own:
//   poll switch      poll_LEEmptyValue_k          0 off, 1 on; while on, the value carries class 9
//   stored copy      LEEmptyValue_k_DIAGNOSTICS   the value as it was when polling last started
//   counter          CyclesForLEEmptyValue_k      checks since polling last started
//   check method     check_poll_LEEmptyValue_k    the value's post-read action: ends the polling
//                                                 once the value changed or after the fifth check
// The items of the two values are alike but for their IDs; channels 6-10 do not differ from 1-5.
#include <array>
#include <cstdint>

#include "definitions/families/level_channel.h"
#include "items/areas.h"
#include "items/forms/form_bindings.h"

namespace items::level {
namespace {

namespace level_channel = families::level_channel;

// The polled value and its four items, as offsets in the channel's variables and polling items.
struct PolledValue {
    std::int32_t value = 0;
    std::int32_t pollSwitch = 0;
    std::int32_t storedCopy = 0;
    std::int32_t counter = 0;
    std::int32_t checkMethod = 0;
};
constexpr auto kPolledValues = std::to_array<PolledValue>({
    {.value = level_channel::LEEmptyValue,
     .pollSwitch = level_channel::poll::poll_LEEmptyValue,
     .storedCopy = level_channel::poll::LEEmptyValue_DIAGNOSTICS,
     .counter = level_channel::poll::CyclesForLEEmptyValue,
     .checkMethod = level_channel::poll::check_poll_LEEmptyValue},
    {.value = level_channel::LEFullValue,
     .pollSwitch = level_channel::poll::poll_LEFullValue,
     .storedCopy = level_channel::poll::LEFullValue_DIAGNOSTICS,
     .counter = level_channel::poll::CyclesForLEFullValue,
     .checkMethod = level_channel::poll::check_poll_LEFullValue},
});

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
void checkPolling(MethodRun& run, const PolledValue& polled) {
    const std::int32_t k = run.instance();
    const std::int32_t counterId = level_channel::polling.id(k, polled.counter);
    const float copy = run.getFloatValue(level_channel::polling.id(k, polled.storedCopy));
    const float value = run.getFloatValue(level_channel::family.id(k, polled.value));
    const std::int32_t count = run.getLongValue(counterId);
    if (copy != value || count > kLastCountingCheck) {
        run.putLongValue(level_channel::polling.id(k, polled.pollSwitch), 0);
        run.putLongValue(counterId, 0);
    } else {
        run.putLongValue(counterId, count + 1);  // count <= 3 here: no overflow
    }
    run.commitValues();
}

// The items of both polled values in every channel; each check method reads its polled value.
constexpr auto kCalculators = [] {
    std::array<Binding<AttributeCalculator>, 4 * kPolledValues.size()> all{};
    std::size_t at = 0;
    for (const PolledValue& p : kPolledValues) {
        all[at++] = bindFamily(level_channel::polling, p.pollSwitch, asVariable<pollSwitch>);
        all[at++] = bindFamily(level_channel::polling, p.storedCopy, asVariable<storedCopy>);
        all[at++] = bindFamily(level_channel::polling, p.counter, asVariable<counter>);
        all[at++] = bindFamily(level_channel::polling, p.checkMethod, asMethod<checkMethod>);
    }
    return all;
}();

constexpr auto kMethods = [] {
    std::array<Binding<MethodEntry>, kPolledValues.size()> all{};
    for (std::size_t r = 0; r < kPolledValues.size(); ++r)
        all[r] = bindFamily(level_channel::polling, kPolledValues[r].checkMethod, asMethodBody<checkPolling>)
                     .withRow(kPolledValues[r]);
    return all;
}();

// The variables, menus and methods of this area without a condition of their own.
constexpr auto kAlwaysValid = std::to_array<Binding<ValidityFunction>>({
    validAtAllTimes(ids::poll_LEEmptyValue_1, ids::check_poll_LEFullValue_10),
});

}  // namespace

// All 80 items are valid at every moment: no validity functions.
const AreaBindings kPolling{"items::level::kPolling", kCalculators, kAlwaysValid, kMethods};

}  // namespace items::level
