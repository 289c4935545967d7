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
#include "platform/suite/attachment_store.h"
#include "tests/fixtures/company.h"
#include "tests/fixtures/test_folder.h"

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

// A row keeps the paycheck file's name in 250 characters: a file inside the company folder by its name
// below it, and one in a clerk's application-data folder outside the company by its name below that
// folder, whatever either folder's length (251 characters and more here): the store finds and keeps
// it from that name, and the printed check is removed once kept.
TEST(AttachPaycheckPdfs, AFileIsKeptByItsNameBelowTheCompanyOrTheApplicationDataFolderWhateverTheirLength) {
  testfx::Company co;
  ASSERT_TRUE(co.ok());
  data::resetGlobals();
  for (db::File* f : {&SYS.file(), &GLT.file(), &IMG.file(), &PRE.file()}) ASSERT_TRUE(co.open(*f));
  DATAPATH = co.folder();
  USERID = "ABC";
  ASSERT_TRUE(co.addUser("ABC"));
  ASSERT_TRUE(co.addEmployee(20, "Worker", "Ann"));
  db::clear(SYS.file());
  if (!(db::set(SYS.file()) && db::next(SYS.file()))) ASSERT_TRUE(db::add(SYS.file()));
  const std::string outside = testfx::MakeTestFolder("cvn-appdata");
  // an application-data folder outside the company whose paycheck file's name is 251 characters (the
  // folder, "/Tessaly/" (9) and "Paycheck #01001.pdf" (19)), or longer in a longer temporary folder
  const std::size_t used = outside.size() + 1 + 9 + 19;
  const std::string longAppData = outside + "/" + std::string(used < 250 ? 251 - used : 1, 'p');
  const std::size_t longName = longAppData.size() + 9 + 19;
  ASSERT_GE(longName, 251u);
  struct Case {
    const char* what;
    std::string appData;
    long rows;            // IMAGES rows added, the range row among them
    std::string kept;     // the name the check's rows keep
    bool fileStays, refused;
  };
  const Case cases[] = {
      {"inside the company folder", co.folder() + "/appdata", 2, "appdata/Tessaly/Paycheck #01001.pdf", false, false},
      {"outside it, 251 characters or more", longAppData, 2, "<AppData>/Tessaly/Paycheck #01001.pdf", false, false},
  };
  unsigned journal = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    db::clear(IMG.file());
    ASSERT_TRUE(db::empty(IMG.file()));
    APPDATAFOLDER = c.appData;
    db::clear(SYS.file());
    ASSERT_TRUE(db::set(SYS.file()) && db::next(SYS.file()));
    SYS.LastJournalNo = ++journal;
    ASSERT_TRUE(db::put(SYS.file()));
    db::clear(GLT.file());
    ASSERT_TRUE(db::primeAutoNumber(GLT.KEYRECORDID));
    GLT.JournalNo = static_cast<long>(journal);
    GLT.CheckNo = "1001";
    GLT.EmployeeID = 20;
    ASSERT_TRUE(db::add(GLT.file()));
    const std::string file = cvnpr::PaycheckPdfFolder() + "Paycheck #01001.pdf";
    ASSERT_TRUE(rt::makeFolder(cvnpr::PaycheckPdfFolder()));
    ASSERT_TRUE(rt::writeFileAtomic(file, "%PDF check"));
    ui::Script s;
    s.run([] { cvnpr::AttachPaycheckPDFs(); });
    EXPECT_TRUE(s.ok()) << s.failure();
    EXPECT_EQ(db::records(IMG.file()), c.rows);
    EXPECT_EQ(rt::fileExists(file), c.fileStays);
    EXPECT_EQ(s.shown("Paycheck Files Not Attached"), c.refused);
    if (c.refused)
      EXPECT_TRUE(s.shown("The file " + file + " is " + std::to_string(longName) +
                          " characters long, and a ledger line's attachment keeps at most 250"))
          << testing::PrintToString(s.transcript());
    if (!c.kept.empty()) {
      db::clear(IMG.file());
      ASSERT_TRUE(db::set(IMG.file()) && db::next(IMG.file()));
      EXPECT_EQ(IMG.FileName.clip(), c.kept);
      EXPECT_TRUE(rt::fileExists(suite::StoredAttachmentPath(IMG.RecordID, c.kept)));
    }
    ASSERT_TRUE(db::set(IMG.file()));
    while (db::next(IMG.file())) ASSERT_TRUE(db::del(IMG.file()));
  }
  testfx::RemoveTestFolder(outside);
}

}  // namespace
