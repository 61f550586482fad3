// The module's settings: the service access code read from the module's registry key, with the
// delivered code whenever the registry holds no usable value.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "frame/module_texts.h"
#include "frame/settings.h"
#include "platform/win/win_api.h"
#include "platform/win/win_control.h"

namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override { winctl::resetRegistry(); }
    void TearDown() override { winctl::resetRegistry(); }

    static std::string moduleKey() {
        return std::string("SOFTWARE\\Quillfen\\PB\\DTMs\\Z27\\") + DeviceNameText.c_str();
    }

    // Creates `keyPath` and, when given, writes the value `name` with `type` and `data` into it.
    static void store(const std::string& keyPath, const char* name, std::optional<DWORD> type,
                      const std::vector<BYTE>& data = {}) {
        HKEY root = nullptr;
        HKEY key = nullptr;
        ASSERT_EQ(RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, &root), ERROR_SUCCESS);
        ASSERT_EQ(RegCreateKeyExA(root, keyPath.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr, &key,
                                  nullptr),
                  ERROR_SUCCESS);
        if (type) {
            ASSERT_EQ(RegSetValueExA(key, name, 0, *type, data.data(), static_cast<DWORD>(data.size())), ERROR_SUCCESS);
        }
        RegCloseKey(key);
        RegCloseKey(root);
    }
    static std::vector<BYTE> dword(DWORD number) { return winctl::dwordValue(number).data; }
};

const settings::CodeSetting kCodes[] = {settings::kServiceAccessCode, settings::kDeviceUnlockCode,
                                        settings::kSecondLockingCode};

// Without a stored value each code is the one the device was delivered with (the device's
// documentation): stated here as numbers, not read back from the settings.
TEST_F(SettingsTest, WithoutAStoredValueEachCodeIsTheDeliveredOne) {
    const std::pair<settings::CodeSetting, std::int32_t> cases[] = {{settings::kServiceAccessCode, 59160},
                                                                    {settings::kDeviceUnlockCode, 7306},
                                                                    {settings::kSecondLockingCode, 48163}};
    for (const auto& [code, delivered] : cases) {
        winctl::resetRegistry();
        EXPECT_EQ(settings::readCode(code), delivered) << code.valueName;
    }
}

// Every code stands for a value of the locking code, 0..65535: a stored value inside that range is
// the code, any other leaves the delivered one.
TEST_F(SettingsTest, AcceptsACodeOnlyInsideTheLockingCodesRange) {
    const std::pair<DWORD, bool> cases[] = {
        {0, true},      {1, true},       {12345, true},       {65535, true},        {65536, false},
        {99999, false}, {100000, false}, {0x7FFFFFFF, false}, {0x80000000u, false}, {0xFFFFFFFFu, false}};
    for (const settings::CodeSetting& code : kCodes) {
        EXPECT_EQ(code.minimum, 0) << code.valueName;
        EXPECT_EQ(code.maximum, 65535) << code.valueName;
        for (const auto& [stored, accepted] : cases) {
            winctl::resetRegistry();
            store(moduleKey(), code.valueName, REG_DWORD, dword(stored));
            EXPECT_EQ(settings::readCode(code), accepted ? static_cast<std::int32_t>(stored) : code.delivered)
                << code.valueName << " " << stored;
        }
    }
}

TEST_F(SettingsTest, ValueNamesIgnoreCase) {
    store(moduleKey(), "serviceaccesscode", REG_DWORD, dword(4711));
    EXPECT_EQ(settings::readCode(settings::kServiceAccessCode), 4711);
    EXPECT_EQ(winctl::openRegistryHandles(), 0);
}

TEST_F(SettingsTest, FallsBackToTheDeliveredCodeWhenNothingUsableIsStored) {
    struct Case {
        const char* what;
        std::string key;
        const char* name;
        std::optional<DWORD> type;
        std::vector<BYTE> data;
    };
    const Case cases[] = {
        {"no key", "", nullptr, std::nullopt, {}},
        {"key without the value", moduleKey(), nullptr, std::nullopt, {}},
        {"another value only", moduleKey(), "OtherCode", REG_DWORD, dword(12345)},
        {"the value in another device's key", "SOFTWARE\\Quillfen\\PB\\DTMs\\Z27\\Other", "ServiceAccessCode",
         REG_DWORD, dword(12345)},
        {"a text", moduleKey(), "ServiceAccessCode", REG_SZ, {'1', '2', '3', '4', '5', 0}},
        {"a short DWORD", moduleKey(), "ServiceAccessCode", REG_DWORD, {0x39, 0x30}},
        {"a long DWORD", moduleKey(), "ServiceAccessCode", REG_DWORD, {0x39, 0x30, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        winctl::resetRegistry();
        if (!c.key.empty()) store(c.key, c.name, c.type, c.data);
        EXPECT_EQ(settings::readCode(settings::kServiceAccessCode), settings::kServiceAccessCode.delivered) << c.what;
        EXPECT_EQ(winctl::openRegistryHandles(), 0) << c.what;
    }
}

TEST_F(SettingsTest, FallsBackToTheDeliveredCodeWhenTheRegistryCannotBeReached) {
    store(moduleKey(), "ServiceAccessCode", REG_DWORD, dword(12345));
    winctl::failConnect(true);
    EXPECT_EQ(settings::readCode(settings::kServiceAccessCode), settings::kServiceAccessCode.delivered);
    winctl::failConnect(false);
}

TEST_F(SettingsTest, TheCodeOfTheProcessIsReadOnce) {
    const std::int32_t first = settings::serviceAccessCode();
    store(moduleKey(), "ServiceAccessCode", REG_DWORD, dword(first == 12345 ? 54321 : 12345));
    EXPECT_EQ(settings::serviceAccessCode(), first);
}

}  // namespace

namespace {

TEST_F(SettingsTest, EachCodeHasItsOwnValueAndItsDeliveredDefault) {
    for (const settings::CodeSetting& code : kCodes) {
        winctl::resetRegistry();
        EXPECT_EQ(settings::readCode(code), code.delivered) << code.valueName;
        store(moduleKey(), code.valueName, REG_DWORD, dword(321));
        EXPECT_EQ(settings::readCode(code), 321) << code.valueName;
        for (const settings::CodeSetting& other : kCodes) {
            if (other.valueName != code.valueName) {
                EXPECT_EQ(settings::readCode(other), other.delivered) << other.valueName;
            }
        }
    }
}

}  // namespace
