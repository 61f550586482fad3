#include <iostream>

#include "host/dtm_host_cli.h"

int main(int argc, char** argv) {
    return runDtmHost(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
