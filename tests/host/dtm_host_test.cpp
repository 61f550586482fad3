// dtm-host's commands, driven in-process as a person would run them.
#include "host/dtm_host_cli.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/reference_host.h"
#include "platform/win/win_control.h"

namespace {

struct Result {
    int code;
    std::string out;
    std::string err;
};

Result dtmHost(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int code = runDtmHost(args, out, err);
    return {code, out.str(), err.str()};
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

#define EXPECT_CONTAINS(text, part) EXPECT_TRUE(contains(text, part)) << "missing " << (part) << " in\n" << (text)
#define EXPECT_LACKS(text, part) EXPECT_FALSE(contains(text, part)) << "unexpected " << (part) << " in\n" << (text)

TEST(DtmHost, InfoAnswersEveryConstantAndEveryMenuKind) {
    const Result r = dtmHost({"info", "--json"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_CONTAINS(r.out, "\"manufacturer_name\":\"Quorvane\"");
    EXPECT_CONTAINS(r.out, "\"device_name\":\"Echovant S / TLX 40 / DP / V1.01.xx\"");
    EXPECT_CONTAINS(r.out, "\"module_path\":\"" + std::filesystem::canonical(defaultModulePath()).string() + "\"");
    const std::size_t menusAt = r.out.find("\"menu_names\":{");
    ASSERT_NE(menusAt, std::string::npos);
    const std::string menus = r.out.substr(menusAt, r.out.find('}', menusAt) - menusAt);
    std::vector<std::string> kinds;
    for (int kind = 0; kind <= 15; ++kind) kinds.push_back(std::to_string(kind));
    for (int kind = 10001; kind <= 10007; ++kind) kinds.push_back(std::to_string(kind));
    for (const std::string& kind : kinds) EXPECT_CONTAINS(menus, "\"" + kind + "\":\"");
    EXPECT_CONTAINS(menus, "\"0\":\"ReadFromDeviceMenu\"");
    EXPECT_CONTAINS(menus, "\"10007\":\"DTM_trend_menu\"");
    EXPECT_LACKS(menus, "\"16\":");
    EXPECT_LACKS(menus, "\"10008\":");
}

TEST(DtmHost, CategoriesCoverTheWholeTable) {
    const Result r = dtmHost({"categories", "--json"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_CONTAINS(r.out, "\"count\":11413");
    EXPECT_CONTAINS(r.out, "\"11409\":4");
    EXPECT_CONTAINS(r.out, "\"1664\":3");
    EXPECT_LACKS(r.out, "\"0\":");  // only the non-zero categories are listed
}

TEST(DtmHost, BuildCountsEveryItemByKind) {
    const Result r = dtmHost({"build", "--json"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_CONTAINS(r.out, "\"items\":11412");
    EXPECT_CONTAINS(r.out,
                    "\"kinds\":{\"variable\":4354,\"command\":5482,\"menu\":864,\"method\":160,\"refresh\":328,"
                    "\"unit\":91,\"collection\":89,\"item_array\":21,\"block\":23}");
    EXPECT_CONTAINS(r.out, "\"dependency_sets\":4354");
}

TEST(DtmHost, ShowFindsAnItemByIdOrByName) {
    const Result byId = dtmHost({"show", "27", "--json"});
    const Result byName = dtmHost({"show", "profile_phys_block", "--json"});
    ASSERT_EQ(byId.code, 0) << byId.err;
    EXPECT_EQ(byName.code, 0) << byName.err;
    EXPECT_CONTAINS(byId.out, "\"id\":27,\"name\":\"profile_phys_block\",\"kind\":\"block\"");
    EXPECT_EQ(byName.out, byId.out);

    const Result text = dtmHost({"show", "profile_phys_block"});
    EXPECT_EQ(text.code, 0) << text.err;
    EXPECT_CONTAINS(text.out, "id: 27");
}

TEST(DtmHost, ValidAnswersForAVariable) {
    const Result r = dtmHost({"valid", "__LWR__phys_device_man_id", "--json"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_CONTAINS(r.out, "\"id\":1,");
    EXPECT_CONTAINS(r.out, "\"valid\":true");
}

TEST(DtmHost, MistakesExitNonZeroWithAClearMessage) {
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string message;
    };
    const Case cases[] = {
        {{"show", "no_such_item"}, 2, "unknown item 'no_such_item'"},
        {{"show", "11413"}, 2, "unknown item '11413'"},
        {{"show", "0"}, 2, "unknown item '0'"},
        {{"show", "27", "--set", "no_equals_sign"}, 2, "malformed --set 'no_equals_sign': want NAME=VALUE"},
        {{"show", "27", "--set", "=5"}, 2, "malformed --set '=5'"},
        {{"show", "27", "--set", "no_such_item=5"}, 2, "unknown item 'no_such_item'"},
        {{"valid", "read__LWR__phys_device_man_id"}, 2, "'read__LWR__phys_device_man_id' is a command"},
        {{"valid", "27"}, 2, "'27' is a block"},
        {{"run", "MenuProfile"}, 2, "'MenuProfile' is not a method"},
        {{"show"}, 2, "show needs at least one item"},
        {{"frobnicate"}, 2, "unknown command 'frobnicate'"},
        {{"--json"}, 2, "no command given"},
        {{"info", "--bogus"}, 2, "unknown option --bogus"},
        {{"run", "meth_Dummy", "--argument", "x1"}, 2, "malformed --argument: 'x1'"},
        {{"run", "meth_Dummy", "--fail", "commitValues"}, 2, "--fail names no fallible runtime operation: 'commitValues'"},
        {{"run", "meth_Dummy", "--fail", "displayMessage:two"}, 2, "malformed --fail call number: 'two'"},
        {{"info", "--module", "/nonexistent/Tarnwick.so"}, 1, "cannot load module /nonexistent/Tarnwick.so"},
    };
    for (const Case& c : cases) {
        const Result r = dtmHost(c.args);
        EXPECT_EQ(r.code, c.code) << c.args.front() << " " << r.err;
        EXPECT_CONTAINS(r.err, "dtm-host: " + c.message);
        EXPECT_EQ(r.out, "") << c.args.front();
    }
}

// Registration against a registry file that already holds another device's key.
class DtmHostRegistry : public ::testing::Test {
protected:
    void SetUp() override {
        file_ = std::filesystem::temp_directory_path() / ("dtm_host_test_registry_" + std::to_string(getpid()));
        std::ofstream(file_) << "[SOFTWARE\\Quillfen\\PB\\DTMs\\Z27\\Other device]\n"
                                "\"DLLPATH\" = sz \"/opt/other.so\"\n";
    }
    void TearDown() override {
        std::filesystem::remove(file_);
        winctl::resetRegistry();
    }
    Result run(const std::string& command) { return dtmHost({command, "--registry", file_.string(), "--json"}); }

    std::filesystem::path file_;
};

TEST_F(DtmHostRegistry, RegisterWritesTheKeyAndUnregisterRemovesOnlyIt) {
    const std::string deviceKey = "{\"name\":\"Echovant S / TLX 40 / DP / V1.01.xx\"";
    const std::string modulePath = std::filesystem::canonical(defaultModulePath()).string();

    Result r = run("register");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "{\"status\":0}\n");
    r = run("registry");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_CONTAINS(r.out, deviceKey);
    EXPECT_CONTAINS(r.out, "{\"name\":\"DLLPATH\",\"type\":1,");
    EXPECT_CONTAINS(r.out, "\"text\":\"" + modulePath + "\"");
    EXPECT_CONTAINS(r.out, "\"text\":\"Level (Ultrasonic)\"");
    EXPECT_CONTAINS(r.out, "{\"name\":\"TechnicalDescription\",\"type\":1,");
    EXPECT_CONTAINS(r.out, "{\"name\":\"BottomBarStyle\",\"type\":4,\"data\":\"01000000\"}");
    EXPECT_CONTAINS(r.out, "{\"name\":\"WriteNotAvailableVariablesToDevice\",\"type\":4,\"data\":\"01000000\"}");
    EXPECT_CONTAINS(r.out, "\"name\":\"Other device\"");

    r = run("unregister");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "{\"status\":0}\n");
    r = run("registry");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_LACKS(r.out, deviceKey);
    EXPECT_LACKS(r.out, "BottomBarStyle");
    EXPECT_CONTAINS(r.out, "{\"name\":\"Z27\"");
    EXPECT_CONTAINS(r.out, "\"name\":\"Other device\"");
    EXPECT_CONTAINS(r.out, "\"text\":\"/opt/other.so\"");

    r = run("unregister");  // nothing left to remove
    EXPECT_EQ(r.code, 0) << r.err;
}

}  // namespace
