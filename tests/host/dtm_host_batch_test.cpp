// Many commands answered in one process: each answer must be the one a dtm-host of its own gives,
// whatever the commands before it set, wrote or remembered.
#include "host/dtm_host_batch.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/dtm_host_runs.h"

namespace {

struct BatchAnswer {
    int code;
    Json lines = Json::array();
    std::string err;
    std::size_t reused = 0;  // lines handed again by key alone
};

class DtmHostBatchTest : public ::testing::Test {
protected:
    BatchAnswer ask(const std::vector<std::string>& args) {
        BatchAnswer answer;
        std::ostringstream err;
        answer.code = batch_.answer(
            args,
            [&](const Json* value, std::uint64_t key) {
                if (value == nullptr) {
                    ++answer.reused;
                    answer.lines.push_back(byKey_.at(key));
                    return;
                }
                if (key != 0) byKey_[key] = *value;
                answer.lines.push_back(*value);
            },
            true, err);
        answer.err = err.str();
        return answer;
    }

    // The batch's answer to `args` is dtm-host's, line for line, exit status and all.
    BatchAnswer expectAsDtmHost(const std::vector<std::string>& args) {
        BatchAnswer answer = ask(args);
        std::vector<std::string> withJson{"--json"};
        withJson.insert(withJson.end(), args.begin(), args.end());
        const DtmHostResult alone = dtmHost(withJson);
        EXPECT_EQ(answer.code, alone.code) << args.front() << ": " << alone.err;
        if (answer.code != 0 || alone.code != 0) return answer;
        const Json printed = Json::parse(alone.out);
        const Json expected = printed.is_array() ? printed : Json::array({printed});
        EXPECT_EQ(answer.lines.size(), expected.size());
        for (std::size_t i = 0; i < std::min(answer.lines.size(), expected.size()); ++i)
            EXPECT_EQ(answer.lines[i], expected[i]) << "line " << i << " of " << args.front();
        return answer;
    }

private:
    DtmHostBatch batch_;
    std::map<std::uint64_t, Json> byKey_;
};

TEST_F(DtmHostBatchTest, EachAnswerIsThatOfADtmHostOfItsOwn) {
    // A run that writes values leaves none behind: the counts it writes steer validity and ranges.
    const std::vector<std::string> confirm{"run", "--set", "OrderCode_Levelinputs=1", "ConfirmOrderCode"};
    EXPECT_NE(expectAsDtmHost(confirm).lines[0].dump().find("putIntValue(RBActualNumberOfLEBlocks, 10)"),
              std::string::npos);
    expectAsDtmHost({"valid", "*"});
    expectAsDtmHost({"show", "RBActual*", "LE*_3"});

    // Lines remembered under one set of values are handed again only where the values they read hold.
    expectAsDtmHost({"show", "--set", "is_Online=1", "--set", "RBStatusLocking=3", "*"});
    const BatchAnswer again = expectAsDtmHost({"show", "*"});
    EXPECT_GT(again.reused, 0U);
    EXPECT_LT(again.reused, again.lines.size());
    expectAsDtmHost({"valid", "--set", "RBActualNumberOfLEBlocks=3", "*"});
    expectAsDtmHost({"valid", "*"});

    // Replies, failures, an argument and an edited value hold for their own run only.
    const std::vector<std::string> write{"run", "pre_write_WriteToDeviceMenu"};
    const BatchAnswer refused = expectAsDtmHost(write);
    expectAsDtmHost({"run", "--reply", "read_RBStatusLocking=RBStatusLocking=3", "--fail", "displayMessage:1",
                     "--argument", "4", "--edited", "7306", "pre_write_WriteToDeviceMenu"});
    EXPECT_EQ(expectAsDtmHost(write).lines, refused.lines);
    expectAsDtmHost({"run", "--edited", "48163", "ConfirmOrderCode"});
    expectAsDtmHost(confirm);
}

TEST_F(DtmHostBatchTest, MistakesAndOtherCommandsFailAsDtmHostFails) {
    const BatchAnswer unknown = expectAsDtmHost({"show", "NoSuchItem"});
    EXPECT_EQ(unknown.code, 2);
    EXPECT_NE(unknown.err.find("unknown item 'NoSuchItem'"), std::string::npos) << unknown.err;
    EXPECT_EQ(expectAsDtmHost({"run", "--fail", "noSuchOperation", "ConfirmOrderCode"}).code, 2);
    for (const std::vector<std::string>& other :
         {std::vector<std::string>{"info"}, {"build"}, {"show", "--registry", "reg", "1"}, {"--version"}}) {
        const BatchAnswer refused = ask(other);
        EXPECT_EQ(refused.code, 2) << other.front();
        EXPECT_TRUE(refused.lines.empty()) << other.front();
    }
    // A refusal leaves the batch answering as before.
    expectAsDtmHost({"show", "RBStatusLocking"});
}

}  // namespace
