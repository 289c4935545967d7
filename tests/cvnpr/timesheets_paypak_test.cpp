// Pay packages applied to a timesheet.
#include <filesystem>

#include "cvnpr/timesheets/pay_packages.h"
#include "platform/framework/file_manager.h"
#include "platform/ui/events.h"
#include "platform/ui/headless.h"
#include "tests/cvnpr/timesheets_fixture.h"

namespace tstest {
namespace {

class PayPackageTest : public TimesheetTest {
 protected:
  void SetUp() override {
    TimesheetTest::SetUp();
    for (const char* t : {"PRPAYPAK", "PRPAYITM", "PROTHER", "PRSTWC", "PREMP"}) ASSERT_TRUE(co.open(t)) << t;
    ASSERT_TRUE(co.addEmployee(7, "Smith", "Ann", 1, [](PREMP_Record& e) {
      e.WComp = "8810";
      e.WCompState = "UT";
      e.DefaultAccount = "5000";
      e.OvertimeRate = 30;
    }));
    pack(1, "Crew pay");
    item(1, "Base", 20, "Hour");
    item(1, "Lead premium", 25, "Hour");
    item(1, "Per diem", 150, "Day");
    item(1, "Bonus", 0, "Week", 5);    // a taxable other-pay type with its own compensation code
    item(1, "Gone", 10, "Mile", 6);    // its other-pay type no longer exists
    db::clear(PRO.file());
    PRO.RecordID = 5;
    PRO.TimesheetType = 3;
    PRO.WCompCode = "9999";
    PRO.WCState = "No";                // none: the employee's state
    ASSERT_TRUE(db::add(PRO.file()));
    db::clear(PRSW.file());
    PRSW.StateID = "UT";
    PRSW.WCID = "8810";
    PRSW.EmployerRate = 2.5;
    ASSERT_TRUE(db::add(PRSW.file()));
    ASSERT_TRUE(addHeader(80, 7));
  }
  void pack(unsigned id, const char* name) {
    db::clear(PRPP.file());
    PRPP.RecordID = id;
    PRPP.Description = name;
    ASSERT_TRUE(db::add(PRPP.file()));
  }
  void item(unsigned pack, const char* name, double rate, const char* unit, unsigned payType = 0) {
    db::clear(PRPI.file());
    db::primeAutoNumber(PRPI.KEYRECORDID);
    PRPI.PayPakID = pack;
    PRPI.Description = name;
    PRPI.Rate = rate;
    PRPI.UnitName = unit;
    PRPI.PayType = payType;
    ASSERT_TRUE(db::add(PRPI.file()));
  }
};

TEST_F(PayPackageTest, OneLinePerItemWithUnitsRatesAndCodes) {
  auto q = cvnpr::PayPakUnits(1);
  EXPECT_EQ(q.items[0], 2);
  EXPECT_EQ(q.rate[0], rt::Decimal(45));
  EXPECT_EQ(q.items[1], 1);
  q.quantity[0] = 8;
  q.quantity[1] = 3;
  q.rate[1] = 160;   // the single day item's rate as the user changed it
  std::string shown;
  ui::Script s;
  s.answer("Pay Package", "OK");
  int result = -1;
  s.run([&] {
    PRTH.TimesheetID = 80;
    PRTH.EmployeeID = 7;
    PRTH.BatchID = "3";
    PRE.EmployeeID = 7;
    fw::access(PRE.file()).Open();
    db::get(PRE.KEYEMPLOYEEID);
    result = cvnpr::ApplyPayPackage(1, q, "");
    fw::access(PRE.file()).Close();
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("\"Gone\" no longer exists"));
  EXPECT_EQ(result, 3);
  EXPECT_EQ(linesOf(80).size(), 4u);
  std::vector<std::string> got;
  db::clear(PRTD.file());
  PRTD.TimesheetID = 80;
  ASSERT_TRUE(db::set(PRTD.KEYTIMESHEETID, PRTD.KEYTIMESHEETID));
  while (db::next(PRTD.file()) && PRTD.TimesheetID == 80)
    got.push_back(std::to_string(int(PRTD.RecordType)) + " " + std::to_string(int(PRTD.InputOrder)) + " " +
                  PRTD.Amount.value().toString(2) + " " + PRTD.RegHours.value().toString(2) + " " + PRTD.WCID.clip() + "/" +
                  PRTD.WCState.clip() + " " + std::to_string(PRTD.WCEmplrRate) .substr(0, 4) + " " + PRTD.GLAccount.clip());
  EXPECT_EQ(got, (std::vector<std::string>{"6 1 160.00 8.00 8810/UT 2.50 5000", "6 2 200.00 8.00 8810/UT 2.50 5000",
                                           "6 3 480.00 3.00 8810/UT 2.50 5000", "3 4 0.00 0.00 9999/UT 0.00 5000"}));
}

// "Force WC Code Match": the package's other-pay line keeps the marked employee's code and state (with
// their rate), not its pay type's 9999.
TEST_F(PayPackageTest, ForcedWCCodeHoldsOnThePackagesLines) {
  PRE.EmployeeID = 7;
  ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
  PRE.WCExempt = 1;
  ASSERT_TRUE(db::put(PRE.file()));
  auto q = cvnpr::PayPakUnits(1);
  q.quantity[0] = 8;
  q.quantity[1] = 3;
  ui::Script s;
  s.answer("Pay Package", "OK");
  s.run([&] {
    PRTH.TimesheetID = 80, PRTH.EmployeeID = 7, PRTH.BatchID = "3";
    PRE.EmployeeID = 7;
    fw::access(PRE.file()).Open();
    db::get(PRE.KEYEMPLOYEEID);
    cvnpr::ApplyPayPackage(1, q, "");
    fw::access(PRE.file()).Close();
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  int lines = 0;
  db::clear(PRTD.file());
  PRTD.TimesheetID = 80;
  ASSERT_TRUE(db::set(PRTD.KEYTIMESHEETID, PRTD.KEYTIMESHEETID));
  while (db::next(PRTD.file()) && PRTD.TimesheetID == 80) {
    ++lines;
    EXPECT_EQ(PRTD.WCID.clip() + "/" + PRTD.WCState.clip(), "8810/UT") << int(PRTD.RecordType);
    EXPECT_DOUBLE_EQ(PRTD.WCEmplrRate, 2.5) << int(PRTD.RecordType);
  }
  EXPECT_EQ(lines, 4);   // three salary items and the bonus (the missing type is left out)
}

TEST_F(PayPackageTest, AppliedThroughItsWindowToAJob) {
  ASSERT_TRUE(co.open("JCHEADER"));
  db::clear(JCH.file());
  JCH.JobID = "J7";
  ASSERT_TRUE(db::add(JCH.file()));
  // a job id that no job has opens the job list, whose choice replaces it
  const auto jobList = cvnpr::FindExport("BROWSEJCHEADER");
  cvnpr::RegisterExport("BROWSEJCHEADER", "", [] {
    JCH.JobID = "J7";
    GLOBALRESPONSE = db::get(JCH.KEYJOBID) ? 1 : 2;
  });
  ui::Script s;
  s.on("SelectPayPak").choose("?List", 2).press("?Apply").type("?Quantity1", "8").type("?JobID", "J9")
      .expect("?JobID", "J7").press("?Proceed");
  s.answer("Pay Package", "OK");
  s.run([] {
    PRTH.TimesheetID = 80;
    PRTH.EmployeeID = 7;
    PRTH.BatchID = "3";
    fw::access(PRE.file()).Open();
    PRE.EmployeeID = 7;
    db::get(PRE.KEYEMPLOYEEID);
    SelectPayPak();
    fw::access(PRE.file()).Close();
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(cvnpr::PayPakResult.load(), 3);
  db::clear(PRTD.file());
  PRTD.TimesheetID = 80;
  ASSERT_TRUE(db::set(PRTD.KEYTIMESHEETID, PRTD.KEYTIMESHEETID) && db::next(PRTD.file()));
  EXPECT_EQ(PRTD.JobID.clip(), "J7");
  EXPECT_EQ(PRTD.DetailType.clip(), "Job");
  EXPECT_EQ(PRTD.Amount.value(), rt::Decimal(160));
  cvnpr::RegisterExport("BROWSEJCHEADER", "", jobList);
}

}  // namespace
// The package tree on both drivers: packages start collapsed (the employee's default highlighted);
// Ctrl+Right and the node's mark open one with its items under it, Ctrl+Left closes it, and an item's
// row applies its package.
class PayPackageTreeTest : public PayPackageTest, public ::testing::WithParamInterface<ui::Script::Mode> {};

TEST_P(PayPackageTreeTest, PackagesOpenAndCloseWithTheirItems) {
  if (GetParam() == ui::Script::Mode::Qt) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  pack(2, "Yard pay");
  item(2, "Yard", 18, "Hour");
  const bool qt = GetParam() == ui::Script::Mode::Qt;
  const std::string png = (std::filesystem::current_path() / (qt ? "cvn_paypak_tree_qt.png" : "cvn_paypak_tree.png")).string();
  ui::Script s(GetParam());
  s.on("SelectPayPak")
      .expectRow("?List", 0, "3")
      .expectRow("?List", 2, "Crew pay")
      .expectRow("?List", 3, "Yard pay")
      .choose("?List", 2)
      .key(ui::Key::Ctrl + ui::Key::Right, "?List")
      .expectRow("?List", 0, "8")
      .expectRow("?List", 3, "Base - 20.00 per Hour")
      .expectRow("?List", 7, "Gone - 10.000 per Mile")
      .expectRow("?List", 8, "Yard pay")
      .snapshot(png)
      .key(ui::Key::Ctrl + ui::Key::Left, "?List")
      .expectRow("?List", 0, "3")
      .post(ui::Event::Expanded, "?List")   // the highlighted package's mark
      .expectRow("?List", 0, "8")
      .choose("?List", 4)                   // an item: its package is applied
      .press("?Apply")
      .expectState("?Quantities", true, true)
      .press("?Cancel2");
  s.run([] {
    PRTH.TimesheetID = 80;
    PRTH.EmployeeID = 7;
    SelectPayPak();
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(cvnpr::PayPakResult.load(), 0);
}

INSTANTIATE_TEST_SUITE_P(Drivers, PayPackageTreeTest, ::testing::Values(ui::Script::Mode::Headless, ui::Script::Mode::Qt),
                         [](const auto& i) { return i.param == ui::Script::Mode::Qt ? std::string("Qt") : std::string("Headless"); });

}  // namespace tstest
