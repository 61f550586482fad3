// dtm-host's command line, callable in-process so tests can drive it like a person would.
#pragma once

#include <ostream>
#include <string>
#include <vector>

// Runs one dtm-host command; returns the process exit code.
int runDtmHost(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
