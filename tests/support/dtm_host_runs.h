// Runs dtm-host's command line in-process and keeps what it printed, for the tests of its commands.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

#include "host/dtm_host_cli.h"

struct DtmHostResult {
    int code;
    std::string out;
    std::string err;
};

inline DtmHostResult dtmHost(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int code = runDtmHost(args, out, err);
    return {code, out.str(), err.str()};
}

// The JSON a command printed (one line), or a test failure.
inline nlohmann::ordered_json parsed(const DtmHostResult& r) {
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(r.out.ends_with("\n")) << r.out;
    return nlohmann::ordered_json::parse(r.out);
}

// Whether a JSON object holds every member of `part` with the same value.
MATCHER_P(Has, part, "holds " + part.dump()) {
    for (const auto& [key, value] : part.items())
        if (!arg.contains(key) || arg.at(key) != value) return false;
    return true;
}
