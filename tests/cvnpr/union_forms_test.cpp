// The unions list and form, the global pay increase and the union transactions, as a payroll clerk
// uses them: the main flows run headless and on the Qt widgets (offscreen), each window pictured.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "cvnpr/exports.h"
#include "cvnpr/union/union_forms.h"
#include "platform/data/globals.h"
#include "platform/data/tables/employee.h"
#include "platform/data/tables/employee_children.h"
#include "platform/data/tables/payroll_activity.h"
#include "platform/data/tables/payroll_setup.h"
#include "platform/data/tables/suite.h"
#include "platform/framework/globals.h"
#include "platform/rt/errors.h"
#include "platform/ui/events.h"
#include "platform/ui/headless.h"
#include "tests/fixtures/company.h"
#include "tests/fixtures/raw_sql.h"

namespace {

using Mode = ui::Script::Mode;

class UnionFormsTest : public ::testing::TestWithParam<Mode> {
 protected:
  testfx::Company co;

  void SetUp() override {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ASSERT_TRUE(co.ok());
    data::resetGlobals();
    USERID = "ABC";
    GLO.LOGUSERACTIVITY = 2;
    for (db::File* f : {&PRUH.file(), &PRUT.file(), &PRE.file(), &PREH.file(), &USL.file(), &PRTR.file(),
                        &PRUNTR.file(), &PRDET.file(), &PRF.file(), &SYS.file()})
      ASSERT_TRUE(co.open(*f));
    ASSERT_TRUE(co.addUser("ABC", 1, 1, "11111111111111111111", [](USERFILE_Record& u) {
      u.EditUnions = 1;
      u.FirstName = "Ann";
      u.LastName = "Clerk";
    }));
    GLOBALREQUEST = 0;
    GLOBALRESPONSE = 0;
  }
  void TearDown() override { data::resetGlobals(); }

  static std::string picture(const char* name) {
    return (std::filesystem::temp_directory_path() / (std::string("cvn_union_") + name + ".png")).string();
  }
  static void addUnion(std::uint16_t id, const char* name) {
    db::clear(PRUH);
    PRUH.UnionID = id;
    PRUH.Description = name;
    ASSERT_TRUE(db::add(PRUH)) << rt::error();
  }
  static void addTable(std::uint16_t id, const char* unionText, const char* name, const char* job = "") {
    db::clear(PRUT);
    PRUT.TableID = id;
    PRUT.UnionID = unionText;
    PRUT.Description = name;
    PRUT.JobID = job;
    ASSERT_TRUE(db::add(PRUT)) << rt::error();
  }
  void addMember(std::uint16_t id, const char* last, std::uint16_t table, double reg, double ovt, double prem) {
    ASSERT_TRUE(co.addEmployee(id, last, "Pat", 1, [&](PREMP_Record& e) {
      e.DefaultUnion = table;
      e.RegularRate = reg;
      e.OvertimeRate = ovt;
      e.PremiumRate = prem;
      e.FullName = std::string("Pat ") + last;
    }));
  }
  static std::vector<std::string> logTexts() {
    std::vector<std::string> out;
    db::clear(USL);
    if (db::set(USL.file()))
      while (db::next(USL)) out.push_back(USL.Area.clip() + ": " + USL.Text.clip());
    return out;
  }
  static std::string rates(std::uint16_t id) {
    db::clear(PRE);
    PRE.EmployeeID = id;
    if (!db::get(PRE.KEYEMPLOYEEID)) return "none";
    return rt::Decimal::fromDouble(PRE.RegularRate, 4).toString() + "/" +
           rt::Decimal::fromDouble(PRE.OvertimeRate, 4).toString() + "/" +
           rt::Decimal::fromDouble(PRE.PremiumRate, 4).toString();
  }
  static long historyRows() {
    long n = 0;
    db::clear(PREH);
    if (db::set(PREH.file()))
      while (db::next(PREH)) ++n;
    return n;
  }
};

// A union added, its tables listed (a job fringe table under no union), changed without a change, and
// deleted after "&No" then "&Yes"; the log holds exactly what happened.
TEST_P(UnionFormsTest, UnionsAreAddedListedAndDeletedWithTheirLogRows) {
  addTable(12, "5", "Journeyman");
  addTable(13, "", "Job 100 Craft C1", "100");
  ui::Script s(GetParam());
  s.on("BrowsePRUnHd").snapshot(picture("list")).expectState("?SendTo", true, false).press("&Insert");
  s.on("UpdatePRUnHd").type("?PRUH:UnionID", "5").type("?PRUH:Description", "Carpenters")
      .expectRows("?List", {"12|Journeyman"}).snapshot(picture("form")).press("OK");
  s.on("BrowsePRUnHd").expectRows("?List", {"5|Carpenters"}).press("&Change");
  s.on("UpdatePRUnHd").expect("?PRUH:Description", "Carpenters").press("OK");
  s.on("BrowsePRUnHd").press("&Delete").answer("Confirm Delete", "&No").press("&Delete")
      .answer("Confirm Delete", "&Yes");
  s.on("BrowsePRUnHd").expectRows("?List", {}).press("Close");
  s.run([] { BrowsePRUnHd(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(logTexts(), (std::vector<std::string>{"Setup Payroll Unions: Added Union (5) Carpenters",
                                                  "Setup Payroll Unions: Deleted Union (5) Carpenters"}));
}

// The global pay increase: 3% proposed on the highlighted table, one employee untagged, Apply writes
// the tagged one's rates and history, and the table then shows as raised.
TEST_P(UnionFormsTest, GlobalIncreaseRaisesTheTaggedEmployeesOfTheTable) {
  addUnion(1, "Carpenters");
  addTable(10, "1", "Journeyman");
  addMember(101, "Able", 10, 20, 30, 0);
  addMember(102, "Baker", 10, 15.5, 23.25, 0);
  addMember(103, "Cole", 11, 40, 60, 0);   // another table
  ui::Script s(GetParam());
  s.on("GlobalPayIncrease")
      .expectRows("?EmployeeList", {"|101|Pat Able|20.00|30.00|0.00|20.00|30.00|0.00",
                                    "|102|Pat Baker|15.50|23.25|0.00|15.50|23.25|0.00"})
      .type("?PercentIncrease", "3")
      .expectRows("?EmployeeList", {"|101|Pat Able|20.00|30.00|0.00|20.60|30.90|0.00",
                                    "|102|Pat Baker|15.50|23.25|0.00|15.97|23.95|0.00"})
      .choose("?EmployeeList", 2).press("Tag / Untag").snapshot(picture("increase"))
      .press("Apply Pay Increase to Tagged Employees").answer("Process Complete", "OK")
      .expectState("Apply Pay Increase to Tagged Employees", true, false)
      .expect("?EmployeesPrompt", "Pay Increases have already been applied to employees whose Fringe Benefit "
                                  "Table matches the highlighted table:")
      .press("&Close");
  s.run([] { GlobalPayIncrease(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("The system changed the pay rates of 1 employee."));
  EXPECT_EQ(rates(101), "20.6/30.9/0");
  EXPECT_EQ(rates(102), "15.5/23.25/0");
  ASSERT_EQ(historyRows(), 1);
  db::clear(PREH);
  ASSERT_TRUE(db::set(PREH.file()) && db::next(PREH));
  EXPECT_EQ(PREH.EmployeeID, 101);
  EXPECT_EQ(PREH.Type.clip(), "Auto");
  EXPECT_EQ(PREH.NewWage.value().toString(2), "20.60");
  EXPECT_EQ(PREH.Description.clip(), "Changes to Employee Pay Rates through Union Setup (by ABC)");
  EXPECT_EQ(PREH.Memo.clip(), "List of Changes:\r\nRegular Rate changed from 20.00 to 20.60.\r\n"
                              "Overtime Rate changed from 30.00 to 30.90.");
}

// The paycheck's union transactions and pay lines: a transaction added through the form belongs to
// the paycheck and its employee; a pay line's wage table is changed in place.
TEST_P(UnionFormsTest, UnionTransactionsAreAddedAndPayLinesMovedToAnotherTable) {
  addUnion(1, "Carpenters");
  addTable(10, "1", "Journeyman");
  addTable(11, "1", "Apprentice");
  addMember(101, "Able", 10, 20, 30, 0);
  ASSERT_TRUE(co.addTransaction(7, 101, [](PRTRANS_Record& t) { t.PeriodEndDate = 82000; }));
  db::clear(PRF);
  PRF.FringeID = 4;
  PRF.Description = "Pension";
  ASSERT_TRUE(db::add(PRF)) << rt::error();
  db::clear(PRUNTR);
  PRUNTR.TransID = 7;
  PRUNTR.UnionID = 99;   // no such table
  PRUNTR.FringeID = "4";
  PRUNTR.Amount = rt::Decimal::fromDouble(12.5, 2);
  ASSERT_TRUE(db::add(PRUNTR)) << rt::error();
  db::clear(PRDET);
  PRDET.TransID = 7;
  PRDET.Date = 81998;
  PRDET.DetailType = "G/L Account";
  PRDET.GLAccount = "5000";
  PRDET.RegHours = rt::Decimal(8);
  PRDET.FRTable = 10;
  ASSERT_TRUE(db::add(PRDET)) << rt::error();

  ui::Script s(GetParam());
  s.on("BrowsePRUnTran").expectRows("?PaycheckList", {"101|Pat Able"})
      .expectState("&Print Union Transaction Listing", true, true)   // the listing's settings open from here
      .expectRows("?UnionList", {"99|Not Defined|4|Pension||12.50"}).snapshot(picture("transactions"))
      .press("&Insert");
  s.on("UpdatePRUnTran").type("?PRUNTR:UnionID", "11").expect("?PRUT:Description", "Apprentice")
      .type("?PRUNTR:FringeID", " 4").type("?PRUNTR:Amount", "7.25").snapshot(picture("transaction")).press("OK");
  s.on("BrowsePRUnTran").tab("?Sheet", 2).expectRows("?DetailList", {" 6/29/25|Account: 5000|8.00|0.00|0.00|10|Journeyman"})
      .choose("?DetailList", 1).press("?DetailChange").pick("?EIP:FRTable", "     11  Apprentice")
      .key(ui::Key::Enter).expectRows("?DetailList", {" 6/29/25|Account: 5000|8.00|0.00|0.00|11|Apprentice"})
      .snapshot(picture("pay_lines")).press("Close");
  s.run([] { BrowsePRUnTran(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  std::vector<std::string> rows;
  db::clear(PRUNTR);
  if (db::set(PRUNTR.file()))
    while (db::next(PRUNTR))
      rows.push_back(std::to_string(PRUNTR.TransID) + "/" + std::to_string(PRUNTR.EmployeeID) + "/" +
                     std::to_string(PRUNTR.UnionID) + "/" + PRUNTR.FringeID.clip() + "/" +
                     PRUNTR.Amount.value().toString(2));
  EXPECT_EQ(rows, (std::vector<std::string>{"7/0/99/4/12.50", "7/101/11/ 4/7.25"}));
  db::clear(PRDET);
  ASSERT_TRUE(db::set(PRDET.file()) && db::next(PRDET));
  EXPECT_EQ(PRDET.FRTable, 11);
  EXPECT_EQ(PRDET.RegHours.value().toString(2), "8.00");
}

// A pay line's wage table is chosen in place from the tables that exist, never typed: a table numbered
// 65535 (the most a table number holds, and a line's number is as wide) is stored as 65535, not cut or
// wrapped, and shown so.
TEST_P(UnionFormsTest, APayLineTakesTheWidestTableNumberWhole) {
  addUnion(1, "Carpenters");
  addTable(10, "1", "Journeyman");
  addTable(65535, "1", "Foreman");
  addMember(101, "Able", 10, 20, 30, 0);
  ASSERT_TRUE(co.addTransaction(7, 101, [](PRTRANS_Record& t) { t.PeriodEndDate = 82000; }));
  db::clear(PRDET);
  PRDET.TransID = 7;
  PRDET.Date = 81998;
  PRDET.DetailType = "G/L Account";
  PRDET.GLAccount = "5000";
  PRDET.RegHours = rt::Decimal(8);
  PRDET.FRTable = 10;
  ASSERT_TRUE(db::add(PRDET)) << rt::error();
  ui::Script s(GetParam());
  s.on("BrowsePRUnTran").tab("?Sheet", 2).choose("?DetailList", 1).press("?DetailChange")
      .pick("?EIP:FRTable", "  65535  Foreman").key(ui::Key::Enter)
      .expectRows("?DetailList", {" 6/29/25|Account: 5000|8.00|0.00|0.00|65535|Foreman"})
      .snapshot(picture("widest_table")).press("Close");
  s.run([] { BrowsePRUnTran(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_FALSE(s.shown("Value Out of Range"));
  db::clear(PRDET);
  ASSERT_TRUE(db::set(PRDET.file()) && db::next(PRDET));
  EXPECT_EQ(PRDET.FRTable, 65535);
}

INSTANTIATE_TEST_SUITE_P(Drivers, UnionFormsTest, ::testing::Values(Mode::Headless, Mode::Qt),
                         [](const auto& info) { return info.param == Mode::Qt ? "Qt" : "Headless"; });

class UnionRulesTest : public UnionFormsTest {};

void unionSql(const std::string& folder, const char* sql) { EXPECT_EQ(testfx::rawCompanySql(folder, sql), ""); }

// Rights: without the union-setup right the list refuses every change; without the wage-rate right
// the global increase is refused on two lines and does not start.
TEST_F(UnionRulesTest, RightsRefuseChangesAndTheIncrease) {
  db::clear(USR);
  USR.UserID = "ABC";
  ASSERT_TRUE(db::get(USR.KEYUSERID));
  USR.EditUnions = 0;
  USR.WageAccess = 0;
  ASSERT_TRUE(db::put(USR));
  addUnion(5, "Carpenters");
  ui::Script s;
  s.on("BrowsePRUnHd").press("&Insert").answer("Access Denied", "OK").press("&Delete").answer("Access Denied", "OK")
      .press("Global Pay Rate Increases").answer("Insufficient Access Level", "OK").press("Close");
  s.run([] { BrowsePRUnHd(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("Your user access level is insufficient to make changes to the Union file."));
  EXPECT_TRUE(s.shown("User Ann Clerk is not allowed to view or modify|employee wage rate information."));
  EXPECT_FALSE(s.shown("Global Pay Increase by Union Table"));
  EXPECT_EQ(logTexts(), std::vector<std::string>{});
  // The menu entry and a call by name open the window without the list: it refuses there too.
  for (bool byName : {false, true}) {
    ui::Script menu;
    menu.answer("Insufficient Access Level", "OK");
    int response = 0;
    menu.run([&] {
      GLOBALRESPONSE = 0;
      if (byName) EXPECT_TRUE(cvnpr::CallExport("GlobalPayIncrease"));
      else GlobalPayIncrease();
      response = GLOBALRESPONSE;
    });
    ASSERT_TRUE(menu.ok()) << menu.failure();
    EXPECT_FALSE(menu.shown("Global Pay Increase by Union Table"));
    EXPECT_EQ(response, fw::RequestCancelled);
  }
}

// A signed-on user without a user row is told so and holds no right to change the unions.
TEST_F(UnionRulesTest, AUserWithoutARowMayNotChangeUnions) {
  USERID = "ZZZ";
  ui::Script s;
  s.on("BrowsePRUnHd").press("&Insert").answer("Access Denied", "OK").press("Close");
  s.run([] { BrowsePRUnHd(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown(" Getting User Record"));
  EXPECT_TRUE(s.shown("Your user access level is insufficient to make changes to the Union file."));
}

// A union the store refuses (a second union 5) is not logged as added.
TEST_F(UnionRulesTest, ARefusedUnionIsNotLoggedAsAdded) {
  addUnion(5, "Carpenters");
  ui::Script s;
  s.on("UpdatePRUnHd").type("?PRUH:UnionID", "5").type("?PRUH:Description", "Pipefitters").press("OK")
      .press("Cancel").answer("Confirm Cancel", "&Yes");
  s.run([] {
    GLOBALREQUEST = 1;
    UpdatePRUnHd();
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(logTexts(), std::vector<std::string>{});
}

// One employee the store refuses to write takes the whole increase back: no rate and no history row
// of the employees written before it is kept, and the table can be raised again.
TEST_F(UnionRulesTest, ARefusedEmployeeTakesTheWholeIncreaseBack) {
  addUnion(1, "Carpenters");
  addTable(10, "1", "Journeyman");
  addMember(101, "Able", 10, 20, 30, 0);
  addMember(102, "Baker", 10, 15.5, 23.25, 0);
  unionSql(co.folder(), "CREATE TRIGGER refuse_baker BEFORE UPDATE ON PREMP WHEN OLD.EmployeeID = 102 "
                        "BEGIN SELECT RAISE(ABORT, 'employee refused'); END");
  ui::Script s;
  s.on("GlobalPayIncrease").type("?PercentIncrease", "10").press("Apply Pay Increase to Tagged Employees")
      .expectState("Apply Pay Increase to Tagged Employees", true, true).press("&Close");
  s.run([] { GlobalPayIncrease(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("Saving PREmp"));
  EXPECT_FALSE(s.shown("Process Complete"));
  EXPECT_EQ(rates(101), "20/30/0");
  EXPECT_EQ(rates(102), "15.5/23.25/0");
  EXPECT_EQ(historyRows(), 0);
}

// The transaction form: the change caption names the paycheck's period (the window is found by it); the premium entries show only
// where premium time is tracked; an existing table, a blank craft and a typed fringe need no picker.
TEST_F(UnionRulesTest, TransactionFormCaptionPremiumAndLookups) {
  addTable(12, "1", "Journeyman");
  db::clear(PRF);
  PRF.FringeID = 7;
  PRF.Description = "Vacation";
  ASSERT_TRUE(db::add(PRF)) << rt::error();
  for (int premium : {0, 1}) {
    db::clear(SYS);
    if (db::set(SYS.file()) && db::next(SYS)) {
      SYS.TrackPremium = static_cast<std::uint8_t>(premium);
      ASSERT_TRUE(db::put(SYS));
    } else {
      SYS.TrackPremium = static_cast<std::uint8_t>(premium);
      ASSERT_TRUE(db::add(SYS));
    }
    db::clear(PRUNTR);
    PRUNTR.TransID = 3;
    PRUNTR.PremiumHours = rt::Decimal(2);
    ASSERT_TRUE(db::add(PRUNTR)) << rt::error();
    cvnpr::UnionTransCaption() = "Period Ending 3/14/25";
    ui::Script s;
    s.on("Changing a Union Transaction (Period Ending 3/14/25)").expectState("?PRUNTR:PremiumHours", premium == 1, true)
        .type("?PRUNTR:UnionID", "12").expect("?PRUT:Description", "Journeyman")
        .type("?PRUNTR:FringeID", "7").expect("?PRF:Description", "Vacation").press("OK");
    s.run([] {
      GLOBALREQUEST = 2;
      UpdatePRUnTran();
    });
    ASSERT_TRUE(s.ok()) << s.failure();
    db::clear(PRUNTR);
    PRUNTR.TransID = 3;
    ASSERT_TRUE(db::get(PRUNTR.KEYTRANSID));
    EXPECT_EQ(PRUNTR.UnionID, 12);
    EXPECT_EQ(PRUNTR.FringeID.clip(), "7");
    EXPECT_EQ(PRUNTR.PremiumHours.value().toString(2), "2.00");
    ASSERT_TRUE(db::del(PRUNTR));
  }
}

// A number wider than its field typed on the union transaction form is refused where it is typed,
// naming the entry and the field's range; the entry gets its stored value back and OK stores the row
// with it, never a wrapped or clamped number.
TEST_F(UnionRulesTest, TransactionNumbersWiderThanTheirFieldsAreRefused) {
  addTable(12, "1", "Journeyman");
  struct Case {
    const char* entry;
    const char* typed;
    const char* says;   // the refusal
    const char* mended; // what the clerk types instead
  } cases[] = {
      // a wage table number is 0..65535: 70000 would wrap to 70000 - 65536 = 4464
      {"?PRUNTR:UnionID", "70000", "The value 70000 is out of range for Union Table.|It must lie between 0 and 65535.", "12"},
      // hours are decimal(5,2): 999.99 at most
      {"?PRUNTR:RegularHours", "1000", "The value 1000 is out of range for Regular.|It must lie between -999.99 and 999.99.", "8"},
      // the entry's @n-18.2b shows "999,999,999,999.99" and "-99,999,999,999.99" at most
      {"?PRUNTR:Amount", "12345678901234",
       "The value 12345678901234 is out of range for Amount.|It must lie between -99,999,999,999.99 and 999,999,999,999.99.", "12.50"},
  };
  // each case headless; the first also on the Qt widgets, the refusal's entry saved as a picture
  std::vector<std::pair<const Case*, Mode>> runs;
  for (const Case& c : cases) runs.emplace_back(&c, Mode::Headless);
  runs.emplace_back(&cases[0], Mode::Qt);
  for (const auto& [at, mode] : runs) {
    const Case& c = *at;
    SCOPED_TRACE(std::string(c.entry) + (mode == Mode::Qt ? " (Qt)" : ""));
    db::clear(PRUNTR);
    PRUNTR.TransID = 3;
    PRUNTR.UnionID = 12;
    PRUNTR.RegularHours = rt::Decimal(8);
    PRUNTR.Amount = rt::Decimal::fromDouble(12.5, 2);
    ASSERT_TRUE(db::add(PRUNTR)) << rt::error();
    cvnpr::UnionTransCaption() = "Period Ending 3/14/25";
    ui::Script s(mode);
    ui::Script::On on = s.on("Changing a Union Transaction (Period Ending 3/14/25)");
    on.type(c.entry, c.typed).answer("Value Out of Range", "OK").expectFocus(c.entry);
    if (mode == Mode::Qt) on.snapshot(picture("transaction_refused"));
    on.expect(c.entry, c.typed).type(c.entry, c.mended).press("OK");   // the text kept to be mended
    s.run([] {
      // On the procedure's thread (Qt: its own): the row in its buffer, as the list hands it over.
      const bool opened = !PRUNTR.file().isOpen() && db::open(PRUNTR.file());
      db::clear(PRUNTR);
      PRUNTR.TransID = 3;
      if (db::get(PRUNTR.KEYTRANSID)) {
        GLOBALREQUEST = 2;
        UpdatePRUnTran();
      }
      if (opened) db::close(PRUNTR.file());
    });
    EXPECT_TRUE(s.ok()) << s.failure();
    EXPECT_TRUE(s.shown(c.says)) << "no refusal saying " << c.says;
    db::clear(PRUNTR);
    PRUNTR.TransID = 3;
    ASSERT_TRUE(db::get(PRUNTR.KEYTRANSID));
    EXPECT_EQ(PRUNTR.UnionID, 12);
    EXPECT_EQ(PRUNTR.RegularHours.value().toString(2), "8.00");
    EXPECT_EQ(PRUNTR.Amount.value().toString(2), "12.50");
    ASSERT_TRUE(db::del(PRUNTR));
  }
}

}  // namespace

namespace {

// The paycheck list's limits: "Limit by Employee" before any employee is chosen lists employee 0's
// paychecks (none); "Limit by Period End Date" with no date lists none, with a date that date's.
TEST_F(UnionRulesTest, PaycheckListFollowsItsLimits) {
  addMember(101, "Able", 10, 20, 30, 0);
  addMember(102, "Baker", 10, 20, 30, 0);
  ASSERT_TRUE(co.addTransaction(1, 101, [](PRTRANS_Record& t) { t.PeriodEndDate = 82000; }));
  ASSERT_TRUE(co.addTransaction(2, 102, [](PRTRANS_Record& t) { t.PeriodEndDate = 82007; }));
  ui::Script s;
  s.on("BrowsePRUnTran").expectRows("?PaycheckList", {"101|Pat Able", "102|Pat Baker"})
      .check("?LimByEmp").expectRows("?PaycheckList", {}).check("?LimByEmp", false)
      .check("?LimByDate").expectRows("?PaycheckList", {})
      .type("?DateLim", "7/8/25").expectRows("?PaycheckList", {"102|Pat Baker"}).press("Close");
  s.run([] { BrowsePRUnTran(); });
  ASSERT_TRUE(s.ok()) << s.failure();
}

}  // namespace
