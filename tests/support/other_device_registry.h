// A registry file, in a folder of its own, that already holds another device's key: the fixture of
// the tests that register the module through dtm-host.
#pragma once

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "platform/win/win_control.h"

class OtherDeviceRegistry : public ::testing::Test {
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

    static constexpr const char* kOtherDevice =
        "[SOFTWARE\\Quillfen\\PB\\DTMs\\Z27\\Other device]\n\"DLLPATH\" = sz \"/opt/other.so\"\n";
    std::filesystem::path folder_, file_;
};
