// The timesheet's Notes and Attachments tabs, headless and on the Qt widgets: the notes of the
// timesheet listed and tagged, files dropped and attached with their captions, the captions of the
// tabs that hold something in bold, and the notes and attachments of a new timesheet that is
// cancelled removed with it.
#include <filesystem>

#include "platform/framework/file_manager.h"
#include "platform/rt/files.h"
#include "platform/rt/ini.h"
#include "platform/suite/misc_services.h"
#include "platform/ui/events.h"
#include "platform/ui/headless.h"
#include "platform/ui/window.h"
#include "tests/cvnpr/timesheets_fixture.h"

namespace tstest {
namespace {

class TimesheetNotesTest : public TimesheetTest, public ::testing::WithParamInterface<ui::Script::Mode> {
 protected:
  void SetUp() override {
    TimesheetTest::SetUp();
    if (GetParam() == ui::Script::Mode::Qt) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    for (const char* t : {"NOTES", "IMAGES"}) ASSERT_TRUE(co.open(t)) << t;
    ASSERT_TRUE(co.open("PREMP") && co.addEmployee(7, "Lee", "Ann"));
    cvnpr::RegisterExport("UpdatePRTimDetDaily", "", [] { GLOBALRESPONSE = 2; });
  }
  void TearDown() override {
    suite::setMiscHandler({});
    TimesheetTest::TearDown();
  }
  bool addNote(unsigned long ts, const char* heading) {
    db::clear(NOTE);
    if (!db::primeAutoNumber(NOTE.KEYRECORDID)) return false;
    NOTE.Filename = "PRTimHd";
    NOTE.EntityID = std::to_string(ts);
    NOTE.EmployeeID = 7;
    NOTE.Date = kEnd;
    NOTE.Heading = heading;
    NOTE.Note = std::string("About ") + heading;
    return db::add(NOTE.file());
  }
  long count(db::File& f) { return db::records(f); }
  static void open(int request, unsigned long ts) {
    fw::access(PRB.file()).Open();
    fw::access(PRTH.file()).Open();
    PRB.BatchID = 3;
    db::get(PRB.KEYBATCHID);
    if (ts) {
      PRTH.TimesheetID = ts;
      db::get(PRTH.KEYTIMESHEETID);
    }
    GLOBALREQUEST = request;
    UpdatePRTimHd();
    fw::access(PRTH.file()).Close();
    fw::access(PRB.file()).Close();
  }
  std::string png(const char* name) {
    return (std::filesystem::current_path() / (std::string(name) + (GetParam() == ui::Script::Mode::Qt ? "_qt.png" : ".png")))
        .string();
  }
};

TEST_P(TimesheetNotesTest, NotesAreListedTaggedAndMarkTheirTab) {
  ASSERT_TRUE(addHeader(40, 7));
  ASSERT_TRUE(addLine(40, 3, kEnd, "0", "0", 0, "25.00"));
  ASSERT_TRUE(addNote(40, "Gate"));
  ASSERT_TRUE(addNote(40, "Boots"));
  ASSERT_TRUE(addNote(41, "Other sheet"));
  // the tab captions' weights, read when the notes editor opens on the form's thread
  int notesWeight = 0, otherWeight = 0, salaryWeight = 0, attachWeight = 0;
  bool seen = false;
  std::string editorOwner;
  suite::setMiscHandler([&](const suite::MiscCall& c) {
    if (c.entry != "UPDATENOTES") return;
    editorOwner = JOBFIELD.clip() + " " + REPORTFILTER.clip();
    if (ui::Window* w = ui::Window::current(); w && w->name() == "UpdatePRTimHd") {
      seen = true;
      notesWeight = w->at("?TabNotes").font.style;
      otherWeight = w->at("?TabOtherPay").font.style;
      salaryWeight = w->at("?TabSalary").font.style;
      attachWeight = w->at("?TabAttachments").font.style;
    }
  });
  ui::Script s(GetParam());
  s.on("UpdatePRTimHd")
      .tab("?TabNotes")
      .expectState("?List", false, true)
      .expectRow("?NoteList", 0, "2")
      .expectRow("?NoteList", 1, "|3/14/2015|Gate|About Gate")
      .expectRow("?NoteList", 2, "|3/14/2015|Boots|About Boots")
      .expectVisibleRows("?NoteList", 2)
      .expectState("?SendTo", true, true)
      .choose("?NoteList", 2)
      .press("?DasTag")
      .expectRow("?NoteList", 2, "*|3/14/2015|Boots|About Boots")
      .press("?DasTagAll")
      .expectRow("?NoteList", 1, "*|3/14/2015|Gate|About Gate")
      .press("?DasUntagAll")
      .expectRow("?NoteList", 1, "|3/14/2015|Gate|About Gate")
      .press("?DasTag")
      .press("?Insert:4")
      .snapshot(png("cvn_timesheet_notes"))
      .press("?Cancel");
  s.run([] { open(2, 40); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(editorOwner, "PRTimHd 40");
  EXPECT_TRUE(seen);
  EXPECT_EQ(notesWeight, 700);
  EXPECT_EQ(otherWeight, 700);
  EXPECT_EQ(salaryWeight, 400);
  EXPECT_EQ(attachWeight, 400);
  EXPECT_EQ(count(NOTE.file()), 3);   // a changed timesheet keeps its notes when cancelled
}

TEST_P(TimesheetNotesTest, DroppedFilesAreAttachedOnlyOnTheAttachmentsTab) {
  ASSERT_TRUE(addHeader(40, 7));
  const std::string docs = co.folder() + "/docs";
  ASSERT_TRUE(rt::makeFolder(docs));
  ASSERT_TRUE(rt::writeFileAtomic(docs + "/scan.2024.jpg", "not really a picture"));
  ASSERT_TRUE(rt::writeFileAtomic(docs + "/report.pdf", "%PDF-1.4 test"));
  rt::putIni("Tessaly Corvane", "AttachmentCaption", "E", co.folder() + "/CVSetup.ini");
  ui::Script s(GetParam());
  ui::Script::On on = s.on("UpdatePRTimHd");
  on.tab("?TabNotes").drop("?NoteList", docs + "/report.pdf");  // not here: nothing happens
  on.tab("?TabAttachments");
  on.drop("?AttachList", docs + "/scan.2024.jpg|" + docs + "/report.pdf")
      .answer("Attach?", "&Yes")
      .expectRow("?AttachList", 1, "Timesheet for Emp. (7) A. Lee|Bitmap")
      .expectRow("?AttachList", 2, "Timesheet for Emp. (7) A. Lee|PDF")
      .choose("?AttachList", 2);
  if (GetParam() == ui::Script::Mode::Headless) on.expect("?AttachPreview", "~pdf.gif");   // the model's picture
  on
      .snapshot(png("cvn_timesheet_attachments"))
      .press("?DeleteImage")
      .answer("Confirm Delete", "&Yes")
      .expectRow("?AttachList", 0, "1")
      .press("?Cancel");
  s.run([] { open(2, 40); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("these files"));
  EXPECT_EQ(count(IMG.file()), 1);
  db::set(IMG.file());
  ASSERT_TRUE(db::next(IMG.file()));
  EXPECT_EQ(IMG.Type.clip(), "PRTimHd");
  EXPECT_EQ(long(IMG.NumericID), 40);
}

TEST_P(TimesheetNotesTest, CancellingANewTimesheetRemovesItsNotesAndAttachments) {
  const std::string file = co.folder() + "/card.txt";
  ASSERT_TRUE(rt::writeFileAtomic(file, "time card"));
  // the notes editor files a note under the owner the form names
  suite::setMiscHandler([](const suite::MiscCall& c) {
    if (c.entry != "UPDATENOTES" || JOBFIELD.clip() != "PRTimHd") return;
    db::clear(NOTE);
    db::primeAutoNumber(NOTE.KEYRECORDID);
    NOTE.Filename = "PRTimHd";
    NOTE.EntityID = REPORTFILTER.clip();
    NOTE.Heading = "New";
    db::add(NOTE.file());
  });
  ASSERT_TRUE(addNote(99, "Someone else's"));
  ui::Script s(GetParam());
  s.on("UpdatePRTimHd")
      .type("?ENTEREDEMPLOYEE", "7")
      .tab("?TabNotes")
      .key(ui::Key::Insert, "?NoteList")
      .tab("?TabAttachments")
      .drop("?AttachList", file)
      .answer("Attach?", "&Yes")
      .expectRow("?AttachList", 1, "card.txt|TXT")
      .press("?Cancel").answer("Confirm Cancel", "&Yes");
  s.run([] { open(1, 0); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(count(NOTE.file()), 1);   // only the other timesheet's note is left
  EXPECT_EQ(count(IMG.file()), 0);
  EXPECT_TRUE(rt::fileExists(file));  // the user's own file stays
}

INSTANTIATE_TEST_SUITE_P(Drivers, TimesheetNotesTest, ::testing::Values(ui::Script::Mode::Headless, ui::Script::Mode::Qt),
                         [](const auto& i) { return i.param == ui::Script::Mode::Qt ? std::string("Qt") : std::string("Headless"); });

}  // namespace
}  // namespace tstest
