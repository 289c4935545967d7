// Payroll Processing on a company this user may only read: the window opens to be looked at and
// writes nothing on the way (no built-in other pay type is added, so no "Record Not Saved").
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

#include "cvnpr/exports.h"
#include "platform/data/table_list.h"
#include "platform/db/file.h"
#include "platform/rt/errors.h"
#include "platform/ui/headless.h"
#include "platform/ui/threads.h"
#include "tests/cvnpr/batches_fixture.h"
#include "tests/fixtures/test_folder.h"

namespace {

namespace fs = std::filesystem;

// The company's folder is one "nobody", whom the test becomes, reaches whatever the caller's TMPDIR.
class BatchesReadOnly : public BatchFixture {
 public:
  BatchesReadOnly() : BatchFixture(testfx::Company::ReachableBy{65534, 65534}) {}
};

// As an ordinary user (the superuser may write anything), in a process of its own: the window opened
// on the read-only company and closed; then what it said and whether the company's file was written.
void payrollProcessingReadOnly(const std::string& folder) {
  alarm(120);
  const auto readAndEnter = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                            fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
  const std::string file = folder + "/company.db";
  const auto readable = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  fs::permissions(file, readable);
  std::error_code ec;  // the log of the company, open in this process, may be read too
  for (const char* part : {"-wal", "-shm"}) fs::permissions(file + part, readable, ec);
  fs::permissions(folder, readAndEnter);
  const auto before = fs::last_write_time(file);
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) _exit(9);
    auto company = db::Database::open(folder, data::companyDictionary(), false);
    if (!company || !company->readOnly()) {
      std::cerr << "the company did not open read-only: " << rt::error() << std::endl;
      _exit(8);
    }
    db::Database::setCurrent(company);
    ui::Script s;
    s.on("BrowsePRBatch").close();
    // on a thread of its own: its tables open on the read-only company
    s.run([] { ui::join(ui::start([] { BrowsePRBatch(); }, "Payroll Processing")); });
    int notSaved = 0;
    for (const auto& m : s.messages()) {
      std::cerr << "message: " << m.caption << ": " << m.text << std::endl;
      notSaved += m.text.find("PROther") != std::string::npos;
    }
    std::cerr << "failure: " << s.failure() << "|" << std::endl << "PROther messages: " << notSaved << std::endl;
    std::fflush(nullptr);
    _exit(0);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  std::cerr << "company.db " << (fs::last_write_time(file) == before ? "as it was" : "written") << std::endl;
  fs::permissions(folder, fs::perms::owner_all);
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
  // this process ends without its company's destructor: its folder (in /tmp, where TMPDIR is closed to
  // "nobody") is removed here
  testfx::RemoveTestFolder(folder, folder);
  std::fflush(nullptr);
  _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 7);
}

TEST_F(BatchesReadOnly, PayrollProcessingWritesNothingToAReadOnlyCompany) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  addBatch(1);
  EXPECT_EXIT(payrollProcessingReadOnly(co.folder()), ::testing::ExitedWithCode(0),
              "failure: \\|.*PROther messages: 0.*company.db as it was");
}

}  // namespace
