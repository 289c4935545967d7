// Attachments of an employee: dropped files stored in the company folder, shown, and removed (the
// stored copy goes, the user's original stays), kept or dropped with the form; files that cannot be
// attached are named and skipped.
// Deleting an employee takes the child rows of every table along.
#include "cvnpr/employees/employee_form.h"
#include "cvnpr/employees/employee_lists.h"
#include "platform/rt/files.h"
#include "platform/suite/attachment_store.h"
#include "platform/suite/image_info.h"
#include "platform/ui/events.h"
#include "tests/cvnpr/employees_fixture.h"

namespace emptest {
namespace {

class AttachTest : public EmployeesTest {
 protected:
  void SetUp() override {
    EmployeesTest::SetUp();
    for (const char* t : {"PREMP", "IMAGES"}) ASSERT_TRUE(co.open(t)) << t;
    DATAPATH = co.folder();
    ASSERT_TRUE(addEmp(3, "Cole", "Cy", 1, [](PREMP_Record& e) { e.PayPeriods = 52; }));
  }
  std::vector<std::string> captions() {
    std::vector<std::string> v;
    db::clear(IMG);
    IMG.Type = "PREmp";
    IMG.NumericID = 3;
    if (db::set(IMG.KEYTYPENUMERICID, IMG.KEYTYPENUMERICID))
      while (db::next(IMG) && IMG.Type.clip() == "PREmp" && IMG.NumericID == 3) v.push_back(IMG.Caption.clip());
    return v;
  }
};

// The attachments dropped and removed go with the employee form's OK or Cancel: OK keeps the one left
// with its stored copy (the removed one's copy goes once its row's delete is stored); Cancel, asked to
// confirm, keeps neither row and no stored copy. The user's originals stay either way.
TEST_F(AttachTest, DroppedFilesAreStoredShownAndRemoved) {
  const std::string docs = co.folder() + "/docs";
  ASSERT_TRUE(rt::makeFolder(docs));
  ASSERT_TRUE(rt::writeFileAtomic(docs + "/Scan.PDF", "%PDF-1.4 test"));
  ASSERT_TRUE(rt::writeFileAtomic(docs + "/report.final.doc", "doc"));
  const std::string dropped = docs + "/Scan.PDF|" + docs + "/report.final.doc|" + docs + "/missing.txt|" + docs;
  auto storedCopies = [] {
    int stored = 0;
    for (const auto& e : rt::listFolder(suite::AttachmentFolder() + "/*")) {
      (void)e;
      ++stored;
    }
    return stored;
  };
  for (const bool ok : {false, true}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    PRE.EmployeeID = 3;
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    ui::Script s;
    s.on("UpdatePREmp")
        .tab("?Sheet", 10)
        .drop("?AttachList", dropped)
        .answer("Attach?", "&Yes")
        .answer("Not Attached", 1)
        .choose("?AttachList", 1)
        .expect("?AttachPreview", "~pdf.gif")
        .press("?AttachDelete")
        .answer("Confirm Delete", "&Yes")
        .press(ok ? "&OK" : "&Cancel");
    if (!ok) s.answer("Confirm Cancel", "&Yes");
    s.run([] {
      GLOBALREQUEST = fw::ChangeRecord;
      UpdatePREmp();
    });
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_TRUE(s.shown("these files"));
    EXPECT_TRUE(s.shown("missing.txt does not exist"));
    EXPECT_TRUE(s.shown("is a folder, not a file"));
    EXPECT_EQ(captions(), ok ? std::vector<std::string>{"report.final.doc"} : std::vector<std::string>{});
    EXPECT_TRUE(rt::fileExists(docs + "/Scan.PDF"));
    EXPECT_EQ(storedCopies(), ok ? 1 : 0);
  }
  EXPECT_EQ(cvnpr::EmployeeLists::AttachmentType("photo.jpeg"), "Bitmap");
  EXPECT_EQ(cvnpr::EmployeeLists::AttachmentType("README"), "Other");
}

TEST_F(AttachTest, PhotoMustBeAPictureAndIsStoredOnOk) {
  // A PNG header of 100 x 200 pixels, and a text file dressed as a picture.
  std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x64\0\0\0\xc8\x08\x02\0\0\0", 29);
  ASSERT_TRUE(rt::writeFileAtomic(co.folder() + "/me.png", png));
  ASSERT_TRUE(rt::writeFileAtomic(co.folder() + "/fake.jpg", "not a picture"));
  EXPECT_EQ(suite::ImageNaturalSize(co.folder() + "/me.png").width, 100);
  EXPECT_FALSE(suite::ImageNaturalSize(co.folder() + "/fake.jpg").ok());
  const suite::ImageSize fit = suite::FitImage({100, 200}, 134, 156);
  EXPECT_EQ(fit.width, 78);
  EXPECT_EQ(fit.height, 156);
  PRE.EmployeeID = 3;
  ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
  ui::Script s;
  s.on("UpdatePREmp")
      .tab("?Sheet", 2)
      .type("?PhotoFile", co.folder() + "/fake.jpg")
      .answer("Invalid Photo", 1)
      .expect("?PhotoFile", "")
      .type("?PhotoFile", co.folder() + "/missing.png")
      .answer("Invalid Photo", 1)
      .type("?PhotoFile", co.folder() + "/me.png")
      .press("&OK");
  s.run([] {
    GLOBALREQUEST = fw::ChangeRecord;
    UpdatePREmp();
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("is not a picture"));
  EXPECT_TRUE(s.shown("does not exist"));
  db::clear(IMG);
  IMG.Type = "Employee";
  IMG.NumericID = 3;
  ASSERT_TRUE(db::get(IMG.KEYTYPENUMERICID));
  EXPECT_EQ(IMG.Caption.clip(), "Employee Photograph");
  EXPECT_TRUE(rt::fileExists(suite::StoredAttachmentPath(IMG.RecordID, IMG.FileName.clip())));
}

TEST_F(AttachTest, DeletingAnEmployeeTakesItsChildRowsAlong) {
  for (const char* t : {"PREMPD", "PREMPS", "PREMPL", "PREMPDEP", "PREMPHST", "PRDDEP", "EXPIRE", "NOTES", "PRPRIOR",
                        "PRTRANS"})
    ASSERT_TRUE(co.open(t)) << t;
  ASSERT_TRUE(addEmp(4, "Dunn", "Di"));
  db::File* children[] = {&PRED.file(), &PRES.file(), &PREL.file(), &PREP.file(), &PREH.file(),
                          &PRDD.file(), &EXP.file(), &NOTE.file()};
  for (int emp : {3, 4})
    for (db::File* f : children) {
      db::clear(*f);
      f->fieldRef("EmployeeID").set(rt::Value(emp));
      ASSERT_TRUE(db::primeAutoNumber(f->desc().name == "EXPIRE" ? EXP.KEYEXPIREID
                                      : f == &PRED.file()       ? PRED.KEYRECORDID
                                      : f == &PRES.file()       ? PRES.KEYRECORDID
                                      : f == &PREL.file()       ? PREL.KEYRECORDID
                                      : f == &PREP.file()       ? PREP.KEYRECORDID
                                      : f == &PREH.file()       ? PREH.KEYRECORDID
                                      : f == &PRDD.file()       ? PRDD.KEYRECORDID
                                                                : NOTE.KEYRECORDID));
      if (f == &PRED.file()) PRED.Priority = static_cast<std::uint32_t>(emp);
      if (f == &PRES.file()) PRES.StateID = "UT";
      if (f == &PREL.file()) PREL.LocalityID = "L1";
      ASSERT_TRUE(db::add(*f)) << f->name() << " " << rt::error();
    }
  ui::Script s;
  s.on("BrowsePREmp").choose("?List", 1).press("&Delete").answer("Confirm Delete", "&Yes").press("Close");
  s.run(BrowsePREmp);
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_FALSE(employeeExists(3));
  for (db::File* f : children) {
    EXPECT_EQ(db::records(*f), 1) << f->name();   // employee 4's row only
    db::clear(*f);
    ASSERT_TRUE(db::set(*f));
    ASSERT_TRUE(db::next(*f));
    EXPECT_EQ(f->fieldRef("EmployeeID").get().toLong(), 4) << f->name();
  }
}

}  // namespace
}  // namespace emptest
