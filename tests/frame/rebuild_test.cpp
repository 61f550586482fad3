// A second build on the same module object replaces the first build's definitions and frees them;
// under AddressSanitizer the leak check at exit would report any that stayed behind.
#include <gtest/gtest.h>

#include <memory>

#include "frame/attribute_calculation.h"
#include "host/call_log.h"
#include "host/reference_host.h"

namespace {

TEST(Rebuild, ASecondBuildLeavesOneDefinitionPerItemAndLeaksNothing) {
    ReferenceHost host;
    auto calculation = std::make_unique<AttributeCalculation>();
    calculation->init(&host);
    calculation->defineItems();
    calculation->defineItems();
    for (std::int32_t id = catalogue::kFirstId; id <= catalogue::kLastId; ++id)
        ASSERT_EQ(calculation->definition(id)->getID(), id);
    calculation.reset();
}

TEST(Rebuild, ABuildRetriedAfterAHostFailureLeaksNothing) {
    ReferenceHost host;
    auto calculation = std::make_unique<AttributeCalculation>();
    calculation->init(&host);
    host.log().failAtCall(1001);
    EXPECT_THROW(calculation->defineItems(), HostFault);
    calculation->defineItems();  // the 501 definitions of the failed build are overwritten
    calculation.reset();
}

}  // namespace
