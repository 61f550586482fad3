// What the item functions do when the host answers with nothing: a missing locking status keeps
// block parameters locked, and a host that gives no method runtime gets -1 and no run.
#include <gtest/gtest.h>

#include <memory>

#include "definitions/item_ids.h"
#include "tests/support/built_module.h"

namespace {

constexpr std::int32_t kStatusLocking = ids::RBStatusLocking;
constexpr std::int32_t kTagDescription = 30;  // profile_phys_tag_desc, a lock-controlled parameter

using MissingAnswersTest = BuiltModuleTest;

TEST_F(MissingAnswersTest, AnEmptyLockingStatusKeepsBlockParametersReadOnly) {
    set(kStatusLocking, CDDCommonVariant());
    const auto& variable = calculate<CDDVariable>(kTagDescription);
    EXPECT_EQ(variable.getHandling(1), true);
    EXPECT_EQ(variable.getHandling(0), false);
    EXPECT_EQ(valueReads(), 1u);

    set(kStatusLocking, 4);  // unlocked
    EXPECT_EQ(calculate<CDDVariable>(kTagDescription).getHandling(0), true);
}

// A host whose runtime factory gives nothing; everything else is the reference host's.
class HostWithoutRuntime final : public CalculationHost {
public:
    explicit HostWithoutRuntime(ReferenceHost& host) : host_(host) {}
    MethodRuntime* getMethodRuntime(Context) override { return nullptr; }
    DDModel* getModel() override { return host_.getModel(); }
    Reporter* getReporter() override { return host_.getReporter(); }

private:
    ReferenceHost& host_;
};

TEST_F(MissingAnswersTest, NoMethodRuntimeMeansNoRun) {
    HostWithoutRuntime withoutRuntime(host);
    calculation.init(&withoutRuntime);
    const std::unique_ptr<CDDObject> method = fresh(ids::meth_Dummy);
    EXPECT_EQ(calculation.executeMethod(kContext, method.get(), 0, false), -1);
    calculation.init(&host);
}

}  // namespace
