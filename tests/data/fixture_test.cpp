// The test company and its builders.
#include <gtest/gtest.h>

#include "platform/rt/errors.h"
#include "platform/rt/files.h"
#include "tests/fixtures/company.h"

namespace {

TEST(TestCompany, BuildsRowsAndCleansUp) {
  std::string folder;
  {
    testfx::Company co;
    ASSERT_TRUE(co.ok()) << rt::error();
    folder = co.folder();
    EXPECT_TRUE(rt::fileExists(folder + "/company.db"));
    EXPECT_EQ(db::Database::current(), co.database());

    ASSERT_TRUE(co.addEmployee(7, "Smith", "Ann"));
    ASSERT_TRUE(co.addEmployee(8, "Brown", "Bob", 0, [](PREMP_Record& e) { e.TerminationDate = 80000; }));
    PRE.EmployeeID = 8;
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    EXPECT_EQ(PRE.FullName.clip(), "Bob Brown");
    EXPECT_EQ(+PRE.Status, 0);
    EXPECT_EQ(static_cast<long>(PRE.TerminationDate), 80000);

    ASSERT_TRUE(co.addTransaction(0, 7)) << rt::error();
    EXPECT_EQ(+PRTR.TransID, 1);
    ASSERT_TRUE(co.addTransaction(0, 7, [](PRTRANS_Record& t) { t.GrossPay = 100.25; }));
    EXPECT_EQ(+PRTR.TransID, 2);
    PRTR.EmployeeID = 7;
    ASSERT_TRUE(db::get(PRTR.KEYEMPLOYEEID));

    ASSERT_TRUE(co.addUser("ABC", 0));
    EXPECT_FALSE(co.addUser("ABC"));
    EXPECT_EQ(rt::errorCode(), 40);
    USR.UserID = "ABC";
    ASSERT_TRUE(db::get(USR.KEYUSERID));
    EXPECT_EQ(+USR.EmployeeAccess, 0);
    EXPECT_EQ(+USR.WageAccess, 1);

    EXPECT_TRUE(co.open("prprior"));
    EXPECT_FALSE(co.open("NOSUCHTABLE"));
  }
  EXPECT_FALSE(PRE.file().isOpen());
  EXPECT_FALSE(rt::fileExists(folder));
  EXPECT_EQ(db::Database::current(), nullptr);
}

}  // namespace
