#include <gtest/gtest.h>
#include <iostream>
#include "tests/support/built_module.h"
namespace {
using FunctionBlockTest = BuiltModuleTest;
TEST_F(FunctionBlockTest, Dump) {
    for (int id : {11159, 11161, 11171, 11238, 11174, 11241, 11217, 11208, 11279, 11277, 11305, 11292, 11286}) {
        std::cout << "==== " << id << "\n";
        for (auto& l : trace(id)) std::cout << l << "\n";
    }
}
}
