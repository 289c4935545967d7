// Bold rows of the batch lists, headless and on the Qt widgets (offscreen): a payroll batch holding a
// timesheet, and a payables invoice batch holding unposted invoices, are drawn bold; empty ones regular.
#include <gtest/gtest.h>

#include <cstdlib>

#include "cvnpr/setup/setup_codes.h"
#include "platform/data/globals.h"
#include "platform/data/setup_rules.h"
#include "platform/ui/headless.h"
#include "tests/cvnpr/batches_fixture.h"

namespace {

using RowStyleMode = ui::Script::Mode;

std::string rowStyleModeName(const ::testing::TestParamInfo<RowStyleMode>& i) {
  return i.param == RowStyleMode::Qt ? "Qt" : "Headless";
}

class BatchRowStyles : public BatchFixture, public ::testing::WithParamInterface<RowStyleMode> {
 protected:
  void SetUp() override {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    BatchFixture::SetUp();
  }
};

// The tag column is an icon; the number, the repeating mark and the description take the row's style.
TEST_P(BatchRowStyles, ABatchHoldingATimesheetIsBold) {
  addBatch(1);
  addBatch(2);
  addBatch(3);
  addEntry(2, 7, end);   // exactly one timesheet header
  addEntry(3, 8, end, "H");
  addEntry(3, 9, end, "V");
  ui::Script s(GetParam());
  s.on("BrowsePRBatch")
      .expectFonts("?BROWSE:1", "|1", "regular|regular|regular|regular")
      .expectFonts("?BROWSE:1", "|2", "regular|bold|bold|bold")
      .expectFonts("?BROWSE:1", "|3", "regular|bold|bold|bold")   // hand checks and voids are headers too
      .close();
  s.run([] { BrowsePRBatch(); });
  EXPECT_TRUE(s.ok()) << s.failure();
}

INSTANTIATE_TEST_SUITE_P(Drivers, BatchRowStyles, ::testing::Values(RowStyleMode::Headless, RowStyleMode::Qt), rowStyleModeName);

class InvoiceBatchStyles : public ::testing::TestWithParam<RowStyleMode> {
 protected:
  testfx::Company co;
  void SetUp() override {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ASSERT_TRUE(co.ok());
    data::resetGlobals();
    data::EnsureSetupRules();
    USERID = "ABC";
    for (db::File* f : {&APB.file(), &APIB.file(), &USL.file()}) ASSERT_TRUE(co.open(*f));
    GLOBALREQUEST = 0;
    GLOBALRESPONSE = 0;
  }
  void TearDown() override { data::resetGlobals(); }
};

// Batch 2 holds one unposted invoice, batch 1 none, batch 3 one that belongs to batch 30 (a batch number
// taken as a number, so "30" does not count for 3).
TEST_P(InvoiceBatchStyles, ABatchWithUnpostedInvoicesIsBold) {
  for (std::uint16_t b : {1, 2, 3}) {
    db::clear(APB);
    APB.BatchID = b;
    APB.Description = "Batch " + std::to_string(b);
    ASSERT_TRUE(db::add(APB));
  }
  for (const char* batch : {"2", "30"}) {
    db::clear(APIB);
    ASSERT_TRUE(db::primeAutoNumber(APIB.KEYRECORDID));
    APIB.BatchNo = batch;
    ASSERT_TRUE(db::add(APIB));
  }
  ui::Script s(GetParam());
  s.on("SelectAPBatchPR")
      .expectRows("?List", {"1|Batch 1|0", "2|Batch 2|1", "3|Batch 3|0"})
      .expectFonts("?List", "1", "regular|regular|regular")
      .expectFonts("?List", "2", "bold|bold|bold")
      .expectFonts("?List", "3", "regular|regular|regular")
      .expectReadable("?List")
      .press("Close");
  s.run([] { SelectAPBatchPR(); });
  EXPECT_TRUE(s.ok()) << s.failure();
}

INSTANTIATE_TEST_SUITE_P(Drivers, InvoiceBatchStyles, ::testing::Values(RowStyleMode::Headless, RowStyleMode::Qt), rowStyleModeName);

}  // namespace
