// A withholding table kept in editions, each in force from its day (PRTT:EffectiveDate): the check's
// date chooses the edition, whichever one the employee's row names; a paycheck, the figures a hand
// check's Retrieve takes and a voided week posted again each take the edition of their own date. The
// state figures are Georgia's carried 2026 editions (table 90 to 10 May: 12,000 single, 5.19 %; table
// 91 from 11 May: 15,000, 4.99 %); the federal ones a Single table in two editions of test data (from
// 1 August the 12 % bracket at 11 %). Each figure worked by hand beside it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cvnpr/batches/batch_work.h"
#include "cvnpr/setup/setup.h"
#include "platform/gross/brackets.h"
#include "platform/rt/datetime.h"
#include "platform/suite/posting.h"
#include "platform/ui/headless.h"
#include "tests/cvnpr/carried_state_fixture.h"
#include "tests/fixtures/fiscal_year.h"

namespace {

class TaxEditions : public CarriedStateTables {
 public:
  // The federal Single table in two editions: the first in force from the start, the second from 1
  // August 2026; Worksheet 1A's line 1g 8,600 in both.
  static constexpr std::uint16_t kSingle = 1, kSingleAugust = 2;
  void federalEditions() {
    table(kSingle, "US", "Single", {{0, 0}, {7500, 10}, {19900, 12}, {57900, 22}}, [] { PRTT.StDedAmt = 8600; });
    table(kSingleAugust, "US", "Single", {{0, 0}, {7500, 10}, {19900, 11}, {57900, 22}}, [] {
      PRTT.StDedAmt = 8600;
      PRTT.EffectiveDate = rt::date(8, 1, 2026);
    });
  }
  // Employee 7 in Georgia on `stateTable`, weekly at 25.00, on the federal table `federal`.
  void georgian(std::uint16_t stateTable, std::uint16_t federal) {
    employee("GA", stateTable, 52, 0, 25);
    PRE.EmployeeID = 7;
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    PRE.TaxTable = federal;
    ASSERT_TRUE(db::put(PRE.file()));
  }
  // A check of 40 hours dated `date`, figured as posting figures it (hand: as a hand check's Retrieve
  // figures a blank one): "state/federal".
  std::string check(long date, bool hand = false) {
    suite::pay::EntryInput in;
    in.employee = 7;
    in.checkDate = date;
    suite::pay::PayLine l;
    l.regHours = rt::Decimal(40);
    in.lines.push_back(l);
    suite::pay::PayResult r;
    const bool figured = hand ? suite::figureEntry(in, r) : suite::pay::computeEntry(in, r);
    EXPECT_TRUE(figured) << r.missing;
    return r.state.toString(2) + "/" + r.federal.toString(2);
  }
};

// The rule itself, over the rows of a company: the latest edition whose day is not after the date; a
// date before them all, the earliest; two of one day, the one named; one edition, itself.
TEST_F(TaxEditions, TheEditionInForceIsTheLatestNotAfterTheDate) {
  const long may11 = rt::date(5, 11, 2026), aug1 = rt::date(8, 1, 2026), jun1 = rt::date(6, 1, 2026);
  table(90, "GA", "Georgia", {});
  table(91, "GA", "Georgia", {}, [&] { PRTT.EffectiveDate = may11; });
  table(95, "GA", "georgia ", {}, [&] { PRTT.EffectiveDate = aug1; });   // names compare as names do
  table(92, "GA", "Other", {});
  table(93, "KY", "Georgia", {}, [&] { PRTT.EffectiveDate = jun1; });     // another owner's
  table(96, "GA", "Twin", {});
  table(97, "GA", "Twin", {});                                           // two without a day, as before editions
  table(98, "GA", "Late", {}, [&] { PRTT.EffectiveDate = jun1; });
  table(99, "GA", "Late", {}, [&] { PRTT.EffectiveDate = rt::date(9, 1, 2026); });
  const struct {
    std::uint16_t named;
    long day;
    std::uint16_t chosen;
  } cases[] = {
      {90, rt::date(1, 2, 2026), 90}, {90, rt::date(5, 10, 2026), 90}, {90, may11, 91},       {91, rt::date(1, 2, 2026), 90},
      {91, rt::date(7, 31, 2026), 91}, {90, aug1, 95},                  {95, rt::date(12, 31, 2027), 95},
      {92, aug1, 92},                  {93, rt::date(1, 2, 2026), 93},  {96, aug1, 96},        {97, aug1, 97},
      {98, rt::date(1, 2, 2026), 98},  {99, rt::date(1, 2, 2026), 98},  {99, rt::date(9, 1, 2026), 99},
      {90, 0, 90},                     {0, aug1, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(suite::pay::taxTableEditionOn(c.named, c.day), c.chosen) << "table " << c.named << " on day " << c.day;
}

// Georgia's 10 May and 11 May, and the federal 31 July and 1 August: each check by the editions of its
// date, the employee's rows naming the first editions or the later ones alike; the hand check's figures
// the same as the paycheck's of its date.
TEST_F(TaxEditions, EachCheckAndHandCheckByTheEditionsOfItsDate) {
  carried("GA");
  federalEditions();
  // Georgia, 40 h x 25.00 = 1,000.00 x 52 = 52,000, single, no G-4:
  //   to 10 May   52,000 - 12,000 = 40,000 x 5.19 % = 2,076.00 / 52 = 39.923: 39.92
  //   from 11 May 52,000 - 15,000 = 37,000 x 4.99 % = 1,846.30 / 52 = 35.506: 35.51
  // federal, Worksheet 1A: 52,000 - 8,600 = 43,400; (19,900 - 7,500) x 10 % = 1,240.00, then
  //   to 31 July   (43,400 - 19,900) x 12 % = 2,820.00: 4,060.00 / 52 = 78.077: 78.08
  //   from 1 August (43,400 - 19,900) x 11 % = 2,585.00: 3,825.00 / 52 = 73.558: 73.56
  const struct {
    std::uint16_t state, federal;
  } rows[] = {{90, kSingle}, {91, kSingleAugust}};
  for (const auto& r : rows) {
    SCOPED_TRACE("naming " + std::to_string(r.state) + " and " + std::to_string(r.federal));
    georgian(r.state, r.federal);
    EXPECT_EQ(check(rt::date(5, 10, 2026)), "39.92/78.08");
    EXPECT_EQ(check(rt::date(5, 11, 2026)), "35.51/78.08");
    EXPECT_EQ(check(rt::date(7, 31, 2026)), "35.51/78.08");
    EXPECT_EQ(check(rt::date(8, 1, 2026)), "35.51/73.56");
    EXPECT_EQ(check(rt::date(5, 10, 2026), true), "39.92/78.08");
    EXPECT_EQ(check(rt::date(8, 1, 2026), true), "35.51/73.56");
  }
}

// A week of 8 May posted and paid, voided in August with its week put back in its batch: posted again,
// it is figured by the editions of its own date, not of the day it is posted; a week of August by
// August's.
TEST_F(TaxEditions, AVoidedWeekPutBackIsFiguredByItsOwnDatesEditions) {
  for (db::File* f : {&PRTF.file(), &GLT.file(), &PRP.file(), &PRPS.file()}) ASSERT_TRUE(co.open(*f));
  ASSERT_TRUE(testfx::AddFiscalYear(2026));   // a posting lands in the period of its date
  struct ClockBack {
    ~ClockBack() { rt::clearTestClock(); }
  } clockBack;
  rt::setTestClock(rt::date(8, 12, 2026), rt::makeTime(9, 0));
  carried("GA");
  federalEditions();
  georgian(91, kSingleAugust);
  for (std::uint16_t b = 1; b <= 3; ++b) addBatch(b);
  cvnpr::PostingWindow window;
  window.untagAll = [] { TAGQUE.free(); };
  window.resetWindow = [] {};
  auto week = [&](std::uint16_t b, long periodEnd) {
    const unsigned long ts = addEntry(b, 7, periodEnd);
    PRTD.DetailID = static_cast<std::uint32_t>(addLine(ts, 7, periodEnd - 1));
    ASSERT_TRUE(db::get(PRTD.KEYDETAILID));
    PRTD.RegHours = rt::Decimal(40);
    ASSERT_TRUE(db::put(PRTD.file()));
  };
  auto post = [&](std::uint16_t b) {
    TAGQUE.free();
    TAGQUE->TAGPTR = b;
    TAGQUE.add();
    ui::Script s;
    bool posted = false;
    s.run([&] {
      PRB.BatchID = b;
      db::get(PRB.KEYBATCHID);
      posted = cvnpr::PostTaggedBatches(window);
    });
    EXPECT_TRUE(s.ok()) << s.failure();
    return posted;
  };
  // The employee's unvoided, unpaid transactions: "state/federal" each.
  auto owed = [] {
    std::vector<std::string> out;
    db::clear(PRTR.file());
    PRTR.EmployeeID = 7;
    if (db::set(PRTR.KEYEMPLOYEEID, PRTR.KEYEMPLOYEEID))
      while (db::next(PRTR.file()) && PRTR.EmployeeID == 7)
        if (!PRTR.Voided && PRTR.Paid == 0) out.push_back(PRTR.State.value().toString(2) + "/" + PRTR.Federal.value().toString(2));
    return out;
  };
  const long may8 = rt::date(5, 8, 2026);
  week(1, may8);
  ASSERT_TRUE(post(1));
  // 52,000: Georgia's January edition and the first federal one (see the test above)
  ASSERT_EQ(owed(), std::vector<std::string>{"39.92/78.08"});
  db::clear(PRTR.file());
  PRTR.EmployeeID = 7;
  ASSERT_TRUE(db::set(PRTR.KEYEMPLOYEEID, PRTR.KEYEMPLOYEEID) && db::next(PRTR.file()));
  PRTR.Paid = 1;
  PRTR.CheckNo = "1007";
  PRTR.CheckDate = may8;
  PRTR.PaidJournalNo = PRTR.PostedJournalNo + 1;
  ASSERT_TRUE(db::put(PRTR.file()));
  // the void, posted in August, puts the week back in batch 1
  addEntry(2, 7, rt::date(8, 7, 2026), "V");
  PRTH.CheckNo = "1007";
  PRTH.VoidType = "O";
  PRTH.VoidReason = "Wrong hours";
  ASSERT_TRUE(db::put(PRTH.file()));
  ASSERT_TRUE(post(2));
  ASSERT_TRUE(post(1));
  EXPECT_EQ(owed(), std::vector<std::string>{"39.92/78.08"});
  // August's week: 35.51 and 73.56
  week(3, rt::date(8, 7, 2026));
  ASSERT_TRUE(post(3));
  EXPECT_EQ(owed(), (std::vector<std::string>{"39.92/78.08", "35.51/73.56"}));
}

}  // namespace

namespace {

// State Setup shows each edition of a table with the day it is in force from, and the table form
// corrects that day and says whether it counts by the pay period's first day; a day another edition of
// the table already has is refused, the clerk put back on the day. On the model and on the Qt widgets, each window kept as a picture for a look by eye.
class TaxEditionWindows : public TaxEditions, public ::testing::WithParamInterface<ui::Script::Mode> {
 public:
  static void runStateForm(ui::Script& s) {
    s.run([] {
      std::vector<db::File*> opened;
      for (db::File* f : {&PRS.file(), &PRTT.file(), &PRTI.file(), &PRES.file(), &PRE.file(), &PRLO.file()})
        if (!f->isOpen() && db::open(*f)) opened.push_back(f);
      db::clear(PRS);
      PRS.StateID = "GA";
      db::get(PRS.KEYSTATEID);
      GLOBALREQUEST = 2;
      UpdatePRState();
      for (db::File* f : opened) db::close(*f);
    });
  }
  static long dayOf(std::uint16_t table) {
    db::clear(PRTT);
    PRTT.TableID = table;
    return db::get(PRTT.KEYTABLEID) ? long(PRTT.EffectiveDate) : -1;
  }
  std::string picture(const char* name) const {
    if (GetParam() != ui::Script::Mode::Qt) return {};
    return (std::filesystem::temp_directory_path() / name).string();
  }
};

TEST_P(TaxEditionWindows, TheStateFormListsEachEditionAndTheTableFormCorrectsItsDay) {
  carried("GA");
  ui::Script s(GetParam());
  auto state = s.on("UpdatePRState");
  state.expectRow("?TaxList", 0, "2").expectRow("?TaxList", 1, "Georgia|").expectRow("?TaxList", 2, "Georgia|5/11/2026");
  if (!picture("cvn_state_tax_editions.png").empty()) state.snapshot(picture("cvn_state_tax_editions.png"));
  state.choose("?TaxList", 2).press("?TaxChange");
  s.on("UpdatePRTaxTbl")
      .expect("?PRTT:EffectiveDate", " 5/11/2026")
      .type("?PRTT:EffectiveDate", "5/12/2026")
      .expectWhole("?PRTT:EffectiveBy")
      .check("?PRTT:EffectiveBy")
      .press("OK");
  s.on("UpdatePRState").expectRow("?TaxList", 2, "Georgia|5/12/2026").choose("?TaxList", 1).press("?TaxChange");
  auto first = s.on("UpdatePRTaxTbl");
  first.expect("?PRTT:EffectiveDate", "          ").type("?PRTT:EffectiveDate", "5/12/2026").press("OK");
  first.answer("Edition Already Kept", "OK").expectFocus("?PRTT:EffectiveDate");
  if (!picture("cvn_tax_table_edition_kept.png").empty()) first.snapshot(picture("cvn_tax_table_edition_kept.png"));
  first.press("Cancel").answer("Confirm Cancel", "&Yes");
  s.on("UpdatePRState").press("OK");   // the corrected day goes with the state's OK
  runStateForm(s);
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("The table \"Georgia\" (number 91) is already in force from 05/12/2026."));
  EXPECT_EQ(dayOf(91), rt::date(5, 12, 2026));
  EXPECT_EQ(PRTT.EffectiveBy, 1);   // for the pay periods beginning on or after it
  EXPECT_EQ(dayOf(90), 0);
  EXPECT_EQ(PRTT.EffectiveBy, 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, TaxEditionWindows, ::testing::Values(ui::Script::Mode::Headless, ui::Script::Mode::Qt),
                         [](const auto& info) { return info.param == ui::Script::Mode::Qt ? "Qt" : "Headless"; });

}  // namespace
