// A test fixture holding the module after its build, bound to the reference host: ask for an
// item's attributes, record the calls a request makes, ask validity, run methods.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "frame/attribute_calculation.h"
#include "host/reference_host.h"

class BuiltModuleTest : public ::testing::Test {
protected:
    static constexpr Context kContext = 7;

    void SetUp() override {
        host.log().setRecording(false);
        calculation.init(&host);
        host.model().attachModule(&calculation);
        calculation.defineItems();
        host.log().setRecording(true);
        host.log().clear();
    }
    void TearDown() override { host.model().attachModule(nullptr); }

    // A fresh copy of item `id` as the host holds it, before any attribute is calculated.
    std::unique_ptr<CDDObject> fresh(std::int32_t id) { return std::unique_ptr<CDDObject>(host.model().item(id)->clone()); }

    // The item with its attributes calculated; the host calls of that request are in host.log().
    template <class T>
    const T& calculate(std::int32_t id) {
        item = fresh(id);
        host.log().clear();
        EXPECT_EQ(calculation.calculateAttributes(kContext, item.get()), item.get());
        EXPECT_TRUE(item->isAttributesAvailable()) << id;
        return *static_cast<const T*>(item.get());
    }

    // The library and host calls one attribute request makes, in order.
    std::vector<std::string> trace(std::int32_t id) {
        item = fresh(id);
        om_trace::Recorder recorder;
        om_trace::install(&recorder);
        calculation.calculateAttributes(kContext, item.get());
        om_trace::install(nullptr);
        return recorder.lines;
    }

    // Validity answers; the host calls of the question are in host.log().
    bool variableValid(std::int32_t id) { return ask(id, &IAttributeCalculation::calculateVariableValidity); }
    bool menuValid(std::int32_t id) { return ask(id, &IAttributeCalculation::calculateMenuValidity); }
    bool methodValid(std::int32_t id) { return ask(id, &IAttributeCalculation::calculateMethodValidity); }

    // Runs method `id`; the host and runtime calls of the run are in host.log().
    std::int32_t run(std::int32_t id, std::int32_t argument = 0, bool continueOnError = false) {
        const std::unique_ptr<CDDObject> method = fresh(id);
        host.log().clear();
        return calculation.executeMethod(kContext, method.get(), argument, continueOnError);
    }

    // How many current values the last request read.
    std::size_t valueReads() const {
        const auto& calls = host.log().calls();
        return static_cast<std::size_t>(
            std::count_if(calls.begin(), calls.end(), [](const std::string& c) { return c.rfind("getValue(", 0) == 0; }));
    }

    void set(std::int32_t id, const CDDCommonVariant& value) { host.model().setValue(id, value); }

    ReferenceHost host;
    AttributeCalculation calculation;
    std::unique_ptr<CDDObject> item;

private:
    bool ask(std::int32_t id, bool (IAttributeCalculation::*question)(Context, CDDObject*)) {
        const std::unique_ptr<CDDObject> object = fresh(id);
        host.log().clear();
        IAttributeCalculation& module = calculation;
        return (module.*question)(kContext, object.get());
    }
};
