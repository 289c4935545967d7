// States and provinces: the state form's rules and audit rows, the save that refreshes the rates of
// the timesheet lines only once the state row is stored, the payment check, cancelled new rows, the
// state list and picker, and the province form's own tax table.
#include <gtest/gtest.h>

#include "platform/rt/datetime.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cvnpr/checks/demo_year.h"
#include "cvnpr/setup/new_company.h"
#include "cvnpr/setup/published_year.h"
#include "cvnpr/setup/setup.h"
#include "cvnpr/setup/state_save.h"
#include "platform/data/globals.h"
#include "platform/data/setup_rules.h"
#include "platform/rt/errors.h"
#include "platform/ui/events.h"
#include "platform/ui/headless.h"
#include "tests/fixtures/company.h"

namespace {

class StateTest : public ::testing::Test {
 protected:
  testfx::Company co;

  void SetUp() override {
    ASSERT_TRUE(co.ok());
    data::resetGlobals();
    data::EnsureSetupRules();
    USERID = "ABC";
    for (db::File* f : {&PRS.file(), &PRTT.file(), &PRTI.file(), &PRSW.file(), &PRSL.file(), &PRLO.file(),
                        &PRTD.file(), &PRES.file(), &USL.file(), &GLM.file(), &APV.file(), &APB.file()})
      ASSERT_TRUE(co.open(*f));
    GLOBALREQUEST = 0;
    GLOBALRESPONSE = 0;
  }
  void TearDown() override { data::resetGlobals(); }

  static void addState(const char* id, const char* name, double unempEmployer = 0) {
    db::clear(PRS);
    PRS.StateID = id;
    PRS.StateName = name;
    PRS.Tax = 1;
    PRS.UnempEmployerRate = unempEmployer;
    ASSERT_TRUE(db::add(PRS)) << rt::error();
  }
  static void readState(const char* id) {
    db::clear(PRS);
    PRS.StateID = id;
    ASSERT_TRUE(db::get(PRS.KEYSTATEID)) << id;
  }
  static void addRate(db::File& f, const char* state, const char* code, double employer, double employee) {
    db::clear(f);
    if (&f == &PRSW.file()) {
      PRSW.StateID = state, PRSW.WCID = code, PRSW.EmployerRate = employer, PRSW.EmployeeRate = employee;
    } else {
      PRSL.StateID = state, PRSL.LBID = code, PRSL.EmployerRate = employer, PRSL.EmployeeRate = employee;
    }
    ASSERT_TRUE(db::add(f)) << rt::error();
  }
  // A timesheet line with its states, codes and rates (all 9 to start with).
  static std::uint32_t addLine(const char* unemp, const char* wcState, const char* wc, const char* lbState,
                               const char* lb) {
    db::clear(PRTD);
    EXPECT_TRUE(db::primeAutoNumber(PRTD.KEYDETAILID));
    PRTD.UnempState = unemp;
    PRTD.WCState = wcState;
    PRTD.WCID = wc;
    PRTD.LBState = lbState;
    PRTD.LiabID = lb;
    PRTD.UnempEmplrRate = PRTD.UnempEmpleRate = PRTD.WCEmplrRate = PRTD.WCEmpleRate = PRTD.LBEmplrRate =
        PRTD.LBEmpleRate = 9;
    EXPECT_TRUE(db::add(PRTD)) << rt::error();
    return PRTD.DetailID;
  }
  // "unemp employer/employee wc .../... lb .../..." of a line.
  static std::string rates(std::uint32_t line) {
    db::clear(PRTD);
    PRTD.DetailID = line;
    if (!db::get(PRTD.KEYDETAILID)) return "missing";
    auto t = [](double v) { return rt::Decimal::fromDouble(v, 4).toString(); };
    return t(PRTD.UnempEmplrRate) + "/" + t(PRTD.UnempEmpleRate) + " " + t(PRTD.WCEmplrRate) + "/" +
           t(PRTD.WCEmpleRate) + " " + t(PRTD.LBEmplrRate) + "/" + t(PRTD.LBEmpleRate);
  }
  static std::vector<std::string> logTexts() {
    std::vector<std::string> out;
    db::clear(USL);
    if (db::set(USL.file()))
      while (db::next(USL)) out.push_back(USL.Area.clip() + ": " + USL.Text.clip());
    return out;
  }
  static int rowsOf(db::File& f) {
    int n = 0;
    db::clear(f);
    if (db::set(f))
      while (db::next(f)) ++n;
    return n;
  }
};

TEST_F(StateTest, NewStateDefaultsNameAndAuditRow) {
  GLO.LOGUSERACTIVITY = 2;
  ui::Script s;
  s.on("UpdatePRState").type("?PRS:StateName", "typed").pick("?PRS:StateID", "OS").expect("?PRS:StateName", "Overseas")
      .expect("?PRS:FUTACredit", "  5.4%").press("OK");
  GLOBALREQUEST = 1;
  s.run([] { UpdatePRState(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  readState("OS");
  EXPECT_EQ(PRS.StateName.clip(), "Overseas");
  EXPECT_EQ(int(PRS.Tax), 1);
  EXPECT_EQ(PRS.TaxBase.clip() + PRS.StandardDed.clip() + PRS.Exemptions.clip(), "GAG");
  EXPECT_EQ(int(PRS.Cumulative), 1);
  EXPECT_EQ(logTexts(), std::vector<std::string>{"Setup Payroll State & Local Taxes: Added State (OS) Overseas"});
}

// A state the program carries tables for, added in State Setup, receives them under the company's own
// table numbers, and the user is told their source; a second Kentucky row cannot be, and a state
// whose tables are not carried receives none.
TEST_F(StateTest, AStateAddedReceivesTheTablesTheProgramCarriesForIt) {
  rt::setTestClock(rt::date(3, 6, 2026), rt::makeTime(9, 0));
  struct ClockBack {
    ~ClockBack() { rt::clearTestClock(); }
  } clockBack;
  db::OpenTables t({&PRTT.file(), &PRTI.file()});
  db::clear(PRTT.file());
  PRTT.TableID = 11;   // a table of the company's own under the number the carried one has elsewhere
  PRTT.StateID = "US";
  PRTT.TableName = "Single";
  ASSERT_TRUE(db::add(PRTT.file()));
  ui::Script s;
  s.on("UpdatePRState").pick("?PRS:StateID", "KY").press("OK");
  s.answer("State Tables Added", "OK");
  GLOBALREQUEST = 1;
  s.run([] { UpdatePRState(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("The withholding tables of KY published for 2026 were added (Kentucky Department of Revenue"));
  db::clear(PRTT.file());
  PRTT.StateID = "KY";
  ASSERT_TRUE(db::set(PRTT.KEYSTATEID, PRTT.KEYSTATEID) && db::next(PRTT.file()));
  EXPECT_EQ(PRTT.StateID.clip(), "KY");
  EXPECT_EQ(PRTT.TableID, 12);
  EXPECT_EQ(PRTT.StDedAmt.value().toString(2), "3360.00");
  db::clear(PRTI.file());
  PRTI.TableID = 12;
  ASSERT_TRUE(db::set(PRTI.KEYTABLEID, PRTI.KEYTABLEID) && db::next(PRTI.file()));
  EXPECT_EQ(PRTI.TableID, 12);
  EXPECT_EQ(double(PRTI.Rate), 3.5);
  EXPECT_EQ(rowsOf(PRTT.file()), 2);
  // Arizona: its one table of 2.0 % (Form A-4's rate without an election).
  ui::Script az;
  az.on("UpdatePRState").pick("?PRS:StateID", "AZ").press("OK");
  az.answer("State Tables Added", "OK");
  GLOBALREQUEST = 1;
  az.run([] { UpdatePRState(); });
  ASSERT_TRUE(az.ok()) << az.failure();
  EXPECT_TRUE(az.shown("(Arizona Department of Revenue, Form A-4")) << testing::PrintToString(az.transcript());
  EXPECT_EQ(rowsOf(PRTT.file()), 3);
  // New York: its two tables with the "$X plus" amounts on their lines and the whole-amount lines.
  ui::Script ny;
  ny.on("UpdatePRState").pick("?PRS:StateID", "NY").press("OK");
  ny.answer("State Tables Added", "OK");
  GLOBALREQUEST = 1;
  ny.run([] { UpdatePRState(); });
  ASSERT_TRUE(ny.ok()) << ny.failure();
  EXPECT_TRUE(ny.shown("(New York State Department of Taxation and Finance, Publication NYS-50-T-NYS")) << testing::PrintToString(ny.transcript());
  EXPECT_EQ(rowsOf(PRTT.file()), 5);
  std::uint16_t nySingle = 0;
  db::clear(PRTT.file());
  PRTT.StateID = "NY";
  if (db::set(PRTT.KEYSTATEID, PRTT.KEYSTATEID))
    while (db::next(PRTT.file()) && PRTT.StateID.clip() == "NY")
      if (PRTT.TableName.clip() == "Single") nySingle = PRTT.TableID;
  ASSERT_NE(nySingle, 0);
  db::clear(PRTI.file());
  PRTI.TableID = nySingle;
  std::vector<std::string> single;
  if (db::set(PRTI.KEYTABLEID, PRTI.KEYTABLEID))
    while (db::next(PRTI.file()) && PRTI.TableID == nySingle)
      single.push_back(PRTI.Minimum.value().toString() + "/" + PRTI.BaseTax.value().toString(0) + "/" +
                       std::to_string(PRTI.Type));
  ASSERT_EQ(single.size(), 13u);
  EXPECT_EQ(single[1], "8500/332/0");
  EXPECT_EQ(single[9], "265400/19091/0");
  EXPECT_EQ(single[10], "1077550/0/8");
}

// From 1 January 2027 (no fiscal period: the calendar's year) a state added takes the latest figures
// the program carries not after 2027, those of 2026, and the message says so; the row keeps 2026.
TEST_F(StateTest, AStateAddedInALaterYearTakesTheLatestCarriedFigures) {
  rt::setTestClock(rt::date(1, 4, 2027), rt::makeTime(9, 0));
  struct ClockBack {
    ~ClockBack() { rt::clearTestClock(); }
  } clockBack;
  db::OpenTables t({&PRTT.file(), &PRTI.file()});
  ui::Script s;
  s.on("UpdatePRState").pick("?PRS:StateID", "KY").press("OK");
  s.answer("State Tables Added", "OK");
  GLOBALREQUEST = 1;
  s.run([] { UpdatePRState(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("The withholding tables of KY published for 2026 were added (Kentucky Department of Revenue"))
      << testing::PrintToString(s.transcript());
  EXPECT_TRUE(s.shown("the program carries no figures of KY for 2027, so those of 2026 were taken."));
  EXPECT_EQ(rowsOf(PRTT.file()), 1);
  EXPECT_EQ(rowsOf(PRTI.file()), 1);
  readState("KY");
  EXPECT_EQ(PRS.CarriedYear, 2026);
}

// A state added in 2027 whose 2027 file is refused (a figure of its table out of range) is told so by
// the file and line, and is saved without tables and programs rather than with the older year's.
TEST_F(StateTest, AStateAddedWhoseNewestFileIsRefusedIsToldSoAndTakesNoOlderYear) {
  rt::setTestClock(rt::date(1, 4, 2027), rt::makeTime(9, 0));
  struct ClockBack {
    ~ClockBack() { rt::clearTestClock(); }
  } clockBack;
  db::OpenTables t({&PRTT.file(), &PRTI.file(), &PRSP.file()});
  const std::string folder = co.folder() + "/carried";
  std::filesystem::create_directories(folder + "/2027");
  std::ofstream(folder + "/2027/KY.txt", std::ios::binary)
      << "STATE State=KY | Year=2027 | Publication=Kentucky Department of Revenue, withholding formula | Edition=2027\n"
         "PRSTATE StateName=Kentucky | Tax=1 | TaxBase=G | UnempWageLimit=12500\n"
         "UNEMPLOYMENT WageBase=12500\n"
         "PRTAXTBL TableID=11 | StateID=KY | TableName=Kentucky | StDedAmt=3400\n"
         "PRTAXITM TableID=11 | Minimum=0 | Rate=-3.25\n"
         "END Rows=5\n";
  cvnpr::SetCarriedStatesFolder(folder);
  struct FolderBack {
    ~FolderBack() { cvnpr::SetCarriedStatesFolder(""); }
  } folderBack;
  ui::Script s;
  s.on("UpdatePRState").pick("?PRS:StateID", "KY").press("OK");
  s.answer("State Tables Not Added", "OK");
  GLOBALREQUEST = 1;
  s.run([] { UpdatePRState(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("The figures the program carries for KY are refused: " + folder +
                      "/2027/KY.txt, line 5: The line's Rate cannot be less than 0."))
      << testing::PrintToString(s.transcript());
  EXPECT_EQ(rowsOf(PRTT.file()), 0);
  EXPECT_EQ(rowsOf(PRSP.file()), 0);
  readState("KY");
  EXPECT_EQ(PRS.CarriedYear, 0);
}

// The state update through the real widgets: Kentucky set up with the 2026 figures, the program
// carrying 2027's (a test folder), the form's "Automatic Update" says an update is there; pressing it
// asks, naming 1 January 2027 as the day the figures take effect, replaces the Kentucky table's
// deduction (3,360 -> 3,400) and rate (3.5% -> 3.25%), keeps the clerk's own table, and stores the
// 2027 wage base (12,500) with them, which OK stores (the Qt run) and Cancel, asked to confirm, drops whole
// (the headless run: the 2026 table and wage base stay, and the update is offered again). On 15 December 2026 (the Qt run) the day is still to come: the federal
// update's question is asked, No changes nothing and the offer stays, Yes takes them; on 2 January
// 2027 (the headless run) nothing more is asked.
TEST_F(StateTest, TheStateFormOffersAndTakesTheFiguresOfANewerYear) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  for (ui::Script::Mode mode : {ui::Script::Mode::Qt, ui::Script::Mode::Headless}) {
    SCOPED_TRACE(mode == ui::Script::Mode::Qt ? "Qt" : "headless");
    const bool early = mode == ui::Script::Mode::Qt;
    rt::setTestClock(early ? rt::date(12, 15, 2026) : rt::date(1, 2, 2027), rt::makeTime(9, 0));
    struct UpdateClockBack {
      ~UpdateClockBack() { rt::clearTestClock(); }
    } clockBack;
    for (db::File* f : {&PRS.file(), &PRTT.file(), &PRTI.file()}) ASSERT_TRUE(db::empty(*f));
    bool added = false;
    std::string error;
    ASSERT_TRUE(cvnpr::AddPublishedStateTables("KY", 2026, added, error)) << error;
    db::clear(PRTT.file());
    PRTT.StateID = "KY";
    ASSERT_TRUE(db::set(PRTT.KEYSTATEID, PRTT.KEYSTATEID) && db::next(PRTT.file()));
    const std::uint16_t kentucky = PRTT.TableID;
    db::clear(PRS);
    PRS.StateID = "KY";
    ASSERT_TRUE(cvnpr::ApplySetupFields(PRS.file(), cvnpr::PublishedStateOf("KY", 2026)->options, error)) << error;
    ASSERT_TRUE(db::add(PRS));
    db::clear(PRTT.file());
    ASSERT_TRUE(db::primeAutoNumber(PRTT.KEYTABLEID));
    PRTT.StateID = "KY", PRTT.TableName = "Louisville Occupational";
    ASSERT_TRUE(db::add(PRTT.file()));
    const std::string folder = co.folder() + "/carried";
    std::filesystem::create_directories(folder + "/2027");
    {
      std::ofstream out(folder + "/2027/KY.txt", std::ios::binary);
      out << "STATE State=KY | Year=2027 | Publication=Kentucky Department of Revenue, withholding formula | Edition=2027\n"
             "PRSTATE StateName=Kentucky | Tax=1 | TaxBase=G | StandardDed=A | Exemptions=G | Cumulative=1 | UnempWageLimit=12500\n"
             "UNEMPLOYMENT WageBase=12500\n"
             "PRTAXTBL TableID=11 | StateID=KY | TableName=Kentucky | StDedAmt=3400\n"
             "PRTAXITM TableID=11 | Minimum=0 | Rate=3.25\n"
             "END Rows=5\n";
    }
    cvnpr::SetCarriedStatesFolder(folder);
    struct FolderBack {
      ~FolderBack() { cvnpr::SetCarriedStatesFolder(""); }
    } folderBack;
    ui::Script s(mode);
    auto w = s.on("UpdatePRState");
    w.expect("?StateUpdate", "Tax Table Update Available!").expectWhole("?StateUpdate");
    if (mode == ui::Script::Mode::Qt)
      w.snapshot((std::filesystem::temp_directory_path() / "cvn_state_update_offered.png").string());
    if (early)
      w.press("?StateUpdate")
          .answer("Confirm", "&Yes")
          .answer("Updated Tables Not Yet Effective", "&No")
          .expect("?StateUpdate", "Tax Table Update Available!")
          .expectRows("?TaxList", {"Kentucky", "Louisville Occupational"});
    w.press("?StateUpdate").answer("Confirm", "&Yes");
    if (early) w.answer("Updated Tables Not Yet Effective", "&Yes");
    // the Qt run keeps the form with OK, the headless one cancels it, which drops the update whole
    w.answer("Process Complete", "OK")
        .expect("?StateUpdate", "Automatic Update")
        .expectRows("?TaxList", {"Kentucky", "Louisville Occupational"})
        .press(early ? "OK" : "Cancel");
    if (!early) w.answer("Confirm Cancel", "&Yes");
    s.run([] {
      // on the procedure's thread, whose files and buffers the form reads
      std::vector<db::File*> opened;
      for (db::File* f : {&PRS.file(), &PRTT.file(), &PRTI.file(), &PRSW.file(), &PRSL.file(), &PRLO.file(), &GLM.file(),
                          &APV.file(), &APB.file(), &PRES.file(), &PRTD.file(), &USL.file()})
        if (!f->isOpen() && db::open(*f)) opened.push_back(f);
      readState("KY");
      GLOBALREQUEST = 2;
      UpdatePRState();
      for (db::File* f : opened) db::close(*f);
    });
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_TRUE(s.shown("The effective date for the updated tax tables is January 1, 2027."));
    EXPECT_EQ(s.shown("The updated tax tables will not be effective until January 1, 2027."), early);
    EXPECT_TRUE(s.shown("The figures of KY published for 2027 (Kentucky Department of Revenue, withholding formula 2027) "
                        "were taken: 1 table replaced."));
    readState("KY");
    EXPECT_EQ(PRS.UnempWageLimit.value().toString(2), early ? "12500.00" : "12000.00");
    EXPECT_EQ(PRS.CarriedYear, early ? 2027 : 0);
    EXPECT_EQ(cvnpr::CarriedStateUpdateYear("KY", error), early ? 0 : 2027) << error;
    EXPECT_EQ(rowsOf(PRTT.file()), 2);
    db::clear(PRTT.file());
    PRTT.TableID = kentucky;
    ASSERT_TRUE(db::get(PRTT.KEYTABLEID));
    EXPECT_EQ(PRTT.StDedAmt.value().toString(2), early ? "3400.00" : "3360.00");
    db::clear(PRTI.file());
    PRTI.TableID = kentucky;
    ASSERT_TRUE(db::set(PRTI.KEYTABLEID, PRTI.KEYTABLEID) && db::next(PRTI.file()));
    EXPECT_EQ(PRTI.TableID, kentucky);
    EXPECT_EQ(double(PRTI.Rate), early ? 3.25 : 3.5);
    EXPECT_EQ(rowsOf(PRTI.file()), 1);
  }
}

// A newer year's file cut short (its last table line broken off) is not offered: the button stays
// "Automatic Update", and pressing it says the file refused by its name and line; nothing changes.
TEST_F(StateTest, TheStateFormSaysACutFileRefused) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  rt::setTestClock(rt::date(1, 2, 2027), rt::makeTime(9, 0));
  struct UpdateClockBack {
    ~UpdateClockBack() { rt::clearTestClock(); }
  } clockBack;
  bool added = false;
  std::string error;
  ASSERT_TRUE(cvnpr::AddPublishedStateTables("KY", 2026, added, error)) << error;
  db::clear(PRS);
  PRS.StateID = "KY";
  ASSERT_TRUE(cvnpr::ApplySetupFields(PRS.file(), cvnpr::PublishedStateOf("KY", 2026)->options, error)) << error;
  PRS.CarriedYear = 2026;
  ASSERT_TRUE(db::add(PRS));
  const std::string folder = co.folder() + "/carried";
  std::filesystem::create_directories(folder + "/2027");
  {
    std::ofstream out(folder + "/2027/KY.txt", std::ios::binary);
    out << "STATE State=KY | Year=2027 | Publication=Kentucky Department of Revenue, withholding formula | Edition=2027\n"
           "PRSTATE StateName=Kentucky | Tax=1 | TaxBase=G | StandardDed=A | Exemptions=G | Cumulative=1 | UnempWageLimit=12500\n"
           "UNEMPLOYMENT WageBase=12500\n"
           "PRTAXTBL TableID=11 | StateID=KY | TableName=Kentucky | StDedAmt=3400\n"
           "PRTAXITM TableID=11 | Minimum=0 | Rate=3";   // 3.25 broken off, and the END row with it
  }
  cvnpr::SetCarriedStatesFolder(folder);
  struct FolderBack {
    ~FolderBack() { cvnpr::SetCarriedStatesFolder(""); }
  } folderBack;
  ui::Script s(ui::Script::Mode::Qt);
  s.on("UpdatePRState").expect("?StateUpdate", "Automatic Update").press("?StateUpdate").answer("Update Refused", "OK")
      .expect("?StateUpdate", "Automatic Update").press("Cancel");
  s.run([] {
    std::vector<db::File*> opened;
    for (db::File* f : {&PRS.file(), &PRTT.file(), &PRTI.file(), &PRSW.file(), &PRSL.file(), &PRLO.file(), &GLM.file(),
                        &APV.file(), &APB.file(), &PRES.file(), &PRTD.file(), &USL.file()})
      if (!f->isOpen() && db::open(*f)) opened.push_back(f);
    readState("KY");
    GLOBALREQUEST = 2;
    UpdatePRState();
    for (db::File* f : opened) db::close(*f);
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("The figures the program carries for KY are refused: " + folder +
                      "/2027/KY.txt, line 5: the file ends with this row (\"PRTAXITM TableID=11 | Minimum=0 | Rate=3\"), "
                      "without its last row \"END Rows=<the rows above it>\": it is not whole|Your state tax settings have "
                      "not been changed."));
  readState("KY");
  EXPECT_EQ(PRS.UnempWageLimit.value().toString(2), "12000.00");
  EXPECT_EQ(PRS.CarriedYear, 2026);
}

// A changed unemployment rate reaches every line of the state once the state is saved: workers
// compensation and liability rates come from the state's rate rows, a code without a row keeps its
// rates, lines of other states stay.
TEST_F(StateTest, SavingAChangeRefreshesTheTimesheetLines) {
  addState("CA", "California", 3.4);
  addState("NV", "Nevada", 2.0);
  addRate(PRSW.file(), "CA", "5403", 7.25, 0.5);
  addRate(PRSL.file(), "CA", "GL1", 1.1, 0);
  const auto a = addLine("CA", "CA", "5403", "CA", "GL1");
  const auto b = addLine("CA", "CA", "9999", "NV", "GL1");
  const auto c = addLine("NV", "NV", "5403", "NV", "GL1");
  GLO.LOGUSERACTIVITY = 2;
  ui::Script s;
  s.on("UpdatePRState").tab("?UnempTab").type("?PRS:UnempEmployerRate", "3.6").type("?PRS:UnempEmployeeRate", "0.1")
      .press("OK");
  readState("CA");
  GLOBALREQUEST = 2;
  s.run([] { UpdatePRState(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(rates(a), "3.6/0.1 7.25/0.5 1.1/0");
  EXPECT_EQ(rates(b), "3.6/0.1 9/9 9/9");
  EXPECT_EQ(rates(c), "9/9 9/9 9/9");
  EXPECT_EQ(logTexts(), std::vector<std::string>{"Setup Payroll State & Local Taxes: Changed State (CA) California"});
  // Unchanged: no row.
  ui::Script s2;
  s2.on("UpdatePRState").press("OK");
  readState("CA");
  GLOBALREQUEST = 2;
  s2.run([] { UpdatePRState(); });
  ASSERT_TRUE(s2.ok()) << s2.failure();
  EXPECT_EQ(logTexts().size(), 1u);
}

// The worker's unemployment of a state that takes it on all his wages (Pennsylvania's) is kept as a rule
// of its own: "No Employee Wage Limit" blanks and locks the employee's wage limit, and OK stores the rule
// with the rate and the W-2's box 14 label typed beside them, and the wage base's rule chosen for a row
// that had none. Headless, then through the Qt widgets.
TEST_F(StateTest, TheWorkersUnemploymentOnAllWagesIsARuleOfItsOwn) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  for (ui::Script::Mode mode : {ui::Script::Mode::Qt, ui::Script::Mode::Headless}) {
    SCOPED_TRACE(mode == ui::Script::Mode::Qt ? "Qt" : "headless");
    db::clear(PRS);
    PRS.StateID = "PA";
    if (db::get(PRS.KEYSTATEID)) ASSERT_TRUE(db::del(PRS.file()));
    addState("PA", "Pennsylvania", 3.822);
    readState("PA");
    PRS.UnempWageLimit = 10000;
    ASSERT_TRUE(db::put(PRS.file()));
    ui::Script s(mode);
    auto w = s.on("UpdatePRState");
    w.tab("?UnempTab")
        .type("?PRS:UnempEmployeeRate", "0.07")
        .type("?PRS:UnempWageLimitE", "10000")
        .expectState("?PRS:UnempWageLimitE", true, true)
        .check("?PRS:UnempNoLimitE")
        .expectState("?PRS:UnempWageLimitE", true, false)
        .type("?PRS:UnempBox14", "PA UC")
        .expect("?PRS:UnempOtherStates", "")   // a row without its own rule: none chosen, the carried one holds
        .pick("?PRS:UnempOtherStates", "Its Own Wages Only");
    if (mode == ui::Script::Mode::Qt)
      w.snapshot((std::filesystem::temp_directory_path() / "cvn_state_worker_unemployment.png").string());
    w.press("OK");
    s.run([] {
      // on the procedure's thread, whose files and buffers the form reads
      std::vector<db::File*> opened;
      for (db::File* f : {&PRS.file(), &PRTT.file(), &PRTI.file(), &PRSW.file(), &PRSL.file(), &PRLO.file(), &GLM.file(),
                          &APV.file(), &APB.file(), &PRES.file(), &PRTD.file(), &USL.file()})
        if (!f->isOpen() && db::open(*f)) opened.push_back(f);
      readState("PA");
      GLOBALREQUEST = 2;
      UpdatePRState();
      for (db::File* f : opened) db::close(*f);
    });
    ASSERT_TRUE(s.ok()) << s.failure();
    readState("PA");
    EXPECT_EQ(double(PRS.UnempEmployeeRate), 0.07);
    EXPECT_EQ(int(PRS.UnempNoLimitE), 1);
    EXPECT_TRUE(PRS.UnempWageLimitE.value().isZero());
    EXPECT_EQ(PRS.UnempBox14.clip(), "PA UC");
    EXPECT_EQ(PRS.UnempOtherStates.clip(), "N");
    EXPECT_EQ(PRS.UnempWageLimit.value().toString(2), "10000.00");
  }
}

// Iowa's row of a company made before the program carried Iowa's own rule for its wage base keeps the
// earlier "Other States' Wages" (Y). Through the Qt widgets: the form offers the update; pressing it asks
// the publication's question and then the rule's, naming Iowa and both rules; Yes takes Iowa's ("Its
// Own Wages Only"), shown on the unemployment tab with the clerk's own rate, and stored by OK.
TEST_F(StateTest, AnEarlierUnemploymentBaseRuleIsAskedAboutThroughTheWidgets) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  rt::setTestClock(rt::date(12, 15, 2026), rt::makeTime(9, 0));
  bool added = false;
  std::string error;
  ASSERT_TRUE(cvnpr::AddPublishedStateTables("IA", 2026, added, error)) << error;
  db::clear(PRS);
  PRS.StateID = "IA";
  ASSERT_TRUE(cvnpr::ApplySetupFields(PRS.file(), cvnpr::PublishedStateOf("IA", 2026)->options, error)) << error;
  PRS.CarriedYear = 2026;
  PRS.UnempOtherStates = "Y";
  PRS.UnempEmployerRate = 1.0;
  ASSERT_TRUE(db::add(PRS.file())) << rt::error();
  ui::Script s(ui::Script::Mode::Qt);
  auto w = s.on("UpdatePRState");
  w.tab("?UnempTab")
      .expect("?PRS:UnempOtherStates", "Other States' Wages")
      .tab("?TaxTab")
      .expect("?StateUpdate", "Tax Table Update Available!")
      .press("?StateUpdate")
      .answer("Confirm", "&Yes")
      .answer("Unemployment Wage Base", "&Yes")
      .answer("Process Complete", "OK")
      .expect("?StateUpdate", "Automatic Update")
      .tab("?UnempTab")
      .expect("?PRS:UnempOtherStates", "Its Own Wages Only")
      .snapshot((std::filesystem::temp_directory_path() / "cvn_state_unemployment_rule_taken.png").string())
      .press("OK");
  s.run([] {
    std::vector<db::File*> opened;
    for (db::File* f : {&PRS.file(), &PRTT.file(), &PRTI.file(), &PRSW.file(), &PRSL.file(), &PRLO.file(), &GLM.file(),
                        &APV.file(), &APB.file(), &PRES.file(), &PRTD.file(), &USL.file()})
      if (!f->isOpen() && db::open(*f)) opened.push_back(f);
    readState("IA");
    GLOBALREQUEST = 2;
    UpdatePRState();
    for (db::File* f : opened) db::close(*f);
  });
  rt::clearTestClock();
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("The unemployment wage base of Iowa (IA) counts only the wages paid under its own law, by the "
                      "state's own rule as the program carries it for 2026; this state's setup says it counts the "
                      "wages paid the employee earlier in the year under another state's unemployment law"));
  EXPECT_TRUE(s.shown("; its unemployment wage base now counts only the wages paid under its own law (the state's rule; "
                      "the setup said it counts the wages paid the employee earlier in the year under another state's "
                      "unemployment law)."));
  readState("IA");
  EXPECT_EQ(PRS.UnempOtherStates.clip(), "N");
  EXPECT_EQ(double(PRS.UnempEmployerRate), 1.0);
}

// The refresh of the lines is done whole or not at all: the state is saved either way, and the user is
// told that its lines keep their old rates.
TEST_F(StateTest, LinesThatCannotBeRefreshedInOneTransactionKeepTheirRates) {
  addState("CA", "California", 3.4);
  const auto a = addLine("CA", "CA", "5403", "CA", "GL1");
  const auto b = addLine("CA", "CA", "5403", "CA", "GL1");
  for (const bool atCommit : {false, true}) {
    SCOPED_TRACE(atCommit ? "commit failed" : "not opened");
    ui::Script s;
    s.on("UpdatePRState").tab("?UnempTab").type("?PRS:UnempEmployerRate", atCommit ? "3.7" : "3.6").press("OK");
    readState("CA");
    GLOBALREQUEST = 2;
    if (atCommit) db::induceCommitFailures(1, 1);   // the refresh's commit, after the state's own
    else db::induceBeginFailures(1);
    s.run([] { UpdatePRState(); });
    db::induceBeginFailures(0);
    db::induceCommitFailures(0);
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_TRUE(s.shown("The state was saved, but its unposted timesheet lines keep their old rates."));
    readState("CA");
    const double rate = PRS.UnempEmployerRate;
    EXPECT_EQ(rate, atCommit ? 3.7 : 3.6);
    EXPECT_EQ(rates(a), "9/9 9/9 9/9");
    EXPECT_EQ(rates(b), "9/9 9/9 9/9");
  }
}

// A vendor without a batch refuses the OK before anything is written: the state row and the
// timesheet lines stay as they were, also after the form is then cancelled.
TEST_F(StateTest, MissingBatchRefusesBeforeAnythingIsWritten) {
  addState("CA", "California", 3.4);
  const auto a = addLine("CA", "", "", "", "");
  ui::Script s;
  s.on("UpdatePRState").tab("?UnempTab").type("?PRS:UnempEmployerRate", "5").press("OK")
      .answer("Missing Batch Number", "OK");
  s.on("UpdatePRState").press("Cancel").answer("Confirm Cancel", "&Yes");
  readState("CA");
  PRS.WCVendorID = 12;   // as stored by another window before
  PRS.TaxVendorID = 0;
  ASSERT_TRUE(db::put(PRS));
  readState("CA");
  GLOBALREQUEST = 2;
  s.run([] { UpdatePRState(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("Please supply a batch number."));
  readState("CA");
  EXPECT_EQ(rt::Decimal::fromDouble(PRS.UnempEmployerRate, 4).toString(), "3.4");
  EXPECT_EQ(rates(a), "9/9 9/9 9/9");
  EXPECT_EQ(cvnpr::MissingPaymentBatch(5), "WCBatch");
}

// Tab from the last control of a tab goes to the next tab; Shift+Tab from the first entry goes back.
TEST_F(StateTest, TabKeysMoveBetweenTabs) {
  addState("CA", "California");
  ui::Script s;
  s.on("UpdatePRState").tab("?UnempTab").key(ui::Key::Tab, "?PRS:SDIAccount").type("?PRS:WCWageLimit", "12000")
      .key(ui::Key::Shift + ui::Key::Tab, "?PRS:WCEmployerAcct").type("?PRS:FUTACredit", "3").press("OK");
  readState("CA");
  GLOBALREQUEST = 2;
  s.run([] { UpdatePRState(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  readState("CA");
  EXPECT_EQ(PRS.WCWageLimit.value().toString(), "12000");
  EXPECT_EQ(PRS.FUTACredit.value().toString(), "3");
}

TEST_F(StateTest, FieldRulesOnOpeningAndOk) {
  addState("CA", "California");
  readState("CA");
  PRS.DeductFederal = 0;
  PRS.AnnualFedLimit = 1500;
  PRS.DeductFICA = 1;
  PRS.FICADeductLimit = 2000;
  ASSERT_TRUE(db::put(PRS));
  ui::Script s;
  s.on("UpdatePRState").press("OK");
  readState("CA");
  GLOBALREQUEST = 2;
  s.run([] { UpdatePRState(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  readState("CA");
  EXPECT_EQ(int(PRS.AnnualFedLimit), 0);
  EXPECT_EQ(PRS.FICADeductLimit.value().toString(), "2000");
}

// Cancelling a new state takes along the tax table (and its lines) added through its list.
TEST_F(StateTest, CancelledNewStateLeavesNothingBehind) {
  ui::Script s;
  s.on("UpdatePRState").pick("?PRS:StateID", "AZ").press("?TaxInsert");
  s.on("UpdatePRTaxTbl").type("?PRTT:TableName", "Single").tab("?TableTab").press("&Insert")
      .type("?EIP:Minimum", "0").key(ui::Key::Tab).type("?EIP:Rate", "2.5").key(ui::Key::Enter).press("OK");
  s.on("UpdatePRState").press("Cancel").answer("Confirm Cancel", "&Yes");
  GLOBALREQUEST = 1;
  s.run([] { UpdatePRState(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(rowsOf(PRS.file()), 0);
  EXPECT_EQ(rowsOf(PRTT.file()), 0);
  EXPECT_EQ(rowsOf(PRTI.file()), 0);
}

// A new state whose code is picked again before OK keeps nothing under the first code: the locality
// added there goes, with its tax lines.
TEST_F(StateTest, NewStateKeepsNothingUnderACodePickedBefore) {
  ui::Script s;
  s.on("UpdatePRState").pick("?PRS:StateID", "AZ").tab("?LocalTab").press("?LocalInsert");
  s.on("UpdatePRLocal").type("?PRLO:LocalID", "PHX").type("?PRLO:LocalName", "Phoenix").press("&Insert")
      .type("?EIP:Minimum", "0").key(ui::Key::Tab).type("?EIP:Rate", "1").key(ui::Key::Enter)
      .key(ui::Key::Esc, "?EIP:Minimum").press("OK");
  s.on("UpdatePRState").tab("?TaxTab").pick("?PRS:StateID", "NM").press("OK");
  GLOBALREQUEST = 1;
  s.run([] { UpdatePRState(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  readState("NM");
  EXPECT_EQ(rowsOf(PRS.file()), 1);
  EXPECT_EQ(rowsOf(PRLO.file()), 0);
  // New Mexico's carried tables and their lines alone: no locality line, no table of Arizona's.
  db::OpenTables t({&PRTT.file(), &PRTI.file()});
  db::clear(PRTT.file());
  if (db::set(PRTT.file()))
    while (db::next(PRTT.file())) EXPECT_EQ(PRTT.StateID.clip(), "NM");
  EXPECT_EQ(rowsOf(PRTT.file()), 3);
  db::clear(PRTI.file());
  if (db::set(PRTI.file()))
    while (db::next(PRTI.file())) EXPECT_EQ(PRTI.LocalID.clip(), "");
}

// A locality that employees still name is deleted from the state form only after a warning, with one
// question and the audit row once it is gone; "&No" keeps it.
TEST_F(StateTest, DeletingALocalityInUseWarnsFirst) {
  ASSERT_TRUE(co.open(PREL.file()));
  GLO.LOGUSERACTIVITY = 2;
  addState("UT", "Utah");
  db::clear(PRLO);
  PRLO.LocalID = "PROVO";
  PRLO.LocalName = "Provo";
  PRLO.StateID = "UT";
  ASSERT_TRUE(db::add(PRLO));
  db::clear(PREL);
  ASSERT_TRUE(db::primeAutoNumber(PREL.KEYRECORDID));
  PREL.LocalityID = "PROVO";
  ASSERT_TRUE(db::add(PREL));
  ui::Script s;
  s.on("UpdatePRState").tab("?LocalTab").choose("?LocalList", 1).press("?LocalDelete").answer("Code In Use", "&No");
  s.on("UpdatePRState").choose("?LocalList", 1).press("?LocalDelete").answer("Code In Use", "&Yes")
      .answer("Confirm Delete", "&No");
  s.on("UpdatePRState").choose("?LocalList", 1).press("?LocalDelete").answer("Code In Use", "&Yes")
      .answer("Confirm Delete", "&Yes");
  s.on("UpdatePRState").press("OK");
  readState("UT");
  GLOBALREQUEST = 2;
  s.run([] { UpdatePRState(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("This code is still used by 1 employees, other pay types or timesheet lines"));
  EXPECT_EQ(rowsOf(PRLO.file()), 0);
  EXPECT_EQ(logTexts(), std::vector<std::string>{"Setup Payroll State & Local Taxes: Deleted Locality (PROVO) Provo from state of Utah"});
}

TEST_F(StateTest, ListFiltersByCountryAndGuardsDeletes) {
  for (auto [id, name] : std::vector<std::pair<const char*, const char*>>{
           {"KY", "Kentucky"}, {"ON", "Ontario"}, {"CA", "California"}, {"BM", "Bermuda"}, {"AB", "Alberta"}})
    addState(id, name);
  db::clear(PRES);
  PRES.EmployeeID = 1;
  PRES.StateID = "CA";
  ASSERT_TRUE(db::add(PRES));
  GLO.LOGUSERACTIVITY = 2;
  // A US company: states only, by code; CA is in use, KY can go.
  ui::Script s0;
  s0.on("BrowsePRState").choose("?List", 2).press("&Delete").answer("Cannot Delete", "OK");
  s0.on("BrowsePRState").choose("?List", 3).press("&Delete").answer("Confirm Delete", "&Yes");
  s0.on("BrowsePRState").press("Close");
  s0.run([] { BrowsePRState(); });
  ASSERT_TRUE(s0.ok()) << s0.failure();
  EXPECT_TRUE(s0.shown("Employees are currently set up with taxes in this state.  It cannot be deleted at this time."));
  ui::Script s;
  s.on("BrowsePRState").choose("?List", 1).press("&Select");
  GLOBALREQUEST = 4;
  s.run([] { BrowsePRState(); });
  ASSERT_TRUE(s.ok()) << s.failure();

  EXPECT_EQ(GLOBALRESPONSE, 1);
  EXPECT_EQ(PRS.StateID.clip(), "BM");
  EXPECT_EQ(logTexts(), std::vector<std::string>{"Setup Payroll State & Local Taxes: Deleted State (KY) Kentucky"});
  EXPECT_EQ(rowsOf(PRS.file()), 4);
  // A Canadian company: the provinces, picked like states.
  COUNTRY = "Canada";
  ui::Script s2;
  s2.on("BrowsePRState").choose("?List", 2).press("&Select");
  GLOBALREQUEST = 4;
  s2.run([] { BrowsePRState(); });
  ASSERT_TRUE(s2.ok()) << s2.failure();
  EXPECT_EQ(PRS.StateID.clip(), "AB");
}

// A province picks its code, gets its one tax table at once and edits its brackets in place.
TEST_F(StateTest, ProvinceMakesItsTableAndEditsBrackets) {
  GLO.LOGUSERACTIVITY = 2;
  ui::Script s;
  s.on("UpdatePRProvince").pick("?PRS:StateID", "PE").expect("?PRS:StateName", "Prince Edward Island")
      .press("?BracketInsert").type("?EIP:Minimum", "0").key(ui::Key::Tab).type("?EIP:Rate", "9.8")
      .key(ui::Key::Tab).type("?EIP:Minimum", "32656").key(ui::Key::Tab).type("?EIP:Rate", "13.8").key(ui::Key::Tab)
      .key(ui::Key::Esc, "?EIP:Minimum").press("OK");
  GLOBALREQUEST = 1;
  s.run([] { UpdatePRProvince(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  readState("PE");
  db::clear(PRTT);
  PRTT.StateID = "PE";
  ASSERT_TRUE(db::set(PRTT.KEYSTATEID, PRTT.KEYSTATEID) && db::next(PRTT));
  EXPECT_EQ(PRTT.TableName.clip(), "Prince Edward Island");
  EXPECT_EQ(rowsOf(PRTI.file()), 2);
  EXPECT_EQ(logTexts(), std::vector<std::string>{"Setup Payroll State & Local Taxes: Added State (PE) Prince Edward Island"});
}

// Ontario's surtax, health premium and tax reduction are lines of its table, each kind kept in its own
// list: the bracket list shows the brackets alone, a bracket added after them is a bracket, a premium
// rate over 100 percent and a negative amount per dependant are refused.
TEST_F(StateTest, ProvinceKeepsItsSurtaxAndHealthPremiumLines) {
  addState("ON", "Ontario");
  db::clear(PRTT);
  ASSERT_TRUE(db::primeAutoNumber(PRTT.KEYTABLEID));
  PRTT.StateID = "ON";
  PRTT.TableName = "Ontario";
  ASSERT_TRUE(db::add(PRTT)) << rt::error();
  const std::uint16_t table = PRTT.TableID;
  // Headless, then through the Qt widgets (the premium window saved as a picture).
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  for (ui::Script::Mode mode : {ui::Script::Mode::Qt, ui::Script::Mode::Headless}) {
    SCOPED_TRACE(mode == ui::Script::Mode::Qt ? "Qt" : "Headless");
    for (db::clear(PRTI); db::set(PRTI.file()) && db::next(PRTI); db::clear(PRTI)) ASSERT_TRUE(db::del(PRTI));
    ui::Script s(mode);
    s.on("BrowsePRProvince").choose("?List", 1).press("&Change");
    s.on("UpdatePRProvince").press("Surtax...");
    s.on("UpdatePRProvSurtax").press("&Insert").type("?EIP:Minimum", "5818").key(ui::Key::Tab).type("?EIP:Rate", "20")
        .key(ui::Key::Tab).type("?EIP:Minimum", "7446").key(ui::Key::Tab).type("?EIP:Rate", "36").key(ui::Key::Tab)
        .key(ui::Key::Esc, "?EIP:Minimum").press("Close");
    s.on("UpdatePRProvince").press("Health Premium...");
    ui::Script::On premium = s.on("UpdatePRProvPremium");
    premium.press("&Insert").type("?EIP:Minimum", "20000").key(ui::Key::Tab).type("?EIP:Rate", "6")
        .key(ui::Key::Tab).type("?EIP:Amount", "300").key(ui::Key::Tab)
        .type("?EIP:Minimum", "36000").key(ui::Key::Tab).type("?EIP:Rate", "6").key(ui::Key::Tab)
        .type("?EIP:Amount", "450").key(ui::Key::Tab).key(ui::Key::Esc, "?EIP:Minimum");
    // a premium rate over 100 percent is refused where it is typed on the widgets and the line left
    // unstored (the headless driver says no range refusal of a line's entry)
    if (mode == ui::Script::Mode::Qt)
      premium.press("&Insert").type("?EIP:Minimum", "48000").key(ui::Key::Tab).type("?EIP:Rate", "125")
          .key(ui::Key::Tab).answer("Value Out of Range", "OK").key(ui::Key::Esc, "?EIP:Minimum");
    premium.expectRows("?List", {"20,000", "36,000"});
    if (mode == ui::Script::Mode::Qt)
      premium.snapshot((std::filesystem::temp_directory_path() / "cvn_province_health_premium.png").string());
    premium.press("Close");
    // The tax reduction: one line of the basic amount and the amount per dependant; a negative amount
    // per dependant is refused and the line left unstored.
    s.on("UpdatePRProvince").press("Tax Reduction...");
    ui::Script::On reduction = s.on("UpdatePRProvReduction");
    reduction.press("&Insert").type("?EIP:Minimum", "294").key(ui::Key::Tab).type("?EIP:Amount", "544")
        .key(ui::Key::Tab).key(ui::Key::Esc, "?EIP:Minimum");
    if (mode == ui::Script::Mode::Qt)
      reduction.press("&Insert").type("?EIP:Minimum", "300").key(ui::Key::Tab).type("?EIP:Amount", "-554")
          .key(ui::Key::Tab).answer("Value Out of Range", "OK").key(ui::Key::Esc, "?EIP:Minimum");
    reduction.expectRows("?List", {"294"});
    if (mode == ui::Script::Mode::Qt)
      reduction.snapshot((std::filesystem::temp_directory_path() / "cvn_province_tax_reduction.png").string());
    reduction.press("Close");
    ui::Script::On form = s.on("UpdatePRProvince");
    form.expectVisibleRows("?BracketList", 0).press("?BracketInsert").type("?EIP:Minimum", "0")
        .key(ui::Key::Tab).type("?EIP:Rate", "5.05").key(ui::Key::Tab).key(ui::Key::Esc, "?EIP:Minimum")
        .expectVisibleRows("?BracketList", 1).expectWhole("?PremiumLines").expectWhole("?ReductionLines");
    if (mode == ui::Script::Mode::Qt)
      form.snapshot((std::filesystem::temp_directory_path() / "cvn_province_tax_table.png").string());
    form.press("OK");
    s.on("BrowsePRProvince").press("Close");
    s.run([] { BrowsePRProvince(); });
    ASSERT_TRUE(s.ok()) << s.failure();
    if (mode == ui::Script::Mode::Qt) {
      EXPECT_TRUE(s.shown("The value 125 is out of range for Rate"));
      EXPECT_TRUE(s.shown("The value -554 is out of range for"));
    }
    std::vector<std::string> lines;
    db::clear(PRTI);
    PRTI.TableID = table;
    if (db::set(PRTI.KEYTABLEID, 1))
      while (db::next(PRTI) && PRTI.TableID == table)
        lines.push_back(PRTI.Minimum.value().toString(0) + "/" + rt::Decimal::fromDouble(PRTI.Rate, 2).toString(2) +
                        "/" + std::to_string(PRTI.Type) + "/" + PRTI.Amount.value().toString(2));
    EXPECT_EQ(lines, (std::vector<std::string>{"0/5.05/0/0.00", "294/0.00/7/544.00", "5818/20.00/5/0.00",
                                               "7446/36.00/5/0.00", "20000/6.00/6/300.00", "36000/6.00/6/450.00"}));
  }
}

// The province list opens the province form (not the state form), whose Province ID offers provinces.
TEST_F(StateTest, ProvinceListOpensTheProvinceForm) {
  addState("ON", "Ontario");
  ui::Script s;
  s.on("BrowsePRProvince").choose("?List", 1).press("&Change");
  s.on("UpdatePRProvince").expect("?PRS:StateName", "Ontario").press("Cancel");
  s.on("BrowsePRProvince").press("&Insert");
  s.on("UpdatePRProvince").pick("?PRS:StateID", "NT").expect("?PRS:StateName", "Northwest Terr.").press("Cancel").answer("Confirm Cancel", "&Yes");
  s.on("BrowsePRProvince").press("Close");
  s.run([] { BrowsePRProvince(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(rowsOf(PRS.file()), 1);
  EXPECT_EQ(rowsOf(PRTT.file()), 1);   // Ontario's table, made when its form opened; Northwest's went with the cancel
}

}  // namespace
