// The deduction priority order of an employee: the four moves with their refusals, the rule that keeps
// 'Percent of Net' deductions last, other employees' priorities untouched; the order buttons of the
// form and the deductions list.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "cvnpr/employees/employee_form.h"
#include "cvnpr/timesheets/pay_considerations.h"
#include "platform/framework/window_manager.h"
#include "platform/ui/events.h"
#include "tests/cvnpr/employees_fixture.h"

namespace emptest {
namespace {

class DeductionOrderTest : public EmployeesTest {
 protected:
  void SetUp() override {
    EmployeesTest::SetUp();
    for (const char* t : {"PREMP", "PREMPD", "PRDED"}) ASSERT_TRUE(co.open(t)) << t;
    addDef(1, "Union Dues", "Flat Amount");
    addDef(2, "Garnish", "Percent of Net");
    addDef(3, "Charity", "Percent of Net");
    addDef(4, "Medical", "Percent of Gross");
    ASSERT_TRUE(addEmp(1, "Adams", "Al"));
    ASSERT_TRUE(addEmp(2, "Baker", "Bo"));
    addDed(2, 1, 500);   // another employee's row holds the highest priority
  }
  static void addDef(std::uint16_t n, const char* desc, const char* type) {
    db::clear(PRD);
    PRD.DedNumber = n;
    PRD.Description = desc;
    PRD.Type = type;
    ASSERT_TRUE(db::add(PRD)) << rt::error();
  }
  static std::uint32_t addDed(std::uint16_t emp, std::uint16_t ded, std::uint32_t priority) {
    db::clear(PRED);
    EXPECT_TRUE(db::primeAutoNumber(PRED.KEYRECORDID));
    PRED.EmployeeID = emp;
    PRED.DedNumber = ded;
    PRED.Priority = priority;
    EXPECT_TRUE(db::add(PRED)) << rt::error();
    return PRED.RecordID;
  }
  // The employee's deduction numbers in priority order, and their priorities.
  static std::vector<int> order(std::uint16_t emp, std::vector<std::uint32_t>* priorities = nullptr) {
    std::vector<int> v;
    db::clear(PRED);
    PRED.EmployeeID = emp;
    if (db::set(PRED.KEYEMPLOYEEPRIORITY, PRED.KEYEMPLOYEEPRIORITY))
      while (db::next(PRED) && PRED.EmployeeID == emp) {
        v.push_back(PRED.DedNumber);
        if (priorities) priorities->push_back(PRED.Priority);
      }
    return v;
  }
  static void select(std::uint16_t emp) {
    PRE.EmployeeID = emp;
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
  }
};

TEST_F(DeductionOrderTest, MovesAndRefusalsOfPercentOfNet) {
  // A flat (1), then two 'Percent of Net' (2, 3).
  struct Case {
    const char* move;
    int ded;
    std::vector<int> after;
    const char* refusal;   // caption of the refusal, nullptr when none
  } cases[] = {
      {"bottom", 1, {1, 2, 3}, "Cannot Move To Bottom"},
      {"down", 2, {1, 3, 2}, nullptr},
      {"up", 3, {1, 3, 2}, nullptr},
      {"top", 2, {1, 2, 3}, "Cannot Move To Top"},
      {"bottom", 3, {1, 2, 3}, nullptr},   // already 'Percent of Net': nothing moves, nothing shown
      {"down", 1, {1, 2, 3}, "Cannot Move Down Further"},
      {"up", 1, {1, 2, 3}, nullptr},       // the first one up: nothing happens
      {"down", 3, {1, 2, 3}, nullptr},     // the last one down: nothing happens
  };
  for (const auto& c : cases) {
    db::clear(PRED);
    PRED.EmployeeID = 1;
    for (int d : order(1)) {
      PRED.EmployeeID = 1;
      PRED.DedNumber = static_cast<std::uint16_t>(d);
      ASSERT_TRUE(db::get(PRED.KEYEMPLOYEEDED));
      ASSERT_TRUE(db::del(PRED));
    }
    std::map<int, std::uint32_t> ids{{1, addDed(1, 1, 10)}, {2, addDed(1, 2, 20)}, {3, addDed(1, 3, 30)}};
    select(1);
    ui::Script s;
    bool moved = false;
    const std::string move = c.move;
    const std::uint32_t id = ids[c.ded];
    s.run([&] {
      moved = move == "top"    ? cvnpr::MoveDeductionToTop(id)
              : move == "up"   ? cvnpr::MoveDeductionUp(id)
              : move == "down" ? cvnpr::MoveDeductionDown(id)
                               : cvnpr::MoveDeductionToBottom(id);
    });
    ASSERT_TRUE(s.ok()) << s.failure();
    std::vector<std::uint32_t> prios;
    EXPECT_EQ(order(1, &prios), c.after) << c.move << " " << c.ded;
    EXPECT_EQ(prios, (std::vector<std::uint32_t>{10, 20, 30})) << c.move << " " << c.ded;   // numbers exchanged only
    EXPECT_EQ(moved, c.after != std::vector<int>({1, 2, 3})) << c.move << " " << c.ded;
    if (c.refusal) {
      EXPECT_TRUE(s.shown(c.refusal) || !s.messages().empty()) << c.move << " " << c.ded;
      ASSERT_EQ(s.messages().size(), 1u);
      EXPECT_EQ(s.messages()[0].caption, c.refusal);
    } else {
      EXPECT_TRUE(s.messages().empty()) << c.move << " " << c.ded;
    }
  }
  EXPECT_EQ(order(2), std::vector<int>{1});
}

TEST_F(DeductionOrderTest, AMoveThatCannotOpenOrCommitItsTransactionMovesNothing) {
  const std::uint32_t id = addDed(1, 1, 10);
  addDed(1, 4, 20);
  select(1);
  for (const bool atCommit : {false, true}) {
    SCOPED_TRACE(atCommit ? "commit failed" : "not opened");
    if (atCommit) db::induceCommitFailures(1);
    else db::induceBeginFailures(1);
    ui::Script s;
    bool moved = true;
    s.run([&] { moved = cvnpr::MoveDeductionDown(id); });
    db::induceBeginFailures(0);
    db::induceCommitFailures(0);
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_FALSE(moved);
    std::vector<std::uint32_t> prios;
    EXPECT_EQ(order(1, &prios), (std::vector<int>{1, 4}));
    EXPECT_EQ(prios, (std::vector<std::uint32_t>{10, 20}));
    EXPECT_TRUE(s.shown(atCommit ? "The move of the deduction could not be saved"
                                 : "The move of the deduction could not start"));
  }
}

TEST_F(DeductionOrderTest, PercentOfNetGoesLastKeepingItsOrder) {
  // 10 'Percent of Net' (2), 20 and 35 other kinds: the others take 10 and 20, the net one 35.
  addDed(1, 2, 10);
  addDed(1, 1, 20);
  addDed(1, 4, 35);
  select(1);
  ui::Script s;
  s.run([] { EXPECT_TRUE(cvnpr::SortPercentOfNetLast()); });
  std::vector<std::uint32_t> prios;
  EXPECT_EQ(order(1, &prios), (std::vector<int>{1, 4, 2}));
  EXPECT_EQ(prios, (std::vector<std::uint32_t>{10, 20, 35}));
  // Two net deductions above a flat one go down in two passes and keep their order.
  addDed(2, 3, 600);
  addDed(2, 2, 700);
  addDed(2, 4, 800);
  select(2);
  s.run([] { EXPECT_TRUE(cvnpr::SortPercentOfNetLast()); });
  EXPECT_EQ(order(2), (std::vector<int>{1, 4, 3, 2}));
  s.run([] { EXPECT_FALSE(cvnpr::SortPercentOfNetLast()); });   // nothing left to do
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(order(1), (std::vector<int>{1, 4, 2}));   // the other employee is untouched
}

// The form puts 'Percent of Net' last as it opens (stored at once); the move buttons reorder the list,
// and their moves are kept by the form's OK and dropped by its Cancel (asked to confirm).
TEST_F(DeductionOrderTest, FormButtonsListAndNormaliseAtOpening) {
  addDed(1, 2, 10);   // 'Percent of Net' first: the form puts it last when it opens
  addDed(1, 1, 20);
  addDed(1, 4, 30);
  for (const bool ok : {false, true}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    select(1);
    int deductionCalls = 0;
    cvnpr::RegisterExport("UpdatePREmployeeDeduction", "", [&] {
      ++deductionCalls;
      std::vector<std::uint16_t> numbers = cvnpr::DeductionNumbers;
      std::sort(numbers.begin(), numbers.end());
      EXPECT_EQ(numbers, (std::vector<std::uint16_t>{1, 2, 4}));
      GLOBALRESPONSE = fw::RequestCancelled;
    });
    ui::Script s;
    s.on("UpdatePREmp")
        .tab("?Sheet", 4)
        .choose("?DedList", 2)
        .press("?DedMoveUp")   // Percent of Gross above the flat one
        .choose("?DedList", 1)
        .press("?DedMoveBottom")   // refused: the last one is 'Percent of Net'
        .answer("Cannot Move To Bottom", 1)
        .press("?DedChange")
        .tab("?Sheet", 3)
        .type("?PRE:PayPeriods", "52")
        .press(ok ? "&OK" : "&Cancel");
    if (!ok) s.answer("Confirm Cancel", "&Yes");
    s.run([] {
      GLOBALREQUEST = fw::ChangeRecord;
      UpdatePREmp();
    });
    cvnpr::RegisterExport("UpdatePREmployeeDeduction", "", {});
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_EQ(order(1), ok ? (std::vector<int>{4, 1, 2}) : (std::vector<int>{1, 4, 2}));
    EXPECT_EQ(deductionCalls, 1);
  }
}

// The employee's row keeps twenty characters of a deduction's name; the list shows the deduction's own
// name whole, as does the timesheet's list of standard deductions.
TEST_F(DeductionOrderTest, TheDeductionListShowsTheWholeName) {
  addDef(5, "Health Savings Account", "Flat Amount");
  addDed(1, 5, 40);
  PRED.DedDescription = "Health Savings Account";   // kept as "Health Savings Accou"
  ASSERT_TRUE(db::put(PRED)) << rt::error();
  select(1);
  ui::Script s;
  s.on("UpdatePREmp").tab("?Sheet", 4).expectRows("?DedList", {"Standard Deduction|Health Savings Account"}).press("&Cancel");
  s.on("StDedPopup").expectRows("?List", {"5|Health Savings Account"}).press("Close");
  s.run([] {
    GLOBALREQUEST = fw::ChangeRecord;
    UpdatePREmp();
    StDedPopup();
  });
  ASSERT_TRUE(s.ok()) << s.failure();
}

TEST_F(DeductionOrderTest, DeductionFormChecksAndShapesItself) {
  for (const char* t : {"APVENDOR", "APBATCH", "PRPRIORD", "PRDDEP"}) ASSERT_TRUE(co.open(t)) << t;
  db::clear(PRD);
  PRD.DedNumber = 4;
  ASSERT_TRUE(db::get(PRD.KEYDEDNUMBER));
  PRD.Limit = rt::Decimal(900);
  PRD.LimitBase = "Deduction";
  PRD.ReduceLimit = 1;
  ASSERT_TRUE(db::put(PRD));
  db::clear(APV);
  APV.VendorID = 77;
  ASSERT_TRUE(db::add(APV)) << rt::error();
  addDed(1, 1, 10);
  select(1);
  auto runInsert = [](ui::Script& s) {
    s.run([] {
      db::clear(PRED);
      PRED.EmployeeID = 1;
      fw::primedByCaller(PRED.file());
      GLOBALREQUEST = fw::InsertRecord;
      UpdatePREmployeeDeduction();
    });
  };
  // A number the employee has already is refused; a vendor without a batch is refused; then a
  // 'Percent of Gross' row with the remaining-balance limit is saved with the definition's limit.
  ui::Script s;
  s.on("UpdatePREmployeeDeduction")
      .type("?PRED:DedNumber", "1")
      .press("&OK")
      .answer("Duplicate Deduction", 1)
      .type("?PRED:DedNumber", "4")
      .expect("?PRED:Limit:Prompt", "Remaining Balance")
      .expect("?PRED:Rate:Prompt", "Percent of Gross Pay")
      .type("?PRED:Rate", "5")
      .type("?PRED:VendorID", "77")
      .press("&OK")
      .answer("Missing Batch Number", 1)
      .type("?PRED:VendorID", "0")
      .press("&OK");
  runInsert(s);
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(GLOBALRESPONSE, fw::RequestCompleted);
  // Numbers above 255 count as duplicates too (300 and 44 share their low byte).
  addDef(300, "Loan", "Flat Amount");
  addDef(44, "Tools", "Flat Amount");
  addDed(1, 300, 40);
  ui::Script s2;
  s2.on("UpdatePREmployeeDeduction")
      .type("?PRED:DedNumber", "300")
      .press("&OK")
      .answer("Duplicate Deduction", 1)
      .type("?PRED:DedNumber", "44")
      .press("&OK");
  runInsert(s2);
  ASSERT_TRUE(s2.ok()) << s2.failure();
  EXPECT_TRUE(s2.shown("This deduction number has already been set up for this employee"));
  EXPECT_EQ(GLOBALRESPONSE, fw::RequestCompleted);
  EXPECT_TRUE(cvnpr::DeductionOrderPending);
  cvnpr::DeductionOrderPending = false;
  PRED.EmployeeID = 1;
  PRED.DedNumber = 4;
  ASSERT_TRUE(db::get(PRED.KEYEMPLOYEEDED));
  EXPECT_EQ(PRED.Limit.value().toInt(), 900);
  EXPECT_DOUBLE_EQ(+PRED.Rate, 5);
  EXPECT_EQ(PRED.DedDescription.clip(), "Medical");
  EXPECT_EQ(+PRED.Flag1, 1);
}

// A change of an employee's deduction is saved, and saved again at the next change (the form's walk
// over the employee's rows left the table on another employee's row, and OK wrote the change over it:
// "Creates Duplicate Key Saving PREmpD"); a minimum net pay below 0 is refused, naming the field.
// Headless and through the Qt widgets.
class DeductionFormChange : public DeductionOrderTest, public ::testing::WithParamInterface<ui::Script::Mode> {};

TEST_P(DeductionFormChange, AChangeIsSavedEveryTimeAndANegativeMinimumIsRefused) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  for (const char* t : {"APVENDOR", "APBATCH", "PRPRIORD", "PRDDEP"}) ASSERT_TRUE(co.open(t)) << t;
  const std::uint32_t dues = addDed(1, 1, 10);
  const std::uint32_t garnish = addDed(1, 2, 20);
  addDed(2, 4, 600);  // the next employee's row, which the form's walk reads last
  select(1);
  const auto change = [](std::uint32_t record) {
    return [record] {
      // the Qt driver runs the form on a thread of its own, with buffers of its own
      db::OpenTables t({&PRED.file(), &PRD.file(), &APV.file(), &APB.file(), &PRPD.file(), &PRDD.file()});
      db::clear(PRED);
      PRED.RecordID = record;
      ASSERT_TRUE(db::get(PRED.KEYRECORDID));
      GLOBALREQUEST = fw::ChangeRecord;
      UpdatePREmployeeDeduction();
    };
  };
  const auto png = std::filesystem::current_path() / "cvn_employee_deduction_qt.png";
  for (const char* rate : {"12.5", "13.75"}) {
    ui::Script s(GetParam());
    if (GetParam() == ui::Script::Mode::Qt && std::string(rate) == "13.75")
      s.on("UpdatePREmployeeDeduction").type("?PRED:Rate", rate).snapshot(png.string()).press("&OK");
    else
      s.on("UpdatePREmployeeDeduction").type("?PRED:Rate", rate).press("&OK");
    s.run(change(dues));
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_EQ(GLOBALRESPONSE, fw::RequestCompleted) << rate;
    EXPECT_FALSE(s.shown("Creates Duplicate Key")) << rate;
    PRED.RecordID = dues;
    ASSERT_TRUE(db::get(PRED.KEYRECORDID));
    EXPECT_DOUBLE_EQ(+PRED.Rate, std::stod(rate));
    EXPECT_EQ(+PRED.EmployeeID, 1);
  }
  // The other employee's row is as it was.
  EXPECT_EQ(order(2), (std::vector<int>{1, 4}));
  // "Minimum Net Pay" of -200.00 on the garnishment (a 'Percent of Net' row shows it): refused, then 200.00.
  ui::Script s(GetParam());
  s.on("UpdatePREmployeeDeduction")
      .type("?PRED:NetLimit", "-200")
      .press("&OK")
      .answer("Invalid Amount", 1)
      .type("?PRED:NetLimit", "200")
      .press("&OK");
  s.run(change(garnish));
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("\"Minimum Net Pay\" is below 0.00.")) << s.failure();
  PRED.RecordID = garnish;
  ASSERT_TRUE(db::get(PRED.KEYRECORDID));
  EXPECT_EQ(PRED.NetLimit.value().toString(2), "200.00");
  // Its limit of -1.00: refused naming the limit's caption, then 0.00.
  ui::Script t(GetParam());
  t.on("UpdatePREmployeeDeduction")
      .type("?PRED:Limit", "-1")
      .press("&OK")
      .answer("Invalid Amount", 1)
      .type("?PRED:Limit", "0")
      .press("&OK");
  t.run(change(garnish));
  ASSERT_TRUE(t.ok()) << t.failure();
  EXPECT_TRUE(t.shown("\" is below 0.00.")) << t.failure();
  ASSERT_TRUE(db::get(PRED.KEYRECORDID));
  EXPECT_EQ(PRED.Limit.value().toString(2), "0.00");
  if (GetParam() == ui::Script::Mode::Qt) EXPECT_TRUE(std::filesystem::exists(png));
}

INSTANTIATE_TEST_SUITE_P(Drivers, DeductionFormChange,
                         ::testing::Values(ui::Script::Mode::Headless, ui::Script::Mode::Qt),
                         [](const ::testing::TestParamInfo<ui::Script::Mode>& i) {
                           return i.param == ui::Script::Mode::Qt ? "Qt" : "Headless";
                         });

}  // namespace
}  // namespace emptest
