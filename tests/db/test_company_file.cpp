#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/rt/errors.h"
#include "tests/db/fixture.h"

namespace {

namespace fs = std::filesystem;

// A company is payroll data: its database and SQLite's companion files are readable by the owner
// only, whatever the umask of the program that made it.
TEST(CompanyFile, ANewCompanyIsReadableByItsOwnerOnly) {
  dbtest::TempFolder tmp;
  const mode_t mask = ::umask(022);
  {
    auto company = db::Database::open(tmp.path, dbtest::testDictionary());
    ASSERT_TRUE(company) << rt::error();
    db::Database::setCurrent(company);
    ASSERT_TRUE(db::open(TE.file())) << rt::error();
    db::clear(TE);
    TE.EmployeeID = 1;
    TE.LastName = "Lovelace";
    EXPECT_TRUE(db::add(TE)) << rt::error();
    for (const char* name : {"company.db", "company.db-wal", "company.db-shm"}) {
      const fs::path f = fs::path(tmp.path) / name;
      ASSERT_TRUE(fs::exists(f)) << name;
      EXPECT_EQ(fs::status(f).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write)
          << name;
    }
    db::close(TE.file());
    db::Database::setCurrent(nullptr);
  }
  ::umask(mask);
}

}  // namespace
