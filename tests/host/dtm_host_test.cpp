// dtm-host's commands, driven in-process as a person would run them.
#include "host/dtm_host_cli.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "host/reference_host.h"
#include "platform/win/win_control.h"
#include "tests/support/dtm_host_runs.h"
#include "tests/support/processes.h"

namespace {

using Result = DtmHostResult;

using json = nlohmann::ordered_json;
using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

// The JSON a command printed (one line), or a test failure.
json parsed(const Result& r) {
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(r.out.ends_with("\n")) << r.out;
    return json::parse(r.out);
}

// Whether a JSON object holds every member of `part` with the same value.
MATCHER_P(Has, part, "holds " + part.dump()) {
    for (const auto& [key, value] : part.items())
        if (!arg.contains(key) || arg.at(key) != value) return false;
    return true;
}

TEST(DtmHost, InfoAnswersEveryConstantAndEveryMenuKind) {
    const Result r = dtmHost({"info", "--json"});
    EXPECT_EQ(r.err, "");
    const json info = parsed(r);
    EXPECT_EQ(info["manufacturer_name"], "Quorvane");
    EXPECT_EQ(info["device_name"], "Echovant S / TLX 40 / DP / V1.01.xx");
    EXPECT_EQ(info["module_path"], std::filesystem::canonical(defaultModulePath()).string());
    std::vector<std::string> kinds, listed;
    for (int kind = 0; kind <= 15; ++kind) kinds.push_back(std::to_string(kind));
    for (int kind = 10001; kind <= 10007; ++kind) kinds.push_back(std::to_string(kind));
    for (const auto& [kind, name] : info["menu_names"].items()) {
        listed.push_back(kind);
        EXPECT_TRUE(name.is_string()) << kind;
    }
    EXPECT_EQ(listed, kinds);
    EXPECT_EQ(info["menu_names"]["0"], "ReadFromDeviceMenu");
    EXPECT_EQ(info["menu_names"]["10007"], "DTM_trend_menu");
}

TEST(DtmHost, CategoriesCoverTheWholeTable) {
    const json r = parsed(dtmHost({"categories", "--json"}));
    EXPECT_EQ(r["count"], 11413);
    EXPECT_EQ(r["categories"]["11409"], 4);
    EXPECT_EQ(r["categories"]["1664"], 3);
    EXPECT_FALSE(r["categories"].contains("0"));  // only the non-zero categories are listed
}

TEST(DtmHost, BuildCountsEveryItemByKind) {
    const json r = parsed(dtmHost({"build", "--json"}));
    EXPECT_EQ(r["items"], 11412);
    EXPECT_EQ(r["kinds"], json::parse(R"({"variable":4354,"command":5482,"menu":864,"method":160,"refresh":328,
                                          "unit":91,"collection":89,"item_array":21,"block":23})"));
    EXPECT_EQ(r["dependency_sets"], 4354);
    EXPECT_TRUE(r["milliseconds"].is_number_float());
}

TEST(DtmHost, ShowFindsItemsByIdNameOrPattern) {
    const Result byId = dtmHost({"show", "27", "--json"});
    EXPECT_THAT(parsed(byId), ElementsAre(Has(json{{"id", 27}, {"name", "profile_phys_block"}, {"kind", "block"}})));
    EXPECT_EQ(dtmHost({"show", "profile_phys_block", "--json"}).out, byId.out);

    std::vector<int> ids;
    for (const json& item : parsed(dtmHost({"show", "--json", "LEEmptyValue_1*"}))) ids.push_back(item["id"]);
    EXPECT_EQ(ids, (std::vector<int>{1728, 1800, 8366, 10058}));  // ID order

    // valid takes the items of a pattern that have a validity; show takes every kind.
    const json valid = parsed(dtmHost({"valid", "--json", "*LWR__phys_device_man_id"}));
    EXPECT_THAT(valid, ElementsAre(Has(json{{"id", 1}, {"kind", "variable"}, {"valid", true}})));
    EXPECT_EQ(parsed(dtmHost({"show", "--json", "*LWR__phys_device_man_id"})).size(), 2u);  // and its read command
}

TEST(DtmHost, ValidAnswersForAVariable) {
    EXPECT_THAT(parsed(dtmHost({"valid", "__LWR__phys_device_man_id", "--json"})),
                ElementsAre(Has(json{{"id", 1}, {"valid", true}})));
}

// The text view names codes beside their numbers, escapes quotes in texts and prints numbers in
// their shortest form; JSON keeps the bare numbers.
TEST(DtmHost, TextViewNamesCodesAndEscapesTexts) {
    const Result command = dtmHost({"show", "read__LWR__phys_device_man_id"});
    ASSERT_EQ(command.code, 0) << command.err;
    EXPECT_THAT(command.out, AllOf(HasSubstr("\n  operation: 2 (read)\n"), HasSubstr("kind: 1 (reference)\n"),
                                   HasSubstr("block_kind: 0 (default)\n")));
    EXPECT_EQ(parsed(dtmHost({"show", "--json", "read__LWR__phys_device_man_id"}))[0]["operation"], 2);
    EXPECT_THAT(dtmHost({"show", "MenuProfile"}).out, HasSubstr("\n  access: 0 (online)\n"));
    EXPECT_THAT(dtmHost({"show", "27"}).out, HasSubstr("\n  type: 0 (physical)\n"));
    const Result variable = dtmHost({"show", "LEEmptyValue_1_DIAGNOSTICS"});
    EXPECT_THAT(variable.out, AllOf(HasSubstr("\n    kind: 0 (float)\n"), HasSubstr("\n    scaling_factor: 1.0\n")));

    const Result run = dtmHost({"run", "pre_write_WriteToDeviceMenu"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr("  - \"runtime: displayMessage(\\\"Download aborted, device is in write protect mode."));
    EXPECT_THAT(run.out, StartsWith("method: \"pre_write_WriteToDeviceMenu\"\nresult: -2\n"));
}

TEST(DtmHost, OptionsGoBeforeOrAfterTheCommandAndHelpIsThere) {
    const std::string expected = dtmHost({"show", "--json", "--set", "RBStatusLocking=1", "27"}).out;
    ASSERT_THAT(expected, StartsWith("[{\"id\":27,"));
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"--json", "show", "--set", "RBStatusLocking=1", "27"},
                                               {"show", "27", "--set=RBStatusLocking=1", "--json"},
                                               {"--json", "show", "--set", "RBStatusLocking=1", "--", "27"}}) {
        const Result r = dtmHost(args);
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.out, expected) << args.front();
    }
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--help"}, {"-h"}, {"help"}, {"run", "--help"}, {"run", "-h"}, {"help", "run"}}) {
        const Result r = dtmHost(args);
        EXPECT_EQ(r.code, 0) << args.front();
        EXPECT_THAT(r.out, HasSubstr("Exit status")) << args.front();
        EXPECT_EQ(r.err, "");
    }
    EXPECT_THAT(dtmHost({"run", "--help"}).out, AllOf(HasSubstr("--reply"), HasSubstr("--fail"), HasSubstr("aborted")));
    EXPECT_THAT(dtmHost({"show", "-h"}).out, AllOf(HasSubstr("--set"), Not(HasSubstr("--fail"))));
    const Result version = dtmHost({"--version"});
    EXPECT_EQ(version.code, 0);
    EXPECT_THAT(version.out, AllOf(StartsWith("dtm-host "), HasSubstr("version 1.5.155.349")));
}

// Integers on the command line are decimal, whether an argument or a value.
TEST(DtmHost, IntegersAreDecimal) {
    const json r = parsed(dtmHost({"run", "meth_Dummy", "--argument", "010", "--json"}));
    EXPECT_THAT(r["calls"], Contains("runtime: beginMethod(0, meth_Dummy, 10)"));
    const json set = parsed(dtmHost({"run", "pre_write_WriteToDeviceMenu", "--set", "is_Online=010", "--json"}));
    const json plain = parsed(dtmHost({"run", "pre_write_WriteToDeviceMenu", "--set", "is_Online=10", "--json"}));
    EXPECT_EQ(set, plain);
}

// --reply scripts what a read command brings: the download preparation goes on only when the
// device reports itself unlocked.
TEST(DtmHost, RunRepliesScriptWhatReadCommandsBring) {
    auto run = [](const std::vector<std::string>& more) {
        std::vector<std::string> args = {"run", "pre_write_WriteToDeviceMenu", "--json", "--set", "OrderCodeLocal_Available=1"};
        args.insert(args.end(), more.begin(), more.end());
        return dtmHost(args);
    };
    const Result locked = run({"--reply", "read_RBStatusLocking=RBStatusLocking=0"});
    EXPECT_EQ(parsed(locked)["result"], -2);
    EXPECT_EQ(locked.err, "");
    const Result unlocked = run({"--reply", "read_RBStatusLocking=RBStatusLocking=1"});
    EXPECT_EQ(parsed(unlocked)["result"], 0);
    EXPECT_THAT(parsed(unlocked)["calls"], Contains("runtime: sendReadCommand(read_RBActualNumberOfLEBlocks_DIAGNOSTIC)"));

    // Successive options script successive calls; what the run never reached is reported.
    const Result extra = run({"--reply", "read_RBStatusLocking=RBStatusLocking=1", "--reply",
                              "read_RBStatusLocking=RBStatusLocking=0", "--fail", "displayMessage:3"});
    EXPECT_EQ(parsed(extra)["result"], 0);
    EXPECT_THAT(extra.err, HasSubstr("dtm-host: --reply read_RBStatusLocking: the 2nd reply and later went unused: the "
                                     "method sent the command 1 time\n"));
    EXPECT_THAT(extra.err, HasSubstr("dtm-host: --fail displayMessage:3 injected nothing: the method called "
                                     "displayMessage 0 times\n"));
}

// The module reads its code settings from the registry file --registry names.
TEST(DtmHost, TheModuleReadsItsCodesFromTheNamedRegistry) {
    char pattern[] = "/tmp/dtm_host_test_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::filesystem::path file = std::filesystem::path(pattern) / "registry";
    std::ofstream(file) << "[SOFTWARE\\Quillfen\\PB\\DTMs\\Z27\\Echovant S / TLX 40 / DP / V1.01.xx]\n"
                           "\"DeviceUnlockCode\" = dword 0x00001234\n";
    const json shown = parsed(dtmHost({"show", "RBLockingCode", "--json", "--registry", file.string()}));
    winctl::resetRegistry();
    std::filesystem::remove_all(pattern);
    EXPECT_EQ(shown[0]["type"]["default_value"], 0x1234);
}

TEST(DtmHost, ResourcesListsEveryResourceAndWritesPicturesThatOpen) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("dtm_host_test_resources_" + std::to_string(getpid()));
    const Result r = dtmHost({"resources", "--json", "--out", dir.string()});
    const json listing = parsed(r);
    EXPECT_THAT(listing["resources"],
                AllOf(Contains(Has(json{{"type", 2}, {"type_name", "RT_BITMAP"}, {"id", 103}, {"language", 1031}})),
                      Contains(Has(json{{"type", 2}, {"type_name", "RT_BITMAP"}, {"id", 104}, {"language", 1031}})),
                      Contains(json{{"type", 14}, {"type_name", "RT_GROUP_ICON"}, {"id", 102}, {"language", 1031}, {"size", 20}}),
                      Not(Contains(Has(json{{"id", 101}})))));
    EXPECT_THAT(listing["strings"], Contains(json{{"id", 1000}, {"text", "QUORVANE"}}));
    EXPECT_EQ(listing["version"]["file_version"], "1.5.155.349");
    EXPECT_THAT(listing["version"]["translations"],
                Contains(Has(json{{"string_table", "040704b0"}})));
    const json& texts = listing["version"]["translations"][0]["texts"];
    EXPECT_EQ(texts["ProductName"], "Quillfen generated DTM");
    EXPECT_EQ(texts["OLESelfRegister"], "");

    // A .bmp: BITMAPFILEHEADER ("BM", file size, pixels after header and palette); an .ico: ICONDIR
    // and one 16-byte entry whose image starts right after it.
    auto bytes = [](const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    auto u32 = [](const std::string& b, std::size_t at) {
        std::uint32_t v = 0;
        for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(b.at(at + static_cast<std::size_t>(i)));
        return v;
    };
    for (const char* name : {"bitmap-103.bmp", "bitmap-104.bmp"}) {
        const std::string bmp = bytes(dir / name);
        ASSERT_GT(bmp.size(), 54u) << name;
        EXPECT_EQ(bmp.substr(0, 2), "BM");
        EXPECT_EQ(u32(bmp, 2), bmp.size());
        EXPECT_EQ(u32(bmp, 10), 14u + 40u + 1024u);
        EXPECT_THAT(listing["written"], Contains((dir / name).string()));
    }
    const std::string ico = bytes(dir / "icon-102.ico");
    ASSERT_GT(ico.size(), 22u);
    EXPECT_EQ(ico.substr(0, 6), std::string("\0\0\1\0\1\0", 6));
    EXPECT_EQ(u32(ico, 6 + 8), ico.size() - 22);  // image size
    EXPECT_EQ(u32(ico, 6 + 12), 22u);             // image offset
    EXPECT_EQ(u32(ico, 22), 40u);                 // the image's BITMAPINFOHEADER
    std::filesystem::remove_all(dir);

    const Result text = dtmHost({"resources"});
    ASSERT_EQ(text.code, 0) << text.err;
    EXPECT_THAT(text.out, AllOf(HasSubstr("RT_GROUP_ICON (14)    102  0x0407 German (Germany)"),
                                HasSubstr("1000  \"QUORVANE\""), HasSubstr("file version     1.5.155.349"),
                                HasSubstr("\\StringFileInfo\\040704b0\\"), Not(HasSubstr("written:"))));
}

TEST(DtmHost, MistakesExitNonZeroWithAClearMessage) {
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string message;
    };
    const Case cases[] = {
        {{"show", "no_such_item"}, 2, "unknown item 'no_such_item'"},
        {{"show", "RBLockingCod"}, 2, "unknown item 'RBLockingCod'; closest: RBLockingCode"},
        {{"show", "11413"}, 2, "unknown item '11413'"},
        {{"show", "0"}, 2, "unknown item '0'"},
        {{"show", "NoSuchPrefix*"}, 2, "no item matches 'NoSuchPrefix*'"},
        {{"valid", "read__LWR__phys_device_man_*"}, 2, "no variable, menu or method matches 'read__LWR__phys_device_man_*'"},
        {{"show", std::string(100000, 'x')}, 2, "unknown item 'xxxxxxxxxx"},
        {{"show", "RBStatusLockingABCDE"}, 2, "unknown item 'RBStatusLockingABCDE'; closest: RBStatusLocking"},
        {{"show", "27", "--set", "no_equals_sign"}, 2, "malformed --set 'no_equals_sign': want NAME=VALUE"},
        {{"show", "27", "--set", "=5"}, 2, "malformed --set '=5'"},
        {{"show", "27", "--set", "RBStatusLockin=5"}, 2, "--set RBStatusLockin=5: unknown variable 'RBStatusLockin'; closest: RBStatusLocking\n"},
        {{"show", "27", "--set", "MenuProfil=5"}, 2, "--set MenuProfil=5: unknown variable 'MenuProfil'\n"},  // no menu suggested
        {{"run", "meth_Dumm"}, 2, "unknown method 'meth_Dumm'; closest: meth_Dummy\n"},
        {{"show", "27", "--set", "MenuProfile=1"}, 2, "--set MenuProfile=1: 'MenuProfile' is a menu, not a variable"},
        {{"show", "27", "--set", "read_RBStatusLocking=1"}, 2, "--set read_RBStatusLocking=1: 'read_RBStatusLocking' is a command, not a variable"},
        {{"show", "27", "--set", "RBStatusLocking=2147483648"}, 2, "--set RBStatusLocking '2147483648' does not fit in 32 bits"},
        {{"show", "27", "--set", "RBStatusLocking=-99999999999"}, 2, "--set RBStatusLocking '-99999999999' does not fit in 32 bits"},
        {{"show", "27", "--set", "RBStatusLocking=double:1e999"}, 2, "--set RBStatusLocking '1e999' is out of the range of a double"},
        {{"show", "27", "--set", "RBStatusLocking=text:\xE2\x82"}, 2, "--set RBStatusLocking '\xE2\x82': not UTF-8 text: a truncated sequence at byte 0"},
        {{"show", "27", "--set", "RBStatusLocking=text:\xE2\x9C\x93"}, 2, "--set RBStatusLocking '\xE2\x9C\x93': the character U+2713 (at byte 0) has no Windows-1252 form"},
        {{"valid", "read__LWR__phys_device_man_id"}, 2, "'read__LWR__phys_device_man_id' is a command"},
        {{"valid", "27"}, 2, "'profile_phys_block' is a block"},
        {{"run", "MenuProfile"}, 2, "'MenuProfile' is not a method"},
        {{"run", "meth_Dummy", "extra"}, 2, "run needs exactly one method"},
        {{"show"}, 2, "show needs at least one item"},
        {{"frobnicate"}, 2, "unknown command 'frobnicate'"},
        {{"--json"}, 2, "no command given"},
        {{"info", "--bogus"}, 2, "unknown option --bogus"},
        {{"--bogus", "info"}, 2, "unknown option --bogus"},
        {{"info", "--set", "x=1"}, 2, "--set is not an option of info (an option of run, show, valid)"},
        {{"info", "--set=x=1"}, 2, "--set is not an option of info"},
        {{"show", "27", "--fail", "displayMessage"}, 2, "--fail is not an option of show (an option of run)"},
        {{"build", "--set", "RBStatusLocking=1"}, 2, "--set is not an option of build"},
        {{"categories", "extra", "args"}, 2, "categories takes no operand 'extra'"},
        {{"info", "--", "x"}, 2, "info takes no operands: 'x'"},
        {{"show", "27", "--set"}, 2, "--set"},
        {{"run", "meth_Dummy", "--argument", "x1"}, 2, "malformed --argument: 'x1' (want a decimal integer)"},
        {{"run", "meth_Dummy", "--argument", "0x10"}, 2, "malformed --argument: '0x10'"},
        {{"run", "meth_Dummy", "--edited", "4294967296"}, 2, "--edited '4294967296' does not fit in 32 bits"},
        {{"run", "meth_Dummy", "--fail", "commitValues"}, 2, "--fail names no fallible runtime operation: 'commitValues'"},
        {{"run", "meth_Dummy", "--fail", "displayMessage:two"}, 2, "malformed --fail call number: 'two'"},
        {{"run", "meth_Dummy", "--fail", "displayMessage:0"}, 2, "--fail call number must be 1 or more: '0'"},
        {{"run", "meth_Dummy", "--fail", "callBuiltin:-1"}, 2, "--fail call number must be 1 or more: '-1'"},
        {{"run", "meth_Dummy", "--reply", "read_RBStatusLocking"}, 2, "malformed --reply 'read_RBStatusLocking'"},
        {{"run", "meth_Dummy", "--reply", "read_RBStatusLocking=RBStatusLocking"}, 2, "malformed --reply value 'RBStatusLocking'"},
        {{"run", "meth_Dummy", "--reply", "RBStatusLocking=RBStatusLocking=1"}, 2,
         "--reply RBStatusLocking: 'RBStatusLocking' is a variable, not a command"},
        {{"run", "meth_Dummy", "--reply", "read_RBStatusLocking=MenuProfile=1"}, 2, "--reply read_RBStatusLocking: 'MenuProfile' is a menu, not a variable"},
        {{"info", "--module", "/nonexistent/Tarnwick.so"}, 1, "cannot load module /nonexistent/Tarnwick.so"},
    };
    for (const Case& c : cases) {
        const Result r = dtmHost(c.args);
        EXPECT_EQ(r.code, c.code) << c.args.front() << " " << r.err;
        EXPECT_THAT(r.err, HasSubstr("dtm-host: " + c.message));
        EXPECT_EQ(r.out, "") << c.args.front();
    }
}

// A value takes the type of the variable it is set on, and what does not fit is refused; int:,
// double: or text: in front hands that type on purpose.
TEST(DtmHost, ValuesTakeTheTypeOfTheirVariable) {
    const std::pair<std::string, std::string> refused[] = {
        {"RBLockingCode=1O", "malformed --set RBLockingCode: '1O' (want a decimal integer for type unsigned"},
        {"RBLockingCode=70000", "--set RBLockingCode '70000' is outside the range of its type, unsigned (0 to 65535"},
        {"RBLockingCode=-1", "--set RBLockingCode '-1' is outside the range of its type, unsigned (0 to 65535"},
        {"is_Online=128", "--set is_Online '128' is outside the range of its type, integer (-128 to 127"},
        {"is_Online=1.0", "malformed --set is_Online: '1.0' (want a decimal integer for type integer"},
        {"AI_01_alarm_hys=abc", "malformed --set AI_01_alarm_hys: 'abc' (want a number, nan, inf or -inf for type float"},
        {"AI_01_alarm_hys=1e999", "--set AI_01_alarm_hys '1e999' is out of the range of a double"},
        {"RBLockingCode=int:x", "malformed --set RBLockingCode: 'x' (want a decimal integer)"},
        {"RBOrderCode=double:1x", "malformed --set RBOrderCode: '1x' (want a number, nan, inf or -inf)"},
    };
    for (const auto& [setting, message] : refused) {
        const Result r = dtmHost({"show", "27", "--set", setting});
        EXPECT_EQ(r.code, 2) << setting;
        EXPECT_THAT(r.err, HasSubstr("dtm-host: " + message)) << setting;
    }
    for (const char* setting : {"RBLockingCode=int:70000", "RBLockingCode=text:1O", "RBOrderCode=1O", "RBOrderCode=int:5",
                                "AI_01_alarm_hys=nan", "AI_01_alarm_hys=-inf", "is_Online=-128"}) {
        const Result r = dtmHost({"show", "27", "--set", setting});
        EXPECT_EQ(r.code, 0) << setting << r.err;
    }

    // The hysteresis check corrects a hysteresis that is not inside the alarm limits' span.
    auto corrected = [](const std::string& hysteresis) {
        const json run = parsed(dtmHost({"run", "method_check_AI_01_alarm_hys", "--json", "--set", "AI_01_hi_hi_lim=10",
                                         "--set", "AI_01_lo_lo_lim=0", "--set", "AI_01_alarm_hys=" + hysteresis}));
        return std::find(run["calls"].begin(), run["calls"].end(), "runtime: putFloatValue(AI_01_alarm_hys, float:0.5)") !=
               run["calls"].end();
    };
    EXPECT_FALSE(corrected("1"));
    EXPECT_TRUE(corrected("inf"));
    EXPECT_TRUE(corrected("double:inf"));

    // --reply types its values alike: a lock status handed as a double reaches the method as a number.
    auto result = [](const std::string& status) {
        return parsed(dtmHost({"run", "pre_write_WriteToDeviceMenu", "--json", "--set", "OrderCodeLocal_Available=1",
                               "--reply", "read_RBStatusLocking=RBStatusLocking=" + status}))["result"];
    };
    EXPECT_EQ(result("double:1"), 0);
    const Result malformed = dtmHost({"run", "pre_write_WriteToDeviceMenu", "--reply", "read_RBStatusLocking=RBStatusLocking=1O"});
    EXPECT_EQ(malformed.code, 2);
    EXPECT_THAT(malformed.err, HasSubstr("malformed --reply read_RBStatusLocking RBStatusLocking: '1O' (want a decimal integer"));
}

// show and valid answer each item once and in ID order, however the operands repeat or overlap.
TEST(DtmHost, EachItemIsAnsweredOnceInIdOrder) {
    auto ids = [](const std::vector<std::string>& args) {
        std::vector<int> found;
        for (const json& item : parsed(dtmHost(args))) found.push_back(item["id"]);
        return found;
    };
    std::vector<int> expected = ids({"show", "--json", "RBStatus*"});
    ASSERT_THAT(expected, Contains(8088));  // RBStatusLocking
    expected.insert(expected.begin(), {1, 27});
    EXPECT_EQ(ids({"show", "--json", "RBStatusLocking", "27", "RBStatusLocking", "RBStatus*", "RBStatus*", "1"}), expected);
    const std::vector<int> shown = ids({"show", "--json", "LEEmptyValue_1*", "LEEmptyValue_1", "10058", "LEEmptyValue_1*"});
    EXPECT_EQ(shown, (std::vector<int>{1728, 1800, 8366, 10058}));
    EXPECT_EQ(ids({"valid", "--json", "RBStatusLocking", "*LWR__phys_device_man_id", "__LWR__phys_device_man_id"}),
              (std::vector<int>{1, 8088}));

    // Written item by item, the text view is the one of the whole list.
    const Result text = dtmHost({"show", "LEEmptyValue_1*"});
    ASSERT_EQ(text.code, 0) << text.err;
    std::istringstream lines(text.out);
    int items = 0;
    for (std::string line; std::getline(lines, line);) items += line == "-" ? 1 : 0;
    EXPECT_EQ(items, 4);
    EXPECT_THAT(text.out, StartsWith("-\n  id: 1728\n"));
    EXPECT_THAT(text.out, HasSubstr("\n-\n  id: 10058\n"));
}

// Operands reach the name patterns as typed: brackets and commas are part of them.
TEST(DtmHost, BracketedOperandsArePatterns) {
    EXPECT_THAT(parsed(dtmHost({"show", "--json", "[L]EEmptyValue_[1]"})), ElementsAre(Has(json{{"id", 8366}})));
    EXPECT_THAT(parsed(dtmHost({"valid", "--json", "[L]EEmptyValue_[1]"})), ElementsAre(Has(json{{"id", 8366}})));
    EXPECT_THAT(parsed(dtmHost({"show", "--json", "--", "[L]EEmptyValue_[1]"})), ElementsAre(Has(json{{"id", 8366}})));
    for (const char* pattern : {"[*]", "[RBStatusLocking,27]", "[ab]"}) {
        const Result r = dtmHost({"show", pattern});
        EXPECT_EQ(r.code, 2) << pattern;
        EXPECT_THAT(r.err, HasSubstr(std::string("dtm-host: no item matches '") + pattern + "'\n"));
    }
}

// An empty option value is malformed, written --opt= or --opt '': it takes no next argument, and an
// empty path is no default.
TEST(DtmHost, EmptyOptionValuesAreMalformed) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"run", "--argument=", "5", "meth_Dummy"}, "malformed --argument: '' (want a decimal integer)"},
        {{"run", "meth_Dummy", "--edited="}, "malformed --edited: '' (want a decimal integer)"},
        {{"show", "27", "--set="}, "malformed --set '': want NAME=VALUE"},
        {{"run", "meth_Dummy", "--fail="}, "--fail names no fallible runtime operation: ''"},
        {{"info", "--module="}, "malformed --module: '' (want a path)"},
        {{"info", "--module", ""}, "malformed --module: '' (want a path)"},
        {{"--module=", "info"}, "malformed --module: '' (want a path)"},
        {{"--version", "--module="}, "malformed --module: '' (want a path)"},
        {{"info", "--registry="}, "malformed --registry: '' (want a path)"},
        {{"--registry", "", "register"}, "malformed --registry: '' (want a path)"},
        {{"resources", "--out="}, "malformed --out: '' (want a path)"},
        {{"resources", "--out", ""}, "malformed --out: '' (want a path)"},
    };
    for (const auto& [args, message] : cases) {
        const Result r = dtmHost(args);
        EXPECT_EQ(r.code, 2) << args.front() << " " << args.at(1);
        EXPECT_THAT(r.err, HasSubstr("dtm-host: " + message + "\n"));
        EXPECT_EQ(r.out, "");
    }
}

// `help` prints the overview, `help COMMAND` (help included) a command's page; usage lines name
// dtm-host and show required operands as required; a mistyped command or option names the closest.
TEST(DtmHost, HelpShowsUsageAndMistakesNameTheClosest) {
    const Result overview = dtmHost({"--help"});
    EXPECT_THAT(overview.out, HasSubstr("\nUsage: dtm-host [OPTIONS] COMMAND\n"));
    EXPECT_EQ(dtmHost({"help"}).out, overview.out);
    const std::pair<std::string, std::string> pages[] = {
        {"show", "Usage: dtm-host show [OPTIONS] ITEM...\n"}, {"valid", "Usage: dtm-host valid [OPTIONS] ITEM...\n"},
        {"run", "Usage: dtm-host run [OPTIONS] METHOD\n"},    {"info", "Usage: dtm-host info [OPTIONS]\n"},
        {"help", "Usage: dtm-host help [OPTIONS] [COMMAND]\n"}};
    for (const auto& [command, usage] : pages) {
        const Result page = dtmHost({"help", command});
        EXPECT_EQ(page.code, 0) << command << page.err;
        EXPECT_THAT(page.out, HasSubstr(usage));
        if (command != "help") {
            EXPECT_EQ(dtmHost({command, "--help"}).out, page.out);
        }
    }
    const std::pair<std::vector<std::string>, std::string> mistakes[] = {
        {{"shwo", "27"}, "unknown command 'shwo'; closest: show\n"},
        {{"help", "regster"}, "unknown command 'regster'; closest: register"},
        {{"--modul", "x", "info"}, "unknown option --modul; closest: --module\n"},
        {{"info", "--modul", "x"}, "unknown option --modul; closest: --module\n"},
        {{"--set", "x=1", "show", "27"}, "--set goes after the command (an option of run, show, valid)\n"},
    };
    for (const auto& [args, message] : mistakes) {
        const Result r = dtmHost(args);
        EXPECT_EQ(r.code, 2) << args.front();
        EXPECT_THAT(r.err, HasSubstr("dtm-host: " + message));
    }
}

// Output that cannot be written fails the command with the reason: a full disk, a closed standard
// output, a stream that takes nothing.
TEST(DtmHost, OutputThatCannotBeWrittenFails) {
    const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(full, 0);
    const int closed = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    ::close(closed);
    const std::pair<int, std::string> files[] = {{full, "No space left on device"}, {closed, "Bad file descriptor"}};
    for (const auto& [descriptor, reason] : files) {
        for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{{"info"}, {"show", "--json", "*"}, {"--help"}}) {
            DescriptorOutput output(descriptor);
            std::ostream out(&output);
            std::ostringstream err;
            EXPECT_EQ(runDtmHost(args, out, err), 1) << reason << " " << args.front();
            EXPECT_EQ(err.str(), "dtm-host: cannot write the output: " + reason + "\n");
        }
    }
    ::close(full);
    std::ostringstream refusing;
    refusing.setstate(std::ios::badbit);
    std::ostringstream err;
    EXPECT_EQ(runDtmHost({"categories"}, refusing, err), 1);
    EXPECT_EQ(err.str(), "dtm-host: cannot write the output\n");
}

// --version answers in JSON too, and fails when the module it would load cannot be loaded.
TEST(DtmHost, VersionNamesBothAndFailsWithoutAModule) {
    const json version = parsed(dtmHost({"--version", "--json"}));
    EXPECT_EQ(version["dtm_host"], "1.1.0");
    EXPECT_EQ(version["module_version"], "1.5.155.349");
    const Result missing = dtmHost({"--version", "--module", "/nonexistent/Tarnwick.so"});
    EXPECT_EQ(missing.code, 1);
    EXPECT_EQ(missing.out, "dtm-host 1.1.0\n");
    EXPECT_EQ(missing.err, "dtm-host: cannot load module /nonexistent/Tarnwick.so: No such file or directory\n");
    const Result missingJson = dtmHost({"--version", "--json", "--module", "/nonexistent/Tarnwick.so"});
    EXPECT_EQ(missingJson.code, 1);
    EXPECT_EQ(json::parse(missingJson.out), json({{"dtm_host", "1.1.0"}, {"module", "/nonexistent/Tarnwick.so"}}));
}

// Registration against a registry file (in a folder of its own) that already holds another
// device's key.
class DtmHostRegistry : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/dtm_host_test_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
        file_ = folder_ / "registry";
        std::ofstream(file_) << kOtherDevice;
    }
    void TearDown() override {
        std::filesystem::remove_all(folder_);
        winctl::resetRegistry();
    }
    Result run(const std::string& command) { return dtmHost({command, "--registry", file_.string(), "--json"}); }
    std::string fileText(const std::filesystem::path& path) const {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    static constexpr const char* kOtherDevice =
        "[SOFTWARE\\Quillfen\\PB\\DTMs\\Z27\\Other device]\n\"DLLPATH\" = sz \"/opt/other.so\"\n";
    std::filesystem::path folder_, file_;
};

// A key of the registry's JSON view, by the names on its path below HKEY_LOCAL_MACHINE; null if missing.
json keyAt(const json& tree, const std::vector<std::string>& path) {
    const json* key = &tree;
    for (const std::string& name : path) {
        const json* next = nullptr;
        for (const json& sub : (*key)["subkeys"])
            if (sub["name"] == name) next = &sub;
        if (next == nullptr) return nullptr;
        key = next;
    }
    return *key;
}

const std::vector<std::string> kDevices = {"SOFTWARE", "Quillfen", "PB", "DTMs", "Z27"};

std::vector<std::string> below(std::vector<std::string> path, const std::string& name) {
    path.push_back(name);
    return path;
}

TEST_F(DtmHostRegistry, RegisterWritesTheKeyAndUnregisterRemovesOnlyIt) {
    const std::vector<std::string> device = below(kDevices, "Echovant S / TLX 40 / DP / V1.01.xx");
    const std::string modulePath = std::filesystem::canonical(defaultModulePath()).string();

    Result r = run("register");
    EXPECT_EQ(parsed(r), json({{"status", 0}}));
    json key = keyAt(parsed(run("registry")), device);
    ASSERT_TRUE(key.is_object());
    EXPECT_THAT(key["values"], AllOf(Contains(Has(json{{"name", "DLLPATH"}, {"type", 1}, {"text", modulePath}})),
                                     Contains(Has(json{{"type", 1}, {"text", "Level (Ultrasonic)"}})),
                                     Contains(Has(json{{"name", "TechnicalDescription"}, {"type", 1}})),
                                     Contains(json{{"name", "BottomBarStyle"}, {"type", 4}, {"data", "01000000"}}),
                                     Contains(json{{"name", "WriteNotAvailableVariablesToDevice"}, {"type", 4}, {"data", "01000000"}})));
    EXPECT_TRUE(keyAt(parsed(run("registry")), below(kDevices, "Other device")).is_object());

    r = run("unregister");
    EXPECT_EQ(parsed(r), json({{"status", 0}}));
    const json tree = parsed(run("registry"));
    EXPECT_TRUE(keyAt(tree, device).is_null());
    EXPECT_THAT(keyAt(tree, below(kDevices, "Other device"))["values"],
                ElementsAre(Has(json{{"name", "DLLPATH"}, {"text", "/opt/other.so"}})));

    r = run("unregister");  // nothing left to remove
    EXPECT_EQ(r.code, 0) << r.err;
}

// A registry file that cannot be used fails every registry command with the reason, and nothing is
// written over it or through it; a link at the old fixed temporary name is not followed.
TEST_F(DtmHostRegistry, UnusableFilesFailAndAreLeftAsTheyWere) {
    const std::filesystem::path victim = folder_ / "victim";
    struct Case {
        const char* what;
        std::function<std::filesystem::path(const std::filesystem::path&)> plant;  // the registry file to use
        const char* reason;  // empty: register works
    };
    const Case cases[] = {
        {"malformed", [](const auto& f) { std::ofstream(f) << "[A]\nnot a value\n"; return f; }, "line 2: expected"},
        {"link", [&](const auto& f) { std::filesystem::create_symlink(victim, f); return f; }, "is a symbolic link; refused"},
        {"directory", [](const auto& f) { std::filesystem::create_directory(f); return f; }, "is a directory; refused"},
        {"FIFO", [](const auto& f) { mkfifo(f.c_str(), 0600); return f; }, "is not a regular file; refused"},
        {"device", [](const auto&) { return std::filesystem::path("/dev/null"); }, "is not a regular file; refused"},
        {"path under a file", [](const auto& f) { std::ofstream(f) << "[A]\n"; return f / "registry"; }, "Not a directory"},
        {"link at FILE.tmp", [&](const auto& f) { std::filesystem::create_symlink(victim, f.string() + ".tmp"); return f; }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directory(folder_);
        std::ofstream(victim) << "victim\n";
        const std::filesystem::path file = c.plant(folder_ / "registry");
        const auto type = std::filesystem::symlink_status(file).type();
        const bool regular = type == std::filesystem::file_type::regular;
        const std::string text = regular ? fileText(file) : "";
        for (const char* command : {"registry", "register", "unregister"}) {
            const Result r = dtmHost({command, "--registry", file.string()});
            if (*c.reason == '\0') {
                EXPECT_EQ(r.code, 0) << command << r.err;
                continue;
            }
            EXPECT_EQ(r.code, 1) << command;
            EXPECT_THAT(r.err, AllOf(StartsWith("dtm-host: "), HasSubstr(c.reason), Not(HasSubstr("filesystem error"))));
            EXPECT_EQ(std::filesystem::symlink_status(file).type(), type) << command;
            if (regular) {
                EXPECT_EQ(fileText(file), text) << command;
            }
        }
        EXPECT_EQ(fileText(victim), "victim\n");
    }
}

// The commands that let the module read its codes refuse a registry file that cannot be one, naming
// the file and the reason, rather than letting the module fall back to its delivered codes; a file
// that does not exist yet is an empty registry.
TEST_F(DtmHostRegistry, EveryCommandRefusesAnUnusableRegistryFile) {
    const std::pair<const char*, std::function<std::filesystem::path(const std::filesystem::path&)>> cases[] = {
        {"line 2: expected", [](const auto& f) { std::ofstream(f) << "[A]\nnot a value\n"; return f; }},
        {"is a directory; refused", [](const auto& f) { std::filesystem::create_directory(f); return f; }},
        {"is a symbolic link; refused", [&](const auto& f) { std::filesystem::create_symlink(file_, f); return f; }},
        {"is not a regular file; refused", [](const auto& f) { mkfifo(f.c_str(), 0600); return f; }},
        {"Not a directory", [](const auto& f) { std::ofstream(f) << "[A]\n"; return f / "registry"; }},
    };
    const std::vector<std::vector<std::string>> commands = {{"info"}, {"categories"}, {"build"}, {"show", "27"},
                                                            {"valid", "1"},  {"run", "meth_Dummy"}};
    for (const auto& [reason, plant] : cases) {
        SCOPED_TRACE(reason);
        const std::filesystem::path file = plant(folder_ / "unusable");
        for (std::vector<std::string> args : commands) {
            args.insert(args.end(), {"--registry", file.string()});
            const Result r = dtmHost(args);
            EXPECT_EQ(r.code, 1) << args.front();
            EXPECT_THAT(r.err, AllOf(StartsWith("dtm-host: "), HasSubstr(file.string()), HasSubstr(reason)));
            EXPECT_EQ(r.out, "");
        }
        std::filesystem::remove_all(folder_ / "unusable");
    }
    for (std::vector<std::string> args : commands) {
        args.insert(args.end(), {"--registry", (folder_ / "not yet").string()});
        const Result r = dtmHost(args);
        EXPECT_EQ(r.code, 0) << args.front() << r.err;
    }
}

// unregister fails on a module key that holds a subkey, and says so.
TEST_F(DtmHostRegistry, UnregisterNamesTheSubkeysItCannotRemove) {
    ASSERT_EQ(run("register").code, 0);
    std::ofstream(file_, std::ios::app) << "[SOFTWARE\\Quillfen\\PB\\DTMs\\Z27\\Echovant S / TLX 40 / DP / V1.01.xx\\Extra]\n";
    const Result r = run("unregister");
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err,
              "dtm-host: the module's key HKEY_LOCAL_MACHINE\\SOFTWARE\\Quillfen\\PB\\DTMs\\Z27\\Echovant S / TLX 40 / DP / "
              "V1.01.xx has subkeys (Extra); a key with subkeys is not removed: remove them first\n");
}

// A registration whose save fails (here: the file may not grow) fails, though the module reports
// success: the registry saves only when the module closes its last handle.
TEST_F(DtmHostRegistry, ARegistrationThatCannotBeSavedFails) {
    const std::string before = fileText(file_);
    const std::vector<int> statuses = runAtOnce(1, [&](int) {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{before.size(), before.size()};
        setrlimit(RLIMIT_FSIZE, &limit);
        const Result r = run("register");
        const bool named = r.err.find("cannot write the registry file " + file_.string()) != std::string::npos;
        return r.code == 1 && named ? 0 : 1;
    });
    EXPECT_TRUE(exitedWithZero(statuses.front())) << statuses.front();
    EXPECT_EQ(fileText(file_), before);
}

// Runs in separate processes at once on one file: every register and unregister succeeds, and the
// other device's key is never lost.
TEST_F(DtmHostRegistry, ParallelRunsAllSucceed) {
    constexpr int kRuns = 24;
    for (const int status : runAtOnce(kRuns, [&](int i) { return run(i % 2 == 0 ? "register" : "unregister").code; }))
        EXPECT_TRUE(exitedWithZero(status)) << status;
    EXPECT_THAT(keyAt(parsed(run("registry")), below(kDevices, "Other device"))["values"],
                ElementsAre(Has(json{{"name", "DLLPATH"}, {"text", "/opt/other.so"}})));
}

TEST_F(DtmHostRegistry, ABareFileNameLiesInTheCurrentFolder) {
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(folder_);
    const Result r = dtmHost({"register", "--registry", "reg"});
    std::filesystem::current_path(before);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_THAT(fileText(folder_ / "reg"), HasSubstr("DLLPATH"));
}

// Without --registry the file lives in the user's private state folder, made 0700; a folder that
// others can write to or that is a link is refused, and without HOME and XDG_STATE_HOME there is no
// default at all.
TEST_F(DtmHostRegistry, TheDefaultFileLivesInAPrivateFolder) {
    namespace fs = std::filesystem;
    struct Case {
        const char* what;
        std::optional<std::string> state, home;
        std::function<void()> prepare;
        std::string file;     // the registry file written, or empty
        std::string refusal;  // the error, or empty
    };
    const std::string f = folder_.string();
    const Case cases[] = {
        {"state home", f + "/state", f + "/home", [] {}, f + "/state/dtm-host/registry", ""},
        {"home", std::nullopt, f + "/home", [] {}, f + "/home/.local/state/dtm-host/registry", ""},
        {"relative state home", "state", f + "/home", [] {}, f + "/home/.local/state/dtm-host/registry", ""},
        {"neither", std::nullopt, std::nullopt, [] {}, "", "neither XDG_STATE_HOME (an absolute path) nor HOME is set"},
        {"shared folder", f + "/shared", std::nullopt,
         [&] {
             fs::create_directories(folder_ / "shared" / "dtm-host");
             fs::permissions(folder_ / "shared" / "dtm-host", fs::perms::all);
         },
         "", "is not a private folder of this user"},
        {"linked folder", f + "/linked", std::nullopt,
         [&] {
             fs::create_directories(folder_ / "linked");
             fs::create_directory_symlink(folder_, folder_ / "linked" / "dtm-host");
         },
         "", "is not a private folder of this user"},
    };
    auto saved = [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
    };
    auto put = [](const char* name, const std::optional<std::string>& value) {
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    };
    const std::optional<std::string> state = saved("XDG_STATE_HOME"), home = saved("HOME");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        put("XDG_STATE_HOME", c.state);
        put("HOME", c.home);
        c.prepare();
        const Result written = dtmHost({"register"});
        const Result shown = dtmHost({"registry"});
        if (c.refusal.empty()) {
            EXPECT_EQ(written.code, 0) << written.err;
            EXPECT_EQ(shown.code, 0) << shown.err;
            EXPECT_THAT(fileText(c.file), HasSubstr("DLLPATH"));
            for (fs::path folder = fs::path(c.file).parent_path(); folder != folder_; folder = folder.parent_path())
                EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all) << folder;
        } else {
            EXPECT_EQ(written.code, 1);
            EXPECT_EQ(shown.code, 1);
            EXPECT_THAT(written.err, HasSubstr(c.refusal));
            EXPECT_THAT(shown.err, HasSubstr(c.refusal));
        }
    }
    put("XDG_STATE_HOME", state);
    put("HOME", home);
}

}  // namespace
