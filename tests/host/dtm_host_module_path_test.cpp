// dtm-host with a module whose path lies outside ASCII: the module holds its path in its code page,
// Windows-1252, so a path that code page holds is registered and shown as the same path, and one it
// cannot hold is refused as a path the module cannot find is.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "host/reference_host.h"
#include "platform/win/win_control.h"
#include "tests/support/dtm_host_runs.h"
#include "tests/support/files.h"
#include "tests/support/other_device_registry.h"
#include "tests/support/processes.h"

namespace {

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

std::string repeated(const std::string& text, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i) out += text;
    return out;
}

std::string hex(const std::string& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (const char c : bytes) {
        out += digits[static_cast<unsigned char>(c) >> 4];
        out += digits[static_cast<unsigned char>(c) & 0xF];
    }
    return out;
}

std::string unhex(const std::string& digits) {
    std::string out;
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2)
        out += static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16));
    return out;
}

// A registry file (in a folder of its own) that already holds another device's key, and copies of
// the built module in folders named below it.
class DtmHostModulePath : public OtherDeviceRegistry {
protected:
    // A copy of the module at `folder`/Tarnwick.so below the test's folder; its path.
    std::string moduleIn(const std::string& folder) {
        const fs::path copy = folder_ / folder / "Tarnwick.so";
        fs::create_directories(copy.parent_path());
        fs::copy_file(fs::canonical(defaultModulePath()), copy);
        return copy.string();
    }

    // dtm-host's answers to register (text, then JSON), registry (text, then JSON), info --json and
    // resources --json with the module at `module`, in order. They run in a process of their own, which loads its
    // own copy of the module, and the module finds its path when it is loaded.
    std::vector<DtmHostResult> runsWith(const std::string& module) {
        const fs::path results = folder_ / "results";
        const std::vector<int> statuses = runAtOnce(1, [&](int) {
            // clang-format off
            const std::vector<std::vector<std::string>> commands = {
                {"register", "--module", module},
                {"register", "--module", module, "--json"},
                {"registry"},
                {"registry", "--json"},
                {"info", "--module", module, "--json"},
                {"resources", "--module", module, "--json"},
            };
            // clang-format on
            json runs = json::array();
            for (std::vector<std::string> args : commands) {
                args.insert(args.end(), {"--registry", file_.string()});
                const DtmHostResult r = dtmHost(args);
                // The texts in hex: a path that is not UTF-8 shows as it is in them.
                runs.push_back({{"code", r.code}, {"out", hex(r.out)}, {"err", hex(r.err)}});
            }
            std::ofstream(results) << runs.dump();
            return 0;
        });
        EXPECT_TRUE(exitedWithZero(statuses.front())) << statuses.front();
        std::vector<DtmHostResult> out;
        for (const json& r : json::parse(fileBytes(results)))
            out.push_back(
                {r["code"].get<int>(), unhex(r["out"].get<std::string>()), unhex(r["err"].get<std::string>())});
        return out;
    }
};

// The DLLPATH value of the module's key in registry --json's tree: {"data", "text"}; null if missing.
json registeredPath(const json& tree) {
    const json* key = &tree;
    for (const std::string name :
         {"SOFTWARE", "Quillfen", "PB", "DTMs", "Z27", "Echovant S / TLX 40 / DP / V1.01.xx"}) {
        const json* next = nullptr;
        for (const json& sub : (*key)["subkeys"])
            if (sub["name"] == name) next = &sub;
        if (next == nullptr) return nullptr;
        key = next;
    }
    for (const json& value : (*key)["values"])
        if (value["name"] == "DLLPATH") return {{"data", value["data"]}, {"text", value["text"]}};
    return nullptr;
}

// The registry file's quoting of a text: bytes outside 0x20..0x7E as \xHH.
std::string quoted(const std::string& bytes) {
    std::string out;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        out += byte >= 0x20 && byte <= 0x7E ? std::string(1, c) : "\\x" + hex(std::string(1, c));
    }
    return out;
}

TEST_F(DtmHostModulePath, APathTheCodePageHoldsIsRegisteredAndShownAsItIs) {
    // The module holds MAX_PATH - 1 bytes of its code page: the second path fills them, though its
    // UTF-8 form is longer.
    const std::string prefix = (folder_ / "").string();
    const std::string fill(MAX_PATH - 1 - prefix.size() - 100 - 1 - std::string("/Tarnwick.so").size(), 'u');
    struct Case {
        std::string folder, windows1252;  // the folder's name in UTF-8 and in the module's code page
    };
    const Case cases[] = {
        {"d \u00fc", "d \xfc"},
        {repeated("\u00fc", 100) + "/" + fill, std::string(100, '\xfc') + "/" + fill},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        const std::string module = moduleIn(c.folder);
        const std::string held = prefix + c.windows1252 + "/Tarnwick.so";
        ASSERT_LE(held.size(), MAX_PATH - 1);
        const std::vector<DtmHostResult> runs = runsWith(module);
        ASSERT_EQ(runs.size(), 6u);
        EXPECT_EQ(runs[0].code, 0) << runs[0].err;
        EXPECT_EQ(runs[0].out, "status: 0\n");
        EXPECT_EQ(parsed(runs[1]), json({{"status", 0}}));
        EXPECT_NE(runs[2].out.find("\"DLLPATH\" = sz \"" + quoted(held) + "\"\n"), std::string::npos) << runs[2].out;
        EXPECT_EQ(registeredPath(parsed(runs[3])), json({{"data", hex(held) + "00"}, {"text", module}}));
        const json info = parsed(runs[4]);
        EXPECT_EQ(info["module_path"], module);
        EXPECT_EQ(info["module_base_path"], module.substr(0, module.size() - 3));
        // A host reads the version block from the file the module's file name names.
        const json resources = parsed(runs[5]);
        EXPECT_EQ(resources["module"], module);
        EXPECT_EQ(resources["version"]["file_version"], "1.5.155.349");
    }
}

TEST_F(DtmHostModulePath, APathTheCodePageCannotHoldIsRefusedAndSaysWhy) {
    ASSERT_EQ(dtmHost({"register", "--registry", file_.string()}).code, 0);
    const std::string before = fileBytes(file_);
    const std::string prefix = (folder_ / "").string();
    const std::string refused = "dtm-host: the module could not register (status -2147220991): ";
    // One byte more than the module holds, in its code page.
    const std::string fill(MAX_PATH - prefix.size() - 100 - 1 - std::string("/Tarnwick.so").size(), 'u');
    const std::string longFolder = repeated("\u00fc", 100) + "/" + fill;
    struct Case {
        std::string folder, reason;
    };
    const Case cases[] = {
        {"d \u0101", "its path " + prefix +
                         "d \u0101/Tarnwick.so holds characters the module's code page, Windows-1252, cannot "
                         "hold: the character U+0101 (at byte " +
                         std::to_string(prefix.size() + 2) + ") has no Windows-1252 form"},
        {"d \xfc", "its path " + prefix +
                       "d \xfc/Tarnwick.so holds characters the module's code page, Windows-1252, cannot "
                       "hold: not UTF-8 text: an invalid byte at byte " +
                       std::to_string(prefix.size() + 2)},
        {longFolder, "its path " + prefix + longFolder +
                         "/Tarnwick.so is 260 bytes long in Windows-1252, longer "
                         "than the module can hold (259 bytes at most)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        const std::vector<DtmHostResult> runs = runsWith(moduleIn(c.folder));
        ASSERT_EQ(runs.size(), 6u);
        for (const DtmHostResult& r : {runs[0], runs[1]}) {
            EXPECT_EQ(r.code, 1);
            EXPECT_EQ(r.out, "");
            EXPECT_EQ(r.err, refused + c.reason + "\n");
        }
        EXPECT_EQ(fileBytes(file_), before);
        if (c.folder != longFolder) {
            EXPECT_EQ(parsed(runs[4])["module_path"], "");
        }
    }
}

}  // namespace
