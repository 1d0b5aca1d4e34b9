#pragma once

// A fixture with the shipped data and a program, for the core tests and the
// window tests alike.

#include "app/program.h"
#include "dialogs/referencetabeller.h"
#include "faelles/tekster.h"
#include "testhjaelp.h"

#include <gtest/gtest.h>

#include <memory>

namespace korvadis::test {

// A temp folder with the shipped data, Danish texts and a program with the
// reference tables read, as the program has them after start.
class MedProgram : public ::testing::Test {
protected:
    void SetUp() override {
        mappe.kopier_data();
        saet_sprog(QStringLiteral("DK"));
        program = std::make_unique<Program>();
        indlaes_referencetabeller(*program);
    }

    MidlertidigMappe mappe;
    BeskedOptager beskeder;
    std::unique_ptr<Program> program;
};

} // namespace korvadis::test
