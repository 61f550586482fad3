// dtm-host's command line: where options go, how values are read, help, and the mistakes it reports.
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
#include <cstdint>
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

TEST(DtmHost, OptionsGoBeforeOrAfterTheCommandAndHelpIsThere) {
    // The reference answer that the other spellings must match byte for byte. The assertion on its
    // start makes sure it is a real answer, because an empty output would make the comparisons
    // below prove nothing.
    const std::string expected = dtmHost({"show", "--json", "--set", "RBStatusLocking=1", "27"}).out;
    ASSERT_THAT(expected, StartsWith("[{\"id\":27,"));
    // The variants put --json before the command, put the operand before the options with the
    // value joined by an equals sign, and end the options with a bare "--". In each of them --set
    // stays after the command, as it belongs to the command and is refused in front of it.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"--json", "show", "--set", "RBStatusLocking=1", "27"},
                                               {"show", "27", "--set=RBStatusLocking=1", "--json"},
                                               {"--json", "show", "--set", "RBStatusLocking=1", "--", "27"}}) {
        const Result r = dtmHost(args);
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.out, expected) << args.front();
    }
    // Asking for help is not a mistake: the text goes to standard output with status 0 and the
    // error stream stays empty. "Exit status" is text the overview and the page of run have in
    // common, so one check serves all six spellings.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--help"}, {"-h"}, {"help"}, {"run", "--help"}, {"run", "-h"}, {"help", "run"}}) {
        const Result r = dtmHost(args);
        EXPECT_EQ(r.code, 0) << args.front();
        EXPECT_THAT(r.out, HasSubstr("Exit status")) << args.front();
        EXPECT_EQ(r.err, "");
    }
    EXPECT_THAT(dtmHost({"run", "--help"}).out, AllOf(HasSubstr("--reply"), HasSubstr("--fail"), HasSubstr("aborted")));
    // A command's page lists the options that command takes. --fail belongs to run, so its
    // presence on the page of show would mean the pages are mixed up.
    EXPECT_THAT(dtmHost({"show", "-h"}).out, AllOf(HasSubstr("--set"), Not(HasSubstr("--fail"))));
    const Result version = dtmHost({"--version"});
    EXPECT_EQ(version.code, 0);
    EXPECT_THAT(version.out, AllOf(StartsWith("dtm-host "), HasSubstr("version 1.5.155.349")));
}

// Integers on the command line are decimal, whether an argument or a value.
TEST(DtmHost, IntegersAreDecimal) {
    // A parser that guesses the base from a leading zero would read "010" as octal 8. The last
    // value in the recorded beginMethod call shows which number arrived.
    const json r = parsed(dtmHost({"run", "meth_Dummy", "--argument", "010", "--json"}));
    EXPECT_THAT(r["calls"], Contains("runtime: beginMethod(0, meth_Dummy, 10)"));
    const json plus = parsed(dtmHost({"run", "meth_Dummy", "--argument", "+010", "--json"}));
    EXPECT_THAT(plus["calls"], Contains("runtime: beginMethod(0, meth_Dummy, 10)"));
    // Here the number goes in as a variable's value, not as an argument. Comparing the whole JSON
    // of two runs, one with 010 and one with 10, avoids having to know where in the run the value
    // has an effect.
    const json set = parsed(dtmHost({"run", "pre_write_WriteToDeviceMenu", "--set", "is_Online=010", "--json"}));
    const json plain = parsed(dtmHost({"run", "pre_write_WriteToDeviceMenu", "--set", "is_Online=10", "--json"}));
    EXPECT_EQ(set, plain);
}

TEST(DtmHost, MistakesExitNonZeroWithAClearMessage) {
    // The message is matched as a substring after "dtm-host: ", so an entry may stop before the
    // end of the real text. Entries that end in a newline pin the end of the line too: for
    // 'MenuProfil' this proves that no suggestion follows, and for 'meth_Dumm' that meth_Dummy is
    // the last one named.
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string message;
    };
    // clang-format off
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
        {{"show", "27", "--set", "RBStatusLocking=int:2147483648"}, 2, "--set RBStatusLocking '2147483648' does not fit in 32 bits"},
        {{"show", "27", "--set", "RBStatusLocking=int:-99999999999"}, 2, "--set RBStatusLocking '-99999999999' does not fit in 32 bits"},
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
        {{"run", "meth_Dummy", "--argument", "+-5"}, 2, "malformed --argument: '+-5' (want a decimal integer)"},
        {{"run", "meth_Dummy", "--argument", "++5"}, 2, "malformed --argument: '++5' (want a decimal integer)"},
        {{"run", "meth_Dummy", "--edited", "+-5"}, 2, "malformed --edited: '+-5' (want a decimal integer)"},
        {{"run", "meth_Dummy", "--edited", "-+5"}, 2, "malformed --edited: '-+5' (want a decimal integer)"},
        {{"run", "meth_Dummy", "--edited", "4294967296"}, 2, "--edited '4294967296' does not fit in 32 bits"},
        {{"run", "meth_Dummy", "--fail", "commitValues"}, 2, "--fail names no fallible runtime operation: 'commitValues'"},
        {{"run", "meth_Dummy", "--fail", "displayMessage:two"}, 2, "malformed --fail call number: 'two'"},
        {{"run", "meth_Dummy", "--fail", "displayMessage:0"}, 2, "--fail call number must be 1 or more: '0'"},
        {{"run", "meth_Dummy", "--fail", "callBuiltin:-1"}, 2, "--fail call number must be 1 or more: '-1'"},
        {{"run", "meth_Dummy", "--fail", "callBuiltin:+-1"}, 2, "malformed --fail call number: '+-1' (want a decimal integer)"},
        {{"run", "meth_Dummy", "--reply", "read_RBStatusLocking"}, 2, "malformed --reply 'read_RBStatusLocking'"},
        {{"run", "meth_Dummy", "--reply", "read_RBStatusLocking=RBStatusLocking"}, 2, "malformed --reply value 'RBStatusLocking'"},
        {{"run", "meth_Dummy", "--reply", "RBStatusLocking=RBStatusLocking=1"}, 2,
         "--reply RBStatusLocking: 'RBStatusLocking' is a variable, not a command"},
        {{"run", "pre_write_WriteToDeviceMenu", "--reply", "write_RBLockingCode=RBStatusLocking=0"}, 2,
         "--reply write_RBLockingCode: 'write_RBLockingCode' is a write command: a reply is what a read command brings from the device\n"},
        {{"run", "meth_Dummy", "--reply", "read_RBStatusLocking=MenuProfile=1"}, 2, "--reply read_RBStatusLocking: 'MenuProfile' is a menu, not a variable"},
        {{"info", "--module", "/nonexistent/Tarnwick.so"}, 1, "cannot load module /nonexistent/Tarnwick.so"},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Mistakes in the arguments give status 2, while a module that cannot be loaded gives 1,
        // so a script can tell them apart. Standard output must stay empty in both cases, so that
        // nothing reading it takes part of an answer for a result.
        const Result r = dtmHost(c.args);
        EXPECT_EQ(r.code, c.code) << c.args.front() << " " << r.err;
        EXPECT_THAT(r.err, HasSubstr("dtm-host: " + c.message));
        EXPECT_EQ(r.out, "") << c.args.front();
    }
}

// A value takes the type of the variable it is set on, and what does not fit is refused; int:,
// double: or text: in front hands that type on purpose.
TEST(DtmHost, ValuesTakeTheTypeOfTheirVariable) {
    // clang-format off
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
        {"AI_01_alarm_hys=+-inf", "malformed --set AI_01_alarm_hys: '+-inf' (want a number, nan, inf or -inf for type float"},
        {"AI_01_alarm_hys=+-1.5", "malformed --set AI_01_alarm_hys: '+-1.5' (want a number, nan, inf or -inf for type float"},
        {"RBLockingCode=int:+-5", "malformed --set RBLockingCode: '+-5' (want a decimal integer)"},
        {"RBOrderCode=double:+-1", "malformed --set RBOrderCode: '+-1' (want a number, nan, inf or -inf)"},
    };
    // clang-format on
    for (const auto& [setting, message] : refused) {
        // The item shown does not matter here; the command is there to carry the --set, whose
        // value must be refused before anything is shown.
        const Result r = dtmHost({"show", "27", "--set", setting});
        EXPECT_EQ(r.code, 2) << setting;
        EXPECT_THAT(r.err, HasSubstr("dtm-host: " + message)) << setting;
    }
    // The counterparts of the refusals above. 70000 is past the 65535 of RBLockingCode but passes
    // with int: in front, and "1O" passes there as text. RBOrderCode takes "1O" with no prefix at
    // all, and the ends of the range of is_Online, -128 and +127, still count as inside.
    for (const char* setting : {"RBLockingCode=int:70000", "RBLockingCode=text:1O", "RBOrderCode=1O",
                                "RBOrderCode=int:5", "AI_01_alarm_hys=nan", "AI_01_alarm_hys=-inf",
                                "AI_01_alarm_hys=+inf", "is_Online=-128", "is_Online=+127", "RBLockingCode=int:+7"}) {
        const Result r = dtmHost({"show", "27", "--set", setting});
        EXPECT_EQ(r.code, 0) << setting << r.err;
    }

    // The hysteresis check corrects a hysteresis that is not inside the alarm limits' span.
    auto corrected = [](const std::string& hysteresis) {
        // The limits 10 and 0 give a span of 10. A hysteresis of 1 lies inside it and is left
        // alone, while infinity does not and must be replaced. The replacement is seen as a
        // recorded putFloatValue call with 0.5, so the helper looks for that exact text and does
        // not read the variable back.
        const json run = parsed(dtmHost({"run", "method_check_AI_01_alarm_hys", "--json", "--set", "AI_01_hi_hi_lim=10",
                                         "--set", "AI_01_lo_lo_lim=0", "--set", "AI_01_alarm_hys=" + hysteresis}));
        return std::find(run["calls"].begin(), run["calls"].end(),
                         "runtime: putFloatValue(AI_01_alarm_hys, float:0.5)") != run["calls"].end();
    };
    EXPECT_FALSE(corrected("1"));
    // Infinity is tried as a plain value, read by the variable's float type, and with double: in
    // front, so both ways of reading it have to reach the method as the same number.
    EXPECT_TRUE(corrected("inf"));
    EXPECT_TRUE(corrected("double:inf"));

    // --reply types its values alike: a lock status handed as a double reaches the method as a number.
    auto result = [](const std::string& status) {
        // The value comes in through the reply of the read command, not through --set, so it takes
        // the path of a device read. The helper returns the method's result from the JSON, and 0
        // is expected for a status of 1 handed as a double.
        return parsed(dtmHost({"run", "pre_write_WriteToDeviceMenu", "--json", "--set", "OrderCodeLocal_Available=1",
                               "--reply", "read_RBStatusLocking=RBStatusLocking=" + status}))["result"];
    };
    EXPECT_EQ(result("double:1"), 0);
    // The message names the read command as well as the variable, since one command line can carry
    // several replies. Otherwise the wording is the one --set uses for the same bad value.
    const std::pair<std::string, std::string> malformedReplies[] = {
        {"read_RBStatusLocking=RBStatusLocking=1O",
         "malformed --reply read_RBStatusLocking RBStatusLocking: '1O' (want a decimal integer"},
        {"read_AI_01_alarm_hys=AI_01_alarm_hys=+-inf",
         "malformed --reply read_AI_01_alarm_hys AI_01_alarm_hys: '+-inf' (want a number, nan, inf or -inf"},
    };
    for (const auto& [reply, message] : malformedReplies) {
        const Result malformed = dtmHost({"run", "pre_write_WriteToDeviceMenu", "--reply", reply});
        EXPECT_EQ(malformed.code, 2) << reply;
        EXPECT_THAT(malformed.err, HasSubstr("dtm-host: " + message)) << reply;
    }
}

// An integral variable takes the values of its type's size, signed for an integer and unsigned for
// the other kinds, within 32 bits: each limit holds its last value and refuses the next, and a value
// past 32 bits is outside the range as well, where int: offers nothing.
TEST(DtmHost, IntegerValuesStopAtTheLimitsOfTheirType) {
    // A row may leave `inside` empty. The last one does, as the limits of its type are covered by
    // the first row, and it lists only values that are past 32 bits on both sides.
    struct Case {
        const char* variable;
        const char* type;  // kind and range as the message names them
        std::vector<std::string> inside;
        std::vector<std::string> outside;
    };
    // clang-format off
    const Case cases[] = {
        {"AI_01_out_scale_decimalpoint", "integer (-128 to 127", {"-128", "127"}, {"-129", "128"}},
        {"__LWR__phys_device_man_id", "integer (-32768 to 32767", {"-32768", "32767"}, {"-32769", "32768"}},
        {"dummy_1_byte", "unsigned (0 to 255", {"0", "255"}, {"-1", "256"}},
        {"RBLockingCode", "unsigned (0 to 65535", {"0", "65535"}, {"-1", "65536"}},
        {"RBOpHoursCounter_sec", "unsigned (0 to 2147483647", {"0", "2147483647"}, {"-1", "2147483648", "-2147483649"}},
        {"__LWR__DD_device_id", "enumerated (0 to 255", {"0", "255"}, {"-1", "256"}},
        {"__LWR__profile_rev", "enumerated (0 to 65535", {"0", "65535"}, {"-1", "65536"}},
        {"func1_AI_permitted_mode", "bit_enumerated (0 to 255", {"0", "255"}, {"-1", "256"}},
        {"func1_AI_current_state_alarm_sum", "bit_enumerated (0 to 65535", {"0", "65535"}, {"-1", "65536"}},
        {"is_Online", "integer (-128 to 127", {}, {"99999999999", "-99999999999"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        for (const std::string& value : c.inside) {
            // The `valid is_Online` command serves as a carrier for --set, whichever variable is
            // set. A value that is accepted leaves nothing on the error stream.
            const Result r = dtmHost({"valid", "is_Online", "--set", std::string(c.variable) + "=" + value});
            EXPECT_EQ(r.err, "") << c.variable << "=" << value;
        }
        for (const std::string& value : c.outside) {
            const Result r = dtmHost({"valid", "is_Online", "--set", std::string(c.variable) + "=" + value});
            EXPECT_EQ(r.code, 2) << c.variable << "=" << value;
            // int: hands any 32-bit integer, and only that.
            const long long number = std::stoll(value);
            // Decides which ending the message must have. For RBLockingCode 65536 is out of range
            // but fits in 32 bits, so the message offers int: as a way to hand it anyway. For
            // RBOpHoursCounter_sec 2147483648 does not fit, so the offer must be missing, while -1
            // for the same variable still gets it.
            const bool fits = number >= INT32_MIN && number <= INT32_MAX;
            EXPECT_THAT(r.err, HasSubstr("dtm-host: --set " + std::string(c.variable) + " '" + value +
                                         "' is outside the range of its type, " + c.type +
                                         (fits ? "; int: in front hands it anyway)\n" : ")\n")))
                << c.variable << "=" << value;
        }
    }

    // The limits of what int: and double: hand, and of a time stamp's number taken by its form: a
    // 32-bit integer (leading zeros add no digit that counts) and a finite double.
    // clang-format off
    const std::pair<std::string, std::string> limits[] = {
        {"RBLockingCode=int:2147483647", ""},
        {"RBLockingCode=int:-2147483648", ""},
        {"RBLockingCode=int:+0002147483647", ""},
        {"RBLockingCode=int:2147483648", "'2147483648' does not fit in 32 bits"},
        {"RBLockingCode=int:-2147483649", "'-2147483649' does not fit in 32 bits"},
        {"func1_AI_hi_alm_time_stamp=-2147483648", ""},
        {"func1_AI_hi_alm_time_stamp=2147483648", "'2147483648' does not fit in 32 bits"},
        {"AI_01_alarm_hys=1.7976931348623157e308", ""},
        {"AI_01_alarm_hys=-1.7976931348623157e308", ""},
        {"AI_01_alarm_hys=1.8e308", "'1.8e308' is out of the range of a double"},
        {"RBLockingCode=double:-1.8e308", "'-1.8e308' is out of the range of a double"},
        {"func1_AI_hi_alm_time_stamp=1.7976931348623157e308", ""},
        {"func1_AI_hi_alm_time_stamp=1.8e308", "'1.8e308' is out of the range of a double"},
    };
    // clang-format on
    for (const auto& [setting, message] : limits) {
        const Result r = dtmHost({"valid", "is_Online", "--set", setting});
        // An empty message marks a setting that must be accepted, and a filled one a refusal with
        // status 2. As each text contains the empty string, the check on the next line says
        // nothing about accepted settings; the exit status decides for them.
        EXPECT_EQ(r.code, message.empty() ? 0 : 2) << setting << " " << r.err;
        EXPECT_THAT(r.err, HasSubstr(message)) << setting;
    }
}

// An empty option value is malformed, written --opt= or --opt '': it takes no next argument, and an
// empty path is no default. A flag takes no value at all, not even an empty one.
TEST(DtmHost, EmptyOptionValuesAndValuesOfFlagsAreRefused) {
    // In the first entry "5" follows "--argument=". A parser that took the empty value for a
    // missing one would swallow the 5 and run normally, so the error proves that it did not.
    // Options appear before and after the command, because both places must treat an empty value
    // alike.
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
        {{"info", "--json="}, "--json takes no value: '--json='"},
        {{"info", "--json=abc"}, "--json takes no value: '--json=abc'"},
        {{"--json=false", "info"}, "--json takes no value: '--json=false'"},
        {{"run", "meth_Dummy", "--continue-on-error="}, "--continue-on-error takes no value: '--continue-on-error='"},
        {{"run", "--continue-on-error=1", "meth_Dummy"}, "--continue-on-error takes no value: '--continue-on-error=1'"},
        {{"--version=", "--json"}, "--version takes no value: '--version='"},
        {{"info", "--help=yes"}, "--help takes no value: '--help=yes'"},
    };
    for (const auto& [args, message] : cases) {
        const Result r = dtmHost(args);
        // The failure text uses args.at(1), which throws when there is no second argument, so a
        // new entry in the table needs at least two.
        EXPECT_EQ(r.code, 2) << args.front() << " " << args.at(1);
        // The newline closes the match, so the message must end there with no suggestion or
        // further text behind it.
        EXPECT_THAT(r.err, HasSubstr("dtm-host: " + message + "\n"));
        EXPECT_EQ(r.out, "");
    }
}

// `help` prints the overview, `help COMMAND` (help included) a command's page; usage lines name
// dtm-host and show required operands as required; a mistyped command or option names the closest.
TEST(DtmHost, HelpShowsUsageAndMistakesNameTheClosest) {
    const Result overview = dtmHost({"--help"});
    EXPECT_THAT(overview.out, HasSubstr("\nUsage: dtm-host [OPTIONS] COMMAND\n"));
    // Bare `help` and --help must give the same text, so the overview has to be checked in one
    // form only.
    EXPECT_EQ(dtmHost({"help"}).out, overview.out);
    // clang-format off
    const std::pair<std::string, std::string> pages[] = {
        {"show", "Usage: dtm-host show [OPTIONS] ITEM...\n"}, {"valid", "Usage: dtm-host valid [OPTIONS] ITEM...\n"},
        {"run", "Usage: dtm-host run [OPTIONS] METHOD\n"},    {"info", "Usage: dtm-host info [OPTIONS]\n"},
        {"help", "Usage: dtm-host help [OPTIONS] [COMMAND]\n"}};
    // clang-format on
    for (const auto& [command, usage] : pages) {
        const Result page = dtmHost({"help", command});
        EXPECT_EQ(page.code, 0) << command << page.err;
        EXPECT_THAT(page.out, HasSubstr(usage));
        // For the other commands the page must be the same whether it is asked for through `help`
        // or through the command's own --help.
        if (command != "help") {
            EXPECT_EQ(dtmHost({command, "--help"}).out, page.out);
        }
    }
    // The last entry differs from the others: --set is a known option in the wrong place, so the
    // message tells where it goes and which commands take it, instead of calling it unknown.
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

// Every help page, the overview and each command's, fits in 80 columns: a description wraps within
// its column beside the names, the texts above and below within the page.
TEST(DtmHost, HelpPagesFitInEightyColumns) {
    const Result overview = dtmHost({"--help"});
    ASSERT_EQ(overview.code, 0) << overview.err;
    std::vector<std::string> commands;  // from the overview's list, so that a new command is checked too
    // The offset 11 is the length of "\nCommands:\n", so reading starts at the first line of the
    // list. The empty line after the list ends the loop.
    std::istringstream listed(overview.out.substr(overview.out.find("\nCommands:\n") + 11));
    // A line with exactly two leading spaces starts a command; deeper ones continue a description.
    // The name runs from position 2 to the next space: in "  run  ..." that space is at position
    // 5, which gives 3 characters, "run".
    for (std::string line; std::getline(listed, line) && !line.empty();)
        if (line.rfind("  ", 0) == 0 && line[2] != ' ') commands.push_back(line.substr(2, line.find(' ', 2) - 2));
    // Guards the way the list is read. Should the layout of the overview change so that no names
    // are found, the test stops here instead of passing with hardly a page checked.
    ASSERT_THAT(commands, AllOf(Contains("info"), Contains("run"), Contains("help")));
    std::vector<std::pair<std::string, std::string>> pages = {{"--help", overview.out}};
    for (const std::string& command : commands) pages.emplace_back(command, dtmHost({"help", command}).out);
    for (const auto& [name, page] : pages) {
        std::istringstream lines(page);
        // size() counts bytes, which equals columns as long as the help text is plain ASCII.
        for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << name << ": " << line;
    }
    // Descriptions start after 30 columns. The first line of this one has 47 characters and ends
    // at column 77; adding " the" would make it 81, so the text has to wrap there and go on under
    // the same column.
    const std::string column(30, ' ');
    EXPECT_THAT(dtmHost({"run", "--help"}).out,
                HasSubstr("\n" + column + "what a call of read command COMMAND brings from\n" + column + "the device"));
}

// Output that cannot be written fails the command with the reason: a full disk, a closed standard
// output, a stream that takes nothing.
TEST(DtmHost, OutputThatCannotBeWrittenFails) {
    // /dev/full can be opened like any file, but a write to it fails with "No space left on
    // device", which stands in for a full disk without filling one.
    const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(full, 0);
    // Opened just to obtain a descriptor number and closed at once, so that a write to it fails
    // with "Bad file descriptor". Open nothing that stays open between here and the loop: the
    // system hands out the lowest free number, and a reused one would accept the writes.
    const int closed = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    ::close(closed);
    const std::pair<int, std::string> files[] = {{full, "No space left on device"}, {closed, "Bad file descriptor"}};
    for (const auto& [descriptor, reason] : files) {
        for (const std::vector<std::string>& args :
             std::vector<std::vector<std::string>>{{"info"}, {"show", "--json", "*"}, {"--help"}}) {
            // These runs call runDtmHost directly because they need an output stream of their own.
            // Buffer and stream are made anew for each run, so an error state left by one cannot
            // cause the failure of the next.
            DescriptorOutput output(descriptor);
            std::ostream out(&output);
            std::ostringstream err;
            EXPECT_EQ(runDtmHost(args, out, err), 1) << reason << " " << args.front();
            // The full text is compared, so the reason must be reported exactly once, with nothing
            // else on the error stream.
            EXPECT_EQ(err.str(), "dtm-host: cannot write the output: " + reason + "\n");
        }
    }
    // A registration is saved before its status is written: the failure names the output alone and
    // says the change was made, so a script does not take the registration for failed.
    char pattern[] = "/tmp/dtm_host_output_XXXXXX";
    // mkdtemp replaces the XXXXXX in place, which is why the pattern is a writable array and not a
    // string literal. From here on it holds the path of the new directory.
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string registryFile = std::string(pattern) + "/registry";
    // The order matters: both commands work on the same registry file, and unregister removes what
    // register has just saved there.
    const std::pair<std::string, std::string> changes[] = {
        {"register", "the module's registration was saved in "},
        {"unregister", "the module's registration was removed from "}};
    for (const auto& [command, saved] : changes) {
        DescriptorOutput output(full);
        std::ostream out(&output);
        std::ostringstream err;
        EXPECT_EQ(runDtmHost({command, "--registry", registryFile}, out, err), 1) << command;
        EXPECT_EQ(err.str(), "dtm-host: cannot write the output: No space left on device; " + saved + registryFile +
                                 " all the same\n");
        // Reads the file back through a second run whose output works, so the claim in the message
        // is checked against what was really saved. DLLPATH must be listed after register and gone
        // after unregister.
        const bool registered =
            dtmHost({"registry", "--registry", registryFile}).out.find("DLLPATH") != std::string::npos;
        EXPECT_EQ(registered, command == "register");
    }
    std::filesystem::remove_all(pattern);
    ::close(full);
    std::ostringstream refusing;
    // The stream is marked bad before the run and has no descriptor behind it, so there is no
    // system error to report and the message ends without a reason.
    refusing.setstate(std::ios::badbit);
    std::ostringstream err;
    EXPECT_EQ(runDtmHost({"categories"}, refusing, err), 1);
    EXPECT_EQ(err.str(), "dtm-host: cannot write the output\n");
}

// --version answers in JSON too, and fails when the module it would load cannot be loaded.
TEST(DtmHost, VersionNamesBothAndFailsWithoutAModule) {
    // Two separate versions: dtm_host is the program's own, and module_version is that of the
    // module it loads.
    const json version = parsed(dtmHost({"--version", "--json"}));
    EXPECT_EQ(version["dtm_host"], "1.1.0");
    EXPECT_EQ(version["module_version"], "1.5.155.349");
    const Result missing = dtmHost({"--version", "--module", "/nonexistent/Tarnwick.so"});
    EXPECT_EQ(missing.code, 1);
    // Unlike the mistakes in the arguments, this failure leaves something on standard output: the
    // program's own version does not depend on the module, so it is still printed although the
    // command ends with status 1.
    EXPECT_EQ(missing.out, "dtm-host 1.1.0\n");
    EXPECT_EQ(missing.err, "dtm-host: cannot load module /nonexistent/Tarnwick.so: No such file or directory\n");
    const Result missingJson = dtmHost({"--version", "--json", "--module", "/nonexistent/Tarnwick.so"});
    EXPECT_EQ(missingJson.code, 1);
    // The JSON form stays a complete object when the load fails: the path that was tried appears
    // under "module", and there is no module_version key. The JSON type used here keeps its keys
    // in order, so the comparison checks their order too.
    EXPECT_EQ(json::parse(missingJson.out), json({{"dtm_host", "1.1.0"}, {"module", "/nonexistent/Tarnwick.so"}}));
}

}  // namespace
