// Workers compensation and liability codes: the in-place edited lists under the user's rights, the
// warning before a code still in use goes, the rate form of a state, and the rate increase (its
// arithmetic, its refusal of negative rates, and what OK writes).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "cvnpr/setup/code_lists.h"
#include "cvnpr/setup/setup.h"
#include "cvnpr/setup/setup_codes.h"
#include "platform/data/globals.h"
#include "platform/data/setup_rules.h"
#include "tests/fixtures/raw_sql.h"
#include "platform/rt/errors.h"
#include "platform/ui/events.h"
#include "platform/ui/headless.h"
#include "tests/fixtures/company.h"

namespace {

class CodesTest : public ::testing::Test {
 protected:
  testfx::Company co;

  void SetUp() override {
    ASSERT_TRUE(co.ok());
    data::resetGlobals();
    data::EnsureSetupRules();
    USERID = "ABC";
    for (db::File* f : {&PRWC.file(), &PRL.file(), &PRSW.file(), &PRSL.file(), &PRS.file(), &PRTD.file(), &USR.file(),
                        &USL.file()})
      ASSERT_TRUE(co.open(*f));
    GLOBALREQUEST = 0;
    GLOBALRESPONSE = 0;
  }
  void TearDown() override { data::resetGlobals(); }

  static void addUser(int wcRight) {
    db::clear(USR);
    USR.UserID = "ABC";
    USR.EditWCCodes = static_cast<std::uint8_t>(wcRight);
    ASSERT_TRUE(db::add(USR)) << rt::error();
  }
  static void addCode(const char* code, const char* description) {
    db::clear(PRWC);
    PRWC.WCID = code;
    PRWC.Description = description;
    ASSERT_TRUE(db::add(PRWC)) << rt::error();
  }
  static void addRate(const char* state, const char* code, double employer, double employee) {
    db::clear(PRSW);
    PRSW.StateID = state, PRSW.WCID = code, PRSW.EmployerRate = employer, PRSW.EmployeeRate = employee;
    ASSERT_TRUE(db::add(PRSW)) << rt::error();
  }
  static void readState(const char* id) {
    db::clear(PRS);
    PRS.StateID = id;
    ASSERT_TRUE(db::get(PRS.KEYSTATEID));
  }
  static void addState(const char* id, const char* name, const char* employeeAccount, int base) {
    db::clear(PRS);
    PRS.StateID = id;
    PRS.StateName = name;
    PRS.WCEmployeeAcct = employeeAccount;
    PRS.WCBase = static_cast<std::uint8_t>(base);
    ASSERT_TRUE(db::add(PRS)) << rt::error();
  }
  // "code employer/employee" of every rate row of a state, in code order.
  static std::string rates(const char* state) {
    std::string out;
    db::clear(PRSW);
    PRSW.StateID = state;
    if (db::set(PRSW.KEYSTATEWCID, 1))
      while (db::next(PRSW) && PRSW.StateID.clip() == state)
        out += (out.empty() ? "" : " ") + PRSW.WCID.clip() + " " + rt::Decimal::fromDouble(PRSW.EmployerRate, 6).toString() +
               "/" + rt::Decimal::fromDouble(PRSW.EmployeeRate, 6).toString();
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

// Without the right the list looks and picks only: Insert, Change, Delete and the Insert key answer
// "Access Denied"; a pick still works.
TEST_F(CodesTest, WithoutTheRightChangesAreRefusedButPicksWork) {
  addUser(0);
  addCode("5403", "Carpentry");
  addCode("8810", "Clerical");
  ui::Script s;
  s.on("BrowsePRWC").press("&Insert").answer("Access Denied", "OK");
  s.on("BrowsePRWC").press("&Delete").answer("Access Denied", "OK");
  s.on("BrowsePRWC").choose("?List", 2).press("&Select");
  GLOBALREQUEST = 4;
  s.run([] { BrowsePRWC(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("Your user access level is insufficient to make changes to the Workers Comp Code Dictionary."));
  EXPECT_EQ(GLOBALRESPONSE, 1);
  EXPECT_EQ(PRWC.WCID.clip(), "8810");
  EXPECT_EQ(rowsOf(PRWC.file()), 2);
}

// With the right, Insert types a new code in place; it is stored when the edit ends and can be chosen.
TEST_F(CodesTest, InsertInPlaceAndPick) {
  addUser(1);
  ui::Script s;
  s.on("BrowsePRWC").press("&Insert").type("?EIP:WCID", "5645").key(ui::Key::Tab).type("?EIP:Description", "Framing")
      .key(ui::Key::Enter).choose("?List", 1).press("&Select");
  GLOBALREQUEST = 4;
  s.run([] { BrowsePRWC(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(GLOBALRESPONSE, 1);
  EXPECT_EQ(PRWC.WCID.clip(), "5645");
  EXPECT_EQ(PRWC.Description.clip(), "Framing");
}

// The code lists edit text columns only (a code of 8 characters, a description of 30): the entry in
// place takes no more than its field holds, so what the clerk sees when the edit ends is what is stored;
// nothing typed beyond it is cut off afterwards. Each case types one character more than the field holds.
struct CodeWidthCase {
  const char* what;
  void (*list)();
  const char* procedure;
  const char* code;          // typed into the code column
  const char* description;   // typed into the description column
  const char* shownCode;     // what the entries hold (and the row stores)
  const char* shownDescription;
};

void runCodeWidthCase(const CodeWidthCase& c, ui::Script::Mode mode, const std::string& png) {
  db::clear(USR);
  USR.UserID = "ABC";
  if (!db::get(USR.KEYUSERID)) {
    db::clear(USR);
    USR.UserID = "ABC";
    USR.EditWCCodes = 1;
    USR.EditLiabCodes = 1;
    ASSERT_TRUE(db::add(USR)) << rt::error();
  }
  ui::Script s(mode);
  ui::Script::On on = s.on(c.procedure);
  const std::string codeEntry = c.list == BrowsePRWC ? "?EIP:WCID" : "?EIP:LBID";
  on.press("&Insert").type(codeEntry, c.code)
      .key(ui::Key::Tab).type("?EIP:Description", c.description)
      .expect(codeEntry, c.shownCode).expect("?EIP:Description", c.shownDescription);
  if (!png.empty()) on.snapshot(png);
  on.key(ui::Key::Enter).expectRows("?List", {std::string(c.shownCode) + "|" + c.shownDescription}).press("Close");
  s.run(c.list);
  ASSERT_TRUE(s.ok()) << c.what << ": " << s.failure();
  EXPECT_FALSE(s.shown("Value Out of Range")) << c.what;
  db::File& f = c.list == BrowsePRWC ? PRWC.file() : PRL.file();
  db::clear(f);
  ASSERT_TRUE(db::set(f) && db::next(f)) << c.what;
  EXPECT_EQ(rt::clip(f.fieldRef(c.list == BrowsePRWC ? "WCID" : "LBID").get().toString()), c.shownCode) << c.what;
  EXPECT_EQ(rt::clip(f.fieldRef("Description").get().toString()), c.shownDescription) << c.what;
}

const std::vector<CodeWidthCase>& codeWidthCases() {
  static const std::vector<CodeWidthCase> cases = {
      // 9 digits typed into a code of 8: the entry holds the first 8
      {"a workers compensation code of nine digits", BrowsePRWC, "BrowsePRWC", "123456789", "Framing", "12345678",
       "Framing"},
      // 31 characters typed into a description of 30: the entry holds the first 30
      {"a liability description of 31 characters", BrowsePRLiab, "BrowsePRLiab", "5645",
       "Carpentry and framing, up to 3X", "5645", "Carpentry and framing, up to 3"},
  };
  return cases;
}

TEST_F(CodesTest, AColumnTakesNoMoreThanItsFieldAndStoresWhatItShows) {
  // each case fills a list of its own (workers compensation, liability), both empty before
  for (const CodeWidthCase& c : codeWidthCases()) runCodeWidthCase(c, ui::Script::Mode::Headless, "");
}

// The same on the real widgets: the entry in place stops taking characters at the field's width.
TEST_F(CodesTest, AColumnTakesNoMoreThanItsFieldOnTheScreen) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  runCodeWidthCase(codeWidthCases()[0], ui::Script::Mode::Qt,
                   (std::filesystem::temp_directory_path() / "cvn_codes_wide.png").string());
}

// A code that employees, rate rows, timesheet lines and other pay types carry is deleted only after the
// user was told; they keep it.
TEST_F(CodesTest, DeletingACodeInUseWarnsFirst) {
  for (db::File* f : {&PRE.file(), &PRO.file()}) ASSERT_TRUE(co.open(*f));
  addUser(1);
  addCode("5403", "Carpentry");
  addRate("UT", "5403", 7.25, 0);
  db::clear(PRTD);
  ASSERT_TRUE(db::primeAutoNumber(PRTD.KEYDETAILID));
  PRTD.WCID = "5403";
  ASSERT_TRUE(db::add(PRTD));
  db::clear(PRE);
  PRE.EmployeeID = 7;
  PRE.WComp = "5403";
  ASSERT_TRUE(db::add(PRE));
  db::clear(PRO);
  ASSERT_TRUE(db::primeAutoNumber(PRO.KEYRECORDID));
  PRO.Description = "Bonus";
  PRO.WCompCode = "5403";
  ASSERT_TRUE(db::add(PRO));
  ui::Script s;
  s.on("BrowsePRWC").choose("?List", 1).press("&Delete").answer("Code In Use", "&No");
  s.on("BrowsePRWC").choose("?List", 1).press("&Delete").answer("Code In Use", "&Yes");
  s.on("BrowsePRWC").press("Close");
  s.run([] { BrowsePRWC(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("This code is still used by 4 employees, state rate rows, timesheet lines or other pay types"));
  EXPECT_EQ(rowsOf(PRWC.file()), 0);
  EXPECT_EQ(rowsOf(PRSW.file()), 1);
}

// Renaming in place a code that a rate row carries is refused (the row would point at no code); a
// code nothing carries can be renamed.
TEST_F(CodesTest, RenamingACodeInUseIsRefused) {
  addUser(1);
  addCode("5403", "Carpentry");
  addCode("8810", "Clerical");
  addRate("UT", "5403", 7.25, 0);
  ui::Script s;
  s.on("BrowsePRWC").choose("?List", 1).press("&Change").type("?EIP:WCID", "5404").key(ui::Key::Enter).answer("Code In Use", "OK")
      .key(ui::Key::Esc);
  s.on("BrowsePRWC").choose("?List", 2).press("&Change").type("?EIP:WCID", "8811").key(ui::Key::Enter);
  s.on("BrowsePRWC").press("Close");
  s.run([] { BrowsePRWC(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("The code 5403 is still used by 1 employees, state rate rows, timesheet lines or other pay types"));
  std::vector<std::string> codes;
  db::clear(PRWC);
  if (db::set(PRWC.KEYWCID))
    while (db::next(PRWC)) codes.push_back(PRWC.WCID.clip());
  EXPECT_EQ(codes, (std::vector<std::string>{"5403", "8811"}));
}

// The rate form: the state's name beside its code, OK without a code stores nothing, a code not in the
// dictionary opens the code list, and the row is stored for the state.
TEST_F(CodesTest, RateFormLooksUpTheCodeAndStoresTheState) {
  addUser(1);
  addState("ID", "Idaho", "", 0);
  addCode("5403", "Carpentry");
  readState("ID");
  ui::Script s;
  s.on("UpdatePRStWC").expect("?STATECODEPROMPT", "Idaho Code").press("OK").expectFocus("?Code").type("?Code", "9999");
  s.on("BrowsePRWC").choose("?List", 1).press("&Select");
  s.on("UpdatePRStWC").expect("?CodeDescription", "Carpentry").type("?StateCode", "5403-ID").type("?EmployerRate", "6.1")
      .press("OK");
  GLOBALREQUEST = 1;
  s.run([] { UpdatePRStWC(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(rates("ID"), "5403 6.1/0");
  EXPECT_EQ(PRSW.StateWCCode.clip(), "5403-ID");
}

TEST(RateArithmetic, IncreaseAndDecreaseByAPercentOfTheRate) {
  EXPECT_DOUBLE_EQ(cvnpr::ChangedRate(7.25, 10, true), 7.975);
  EXPECT_DOUBLE_EQ(cvnpr::ChangedRate(7.25, 10, false), 6.525);
  EXPECT_DOUBLE_EQ(cvnpr::ChangedRate(0, 50, true), 0);
  EXPECT_NEAR(cvnpr::ChangedRate(3.3, 100, false), 0, 1e-12);
}

// Calculate with 10 and then with 20 works from the rates read at opening (20 %, not 32 %); OK writes
// the last calculation in one go.
TEST_F(CodesTest, IncreaseIsNotCompoundedAndOkWritesTheLastCalculation) {
  addState("UT", "Utah", "2160", 0);
  addRate("UT", "5403", 10, 1);
  addRate("UT", "8810", 0.5, 0);
  addRate("NV", "5403", 10, 1);
  readState("UT");
  ui::Script s;
  s.on("IncreaseStateWC").type("?RATE", "10").press("Calculate").type("?RATE", "20").press("Calculate")
      .type("?RATE", "50").press("&OK");
  s.run([] { IncreaseStateWC(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(rates("UT"), "5403 12/1.2 8810 0.6/0");
  EXPECT_EQ(rates("NV"), "5403 10/1");
}

// A decrease, OK without a calculation, and a decrease beyond 100 % (refused: no rate turns negative).
TEST_F(CodesTest, DecreaseAndItsLimits) {
  addState("UT", "Utah", "2160", 0);
  addRate("UT", "5403", 10, 1);
  readState("UT");
  ui::Script s0;
  s0.on("IncreaseStateWC").type("?RATE", "10").press("&OK");
  s0.run([] { IncreaseStateWC(); });
  ASSERT_TRUE(s0.ok()) << s0.failure();
  EXPECT_EQ(rates("UT"), "5403 10/1");

  ui::Script s;
  s.on("IncreaseStateWC").radio("?DecreaseRadio").type("?RATE", "150").press("Calculate")
      .answer("Invalid Percentage", "OK");
  s.on("IncreaseStateWC").press("&OK");
  readState("UT");
  s.run([] { IncreaseStateWC(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(rates("UT"), "5403 10/1");

  ui::Script s2;
  s2.on("IncreaseStateWC").radio("?DecreaseRadio").type("?RATE", "25").press("Calculate").press("&OK");
  readState("UT");
  s2.run([] { IncreaseStateWC(); });
  ASSERT_TRUE(s2.ok()) << s2.failure();
  EXPECT_EQ(rates("UT"), "5403 7.5/0.75");
}

void codesTestSql(const std::string& folder, const char* sql) { EXPECT_EQ(testfx::rawCompanySql(folder, sql), ""); }

// One rate row that cannot be written (the middle one, after another was already written) takes the
// whole raise back: no rate changes, the user is told, and the window keeps its entries. Pressing OK
// once the row can be written again raises every rate once, not the earlier ones twice.
TEST_F(CodesTest, ARaiseWithARefusedRowChangesNoRateAndTheNextRaisesEachOnce) {
  addState("UT", "Utah", "2160", 0);
  addRate("UT", "5403", 10, 1);
  addRate("UT", "8810", 0.5, 0);
  addRate("UT", "9999", 2, 0.2);
  codesTestSql(co.folder(), "CREATE TRIGGER refuse_rate BEFORE UPDATE ON PRSTWC WHEN rtrim(OLD.WCID) = '8810' "
                            "BEGIN SELECT RAISE(ABORT, 'rate refused'); END");
  readState("UT");
  ui::Script s;
  auto on = s.on("IncreaseStateWC");
  on.type("?RATE", "10").press("Calculate").press("&OK").answer("Workers Comp Rates Not Changed", "OK");
  on.expect("?RATE", " 10.00000%").expectRow("?List", 1, "5403|10.00000%|11.00000%|1.00000%|1.10000%");
  on.press("&Cancel");
  s.run([] { IncreaseStateWC(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("Saving PRStWC"));
  EXPECT_TRUE(s.shown("No rate was changed"));
  EXPECT_EQ(rates("UT"), "5403 10/1 8810 0.5/0 9999 2/0.2");

  codesTestSql(co.folder(), "DROP TRIGGER refuse_rate");
  ui::Script s2;
  s2.on("IncreaseStateWC").type("?RATE", "10").press("Calculate").press("&OK");
  readState("UT");
  s2.run([] { IncreaseStateWC(); });
  ASSERT_TRUE(s2.ok()) << s2.failure();
  EXPECT_FALSE(s2.shown("Not Changed"));
  EXPECT_EQ(rates("UT"), "5403 11/1.1 8810 0.55/0 9999 2.2/0.22");
}

}  // namespace

// A list's delete is done once the row cannot be found again by its key: the buffer's other fields do
// not take part in the look-up (they are cleared and read back with the row).
TEST_F(CodesTest, RowGoneLooksTheRowUpByItsKeyAlone) {
  db::clear(PRWC);
  PRWC.WCID = "8810";
  PRWC.Description = "Clerical";
  ASSERT_TRUE(db::add(PRWC.file()));
  PRWC.Description = "changed in the buffer";
  EXPECT_FALSE(cvnpr::RowGoneByKey(PRWC.KEYWCID));
  EXPECT_EQ(PRWC.Description.clip(), "Clerical");
  ASSERT_TRUE(db::del(PRWC.file()));
  PRWC.WCID = "8810";
  EXPECT_TRUE(cvnpr::RowGoneByKey(PRWC.KEYWCID));
  EXPECT_EQ(PRWC.WCID.clip(), "8810");
}
