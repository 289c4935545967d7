// The state update on the embedded store and on a server: Kentucky set up with the 2026 figures the
// program carries, the clerk's own table and locality beside them and a line of a state's own kind she
// added to the carried table; the program carrying 2027's (a folder of the company). State Setup's
// "Automatic Update", pressed on 15 December 2026, asks the federal update's question for figures that
// take effect on 1 January 2027: No changes nothing; Yes replaces the carried table with its lines of
// every kind (the state's own too) and keeps the clerk's own, storing the state's amounts with them
// (Cancel after keeps the update whole); nothing more is offered after, not even when she corrects a
// figure of the carried table. A later year of the carried localities alone (Columbus at 2.75 % in 2027,
// no figures of Ohio's own for it) is offered and taken into the carried localities the company keeps,
// Ohio's own figures and year left as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cvnpr/checks/demo_year.h"
#include "cvnpr/employees/demo_company.h"
#include "cvnpr/setup/carried_locals.h"
#include "cvnpr/setup/new_company.h"
#include "cvnpr/setup/published_year.h"
#include "cvnpr/setup/setup.h"
#include "host/company.h"
#include "platform/data/globals.h"
#include "platform/data/setup_rules.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/rt/datetime.h"
#include "platform/ui/headless.h"
#include "tests/host/payroll_steps.h"
#include "tests/host/stores_fixture.h"

namespace {

// Kentucky's 2027 figures as a state file: the bracket and two lines of the state's own kinds at the
// same minimum (0), the way a state's own figures sit beside its brackets.
const char* const kStateUpdateKentucky2027 =
    "STATE State=KY | Year=2027 | Publication=Kentucky Department of Revenue, withholding formula | Edition=2027\n"
    "PRSTATE StateName=Kentucky | Tax=1 | TaxBase=G | StandardDed=A | Exemptions=G | Cumulative=1 | UnempWageLimit=12500\n"
    "UNEMPLOYMENT WageBase=12500\n"
    "PRTAXTBL TableID=11 | StateID=KY | TableName=Kentucky | StDedAmt=3400\n"
    "PRTAXITM TableID=11 | Minimum=0 | Rate=3.25\n"
    "PRTAXITM TableID=11 | Type=20 | Minimum=0 | Rate=0 | Amount=1500\n"
    "PRTAXITM TableID=11 | Type=21 | Minimum=0 | Rate=0.5 | BaseTax=12.5\n"
    "END Rows=7\n";

class HostStateUpdate : public hosttest::StoresCompany {
 protected:
  cvnpr::DemoTables opened_;
  std::string carried_;

  void SetUp() override {
    StoresCompany::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    db::Database::setCurrent(co_.database());
    data::EnsureSetupRules();
    ASSERT_TRUE(hosttest::openTables(opened_, {&PRS.file(), &PRTT.file(), &PRTI.file(), &PRLO.file()}));
    carried_ = folder_ + "/carried";
    std::filesystem::create_directories(carried_ + "/2027");
  }
  void TearDown() override {
    cvnpr::SetCarriedStatesFolder("");
    rt::clearTestClock();
    StoresCompany::TearDown();
  }

  static std::uint16_t tableNamed(const char* name) {
    db::clear(PRTT.file());
    PRTT.StateID = "KY";
    if (db::set(PRTT.KEYSTATEID, PRTT.KEYSTATEID))
      while (db::next(PRTT.file()) && PRTT.StateID.clip() == "KY")
        if (PRTT.TableName.clip() == name) return PRTT.TableID;
    return 0;
  }
  static void addLine(std::uint16_t table, int type, long minimum, double rate, const char* amount) {
    db::clear(PRTI.file());
    ASSERT_TRUE(db::primeAutoNumber(PRTI.KEYRECORDID));
    PRTI.TableID = table;
    PRTI.Type = static_cast<std::uint8_t>(type);
    PRTI.Minimum = minimum;
    PRTI.Rate = rate;
    rt::Decimal a;
    rt::Decimal::parse(amount, a);
    PRTI.Amount = a;
    ASSERT_TRUE(db::add(PRTI.file()));
  }
  // "type/minimum/rate/amount/tax on the minimum" of each line of a table, sorted (a store keeps the
  // lines of one minimum in an order of its own).
  static std::vector<std::string> linesOf(std::uint16_t table) {
    std::vector<std::string> out;
    db::clear(PRTI.file());
    PRTI.TableID = table;
    if (db::set(PRTI.KEYTABLEID, PRTI.KEYTABLEID))
      while (db::next(PRTI.file()) && PRTI.TableID == table)
        out.push_back(std::to_string(PRTI.Type) + "/" + PRTI.Minimum.value().toString() + "/" +
                      rt::Decimal::fromDouble(PRTI.Rate, 4).toString() + "/" + PRTI.Amount.value().toString(2) + "/" +
                      PRTI.BaseTax.value().toString(2));
    std::sort(out.begin(), out.end());
    return out;
  }
  static void readKentucky() { readState("KY"); }
  static void readState(const char* state) {
    db::clear(PRS.file());
    PRS.StateID = state;
    ASSERT_TRUE(db::get(PRS.KEYSTATEID));
  }
  // The state form on `state` (Kentucky), driven by `s` as a clerk would.
  static void runStateForm(ui::Script& s, const char* state = "KY") {
    s.run([state] {
      std::vector<db::File*> opened;
      for (db::File* f : {&PRS.file(), &PRTT.file(), &PRTI.file(), &PRSW.file(), &PRSL.file(), &PRLO.file(), &GLM.file(),
                          &APV.file(), &APB.file(), &PRES.file(), &PRTD.file(), &USL.file()})
        if (!f->isOpen() && db::open(*f)) opened.push_back(f);
      readState(state);
      GLOBALREQUEST = 2;
      UpdatePRState();
      for (db::File* f : opened) db::close(*f);
    });
  }
};

HOSTTEST_ON_BOTH_STORES(HostStateUpdate);

TEST_P(HostStateUpdate, TheFederalQuestionThenTheCarriedTablesReplacedAndTheClerksOwnKept) {
  rt::setTestClock(rt::date(12, 15, 2026), rt::makeTime(9, 0));
  bool added = false;
  std::string error;
  ASSERT_TRUE(cvnpr::AddPublishedStateTables("KY", 2026, added, error)) << error;
  ASSERT_TRUE(added);
  db::clear(PRS.file());
  PRS.StateID = "KY";
  ASSERT_TRUE(cvnpr::ApplySetupFields(PRS.file(), cvnpr::PublishedStateOf("KY", 2026)->options, error)) << error;
  ASSERT_TRUE(db::add(PRS.file()));
  const std::uint16_t kentucky = tableNamed("Kentucky");
  ASSERT_NE(kentucky, 0);
  // a line of a state's own kind she typed into the carried table: the carried table's, so replaced
  ASSERT_NO_FATAL_FAILURE(addLine(kentucky, 22, 0, 1.0, "250"));
  // her own table with a bracket and a line of a state's own kind, and a locality: kept
  db::clear(PRTT.file());
  ASSERT_TRUE(db::primeAutoNumber(PRTT.KEYTABLEID));
  PRTT.StateID = "KY", PRTT.TableName = "Louisville Occupational";
  ASSERT_TRUE(db::add(PRTT.file()));
  const std::uint16_t own = PRTT.TableID;
  ASSERT_NO_FATAL_FAILURE(addLine(own, 0, 0, 2.2, "0"));
  ASSERT_NO_FATAL_FAILURE(addLine(own, 20, 0, 0, "300"));
  db::clear(PRLO.file());
  PRLO.LocalID = "LOU", PRLO.StateID = "KY", PRLO.LocalName = "Louisville";
  ASSERT_TRUE(db::add(PRLO.file()));
  const std::vector<std::string> kentucky2026 = linesOf(kentucky);
  ASSERT_EQ(kentucky2026, (std::vector<std::string>{"0/0/3.5/0.00/0.00", "22/0/1/250.00/0.00"}));
  const std::vector<std::string> ownLines = {"0/0/2.2/0.00/0.00", "20/0/0/300.00/0.00"};

  std::ofstream(carried_ + "/2027/KY.txt", std::ios::binary) << kStateUpdateKentucky2027;
  cvnpr::SetCarriedStatesFolder(carried_);
  readKentucky();
  EXPECT_EQ(cvnpr::CarriedStateUpdateYear("KY", error), 2027) << error;

  // No to "not yet effective": nothing changes, the offer stays
  {
    ui::Script s;
    s.on("UpdatePRState")
        .expect("?StateUpdate", "Tax Table Update Available!")
        .press("?StateUpdate")
        .answer("Confirm", "&Yes")
        .answer("Updated Tables Not Yet Effective", "&No")
        .press("OK");
    runStateForm(s);
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_TRUE(s.shown("The effective date for the updated tax tables is January 1, 2027."));
    EXPECT_TRUE(s.shown("The updated tax tables will not be effective until January 1, 2027."));
  }
  EXPECT_EQ(linesOf(kentucky), kentucky2026);
  readKentucky();
  EXPECT_EQ(PRS.UnempWageLimit.value().toString(2), "12000.00");
  EXPECT_EQ(cvnpr::CarriedStateUpdateYear("KY", error), 2027) << error;

  // Yes to both, then Cancel (asked): nothing of the update is kept, neither the carried lines nor the
  // state's amounts (Cancel cannot leave new tables beside the old wage base); then with OK the carried
  // table's lines are the file's, of every kind; hers stay; the state's amounts are stored with them
  {
    ui::Script s;
    s.on("UpdatePRState")
        .press("?StateUpdate")
        .answer("Confirm", "&Yes")
        .answer("Updated Tables Not Yet Effective", "&Yes")
        .answer("Process Complete", "OK")
        .expect("?StateUpdate", "Automatic Update")
        .expect("?PRS:UnempWageLimit", "    12,500.00")
        .press("Cancel")
        .answer("Confirm Cancel", "&Yes");
    runStateForm(s);
    ASSERT_TRUE(s.ok()) << s.failure();
  }
  EXPECT_EQ(linesOf(kentucky), kentucky2026);
  readKentucky();
  EXPECT_EQ(PRS.UnempWageLimit.value().toString(2), "12000.00");
  // Yes to both, then OK: the update is stored whole
  {
    ui::Script s;
    s.on("UpdatePRState")
        .press("?StateUpdate")
        .answer("Confirm", "&Yes")
        .answer("Updated Tables Not Yet Effective", "&Yes")
        .answer("Process Complete", "OK")
        .press("OK");
    runStateForm(s);
    ASSERT_TRUE(s.ok()) << s.failure();
  }
  EXPECT_EQ(linesOf(kentucky),
            (std::vector<std::string>{"0/0/3.25/0.00/0.00", "20/0/0/1500.00/0.00", "21/0/0.5/0.00/12.50"}));
  EXPECT_EQ(linesOf(own), ownLines);
  EXPECT_EQ(db::records(PRTT.file()), 2);
  EXPECT_EQ(db::records(PRLO.file()), 1);
  db::clear(PRTT.file());
  PRTT.TableID = kentucky;
  ASSERT_TRUE(db::get(PRTT.KEYTABLEID));
  EXPECT_EQ(PRTT.StDedAmt.value().toString(2), "3400.00");
  readKentucky();
  EXPECT_EQ(PRS.UnempWageLimit.value().toString(2), "12500.00");
  EXPECT_EQ(PRS.CarriedYear, 2027);
  // the company holds the 2027 figures
  EXPECT_EQ(cvnpr::CarriedStateUpdateYear("KY", error), 0) << error;
  // a tax on the minimum she types into the carried bracket is her correction, not an update: the
  // row keeps 2027, the newest carried, so nothing is offered
  db::clear(PRTI.file());
  PRTI.TableID = kentucky;
  ASSERT_TRUE(db::set(PRTI.KEYTABLEID, PRTI.KEYTABLEID));
  while (db::next(PRTI.file()) && PRTI.Type != 0) {
  }
  ASSERT_EQ(PRTI.Type, 0);
  PRTI.BaseTax = rt::Decimal(7);
  ASSERT_TRUE(db::put(PRTI.file()));
  readKentucky();
  EXPECT_EQ(cvnpr::CarriedStateUpdateYear("KY", error), 0) << error;
}

// A company made before the program carried Iowa's own rule for its unemployment wage base keeps the
// earlier "Y" (the wages paid in other states count) on its Iowa row, with its clerk's own rate. State
// Setup offers the update and asks about the rule by name: No keeps the row's own, and the year is not
// offered for it again (asked once); Yes, in a company asked for the first time, gives the row Iowa's rule (only the wages reported to Iowa count, Iowa Administrative Code
// 871-23.6(3)), her rate kept, and nothing more is offered.
TEST_P(HostStateUpdate, AnEarlierUnemploymentBaseRuleIsAskedAboutByNameAndTaken) {
  rt::setTestClock(rt::date(12, 15, 2026), rt::makeTime(9, 0));
  bool added = false;
  std::string error;
  ASSERT_TRUE(cvnpr::AddPublishedStateTables("IA", 2026, added, error)) << error;
  db::clear(PRS.file());
  PRS.StateID = "IA";
  ASSERT_TRUE(cvnpr::ApplySetupFields(PRS.file(), cvnpr::PublishedStateOf("IA", 2026)->options, error)) << error;
  PRS.CarriedYear = 2026;
  PRS.UnempOtherStates = "Y";
  PRS.UnempEmployerRate = 1.0;
  ASSERT_TRUE(db::add(PRS.file()));
  const PRSTATE_Record before = PRS.record();
  const std::string question =
      "The unemployment wage base of Iowa (IA) counts only the wages paid under its own law, by the state's own rule "
      "as the program carries it for 2026; this state's setup says it counts the wages paid the employee earlier in "
      "the year under another state's unemployment law";
  for (const char* answer : {"&No", "&Yes"}) {
    SCOPED_TRACE(answer);
    readState("IA");
    PRS.UnempOtherStates = before.UnempOtherStates;   // as the company made before holds it, never asked
    PRS.UnempRuleKept = 0;
    ASSERT_TRUE(db::put(PRS.file()));
    ui::Script s;
    s.on("UpdatePRState")
        .expect("?StateUpdate", "Tax Table Update Available!")
        .press("?StateUpdate")
        .answer("Confirm", "&Yes")
        .answer("Unemployment Wage Base", answer)
        .answer("Process Complete", "OK")
        .press("OK");
    runStateForm(s, "IA");
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_TRUE(s.shown(question));
    readState("IA");
    EXPECT_EQ(PRS.UnempOtherStates.clip(), std::string(answer) == "&Yes" ? "N" : "Y");
    EXPECT_EQ(double(PRS.UnempEmployerRate), 1.0);
    EXPECT_EQ(PRS.UnempRuleKept, std::string(answer) == "&Yes" ? 0 : 2026);
    EXPECT_EQ(cvnpr::CarriedStateUpdateYear("IA", error), 0) << error;
  }
}

// Ohio taken with its 2026 figures and the carried Columbus and Cleveland; the program then carries a
// 2027 file of Ohio's localities alone, Columbus at 2.75 %. The update names the localities and the day
// they take effect; Yes, and Yes to the day still to come: Columbus holds 2.75 % under the company's own
// name and account, Cleveland (not in the 2027 file) and Ohio's tables and year are as they were, and
// nothing more is offered.
TEST_P(HostStateUpdate, ALaterYearOfTheCarriedLocalitiesAloneIsTakenIntoThoseTheCompanyKeeps) {
  rt::setTestClock(rt::date(12, 15, 2026), rt::makeTime(9, 0));
  bool added = false;
  std::string error;
  ASSERT_TRUE(cvnpr::AddPublishedStateTables("OH", 2026, added, error)) << error;
  db::clear(PRS.file());
  PRS.StateID = "OH";
  ASSERT_TRUE(cvnpr::ApplySetupFields(PRS.file(), cvnpr::PublishedStateOf("OH", 2026)->options, error)) << error;
  PRS.CarriedYear = 2026;
  ASSERT_TRUE(db::add(PRS.file()));
  const cvnpr::CarriedLocalityFile* ohio = cvnpr::CarriedLocalitiesOf("OH", 2026, error);
  ASSERT_NE(ohio, nullptr) << error;
  for (const char* name : {"Columbus", "Cleveland"})
    ASSERT_TRUE(cvnpr::AddCarriedLocality(*ohio, *cvnpr::FindCarriedLocality(*ohio, name), "2180", error)) << error;
  // the company's own name for Columbus: kept by the update
  db::clear(PRLO.file());
  PRLO.LocalID = "CMH";
  ASSERT_TRUE(db::get(PRLO.KEYLOCALID));
  PRLO.LocalName = "Columbus (ours)";
  ASSERT_TRUE(db::put(PRLO.file()));
  // "name account year: rate ..." of a locality as stored
  const auto locality = [](const char* id) {
    db::clear(PRLO.file());
    PRLO.LocalID = id;
    if (!db::get(PRLO.KEYLOCALID)) return std::string("none");
    std::string out = PRLO.LocalName.clip() + " " + PRLO.WithholdingAccount.clip() + " " + std::to_string(PRLO.CarriedYear) + ":";
    db::clear(PRTI.file());
    PRTI.LocalID = id;
    if (db::set(PRTI.KEYLOCALID, PRTI.KEYLOCALID))
      while (db::next(PRTI.file()) && PRTI.LocalID.clip() == id) out += " " + rt::Decimal::fromDouble(PRTI.Rate, 4).toString();
    return out;
  };
  ASSERT_EQ(locality("CMH"), "Columbus (ours) 2180 2026: 2.5 100");
  const std::string cleveland = locality("CLE");
  const long tables = db::records(PRTT.file());
  const long lines = db::records(PRTI.file());

  std::ofstream(carried_ + "/2027/OH.locals.txt", std::ios::binary)
      << "LOCALS State=OH | Year=2027\n"
         "SOURCE Publication=Columbus income tax rate | Edition=2027 | Effective=2027-01-01\n"
         "PRLOCAL LocalID=CMH | LocalName=Columbus | TaxType=1\n"
         "PRTAXITM LocalID=CMH | Minimum=0 | Rate=2.75\n"
         "PRTAXITM LocalID=CMH | Minimum=0 | Rate=100 | Type=6 | Amount=2.75\n"
         "END Rows=5\n";
  cvnpr::SetCarriedStatesFolder(carried_);
  readState("OH");
  ASSERT_EQ(cvnpr::CarriedStateUpdateYear("OH", error), 2027) << error;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const std::filesystem::path pictures = std::filesystem::current_path() / "cvn_state_update";
  std::filesystem::create_directories(pictures);
  {
    ui::Script s(ui::Script::Mode::Qt);
    s.on("UpdatePRState")
        .expect("?StateUpdate", "Locality Update Available!")   // the localities alone
        .press("?StateUpdate")
        .answer("Confirm", "&Yes")
        .answer("Updated Tables Not Yet Effective", "&Yes")
        .answer("Process Complete", "OK")
        .expect("?StateUpdate", "Automatic Update")
        .snapshot((pictures / "ohio_localities_updated.png").string())
        .press("OK");
    runStateForm(s, "OH");
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_TRUE(s.shown("Update the carried localities of OH to the figures published for 2027?"));
    EXPECT_TRUE(s.shown("The effective date for the updated localities is January 1, 2027."));
    EXPECT_TRUE(s.shown("The updated localities will not be effective until January 1, 2027."));
    // each locality named with what it takes (2027's file names no tax base: Columbus's goes back to a new
    // locality's)
    const std::string columbus =
        "Columbus (ours) (CMH): Tax Base Gross Pay (was Medicare Wages), its lines: the bracket from 0.00 at 2.7500 %, "
        "the \"Residence credit\" line at 100.0000 %, Limit, Percent of Wages 2.75";
    EXPECT_TRUE(s.shown("Update the carried localities of OH to the figures published for 2027?|" + columbus + "."));
    EXPECT_TRUE(s.shown("The localities of OH published for 2027 were taken: " + columbus +
                        ".|The state's tables and amounts are as they were."));
  }
  EXPECT_EQ(locality("CMH"), "Columbus (ours) 2180 2027: 2.75 100");
  EXPECT_EQ(locality("CLE"), cleveland);
  EXPECT_EQ(db::records(PRTT.file()), tables);
  EXPECT_EQ(db::records(PRTI.file()), lines);   // Columbus's rate and credit lines in place of its two
  readState("OH");
  EXPECT_EQ(PRS.CarriedYear, 2026);
  EXPECT_EQ(cvnpr::CarriedStateUpdateYear("OH", error), 0) << error;
}

}  // namespace
