// Makes the companies the test program's suites copy (tests/fixtures) before any suite needs them: CTest
// runs this suite first and the program's other suites after it (cmake/cvn_test_suites.cmake), so no
// suite waits on another's filling while the cores could run the other programs' suites.
#include <gtest/gtest.h>

#include "tests/fixtures/demo_year.h"

TEST(FixtureCache, DemoYear) {
  std::unique_ptr<testfx::Company> co;
  std::string error;
  ASSERT_TRUE(testfx::DemoYearCompany(co, error)) << error;
}
