// The registry stand-in: key and value semantics, handles, injected failures and the file store.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/win/win_api.h"
#include "platform/win/win_control.h"
#include "tests/support/files.h"
#include "tests/support/processes.h"

namespace {

using winctl::RegValue;

class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override { winctl::resetRegistry(); }
    void TearDown() override { winctl::resetRegistry(); }

    HKEY connect() {
        HKEY root = nullptr;
        EXPECT_EQ(RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, &root), ERROR_SUCCESS);
        return root;
    }
    static LONG create(HKEY parent, const char* path, HKEY* key, DWORD* disposition = nullptr) {
        return RegCreateKeyExA(parent, path, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr, key, disposition);
    }
    static LONG setText(HKEY key, const char* name, const std::string& text) {
        return RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                              static_cast<DWORD>(text.size() + 1));
    }
    static LONG setDword(HKEY key, const char* name, DWORD number) {
        return RegSetValueExA(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), 4);
    }
};

TEST_F(RegistryTest, ConnectGivesAHandleOnlyForTheLocalMachineRoot) {
    HKEY root = nullptr;
    EXPECT_EQ(RegConnectRegistryA("\\\\other", HKEY_LOCAL_MACHINE, &root), ERROR_BAD_NETPATH);
    EXPECT_EQ(RegConnectRegistryA(nullptr, reinterpret_cast<HKEY>(std::uintptr_t{0x80000001}), &root),
              ERROR_INVALID_HANDLE);
    EXPECT_EQ(winctl::openRegistryHandles(), 0);

    root = connect();
    ASSERT_NE(root, nullptr);
    EXPECT_NE(root, HKEY_LOCAL_MACHINE);
    EXPECT_EQ(winctl::openRegistryHandles(), 1);
    EXPECT_EQ(RegCloseKey(root), ERROR_SUCCESS);
    EXPECT_EQ(winctl::openRegistryHandles(), 0);
    EXPECT_EQ(RegCloseKey(root), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegCloseKey(nullptr), ERROR_INVALID_HANDLE);
}

TEST_F(RegistryTest, CreateMakesMissingParentsAndReopensIgnoringCase) {
    HKEY root = connect();
    HKEY key = nullptr;
    DWORD disposition = 0;
    // Spaces and "/" belong to the name; only "\" separates keys.
    ASSERT_EQ(create(root, "SOFTWARE\\Quillfen\\Echovant S / TLX 40 / DP", &key, &disposition), ERROR_SUCCESS);
    EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
    EXPECT_EQ(winctl::subkeys("software\\QUILLFEN"), std::vector<std::string>{"Echovant S / TLX 40 / DP"});
    EXPECT_FALSE(winctl::keyExists("SOFTWARE\\Quillfen\\Echovant S "));

    HKEY again = nullptr;
    ASSERT_EQ(create(root, "software\\quillfen\\ECHOVANT S / TLX 40 / DP", &again, &disposition), ERROR_SUCCESS);
    EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
    EXPECT_NE(again, key);
    EXPECT_EQ(winctl::subkeys("SOFTWARE\\Quillfen").size(), 1u);  // no second key, stored case kept

    HKEY opened = nullptr;
    EXPECT_EQ(RegOpenKeyExA(root, "SOFTWARE\\QuillFen", 0, KEY_WRITE, &opened), ERROR_SUCCESS);
    EXPECT_EQ(RegOpenKeyExA(root, "SOFTWARE\\Missing", 0, KEY_WRITE, &opened), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(winctl::openRegistryHandles(), 4);
    for (HKEY h : {key, again, opened, root}) EXPECT_EQ(RegCloseKey(h), ERROR_SUCCESS);
    EXPECT_EQ(winctl::openRegistryHandles(), 0);
}

// A path is refused with a leading "\" or an empty name inside it; one trailing "\" is allowed.
TEST_F(RegistryTest, MalformedKeyPathsAreRefused) {
    HKEY root = connect();
    HKEY key = nullptr;
    for (const char* path : {"\\SOFTWARE", "SOFTWARE\\\\Quillfen", "SOFTWARE\\\\"}) {
        EXPECT_EQ(create(root, path, &key), ERROR_BAD_PATHNAME) << path;
        EXPECT_EQ(RegOpenKeyExA(root, path, 0, KEY_READ, &key), ERROR_BAD_PATHNAME) << path;
    }
    EXPECT_TRUE(winctl::subkeys("").empty());
    ASSERT_EQ(create(root, "SOFTWARE\\", &key), ERROR_SUCCESS);
    EXPECT_EQ(winctl::subkeys(""), std::vector<std::string>{"SOFTWARE"});
    RegCloseKey(key);
    RegCloseKey(root);
}

TEST_F(RegistryTest, ValuesKeepExactBytesFirstWriteOrderAndStoredNames) {
    HKEY root = connect();
    HKEY key = nullptr;
    ASSERT_EQ(create(root, "SOFTWARE\\Device", &key), ERROR_SUCCESS);
    EXPECT_EQ(setText(key, "DLLPATH", "/opt/a.so"), ERROR_SUCCESS);
    EXPECT_EQ(setDword(key, "BottomBarStyle", 1), ERROR_SUCCESS);
    EXPECT_EQ(setText(key, "dllpath", "C:\\b\xFC.dll"), ERROR_SUCCESS);  // overwrites in place
    EXPECT_EQ(RegSetValueExA(key, "No data", 0, REG_DWORD, nullptr, 4), ERROR_INVALID_PARAMETER);

    auto values = winctl::values("SOFTWARE\\DEVICE");
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[0].first, "DLLPATH");
    EXPECT_EQ(values[0].second, winctl::textValue("C:\\b\xFC.dll"));
    EXPECT_EQ(values[0].second.data.size(), 10u);  // length + its zero
    EXPECT_EQ(values[1].first, "BottomBarStyle");
    EXPECT_EQ(values[1].second, (RegValue{REG_DWORD, {1, 0, 0, 0}}));
    EXPECT_EQ(winctl::readValue("software\\device", "BOTTOMBARSTYLE"), winctl::dwordValue(1));
    EXPECT_FALSE(winctl::readValue("software\\device", "Missing"));

    // A handle opened for reading cannot write.
    HKEY reader = nullptr;
    ASSERT_EQ(RegOpenKeyExA(root, "SOFTWARE\\Device", 0, KEY_READ, &reader), ERROR_SUCCESS);
    EXPECT_EQ(setDword(reader, "Other", 2), ERROR_ACCESS_DENIED);
    EXPECT_EQ(winctl::values("SOFTWARE\\Device").size(), 2u);
    for (HKEY h : {reader, key, root}) RegCloseKey(h);
    EXPECT_EQ(setDword(key, "Other", 2), ERROR_INVALID_HANDLE);
}

TEST_F(RegistryTest, DeleteRemovesOnlyALeafKeyWithItsValues) {
    HKEY root = connect();
    HKEY device = nullptr, other = nullptr, parent = nullptr;
    ASSERT_EQ(create(root, "SOFTWARE\\Z27\\Device A", &device), ERROR_SUCCESS);
    ASSERT_EQ(setText(device, "Description", "x"), ERROR_SUCCESS);
    ASSERT_EQ(create(root, "SOFTWARE\\Z27\\Device B", &other), ERROR_SUCCESS);
    ASSERT_EQ(RegOpenKeyExA(root, "SOFTWARE\\Z27", 0, KEY_WRITE, &parent), ERROR_SUCCESS);

    EXPECT_EQ(RegDeleteKeyA(root, "SOFTWARE\\Z27"), ERROR_ACCESS_DENIED);  // has subkeys
    EXPECT_EQ(RegDeleteKeyA(parent, "Device C"), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegDeleteKeyA(parent, "device a"), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteKeyA(parent, "Device A"), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(winctl::subkeys("SOFTWARE\\Z27"), std::vector<std::string>{"Device B"});
    EXPECT_TRUE(winctl::keyExists("SOFTWARE"));

    // The deleted key's handle stays open but no longer reaches a key; recreating gives a new one.
    EXPECT_EQ(setText(device, "Description", "y"), ERROR_KEY_DELETED);
    HKEY recreated = nullptr;
    ASSERT_EQ(create(parent, "Device A", &recreated), ERROR_SUCCESS);
    EXPECT_TRUE(winctl::values("SOFTWARE\\Z27\\Device A").empty());
    EXPECT_EQ(winctl::openRegistryHandles(), 5);
    for (HKEY h : {device, other, parent, recreated, root}) EXPECT_EQ(RegCloseKey(h), ERROR_SUCCESS);
}

TEST_F(RegistryTest, InjectedFailures) {
    HKEY root = nullptr;
    winctl::failConnect(true);
    EXPECT_EQ(RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, &root), ERROR_BAD_NETPATH);
    winctl::failConnect(false);
    root = connect();

    HKEY key = nullptr;
    ASSERT_EQ(create(root, "SOFTWARE\\Existing", &key), ERROR_SUCCESS);
    RegCloseKey(key);

    winctl::denyWrite(true);
    EXPECT_EQ(create(root, "SOFTWARE\\New", &key), ERROR_ACCESS_DENIED);
    EXPECT_EQ(create(root, "SOFTWARE\\Existing", &key), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegOpenKeyExA(root, "SOFTWARE\\Existing", 0, KEY_WRITE, &key), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegOpenKeyExA(root, "SOFTWARE\\Absent", 0, KEY_WRITE, &key), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegDeleteKeyA(root, "SOFTWARE\\Existing"), ERROR_ACCESS_DENIED);
    HKEY reader = nullptr;
    EXPECT_EQ(RegOpenKeyExA(root, "SOFTWARE\\Existing", 0, KEY_READ, &reader), ERROR_SUCCESS);
    RegCloseKey(reader);
    EXPECT_FALSE(winctl::keyExists("SOFTWARE\\New"));
    winctl::denyWrite(false);

    ASSERT_EQ(create(root, "SOFTWARE\\Existing", &key), ERROR_SUCCESS);
    winctl::failSetValue(true);
    EXPECT_NE(setDword(key, "A", 1), ERROR_SUCCESS);
    winctl::failSetValue(false);
    EXPECT_EQ(setDword(key, "B", 1), ERROR_SUCCESS);
    EXPECT_EQ(winctl::values("SOFTWARE\\Existing").size(), 1u);
    RegCloseKey(key);
    RegCloseKey(root);
    EXPECT_EQ(winctl::openRegistryHandles(), 0);
}

TEST_F(RegistryTest, ResetForgetsHandlesAndContent) {
    HKEY root = connect();
    HKEY key = nullptr;
    ASSERT_EQ(create(root, "SOFTWARE\\A", &key), ERROR_SUCCESS);
    winctl::resetRegistry();
    EXPECT_EQ(winctl::openRegistryHandles(), 0);
    EXPECT_FALSE(winctl::keyExists("SOFTWARE"));
    EXPECT_EQ(setDword(key, "A", 1), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegCloseKey(root), ERROR_INVALID_HANDLE);
}

class RegistryFileTest : public RegistryTest {
protected:
    void SetUp() override {
        RegistryTest::SetUp();
        char pattern[] = "/tmp/registry_test_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        directory = pattern;
        file = directory / "registry.txt";
    }
    void TearDown() override {
        RegistryTest::TearDown();
        std::filesystem::remove_all(directory);
    }
    std::string fileText() const { return fileBytes(file); }
    // What reading `text` as the registry file answers: "" when it is read, else the error.
    std::string readProblem(const std::string& text) {
        std::ofstream(file, std::ios::trunc | std::ios::binary) << text;
        winctl::useRegistryFile(file);
        try {
            winctl::registryTree();
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        return "";
    }
    // The file's records, after the comment line the writer puts first.
    std::string fileRecords() const {
        const std::string text = fileText();
        return text.substr(text.find('\n') + 1);
    }
    std::filesystem::path directory, file;
};

TEST_F(RegistryFileTest, ChangesAreWrittenAndReadBackExactly) {
    winctl::useRegistryFile(file);
    EXPECT_TRUE(winctl::subkeys("").empty());  // a missing file is an empty registry
    HKEY root = connect();
    HKEY key = nullptr;
    // Odd bytes in key names, value names and data, and every value form.
    ASSERT_EQ(create(root, "SOFTWARE\\Z27\\Echovant S / TLX 40 [DP] 100%\xB0", &key), ERROR_SUCCESS);
    setText(key, "DLLPATH", "C:\\Program Files\\T\"x\".dll");
    setText(key, "Quote \"\\\x01", "\xFC\xDF\xA0 |en|text");
    setDword(key, "BottomBarStyle", 0x01020304);
    const BYTE raw[] = {0, 1, 0xFF};
    RegSetValueExA(key, "Raw", 0, REG_BINARY, raw, 3);
    RegSetValueExA(key, "Short dword", 0, REG_DWORD, raw, 2);
    RegSetValueExA(key, "Unterminated", 0, REG_SZ, reinterpret_cast<const BYTE*>("ab"), 2);
    RegSetValueExA(key, "", 0, REG_SZ, nullptr, 0);
    HKEY empty = nullptr;
    ASSERT_EQ(create(root, "SOFTWARE\\Empty Key", &empty), ERROR_SUCCESS);
    for (HKEY h : {key, empty, root}) RegCloseKey(h);

    const std::string written = fileText();
    EXPECT_EQ(written, winctl::registryText());
    EXPECT_NE(written.find("[SOFTWARE\\Z27\\Echovant S / TLX 40 [DP] 100%25%b0]\n"), std::string::npos) << written;
    EXPECT_NE(written.find("\"BottomBarStyle\" = dword 0x01020304\n"), std::string::npos) << written;
    EXPECT_NE(written.find("\"DLLPATH\" = sz \"C:\\\\Program Files\\\\T\\\"x\\\".dll\"\n"), std::string::npos)
        << written;
    EXPECT_NE(written.find("\"Raw\" = hex(3) 00 01 ff\n"), std::string::npos) << written;

    const winctl::RegKeyNode before = winctl::registryTree();
    winctl::useInMemoryRegistry();
    EXPECT_FALSE(winctl::keyExists("SOFTWARE"));
    winctl::useRegistryFile(file);
    const winctl::RegKeyNode after = winctl::registryTree();
    EXPECT_EQ(winctl::registryText(), written);
    const std::string path = "SOFTWARE\\Z27\\Echovant S / TLX 40 [DP] 100%\xB0";
    EXPECT_EQ(winctl::values(path), before.subkeys.at(0).subkeys.at(1).subkeys.at(0).values);
    EXPECT_EQ(winctl::readValue(path, "Short dword"), (RegValue{REG_DWORD, {0, 1}}));
    EXPECT_EQ(winctl::readValue(path, "Unterminated"), (RegValue{REG_SZ, {'a', 'b'}}));
    EXPECT_TRUE(winctl::keyExists("software\\empty key"));
    EXPECT_EQ(after.subkeys.at(0).subkeys.size(), 2u);
}

TEST_F(RegistryFileTest, HandWrittenFileIsReadAndMalformedLinesAreReported) {
    {
        std::ofstream out(file);
        out << "; comment\n\n[SOFTWARE\\A]\r\n  \"x\" = dword 0x0000002A\n\"y\"=sz \"\\x41b\"\n";
    }
    winctl::useRegistryFile(file);
    EXPECT_EQ(winctl::readValue("SOFTWARE\\A", "X"), winctl::dwordValue(42));
    EXPECT_EQ(winctl::readValue("SOFTWARE\\A", "y"), winctl::textValue("Ab"));

    for (const char* bad : {"\"x\" = dword 0x1\n", "[A]\n\"x\" = text \"a\"\n", "[A]\n\"x\" = sz \"a\n", "[A\\\\B]\n",
                            "[A]\n\"x\" = hex(3) 0g\n", "[A] tail\n"}) {
        EXPECT_NE(readProblem(bad), "") << bad;
    }
}

// The reader takes a file only as the writer would write it: no zero byte in a key path (it would
// cut the path short), no blank inside a number. A UTF-8 byte-order mark before the first line, as
// some editors save, is skipped.
TEST_F(RegistryFileTest, ZeroBytesInKeysAndBlanksInNumbersAreRefusedAndAByteOrderMarkIsSkipped) {
    struct Case {
        std::string text;
        const char* error;  // empty: read, with A\x = 1
    };
    const Case cases[] = {
        {"[a%00b\\c]\n\"x\" = dword 0x00000001\n", "line 1: zero byte in the key path"},
        {std::string("[A]\n[a\0b\\c]\n", 12), "line 2: zero byte in the key path"},
        {"[A]\n\"x\" = dword 0x 1\n", "line 2: bad number"},
        {"[A]\n\"x\" = dword 0x\t1\n", "line 2: bad number"},
        {"\xEF\xBB\xBF[A]\n\"x\" = dword 0x00000001\n", ""},
        {"\xEF\xBB\xBF; comment\n[A]\n\"x\" = dword 0x1 2\n", "line 3: text after the value"},
        {"[A]\n\xEF\xBB\xBF\"x\" = dword 0x1\n", "line 2: expected"},  // only at the start
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string problem = readProblem(c.text);
        if (*c.error == '\0') {
            EXPECT_EQ(problem, "");
            EXPECT_EQ(winctl::readValue("A", "x"), winctl::dwordValue(1));
            continue;
        }
        EXPECT_NE(problem.find(c.error), std::string::npos) << (problem.empty() ? "read" : problem);
    }
}

// Lines end in LF or CRLF. A carriage return anywhere else, in a comment too, is refused, naming
// the file and the line it stands in: a file whose line feeds were all turned into carriage returns
// would otherwise be one line, a comment when it starts with one, and every key in it lost.
TEST_F(RegistryFileTest, ACarriageReturnStandsOnlyBeforeALineFeed) {
    winctl::useRegistryFile(file);
    HKEY key = nullptr;
    ASSERT_EQ(create(HKEY_LOCAL_MACHINE, "SOFTWARE\\Device", &key), ERROR_SUCCESS);
    ASSERT_EQ(setDword(key, "Code", 0x1234), ERROR_SUCCESS);
    ASSERT_EQ(setText(key, "Path", "/opt/a.so"), ERROR_SUCCESS);
    ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    const std::string written = fileText();
    ASSERT_TRUE(written.starts_with(";")) << written;
    std::string lone = written, crlf;
    std::replace(lone.begin(), lone.end(), '\n', '\r');
    for (char c : written) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);

    struct Case {
        const char* what;
        std::string text;
        std::size_t line;  // of the error; 0: read
    };
    const Case cases[] = {
        {"line feeds turned into carriage returns", lone, 1},
        {"the same without the comment", lone.substr(lone.find('\r') + 1), 1},
        {"in a comment", "[A]\n; a\rb\n\"x\" = dword 0x00000001\n", 2},
        {"in a text", "[A]\n\"x\" = sz \"a\rb\"\n", 2},
        {"two before a line feed", "[A]\r\r\n", 1},
        {"at the end of the file", "[A]\n\"x\" = dword 0x00000001\r", 2},
        {"CRLF line ends", crlf, 0},
        {"CRLF blank lines", "\r\n[SOFTWARE\\Device]\r\n\r\n\"Code\" = dword 0x00001234\r\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string problem = readProblem(c.text);
        if (c.line == 0) {
            EXPECT_EQ(problem, "");
            EXPECT_EQ(winctl::readValue("SOFTWARE\\Device", "Code"), winctl::dwordValue(0x1234));
            continue;
        }
        EXPECT_EQ(problem, "registry file " + file.string() + " line " + std::to_string(c.line) +
                               ": carriage return not followed by a line feed");
        // Neither read nor written over.
        HKEY machine = nullptr;
        EXPECT_EQ(RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, &machine), ERROR_BADDB);
        EXPECT_EQ(create(HKEY_LOCAL_MACHINE, "SOFTWARE\\New", &key), ERROR_BADDB);
        EXPECT_EQ(winctl::registryFileError(), problem);
        EXPECT_EQ(fileText(), c.text);
    }
}

// A value name given twice in one key (names compare ignoring ASCII case, once their escapes are
// decoded) is refused, naming both lines: the later would otherwise replace the earlier, which the
// next save would drop. A key given twice is one key, under the spelling of its first mention: its
// values are merged, and the same name may not stand in both places.
TEST_F(RegistryFileTest, AValueNameGivenTwiceInOneKeyIsRefused) {
    struct Case {
        const char* what;
        std::string text;
        const char* error;
    };
    const Case cases[] = {
        {"case differs", "[A]\n\"x\" = dword 0x00000001\n\"X\" = sz \"b\"\n",
         "line 3: the value \"X\" is already given on line 2"},
        {"escaped", "[A]\n\"Ab\" = dword 0x00000001\n; between\n\"\\x41B\" = dword 0x00000001\n",
         "line 4: the value \"AB\" is already given on line 2"},
        {"empty name", "[A]\n\"\" = hex(0)\n\"\" = hex(0)\n", "line 3: the value \"\" is already given on line 2"},
        {"odd bytes, named as written", "[A]\n\"\\x01\\\"\\\\\" = hex(0)\n\"\\x01\\\"\\\\\" = hex(0)\n",
         "line 3: the value \"\\x01\\\"\\\\\" is already given on line 2"},
        {"key given again", "[A]\n\"x\" = dword 0x00000001\n[B]\n[a]\n\"X\" = dword 0x00000002\n",
         "line 5: the value \"X\" is already given on line 2"},
        {"root given again", "[]\n\"x\" = hex(0)\n[A]\n[]\n\"x\" = hex(0)\n",
         "line 5: the value \"x\" is already given on line 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(readProblem(c.text), "registry file " + file.string() + " " + c.error);
        HKEY key = nullptr;
        EXPECT_EQ(create(HKEY_LOCAL_MACHINE, "New", &key), ERROR_BADDB);
        EXPECT_EQ(fileText(), c.text);
    }

    // One name in different keys; letters beyond ASCII differ in case (0xE4 and 0xC4); a key given
    // twice, with different values, is merged.
    EXPECT_EQ(readProblem("[A]\n\"x\" = dword 0x00000001\n[A\\B]\n\"x\" = dword 0x00000002\n"
                          "[C]\n\"\\xe4\" = dword 0x00000003\n\"\\xc4\" = dword 0x00000004\n"
                          "[a]\n\"y\" = dword 0x00000005\n[a\\D]\n"),
              "");
    EXPECT_EQ(winctl::readValue("A\\B", "X"), winctl::dwordValue(2));
    EXPECT_EQ(winctl::values("C").size(), 2u);
    EXPECT_EQ(winctl::registryText().substr(winctl::registryText().find('\n') + 1),
              "[A]\n\"x\" = dword 0x00000001\n\"y\" = dword 0x00000005\n[A\\B]\n\"x\" = dword 0x00000002\n[A\\D]\n"
              "[C]\n\"\\xe4\" = dword 0x00000003\n\"\\xc4\" = dword 0x00000004\n");
}

// Key paths write a byte outside 0x20..0x7E, and "%", as %HH; names and sz texts write a byte
// outside 0x20..0x7E as \xHH, and '"' and '\' after a backslash. Every byte reads back as it was.
TEST_F(RegistryFileTest, EachByteIsWrittenAsItIsOrEscapedOnEitherSideOfEachLimit) {
    struct Case {
        char byte;
        const char* inKey;  // null: a separator, no name byte
        const char* inText;
    };
    const Case cases[] = {
        {'\x01', "%01", "\\x01"}, {'\x1F', "%1f", "\\x1f"}, {' ', " ", " "},          {'!', "!", "!"},
        {'"', "\"", "\\\""},      {'%', "%25", "%"},        {'[', "[", "["},          {']', "]", "]"},
        {'\\', nullptr, "\\\\"},  {'~', "~", "~"},          {'\x7F', "%7f", "\\x7f"}, {'\x80', "%80", "\\x80"},
        {'\xFF', "%ff", "\\xff"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(static_cast<unsigned char>(c.byte)));
        std::filesystem::remove(file);
        winctl::useRegistryFile(file);
        const std::string keyName = c.inKey != nullptr ? std::string("K") + c.byte + "k" : "Kk";
        const std::string name = std::string("N") + c.byte + "n", text = std::string("T") + c.byte + "t";
        HKEY key = nullptr;
        ASSERT_EQ(create(HKEY_LOCAL_MACHINE, keyName.c_str(), &key), ERROR_SUCCESS);
        ASSERT_EQ(setText(key, name.c_str(), text), ERROR_SUCCESS);
        ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);
        EXPECT_EQ(fileRecords(), "[K" + std::string(c.inKey != nullptr ? c.inKey : "") + "k]\n\"N" + c.inText +
                                     "n\" = sz \"T" + c.inText + "t\"\n");

        winctl::useInMemoryRegistry();
        winctl::useRegistryFile(file);
        EXPECT_EQ(winctl::subkeys(""), std::vector<std::string>{keyName});
        EXPECT_EQ(winctl::values(keyName),
                  (std::vector<std::pair<std::string, RegValue>>{{name, winctl::textValue(text)}}));
    }
}

// "dword" stands for REG_DWORD data of exactly four bytes and "sz" for REG_SZ data that ends in its
// one zero byte; every other value, of any type number, is written as hex(type). Each reads back as
// it was.
TEST_F(RegistryFileTest, EachValueIsWrittenInTheFormItsTypeAndSizeAllow) {
    struct Case {
        DWORD type;
        std::vector<BYTE> data;
        const char* form;
    };
    const Case cases[] = {
        {REG_DWORD, {4, 3, 2, 1}, "dword 0x01020304"},
        {REG_DWORD, {0xFF, 0xFF, 0xFF, 0xFF}, "dword 0xffffffff"},
        {REG_DWORD, {1, 2, 3}, "hex(4) 01 02 03"},
        {REG_DWORD, {1, 2, 3, 4, 5}, "hex(4) 01 02 03 04 05"},
        {REG_DWORD, {}, "hex(4)"},
        {REG_BINARY, {4, 3, 2, 1}, "hex(3) 04 03 02 01"},
        {5, {4, 3, 2, 1}, "hex(5) 04 03 02 01"},  // REG_DWORD_BIG_ENDIAN
        {REG_SZ, {'a', 'b', 0}, "sz \"ab\""},
        {REG_SZ, {0}, "sz \"\""},
        {REG_SZ, {}, "hex(1)"},
        {REG_SZ, {'a', 'b'}, "hex(1) 61 62"},
        {REG_SZ, {'a', 0, 'b', 0}, "hex(1) 61 00 62 00"},
        {REG_SZ, {'a', 'b', 0, 0}, "hex(1) 61 62 00 00"},
        {2, {'a', 0}, "hex(2) 61 00"},  // REG_EXPAND_SZ
        {REG_NONE, {}, "hex(0)"},
        {0xFFFFFFFF, {0x0A, 0xF0}, "hex(4294967295) 0a f0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        std::filesystem::remove(file);
        winctl::useRegistryFile(file);
        ASSERT_EQ(RegSetValueExA(HKEY_LOCAL_MACHINE, "v", 0, c.type, c.data.data(), static_cast<DWORD>(c.data.size())),
                  ERROR_SUCCESS);
        EXPECT_EQ(fileRecords(), std::string("[]\n\"v\" = ") + c.form + "\n");
        winctl::useInMemoryRegistry();
        winctl::useRegistryFile(file);
        EXPECT_EQ(winctl::readValue("", "v"), (RegValue{c.type, c.data}));
    }
}

// What the reader takes of a number or an escape: a dword 1 to 8 hex digits, a type number 1 to 10
// decimal ones up to 4294967295, %HH and \xHH exactly two hex digits of either case (a third digit
// is the next byte), hex data whole bytes.
TEST_F(RegistryFileTest, NumbersAndEscapesTakeTheirDigitsAndNoMore) {
    struct ValueCase {
        const char* data;  // of "x" in [A]
        std::optional<RegValue> value;
        const char* error;
    };
    const ValueCase values[] = {
        {"dword 0xffffffff", winctl::dwordValue(0xFFFFFFFF), ""},
        {"dword 0xFFFFFFFF", winctl::dwordValue(0xFFFFFFFF), ""},
        {"dword 0x1", winctl::dwordValue(1), ""},
        {"dword 0x100000000", std::nullopt, "bad number"},
        {"dword 0x000000001", std::nullopt, "bad number"},
        {"dword 0x", std::nullopt, "bad number"},
        {"dword 0xg", std::nullopt, "bad number"},
        {"dword 0X1", std::nullopt, "expected \"0x\""},
        {"dword 1", std::nullopt, "expected \"0x\""},
        {"hex(4294967295) 01", RegValue{0xFFFFFFFF, {1}}, ""},
        {"hex(4294967296) 01", std::nullopt, "bad number"},
        {"hex(9999999999) 01", std::nullopt, "bad number"},
        {"hex(0000000003) 01", RegValue{REG_BINARY, {1}}, ""},
        {"hex(00000000003) 01", std::nullopt, "bad number"},
        {"hex() 01", std::nullopt, "bad number"},
        {"hex(-1) 01", std::nullopt, "bad number"},
        {"hex(0x3) 01", std::nullopt, "expected \")\""},
        {"hex(3) 0A Ff", RegValue{REG_BINARY, {0x0A, 0xFF}}, ""},
        {"hex(3) 0", std::nullopt, "cut hex byte"},
        {"hex(3) 0g", std::nullopt, "bad hex digit"},
        {"sz \"\\x41\\x4a\\x4A\"", winctl::textValue("AJJ"), ""},
        {"sz \"\\x414\"", winctl::textValue("A4"), ""},
        {"sz \"\\x4\"", std::nullopt, "bad hex digit"},
        {"sz \"\\x4g\"", std::nullopt, "bad hex digit"},
        {"sz \"\\xg4\"", std::nullopt, "bad hex digit"},
        {"sz \"\\x\"", std::nullopt, "cut hex byte"},
        {"sz \"\\q\"", std::nullopt, "bad escape"},
    };
    for (const ValueCase& c : values) {
        SCOPED_TRACE(c.data);
        const std::string problem = readProblem(std::string("[A]\n\"x\" = ") + c.data + "\n");
        if (c.value) {
            EXPECT_EQ(problem, "");
            EXPECT_EQ(winctl::readValue("A", "x"), c.value);
        } else {
            EXPECT_EQ(problem, "registry file " + file.string() + " line 2: " + c.error);
        }
    }

    struct KeyCase {
        const char* line;
        const char* name;  // the one key read, or the error
        bool read;
    };
    const KeyCase keys[] = {
        {"[%41]", "A", true},
        {"[%4a%4A]", "JJ", true},
        {"[%414]", "A4", true},
        {"[%4]", "bad hex digit", false},
        {"[%4g]", "bad hex digit", false},
        {"[%g4]", "bad hex digit", false},
        {"[A%]", "cut hex byte", false},
        {"[A\\]", "malformed key path", false},
        {"[\\A]", "malformed key path", false},
    };
    for (const KeyCase& c : keys) {
        SCOPED_TRACE(c.line);
        const std::string problem = readProblem(std::string(c.line) + "\n");
        if (c.read) {
            EXPECT_EQ(problem, "");
            EXPECT_EQ(winctl::subkeys(""), std::vector<std::string>{c.name});
        } else {
            EXPECT_EQ(problem, "registry file " + file.string() + " line 1: " + c.name);
        }
    }
}

// What the file store refuses: what is at the registry path, or at the names it writes beside it,
// is never read or written through unless it is a regular file; the target of a link is never
// touched, and a file it cannot use fails the registry calls with nothing written.
TEST_F(RegistryFileTest, NothingButARegularFileIsReadOrWrittenThrough) {
    const std::filesystem::path victim = directory / "victim";
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> plant;  // given the registry file
        LONG connect;
        LONG change;  // what creating a key answers
        const char* reason;
    };
    const bool root = geteuid() == 0;
    // clang-format off
    const Case cases[] = {
        {"link to a file", [&](const auto& f) { std::filesystem::create_symlink(victim, f); }, ERROR_BADDB,
         ERROR_BADDB, "is a symbolic link; refused"},
        {"dangling link", [&](const auto& f) { std::filesystem::create_symlink(directory / "absent", f); },
         ERROR_BADDB, ERROR_BADDB, "is a symbolic link; refused"},
        {"directory", [](const auto& f) { std::filesystem::create_directory(f); }, ERROR_BADDB, ERROR_BADDB,
         "is a directory; refused"},
        {"FIFO", [](const auto& f) { ASSERT_EQ(mkfifo(f.c_str(), 0600), 0); }, ERROR_BADDB, ERROR_BADDB,
         "is not a regular file; refused"},
        {"malformed file", [](const auto& f) { std::ofstream(f) << "[A]\n\"x\" = sz \"cut\n"; }, ERROR_BADDB,
         ERROR_BADDB, "line 2: unterminated text"},
        {"unreadable file (not as root)",
         [&](const auto& f) {
             std::ofstream(f) << "[A]\n";
             std::filesystem::permissions(f, std::filesystem::perms::none);
         },
         root ? ERROR_SUCCESS : ERROR_BADDB, root ? ERROR_SUCCESS : ERROR_BADDB, root ? "" : "Permission denied"},
        // Without the writers' lock the file is still read, but nothing may change it.
        {"link at the lock file", [&](const auto& f) { std::filesystem::create_symlink(victim, f.string() + ".lock"); },
         ERROR_SUCCESS, ERROR_ACCESS_DENIED, "cannot lock the registry file"},
        {"link at the old temporary name", [&](const auto& f) { std::filesystem::create_symlink(victim, f.string() + ".tmp"); },
         ERROR_SUCCESS, ERROR_SUCCESS, ""},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(directory);
        std::filesystem::create_directory(directory);
        std::ofstream(victim) << "victim\n";
        c.plant(file);
        const auto before = std::filesystem::symlink_status(file).type();
        winctl::useRegistryFile(file);
        if (c.connect == ERROR_BADDB) {
            EXPECT_THROW(winctl::registryTree(), std::runtime_error);
        }

        HKEY machine = nullptr, key = nullptr;
        EXPECT_EQ(RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, &machine), c.connect);
        EXPECT_EQ(create(HKEY_LOCAL_MACHINE, "SOFTWARE\\New", &key), c.change);
        if (c.change == ERROR_SUCCESS) RegCloseKey(key);
        if (c.connect == ERROR_SUCCESS) {
            EXPECT_EQ(RegCloseKey(machine), ERROR_SUCCESS);
        }
        if (c.change != ERROR_SUCCESS) {
            EXPECT_NE(winctl::registryFileError().find(c.reason), std::string::npos) << winctl::registryFileError();
            EXPECT_EQ(std::filesystem::symlink_status(file).type(), before);  // left as it was
        } else {
            EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file)));
        }
        EXPECT_EQ(winctl::openRegistryHandles(), 0);
        EXPECT_EQ(fileBytes(victim), "victim\n");
        for (const auto& entry : std::filesystem::directory_iterator(directory))  // no temporary file left
            EXPECT_EQ(entry.path().string().find(".tmp-"), std::string::npos) << entry.path();
    }
}

TEST_F(RegistryFileTest, ADeviceIsNeitherReadNorReplaced) {
    winctl::useRegistryFile("/dev/null");
    EXPECT_THROW(winctl::registryText(), std::runtime_error);
    HKEY machine = nullptr;
    EXPECT_EQ(RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, &machine), ERROR_BADDB);
    EXPECT_NE(winctl::registryFileError().find("/dev/null is not a regular file"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
    EXPECT_FALSE(std::filesystem::exists("/dev/null.lock"));
}

// Reading needs no write access: another user who may read the file, but may not write its folder
// or the lock file there, reads what the file holds, with no error kept. Without the writers' lock
// that session removes no temporary file (it may be a live writer's) and may change nothing: a
// change is refused with the reason, and the file is left as it was. As root only, which can run
// the reader as another user.
TEST_F(RegistryFileTest, AUserWhoCannotTakeTheLockStillReads) {
    if (geteuid() != 0) GTEST_SKIP() << "runs the reader as another user, which needs root";
    const std::string lockFile = file.string() + ".lock", leftover = file.string() + ".tmp-0123456789abcdef";
    struct Case {
        const char* what;
        mode_t folderMode;
        bool lockFileThere;  // made by root, 0644
    };
    const Case cases[] = {{"read-only folder", 0755, false}, {"lock file of another user", 0777, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(directory);
        std::filesystem::create_directory(directory);
        ASSERT_EQ(chmod(directory.c_str(), c.folderMode), 0);
        std::ofstream(file) << "[SOFTWARE\\Device]\n\"Code\" = dword 0x00001234\n";
        std::ofstream(leftover) << "a writer's save in progress\n";
        if (c.lockFileThere) std::ofstream(lockFile) << "";
        for (const std::string& made : {file.string(), leftover, lockFile}) chmod(made.c_str(), 0644);
        const std::string before = fileText();

        // The reader's steps; the process exits with the number of the first that went wrong.
        const int status = runAsAnotherUser([&] {
            winctl::useRegistryFile(file);
            HKEY machine = nullptr, device = nullptr, added = nullptr;
            if (RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, &machine) != ERROR_SUCCESS) return 2;
            if (RegOpenKeyExA(machine, "SOFTWARE\\Device", 0, KEY_READ, &device) != ERROR_SUCCESS) return 3;
            DWORD type = 0, code = 0, size = sizeof code;
            if (RegQueryValueExA(device, "Code", nullptr, &type, reinterpret_cast<BYTE*>(&code), &size) !=
                    ERROR_SUCCESS ||
                type != REG_DWORD || code != 0x1234)
                return 4;
            if (!winctl::registryFileError().empty()) return 5;
            if (create(machine, "SOFTWARE\\Added", &added) != ERROR_ACCESS_DENIED) return 6;
            if (RegOpenKeyExA(machine, "SOFTWARE\\Device", 0, KEY_WRITE, &added) != ERROR_ACCESS_DENIED) return 7;
            if (winctl::registryFileError().find("cannot lock the registry file " + file.string()) != 0) return 8;
            if (RegCloseKey(device) != ERROR_SUCCESS || RegCloseKey(machine) != ERROR_SUCCESS) return 9;
            return winctl::readValue("SOFTWARE\\Device", "Code") == winctl::dwordValue(0x1234) ? 0 : 10;
        });
        EXPECT_TRUE(exitedWithZero(status)) << "wait status " << status << ", step " << (status >> 8);
        EXPECT_EQ(fileText(), before);
        EXPECT_TRUE(std::filesystem::exists(leftover));
        EXPECT_EQ(std::filesystem::exists(lockFile), c.lockFileThere);
    }
}

// A session keeps its changes in memory and writes them when its last handle closes; when the file
// cannot take them then (here: it turned into a directory), that close answers ERROR_CANTWRITE,
// nothing is written and the next look at the registry reads what the file holds.
TEST_F(RegistryFileTest, ASessionTheFileCannotTakeIsDropped) {
    winctl::useRegistryFile(file);
    HKEY machine = connect();
    HKEY key = nullptr, other = nullptr;
    ASSERT_EQ(create(machine, "SOFTWARE\\Kept", &key), ERROR_SUCCESS);
    ASSERT_EQ(setDword(key, "Old", 1), ERROR_SUCCESS);
    RegCloseKey(key);
    ASSERT_EQ(RegCloseKey(machine), ERROR_SUCCESS);

    machine = connect();
    ASSERT_EQ(create(machine, "SOFTWARE\\Kept", &key), ERROR_SUCCESS);
    EXPECT_EQ(create(machine, "SOFTWARE\\New\\Deeper", &other), ERROR_SUCCESS);
    EXPECT_EQ(setDword(key, "Old", 2), ERROR_SUCCESS);
    EXPECT_EQ(setDword(key, "New", 3), ERROR_SUCCESS);
    std::filesystem::rename(file, directory / "saved");
    std::filesystem::create_directory(file);
    EXPECT_EQ(RegCloseKey(other), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(machine), ERROR_CANTWRITE);
    EXPECT_EQ(winctl::openRegistryHandles(), 0);
    EXPECT_NE(winctl::registryFileError().find(file.string() + " is a directory"), std::string::npos)
        << winctl::registryFileError();
    EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::symlink_status(file)));

    std::filesystem::remove(file);
    std::filesystem::rename(directory / "saved", file);
    EXPECT_EQ(winctl::subkeys("SOFTWARE"), std::vector<std::string>{"Kept"});
    EXPECT_EQ(winctl::values("SOFTWARE\\Kept"),
              (std::vector<std::pair<std::string, RegValue>>{{"Old", winctl::dwordValue(1)}}));
}

// The file changes once, when the session's last handle closes (a call through HKEY_LOCAL_MACHINE
// with no handle open is a session of its own); until then it stays as it was, while the session
// sees its own changes.
TEST_F(RegistryFileTest, ChangesReachTheFileWhenTheLastHandleCloses) {
    std::ofstream(file) << "[SOFTWARE\\Old]\n";
    const std::string before = fileText();
    winctl::useRegistryFile(file);
    HKEY machine = connect();
    HKEY key = nullptr;
    ASSERT_EQ(create(machine, "SOFTWARE\\New", &key), ERROR_SUCCESS);
    ASSERT_EQ(setDword(key, "A", 1), ERROR_SUCCESS);
    ASSERT_EQ(RegDeleteKeyA(machine, "SOFTWARE\\Old"), ERROR_SUCCESS);
    EXPECT_EQ(winctl::readValue("SOFTWARE\\New", "A"), winctl::dwordValue(1));
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    EXPECT_EQ(fileText(), before);
    EXPECT_EQ(RegCloseKey(machine), ERROR_SUCCESS);
    std::string after = fileText();
    EXPECT_NE(after.find("[SOFTWARE\\New]\n\"A\" = dword 0x00000001\n"), std::string::npos) << after;
    EXPECT_EQ(after.find("Old"), std::string::npos) << after;

    EXPECT_EQ(setDword(HKEY_LOCAL_MACHINE, "At the root", 7), ERROR_SUCCESS);
    after = fileText();
    EXPECT_NE(after.find("[]\n\"At the root\" = dword 0x00000007\n"), std::string::npos) << after;
}

// A writer killed before its last handle closes leaves the file as it was. The next writer, once it
// takes the lock, removes the temporary files left beside this registry file (regular files named
// FILE.tmp-*) and nothing else: not what a link points to, not another file's temporary files. A
// session that only reads removes none (it holds no lock: they may be a live writer's).
TEST_F(RegistryFileTest, AKilledWriterLeavesTheFileAsItWasAndItsLeftoversAreRemoved) {
    std::ofstream(file) << "[SOFTWARE\\Z27\\Device]\n\"DLLPATH\" = sz \"/old.so\"\n";
    const std::string before = fileText();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        winctl::useRegistryFile(file);
        HKEY machine = nullptr, key = nullptr;
        RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, &machine);
        create(machine, "SOFTWARE\\Z27\\Device", &key);
        setText(key, "DLLPATH", "/new.so");
        setText(key, "Description", "half written");
        raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    EXPECT_EQ(fileText(), before);

    const std::filesystem::path victim = directory / "victim";
    std::ofstream(victim) << "victim\n";
    const std::string name = file.string();
    const std::vector<std::filesystem::path> stale = {name + ".tmp-0123456789abcdef", name + ".tmp-"};
    const std::vector<std::filesystem::path> kept = {name + ".tmp-link", name + ".tmp-folder", name + ".tmpx",
                                                     directory / "other.tmp-0123456789abcdef", victim};
    for (const auto& path : stale) std::ofstream(path) << "codes\n";
    std::filesystem::create_symlink(victim, kept[0]);
    std::filesystem::create_directory(kept[1]);
    std::ofstream(kept[2]) << "x\n";
    std::ofstream(kept[3]) << "x\n";

    winctl::useRegistryFile(file);
    HKEY machine = connect(), reader = nullptr, writer = nullptr;
    ASSERT_EQ(RegOpenKeyExA(machine, "SOFTWARE\\Z27\\Device", 0, KEY_READ, &reader), ERROR_SUCCESS);
    for (const auto& path : stale) EXPECT_TRUE(std::filesystem::exists(path)) << path;
    ASSERT_EQ(create(machine, "SOFTWARE\\Z27\\Device", &writer), ERROR_SUCCESS);
    for (const auto& path : stale) EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(path))) << path;
    for (const auto& path : kept) EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(path))) << path;
    for (HKEY h : {writer, reader, machine}) EXPECT_EQ(RegCloseKey(h), ERROR_SUCCESS);
    EXPECT_EQ(fileBytes(victim), "victim\n");
    EXPECT_EQ(winctl::readValue("SOFTWARE\\Z27\\Device", "DLLPATH"), winctl::textValue("/old.so"));
}

// Holds the writers' lock of a registry file as another process would: through a descriptor of its
// own, opened for reading (all flock needs). Made when missing, like a writer makes it.
class HeldLock {
public:
    explicit HeldLock(const std::filesystem::path& registryFile)
        : fd_(open((registryFile.string() + ".lock").c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644)) {
        EXPECT_GE(fd_, 0);
        EXPECT_EQ(flock(fd_, LOCK_EX | LOCK_NB), 0);
    }
    ~HeldLock() { close(fd_); }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;

private:
    int fd_;
};

// A session that only reads takes no lock: it reads at once while another process holds the lock,
// and makes no lock file where there is none. One that is to change something waits for the lock,
// tells the notice once that it waits (the lock file and the limit), and gives up at the limit:
// that change and every later one of the session are refused with the reason, naming the file and
// the lock file, and the file stays as it was. Once the lock is free, a writer goes ahead.
TEST_F(RegistryFileTest, ReadersTakeNoLockAndWritersWaitForItAtMostTheLimit) {
    std::ofstream(file) << "[SOFTWARE\\Device]\n\"Code\" = dword 0x00001234\n";
    const std::string before = fileText(), lockFile = file.string() + ".lock";
    winctl::useRegistryFile(file);
    const auto readCode = [&] {
        HKEY device = nullptr;
        DWORD code = 0, size = sizeof code;
        const bool read =
            RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Device", 0, KEY_READ, &device) == ERROR_SUCCESS &&
            RegQueryValueExA(device, "Code", nullptr, nullptr, reinterpret_cast<BYTE*>(&code), &size) == ERROR_SUCCESS;
        EXPECT_EQ(RegCloseKey(device), ERROR_SUCCESS);
        return read ? code : 0;
    };
    EXPECT_EQ(readCode(), 0x1234u);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(lockFile)));

    std::vector<std::pair<std::string, std::chrono::milliseconds>> notices;
    winctl::onRegistryLockWait(
        [&](const std::string& lock, std::chrono::milliseconds limit) { notices.emplace_back(lock, limit); });
    winctl::setRegistryLockWait(std::chrono::milliseconds(200));
    alarm(60);  // a read or a write that waited for the lock for good would end the test here
    {
        const HeldLock held(file);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(readCode(), 0x1234u);
        EXPECT_TRUE(notices.empty());

        HKEY machine = connect(), key = nullptr;
        EXPECT_EQ(create(machine, "SOFTWARE\\Added", &key), ERROR_ACCESS_DENIED);
        const auto waited = std::chrono::steady_clock::now() - start;
        EXPECT_GE(waited, std::chrono::milliseconds(200));
        EXPECT_EQ(winctl::registryFileError(), "cannot lock the registry file " + file.string() + ": its lock file " +
                                                   lockFile + " is held by another process; gave up after 200 ms");
        EXPECT_EQ(setDword(machine, "Root value", 1), ERROR_ACCESS_DENIED);  // refused without a second wait
        EXPECT_EQ(RegDeleteKeyA(machine, "SOFTWARE\\Device"), ERROR_ACCESS_DENIED);
        EXPECT_LT(std::chrono::steady_clock::now() - start, waited + std::chrono::milliseconds(150));
        EXPECT_EQ(RegCloseKey(machine), ERROR_SUCCESS);
        EXPECT_EQ(notices, (std::vector<std::pair<std::string, std::chrono::milliseconds>>{
                               {lockFile, std::chrono::milliseconds(200)}}));
        EXPECT_EQ(fileText(), before);
    }
    EXPECT_EQ(setDword(HKEY_LOCAL_MACHINE, "Root value", 1), ERROR_SUCCESS);
    alarm(0);
    EXPECT_EQ(winctl::readValue("", "Root value"), winctl::dwordValue(1));
    EXPECT_EQ(notices.size(), 1u);
}

// A session reads the file without the lock, so another process may save between its first read
// and its first change. The change is made on the file as that process left it: nothing it saved
// is lost, and handles opened before move to the same keys (one whose key it removed reads as
// deleted).
TEST_F(RegistryFileTest, AChangeBuildsOnWhatAnotherProcessSavedSinceTheSessionRead) {
    std::ofstream(file) << "[SOFTWARE\\Kept]\n\"A\" = dword 0x00000001\n[SOFTWARE\\Removed]\n";
    winctl::useRegistryFile(file);
    HKEY machine = connect(), kept = nullptr, removed = nullptr, added = nullptr;
    ASSERT_EQ(RegOpenKeyExA(machine, "SOFTWARE\\Kept", 0, KEY_READ, &kept), ERROR_SUCCESS);
    ASSERT_EQ(RegOpenKeyExA(machine, "SOFTWARE\\Removed", 0, KEY_READ, &removed), ERROR_SUCCESS);

    const pid_t other = fork();  // another process's whole session, between this one's read and change
    ASSERT_GE(other, 0);
    if (other == 0) {
        // Without this process's handles; ended by SIGALRM should it wait for good on a lock.
        alarm(60);
        winctl::resetRegistry();
        winctl::useRegistryFile(file);
        HKEY key = nullptr;
        const bool saved = create(HKEY_LOCAL_MACHINE, "SOFTWARE\\Kept", &key) == ERROR_SUCCESS &&
                           setDword(key, "B", 2) == ERROR_SUCCESS && RegCloseKey(key) == ERROR_SUCCESS &&
                           RegDeleteKeyA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Removed") == ERROR_SUCCESS;
        _exit(saved ? 0 : 1);
    }
    int status = -1;
    ASSERT_EQ(waitpid(other, &status, 0), other);
    ASSERT_TRUE(exitedWithZero(status));

    ASSERT_EQ(create(machine, "SOFTWARE\\Added", &added), ERROR_SUCCESS);
    DWORD type = 0, size = 0;
    EXPECT_EQ(RegQueryValueExA(kept, "B", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(RegQueryValueExA(removed, "A", nullptr, &type, nullptr, &size), ERROR_KEY_DELETED);
    for (HKEY h : {added, removed, kept}) RegCloseKey(h);
    EXPECT_EQ(RegCloseKey(machine), ERROR_SUCCESS);
    EXPECT_EQ(winctl::subkeys("SOFTWARE"), (std::vector<std::string>{"Added", "Kept"}));
    EXPECT_EQ(winctl::values("SOFTWARE\\Kept"), (std::vector<std::pair<std::string, RegValue>>{
                                                    {"A", winctl::dwordValue(1)}, {"B", winctl::dwordValue(2)}}));
}

// A save keeps the mode of the file it replaces, and its owner where this user may set it (as
// root); a new file is readable by this user only, whatever the umask.
TEST_F(RegistryFileTest, SavingKeepsTheFileModeAndOwner) {
    const bool root = geteuid() == 0;
    struct Case {
        const char* what;
        bool exists;
        mode_t mode;  // of the file before, and after the save
        uid_t owner;  // of the file before (the owner kept as root only)
    };
    const Case cases[] = {
        {"new file", false, 0600, geteuid()},
        {"private file", true, 0600, geteuid()},
        {"group-readable file", true, 0640, geteuid()},
        {"world-readable file", true, 0644, geteuid()},
        {"file of another user (as root)", true, 0604, 4321},
    };
    const mode_t umaskBefore = umask(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.owner != geteuid() && !root) continue;
        std::filesystem::remove(file);
        if (c.exists) {
            std::ofstream(file) << "[A]\n";
            ASSERT_EQ(chmod(file.c_str(), c.mode), 0);
            ASSERT_EQ(chown(file.c_str(), c.owner, c.owner == geteuid() ? getegid() : c.owner), 0);
        }
        winctl::useRegistryFile(file);
        ASSERT_EQ(setDword(HKEY_LOCAL_MACHINE, "Saved", 1), ERROR_SUCCESS);
        struct stat saved {};
        ASSERT_EQ(lstat(file.c_str(), &saved), 0);
        EXPECT_EQ(saved.st_mode & 07777, c.mode);
        EXPECT_EQ(saved.st_uid, c.owner);
        EXPECT_EQ(saved.st_gid, c.owner == geteuid() ? getegid() : c.owner);
        EXPECT_EQ(winctl::readValue("", "Saved"), winctl::dwordValue(1));
    }
    umask(umaskBefore);
}

// A save the disk cannot take (here: beyond a file size limit) fails the close that makes it with
// ERROR_CANTWRITE and a reason that names the registry file, not the temporary file that vanished;
// the file is left as it was and no temporary file stays.
TEST_F(RegistryFileTest, AFailedSaveNamesTheFileAndLeavesItAsItWas) {
    std::ofstream(file) << "[A]\n";
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(report[0]);
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{256, 256};
        setrlimit(RLIMIT_FSIZE, &limit);
        winctl::useRegistryFile(file);
        HKEY machine = nullptr, key = nullptr;
        RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, &machine);
        create(machine, "B", &key);
        const LONG set = setText(key, "Large", std::string(4096, 'x'));
        RegCloseKey(key);
        const LONG closed = RegCloseKey(machine);
        const std::string text = std::to_string(set) + " " + std::to_string(closed) + " " + winctl::registryFileError();
        _exit(write(report[1], text.data(), text.size()) == static_cast<ssize_t>(text.size()) ? 0 : 1);
    }
    close(report[1]);
    std::string text;
    char buffer[512];
    for (ssize_t got; (got = read(report[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(got));
    close(report[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(exitedWithZero(status)) << status;
    EXPECT_EQ(text, "0 " + std::to_string(ERROR_CANTWRITE) + " cannot write the registry file " + file.string() + ": " +
                        std::strerror(EFBIG));
    EXPECT_EQ(fileText(), "[A]\n");
    for (const auto& entry : std::filesystem::directory_iterator(directory))  // the file and its lock only
        EXPECT_TRUE(entry.path() == file || entry.path() == file.string() + ".lock") << entry.path();
}

// What registryFileProblem says of the path given to useRegistryFile: the path and the reason, or
// "" when it can serve (a file not made yet is an empty registry). It takes no lock and makes nothing.
TEST_F(RegistryFileTest, RegistryFileProblemNamesTheFileAndTheReason) {
    const bool root = geteuid() == 0;
    struct Case {
        const char* what;
        std::function<std::filesystem::path(const std::filesystem::path&)> plant;  // the registry file to use
        const char* reason;                                                        // empty: no problem
    };
    // clang-format off
    const Case cases[] = {
        {"missing file", [](const auto& f) { return f; }, ""},
        {"missing folder", [](const auto& f) { return f.parent_path() / "absent" / "registry"; }, ""},
        {"good file", [](const auto& f) { std::ofstream(f) << "[A]\n\"x\" = dword 0x00000001\n"; return f; }, ""},
        {"malformed file", [](const auto& f) { std::ofstream(f) << "[A]\n\"x\" = sz \"cut\n"; return f; },
         "line 2: unterminated text"},
        {"directory", [](const auto& f) { std::filesystem::create_directory(f); return f; }, "is a directory; refused"},
        {"link", [](const auto& f) {
             std::ofstream(f.string() + "-target") << "[A]\n";
             std::filesystem::create_symlink(f.string() + "-target", f);
             return f;
         }, "is a symbolic link; refused"},
        {"FIFO", [](const auto& f) { mkfifo(f.c_str(), 0600); return f; }, "is not a regular file; refused"},
        {"device", [](const auto&) { return std::filesystem::path("/dev/null"); }, "is not a regular file; refused"},
        {"path under a file", [](const auto& f) { std::ofstream(f) << "[A]\n"; return f / "registry"; },
         "Not a directory"},
        {"unreadable file (not as root)", [root](const auto& f) {
             std::ofstream(f) << "[A]\n";
             std::filesystem::permissions(f, std::filesystem::perms::none);
             return f;
         }, root ? "" : "Permission denied"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(directory);
        std::filesystem::create_directory(directory);
        const std::filesystem::path path = c.plant(file);
        winctl::useRegistryFile(path);
        const std::string problem = winctl::registryFileProblem();
        if (*c.reason == '\0') {
            EXPECT_EQ(problem, "");
        } else {
            EXPECT_NE(problem.find(path.string()), std::string::npos) << problem;
            EXPECT_NE(problem.find(c.reason), std::string::npos) << problem;
        }
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(path.string() + ".lock")));
    }
}

// Writers in separate processes: each adds its own key and a value to a shared key, all at once.
// The lock makes every read-modify-write whole, so no process fails and no update is lost.
TEST_F(RegistryFileTest, ParallelWritersAllSucceedAndLoseNothing) {
    constexpr int kWriters = 24;
    const auto write = [&](int i) {
        winctl::useRegistryFile(file);
        HKEY machine = nullptr, own = nullptr, shared = nullptr;
        const std::string name = "Writer " + std::to_string(i);
        bool ok = RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, &machine) == ERROR_SUCCESS &&
                  create(machine, ("SOFTWARE\\" + name).c_str(), &own) == ERROR_SUCCESS &&
                  setDword(own, "Number", static_cast<DWORD>(i)) == ERROR_SUCCESS &&
                  create(machine, "SOFTWARE\\Shared", &shared) == ERROR_SUCCESS &&
                  setDword(shared, name.c_str(), static_cast<DWORD>(i)) == ERROR_SUCCESS;
        for (HKEY h : {shared, own, machine}) RegCloseKey(h);
        return ok ? 0 : 1;
    };
    for (const int status : runAtOnce(kWriters, write)) EXPECT_TRUE(exitedWithZero(status)) << status;
    winctl::useRegistryFile(file);
    EXPECT_EQ(winctl::subkeys("SOFTWARE").size(), kWriters + 1u);
    EXPECT_EQ(winctl::values("SOFTWARE\\Shared").size(), static_cast<std::size_t>(kWriters));
    for (int i = 0; i < kWriters; ++i)
        EXPECT_EQ(winctl::readValue("SOFTWARE\\Writer " + std::to_string(i), "Number"), winctl::dwordValue(i));
    for (const auto& entry : std::filesystem::directory_iterator(directory))  // the file and its lock only
        EXPECT_TRUE(entry.path() == file || entry.path() == file.string() + ".lock") << entry.path();
}

// Keys nest at most 512 levels and a key's name has at most 255 bytes, through the calls and in
// the file; a tree at the limits is written, read and dumped, and far deeper input is refused
// without a stack that grows with it.
TEST_F(RegistryFileTest, KeyDepthAndNameLengthAreCapped) {
    auto chain = [](int levels, const std::string& name = "k") {
        std::string path = name;
        for (int i = 1; i < levels; ++i) path += "\\" + name;
        return path;
    };
    winctl::useRegistryFile(file);
    HKEY machine = connect();
    HKEY key = nullptr, deeper = nullptr;
    EXPECT_EQ(create(machine, chain(513).c_str(), &key), ERROR_BAD_PATHNAME);
    EXPECT_EQ(create(machine, std::string(256, 'n').c_str(), &key), ERROR_BAD_PATHNAME);
    ASSERT_EQ(create(machine, chain(500).c_str(), &key), ERROR_SUCCESS);
    EXPECT_EQ(create(key, chain(13).c_str(), &deeper), ERROR_BAD_PATHNAME);  // counted from the root
    ASSERT_EQ(create(key, chain(12).c_str(), &deeper), ERROR_SUCCESS);
    RegCloseKey(deeper);
    ASSERT_EQ(create(machine, std::string(255, 'n').c_str(), &deeper), ERROR_SUCCESS);
    for (HKEY h : {deeper, key, machine}) RegCloseKey(h);

    // Read back from the file, written out and dumped.
    EXPECT_TRUE(winctl::keyExists(chain(512)));
    EXPECT_NE(winctl::registryText().find("[" + chain(512) + "]\n"), std::string::npos);
    const std::string json = winctl::registryJson();
    std::size_t levels = 0;
    for (auto at = json.find("{\"name\":\"k\""); at != std::string::npos; at = json.find("{\"name\":\"k\"", at + 1))
        ++levels;
    EXPECT_EQ(levels, 512u);
    EXPECT_TRUE(json.ends_with("\"subkeys\":[]}]}")) << json.substr(json.size() - 100);

    struct Case {
        std::string line;
        const char* error;
    };
    const Case cases[] = {
        {"[" + chain(513) + "]", "key nested deeper than 512 levels"},
        {"[" + chain(50000) + "]", "key nested deeper than 512 levels"},
        {"[A\\" + std::string(256, 'n') + "]", "key name longer than 255 bytes"},
    };
    for (const Case& c : cases) {
        const std::string problem = readProblem("[A]\n" + c.line + "\n");
        EXPECT_NE(problem.find(std::string("line 2: ") + c.error), std::string::npos) << c.error << ": " << problem;
    }
}

// Reading costs time in proportion to the file: 100,000 sibling keys, listed in reverse order.
TEST_F(RegistryFileTest, ManySiblingKeysLoadInOrder) {
    constexpr int kKeys = 100000;
    {
        std::ofstream out(file);
        for (int i = kKeys - 1; i >= 0; --i) out << "[SOFTWARE\\Key " << 1000000 + i << "]\n\"v\" = dword 0x00000001\n";
    }
    winctl::useRegistryFile(file);
    const std::vector<std::string> names = winctl::subkeys("SOFTWARE");
    ASSERT_EQ(names.size(), static_cast<std::size_t>(kKeys));
    EXPECT_EQ(names.front(), "Key 1000000");
    EXPECT_EQ(names.back(), "Key 1099999");
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
}

TEST_F(RegistryTest, JsonDumpShowsTextAsUtf8AndBytesAsHex) {
    HKEY root = connect();
    HKEY key = nullptr;
    ASSERT_EQ(create(root, "K\x80", &key), ERROR_SUCCESS);
    setText(key, "T", "\xB0\"\n");
    setDword(key, "D", 1);
    // A REG_SZ text ends at its first zero byte, or with its data when it has none.
    RegSetValueExA(key, "Cut", 0, REG_SZ, reinterpret_cast<const BYTE*>("a\0b"), 4);
    RegSetValueExA(key, "Unterminated", 0, REG_SZ, reinterpret_cast<const BYTE*>("ab"), 2);
    RegCloseKey(key);
    RegCloseKey(root);
    EXPECT_EQ(nlohmann::json::parse(winctl::registryJson()),
              nlohmann::json::parse(R"({"name": "HKEY_LOCAL_MACHINE", "values": [],
        "subkeys": [{"name": "K\u20ac", "subkeys": [], "values": [
            {"name": "T", "type": 1, "data": "b0220a00", "text": "\u00b0\"\n"},
            {"name": "D", "type": 4, "data": "01000000"},
            {"name": "Cut", "type": 1, "data": "61006200", "text": "a"},
            {"name": "Unterminated", "type": 1, "data": "6162", "text": "ab"}]}]})"));
}

}  // namespace

namespace {

TEST(RegistryQueryTest, ReadsTypeAndBytesAndReportsShortBuffers) {
    winctl::resetRegistry();
    HKEY machine = nullptr, key = nullptr;
    ASSERT_EQ(RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, &machine), ERROR_SUCCESS);
    ASSERT_EQ(RegCreateKeyExA(machine, "A\\B", 0, nullptr, 0, KEY_WRITE | KEY_QUERY_VALUE, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    const BYTE four[] = {7, 0, 0, 0};
    ASSERT_EQ(RegSetValueExA(key, "Number", 0, REG_DWORD, four, 4), ERROR_SUCCESS);

    DWORD type = 0, size = 0;
    EXPECT_EQ(RegQueryValueExA(key, "number", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_DWORD);
    EXPECT_EQ(size, 4u);
    BYTE small[2] = {};
    size = 2;
    EXPECT_EQ(RegQueryValueExA(key, "Number", nullptr, &type, small, &size), ERROR_MORE_DATA);
    EXPECT_EQ(size, 4u);
    BYTE data[8] = {1, 1, 1, 1, 1, 1, 1, 1};
    size = 3;  // one byte short
    EXPECT_EQ(RegQueryValueExA(key, "Number", nullptr, &type, data, &size), ERROR_MORE_DATA);
    EXPECT_EQ(size, 4u);
    EXPECT_EQ(data[0], 1);  // nothing copied
    size = 4;
    EXPECT_EQ(RegQueryValueExA(key, "Number", nullptr, &type, data, &size), ERROR_SUCCESS);
    EXPECT_EQ(data[0], 7);
    size = 8;  // larger than the value: its four bytes, and the size they take
    data[0] = 1;
    EXPECT_EQ(RegQueryValueExA(key, "Number", nullptr, &type, data, &size), ERROR_SUCCESS);
    EXPECT_EQ(size, 4u);
    EXPECT_EQ(std::vector<BYTE>(data, data + 8), (std::vector<BYTE>{7, 0, 0, 0, 1, 1, 1, 1}));
    EXPECT_EQ(RegQueryValueExA(key, "Number", nullptr, &type, data, nullptr), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegQueryValueExA(key, "Missing", nullptr, &type, data, &size), ERROR_FILE_NOT_FOUND);

    HKEY writeOnly = nullptr;
    ASSERT_EQ(RegOpenKeyExA(machine, "A\\B", 0, KEY_WRITE, &writeOnly), ERROR_SUCCESS);
    EXPECT_EQ(RegQueryValueExA(writeOnly, "Number", nullptr, &type, data, &size), ERROR_ACCESS_DENIED);
    RegCloseKey(writeOnly);
    RegCloseKey(key);
    RegCloseKey(machine);
    EXPECT_EQ(winctl::openRegistryHandles(), 0);
    winctl::resetRegistry();
}

}  // namespace
