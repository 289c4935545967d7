// The union setup windows as a clerk uses them, each script run headless and on the Qt widgets
// (offscreen): the fringe benefit dictionary, the wage table form with its fringe lines, the fringe
// line form's rules, and the wage table picker.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "cvnpr/setup/setup.h"
#include "cvnpr/setup/setup_codes.h"
#include "cvnpr/union/union_setup.h"
#include "platform/data/globals.h"
#include "platform/data/setup_rules.h"
#include "platform/rt/errors.h"
#include "platform/ui/headless.h"
#include "tests/fixtures/company.h"

namespace {

using Mode = ui::Script::Mode;

std::string Png(const char* name) { return (std::filesystem::temp_directory_path() / name).string(); }

class UnionTables : public ::testing::TestWithParam<Mode> {
 protected:
  testfx::Company co;

  void SetUp() override {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ASSERT_TRUE(co.ok());
    data::resetGlobals();
    data::EnsureSetupRules();
    USERID = "ABC";
    GLO.LOGUSERACTIVITY = 2;
    for (db::File* f : {&PRF.file(), &PRUH.file(), &PRUT.file(), &PRUD.file(), &PRD.file(), &USR.file(),
                        &USL.file(), &PRE.file(), &PRTD.file(), &PRO.file(), &GLM.file(), &APV.file(), &APB.file()})
      ASSERT_TRUE(co.open(*f));
    db::clear(USR);
    USR.UserID = "ABC";
    USR.EditUnions = 1;
    ASSERT_TRUE(db::add(USR)) << rt::error();
    db::clear(PRD);
    PRD.DedNumber = 12;
    PRD.Description = "Union Dues";
    ASSERT_TRUE(db::add(PRD)) << rt::error();
    GLOBALREQUEST = 0;
    GLOBALRESPONSE = 0;
  }
  void TearDown() override { data::resetGlobals(); }

  static void addFringe(unsigned id, const char* name, const char* paidBy, std::uint8_t ded = 0, std::uint8_t taxable = 0) {
    db::clear(PRF);
    PRF.FringeID = id;
    PRF.Description = name;
    PRF.PaidBy = paidBy;
    PRF.DedNumber = ded;
    PRF.Taxable = taxable;
    ASSERT_TRUE(db::add(PRF)) << rt::error();
  }
  static void addTable(std::uint16_t id, const char* unionText, const char* name, const char* job = "") {
    db::clear(PRUT);
    PRUT.TableID = id;
    PRUT.UnionID = unionText;
    PRUT.Description = name;
    PRUT.JobID = job;
    ASSERT_TRUE(db::add(PRUT)) << rt::error();
  }
  static void addLine(std::uint16_t table, std::uint8_t fringe) {
    db::clear(PRUD);
    ASSERT_TRUE(db::primeAutoNumber(PRUD.KEYRECORDID));
    PRUD.TableID = table;
    PRUD.FringeID = fringe;
    PRUD.Type = "H";
    PRUD.PaidBy = "Employer";
    ASSERT_TRUE(db::add(PRUD)) << rt::error();
  }
  static std::vector<int> fringesOf(std::uint16_t table) {
    std::vector<int> out;
    db::clear(PRUD);
    PRUD.TableID = table;
    if (db::set(PRUD.KEYTABLEID, PRUD.KEYTABLEID))
      while (db::next(PRUD) && PRUD.TableID == table) out.push_back(PRUD.FringeID);
    return out;
  }
  static std::vector<std::string> logTexts() {
    std::vector<std::string> out;
    db::clear(USL);
    if (db::set(USL.file()))
      while (db::next(USL)) out.push_back(USL.Area.clip() + ": " + std::string(USL.Text.clip()));
    return out;
  }
  // Runs on the script's procedure thread (Qt: not the test's), so it opens what it reads and hands
  // back the response.
  static int openTable(std::uint16_t id, int request) {
    const bool opened = !PRUT.file().isOpen();
    if (opened) db::open(PRUH.file()), db::open(PRUT.file());
    db::clear(PRUH);
    PRUH.UnionID = 5;
    db::get(PRUH.KEYUNIONID);
    db::clear(PRUT);
    PRUT.TableID = id;
    db::get(PRUT.KEYTABLEID);
    GLOBALREQUEST = request;
    UpdatePRUnTabl();
    if (opened) db::close(PRUT.file()), db::close(PRUH.file());
    return GLOBALRESPONSE;
  }
  // A picker run with request 4 on the procedure thread: its response and the picked row's key.
  static int pick(void (*picker)(), long& picked) {
    GLOBALREQUEST = 4;
    picker();
    picked = picker == BrowsePRFringe ? long(PRF.FringeID) : long(PRUT.TableID);
    return GLOBALRESPONSE;
  }
};

// A fringe is added through the list's form: the form's three refusals in their order, then the
// saved row, its log line (the name padded to 20) and the list showing it.
TEST_P(UnionTables, FringeDictionaryAddsThroughItsFormWithItsRefusals) {
  ui::Script s(GetParam());
  s.on("BrowsePRFringe").expectState("?SendTo", true, false).press("&Insert");
  s.on("UpdatePRFringe").expect("?PRF:FringeID", "  1").type("?PRF:FringeID", "7").type("?PRF:Description", "Dental")
      .radio("?PaidByEmployee").check("?PRF:CheckStub").snapshot(Png("cvn_fringe_form.png")).press("OK")
      .answer("Conflict Detected", "OK").check("?PRF:CheckStub", false).press("OK")
      .answer("Missing Deduction Number", "OK").expectFocus("?PRF:DedNumber")
      .radio("?PaidByEmployer").check("?PRF:Taxable").press("OK")
      .answer("Missing Deduction Number", "OK").type("?PRF:DedNumber", "12").press("OK");
  s.on("BrowsePRFringe").snapshot(Png("cvn_fringe_list.png")).expectRows("?List", {"7|Dental||Employer"})
      .expectState("?SendTo", true, true).press("Close");
  s.run([] { BrowsePRFringe(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("It is not necessary to check the 'Print Fringe Accrual on Check Stub' box"));
  EXPECT_TRUE(s.shown("used for this employee-paid fringe benefit."));
  EXPECT_TRUE(s.shown("used for this taxable fringe benefit."));
  db::clear(PRF);
  PRF.FringeID = 7;
  ASSERT_TRUE(db::get(PRF.KEYFRINGEID));
  EXPECT_EQ(int(PRF.DedNumber), 12);
  EXPECT_EQ(PRF.PaidBy.clip(), "Employer");
  EXPECT_EQ(logTexts(), std::vector<std::string>{"Setup Payroll Fringe Benefits: Added Fringe Benefit (7) Dental"});
  db::clear(USL);
  ASSERT_TRUE(db::set(USL.file()) && db::next(USL));
  EXPECT_EQ(std::string(USL.Text.view()).substr(0, 34), "Added Fringe Benefit (7) Dental   ");
}

// Without the union setup right the list opens and picks, but Insert, Change and Delete only refuse;
// a change that changes nothing writes no log row; "&No" to the delete keeps the row.
TEST_P(UnionTables, FringeRightsAndUnchangedSaves) {
  addFringe(3, "Health", "Employer");
  ui::Script s(GetParam());
  s.on("BrowsePRFringe").press("&Change");
  s.on("UpdatePRFringe").press("OK");
  s.on("BrowsePRFringe").press("&Delete").answer("Confirm Delete", "&No").press("Close");
  s.run([] { BrowsePRFringe(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  db::clear(USR);
  USR.UserID = "ABC";
  ASSERT_TRUE(db::get(USR.KEYUSERID));
  USR.EditUnions = 0;
  ASSERT_TRUE(db::put(USR));
  ui::Script s2(GetParam());
  s2.on("BrowsePRFringe").press("&Insert").answer("Access Denied", "OK").press("&Delete").answer("Access Denied", "OK")
      .press("&Select");
  int response = 0;
  long picked = 0;
  s2.run([&] { response = pick(BrowsePRFringe, picked); });
  ASSERT_TRUE(s2.ok()) << s2.failure();
  EXPECT_EQ(response, 1);
  EXPECT_EQ(picked, 3);
  EXPECT_TRUE(s2.shown("insufficient to make changes to the Fringe Benefit Dictionary."));
  EXPECT_TRUE(logTexts().empty());
}

// The wage table form keeps the fringes of its other lines for the line form: a changed line may keep
// its own fringe but not take another line's, which is refused and cleared.
TEST_P(UnionTables, FringeLineRefusesAFringeTheTableHas) {
  for (unsigned f : {1u, 3u, 5u}) addFringe(f, ("Fringe " + std::to_string(f)).c_str(), "Employer");
  db::clear(PRUH);
  PRUH.UnionID = 5;
  PRUH.Description = "Carpenters";
  ASSERT_TRUE(db::add(PRUH));
  addTable(12, "5", "Journeyman");
  for (std::uint8_t f : {1, 3, 5}) addLine(12, f);
  ui::Script s(GetParam());
  s.on("UpdatePRUnTabl").expect("?PRUT:TableID", "    12").expectState("?PRUT:TableID", true, false)
      .expectRows("?List", {"1|Fringe 1", "3|Fringe 3", "5|Fringe 5"}).snapshot(Png("cvn_wage_table_form.png"))
      .choose("?List", 2).press("&Change");
  s.on("UpdatePRUnDet").expect("?PRF:Description", "Fringe 3").type("?PRUD:FringeID", "1").press("OK")
      .answer("Duplicate Fringe", "OK").expect("?PRUD:FringeID", "   ").expectFocus("?PRUD:FringeID")
      .type("?PRUD:FringeID", "3").press("OK");
  s.on("UpdatePRUnTabl").press("OK");
  s.run([] { openTable(12, 2); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("Fringe number 1 already exists in this table.  Please choose another fringe number."));
  EXPECT_EQ(cvnpr::TableFringes(), (std::vector<std::uint8_t>{1, 5}));
  EXPECT_EQ(fringesOf(12), (std::vector<int>{1, 3, 5}));
  EXPECT_TRUE(logTexts().empty());   // nothing of the table changed
}

// Fringes and fringe lines hold fringe and deduction numbers in one byte: a fringe numbered above 255
// is not added, and a fringe or deduction above 255 taken from a picker is refused, never stored cut
// to a byte (300 would become 44).
TEST_P(UnionTables, NumbersAbove255AreRefusedNotCut) {
  addFringe(4, "Annuity", "Employer");
  addFringe(300, "Vision", "Employer");
  for (unsigned ded : {44u, 300u}) {
    db::clear(PRD);
    PRD.DedNumber = static_cast<std::uint16_t>(ded);
    PRD.Description = "Deduction " + std::to_string(ded);
    ASSERT_TRUE(db::add(PRD)) << rt::error();
  }
  addTable(12, "5", "Journeyman");
  ui::Script s(GetParam());
  s.on("UpdatePRUnTabl").press("&Insert");
  s.on("UpdatePRUnDet").press("?LookupFringe");
  s.on("BrowsePRFringe").choose("?List", 2).press("&Select");
  s.on("UpdatePRUnDet").answer("Invalid Fringe Number", "OK").expect("?PRUD:FringeID", "   ")
      .press("?LookupDeduction");
  s.on("BrowsePRDed").choose("?List", 3).press("&Select");
  s.on("UpdatePRUnDet").answer("Invalid Deduction Number", "OK").expect("?PRUD:DedNumber", "   ")
      .type("?PRUD:FringeID", "4").press("OK");
  s.on("UpdatePRUnTabl").press("OK");
  s.on("UpdatePRFringe").type("?PRF:FringeID", "300").type("?PRF:Description", "Optical").press("OK")
      .answer("Invalid Fringe Number", "OK").expectFocus("?PRF:FringeID").type("?PRF:FringeID", "30")
      .press("?LookupDeduction");
  s.on("BrowsePRDed").choose("?List", 3).press("&Select");
  s.on("UpdatePRFringe").answer("Invalid Deduction Number", "OK").expect("?PRF:DedNumber", "   ").press("OK");
  s.run([] {
    openTable(12, 2);
    GLOBALREQUEST = 1;
    UpdatePRFringe();
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("Fringe number 300 cannot be used here"));
  EXPECT_TRUE(s.shown("Deduction number 300 cannot be used here"));
  EXPECT_EQ(fringesOf(12), std::vector<int>{4});
  db::clear(PRUD);
  PRUD.TableID = 12;
  ASSERT_TRUE(db::set(PRUD.KEYTABLEID, PRUD.KEYTABLEID) && db::next(PRUD));
  EXPECT_EQ(int(PRUD.DedNumber), 0);
  db::clear(PRF);
  PRF.FringeID = 30;
  ASSERT_TRUE(db::get(PRF.KEYFRINGEID));
  EXPECT_EQ(int(PRF.DedNumber), 0);
  EXPECT_EQ(PRF.Description.clip(), "Optical");
}

// A new line: basis "Hours Paid" with overtime and premium off, the dictionary's defaults taken for
// the fringe chosen, the basis switches, and a line without a fringe or a vendor without a batch refused.
TEST_P(UnionTables, NewFringeLineTakesDefaultsAndKeepsItsRules) {
  addFringe(4, "Annuity", "Employee", 12, 1);
  db::clear(PRF);
  PRF.FringeID = 4;
  ASSERT_TRUE(db::get(PRF.KEYFRINGEID));
  PRF.WeeklyHourLimit = 40;
  PRF.WeeklyDollarLimit = 500;
  ASSERT_TRUE(db::put(PRF));
  db::clear(APV);
  APV.VendorID = 9;
  ASSERT_TRUE(db::add(APV));
  addTable(12, "5", "Journeyman");
  ui::Script s(GetParam());
  s.on("UpdatePRUnTabl").press("&Insert");
  s.on("UpdatePRUnDet").expectState("?PRUD:OvertimeRate", true, false).expectState("?PRUD:PremiumRate", true, false)
      .press("OK").answer("Missing Fringe Number", "OK").expectFocus("?PRUD:FringeID")
      .type("?PRUD:FringeID", "4").expect("?PRF:Description", "Annuity").expect("?PRUD:DedNumber", " 12")
      .expect("?PRUD:WeeklyHourLimit", "   40.00").expect("?PRUD:WeeklyDollarLimit", "    500.00")
      .radio("?TypeWorked").expectState("?PRUD:OvertimeRate", true, true).type("?PRUD:OvertimeRate", "2.5")
      .radio("?TypeFlat").expectState("?PRUD:OvertimeRate", true, false).expect("?PRUD:OvertimeRate", "          ")
      .radio("?TypePercent").type("?PRUD:Rate", "3").expect("?PRUD:Rate", "    3.000%")
      .type("?PRUD:VendorID", "9").snapshot(Png("cvn_fringe_line_form.png")).press("OK")
      .answer("Missing Batch Number", "OK").expectFocus("?PRUD:APBatchID").type("?PRUD:VendorID", "0").press("OK");
  s.on("UpdatePRUnTabl").expectRows("?List", {"4|Annuity||Employee"}).press("OK");
  s.run([] { openTable(12, 2); });
  ASSERT_TRUE(s.ok()) << s.failure();
  db::clear(PRUD);
  PRUD.TableID = 12;
  ASSERT_TRUE(db::set(PRUD.KEYTABLEID, PRUD.KEYTABLEID) && db::next(PRUD));
  EXPECT_EQ(PRUD.Type.clip(), "P");
  EXPECT_DOUBLE_EQ(PRUD.Rate, 3);
  EXPECT_DOUBLE_EQ(PRUD.OvertimeRate, 0);
  EXPECT_EQ(int(PRUD.DedNumber), 12);
  EXPECT_EQ(int(PRUD.Taxable), 1);
}

// Job fringe mode names a new table after its job and craft and hides the rates; a new table that is
// cancelled takes the lines added to it along.
TEST_P(UnionTables, JobFringeTableAndACancelledNewTable) {
  addFringe(2, "Pension", "Employer");
  REPORTFILTER = "Job FringesJ100      CARP      ";
  ui::Script s(GetParam());
  s.on("UpdatePRUnTabl").expect("?PRUT:Description", "Job J100 Craft CARP").expectState("?RatesGroup", false, true)
      .expectState("?PRUT:Description", true, false).press("&Insert");
  s.on("UpdatePRUnDet").type("?PRUD:FringeID", "2").press("OK");
  s.on("UpdatePRUnTabl").expectRows("?List", {"2|Pension"}).press("Cancel");
  s.run([] { openTable(0, 1); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(fringesOf(1), std::vector<int>{});
  ui::Script s2(GetParam());
  s2.on("UpdatePRUnTabl").press("OK");
  s2.run([] { openTable(0, 1); });
  ASSERT_TRUE(s2.ok()) << s2.failure();
  db::clear(PRUT);
  PRUT.JobID = "J100";
  PRUT.CertifiedCraft = "CARP";
  ASSERT_TRUE(db::get(PRUT.KEYJOBCERT));
  EXPECT_EQ(PRUT.Description.clip(), "Job J100 Craft CARP");
}

// A new table whose save is refused (its number is taken) logs nothing; the save that then goes
// through logs the one "Added Table (" row.
TEST_P(UnionTables, WageTableLogsOnlyTheAddThatWasStored) {
  db::clear(PRUH);
  PRUH.UnionID = 5;
  PRUH.Description = "Carpenters";
  ASSERT_TRUE(db::add(PRUH));
  addTable(12, "5", "Journeyman");
  ui::Script s(GetParam());
  s.on("UpdatePRUnTabl").type("?PRUT:TableID", "12").type("?PRUT:Description", "Apprentice").press("OK")
      .type("?PRUT:TableID", "13").press("OK");
  int response = 0;
  s.run([&] { response = openTable(0, 1); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("Creates Duplicate Key"));
  EXPECT_EQ(response, 1);
  EXPECT_EQ(logTexts(), std::vector<std::string>{"Setup Payroll Unions: Added Table (13) Apprentice to Union (5) Carpenters"});
}

// A wage table that an employee, a timesheet line or an other pay type names is not deleted; a free
// one goes with its fringe lines.
TEST_P(UnionTables, WageTableDeleteRefusedWhileInUse) {
  addTable(12, "5", "Journeyman");
  addTable(13, "5", "Apprentice");
  addLine(12, 1);
  addLine(13, 1);
  db::clear(PRE);
  PRE.EmployeeID = 1;
  PRE.DefaultUnion = 12;
  ASSERT_TRUE(db::add(PRE)) << rt::error();
  ui::Script s(GetParam());
  s.answer("Table In Use", "OK");
  int response = 0;
  s.run([&] { response = openTable(12, 3); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(response, 2);
  EXPECT_EQ(fringesOf(12), std::vector<int>{1});
  db::clear(PRUT);
  PRUT.TableID = 12;
  EXPECT_TRUE(db::get(PRUT.KEYTABLEID));
  ui::Script s2(GetParam());
  s2.answer("Confirm Delete", "&Yes");
  s2.run([&] { response = openTable(13, 3); });
  ASSERT_TRUE(s2.ok()) << s2.failure();
  EXPECT_EQ(response, 1);
  EXPECT_EQ(fringesOf(13), std::vector<int>{});
  db::clear(PRUT);
  PRUT.TableID = 13;
  EXPECT_FALSE(db::get(PRUT.KEYTABLEID));
}

// The picker lists each table with its union (the number in text finds the union), hides job tables
// until asked, and leaves the pick's union in PRUH; an empty list cannot be sent and Close cancels.
TEST_P(UnionTables, WageTablePickerShowsUnionsAndHandsBackThePick) {
  db::clear(PRUH);
  PRUH.UnionID = 7;
  PRUH.Description = "Electricians";
  ASSERT_TRUE(db::add(PRUH));
  addTable(3, "7", "Inside Wireman");
  addTable(4, "", "Job J100 Craft ELEC", "J100");
  ui::Script s(GetParam());
  s.on("BrowsePRUnTabl").expectRows("?List", {"3|Inside Wireman|7|Electricians"}).snapshot(Png("cvn_wage_table_picker.png"))
      .check("?IncludeJob").expectRows("?List", {"3|Inside Wireman|7|Electricians", "4|Job J100 Craft ELEC||"})
      .choose("?List", 1).press("&Select");
  int response = 0;
  long picked = 0;
  std::string unionName;
  s.run([&] {
    response = pick(BrowsePRUnTabl, picked);
    unionName = PRUH.Description.clip();
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(response, 1);
  EXPECT_EQ(picked, 3);
  EXPECT_EQ(unionName, "Electricians");
  db::clear(PRUT);
  ASSERT_TRUE(db::set(PRUT.file()));
  while (db::next(PRUT)) db::del(PRUT);
  ui::Script s2(GetParam());
  s2.on("BrowsePRUnTabl").expectState("?SendTo", true, false).press("Close");
  s2.run([&] { response = pick(BrowsePRUnTabl, picked); });
  ASSERT_TRUE(s2.ok()) << s2.failure();
  EXPECT_EQ(response, 2);
}

// The forms name their request in the caption (the window is found by it): adding, changing or viewing.
TEST_P(UnionTables, FormsCaptionTheirRequest) {
  addFringe(3, "Health", "Employer");
  struct Case {
    void (*form)();
    int request;
    const char* caption;
  };
  const Case cases[] = {
      {UpdatePRFringe, 1, "Adding a Fringe Benefit"}, {UpdatePRFringe, 2, "Changing a Fringe Benefit"},
      {UpdatePRFringe, 6, "View Record"},             {UpdatePRUnDet, 1, "Adding a Fringe Benefit"},
      {UpdatePROther, 1, "Adding an Other Pay Type"},
  };
  for (const Case& c : cases) {
    ui::Script s(GetParam());
    s.on(c.caption).press("Cancel");
    s.run([&c] {
      db::clear(PRF);
      PRF.FringeID = 3;
      db::get(PRF.KEYFRINGEID);
      GLOBALREQUEST = c.request;
      c.form();
    });
    EXPECT_TRUE(s.ok()) << c.caption << " (" << c.request << "): " << s.failure();
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, UnionTables, ::testing::Values(Mode::Headless, Mode::Qt),
                         [](const auto& info) { return info.param == Mode::Qt ? "Qt" : "Headless"; });

}  // namespace
