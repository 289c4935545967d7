// The rights that guard the entry points of the payroll work, for a user who holds none of them:
// Print Paychecks and its run, hand checks and voids, from the processing window and called directly.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "cvnpr/batches/batches.h"
#include "cvnpr/checks/check_run.h"
#include "cvnpr/checks/hand_check.h"
#include "cvnpr/checks/paycheck_run.h"
#include "cvnpr/checks/paycheck_window.h"
#include "platform/ui/headless.h"
#include "tests/cvnpr/batches_fixture.h"

namespace {

class EntryRightsTest : public BatchFixture {
 public:
  // Signs user XYZ on, with the rights `grant` gives and no other.
  void signOnXyz(const std::function<void(USERFILE_Record&)>& grant) {
    USERID = "XYZ";
    USR.UserID = "XYZ";
    ASSERT_TRUE(db::get(USR.KEYUSERID));
    USR.PostPayroll = USR.ShowPayAmounts = USR.EnterHandchecks = USR.EnterVoids = 0;
    if (grant) grant(USR.record());
    ASSERT_TRUE(db::put(USR.file()));
  }
  std::string markOfXyz() {
    NET.UserID = "XYZ";
    NET.CompanyID = "TEST";
    return db::get(NET.KEYUSERCOMPANY) ? NET.PostingMark.clip() : "<none>";
  }
};

TEST_F(EntryRightsTest, AUserWithoutTheRightIsRefusedAtEveryEntryPoint) {
  addNetUser("XYZ", "");
  addBatch(1);
  const unsigned long hand = addEntry(1, 7, end, "H");
  addEntry(1, 8, end, "V");
  auto mayPost = [](USERFILE_Record& u) { u.PostPayroll = 1; };   // may post, may not see pay amounts
  struct Case {
    const char* what;
    std::function<void(USERFILE_Record&)> grant;
    std::function<void(ui::Script&)> steps;   // the window steps before the refusal, if any
    std::function<void()> call;
    const char* refusal;
  };
  const Case cases[] = {
      {"Print Paychecks", {}, {}, [] { cvnpr::PaycheckOptions(); }, "This user is not allowed to print and post paychecks."},
      {"Print Paychecks without pay amounts", mayPost, {}, [] { cvnpr::PaycheckOptions(); },
       "disallowed |from printing and posting paychecks."},
      {"the paycheck run", {}, {}, [] {
         cvnpr::PaycheckRun() = cvnpr::PaycheckRunState{};
         cvnpr::PaycheckRun().PAYQueue.resize(1);
         cvnpr::PaycheckRun().PAYQueue[0].PAYEmpID = 7;
         EXPECT_FALSE(cvnpr::RunPrintChecks());
       }, "This user is not allowed to print and post paychecks."},
      {"the hand-check form", {}, {}, [hand] {
         PRTH.TimesheetID = static_cast<std::int32_t>(hand);
         ASSERT_TRUE(db::get(PRTH.KEYTIMESHEETID));
         GLOBALREQUEST = 2;
         cvnpr::UpdatePRHCheckHd();
       }, "User XYZ is not authorized to enter handchecks."},
      {"the void form", {}, {}, [] {
         GLOBALREQUEST = 1;
         cvnpr::UpdateVoidCheck();
       }, "User XYZ is not authorized to enter voided checks or timesheets."},
      {"voided timesheets", {}, {}, [] { cvnpr::SelectTimesheetToVoid(); },
       "User XYZ is not authorized to enter voided checks or timesheets."},
      // The timesheets tab lists the batch's hand checks and voids too; Change hands them to their tab.
      {"a hand check changed from the timesheets tab", {},
       [](ui::Script& s) { s.on("BrowsePRBatch").choose("?LIST", 1).press("?CHANGE").close(); }, [] { BrowsePRBatch(); },
       "User XYZ is not authorized to enter handchecks."},
      {"a void changed from the timesheets tab", {},
       [](ui::Script& s) { s.on("BrowsePRBatch").choose("?LIST", 2).press("?CHANGE").close(); }, [] { BrowsePRBatch(); },
       "User XYZ is not authorized to enter voided checks or timesheets."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    signOnXyz(c.grant);
    ui::Script s;
    if (c.steps) c.steps(s);
    s.run(c.call);
    EXPECT_TRUE(s.ok()) << s.failure();   // no form or window of the work opened
    EXPECT_TRUE(s.shown(c.refusal));
    EXPECT_EQ(markOfXyz(), "");   // nobody else is kept from posting
  }
  EXPECT_EQ(cvnpr::PaycheckRun().PAYQueue.size(), 1u);
}

}  // namespace
