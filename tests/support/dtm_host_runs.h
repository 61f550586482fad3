// Runs dtm-host's command line in-process and keeps what it printed, for the tests of its commands.
#pragma once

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
