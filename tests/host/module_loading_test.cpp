// Loading a module by path: what a path names, and what is never handed to the loader.
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "host/dtm_host_cli.h"
#include "host/reference_host.h"
#include "tests/support/dtm_host_runs.h"
#include "tests/support/files.h"

namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;

using Result = DtmHostResult;

// The message of loading `path`, or "loaded".
std::string loading(const std::string& path) {
    try {
        LoadedModule module(path);
        return "loaded";
    } catch (const std::exception& e) {
        return e.what();
    }
}

// `bytes` with `value` written over them at `at`.
template <class T>
std::string patched(std::string bytes, std::size_t at, T value) {
    std::memcpy(bytes.data() + at, &value, sizeof value);
    return bytes;
}

// Where the built module's headers and segments lie, read from its bytes.
struct Layout {
    ElfW(Ehdr) header;
    std::uint64_t programHeadersEnd;  // the end of the program header table
    std::uint64_t segmentsEnd;        // the end of the loadable segment that ends last
    std::uint64_t lastSegment;        // the offset of that segment
    std::size_t lastSegmentHeader;    // the offset of its program header
};

Layout layoutOf(const std::string& module) {
    Layout layout{};
    std::memcpy(&layout.header, module.data(), sizeof layout.header);
    layout.programHeadersEnd = layout.header.e_phoff + std::uint64_t{layout.header.e_phnum} * layout.header.e_phentsize;
    for (std::size_t i = 0; i < layout.header.e_phnum; ++i) {
        ElfW(Phdr) segment;
        const std::size_t at = layout.header.e_phoff + i * sizeof segment;
        std::memcpy(&segment, module.data() + at, sizeof segment);
        if (segment.p_type != PT_LOAD || segment.p_offset + segment.p_filesz <= layout.segmentsEnd) continue;
        layout.segmentsEnd = segment.p_offset + segment.p_filesz;
        layout.lastSegment = segment.p_offset;
        layout.lastSegmentHeader = at;
    }
    return layout;
}

// Runs `work` in a thread of its own. Should it still wait after 30 s (the loader blocked opening the
// FIFO for reading), the test fails and a writer opening the FIFO sets the reader free.
template <class Work>
auto withoutHangingOn(const std::filesystem::path& fifo, Work work) {
    auto result = std::async(std::launch::async, work);
    if (result.wait_for(std::chrono::seconds(30)) == std::future_status::timeout) {
        ADD_FAILURE() << "blocked on the FIFO " << fifo;
        const int writer = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) close(writer);
    }
    return result.get();
}

// A folder of the test's own, the current folder while the test runs.
class ModuleLoading : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/module_loading_test_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(folder_);
        builtModule_ = std::filesystem::canonical(defaultModulePath());
        ASSERT_EQ(mkfifo("fifo", 0600), 0);
    }
    void TearDown() override {
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(folder_);
    }

    std::filesystem::path folder_;
    std::filesystem::path previous_;
    std::filesystem::path builtModule_;
};

TEST_F(ModuleLoading, OnlyARegularFileIsHandedToTheLoader) {
    std::filesystem::create_directory("folder");
    std::filesystem::create_symlink("fifo", "link-to-fifo");
    std::filesystem::create_symlink(builtModule_, "link-to-module.so");
    const std::string fifo = (folder_ / "fifo").string();
    struct Case {
        std::string path;
        std::string message;
    };
    const std::vector<Case> cases = {
        {fifo, "cannot load module " + fifo + ": not a regular file"},
        {"link-to-fifo", "cannot load module link-to-fifo: not a regular file"},
        {"folder", "cannot load module folder: not a regular file"},
        {"/dev/zero", "cannot load module /dev/zero: not a regular file"},
        {"absent.so", "cannot load module absent.so: No such file or directory"},
        {"link-to-module.so", "loaded"},
    };
    for (const Case& c : cases) EXPECT_EQ(withoutHangingOn("fifo", [&] { return loading(c.path); }), c.message);
}

TEST_F(ModuleLoading, EveryCommandThatLoadsAFifoFailsNamingIt) {
    const std::string fifo = (folder_ / "fifo").string();
    for (const std::vector<std::string>& args : {std::vector<std::string>{"info", "--module", fifo},
                                                 {"resources", "--module", fifo},
                                                 {"build", "--module", fifo}}) {
        const Result r = withoutHangingOn(fifo, [&] { return dtmHost(args); });
        EXPECT_EQ(r.code, 1) << args.front();
        EXPECT_THAT(r.err, HasSubstr("cannot load module " + fifo + ": not a regular file")) << args.front();
    }
    // --version reports the module it would load beside its own version.
    const Result r = withoutHangingOn(fifo, [&] { return dtmHost({"--version", "--module", fifo}); });
    EXPECT_THAT(r.out + r.err, AllOf(HasSubstr(fifo), HasSubstr("not a regular file")));
}

TEST_F(ModuleLoading, ANameWithoutASlashIsAFileInTheCurrentFolder) {
    // A Tarnwick.so here that is no module: the loader's search would find the built one beside the
    // test program (its run path) or the one already loaded under that name.
    std::ofstream("Tarnwick.so") << "not a module\n";
    EXPECT_THAT(loading("Tarnwick.so"), HasSubstr("cannot load module Tarnwick.so: "));
    const Result refused = dtmHost({"info", "--module", "Tarnwick.so"});
    EXPECT_EQ(refused.code, 1);
    EXPECT_THAT(refused.err, HasSubstr("cannot load module Tarnwick.so: "));

    std::filesystem::create_symlink(builtModule_, "module.so");
    const Result loaded = dtmHost({"--json", "info", "--module", "module.so"});
    ASSERT_EQ(loaded.code, 0) << loaded.err;
    EXPECT_EQ(nlohmann::json::parse(loaded.out)["module_path"], builtModule_.string());
}

// A copy of the module cut short, or with a header field changed, is refused before the loader
// sees it: the loader maps a cut file's segments past its end, and the test dies of SIGBUS.
TEST_F(ModuleLoading, AFileThatIsNoWholeModuleForThisMachineIsRefused) {
    const std::string module = fileBytes(builtModule_);
    const Layout l = layoutOf(module);
    const std::uint64_t size = module.size();
    // The cuts below lie where their names say.
    ASSERT_LT(l.header.e_phoff + l.header.e_phentsize + 8, l.programHeadersEnd);
    ASSERT_LT(l.programHeadersEnd, 100000u);
    ASSERT_LT(l.lastSegment, l.segmentsEnd - 1);
    ASSERT_GT(l.lastSegment, 100000u);
    ASSERT_LT(l.segmentsEnd, size - 1);
    const auto cut = [&](std::uint64_t length) { return module.substr(0, length); };
    const auto cutShort = [](std::uint64_t holds, const std::string& what, std::uint64_t need) {
        return "the file is cut short: it holds " + std::to_string(holds) + " bytes, " + what + " " +
               std::to_string(need);
    };
    const std::string bits = sizeof(void*) == 8 ? "64-bit" : "32-bit";
    const std::string otherBits = sizeof(void*) == 8 ? "32-bit" : "64-bit";
    const unsigned char otherClass = sizeof(void*) == 8 ? ELFCLASS32 : ELFCLASS64;
    const bool little = l.header.e_ident[EI_DATA] == ELFDATA2LSB;
    const std::uint16_t otherMachine = l.header.e_machine == EM_X86_64 ? EM_AARCH64 : EM_X86_64;
    const std::uint64_t huge = std::numeric_limits<std::uint64_t>::max();
    const std::uint64_t tableSize = l.programHeadersEnd - l.header.e_phoff;
    struct Case {
        std::string name;
        std::string bytes;
        std::string reason;  // "loaded" for none
    };
    const std::vector<Case> cases = {
        {"in-the-elf-header.so", cut(40), cutShort(40, "its ELF header needs", sizeof(ElfW(Ehdr)))},
        {"in-the-program-headers.so", cut(l.header.e_phoff + l.header.e_phentsize + 8),
         cutShort(l.header.e_phoff + l.header.e_phentsize + 8, "its program headers need", l.programHeadersEnd)},
        {"after-the-program-headers.so", cut(l.programHeadersEnd),
         cutShort(l.programHeadersEnd, "its loadable segments need", l.segmentsEnd)},
        {"in-a-segment.so", cut(100000), cutShort(100000, "its loadable segments need", l.segmentsEnd)},
        {"in-the-last-segment.so", cut(l.segmentsEnd - 1),
         cutShort(l.segmentsEnd - 1, "its loadable segments need", l.segmentsEnd)},
        // The loader would take these two; the section header table the linker writes last is cut.
        {"after-the-segments.so", cut(l.segmentsEnd), cutShort(l.segmentsEnd, "its section headers need", size)},
        {"by-one-byte.so", cut(size - 1), cutShort(size - 1, "its section headers need", size)},
        {"empty.so", "", "not an ELF file"},
        {"text.so", "not a module\n", "not an ELF file"},
        {"other-class.so", patched(module, EI_CLASS, otherClass),
         "a " + otherBits + " ELF file, not this machine's " + bits},
        {"other-data.so", patched(module, EI_DATA, static_cast<unsigned char>(little ? ELFDATA2MSB : ELFDATA2LSB)),
         little ? "a big-endian ELF file, not this machine's little-endian"
                : "a little-endian ELF file, not this machine's big-endian"},
        {"executable.so", patched(module, offsetof(ElfW(Ehdr), e_type), std::uint16_t{ET_EXEC}),
         "not a shared object (e_type 2)"},
        {"other-machine.so", patched(module, offsetof(ElfW(Ehdr), e_machine), otherMachine),
         "built for another machine (e_machine " + std::to_string(otherMachine) + ", this machine's is " +
             std::to_string(l.header.e_machine) + ")"},
        // Offsets and sizes whose sum overflows.
        {"huge-phoff.so", patched(module, offsetof(ElfW(Ehdr), e_phoff), ElfW(Off){huge - 8}),
         "its program headers lie beyond the end of any file (" + std::to_string(tableSize) + " bytes at offset " +
             std::to_string(huge - 8) + ")"},
        {"huge-segment.so", patched(module, l.lastSegmentHeader + offsetof(ElfW(Phdr), p_filesz), ElfW(Xword){huge}),
         "its loadable segments lie beyond the end of any file (" + std::to_string(huge) + " bytes at offset " +
             std::to_string(l.lastSegment) + ")"},
        {"whole.so", module, "loaded"},
    };
    for (const Case& c : cases) {
        writeFileBytes(c.name, c.bytes);
        EXPECT_EQ(loading(c.name), c.reason == "loaded" ? c.reason : "cannot load module " + c.name + ": " + c.reason)
            << c.name;
    }
}

TEST_F(ModuleLoading, DtmHostRefusesACutModuleAfterItsOwnVersion) {
    const std::string module = fileBytes(builtModule_);
    writeFileBytes("cut.so", module.substr(0, 100000));
    const std::string refusal =
        "dtm-host: cannot load module cut.so: the file is cut short: it holds 100000 bytes, "
        "its loadable segments need " +
        std::to_string(layoutOf(module).segmentsEnd) + "\n";

    const Result info = dtmHost({"info", "--module", "cut.so"});
    EXPECT_EQ(info.code, 1);
    EXPECT_EQ(info.out, "");
    EXPECT_EQ(info.err, refusal);

    const Result version = dtmHost({"--version", "--module", "cut.so"});
    EXPECT_EQ(version.code, 1);
    EXPECT_EQ(version.out, "dtm-host 1.1.0\n");
    EXPECT_EQ(version.err, refusal);
}

}  // namespace
