// The other-pay line form, the hours-entered panel and the sibling pickers the line forms call, driven
// by scripts: a table of pay types and entries with the line each one saves, the built-in pay types,
// the Social Security lock, commissions, the panel's list and total, and the pickers' answers.
#include <filesystem>

#include "cvnpr/timesheets/hours_entered.h"
#include "cvnpr/timesheets/line_form.h"
#include "cvnpr/timesheets/line_rules.h"
#include "cvnpr/timesheets/other_pay.h"
#include "cvnpr/timesheets/timesheet_grid.h"
#include "platform/framework/file_manager.h"
#include "platform/suite/pickers.h"
#include "platform/ui/headless.h"
#include "tests/cvnpr/timesheets_fixture.h"

namespace tstest {
namespace {

class OtherPayTest : public TimesheetTest {
 protected:
  void SetUp() override {
    TimesheetTest::SetUp();
    for (const char* t : {"PREMP", "PRSTWC", "PRSTLIAB", "PRSTATE", "JCHEADER", "JCCOST", "EQHEADER", "EQCOST", "ARCUST",
                          "PROTHER", "ARINVC", "PRDETAIL"})
      ASSERT_TRUE(co.open(t)) << t;
    ACCNUMLEN[0] = 4, ACCNUMLEN[1] = 2, ACCNUMLEN[2] = 2;
    ASSERT_TRUE(co.addEmployee(7, "Smith", "Ann", 1, [](PREMP_Record& e) {
      e.WComp = "5403", e.WCompState = "CA", e.Liability = "GL9", e.LBState = "CA", e.TaxState = "CA";
      e.UnempState = "CA", e.RegularRate = 20, e.OvertimeRate = 30, e.PremiumRate = 40;
    }));
    for (const char* a : {"50000000", "60000000", "22000000"}) {
      db::clear(GLM.file());
      GLM.Account = a, GLM.Description = std::string("Account ") + a;
      ASSERT_TRUE(db::add(GLM.file()));
    }
    db::clear(SYS.file());
    SYS.SSDeduct = "22000000";
    ASSERT_TRUE(db::add(SYS.file()));
    ASSERT_TRUE(addHeader(40, 7));
    PRB.BatchID = 3;
    ASSERT_TRUE(db::get(PRB.KEYBATCHID));
    PRB.DefaultDetailType = "G/L Account";
    ASSERT_TRUE(db::put(PRB.file()));
    cvnpr::CertifiedRateSource = 'J';
    cvnpr::LineMemory() = {};
  }
  void weeklyEquipment(ui::Script::Mode mode, const std::filesystem::path& png);
  // A pay type of the company's own.
  bool addPayType(const char* name, int type, const char* account, void (*more)(PROTHER_Record&) = nullptr) {
    db::clear(PRO.file());
    if (!db::primeAutoNumber(PRO.KEYRECORDID)) return false;
    PRO.Description = name, PRO.TimesheetType = static_cast<std::uint8_t>(type), PRO.GLAccount = account;
    if (more) more(PRO.record());
    return db::add(PRO.file());
  }
  static void open(int request, unsigned long detailID = 0, void (*form)() = UpdatePRTimDetOther) {
    for (db::File* f : {&PRB.file(), &PRTH.file(), &PRE.file(), &PRTD.file()}) fw::access(*f).Open();
    PRB.BatchID = 3;
    db::get(PRB.KEYBATCHID);
    PRTH.TimesheetID = 40;
    db::get(PRTH.KEYTIMESHEETID);
    PRE.EmployeeID = 7;
    db::get(PRE.KEYEMPLOYEEID);
    db::clear(PRTD.file());
    if (detailID) {
      PRTD.DetailID = static_cast<std::uint32_t>(detailID);
      db::get(PRTD.KEYDETAILID);
    }
    GLOBALREQUEST = request;
    form();
    for (db::File* f : {&PRB.file(), &PRTH.file(), &PRE.file(), &PRTD.file()}) fw::access(*f).Close();
  }
  static std::vector<PRTIMDET_Record> lines() {
    std::vector<PRTIMDET_Record> out;
    db::clear(PRTD.file());
    PRTD.TimesheetID = 40;
    if (db::set(PRTD.KEYTIMESHEETID, PRTD.KEYTIMESHEETID))
      while (db::next(PRTD.file()) && PRTD.TimesheetID == 40) out.push_back(PRTD.record());
    return out;
  }
};

TEST_F(OtherPayTest, EachPayTypeSavesItsLine) {
  ASSERT_TRUE(addPayType("Bonus", 3, "60000000", [](PROTHER_Record& p) {
    p.ExemptWComp = 1, p.LiabCode = "GL1", p.LBState = "No", p.NoFringes = 1;
  }));
  struct Case {
    const char* name;
    std::function<void(ui::Script::On&)> steps;
    int recordType;       // 0: nothing saved
    const char* account, *regRate, *regPay, *amount, *tips, *wc, *liab;
  };
  const Case cases[] = {
      // hours at the employee's rate, then the amount typed over: the rate follows amount / hours
      {"taxable hours", [](ui::Script::On& o) {
         o.pick("?PayType", "Taxable Other Pay").type("?PRTD:GLAccount", "5").type("?PRTD:RegHours", "8")
             .expect("?PRTD:Amount", "       160.00").type("?PRTD:Amount", "100").press("?OK");
       }, 3, "50000000", "12.5", "100.00", "100.00", "0.00", "5403", "GL9"},
      {"taxable amount, no hours", [](ui::Script::On& o) {
         o.pick("?PayType", "Taxable Other Pay").type("?PRTD:GLAccount", "5").type("?PRTD:Amount", "40").press("?OK");
       }, 3, "50000000", "0", "40.00", "40.00", "0.00", "5403", "GL9"},
      {"non-taxable: no codes, its rates and pay kept", [](ui::Script::On& o) {
         o.pick("?PayType", "Non-Taxable Other Pay").expectState("?GROUP1", false, true)
             .expectState("?SPECIALPAY", false, true)
             .type("?PRTD:GLAccount", "5").type("?PRTD:Amount", "50").press("?OK");
       }, 4, "50000000", "0", "0.00", "50.00", "0.00", "", ""},
      {"own type: its account, exempt from comp, its liability code", [](ui::Script::On& o) {
         o.pick("?PayType", "Bonus").expect("?PRTD:GLAccount", "60000000").type("?PRTD:Amount", "75").press("?OK");
       }, 3, "60000000", "0", "75.00", "75.00", "0.00", "", "GL1"},
      {"reported tips without tips: kept open", [](ui::Script::On& o) {
         o.pick("?PayType", "Reported Tips").expectState("?PRTD:RegHours", false, true)
             .press("?OK").expectFocus("?PRTD:GLAccount")            // the tips types carry no account
             .type("?PRTD:GLAccount", "5").press("?OK").expectFocus("?PRTD:Tips")
             .type("?PRTD:Tips", "25").press("?OK");
       }, 3, "50000000", "0", "0.00", "0.00", "25.00", "5403", "GL9"},
      {"no amount: nothing saved", [](ui::Script::On& o) {
         o.type("?PRTD:GLAccount", "5").press("?OK");
       }, 0, "", "", "", "", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    db::empty(PRTD.file());
    cvnpr::RecalcTotals = 0;
    ui::Script s;
    ui::Script::On on = s.on("UpdatePRTimDetOther");
    c.steps(on);
    s.run([] { open(1); });
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_EQ(s.stepsLeft(), 0u);
    const auto saved = lines();
    if (c.recordType == 0) {
      EXPECT_TRUE(saved.empty());
      EXPECT_EQ(GLOBALRESPONSE, 2);
      EXPECT_EQ(cvnpr::RecalcTotals.load(), 0);
      continue;
    }
    ASSERT_EQ(saved.size(), 1u);
    const PRTIMDET_Record& l = saved[0];
    EXPECT_EQ(int(l.RecordType), c.recordType);
    EXPECT_EQ(l.GLAccount.clip(), c.account);
    EXPECT_EQ(cvnpr::PlainNumber(rt::Decimal::fromDouble(l.RegRate, 4)), c.regRate);
    EXPECT_EQ(l.RegEarnings.value().toString(2), c.regPay);
    EXPECT_EQ(l.Amount.value().toString(2), c.amount);
    EXPECT_EQ(l.Tips.value().toString(2), c.tips);
    EXPECT_EQ(l.WCID.clip(), c.wc);
    EXPECT_EQ(l.LiabID.clip(), c.liab);
    EXPECT_EQ(static_cast<long>(l.Date), kEnd);
    EXPECT_EQ(cvnpr::RecalcTotals.load(), 1);
    if (c.recordType == 3 && std::string(c.name).rfind("taxable", 0) == 0) {
      EXPECT_DOUBLE_EQ(l.OvtRate, 0);
      EXPECT_DOUBLE_EQ(l.PremiumRate, 0);
    }
  }
  // the type's options and a blank description from the type
  db::empty(PRTD.file());
  ui::Script s;
  s.on("UpdatePRTimDetOther").pick("?PayType", "Bonus").type("?PRTD:Amount", "10").press("?OK");
  s.run([] { open(1); });
  ASSERT_TRUE(s.ok()) << s.failure();
  ASSERT_EQ(lines().size(), 1u);
  EXPECT_EQ(lines()[0].Description.clip(), "Bonus");
  EXPECT_EQ(int(lines()[0].NoFringes), 1);
}

TEST_F(OtherPayTest, BuiltInTypesSocialSecurityLockAndAMissingType) {
  ASSERT_TRUE(addPayType("Retained Tips", 3, ""));   // without the tips flag: not the built-in type
  ui::Script s;
  s.on("UpdatePRTimDetOther")
      .pick("?PayType", "Social Security Withholding Adjustment")
      .expect("?PRTD:GLAccount", "22000000").expect("?DISTRIBUTION1", "Account 22000000")
      .expectState("?PayType", true, false).expectState("?PRTD:DetailType", true, false)
      .expectState("?PRTD:RegHours", false, true)
      .type("?PRTD:Amount", "-12.40").press("?OK");
  s.run([] { open(1); });
  ASSERT_TRUE(s.ok()) << s.failure();
  int builtIn = 0, tipsRows = 0;
  db::set(PRO.file());
  while (db::next(PRO.file())) {
    ++builtIn;
    if (PRO.Description.clip() == "Retained Tips" && PRO.Tips == 1) ++tipsRows;
  }
  EXPECT_EQ(builtIn, 6);    // the five and the company's own "Retained Tips"
  EXPECT_EQ(tipsRows, 1);
  auto saved = lines();
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(int(saved[0].RecordType), 3);   // the adjustment is taxable like its type
  EXPECT_EQ(saved[0].GLAccount.clip(), "22000000");

  // the line's pay type deleted meanwhile: it keeps its taxability
  PRO.RecordID = saved[0].OtherPayID;
  ASSERT_TRUE(db::get(PRO.KEYRECORDID));
  ASSERT_TRUE(db::del(PRO.file()));
  ui::Script s2;
  s2.on("UpdatePRTimDetOther").expect("?PayType", "Taxable Other Pay").type("?PRTD:Amount", "-10").press("?OK");
  s2.run([id = saved[0].DetailID] { open(2, id); });
  ASSERT_TRUE(s2.ok()) << s2.failure();
  saved = lines();
  EXPECT_EQ(int(saved[0].RecordType), 3);
  EXPECT_EQ(static_cast<unsigned long>(saved[0].OtherPayID), 0ul);
}

TEST_F(OtherPayTest, CommissionsRetrievedAndReleased) {
  ASSERT_TRUE(addLine(40, 3, kEnd, "0", "0", 0, "70"));
  const std::uint32_t line = PRTD.DetailID;
  PRTD.Commission = 1;
  ASSERT_TRUE(db::put(PRTD.file()));
  struct Row { std::uint32_t detail; int paid; const char* pay; };
  for (Row r : {Row{line, 0, "30"}, Row{line, 1, "99"}, Row{line + 100, 0, "40"}, Row{line, 0, "12.5"}}) {
    db::clear(ARIC.file());
    ASSERT_TRUE(db::primeAutoNumber(ARIC.KEYCOMMISSIONID));
    ARIC.TimHdID = 40, ARIC.TimDetID = r.detail, ARIC.Paid = static_cast<std::uint8_t>(r.paid), ARIC.EmployeeID = 7;
    rt::Decimal v;
    rt::Decimal::parse(r.pay, v), ARIC.AmountToPay = v;
    ASSERT_TRUE(db::add(ARIC.file()));
  }
  USR.UserID = "ABC";
  ASSERT_TRUE(db::get(USR.KEYUSERID));
  USR.CommissionAccess = 1;
  ASSERT_TRUE(db::put(USR.file()));
  int retrieved = 0;
  cvnpr::RegisterExport("RetrieveCommission", "", [&retrieved] { ++retrieved; });
  ui::Script s;
  s.on("UpdatePRTimDetOther")
      .expectState("?PRTD:Amount", true, false)
      .press("?RETRIEVECOMMISSION").expect("?PRTD:Amount", "        42.50")   // the unpaid rows of this line
      .check("?PRTD:Commission", false).expect("?PRTD:Amount", "             ")    // released, amount cleared
      .press("?Cancel").answer("Confirm Cancel", "&Yes");
  s.run([line] { open(2, line); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(retrieved, 1);
  std::vector<std::string> rows;
  db::set(ARIC.file());
  while (db::next(ARIC.file()))
    rows.push_back(std::to_string(ARIC.TimHdID) + "/" + std::to_string(ARIC.TimDetID == line) + "/" +
                   ARIC.AmountToPay.value().toString(2));
  EXPECT_EQ(rows, (std::vector<std::string>{"0/0/0.00", "40/1/99.00", "40/0/40.00", "0/0/0.00"}));
}

TEST_F(OtherPayTest, HoursEnteredPanelListsTheDay) {
  USR.UserID = "ABC";
  ASSERT_TRUE(db::get(USR.KEYUSERID));
  USR.ShowHoursEntered = 1;
  ASSERT_TRUE(db::put(USR.file()));
  PRB.BatchID = 3;
  ASSERT_TRUE(db::get(PRB.KEYBATCHID));
  PRB.DefaultTimesheetDate = 1;   // new lines on the period's last day
  ASSERT_TRUE(db::put(PRB.file()));
  db::clear(PRDET.file());
  PRDET.EmployeeID = 7, PRDET.Date = kEnd, PRDET.DetailType = "Job", PRDET.JobID = "100", PRDET.CostCode = "01000L";
  PRDET.RegHours = 8;
  ASSERT_TRUE(db::add(PRDET.file()));
  ASSERT_TRUE(addLine(40, 4, kEnd, "0", "0", 0, "30"));      // another unposted line, no hours
  ASSERT_TRUE(addLine(40, 1, kEnd - 1, "6"));               // another day: not listed
  ui::Script s;
  s.on("UpdatePRTimDetDaily")
      .expectRow("?DUPELIST", 0, "3")
      .type("?PRTD:GLAccount", "5").type("?PRTD:RegHours", "4")
      .expectRow("?DUPELIST", 1, "Current Timesheet (Account 50000000)|4.00")
      .expectRow("?DUPELIST", 2, "Unposted Timesheet (Account 5000)|0.00")
      .expectRow("?DUPELIST", 3, "Posted Timesheet (Job 100 Code 01000L)|8.00")
      .expect("?TOTALDUPEHOURS", "    12.00")
      .press("?EXPAND").expectState("?DUPELIST", false, true)     // closed: the choice is kept at close
      .press("?OK");
  s.run([] { open(1, 0, UpdatePRTimDetDaily); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(s.stepsLeft(), 0u);
  EXPECT_TRUE(cvnpr::HoursEnteredOver(cvnpr::HoursEntered().total));
  EXPECT_FALSE(cvnpr::HoursEnteredOver(rt::Decimal(8)));
  USR.UserID = "ABC";
  ASSERT_TRUE(db::get(USR.KEYUSERID));
  EXPECT_EQ(int(USR.ShowHoursEntered), 0);
  // the saved line is listed once: its stored copy is left out by its id
  const auto saved = lines();
  ASSERT_EQ(saved.size(), 3u);
  cvnpr::FillHoursEntered(saved.back());
  EXPECT_EQ(cvnpr::HoursEntered().entries.size(), 3u);
  EXPECT_EQ(cvnpr::HoursEntered().total, rt::Decimal(12));
}

TEST_F(OtherPayTest, SiblingPickersAnswerTheChosenRow) {
  for (const char* id : {"DOZER", "LOADER"}) {
    db::clear(EQH.file());
    EQH.EquipmentID = id, EQH.Description = std::string("The ") + id, EQH.Active = 1;
    ASSERT_TRUE(db::add(EQH.file()));
  }
  struct C { const char* eq; const char* cat; };
  for (C c : {C{"DOZER", "FUEL"}, C{"DOZER", "REPAIR"}, C{"LOADER", "FUEL"}}) {
    db::clear(EQC.file());
    ASSERT_TRUE(db::primeAutoNumber(EQC.KEYRECORDID));
    EQC.EquipmentID = c.eq, EQC.CostCategory = c.cat, EQC.Type = "M";
    ASSERT_TRUE(db::add(EQC.file()));
  }
  db::clear(ARC.file());
  ARC.CustomerID = 12, ARC.CustomerName = "Acme";
  ASSERT_TRUE(db::add(ARC.file()));
  std::string equipment, category, job;
  unsigned long customer = 0;
  int cancelled = 0;
  ui::Script s;
  s.on("BROWSEEQHEADER").expectRow("?List", 0, "2").choose("?List", 2).press("?Select");
  s.on("BROWSEEQCOST").expectRow("?List", 0, "2").expectRow("?List", 2, "REPAIR|M|").choose("?List", 2).press("?Select");
  s.on("BROWSEARCUST").press("?Select");
  s.on("SELECTJOBBYNAME").expectRow("?List", 2, "200 - Bridge").choose("?List", 2).press("?Select");
  s.on("SELECTJOBBYNAME").press("?Close");
  s.run([&] {
    for (db::File* f : {&EQH.file(), &EQC.file(), &ARC.file()}) fw::access(*f).Open();
    GLOBALREQUEST = 4;
    BROWSEEQHEADER();
    if (GLOBALRESPONSE == 1) equipment = EQH.EquipmentID.clip();
    EQUIPFIELD = "DOZER";
    GLOBALREQUEST = 4;
    BROWSEEQCOST();
    if (GLOBALRESPONSE == 1) category = EQC.CostCategory.clip();
    GLOBALREQUEST = 4;
    BROWSEARCUST();
    if (GLOBALRESPONSE == 1) customer = ARC.CustomerID;
    for (int round = 0; round < 2; ++round) {
      RXQUEUE.free();
      for (const char* t : {"100 - Bank", "200 - Bridge"}) {
        RXQUEUE->Text = t;
        RXQUEUE.add();
      }
      GLO.INCREMENT = 120.040;
      SELECTJOBBYNAME();
      if (round == 0) job = RXQUEUE->Text.clip();
      else cancelled = GLOBALRESPONSE == 2 && RXQUEUE->Text.clip().empty();
    }
    for (db::File* f : {&EQH.file(), &EQC.file(), &ARC.file()}) fw::access(*f).Close();
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(s.stepsLeft(), 0u);
  EXPECT_EQ(equipment, "LOADER");
  EXPECT_EQ(category, "REPAIR");
  EXPECT_EQ(customer, 12ul);
  EXPECT_EQ(job, "200 - Bridge");
  EXPECT_EQ(cancelled, 1);
}

// The same steps on the window model and on the Qt widgets (a case of its own); the widgets' dialog is
// kept as a picture at png.
void OtherPayTest::weeklyEquipment(ui::Script::Mode mode, const std::filesystem::path& png) {
  if (mode == ui::Script::Mode::Qt) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  db::clear(EQH.file());
  EQH.EquipmentID = "DOZER", EQH.Active = 1, EQH.ChargeRate = 20, EQH.UsageUnit = "Hour";
  ASSERT_TRUE(db::add(EQH.file()));
  std::vector<cvnpr::PRTempQRow> rows;
  ui::Script s(mode);
  ui::Script::On form = s.on("UpdatePRTempQ");
  for (int d = 1; d <= 5; ++d) form.type("?QREGHOURS" + std::to_string(d), "8");
  form.type("?PRTD:GLAccount", "5").press("?Equipment");
  ui::Script::On dialog = s.on("WeeklyEquipment");
  dialog.type("?PRTD:EquipmentUsed", "DOZER").expect("?PRTD:EquipmentCharge", "     800.00")   // 40 hours at 20
      .expectState("?DaysGroup", false, true)
      .radio("?TrackDaily").expectState("?DaysGroup", true, true).expect("?QLOGHOURS2", "   8.00")
      .type("?QLOGHOURS2", "4").expect("?PRTD:EquipmentCharge", "     720.00");
  if (mode == ui::Script::Mode::Qt) dialog.snapshot(png.string());
  dialog.press("?OK");
  s.on("UpdatePRTempQ").press("?OkButton");
  s.run([&rows] {
    for (db::File* f : {&PRB.file(), &PRTH.file(), &PRE.file(), &PRTD.file()}) fw::access(*f).Open();
    PRB.BatchID = 3;
    db::get(PRB.KEYBATCHID);
    PRTH.TimesheetID = 40;
    db::get(PRTH.KEYTIMESHEETID);
    PRE.EmployeeID = 7;
    db::get(PRE.KEYEMPLOYEEID);
    cvnpr::TimesheetGrid grid;
    grid.Load(1, true);
    cvnpr::EntryAction = 'I';
    grid.editing = 0;
    UpdatePRTempQ();
    rows = grid.rows;
    for (db::File* f : {&PRB.file(), &PRTH.file(), &PRE.file(), &PRTD.file()}) fw::access(*f).Close();
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(s.stepsLeft(), 0u);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].line.EquipmentUsed.clip(), "DOZER");
  EXPECT_EQ(rows[0].line.EquipmentCharge.value(), rt::Decimal(720));
  EXPECT_EQ(rows[0].logHours[0], rt::Decimal(8));
  EXPECT_EQ(rows[0].logHours[1], rt::Decimal(4));    // entered per day: kept at OK
  EXPECT_EQ(rows[0].logHours[5], rt::Decimal());
}

TEST_F(OtherPayTest, WeeklyEquipmentUnitsPerDay) { weeklyEquipment(ui::Script::Mode::Headless, {}); }

TEST_F(OtherPayTest, WeeklyEquipmentUnitsPerDayOnTheQtWidgets) {
  const auto png = std::filesystem::current_path() / "cvn_weekly_equipment_qt.png";
  std::filesystem::remove(png);
  weeklyEquipment(ui::Script::Mode::Qt, png);
  EXPECT_TRUE(std::filesystem::exists(png));
}

TEST_F(OtherPayTest, AmountWithoutRateAccessAndTheRunningTotals) {
  USR.UserID = "ABC";
  ASSERT_TRUE(db::get(USR.KEYUSERID));
  USR.ShowPayAmounts = 0;
  ASSERT_TRUE(db::put(USR.file()));
  cvnpr::SetGrandTotals({});
  ui::Script s;
  s.on("UpdatePRTimDetOther")
      .expect("?RateRegular", "Reg: $$$.$$$").expectState("?FAKEAMOUNT", true, true)
      .expectState("?PRTD:Amount", false, true)
      .pick("?PayType", "Taxable Other Pay").type("?PRTD:GLAccount", "5")
      .type("?PRTD:RegHours", "8")                     // 8 regular hours into the running totals
      .radio("?RateOvertime")                          // moved out again, with the amount of 160.00
      .expectState("?PRTD:OvtHours", true, true).expectState("?PRTD:RegHours", false, true)
      .check("?ENTERAMOUNT").expectState("?PRTD:Amount", true, true).expectState("?FAKEAMOUNT", false, true)
      .type("?PRTD:Amount", "30")
      .press("?OK");
  s.run([] { open(1); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(s.stepsLeft(), 0u);
  const cvnpr::TimesheetGrandTotals t = cvnpr::GrandTotals();
  EXPECT_EQ(t.regHours, rt::Decimal());
  EXPECT_EQ(t.grossPay, rt::Decimal(-130));   // the computed 160.00 taken out, the typed 30.00 added
  const auto saved = lines();
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].Amount.value(), rt::Decimal(30));
  EXPECT_EQ(saved[0].OvtEarnings.value(), rt::Decimal(30));   // the overtime option: the pay is overtime pay
  EXPECT_EQ(saved[0].RegHours.value(), rt::Decimal());
  // an amount-only line opens with its amount entry
  ui::Script s2;
  s2.on("UpdatePRTimDetOther").expectState("?PRTD:Amount", true, true).expect("?ENTERAMOUNT", "1").press("?Cancel");
  s2.run([id = saved[0].DetailID] { open(2, id); });
  ASSERT_TRUE(s2.ok()) << s2.failure();
}

TEST_F(OtherPayTest, QtOtherPayWindow) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const auto png = std::filesystem::current_path() / "cvn_other_pay_qt.png";
  std::filesystem::remove(png);
  ui::Script s(ui::Script::Mode::Qt);
  // the account last: its accept keeps the focus on it
  s.on("UpdatePRTimDetOther")
      .pick("?PayType", "Taxable Other Pay")
      .type("?PRTD:RegHours", "8")
      .type("?PRTD:Description", "Bonus week")
      .expect("?PRTD:Amount", "       160.00")
      .type("?PRTD:GLAccount", "5")
      .expect("?PRTD:GLAccount", "50000000")
      .press("?EXPAND")
      .snapshot(png.string())
      .press("?OK");
  s.run([] { open(1); });
  ASSERT_TRUE(s.ok()) << s.failure();
  ASSERT_TRUE(std::filesystem::exists(png));
  const auto saved = lines();
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].Amount.value(), rt::Decimal(160));
  EXPECT_DOUBLE_EQ(saved[0].RegRate, 20);
}

}  // namespace
}  // namespace tstest
