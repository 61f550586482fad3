/*
 * Passes the arguments after the program's name to runDtmHost and returns its result.
 */
#include <unistd.h>

#include <iostream>

#include "host/dtm_host_cli.h"

int main(int argc, char** argv) {
    DescriptorOutput output(STDOUT_FILENO);
    std::ostream out(&output);
    return runDtmHost(std::vector<std::string>(argv + 1, argv + argc), out, std::cerr);
}
