// The employee form's tab lists: tags of notes and history (all rows of the employee, not only the
// page; history tags dropped on a tab change), automatic history rows guarded, the Canadian layout,
// and the letter-case popup of a name entry.
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "cvnpr/employees/employee_form.h"
#include "platform/suite/misc_services.h"
#include "platform/ui/window.h"
#include "platform/suite/letter_case.h"
#include "platform/ui/events.h"
#include "tests/cvnpr/employees_fixture.h"

namespace emptest {
namespace {

class ListsTest : public EmployeesTest {
 protected:
  void SetUp() override {
    EmployeesTest::SetUp();
    for (const char* t : {"PREMP", "NOTES", "PREMPHST"}) ASSERT_TRUE(co.open(t)) << t;
    ASSERT_TRUE(addEmp(6, "Ford", "Flo"));
    ASSERT_TRUE(addEmp(7, "Gray", "Gus"));
  }
  static void addNote(std::uint16_t emp, int i) {
    db::clear(NOTE);
    ASSERT_TRUE(db::primeAutoNumber(NOTE.KEYRECORDID));
    NOTE.EmployeeID = emp;
    NOTE.Heading = "Note " + std::to_string(i);
    ASSERT_TRUE(db::add(NOTE)) << rt::error();
  }
  static void addHistory(std::uint16_t emp, const char* type) {
    db::clear(PREH);
    ASSERT_TRUE(db::primeAutoNumber(PREH.KEYRECORDID));
    PREH.EmployeeID = emp;
    PREH.Type = type;
    ASSERT_TRUE(db::add(PREH)) << rt::error();
  }
  void runChange(ui::Script& s, int id) {
    PRE.EmployeeID = static_cast<std::uint16_t>(id);
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    s.run([] {
      GLOBALREQUEST = fw::ChangeRecord;
      UpdatePREmp();
    });
  }
};

TEST_F(ListsTest, TagAllReachesEveryRowAndTabChangeDropsHistoryTags) {
  for (int i = 1; i <= 40; ++i) addNote(6, i);
  addNote(7, 99);
  addHistory(6, "Auto");
  long notesTagged = -1, historyTagged = -1, historyAfterTab = -1;
  suite::setMiscHandler([&](const suite::MiscCall& call) {
    // the Print buttons: a moment inside the open form to read the shared queues
    if (call.entry != "LIMITPRINTNOTES") return;
    if (call.text == "Employee 6") notesTagged = TAGQUE2.records();
    else if (historyTagged < 0) historyTagged = TAGQUE.records();
    else historyAfterTab = TAGQUE.records();
  });
  ui::Script s;
  s.on("UpdatePREmp")
      .tab("?Sheet", 8)
      .press("?NoteTagAll")
      .press("?NotePrint")
      .tab("?Sheet", 9)
      .press("?HistTagAll")
      .press("?HistPrint")
      .tab("?Sheet", 8)
      .tab("?Sheet", 9)
      .press("?HistPrint")
      .choose("?HistList", 1)
      .press("?HistDelete")   // an automatic row is refused
      .answer("Cannot Delete", 1)
      .press("&Cancel");
  runChange(s, 6);
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(notesTagged, 40);
  EXPECT_EQ(historyTagged, 1);
  EXPECT_EQ(historyAfterTab, 0);
  EXPECT_EQ(TAGQUE2.records(), 0);   // emptied when the form closes
  EXPECT_TRUE(s.shown("This automatic entry cannot be deleted."));
  EXPECT_EQ(db::records(PREH), 1);
}

TEST_F(ListsTest, CanadianLayoutAndLetterCasePopup) {
  COUNTRY = "Canada";
  ui::Script s;
  s.on("UpdatePREmp")
      .expect("?PRE:City:Prompt", "City")
      .tab("?Sheet", 2)
      .expect("?PRE:SSN:Prompt", "Social Insurance #")
      .tab("?Sheet", 3)
      .expect("?PRE:TaxState:Prompt", "Tax Province")
      // the dependants claimed for the provincial tax reduction, beside the TD1 claim
      .expect("?PRE:StateExempt:Prompt", "Dependants")
      .expectState("?PRE:StateExempt", true, true)
      .expectState("?PRE:FedExempt", false, true)
      .tab("?Sheet", 1)
      .key(ui::Key::CtrlMouseLeft, "?PRE:FirstName")
      .popup(3)   // ALL CAPS
      .key(ui::Key::CtrlMouseLeft, "?PRE:FirstName")
      .popup(1)   // small text again
      .press("&Cancel");
  runChange(s, 6);
  ASSERT_TRUE(s.ok()) << s.failure();
  // The first popup marked "small text" (nothing stored, no property); the choice is stored.
  bool firstMarked = false;
  for (const auto& line : s.transcript())
    if (line.find("\x95 small text") != std::string::npos) firstMarked = true;
  EXPECT_TRUE(firstMarked);
  EXPECT_EQ(GETCASE("000PRE:FirstName"), "DEF");
}

// "View Highlighted Payment" shows the highlighted transaction of the payment history (highest id
// first) through the misc module's payment view.
TEST_F(ListsTest, ViewHighlightedPaymentShowsThatTransaction) {
  ASSERT_TRUE(co.open("PRTRANS"));
  ASSERT_TRUE(co.addTransaction(11, 6, [](PRTRANS_Record& t) { t.CheckNo = "1001"; }));
  ASSERT_TRUE(co.addTransaction(12, 6, [](PRTRANS_Record& t) { t.CheckNo = "1002"; }));
  suite::clearMiscCalls();
  ui::Script s;
  s.on("UpdatePREmp").tab("?TabHistory").choose("?PayList", 2).press("?PayView").close();
  runChange(s, 6);
  ASSERT_EQ(s.failure(), "");
  EXPECT_FALSE(s.shown("has not been defined"));
  std::vector<suite::MiscCall> views;
  for (const suite::MiscCall& c : suite::miscCalls())
    if (c.entry == "OVVIEWPRTRANS") views.push_back(c);
  ASSERT_EQ(views.size(), 1u);
  EXPECT_EQ(views[0], (suite::MiscCall{"OVVIEWPRTRANS", "1001", 11}));
}

// Flo's payment history: check 1001, and check 1002 voided with its reversal 1002:1 (both marked voided).
void addListsVoidedCheckHistory(testfx::Company& co) {
  ASSERT_TRUE(co.open("PRTRANS"));
  ASSERT_TRUE(co.addTransaction(11, 6, [](PRTRANS_Record& t) { t.CheckNo = "1001"; }));
  ASSERT_TRUE(co.addTransaction(12, 6, [](PRTRANS_Record& t) {
    t.CheckNo = "1002";
    t.Voided = 1;
  }));
  ASSERT_TRUE(co.addTransaction(13, 6, [](PRTRANS_Record& t) {
    t.CheckNo = "1002:1";
    t.Voided = 1;
  }));
}

// The payment history's legend "Timesheet has been voided" has its swatch, and a voided check and its
// reversal (both marked voided) are drawn in that colour; the other checks as every row.
TEST_F(ListsTest, VoidedChecksAreDrawnInTheLegendsColour) {
  addListsVoidedCheckHistory(co);
  if (HasFatalFailure()) return;
  // what the form shows, read when View Highlighted Payment is pressed (on the form's own thread)
  long swatch = -2;
  std::vector<long> rowColours;
  const suite::MiscHandler was = suite::setMiscHandler([&](const suite::MiscCall& c) {
    if (c.entry != "OVVIEWPRTRANS") return;
    ui::Window* w = ui::Window::current();
    if (!w) return;
    if (const ui::Control* sw = w->find("?VoidIcon")) swatch = sw->bg;
    if (const ui::Control* list = w->find("?PayList"))
      for (long row = 1; row <= 3; ++row)
        for (int col : {2, 6, 9}) rowColours.push_back(list->cellColour(row, col).bg);
  });
  ui::Script s;
  s.on("UpdatePREmp")
      .tab("?TabHistory")
      .expectRow("?PayList", 0, "3")
      .expect("?VoidLegend", "Timesheet has been voided")
      .press("?PayView")
      .close();
  runChange(s, 6);
  suite::setMiscHandler(was);
  ASSERT_EQ(s.failure(), "");
  EXPECT_NE(swatch, -1);   // a colour, not the window's
  // rows by the highest id first: the reversal, the voided check, then the check left alone
  const long v = swatch;
  EXPECT_EQ(rowColours, (std::vector<long>{v, v, v, v, v, v, -1, -1, -1}));
}

// The same tab on the Qt widgets, its picture for a look.
TEST_F(ListsTest, VoidedChecksOnTheQtWidgets) {
  addListsVoidedCheckHistory(co);
  if (HasFatalFailure()) return;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ui::Script q(ui::Script::Mode::Qt);
  q.on("UpdatePREmp")
      .tab("?TabHistory")
      .expectRow("?PayList", 0, "3")
      .snapshot((std::filesystem::current_path() / "cvn_employee_payment_history.png").string())
      .close();
  q.run([] {   // on the form's own thread (Qt: a procedure thread with buffers of its own)
    fw::access(PRE.file()).Open();
    fw::access(PRTR.file()).Open();
    PRE.EmployeeID = 6;
    db::get(PRE.KEYEMPLOYEEID);
    GLOBALREQUEST = fw::ChangeRecord;
    UpdatePREmp();
    fw::access(PRTR.file()).Close();
    fw::access(PRE.file()).Close();
  });
  EXPECT_EQ(q.failure(), "");
}

}  // namespace
}  // namespace emptest
