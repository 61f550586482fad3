// The pictures dtm-host's "resources --out DIR" writes: each file made anew and renamed into
// place, never written through what someone left under its name, and a folder that cannot be
// used named with the reason.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/resource_listing.h"
#include "tests/module/module_fixture.h"
#include "tests/support/files.h"
#include "tests/support/processes.h"

namespace {

namespace fs = std::filesystem;

// Runs listResources against real folders under /tmp and compares both the error text and what is
// left on disk. Each test prepares a starting state below a fresh root, calls failureFor to get
// the outcome as a string, and then inspects the files. Reading back the bystander files matters
// as much as the message, since a refusal that had already changed something would still report
// the right words.
void writeText(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// A fresh folder for one test, removed with everything in it afterwards.
class ResourceFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A writable array and not a string literal, because mkdtemp replaces the six X characters
        // in place. The root is then taken from the changed array.
        char pattern[] = "/tmp/resource_files_test_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
    }
    // remove_all deletes symbolic links themselves and does not follow them, so links left by a
    // failed test do no harm outside the root.
    void TearDown() override { fs::remove_all(root); }

    // What listResources throws for `folder` ("" when it succeeds).
    static std::string failureFor(const std::string& folder) {
        std::ostringstream out;
        try {
            // Any std::runtime_error becomes text, including filesystem errors, which derive from
            // it. Other exceptions escape and fail the test. The listing written to the stream is
            // discarded.
            listResources(loadedModule(), false, folder, out);
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        return "";
    }

    fs::path root;
};

TEST_F(ResourceFilesTest, WhatIsPlantedUnderAPicturesNameIsRefusedAndLeftAsItIs) {
    const fs::path out = root / "out", victim = root / "victim";
    fs::create_directory(out);
    writeText(victim, "victim's own bytes");
    struct Case {
        const char* what;
        void (*plant)(const fs::path& at);
        const char* reason;
    };
    // The link targets are relative to the folder holding the link, so "../victim" from inside out
    // means root/victim. The lambdas capture nothing, which lets them convert to the plain
    // function pointer in Case.
    const Case cases[] = {
        {"a link to another file", [](const fs::path& at) { fs::create_symlink("../victim", at); },
         "it is a symbolic link"},
        {"a link to nowhere", [](const fs::path& at) { fs::create_symlink("../nowhere", at); },
         "it is a symbolic link"},
        {"a folder", [](const fs::path& at) { fs::create_directory(at); }, "it is a folder"},
    };
    for (const Case& c : cases) {
        const fs::path at = out / "bitmap-103.bmp";
        c.plant(at);
        EXPECT_EQ(failureFor(out.string()), "refusing to replace " + at.string() + ": " + c.reason) << c.what;
        EXPECT_EQ(fileBytes(victim), "victim's own bytes") << c.what;
        // Writing through the dangling link would have created this file.
        EXPECT_FALSE(fs::exists(root / "nowhere")) << c.what;
        // Removes the planted entry itself, not a link's target, so that the next case can use the
        // same name and the folder should now be empty.
        fs::remove(at);
        // Zero entries also shows that refusing one picture leaves none of the other pictures
        // behind.
        EXPECT_EQ(std::distance(fs::directory_iterator(out), {}), 0) << c.what << ": no temporary file is left";
    }

    // Without root rights this part is skipped silently, so an ordinary run does not cover the
    // ownership check.
    if (geteuid() == 0) {  // only root can make a file that belongs to another user
        const fs::path at = out / "bitmap-103.bmp";
        writeText(at, "another user's bytes");
        ASSERT_EQ(chown(at.c_str(), kAnotherUser, kAnotherUser), 0);
        EXPECT_EQ(failureFor(out.string()), "refusing to replace " + at.string() + ": it belongs to another user");
        EXPECT_EQ(fileBytes(at), "another user's bytes");
    }
}

TEST_F(ResourceFilesTest, AnEarlierPictureOfThisUserIsReplacedNotWrittenThrough) {
    const fs::path out = root / "out";
    fs::create_directory(out);
    const fs::path earlier = out / "bitmap-103.bmp", otherName = root / "other-name-of-the-same-file";
    writeText(earlier, "earlier picture");
    // Both names now refer to one file. Renaming a new picture over the first name leaves the
    // second with the old bytes, whereas writing into the existing file would change what both
    // show.
    fs::create_hard_link(earlier, otherName);

    EXPECT_EQ(failureFor(out.string()), "");
    // BMP files begin with the letters "BM", which is enough to tell the new picture from the old
    // text.
    EXPECT_EQ(fileBytes(earlier).substr(0, 2), "BM");
    EXPECT_EQ(fileBytes(otherName), "earlier picture") << "the old file was written through";
    std::vector<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(out)) names.push_back(e.path().filename().string());
    // The exact set of names also rules out a leftover temporary file; the order is ignored
    // because directory iteration has none.
    EXPECT_THAT(names, ::testing::UnorderedElementsAre("bitmap-103.bmp", "bitmap-104.bmp", "icon-102.ico"));
}

TEST_F(ResourceFilesTest, AFolderThatCannotBeMadeIsNamedWithTheReason) {
    const fs::path file = root / "file";
    writeText(file, "x");
    const std::string underFile = (file / "out").string(), deeper = (file / "a" / "b").string();
    EXPECT_EQ(failureFor(underFile), "cannot make the folder " + underFile + ": " + file.string() + " is not a folder");
    // The message names the ancestor that blocks the path and not the nearest missing folder: for
    // file/a/b it is file, two levels up.
    EXPECT_EQ(failureFor(deeper), "cannot make the folder " + deeper + ": " + file.string() + " is not a folder");
    // Here the requested folder is itself the blocking file, so the same path appears twice in the
    // message.
    EXPECT_EQ(failureFor(file.string()),
              "cannot make the folder " + file.string() + ": " + file.string() + " is not a folder");
    EXPECT_EQ(fileBytes(file), "x");

    // A missing folder and its missing parents are made.
    EXPECT_EQ(failureFor((root / "new" / "out").string()), "");
    EXPECT_TRUE(fs::is_regular_file(root / "new" / "out" / "icon-102.ico"));
}

}  // namespace
