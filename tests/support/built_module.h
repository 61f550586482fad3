// A test fixture holding the module after its build, bound to the reference host: ask for an
// item's attributes, record the calls a request makes, ask validity, run methods.
//
// The host's record starts empty after SetUp (the build's own calls are left out unless a fixture
// sets recordBuild) and each request below clears it first, so it holds that request's calls.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "definitions/catalogue.h"
#include "frame/attribute_calculation.h"
#include "host/reference_host.h"
#include "tests/support/call_lists.h"
#include "tests/support/item_readers.h"
#include "tests/support/menu_entries.h"
#include "tests/support/traces.h"

// A menu expected to list `entries` in order, none of them qualified.
struct UnqualifiedMenu {
    std::int32_t id;
    std::int32_t access;
    std::string label;
    std::vector<std::int32_t> entries;
};

class BuiltModuleTest : public ::testing::Test {
protected:
    static constexpr Context kContext = 7;

    void SetUp() override {
        host.log().setRecording(recordBuild);
        calculation.init(&host);
        host.model().attachModule(&calculation);
        calculation.defineItems();
        if (recordBuild) return;
        host.log().setRecording(true);
        host.log().clear();
    }
    void TearDown() override { host.model().attachModule(nullptr); }

    // The entries of menu `id` after an attribute request.
    MenuEntries menuEntries(std::int32_t id) {
        const auto& menu = calculate<CDDMenu>(id);
        MenuEntries shown;
        const CDDMenuItemList* list = menu.getMenuItems();
        EXPECT_NE(list, nullptr) << id;
        if (list == nullptr) return shown;
        for (const CDDMenuItem& entry : *list) {
            std::int32_t qualification = 0;
            for (const auto& [code, on] : entry.getQualifications())
                if (on) qualification = code;
            shown.push_back({entry.getDefinition()->getID(), qualification});
        }
        return shown;
    }

    // Calculates menu `expected.id` and checks its label, access and entries, each without a
    // qualification, and that the request asked the host nothing; the menu is left in `item`.
    const CDDMenu& expectUnqualifiedMenu(const UnqualifiedMenu& expected) {
        const auto& menu = calculate<CDDMenu>(expected.id);
        EXPECT_EQ(text(menu.getLabel()), expected.label);
        EXPECT_EQ(*menu.getAccess(), expected.access);
        EXPECT_EQ(entryIds(menu), expected.entries);
        for (const CDDMenuItem& entry : *menu.getMenuItems()) EXPECT_TRUE(entry.getQualifications().empty());
        EXPECT_TRUE(host.log().calls().empty());
        return menu;
    }

    // A fresh copy of item `id` as the host holds it, before any attribute is calculated.
    std::unique_ptr<CDDObject> fresh(std::int32_t id) {
        return std::unique_ptr<CDDObject>(host.model().item(id)->clone());
    }

    // The item with its attributes calculated; the host calls of that request are in host.log().
    template <class T>
    const T& calculate(std::int32_t id) {
        item = fresh(id);
        host.log().clear();
        EXPECT_EQ(calculation.calculateAttributes(kContext, item.get()), item.get());
        EXPECT_TRUE(item->isAttributesAvailable()) << id;
        return *static_cast<const T*>(item.get());
    }

    // The library and host calls one attribute request makes, in order; the item is left in `item`,
    // the host calls alone in host.log().
    std::vector<std::string> trace(std::int32_t id) {
        item = fresh(id);
        host.log().clear();
        om_trace::Recorder recorder;
        om_trace::install(&recorder);
        CDDObject* const result = calculation.calculateAttributes(kContext, item.get());
        om_trace::install(nullptr);
        EXPECT_EQ(result, item.get()) << id;
        return recorder.lines;
    }

    // The library calls of one attribute request, without the host's lines.
    std::vector<std::string> libraryCalls(std::int32_t id) { return traces::without(trace(id), "host: "); }

    // Validity answers; the host calls of the question are in host.log().
    bool variableValid(std::int32_t id) { return ask(id, &IAttributeCalculation::calculateVariableValidity); }
    bool menuValid(std::int32_t id) { return ask(id, &IAttributeCalculation::calculateMenuValidity); }
    bool methodValid(std::int32_t id) { return ask(id, &IAttributeCalculation::calculateMethodValidity); }

    // The answer of the validity question of the item's own kind; an item of a kind without one
    // fails the test.
    bool valid(std::int32_t id) {
        switch (catalogue::item(id).kind) {
            case catalogue::Kind::Variable: return variableValid(id);
            case catalogue::Kind::Menu: return menuValid(id);
            case catalogue::Kind::Method: return methodValid(id);
            default: ADD_FAILURE() << "no validity for ID " << id; return false;
        }
    }

    // The host calls the validity question of item `id` makes.
    std::vector<std::string> hostCalls(std::int32_t id) {
        valid(id);
        return host.log().calls();
    }

    // Runs method `id`; the host and runtime calls of the run are in host.log().
    std::int32_t run(std::int32_t id, std::int32_t argument = 0, bool continueOnError = false) {
        const std::unique_ptr<CDDObject> method = fresh(id);
        host.log().clear();
        lastRun_ = {id, argument};
        return calculation.executeMethod(kContext, method.get(), argument, continueOnError);
    }

    // Whether the host's record of the last run() is the whole run with `body`: the runtime's
    // calls between beginMethod and getMethodResult, without their "runtime: " mark (see
    // call_lists::methodRun); else a diff of the two.
    ::testing::AssertionResult ran(const std::vector<std::string>& body) const {
        return call_lists::same(host.log().calls(),
                                call_lists::methodRun(catalogue::item(lastRun_.id).name, body, lastRun_.argument));
    }

    // Runs method `id` as run() does; `lines` receives the library calls the run made.
    std::int32_t runTraced(std::int32_t id, std::int32_t argument, bool continueOnError,
                           std::vector<std::string>& lines) {
        const std::unique_ptr<CDDObject> method = fresh(id);
        host.log().clear();
        lastRun_ = {id, argument};
        om_trace::Recorder recorder;
        om_trace::install(&recorder);
        const std::int32_t result = calculation.executeMethod(kContext, method.get(), argument, continueOnError);
        om_trace::install(nullptr);
        lines = recorder.lines;
        return result;
    }

    // The runtime's calls in the last request or run, without their "runtime: " mark.
    std::vector<std::string> runtimeCalls() const {
        std::vector<std::string> calls;
        for (const std::string& call : host.log().calls())
            if (call.rfind("runtime: ", 0) == 0) calls.push_back(call.substr(9));
        return calls;
    }

    // How many current values the last request read.
    std::size_t valueReads() const {
        const auto& calls = host.log().calls();
        return static_cast<std::size_t>(std::count_if(
            calls.begin(), calls.end(), [](const std::string& c) { return c.rfind("getValue(", 0) == 0; }));
    }

    // The IDs whose current values the last request read, in order.
    std::vector<std::int32_t> readIds() const {
        std::vector<std::int32_t> ids;
        for (const std::string& call : host.log().calls())
            if (call.rfind("getValue(", 0) == 0) ids.push_back(std::stoi(call.substr(call.find(", ") + 2)));
        return ids;
    }

    // How often the last request read the current value of variable `id`.
    std::size_t readsOf(std::int32_t id) const {
        const auto& calls = host.log().calls();
        const std::string prefix = "getValue(" + std::to_string(kContext) + ", " + std::to_string(id) + " ";
        return static_cast<std::size_t>(std::count_if(
            calls.begin(), calls.end(), [&](const std::string& call) { return call.rfind(prefix, 0) == 0; }));
    }

    // How many host calls of the last request went to `name`.
    std::size_t callsOf(const std::string& name) const {
        const auto& calls = host.log().calls();
        return static_cast<std::size_t>(std::count_if(
            calls.begin(), calls.end(), [&](const std::string& call) { return call.rfind(name + "(", 0) == 0; }));
    }

    void set(std::int32_t id, const CDDCommonVariant& value) { host.model().setValue(id, value); }
    void setInt(std::int32_t id, std::int32_t value) { set(id, CDDCommonVariant(value)); }

    // The current value of variable `id` as the host holds it, as an integer.
    std::int32_t intValue(std::int32_t id) const { return host.model().value(id).getInt(); }

    // An optional text of a calculated item as a string, "<unset>" when absent.
    static std::string text(const std::optional<CStrPP>& value) { return value ? value->c_str() : "<unset>"; }

    // The trace lines of the class reset every variable and method form makes, on
    // `classType` ("CDDVariableClass" or "CDDMethodClass").
    static std::vector<std::string> resetClassLines(const std::string& classType) {
        return traces::resetClassLines(classType);
    }

    // The lines of `parts`, one part after the other.
    static std::vector<std::string> concat(std::initializer_list<std::vector<std::string>> parts) {
        return traces::concat(parts);
    }

    // Set in a derived fixture's constructor to keep the host calls of the build in host.log().
    bool recordBuild = false;

    ReferenceHost host;
    AttributeCalculation calculation;
    std::unique_ptr<CDDObject> item;

private:
    struct LastRun {
        std::int32_t id = 0;
        std::int32_t argument = 0;
    };
    LastRun lastRun_;

    bool ask(std::int32_t id, bool (IAttributeCalculation::*question)(Context, CDDObject*)) {
        const std::unique_ptr<CDDObject> object = fresh(id);
        host.log().clear();
        IAttributeCalculation& module = calculation;
        return (module.*question)(kContext, object.get());
    }
};
