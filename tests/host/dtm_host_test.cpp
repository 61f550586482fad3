// dtm-host's commands and their answers, driven in-process as a person would run them.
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
#include "tests/support/call_lists.h"
#include "tests/support/dtm_host_runs.h"
#include "tests/support/files.h"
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

TEST(DtmHost, InfoAnswersEveryConstantAndEveryMenuKind) {
    const Result r = dtmHost({"info", "--json"});
    EXPECT_EQ(r.err, "");
    const json info = parsed(r);
    EXPECT_EQ(info["manufacturer_name"], "Quorvane");
    EXPECT_EQ(info["device_name"], "Echovant S / TLX 40 / DP / V1.01.xx");
    EXPECT_EQ(info["module_path"], std::filesystem::canonical(defaultModulePath()).string());
    std::vector<std::string> kinds, listed;
    // The expected keys are the runs 0 to 15 and 10001 to 10007, 23 in all, built as text because
    // JSON object keys are strings.
    for (int kind = 0; kind <= 15; ++kind) kinds.push_back(std::to_string(kind));
    for (int kind = 10001; kind <= 10007; ++kind) kinds.push_back(std::to_string(kind));
    // The ordered JSON type keeps keys as they stood in the output, so this collects them in
    // printed order. A missing, extra or moved menu kind then fails the comparison below; a
    // sorting map would put "10001" before "2" and hide the real order.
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
    // The nine counts add up to the 11412 items checked above, so an item moved from one kind to
    // another shows up here even though the total stays the same. When the table changes, both
    // expectations have to change together.
    EXPECT_EQ(r["kinds"], json::parse(R"({"variable":4354,"command":5482,"menu":864,"method":160,"refresh":328,
                                          "unit":91,"collection":89,"item_array":21,"block":23})"));
    // One dependency set per variable: the number equals the variable count above.
    EXPECT_EQ(r["dependency_sets"], 4354);
    // The build time differs from run to run, so only its type is checked. It has to be printed
    // with a fraction, since a bare whole number would parse as an integer and fail.
    EXPECT_TRUE(r["milliseconds"].is_number_float());
}

TEST(DtmHost, ShowFindsItemsByIdNameOrPattern) {
    const Result byId = dtmHost({"show", "27", "--json"});
    EXPECT_THAT(parsed(byId), ElementsAre(Has(json{{"id", 27}, {"name", "profile_phys_block"}, {"kind", "block"}})));
    // The raw output is compared, not the parsed JSON, so finding the item by name must give the
    // same bytes as finding it by ID.
    EXPECT_EQ(dtmHost({"show", "profile_phys_block", "--json"}).out, byId.out);

    std::vector<int> ids;
    for (const json& item : parsed(dtmHost({"show", "--json", "LEEmptyValue_1*"}))) ids.push_back(item["id"]);
    EXPECT_EQ(ids, (std::vector<int>{1728, 1800, 8366, 10058}));  // ID order

    // valid takes the items of a pattern that have a validity; show takes every kind.
    const json valid = parsed(dtmHost({"valid", "--json", "*LWR__phys_device_man_id"}));
    // The leading * lets the pattern match both __LWR__phys_device_man_id and
    // read__LWR__phys_device_man_id. Only the variable comes back, because the command has no
    // validity to report.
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
    // The newline and two spaces in the first text pin a whole line at the item's top level. The
    // other two texts leave the depth open.
    EXPECT_THAT(command.out, AllOf(HasSubstr("\n  operation: 2 (read)\n"), HasSubstr("kind: 1 (reference)\n"),
                                   HasSubstr("block_kind: 0 (default)\n")));
    // The JSON answer is an array even when one item matches, hence the [0].
    EXPECT_EQ(parsed(dtmHost({"show", "--json", "read__LWR__phys_device_man_id"}))[0]["operation"], 2);
    EXPECT_THAT(dtmHost({"show", "MenuProfile"}).out, HasSubstr("\n  access: 0 (online)\n"));
    EXPECT_THAT(dtmHost({"show", "27"}).out, HasSubstr("\n  type: 0 (physical)\n"));
    const Result variable = dtmHost({"show", "LEEmptyValue_1_DIAGNOSTICS"});
    // Four spaces place these lines one level deeper than the item's own fields.
    EXPECT_THAT(variable.out, AllOf(HasSubstr("\n    kind: 0 (float)\n"), HasSubstr("\n    scaling_factor: 1.0\n")));

    const Result run = dtmHost({"run", "pre_write_WriteToDeviceMenu"});
    // The exit code tells whether the command ran, not how the method ended: this run exits with 0
    // although the method's result is -2.
    ASSERT_EQ(run.code, 0) << run.err;
    // Two layers of escaping meet here. The C++ source's \\\" stands for \" in the output, which
    // is how the text view writes a quote inside an already quoted list entry.
    EXPECT_THAT(run.out, HasSubstr("\n  - \"runtime: displayMessage(\\\"Download aborted, device is in write protect "
                                   "mode.|de|Download abgebrochen: Schreibschutz aktiv\\\", 0)\"\n"));
    EXPECT_THAT(run.out, StartsWith("method: \"pre_write_WriteToDeviceMenu\"\nresult: -2\n"));
}

// A run lists every call the method made of the host, each whole; the locals a method hands over
// are shown by name and value in the order handed, texts in UTF-8 as every text dtm-host prints.
TEST(DtmHost, RunShowsEveryCallWithTheLocalsHandedOver) {
    const json refused = parsed(dtmHost({"run", "pre_write_WriteToDeviceMenu", "--json"}));
    std::vector<std::string> expected = {"getMethodRuntime(0)",
                                         "runtime: beginMethod(0, pre_write_WriteToDeviceMenu, 0)"};
    // Ten channels give twenty entries, the empty value before the full value for each channel.
    // The list is compared in sequence, so the pairs must stay interleaved.
    for (int k = 1; k <= 10; ++k) {
        expected.push_back("runtime: putLongValue(poll_LEEmptyValue_" + std::to_string(k) + ", 0)");
        expected.push_back("runtime: putLongValue(poll_LEFullValue_" + std::to_string(k) + ", 0)");
    }
    // This is the refusal path. No reply is scripted, so RBStatusLocking reads as 0, the method
    // shows its write-protect message, aborts and sets the status -2, which becomes the result.
    // The locals go to the runtime just before the message, and the runtime's deletion closes the
    // list.
    expected.insert(expected.end(),
                    {"runtime: commitValues()", "runtime: putIntValue(local_abort, 0)", "runtime: commitValues()",
                     "runtime: addAbortMethod(meth_abort)", "runtime: sendReadCommand(read_RBStatusLocking)",
                     "runtime: lastCallFailed() -> false", "runtime: getLongValue(RBStatusLocking)",
                     "runtime: getIntValue(OrderCodeLocal_Available)",
                     "runtime: setLocalVariables(local_abort=int:0, RBActualNumberOfLEBlocks=int:0, "
                     "OrderCodeLocal_Available=int:0, RBStatusLocking=int:0, source=int:0, target=int:0)",
                     "runtime: displayMessage(\"Download aborted, device is in write protect mode.|de|Download "
                     "abgebrochen: Schreibschutz aktiv\", 0)",
                     "runtime: lastCallFailed() -> false", "runtime: commitValues()", "runtime: abortMethod()",
                     "runtime: setAbortStatus(-2)", "runtime: getMethodResult()", "runtime: deleted"});
    EXPECT_TRUE(call_lists::same(refused["calls"].get<std::vector<std::string>>(), expected));
    EXPECT_EQ(refused["result"], -2);

    // The confirmation hands over the order-code text it composed: "TLX40-", then the approval
    // letter 0xE4 (a-umlaut in Windows-1252), ended by the application feature's 0.
    const std::vector<std::string> confirm = {"run", "ConfirmOrderCode", "--set", "OrderCodeLocal_Approval=int:228"};
    std::vector<std::string> withJson = confirm;
    withJson.push_back("--json");
    EXPECT_THAT(parsed(dtmHost(withJson))["calls"],
                Contains("runtime: setLocalVariables(buffer=text:\"TLX40-\u00e4\", OrderCodeLocal_Language=int:0, "
                         "OrderCodeLocal_Operation=int:0, OrderCodeLocal_Levelinputs=int:0, AILSInputValue_1=int:0)"));
    EXPECT_THAT(dtmHost(confirm).out, HasSubstr("\n  - \"runtime: setLocalVariables(buffer=text:\\\"TLX40-\u00e4\\\", "
                                                "OrderCodeLocal_Language=int:0, OrderCodeLocal_Operation=int:0, "
                                                "OrderCodeLocal_Levelinputs=int:0, AILSInputValue_1=int:0)\"\n"));
}

// --reply scripts what a read command brings: the download preparation goes on only when the
// device reports itself unlocked.
TEST(DtmHost, RunRepliesScriptWhatReadCommandsBring) {
    // Runs the download preparation with OrderCodeLocal_Available set to 1 and puts the case's own
    // options after the shared ones.
    auto run = [](const std::vector<std::string>& more) {
        std::vector<std::string> args = {"run", "pre_write_WriteToDeviceMenu", "--json", "--set",
                                         "OrderCodeLocal_Available=1"};
        args.insert(args.end(), more.begin(), more.end());
        return dtmHost(args);
    };
    // A reply reads command=variable=value: when the method sends read_RBStatusLocking,
    // RBStatusLocking becomes 0.
    const Result locked = run({"--reply", "read_RBStatusLocking=RBStatusLocking=0"});
    EXPECT_EQ(parsed(locked)["result"], -2);
    // The scripted reply was used, so there is no notice about an unused one.
    EXPECT_EQ(locked.err, "");
    const Result unlocked = run({"--reply", "read_RBStatusLocking=RBStatusLocking=1"});
    EXPECT_EQ(parsed(unlocked)["result"], 0);
    // Sending the next read command shows that the method got past the lock check instead of
    // merely returning 0.
    EXPECT_THAT(parsed(unlocked)["calls"],
                Contains("runtime: sendReadCommand(read_RBActualNumberOfLEBlocks_DIAGNOSTIC)"));

    // Successive options script successive calls; what the run never reached is reported.
    const Result extra = run({"--reply", "read_RBStatusLocking=RBStatusLocking=1", "--reply",
                              "read_RBStatusLocking=RBStatusLocking=0", "--fail", "displayMessage:3"});
    // The method sends the read once, so it takes the first reply, 1, and goes on as unlocked. The
    // second reply, 0, must not affect the result.
    EXPECT_EQ(parsed(extra)["result"], 0);
    EXPECT_THAT(extra.err, HasSubstr("dtm-host: --reply read_RBStatusLocking: the 2nd reply and later went unused: the "
                                     "method sent the command 1 time\n"));
    EXPECT_THAT(extra.err, HasSubstr("dtm-host: --fail displayMessage:3 injected nothing: the method called "
                                     "displayMessage 0 times\n"));

    // The notice counts the sends of the command it names alone, not those of a command whose name
    // begins with it: the table write of channel 10 reads read_LELinearisation_10, never _1.
    const Result other =
        dtmHost({"run", "WriteTableToDevice_09", "--json", "--reply", "read_RBStatusLocking=RBStatusLocking=3",
                 "--reply", "read_LELinearisation_1=LELinearisation_1=7"});
    EXPECT_THAT(parsed(other)["calls"], Contains("runtime: sendReadCommand(read_LELinearisation_10)"));
    // The whole error text is compared, so the RBStatusLocking reply, which was used, must not
    // cause a notice of its own.
    EXPECT_EQ(other.err,
              "dtm-host: --reply read_LELinearisation_1: the 1st reply and later went unused: the method "
              "sent the command 0 times\n");
}

// The module reads its code settings from the registry file --registry names.
TEST(DtmHost, TheModuleReadsItsCodesFromTheNamedRegistry) {
    // mkdtemp replaces the X characters in place, so this must be a writable array. Afterwards it
    // holds the directory's real name.
    char pattern[] = "/tmp/dtm_host_test_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::filesystem::path file = std::filesystem::path(pattern) / "registry";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before dtm-host reads it.
    std::ofstream(file) << "[SOFTWARE\\Quillfen\\PB\\DTMs\\Z27\\Echovant S / TLX 40 / DP / V1.01.xx]\n"
                           "\"DeviceUnlockCode\" = dword 0x00001234\n";
    const json shown = parsed(dtmHost({"show", "RBLockingCode", "--json", "--registry", file.string()}));
    // Commands run inside the test process, so the registry is reset before its file is removed
    // and before other tests run.
    winctl::resetRegistry();
    std::filesystem::remove_all(pattern);
    EXPECT_EQ(shown[0]["type"]["default_value"], 0x1234);
}

TEST(DtmHost, ResourcesListsEveryResourceAndWritesPicturesThatOpen) {
    // The process ID in the name keeps test processes running at the same time out of each other's
    // directory.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("dtm_host_test_resources_" + std::to_string(getpid()));
    const Result r = dtmHost({"resources", "--json", "--out", dir.string()});
    const json listing = parsed(r);
    // Language 1031 is 0x0407, German (Germany). The icon group's 20 bytes are a 6-byte header and
    // one 14-byte entry, so the group holds a single image.
    EXPECT_THAT(listing["resources"],
                AllOf(Contains(Has(json{{"type", 2}, {"type_name", "RT_BITMAP"}, {"id", 103}, {"language", 1031}})),
                      Contains(Has(json{{"type", 2}, {"type_name", "RT_BITMAP"}, {"id", 104}, {"language", 1031}})),
                      Contains(json{
                          {"type", 14}, {"type_name", "RT_GROUP_ICON"}, {"id", 102}, {"language", 1031}, {"size", 20}}),
                      Not(Contains(Has(json{{"id", 101}})))));
    EXPECT_THAT(listing["strings"], Contains(json{{"id", 1000}, {"text", "QUORVANE"}}));
    EXPECT_EQ(listing["version"]["file_version"], "1.5.155.349");
    // The table name joins language 0407 and code page 04b0, which is 1200, Unicode.
    EXPECT_THAT(listing["version"]["translations"], Contains(Has(json{{"string_table", "040704b0"}})));
    const json& texts = listing["version"]["translations"][0]["texts"];
    EXPECT_EQ(texts["ProductName"], "Quillfen generated DTM");
    EXPECT_EQ(texts["OLESelfRegister"], "");

    // A .bmp: BITMAPFILEHEADER ("BM", file size, pixels after header and palette); an .ico: ICONDIR
    // and one 16-byte entry whose image starts right after it.
    auto u32 = [](const std::string& b, std::size_t at) {
        std::uint32_t v = 0;
        // Builds a little-endian number from its highest byte down: 16 00 00 00 gives 0x16, or 22.
        // The cast to unsigned char keeps bytes from 0x80 up from being sign-extended, and at()
        // throws instead of reading past the end.
        for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(b.at(at + static_cast<std::size_t>(i)));
        return v;
    };
    for (const char* name : {"bitmap-103.bmp", "bitmap-104.bmp"}) {
        const std::string bmp = fileBytes(dir / name);
        ASSERT_GT(bmp.size(), 54u) << name;
        EXPECT_EQ(bmp.substr(0, 2), "BM");
        EXPECT_EQ(u32(bmp, 2), bmp.size());
        // The pixels start at 1078: a 14-byte file header, a 40-byte info header and a palette of
        // 256 four-byte colours.
        EXPECT_EQ(u32(bmp, 10), 14u + 40u + 1024u);
        EXPECT_THAT(listing["written"], Contains((dir / name).string()));
    }
    const std::string ico = fileBytes(dir / "icon-102.ico");
    // 22 is the 6-byte ICONDIR plus one 16-byte entry. Stopping here keeps the size subtraction
    // below from wrapping around.
    ASSERT_GT(ico.size(), 22u);
    // The length is given because the text contains zero bytes. The three 16-bit fields are
    // reserved 0, type 1 for an icon and a count of 1.
    EXPECT_EQ(ico.substr(0, 6), std::string("\0\0\1\0\1\0", 6));
    EXPECT_EQ(u32(ico, 6 + 8), ico.size() - 22);  // image size
    EXPECT_EQ(u32(ico, 6 + 12), 22u);             // image offset
    EXPECT_EQ(u32(ico, 22), 40u);                 // the image's BITMAPINFOHEADER
    std::filesystem::remove_all(dir);

    // Without --out nothing is written, so the text listing must have no "written:" part.
    const Result text = dtmHost({"resources"});
    ASSERT_EQ(text.code, 0) << text.err;
    EXPECT_THAT(text.out, AllOf(HasSubstr("RT_GROUP_ICON (14)    102  0x0407 German (Germany)"),
                                HasSubstr("1000  \"QUORVANE\""), HasSubstr("file version     1.5.155.349"),
                                HasSubstr("\\StringFileInfo\\040704b0\\"), Not(HasSubstr("written:"))));
}

// show and valid answer each item once and in ID order, however the operands repeat or overlap.
TEST(DtmHost, EachItemIsAnsweredOnceInIdOrder) {
    // Returns the IDs exactly as answered, neither sorted nor stripped of repeats, so the
    // comparisons below check both order and uniqueness.
    auto ids = [](const std::vector<std::string>& args) {
        std::vector<int> found;
        for (const json& item : parsed(dtmHost(args))) found.push_back(item["id"]);
        return found;
    };
    std::vector<int> expected = ids({"show", "--json", "RBStatus*"});
    ASSERT_THAT(expected, Contains(8088));  // RBStatusLocking
    // Items 1 and 27 can simply go in front because the RBStatus* matches have higher IDs.
    expected.insert(expected.begin(), {1, 27});
    // RBStatusLocking is reached by name twice and by pattern twice, and item 1 is named last, yet
    // each appears once and in ID order.
    EXPECT_EQ(ids({"show", "--json", "RBStatusLocking", "27", "RBStatusLocking", "RBStatus*", "RBStatus*", "1"}),
              expected);
    const std::vector<int> shown =
        ids({"show", "--json", "LEEmptyValue_1*", "LEEmptyValue_1", "10058", "LEEmptyValue_1*"});
    EXPECT_EQ(shown, (std::vector<int>{1728, 1800, 8366, 10058}));
    EXPECT_EQ(ids({"valid", "--json", "RBStatusLocking", "*LWR__phys_device_man_id", "__LWR__phys_device_man_id"}),
              (std::vector<int>{1, 8088}));

    // Written item by item, the text view is the one of the whole list.
    const Result text = dtmHost({"show", "LEEmptyValue_1*"});
    ASSERT_EQ(text.code, 0) << text.err;
    std::istringstream lines(text.out);
    int items = 0;
    // Only a line that is exactly "-" starts an item; indented list entries inside an item do not
    // count.
    for (std::string line; std::getline(lines, line);) items += line == "-" ? 1 : 0;
    EXPECT_EQ(items, 4);
    EXPECT_THAT(text.out, StartsWith("-\n  id: 1728\n"));
    EXPECT_THAT(text.out, HasSubstr("\n-\n  id: 10058\n"));
}

// Operands reach the name patterns as typed: brackets and commas are part of them.
TEST(DtmHost, BracketedOperandsArePatterns) {
    // Each bracket is a set of one character, so this matches LEEmptyValue_1 alone, not the four
    // items that LEEmptyValue_1* finds.
    EXPECT_THAT(parsed(dtmHost({"show", "--json", "[L]EEmptyValue_[1]"})), ElementsAre(Has(json{{"id", 8366}})));
    EXPECT_THAT(parsed(dtmHost({"valid", "--json", "[L]EEmptyValue_[1]"})), ElementsAre(Has(json{{"id", 8366}})));
    EXPECT_THAT(parsed(dtmHost({"show", "--json", "--", "[L]EEmptyValue_[1]"})), ElementsAre(Has(json{{"id", 8366}})));
    // Read as a list, the second operand would name two existing items. As a pattern it stands for
    // a single character, which no item name consists of, so it must fail with exit code 2 and be
    // quoted unchanged.
    for (const char* pattern : {"[*]", "[RBStatusLocking,27]", "[ab]"}) {
        const Result r = dtmHost({"show", pattern});
        EXPECT_EQ(r.code, 2) << pattern;
        EXPECT_THAT(r.err, HasSubstr(std::string("dtm-host: no item matches '") + pattern + "'\n"));
    }
}

}  // namespace
