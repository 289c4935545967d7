// The paycheck PDFs kept with a journal when the run's files or the store fail them: nothing is
// added for missing files, and a file the store could not keep is not removed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cvnpr/checks/check_server.h"
#include "cvnpr/email/email.h"
#include "platform/data/globals.h"
#include "platform/data/tables/employee.h"
#include "platform/data/tables/ledger.h"
#include "platform/data/tables/suite.h"
#include "platform/rt/files.h"
#include "platform/ui/headless.h"
#include "tests/fixtures/company.h"

namespace {

TEST(AttachPaycheckPdfs, MissingFilesAddNothingAndAFileTheStoreCouldNotKeepStays) {
  testfx::Company co;
  ASSERT_TRUE(co.ok());
  data::resetGlobals();
  for (db::File* f : {&SYS.file(), &GLT.file(), &IMG.file(), &PRE.file()}) ASSERT_TRUE(co.open(*f));
  APPDATAFOLDER = co.folder();
  DATAPATH = co.folder();
  USERID = "ABC";
  ASSERT_TRUE(co.addUser("ABC"));
  ASSERT_TRUE(co.addEmployee(20, "Worker", "Ann"));
  db::clear(SYS.file());
  if (!(db::set(SYS.file()) && db::next(SYS.file()))) {
    ASSERT_TRUE(db::add(SYS.file()));
  }
  SYS.LastJournalNo = 3;
  ASSERT_TRUE(db::put(SYS.file()));
  for (std::uint32_t employee : {20u, 20u, 0u}) {
    db::clear(GLT.file());
    ASSERT_TRUE(db::primeAutoNumber(GLT.KEYRECORDID));
    GLT.JournalNo = 3;
    GLT.CheckNo = "1001";
    GLT.EmployeeID = employee;
    ASSERT_TRUE(db::add(GLT.file()));
  }
  const std::string folder = cvnpr::PaycheckPdfFolder();
  ASSERT_TRUE(rt::writeFileAtomic(folder + "Paychecks.pdf", "%PDF all"));
  struct Case {
    const char* what;
    bool file;           // the check's file is there
    bool storeBlocked;   // the attachment store's folder cannot be made
    long rows;           // IMAGES rows added, the range row among them
    bool fileStays, combinedStays;
  };
  const Case cases[] = {
      {"the check's file is missing", false, false, 0, false, true},
      {"the store cannot keep it", true, true, 3, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(db::empty(IMG.file()));
    if (c.file) {
      ASSERT_TRUE(rt::writeFileAtomic(folder + "Paycheck #01001.pdf", "%PDF check"));
    }
    if (c.storeBlocked) {
      ASSERT_TRUE(rt::writeFileAtomic(co.folder() + "/Attachments", "not a folder"));
    }
    ui::Script s;
    s.run([] { cvnpr::AttachPaycheckPDFs(); });
    EXPECT_TRUE(s.ok()) << s.failure();
    EXPECT_EQ(db::records(IMG.file()), c.rows);
    EXPECT_EQ(rt::fileExists(folder + "Paycheck #01001.pdf"), c.fileStays);
    EXPECT_EQ(rt::fileExists(folder + "Paychecks.pdf"), c.combinedStays);
  }
}

}  // namespace
