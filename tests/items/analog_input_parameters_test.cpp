#include <gtest/gtest.h>
#include <iostream>
#include <memory>
#include "frame/attribute_calculation.h"
#include "host/reference_host.h"
namespace {
class AnalogInputParametersTest : public ::testing::Test {
protected:
    void SetUp() override {
        host.log().setRecording(false);
        calculation.init(&host);
        host.model().attachModule(&calculation);
        calculation.defineItems();
        host.log().setRecording(true);
    }
    void TearDown() override { host.model().attachModule(nullptr); }
    std::vector<std::string> trace(std::int32_t id) {
        std::unique_ptr<CDDObject> item(host.model().item(id)->clone());
        om_trace::Recorder recorder;
        om_trace::install(&recorder);
        calculation.calculateAttributes5(7, item.get());
        om_trace::install(nullptr);
        return recorder.lines;
    }
    ReferenceHost host;
    AttributeCalculation calculation;
};
TEST_F(AnalogInputParametersTest, Dump) {
    host.model().setValue(8088, CDDCommonVariant(std::int32_t{4}));
    host.model().setValue(146, CDDCommonVariant(std::int32_t{16}));
    host.model().setValue(108, CDDCommonVariant(10.0));
    for (int id : {91, 151, 125, 99, 61}) { std::cout << "== " << id << "\n"; for (auto& l : trace(id)) std::cout << l << "\n"; }
}
}
