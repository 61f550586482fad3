// The temporary keeper: what it owns, in which order it deletes, and the nodes it needs.
#include "frame/temporary_keeper.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A library object that writes its name into a shared log when it is deleted.
class Logged final : public CDDPersistent {
public:
    Logged(std::string name, std::vector<std::string>& deleted) : name_(std::move(name)), deleted_(&deleted) {}
    Logged(const Logged&) = default;
    ~Logged() override { deleted_->push_back(name_); }
    Logged* clone() const override { return new Logged(*this); }

private:
    std::string name_;
    std::vector<std::string>* deleted_;
};

struct KeepCase {
    const char* what;
    std::vector<const char*> kept;  // in keep order; nullptr keeps a null pointer
    int nodes;                      // chain nodes once everything is kept
    std::vector<std::string> deletionOrder;
};

void PrintTo(const KeepCase& c, std::ostream* out) { *out << c.what; }

class KeeperCases : public ::testing::TestWithParam<KeepCase> {};

TEST_P(KeeperCases, DeletesEverythingKeptNewestFirst) {
    const KeepCase& c = GetParam();
    std::vector<std::string> deleted;
    {
        TemporaryKeeper keeper;
        for (const char* name : c.kept) {
            Logged* object = name == nullptr ? nullptr : new Logged(name, deleted);
            EXPECT_EQ(keeper.keep(object), object) << "keep hands its argument back";
        }
        EXPECT_EQ(keeper.nodeCount(), c.nodes);
        EXPECT_TRUE(deleted.empty()) << "nothing is deleted while the keeper lives";
    }
    EXPECT_EQ(deleted, c.deletionOrder);
}

INSTANTIATE_TEST_SUITE_P(
    TemporaryKeeper, KeeperCases,
    ::testing::Values(KeepCase{"nothing", {}, 0, {}},                                //
                      KeepCase{"one", {"A"}, 0, {"A"}},                              //
                      KeepCase{"three", {"A", "B", "C"}, 2, {"C", "B", "A"}},        //
                      KeepCase{"null_only", {nullptr}, 0, {}},                       //
                      KeepCase{"null_then_one", {nullptr, "A"}, 0, {"A"}},           //
                      KeepCase{"null_between", {"A", nullptr, "B"}, 1, {"B", "A"}},  //
                      KeepCase{"nulls_at_the_end", {"A", nullptr, nullptr}, 1, {"A"}},
                      KeepCase{"long_chain", {"1", "2", "3", "4", "5", "6"}, 5, {"6", "5", "4", "3", "2", "1"}}),
    [](const ::testing::TestParamInfo<KeepCase>& info) { return std::string(info.param.what); });

TEST(TemporaryKeeper, AKeptQueryResultIsUsableInTheSameExpression) {
    TemporaryKeeper keeper;
    EXPECT_EQ(keeper.keep(new CDDCommonVariant(std::int32_t{7}))->getInt(), 7);
    EXPECT_EQ(keeper.keep<CDDCommonVariant>(nullptr), nullptr);
}

TEST(TemporaryKeeper, AnExceptionAfterThreeKeepsDeletesAllThreeNewestFirst) {
    std::vector<std::string> deleted;
    auto body = [&deleted] {
        TemporaryKeeper keeper;
        keeper.keep(new Logged("A", deleted));
        keeper.keep(new Logged("B", deleted));
        keeper.keep(new Logged("C", deleted));
        throw std::runtime_error("host failure");
    };
    EXPECT_THROW(body(), std::runtime_error);
    EXPECT_EQ(deleted, (std::vector<std::string>{"C", "B", "A"}));
}

}  // namespace
