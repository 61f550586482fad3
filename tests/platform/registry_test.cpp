// The registry stand-in: key and value semantics, handles, injected failures and the file store.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/win/win_api.h"
#include "platform/win/win_control.h"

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
        return RegCreateKeyExA(parent, path, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr, key,
                               disposition);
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

TEST_F(RegistryTest, MalformedKeyPathsAreRefused) {
    HKEY root = connect();
    HKEY key = nullptr;
    for (const char* path : {"\\SOFTWARE", "SOFTWARE\\\\Quillfen"}) {
        EXPECT_EQ(create(root, path, &key), ERROR_BAD_PATHNAME) << path;
        EXPECT_EQ(RegOpenKeyExA(root, path, 0, KEY_READ, &key), ERROR_BAD_PATHNAME) << path;
    }
    EXPECT_TRUE(winctl::subkeys("").empty());
    RegCloseKey(root);
}

TEST_F(RegistryTest, ValuesKeepExactBytesFirstWriteOrderAndStoredNames) {
    HKEY root = connect();
    HKEY key = nullptr;
    ASSERT_EQ(create(root, "SOFTWARE\\Device", &key), ERROR_SUCCESS);
    EXPECT_EQ(setText(key, "DLLPATH", "/opt/a.so"), ERROR_SUCCESS);
    EXPECT_EQ(setDword(key, "BottomBarStyle", 1), ERROR_SUCCESS);
    EXPECT_EQ(setText(key, "dllpath", "C:\\b\xFC.dll"), ERROR_SUCCESS);  // overwrites in place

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
    std::string fileText() const {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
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

    for (const char* bad : {"\"x\" = dword 0x1\n", "[A]\n\"x\" = text \"a\"\n", "[A]\n\"x\" = sz \"a\n",
                            "[A\\\\B]\n", "[A]\n\"x\" = hex(3) 0g\n", "[A] tail\n"}) {
        {
            std::ofstream out(file, std::ios::trunc);
            out << bad;
        }
        winctl::useRegistryFile(file);
        EXPECT_THROW(winctl::registryTree(), std::runtime_error) << bad;
    }
}

TEST_F(RegistryTest, JsonDumpShowsTextAsUtf8AndBytesAsHex) {
    HKEY root = connect();
    HKEY key = nullptr;
    ASSERT_EQ(create(root, "K\x80", &key), ERROR_SUCCESS);
    setText(key, "T", "\xB0\"\n");
    setDword(key, "D", 1);
    RegCloseKey(key);
    RegCloseKey(root);
    EXPECT_EQ(winctl::registryJson(),
              "{\"name\":\"HKEY_LOCAL_MACHINE\",\"values\":[],\"subkeys\":[{\"name\":\"K\xE2\x82\xAC\",\"values\":["
              "{\"name\":\"T\",\"type\":1,\"data\":\"b0220a00\",\"text\":\"\xC2\xB0\\\"\\u000a\"},"
              "{\"name\":\"D\",\"type\":4,\"data\":\"01000000\"}],\"subkeys\":[]}]}");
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
    BYTE data[4] = {};
    size = 4;
    EXPECT_EQ(RegQueryValueExA(key, "Number", nullptr, &type, data, &size), ERROR_SUCCESS);
    EXPECT_EQ(data[0], 7);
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
