// The module's exports as a host meets them: information, data categories, registration.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <numeric>
#include <string>

#include "definitions/item_ids.h"
#include "platform/win/win_control.h"
#include "tests/module/module_fixture.h"

namespace {

// Calls the exports of the loaded module as a host would and pins what they answer: the
// information object's constants and names, the data category table, and the registry entries.
// Each information object from GetInformation is held in a unique_ptr, whereas the category table
// is read in place through a pointer the module hands out. The module is one instance shared by
// the whole test program, so the registration tests keep their state apart with an in-memory
// registry that their fixture resets around each test. Texts arrive as CStrPP and are turned into
// std::string, so comparisons look at characters and not at pointers.
std::string str(const CStrPP& text) { return text.c_str(); }

// Some of these literals are tied to other tests: 102, 103 and 104 reappear in the picture file
// names icon-102.ico, bitmap-103.bmp and bitmap-104.bmp, and the device name is the last part of
// kDeviceKey. Change them together.
TEST(ModuleInformationTest, AnswersEveryConstantSlot) {
    std::unique_ptr<IModuleInformation> info(loadedModule().GetInformation());
    // A fatal check, because every following line dereferences the pointer.
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getFormatCode(), 1);
    EXPECT_EQ(info->getManufacturerIconId(), 101);
    EXPECT_EQ(info->getManufacturerBitmapId(), 103);
    EXPECT_EQ(str(info->getManufacturerName()), "Quorvane");
    EXPECT_EQ(info->getDeviceIconId(), 102);
    EXPECT_EQ(info->getDeviceBitmapId(), 104);
    EXPECT_EQ(str(info->getDeviceName()), "Echovant S / TLX 40 / DP / V1.01.xx");
    EXPECT_EQ(str(info->getDescription()), "Level (Ultrasonic)");
    EXPECT_EQ(info->getCategoryCode(), 11);
    EXPECT_EQ(str(info->getHelpFileName()), "Tarnwick.html");
    EXPECT_EQ(str(info->getVersionLabel()), "Version:");
    EXPECT_EQ(str(info->getVersion()), "1.5.155.349");
    EXPECT_EQ(str(info->getSecondVersion()), "1.0.1");
    EXPECT_EQ(str(info->getBuildDate()), "Wed May 11 23:29:37 2016");
    EXPECT_EQ(str(info->getInfoKeys()), "");
    EXPECT_EQ(str(info->getInfoValue(CStrPP(""))), "");
    EXPECT_EQ(str(info->getInfoValue(CStrPP("DLLPATH"))), "");
}

// The expected text is built from the object's own getters, giving "1:", the maker's number, ";",
// the device ident and ",1,1". The test therefore proves that the parts agree, but a changed maker
// number or ident would pass here as long as both places change.
TEST(ModuleInformationTest, TechnicalDescriptionJoinsFormatMakerAndIdent) {
    std::unique_ptr<IModuleInformation> info(loadedModule().GetInformation());
    const std::string expected = std::to_string(info->getFormatCode()) + ":" +
                                 std::to_string(info->getManufacturerId()) + ";" +
                                 std::to_string(info->getDeviceIdent()) + ",1,1";
    EXPECT_EQ(str(info->getTechnicalDescription()), expected);
}

// Kinds 14 and 10007 lead to the same menu name, so a name does not identify its kind. The table
// also asks for values beside the named ones, including -1, and the kind is added to the message
// because all cases share one assertion.
TEST(ModuleInformationTest, MenuNamesByKind) {
    std::unique_ptr<IModuleInformation> info(loadedModule().GetInformation());
    // clang-format off
    const std::pair<std::int32_t, const char*> cases[] = {
        {0, "ReadFromDeviceMenu"}, {1, "WriteToDeviceMenu"}, {2, "DTM_online_root_menu"}, {3, ""},
        {4, "DTM_offline_root_menu"}, {5, ""}, {6, "DTM_observe_menu"}, {7, ""}, {8, "DTM_Simulation_menu"},
        {9, "DTM_diagnosis_menu"}, {10, ""}, {13, ""}, {14, "DTM_trend_menu"}, {15, "__LWR__CommunicationMenu"},
        {16, ""}, {-1, ""}, {10000, ""}, {10001, ""}, {10006, ""}, {10007, "DTM_trend_menu"}, {10008, ""},
    };
    // clang-format on
    for (const auto& [kind, name] : cases) EXPECT_EQ(str(info->getMenuName(kind)), name) << "kind " << kind;
}

// Index 0 gives the same name as menu kind 15. Indexes 3 and -1 lie just outside the named range 0
// to 2.
TEST(ModuleInformationTest, SpecialItemNames) {
    std::unique_ptr<IModuleInformation> info(loadedModule().GetInformation());
    EXPECT_EQ(str(info->getSpecialItemName(0)), "__LWR__CommunicationMenu");
    EXPECT_EQ(str(info->getSpecialItemName(1)), "__LWR__BusAddress");
    EXPECT_EQ(str(info->getSpecialItemName(2)), "phys_tag_desc");
    EXPECT_EQ(str(info->getSpecialItemName(3)), "");
    EXPECT_EQ(str(info->getSpecialItemName(-1)), "");
}

TEST(ModuleInformationTest, ObjectsAreIndependentAndTextsAreCopies) {
    std::unique_ptr<IModuleInformation> first(loadedModule().GetInformation());
    std::unique_ptr<IModuleInformation> second(loadedModule().GetInformation());
    ASSERT_NE(first.get(), second.get());
    // The text is changed and its object destroyed before the second object is asked, so a buffer
    // shared between the two would show up as a changed or dangling name.
    CStrPP name = first->getDeviceName();
    name.AddStr(" changed");
    first.reset();
    EXPECT_EQ(str(second->getDeviceName()), "Echovant S / TLX 40 / DP / V1.01.xx");
}

TEST(ModuleInformationTest, PathsNameTheLoadedModuleFile) {
    std::unique_ptr<IModuleInformation> info(loadedModule().GetInformation());
    const std::string path = str(info->getModulePath());
    // The expected path is made canonical because the default path may be relative or lead through
    // links, while the module is expected to report the resolved absolute name.
    EXPECT_EQ(path, std::filesystem::canonical(defaultModulePath()).string());
    EXPECT_EQ(str(info->getModuleBasePath()), path.substr(0, path.size() - 3));  // without ".so"
}

TEST(DataCategoryTest, TableOfEveryItem) {
    const std::uint16_t* table = nullptr;
    std::int32_t count = 0;
    loadedModule().GetAttributeCalcDataCategory(&table, &count);
    // Fatal, since the lines below index up to ID 11412, the last entry of a table of 11413.
    ASSERT_EQ(count, 11413);
    // The sum follows from the categories: 21 entries of 1, 63 of 3 and one of 4 give 21 + 189 + 4
    // = 214. The int start value makes the addition run in int and not in 16 bits.
    EXPECT_EQ(std::accumulate(table, table + count, 0), 214);
    // clang-format off
    const std::pair<std::int32_t, std::uint16_t> cases[] = {
        {0, 0},     {1, 0},     {11412, 0}, {1663, 0},     {1664, 3},     {1725, 3}, {1726, 0},
        {11392, 3}, {11409, 4}, {10788, 1}, {10789, 1},    {8152, 1},     {8192, 1}, {10139, 1},
    };
    // clang-format on
    for (const auto& [id, category] : cases) EXPECT_EQ(table[id], category) << "ID " << id;
    // Counting the nonzero entries complements the sum: 21 + 63 + 1 = 85. One entry of 3 split
    // into three entries of 1 would keep the sum at 214 but raise this count.
    int nonZero = 0;
    for (std::int32_t id = 0; id < count; ++id) nonZero += table[id] != 0;
    EXPECT_EQ(nonZero, 85);
    // A second call must hand out the same address, so a host may keep the pointer. The table
    // stays the module's property and is not freed here.
    const std::uint16_t* again = nullptr;
    loadedModule().GetAttributeCalcDataCategory(&again, &count);
    EXPECT_EQ(again, table);
}

// The whole table, entry by entry: the items named here carry their categories, every other entry
// is 0.
TEST(DataCategoryTest, EveryEntryByItem) {
    const std::uint16_t* table = nullptr;
    std::int32_t count = 0;
    loadedModule().GetAttributeCalcDataCategory(&table, &count);
    ASSERT_EQ(count, 11413);
    std::map<std::int32_t, std::uint16_t> expected;
    // 1: the module-local block counts, the local order code and its parts, the transfer-active flags.
    for (const std::int32_t id : {ids::RBActualNumberOfUSBlocks_LOCAL,
                                  ids::RBActualNumberOfCOBlocks_LOCAL,
                                  ids::RBActualNumberOfLEBlocks_LOCAL,
                                  ids::RBActualNumberOfAIBlocks_LOCAL,
                                  ids::RBActualNumberOfXTBlocks_LOCAL,
                                  ids::RBActualNumberOfBIBlocks_LOCAL,
                                  ids::RBActualNumberOfSYBlocks_LOCAL,
                                  ids::RBOrderCode23_LOCAL,
                                  ids::OrderCodeLocal_Available,
                                  ids::OrderCodeLocal_Approval,
                                  ids::OrderCodeLocal_Application,
                                  ids::OrderCodeLocal_Housing,
                                  ids::OrderCodeLocal_Operation,
                                  ids::OrderCodeLocal_Powersupply,
                                  ids::OrderCodeLocal_Levelinputs,
                                  ids::OrderCodeLocal_Outputs,
                                  ids::OrderCodeLocal_Language,
                                  ids::OrderCodeLocal_Extras,
                                  ids::OrderCodeLocal_Customerspecific,
                                  ids::is_UploadActive,
                                  ids::is_DownloadActive})
        expected[id] = 1;
    // 3: the GSD parameters of the bus interface, the set-up and protection of the 20 slots, the C1
    // time-out.
    for (const std::int32_t id : {ids::LWRGSD_SIFlag,
                                  ids::LWRGSD_SlaveType,
                                  ids::LWRGSD_Max_Diag_Data_Len,
                                  ids::LWRGSD_Max_Alarm_Len,
                                  ids::LWRGSD_Max_Channel_Data_Len,
                                  ids::LWRGSD_Diag_Upd_Delay,
                                  ids::LWRGSD_Alarm_Mode,
                                  ids::LWRGSD_Add_SI_Flag,
                                  ids::LWRGSD_C2_Timeout,
                                  ids::LWRGSD_1_6_OctetReserverd,
                                  ids::LWRGSD_Prm_Data_Len,
                                  ids::LWRGSD_ParamFlags,
                                  ids::LWRGSD_WatchDog1,
                                  ids::LWRGSD_WatchDog2,
                                  ids::LWRGSD_minTsdr,
                                  ids::LWRGSD_identNumber,
                                  ids::LWRGSD_groupIdent,
                                  ids::LWRGSD_userPrm,
                                  ids::LWRGSD_Modular_Station,
                                  ids::LWRGSD_MaxModule,
                                  ids::LWRGSD_AddTab,
                                  ids::LWRGSD_SlaveUserData,
                                  ids::LWRGSD_C1_Timeout})
        expected[id] = 3;
    namespace slots = families::gsd_channel_slots;
    // Slots are numbered from 1, so the loop includes family.count. Two entries for each of the 20
    // slots add 40 to the 23 single parameters, which makes the 63 entries of category 3.
    for (std::int32_t slot = 1; slot <= slots::family.count; ++slot) {
        expected[slots::family.id(slot, slots::LWRGSD_ChannelSetup)] = 3;
        expected[slots::family.id(slot, slots::LWRGSD_ChannelProtectionSlot)] = 3;
    }
    // 4: the online state.
    expected[ids::is_Online] = 4;
    // Checks the expectation itself: two names that resolve to the same ID would collapse into one
    // map entry and leave fewer than 85.
    ASSERT_EQ(expected.size(), 85u);
    for (std::int32_t id = 0; id < count; ++id) {
        const auto named = expected.find(id);
        // An ID missing from the map must be 0, so an item that gains a category fails here until
        // it is added to one of the lists above.
        EXPECT_EQ(table[id], named == expected.end() ? 0 : named->second) << "ID " << id;
    }
}

// Either output may be null, independently of the other. The first call has nothing to compare and
// passes by returning without a crash.
TEST(DataCategoryTest, WritesOnlyWhereTheHostGaveAPlace) {
    loadedModule().GetAttributeCalcDataCategory(nullptr, nullptr);
    const std::uint16_t* table = nullptr;
    loadedModule().GetAttributeCalcDataCategory(&table, nullptr);
    EXPECT_NE(table, nullptr);
    std::int32_t count = 0;
    loadedModule().GetAttributeCalcDataCategory(nullptr, &count);
    EXPECT_EQ(count, 11413);
}

// Gives each registration test an empty in-memory registry, so no test sees another's keys and the
// real registry is not written.
class RegistrationTest : public ::testing::Test {
protected:
    void SetUp() override {
        winctl::resetRegistry();
        winctl::useInMemoryRegistry();
    }
    void TearDown() override { winctl::resetRegistry(); }

    // Only backslashes separate registry keys, so the slashes in the device name belong to one
    // single key directly below kToolChainKey.
    static constexpr const char* kDeviceKey = "SOFTWARE\\Quillfen\\PB\\DTMs\\Z27\\Echovant S / TLX 40 / DP / V1.01.xx";
    static constexpr const char* kToolChainKey = "SOFTWARE\\Quillfen\\PB\\DTMs\\Z27";
};

TEST_F(RegistrationTest, WritesTheFiveValuesInOrder) {
    ASSERT_EQ(loadedModule().DllRegisterServer(), 0);
    std::unique_ptr<IModuleInformation> info(loadedModule().GetInformation());
    const auto values = winctl::values(kDeviceKey);
    // Fatal, because the checks below index the values by position. Position matters: the order in
    // which registration writes them is part of what is tested.
    ASSERT_EQ(values.size(), 5u);
    EXPECT_EQ(values[0].first, "DLLPATH");
    EXPECT_EQ(values[0].second, winctl::textValue(str(info->getModulePath())));
    EXPECT_EQ(values[1].first, "Description");
    EXPECT_EQ(values[1].second, winctl::textValue("Level (Ultrasonic)"));
    EXPECT_EQ(values[2].first, "TechnicalDescription");
    EXPECT_EQ(values[2].second, winctl::textValue(str(info->getTechnicalDescription())));
    EXPECT_EQ(values[3].first, "BottomBarStyle");
    EXPECT_EQ(values[3].second, winctl::dwordValue(1));
    EXPECT_EQ(values[4].first, "WriteNotAvailableVariablesToDevice");
    EXPECT_EQ(values[4].second, winctl::dwordValue(1));
    EXPECT_TRUE(winctl::subkeys(kDeviceKey).empty());
    EXPECT_EQ(winctl::openRegistryHandles(), 0);
}

// Registering again must overwrite its own values in place and neither clear the key nor add a
// second one.
TEST_F(RegistrationTest, RegisteringTwiceOrOverOtherValuesKeepsOneKey) {
    ASSERT_EQ(loadedModule().DllRegisterServer(), 0);
    HKEY machine = nullptr, key = nullptr;
    ASSERT_EQ(RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, &machine), ERROR_SUCCESS);
    ASSERT_EQ(RegOpenKeyExA(machine, kDeviceKey, 0, KEY_WRITE, &key), ERROR_SUCCESS);
    const BYTE extra[] = {'x', 0};
    // The size of 2 counts the terminating zero, as REG_SZ data requires.
    RegSetValueExA(key, "Extra", 0, REG_SZ, extra, 2);
    RegCloseKey(key);
    RegCloseKey(machine);
    ASSERT_EQ(loadedModule().DllRegisterServer(), 0);
    // Five values from registration plus "Extra", which the second registration must leave alone.
    EXPECT_EQ(winctl::values(kDeviceKey).size(), 6u);
    EXPECT_EQ(winctl::subkeys(kToolChainKey).size(), 1u);
}

// A sibling key stands in for another installed device; it and the common parent must both survive
// the removal.
TEST_F(RegistrationTest, UnregisteringRemovesOnlyTheDeviceKey) {
    ASSERT_EQ(loadedModule().DllRegisterServer(), 0);
    HKEY machine = nullptr, other = nullptr;
    ASSERT_EQ(RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, &machine), ERROR_SUCCESS);
    ASSERT_EQ(RegCreateKeyExA(machine, "SOFTWARE\\Quillfen\\PB\\DTMs\\Z27\\Other device", 0, nullptr, 0, KEY_WRITE,
                              nullptr, &other, nullptr),
              ERROR_SUCCESS);
    // The handles opened by the test count too, so they have to be closed before the check for
    // zero open handles at the end.
    RegCloseKey(other);
    RegCloseKey(machine);
    ASSERT_EQ(loadedModule().DllUnregisterServer(), 0);
    EXPECT_FALSE(winctl::keyExists(kDeviceKey));
    EXPECT_TRUE(winctl::keyExists(kToolChainKey));
    EXPECT_TRUE(winctl::keyExists("SOFTWARE\\Quillfen\\PB\\DTMs\\Z27\\Other device"));
    EXPECT_EQ(winctl::openRegistryHandles(), 0);
}

TEST_F(RegistrationTest, UnregisteringWhatIsNotThereSucceeds) {
    EXPECT_EQ(loadedModule().DllUnregisterServer(), 0);  // no tool-chain key at all
    HKEY machine = nullptr, key = nullptr;
    ASSERT_EQ(RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, &machine), ERROR_SUCCESS);
    // RegCreateKeyExA also makes the missing parents, so this one call sets up the whole path down
    // to the tool-chain key, but no device key.
    ASSERT_EQ(RegCreateKeyExA(machine, kToolChainKey, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr), ERROR_SUCCESS);
    RegCloseKey(key);
    RegCloseKey(machine);
    EXPECT_EQ(loadedModule().DllUnregisterServer(), 0);  // tool-chain key without the device's key
    EXPECT_TRUE(winctl::keyExists(kToolChainKey));
}

// Switches on one fault at a time and clears it before the next, so each result has a single
// cause. The order matters: the last stage needs a successful registration first, to have a key
// that unregistering can fail to delete.
TEST_F(RegistrationTest, FailuresAreReportedAndLeaveNothingOpen) {
    // This is SELFREG_E_CLASS. The exports return a signed 32-bit number, so the constant is cast
    // and becomes -2147220991.
    constexpr std::int32_t kSelfRegClassError = static_cast<std::int32_t>(0x80040201u);
    winctl::failConnect(true);
    EXPECT_EQ(loadedModule().DllRegisterServer(), kSelfRegClassError);
    EXPECT_EQ(loadedModule().DllUnregisterServer(), kSelfRegClassError);
    winctl::failConnect(false);

    winctl::denyWrite(true);
    EXPECT_EQ(loadedModule().DllRegisterServer(), kSelfRegClassError);
    EXPECT_FALSE(winctl::keyExists(kDeviceKey));
    winctl::denyWrite(false);

    winctl::failSetValue(true);
    EXPECT_EQ(loadedModule().DllRegisterServer(), kSelfRegClassError);
    // Only the absence of values is required here; whether an empty key remains after the failed
    // write is left open.
    EXPECT_TRUE(winctl::values(kDeviceKey).empty());
    winctl::failSetValue(false);

    ASSERT_EQ(loadedModule().DllRegisterServer(), 0);
    winctl::denyWrite(true);
    EXPECT_EQ(loadedModule().DllUnregisterServer(), kSelfRegClassError);
    EXPECT_TRUE(winctl::keyExists(kDeviceKey));
    winctl::denyWrite(false);
    // One check at the end covers every failing path above, because a handle leaked in any stage
    // would still be counted.
    EXPECT_EQ(winctl::openRegistryHandles(), 0);
}

}  // namespace
