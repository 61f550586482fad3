// Function block 1's output unit and unit relation, its own parameters, the status-limit methods,
// the physical-block identification, the DTM state items and the order code (IDs 11310-11412):
// final attributes, the step orders that matter, both sides of every condition and the method runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "definitions/item_ids.h"
#include "items/profile/pa_unit_codes.h"
#include "tests/support/built_module.h"
#include "tests/support/item_readers.h"

namespace {

constexpr std::int32_t kRead = 1;  // handling codes
constexpr std::int32_t kWrite = 0;
constexpr std::int32_t kOutUnit = 11310;
constexpr std::int32_t kOutScaleUnit = 11311;
constexpr std::int32_t kDecimalPoint = 11312;
constexpr std::int32_t kFailSafeType = 11314;
constexpr std::int32_t kFailSafeValue = 11315;
constexpr std::int32_t kSimulateValue = 11336;
constexpr std::int32_t kSimulateQuality = 11337;
constexpr std::int32_t kSimulateLimit = 11338;
constexpr std::int32_t kOutUnitText = 11340;
constexpr std::int32_t kSetStatusLimit = 11390;
constexpr std::int32_t kSetStatusLimitOffline = 11391;
constexpr std::int32_t kTargetMode = 11290;
constexpr std::int32_t kOutQuality = 11304;
constexpr std::int32_t kLevelInputsMethod = 11400;
constexpr std::int32_t kCustomerSpecificMethod = 11401;
constexpr std::int32_t kComposeOrderCode = 11402;
constexpr std::int32_t kPostReadDeviceId = 11407;
constexpr std::int32_t kOrderCodeText = 8191;
// This is the local copy that belongs to feature 6, since feature(6) + 1 = 10130 + 1 = 10131. The
// level-inputs method reads its option here and finally copies it to 10130.
constexpr std::int32_t kLocalLevelInputs = 10131;

// Each order-code feature n = 1..10 takes a pair of IDs: the even one returned here and its local
// copy one above. So feature(1) is 10120 with its copy at 10121, and feature(10) is 10138 with its
// copy at 10139.
std::int32_t feature(std::int32_t n) { return 10120 + 2 * (n - 1); }
// The selectors of successive blocks lie 188 IDs apart, so k = 1 gives 8403 and k = 10 gives 8403
// + 1692 = 10095.
std::int32_t levelSensorSelector(std::int32_t k) { return 8403 + 188 * (k - 1); }
// These selectors are consecutive, unlike the level sensor ones: k = 1..20 gives 7543..7562.
std::int32_t analogInputSelector(std::int32_t k) { return 7543 + (k - 1); }

// The tests calculate an item's attributes or run a method, then compare either the resulting
// object or the recorded lines of calls. The two helpers here serve those two styles: one finds an
// enumerator by its value, the other finds a step's position in a trace so that orders can be
// compared.
class FunctionBlockTest : public BuiltModuleTest {
protected:
    static const CDDEnumerator& enumerator(const CDDType& type, std::int32_t value) {
        // A missing enumerator ends the test with an exception instead of a null dereference, so
        // callers can chain straight on to the description or help.
        const CDDEnumerator* const found = enumeratorOf(type, value);
        if (found == nullptr) throw std::out_of_range("no enumerator");
        return *found;
    }
    // Returns the index of the first line that starts with the prefix, so arguments at the end of
    // a call may be left out. With no match it returns lines.size(), which is larger than every
    // real index; the tests for absent steps compare against exactly that value.
    static std::ptrdiff_t at(const std::vector<std::string>& lines, const std::string& prefix) {
        return std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }) -
               lines.begin();
    }
};

// --- output unit and relation --------------------------------------------------------------------

TEST_F(FunctionBlockTest, OutputUnitOffersEveryProfileCodeAndTheCurrentUnitText) {
    set(kOutUnitText, CDDCommonVariant("m3 norm"));
    const auto& unit = calculate<CDDVariable>(kOutUnit);
    const CDDType& type = *unit.getTypeInfo();

    // The comparison covers order as well as content: 521 codes from 1000 to 1520, then 16 from
    // 1551 to 1566, then five special codes that are not in numeric order, with the textual unit
    // 1995 last. That makes 542 enumerators.
    std::vector<std::int32_t> expected;
    for (std::int32_t code = 1000; code <= 1520; ++code) expected.push_back(code);
    for (std::int32_t code = 1551; code <= 1566; ++code) expected.push_back(code);
    expected.insert(expected.end(), {1996, 1998, 1999, 1997, 1995});
    EXPECT_EQ(enumeratorValues(type), expected);

    EXPECT_EQ(*type.getDefaultValue(), CDDCommonVariant(1342));
    EXPECT_EQ(text(enumerator(type, 1342).getDescription()), "%");
    EXPECT_EQ(text(enumerator(type, 1995).getDescription()), "m3 norm");
    EXPECT_EQ(text(enumerator(type, 1995).getHelp()), "");
    EXPECT_EQ(text(enumerator(type, 1997).getDescription()), " ");
    // Windows-1252 bytes: the degree sign, superscript two and the micro sign are single bytes.
    EXPECT_EQ(text(enumerator(type, 1001).getDescription()),
              "\xB0"
              "C");
    EXPECT_EQ(text(enumerator(type, 1023).getDescription()), "m\xB2");
    // The letter g is not a hex digit, so the escape ends after B5 by itself. The degree sign
    // above needs a split literal because the C that follows it would be read as a third hex
    // digit.
    EXPECT_EQ(text(enumerator(type, 1448).getDescription()), "\xB5gal/s");
    EXPECT_EQ(text(enumerator(type, 1046).getHelp()), "");
    EXPECT_EQ(text(enumerator(type, 1342).getHelp()),
              "Percent  |de|Prozent  |fr|Pourcent  |it|Percento  |sp|Por ciento");
    EXPECT_EQ(text(unit.getLabel()), "Unit  |de|Einheit  |fr|Unit\xE9  |it|Unit\xE0  |sp|Unidad");
    EXPECT_EQ(classesSet(unit), (std::vector<std::int32_t>{11, 14}));
    EXPECT_EQ(*unit.getHandling(kRead), true);
    EXPECT_EQ(*unit.getHandling(kWrite), true);
    // The single read is the unit text for code 1995; the other descriptions need no value from
    // the host.
    EXPECT_EQ(valueReads(), 1u);
}

TEST_F(FunctionBlockTest, EveryStoredUnitRowIsDistinctAndItsHelpIsTrimmed) {
    std::vector<std::int32_t> codes;
    for (const auto& row : items::profile::kProfileUnitCodes) {
        codes.push_back(row.code);
        const std::string help = row.help;
        if (!help.empty()) {
            // Only a non-empty help text is looked at, because front() and back() have no defined
            // result on an empty string. Rows without help, such as the one for 1046, are allowed.
            EXPECT_TRUE(help.front() != ' ' && help.back() != ' ') << row.code;
        }
    }
    std::sort(codes.begin(), codes.end());
    // After sorting, equal codes would be neighbours, so finding no adjacent pair proves that all
    // codes differ. The sort also means this test says nothing about the order of the rows.
    EXPECT_EQ(std::adjacent_find(codes.begin(), codes.end()), codes.end());
    // The textual unit takes its description from a value read during the calculation, so it must
    // not also have a stored row.
    EXPECT_EQ(std::count(codes.begin(), codes.end(), items::profile::kTextualUnitCode), 0);
}

TEST_F(FunctionBlockTest, TheTextualUnitReadsTheUnitTextAnewBetweenItsValueAndDescription) {
    set(kOutUnitText, CDDCommonVariant("first"));
    auto lines = trace(kOutUnit);
    const auto value = at(lines, "CDDEnumerator::putValue(1995)");
    const auto read = at(lines, "host: getValue(7, 11340");
    const auto description = at(lines, "CDDEnumerator::putDescription(");
    // This has to stop the test when the 1995 line is missing, because the next check indexes one
    // past the position found and would otherwise run off the end of the vector.
    ASSERT_LT(value, static_cast<std::ptrdiff_t>(lines.size()));
    EXPECT_EQ(lines[static_cast<std::size_t>(value) + 1], "host: getModel()");
    // With the value set at index v, the model is fetched at v + 1, the text is read at v + 2 and
    // the description is put at v + 3. Moving the read ahead of the enumerator, or into a cache,
    // breaks these positions.
    EXPECT_EQ(read, value + 2);
    EXPECT_EQ(lines[static_cast<std::size_t>(read) + 1], "CDDEnumerator::putDescription(\"first\")");
    EXPECT_LT(description, value);  // the stored rows came first
    // Handling is reset and set, read before write, after the enumerators.
    const auto reset = at(lines, "CDDVariable::putHandling(0,false)");
    EXPECT_GT(reset, read);
    // The two steps from the reset on clear the handling codes, so the first flag set again is at
    // offset 2. Code 1 is read and code 0 is write, hence read comes before write.
    EXPECT_EQ(lines[static_cast<std::size_t>(reset) + 2], "CDDVariable::putHandling(1,true)");
    EXPECT_EQ(lines[static_cast<std::size_t>(reset) + 3], "CDDVariable::putHandling(0,true)");

    set(kOutUnitText, CDDCommonVariant(""));
    EXPECT_EQ(text(enumerator(*calculate<CDDVariable>(kOutUnit).getTypeInfo(), 1995).getDescription()), "");
    set(kOutUnitText, CDDCommonVariant("second"));
    // Going from an empty text to "second" shows that each calculation takes the text as it is at
    // that moment. An empty text still yields the enumerator, only with an empty description.
    EXPECT_EQ(text(enumerator(*calculate<CDDVariable>(kOutUnit).getTypeInfo(), 1995).getDescription()), "second");
}

TEST_F(FunctionBlockTest, ScaleUnitRelationNamesTheOutputUnitAndThirteenVariables) {
    const auto& relation = calculate<CDDUnit>(kOutScaleUnit);
    EXPECT_EQ(relation.getUnit()->getID(), kOutUnit);
    std::vector<std::int32_t> reread;
    for (const auto& d : *relation.getReread()) reread.push_back(d.getID());
    // The order counts here too. IDs 11320, 11325, 11330 and 11335 are the fifth and last items of
    // the four alarm records, which start at 11316 and are five IDs long; the fail-safe value
    // 11315 comes at the end although its ID is lower.
    EXPECT_EQ(reread, (std::vector<std::int32_t>{11303, 11308, 11309, 11279, 11280, 11281, 11282, 11283, 11320, 11325,
                                                 11330, 11335, 11315}));
    EXPECT_TRUE(host.log().calls().empty());
}

// --- function-block variables --------------------------------------------------------------------

TEST_F(FunctionBlockTest, ParametersCarryTheirTypeClassesHandlingAndDefault) {
    // An empty size or default means that the type must report none, which differs from a default
    // of 0. An empty enumerator list means that the type must have no enumerators.
    struct Case {
        std::int32_t id;
        std::int32_t type;
        std::optional<std::int32_t> size;
        std::vector<std::int32_t> classes;
        bool write;
        std::optional<CDDCommonVariant> defaultValue;
        std::vector<std::int32_t> enumerators;
    };
    const std::vector<Case> cases = {
        {kDecimalPoint, 2, 1, {14}, true, CDDCommonVariant(2), {}},
        {11313, 4, 1, {14}, true, CDDCommonVariant(0), {0}},
        {kFailSafeType, 4, 1, {14}, true, CDDCommonVariant(1), {0, 1, 2}},
        {kFailSafeValue, 0, {}, {14}, true, CDDCommonVariant(0), {}},
        // The alarm records, first, a middle and the last record.
        {11316, 3, 1, {9, 14}, false, {}, {}},
        {11322, 4, 1, {9, 14}, false, CDDCommonVariant(0), {0, 1}},
        {11328, 18, {}, {9, 14}, false, {}, {}},
        {11334, 3, 2, {9, 14}, false, {}, {}},
        {11335, 0, {}, {9, 14}, false, {}, {}},
        {kSimulateValue, 0, {}, {11, 14}, true, CDDCommonVariant(0.0), {}},
        {11339, 4, 1, {14}, true, CDDCommonVariant(0), {0, 1}},
        {kOutUnitText, 7, 16, {14}, true, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // A write handling the host had set before does not survive on a read-only item.
        item = fresh(c.id);
        // The item is built by hand instead of through calculate(), because the write flag has to
        // be in place before the attributes are calculated. A calculator that only sets flags and
        // never clears them would leave it true and fail on the alarm records.
        static_cast<CDDVariable*>(item.get())->putHandling(static_cast<enumDDVariableHandlingType>(kWrite), true);
        calculation.calculateAttributes(kContext, item.get());
        const auto& v = *static_cast<const CDDVariable*>(item.get());
        const CDDType& type = *v.getTypeInfo();
        EXPECT_EQ(static_cast<std::int32_t>(type.getType()), c.type);
        EXPECT_EQ(type.getSize(), c.size);
        EXPECT_EQ(classesSet(v), c.classes);
        EXPECT_EQ(*v.getHandling(kRead), true);
        EXPECT_EQ(*v.getHandling(kWrite), c.write);
        EXPECT_EQ(type.getDefaultValue(), c.defaultValue);
        EXPECT_EQ(enumeratorValues(type), c.enumerators);
        EXPECT_EQ(type.getMinValues(0), nullptr);
        // None of these parameters depends on a live value, so calculating them must not call the
        // host at all.
        EXPECT_TRUE(host.log().calls().empty());
    }
}

TEST_F(FunctionBlockTest, DecimalPointHasEightDedicatedValuesAndFailSafeTypeKeepsMaxIndexZero) {
    const CDDType& decimals = *calculate<CDDVariable>(kDecimalPoint).getTypeInfo();
    std::vector<std::string> descriptions;
    for (const CDDDedicatedValue& d : *decimals.getDedicatedValues()) descriptions.push_back(text(d.getDescription()));
    EXPECT_EQ(descriptions, (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7"}));
    EXPECT_EQ(decimals.getMaxRangeNo(), -1);

    // The index stays 0 although the enumerators run up to 2, so it does not follow the highest
    // value here. The simulated limit and the connection state do report their highest values, 3
    // and 100.
    EXPECT_EQ(calculate<CDDVariable>(kFailSafeType).getTypeInfo()->getMaxEnumIndex(), 0);
}

TEST_F(FunctionBlockTest, AlarmRecordsShareTimeStampTextsAndDifferInTheirOwn) {
    // Only the start of each label is compared, as the translations follow in the same string.
    // Within a five-item record the offsets are fixed: 11317 and 11332 are both the second item,
    // the state, of the first and last record, while 11318 and 11333 are the time stamps that
    // share one help text.
    const std::string hiHiState = text(calculate<CDDVariable>(11317).getLabel());
    EXPECT_EQ(hiHiState.substr(0, 24), "Status Upper Limit Alarm");
    EXPECT_EQ(text(calculate<CDDVariable>(11332).getLabel()).substr(0, 24), "Status Lower Limit Alarm");
    EXPECT_EQ(text(calculate<CDDVariable>(11321).getLabel()).substr(0, 23), "Unacknowledged Warnings");
    EXPECT_EQ(text(calculate<CDDVariable>(11331).getLabel()).substr(0, 21), "Unacknowledged Alarms");
    EXPECT_EQ(text(calculate<CDDVariable>(11331).getHelp()), "");
    EXPECT_EQ(text(calculate<CDDVariable>(11318).getHelp()), text(calculate<CDDVariable>(11333).getHelp()));
    EXPECT_EQ(text(enumerator(*calculate<CDDVariable>(11327).getTypeInfo(), 0).getDescription()).substr(0, 10),
              "No Warning");
}

// --- simulated status ----------------------------------------------------------------------------

TEST_F(FunctionBlockTest, SimulatedLimitFollowsTheSimulatedQuality) {
    // The qualities 32 and 48 leave only the limits 0 and 3. The match is exact, so 33 gets the
    // full list although it lies next to 32. The read counts fix the evaluation as well: 32 is
    // settled by one read, whereas 48 and the values that match neither take a second one.
    struct Case {
        std::int32_t quality;
        std::vector<std::int32_t> enumerators;
        std::size_t reads;
    };
    for (const Case& c : std::vector<Case>{
             {32, {0, 3}, 1}, {48, {0, 3}, 2}, {16, {0, 1, 2, 3}, 2}, {33, {0, 1, 2, 3}, 2}, {0, {0, 1, 2, 3}, 2}}) {
        SCOPED_TRACE(c.quality);
        set(kSimulateQuality, CDDCommonVariant(c.quality));
        const auto& limit = calculate<CDDVariable>(kSimulateLimit);
        EXPECT_EQ(enumeratorValues(*limit.getTypeInfo()), c.enumerators);
        // The maximum index is the same on both branches, so it does not depend on which
        // enumerators were added.
        EXPECT_EQ(limit.getTypeInfo()->getMaxEnumIndex(), 3);
        EXPECT_FALSE(limit.getTypeInfo()->getDefaultValue().has_value());
        EXPECT_EQ(valueReads(), c.reads);
        EXPECT_EQ(definitionNames(*limit.getPostEditActions()),
                  (std::vector<std::string>{"method_set_status_limit_1_offline", "method_set_status_limit_1"}));
    }
}

TEST_F(FunctionBlockTest, SimulatedQualityListsItsActionsBeforeItsHandling) {
    const auto lines = trace(kSimulateQuality);
    const auto actions = at(lines, "CDDVariable::setPostEditActions(");
    // The enumerator with value 7 stands for the whole list here: it must be added before the
    // post-edit actions are set, and these must come before the first handling step.
    EXPECT_LT(at(lines, "CDDEnumeratorSet::Add(enum(7,"), actions);
    EXPECT_LT(actions, at(lines, "CDDVariable::putHandling(0,false)"));
    // After a trace the calculated variable is still held in item, so its 23 enumerators can be
    // counted without a second calculation.
    EXPECT_EQ(enumeratorValues(*static_cast<const CDDVariable&>(*item).getTypeInfo()).size(), 23u);
}

// --- status-limit methods ------------------------------------------------------------------------

TEST_F(FunctionBlockTest, StatusLimitMethodsResetTheLimitsOfAGoodQuality) {
    // The two resets are decided separately. The simulated limit is set to 0 when the simulated
    // quality is 32 or 48, whatever the mode; the output limit is set to 0 only when the mode is
    // exactly 16 and the output quality is 32 or 48. With 0, 16, 48 only the output limit is
    // reset, with 32, 8, 32 only the simulated one.
    struct Case {
        std::int32_t simulatedQuality, mode, outputQuality;
        bool simulatedReset, outputReset;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {32, 16, 32, true, true},   {48, 16, 48, true, true},   {33, 16, 33, false, false},
        {16, 8, 32, false, false},  {0, 16, 48, false, true},   {32, 8, 32, true, false},
        {32, 128, 48, true, false},  // a mode above MAN is not MAN
    };
    // clang-format on
    for (const std::int32_t method : {kSetStatusLimit, kSetStatusLimitOffline}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(method) + " " + std::to_string(c.simulatedQuality) + " " +
                         std::to_string(c.mode) + " " + std::to_string(c.outputQuality));
            set(kSimulateQuality, CDDCommonVariant(c.simulatedQuality));
            set(kTargetMode, CDDCommonVariant(c.mode));
            set(kOutQuality, CDDCommonVariant(c.outputQuality));
            run(method);
            std::vector<std::string> body = {"getIntValue(func1_AI_simulate_status_quality)"};
            if (c.simulatedReset) body.push_back("putIntValue(func1_AI_simulate_status_limit, 0)");
            // The mode and the output quality are both read in every case, even when the mode
            // already rules the reset out, so a short-circuit between them would change the
            // recorded run.
            body.insert(body.end(), {"getIntValue(func1_AI_target_mode)", "getIntValue(func1_AI_out_status_quality)"});
            if (c.outputReset) body.push_back("putIntValue(func1_AI_out_status_limit, 0)");
            // The commit ends the run even when neither limit was written. Both the online and the
            // offline method must produce this same sequence.
            body.push_back("commitValues()");
            EXPECT_TRUE(ran(body));
        }
    }
}

TEST_F(FunctionBlockTest, MethodCalculatorsSetLabelClassAccessAndValidity) {
    struct Case {
        std::int32_t id;
        std::int32_t classFlag;
        std::int32_t access;
    };
    for (const Case& c : std::vector<Case>{{kSetStatusLimit, 2, 0},
                                           {kSetStatusLimitOffline, 2, 1},
                                           {kLevelInputsMethod, 14, 1},
                                           {kCustomerSpecificMethod, 14, 1},
                                           {kComposeOrderCode, 14, 1},
                                           {kPostReadDeviceId, 14, 0}}) {
        SCOPED_TRACE(c.id);
        const auto lines = trace(c.id);
        const std::vector<std::string> head = {"CDDMethod::putLabel(\"\")"};
        EXPECT_EQ(lines.front(), head.front());
        EXPECT_EQ(lines[11], "CDDMethodClass::putClassInfo(" + std::to_string(c.classFlag) + ",true)");
        EXPECT_EQ(lines[12], "CDDMethod::putAccess(" + std::to_string(c.access) + ")");
        const auto& method = *static_cast<const CDDMethod*>(item.get());
        EXPECT_EQ(method.getValidity(), true);
    }
}

// --- identification, connection state, order code ------------------------------------------------

TEST_F(FunctionBlockTest, IdentificationAndStateVariablesSetTheirStepsInTheirOwnOrder) {
    // phys_device_man_id: empty label once, class, read handling, then the type.
    EXPECT_EQ(trace(11394),
              concat({{"CDDVariable::putLabel(\"\")"},
                      resetClassLines("CDDVariableClass"),
                      {"CDDVariableClass::putClassInfo(14,true)", "CDDVariable::putHandling(0,false)",
                       "CDDVariable::putHandling(1,false)", "CDDVariable::putHandling(1,true)",
                       "CDDVariable::setTypeInfo(CDDType(2))", "CDDType::putSize(2)", "CDDType::putScalingFactor(1)",
                       "CDDType::putDisplayFormat(\"%d\")", "CDDType::putEditFormat(\"%d\")",
                       "CDDType::putMaxRangeNo(-1)", "CDDObject::putAttributesAvailable(true)"}}));
    // is_Online: no handling at all; _LWRGSD_C1_Timeout neither.
    for (const std::int32_t id : {11409, 11392}) {
        const auto lines = trace(id);
        EXPECT_EQ(at(lines, "CDDVariable::putHandling"), static_cast<std::ptrdiff_t>(lines.size())) << id;
    }
    EXPECT_EQ(definitionNames(*calculate<CDDVariable>(11396).getPostReadActions()),
              (std::vector<std::string>{"post_read_phys_device_id"}));
    const auto& state = calculate<CDDVariable>(11408);
    EXPECT_EQ(enumeratorValues(*state.getTypeInfo()), (std::vector<std::int32_t>{0, 1, 2, 3, 10, 11, 20, 21, 100}));
    // The index is the largest enumerator value, not the number of enumerators, which is nine.
    EXPECT_EQ(state.getTypeInfo()->getMaxEnumIndex(), 100);
    EXPECT_EQ(text(enumerator(*state.getTypeInfo(), 1).getDescription()), "Not Connected");
    EXPECT_FALSE(state.getTypeInfo()->getDefaultValue().has_value());
    const auto& print = calculate<CDDVariable>(11410);
    EXPECT_EQ(text(print.getLabel()), "PrintActivate");
    EXPECT_EQ(*print.getHandling(kWrite), true);
}

TEST_F(FunctionBlockTest, ReadingTheDeviceIdMarksTheHostOnline) {
    run(kPostReadDeviceId);
    EXPECT_TRUE(ran({"putIntValue(is_Online, 1)", "commitValues()"}));
    // Item 11409 is the variable that the run calls is_Online, so this confirms that the value
    // reached the model and was not merely recorded as a call.
    EXPECT_EQ(intValue(11409), 1);
}

TEST_F(FunctionBlockTest, RefreshAndMenusListTheirItems) {
    const auto lines = trace(11411);
    EXPECT_LT(at(lines, "CDDRefresh::setReread"), at(lines, "CDDRefresh::setChanged"));

    // The expected items are listed in menu order, each with the one qualifier that must be set,
    // or none if the entry must carry neither 1 nor 3.
    struct Case {
        std::int32_t id;
        std::int32_t access;
        std::vector<std::pair<std::int32_t, std::optional<std::int32_t>>> items;  // item, qualifier
    };
    std::vector<Case> cases = {{11404, 0, {{kOrderCodeText, {}}}},
                               {11405, 1, {{kOrderCodeText, 1}}},
                               {11406, 1, {{kOrderCodeText, 1}}},
                               {11412, 1, {{8097, {}}}}};
    // The first menu lists the features themselves, the next two list the local copies at
    // feature(n) + 1, and these two differ only in the qualifier. The fourth menu has its single
    // item 8097 and gets nothing from this loop.
    for (std::int32_t n = 1; n <= 10; ++n) {
        cases[0].items.push_back({feature(n), 1});
        cases[1].items.push_back({feature(n) + 1, {}});
        cases[2].items.push_back({feature(n) + 1, 1});
    }
    // The confirm method must close the second menu, so it is appended after the loop has added
    // the ten local features.
    cases[1].items.push_back({ids::ConfirmOrderCode, {}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const auto& menu = calculate<CDDMenu>(c.id);
        EXPECT_EQ(menu.getAccess(), c.access);
        std::vector<std::pair<std::int32_t, std::optional<std::int32_t>>> got;
        for (const CDDMenuItem& entry : *menu.getMenuItems()) {
            std::optional<std::int32_t> qualifier;
            // If an entry had both flags, 3 would win because it is tried last. No expected entry
            // has 3, so such an entry fails the comparison.
            for (const std::int32_t q : {1, 3})
                if (entry.getQualification(q).value_or(false)) qualifier = q;
            got.push_back({entry.getDefinition()->getID(), qualifier});
        }
        EXPECT_EQ(got, c.items);
    }
    EXPECT_EQ(text(calculate<CDDMenu>(11405).getLabel()), "|en|Configuration|de|Konfiguration|es|configuraci\xF3n");
}

TEST_F(FunctionBlockTest, LevelInputsSetBlockCountsAndSelectors) {
    // Option A gives 5 blocks and selector 4. Every other option tried gives 10 blocks and
    // selector 5, including 0, so an unset option takes the same path as B.
    struct Case {
        std::int32_t option;
        std::int32_t blocks;
        std::int32_t selector;
    };
    for (const Case& c : std::vector<Case>{{'A', 5, 4}, {'B', 10, 5}, {0, 10, 5}}) {
        SCOPED_TRACE(c.option);
        // The 9 is a marker that the method never writes. With option A only selectors 1 to 5
        // change to 4, and 6 to 10 must still hold 9 afterwards.
        for (std::int32_t k = 1; k <= 10; ++k) set(levelSensorSelector(k), CDDCommonVariant(9));
        set(kLocalLevelInputs, CDDCommonVariant(c.option));
        run(kLevelInputsMethod);
        EXPECT_EQ(intValue(ids::RBActualNumberOfLEBlocks), c.blocks);
        EXPECT_EQ(intValue(ids::RBActualNumberOfUSBlocks), c.blocks);
        for (std::int32_t k = 1; k <= 10; ++k)
            EXPECT_EQ(intValue(levelSensorSelector(k)), k <= c.blocks ? c.selector : 9) << k;
        EXPECT_EQ(intValue(analogInputSelector(1)), c.selector);
        // All 20 analog input selectors are written whatever the block count is, so checking the
        // first and the last shows that the range is not cut to 5 or 10.
        EXPECT_EQ(intValue(analogInputSelector(20)), c.selector);
        EXPECT_EQ(intValue(ids::DYLSBlockInput_1), c.selector);
        EXPECT_EQ(intValue(feature(6)), c.option);
        const std::string blocks = std::to_string(c.blocks);
        const std::string selector = std::to_string(c.selector);
        std::vector<std::string> body = {"getIntValue(OrderCodeLocal_Levelinputs)",
                                         "putIntValue(RBActualNumberOfLEBlocks, " + blocks + ")",
                                         "putIntValue(RBActualNumberOfUSBlocks, " + blocks + ")"};
        for (std::int32_t k = 1; k <= c.blocks; ++k)
            body.push_back("putIntValue(LELSSensorValue_" + std::to_string(k) + ", " + selector + ")");
        for (std::int32_t k = 1; k <= 20; ++k)
            body.push_back("putIntValue(AILSInputValue_" + std::to_string(k) + ", " + selector + ")");
        // The copy names its target first: the local option goes into the feature item. It comes
        // after all the selectors, and one commit at the end covers the whole run.
        body.insert(body.end(), {"putIntValue(DYLSBlockInput_1, " + selector + ")",
                                 "copyValue(OrderCode_Levelinputs, OrderCodeLocal_Levelinputs)", "commitValues()"});
        EXPECT_TRUE(ran(body));
    }
}

TEST_F(FunctionBlockTest, CustomerSpecificCopiesOnlyItsFeature) {
    set(feature(10) + 1, CDDCommonVariant('Z'));
    run(kCustomerSpecificMethod);
    EXPECT_TRUE(ran({"copyValue(OrderCode_Customerspecific, OrderCodeLocal_Customerspecific)", "commitValues()"}));
    EXPECT_EQ(intValue(feature(10)), 'Z');
}

// The order-code method's run up to the text's write: the ten features read, the text handed
// over as the local "buffer", the write checked.
std::vector<std::string> orderCodeTextWrite(const std::string& text, bool fails) {
    std::vector<std::string> calls;
    // The order of the names is the order of the characters in the text, so Approval gives the
    // first character after the prefix and Customerspecific the last.
    for (const char* name : {"Approval", "Application", "Housing", "Operation", "Powersupply", "Levelinputs", "Outputs",
                             "Language", "Extras", "Customerspecific"})
        calls.push_back(std::string("getIntValue(OrderCode_") + name + ")");
    calls.insert(calls.end(),
                 {"setLocalVariables(buffer=text:\"" + text + "\")", "putStringValue(RBOrderCode23, \"" + text + "\")",
                  fails ? "lastCallFailed() -> true" : "lastCallFailed() -> false"});
    return calls;
}

// The rest of the run: the text committed, each block count copied to its local copy, committed.
std::vector<std::string> blockCountCopies() {
    // There are two commits, one for the text before any copy starts and one for the seven block
    // counts. In each copy the first name, ending in _LOCAL, is the target.
    std::vector<std::string> calls = {"commitValues()"};
    for (const char* kind : {"US", "CO", "LE", "DY", "AI", "BI", "XT"})
        calls.push_back(std::string("copyValue(RBActualNumberOf") + kind + "Blocks_LOCAL, RBActualNumberOf" + kind +
                        "Blocks)");
    calls.push_back("commitValues()");
    return calls;
}

TEST_F(FunctionBlockTest, OrderCodeTextIsComposedFromTheDeviceFeatures) {
    // A feature value is cut to one byte: 321 = 256 + 65 gives 65, the letter A. A 0 in third
    // place leaves only the two characters before it, although all ten features are still read.
    struct Case {
        std::vector<std::int32_t> features;  // n = 1..10
        std::string text;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {{'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J'}, "TLX40-ABCDEFGHIJ"},
        {{321, 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J'}, "TLX40-ABCDEFGHIJ"},  // low byte only
        {{'A', 'B', 0, 'D', 'E', 'F', 'G', 'H', 'I', 'J'}, "TLX40-AB"},          // a 0 ends the text
        {{0xE4, 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J'}, "TLX40-\xE4" "BCDEFGHIJ"},  // a Windows-1252 byte
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        for (std::int32_t n = 1; n <= 10; ++n) set(feature(n), CDDCommonVariant(c.features[n - 1]));
        set(8151, CDDCommonVariant(10));
        run(kComposeOrderCode);
        EXPECT_EQ(host.model().value(kOrderCodeText).getString().c_str(), c.text);
        // Item 8151 was set to 10 above, and the method has to carry that count over to its local
        // copy.
        EXPECT_EQ(intValue(ids::RBActualNumberOfUSBlocks_LOCAL), 10);
        std::vector<std::string> body = orderCodeTextWrite(c.text, false);
        const std::vector<std::string> copies = blockCountCopies();
        body.insert(body.end(), copies.begin(), copies.end());
        EXPECT_TRUE(ran(body));
    }
}

TEST_F(FunctionBlockTest, AFailedOrderCodeWriteAbortsUnlessAskedToContinue) {
    for (std::int32_t n = 1; n <= 10; ++n) set(feature(n), CDDCommonVariant('A' + n - 1));
    set(8151, CDDCommonVariant(10));
    set(8152, CDDCommonVariant(5));
    // The failure stays scripted for the rest of the test, so the second run below meets it as
    // well.
    host.script().fail("putStringValue");
    EXPECT_EQ(run(kComposeOrderCode), -2);
    std::vector<std::string> body = orderCodeTextWrite("TLX40-ABCDEFGHIJ", true);
    // The failed write stops the run before the first commit. The status -2 that is set here is
    // also what the run returns.
    body.insert(body.end(), {"abortOnError(0)", "setAbortStatus(-2)"});
    EXPECT_TRUE(ran(body));
    EXPECT_EQ(intValue(8152), 5);  // no block count copied

    // With the last argument true the same failure no longer aborts: the run goes on to the
    // commits and copies, so item 8152 changes from 5 to 10.
    run(kComposeOrderCode, 0, true);
    EXPECT_EQ(intValue(8152), 10);
    body = orderCodeTextWrite("TLX40-ABCDEFGHIJ", true);
    const std::vector<std::string> copies = blockCountCopies();
    body.insert(body.end(), copies.begin(), copies.end());
    EXPECT_TRUE(ran(body));
}

}  // namespace
