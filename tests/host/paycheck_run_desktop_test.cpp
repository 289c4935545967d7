// The paycheck run on the demonstration year through the Qt widgets, as the payroll clerk meets it: signed
// on with only the rights it needs (to post and to see pay), Print Paychecks from the main window,
// "Print Checks", the vouchers' paper and the answer that the checks printed. Its last week is made unpaid again first. The
// printed checks carry each transaction's net pay, every transaction is paid under its own number, and
// each employee's file is kept with every ledger line of his check, readable with its fonts. A clerk
// who may see pay but not post is refused before anything is printed. Pictures of the window and of the
// pages are kept in the folder "cvn_paycheck_run_desktop" beside the test program's run, for a look by eye.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "host/main_window.h"
#include "host/session.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/suite/attachment_store.h"
#include "platform/ui/headless.h"
#include "tests/fixtures/office_printer.h"
#include "tests/fixtures/text.h"
#include "tests/host/demo_year.h"
#include "tests/host/host_test_util.h"

namespace {

namespace fs = std::filesystem;

std::string runPicture(const std::string& name) {
  const fs::path folder = fs::current_path() / "cvn_paycheck_run_desktop";
  fs::create_directories(folder);
  return (folder / name).string();
}

// An amount as a check prints it: "$1,015.05".
std::string runMoney(const rt::Decimal& d) {
  std::string s = d.toString(2);
  const std::size_t dot = s.find('.');
  for (std::size_t at = dot; at > 3 && std::isdigit(static_cast<unsigned char>(s[at - 4])); at -= 3) s.insert(at - 3, ",");
  return "$" + s;
}

class HostPaycheckRunDesktop : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    tmp_ = new hosttest::TempFolder;
    demo_ = *tmp_ / "Bluegrass";
    const hosttest::HostRun year = hosttest::demoYearIn(demo_);
    built_ = year.rc;
    said_ = year.out + year.err;
    // PAY posts and sees pay, as printing paychecks needs; VEW sees pay and may not post
    for (const std::vector<std::string>& add :
         {std::vector<std::string>{"--users", demo_, "add", "PAY", "first=Paula", "last=Yates", "see-pay=yes", "post=yes",
                                   "--user", "ADM"},
          std::vector<std::string>{"--users", demo_, "add", "VEW", "first=Vera", "last=Wolfe", "see-pay=yes", "--user",
                                   "ADM"}}) {
      const hosttest::HostRun r = hosttest::runHost(add);
      if (r.rc != 0 && built_ == 0) {
        built_ = r.rc;
        said_ += r.out + r.err;
      }
    }
  }
  static void TearDownTestSuite() {
    delete tmp_;
    tmp_ = nullptr;
  }
  void SetUp() override {
    ASSERT_EQ(built_, 0) << said_;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
  }
  static inline hosttest::TempFolder* tmp_ = nullptr;
  static inline std::string demo_, said_;
  static inline int built_ = -1;
};

struct UnpaidCheck {
  std::uint16_t employee;
  long trans;
  rt::Decimal net;
};

// The demonstration year's last week made unpaid again, as it stood before its checks were printed.
std::vector<UnpaidCheck> lastWeekUnpaid() {
  std::vector<UnpaidCheck> week;
  db::OpenTables t({&PRTR.file()});
  long last = 0;
  db::clear(PRTR.file());
  if (db::set(PRTR.file()))
    while (db::next(PRTR.file())) {
      const long end = long(PRTR.PeriodEndDate);
      if (end > last) {
        last = end;
        week.clear();
      }
      if (end == last && !PRTR.Voided) week.push_back({PRTR.EmployeeID, PRTR.TransID, PRTR.NetPay.value()});
    }
  for (const UnpaidCheck& c : week) {
    PRTR.TransID = static_cast<std::int32_t>(c.trans);
    EXPECT_TRUE(db::get(PRTR.KEYTRANSID));
    PRTR.Paid = 0;
    PRTR.CheckNo = "";
    PRTR.CheckDate = 0;
    EXPECT_TRUE(db::put(PRTR.file()));
  }
  return week;
}

TEST_F(HostPaycheckRunDesktop, TheClerkPrintsTheWeeksPaychecksFromTheMenu) {
  const std::string spool = *tmp_ / "printed";
  fs::create_directories(spool);
  setenv("CVN_PRINT_SPOOL", spool.c_str(), 1);
  struct SpoolBack {
    ~SpoolBack() { unsetenv("CVN_PRINT_SPOOL"); }
  } spoolBack;
  testfx::ScopedNoPrinter noPrinter;
  host::Session session;
  std::string error;
  ASSERT_TRUE(session.start(hosttest::options({demo_, "--user", "PAY"}), error)) << error;
  const std::vector<UnpaidCheck> week = lastWeekUnpaid();
  ASSERT_GE(week.size(), 2u);

  ui::Script s(ui::Script::Mode::Qt);
  s.on("Main").expect("?UserID", "PAY").press("Print Paychecks");
  s.on("PaycheckOptions").snapshot(runPicture("01_print_paychecks.png")).press("&Print Checks");
  // the checks' pass printed, the vouchers of those paid by direct deposit ask for their paper
  s.on("DDepPaperWindow").snapshot(runPicture("02_voucher_paper.png")).press("Continue");
  s.answer("Paycheck Printing", "&Yes");
  s.on("Main").press("E&xit");
  s.run([] { host::runMainWindow(); });
  std::string said;
  for (const std::string& t : s.transcript()) said += t + "\n";
  ASSERT_TRUE(s.ok()) << s.failure() << "\n" << said;
  for (const auto& m : s.messages())
    if (m.caption != "Paycheck Printing") ADD_FAILURE() << m.caption << ": " << m.text;

  // Every transaction of the week paid under a number of its own, but an executive's: the clerk may
  // not see executives' pay, so the window leaves them out and their checks stay unpaid.
  db::OpenTables t({&PRTR.file(), &PRE.file(), &GLT.file(), &IMG.file()});
  std::map<long, std::string> numberOf;
  std::vector<std::string> numbers;
  std::vector<UnpaidCheck> paid;
  int executives = 0;
  for (const UnpaidCheck& c : week) {
    PRE.EmployeeID = c.employee;
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    const bool executive = PRE.Executive == 1;
    executives += executive ? 1 : 0;
    PRTR.TransID = static_cast<std::int32_t>(c.trans);
    ASSERT_TRUE(db::get(PRTR.KEYTRANSID));
    EXPECT_EQ(PRTR.Paid, executive ? 0 : 1) << c.trans;
    EXPECT_EQ(PRTR.CheckNo.clip().empty(), executive) << c.trans;
    if (executive) continue;
    paid.push_back(c);
    numberOf[c.trans] = PRTR.CheckNo.clip();
    numbers.push_back(PRTR.CheckNo.clip());
  }
  EXPECT_GT(executives, 0);   // the demonstration year has its executive
  std::sort(numbers.begin(), numbers.end());
  EXPECT_EQ(std::unique(numbers.begin(), numbers.end()), numbers.end());

  // The printed checks and vouchers carry each payee, a paper check the net pay its transaction keeps
  // (a voucher's transaction keeps none: all of it was deposited).
  std::string printed, firstPdf;
  for (const auto& e : fs::directory_iterator(spool))
    if (e.path().extension() == ".pdf") {
      printed += testfx::shell("pdftotext -layout '" + e.path().string() + "' - 2>&1");
      if (firstPdf.empty()) firstPdf = e.path().string();
    }
  ASSERT_FALSE(firstPdf.empty());
  testfx::shell("pdftoppm -r 80 -png -f 1 -l 1 -singlefile '" + firstPdf + "' '" + runPicture("03_first_check") + "'");
  int paperChecks = 0;
  for (const UnpaidCheck& c : paid) {
    PRE.EmployeeID = c.employee;
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    EXPECT_NE(printed.find(PRE.LastName.clip()), std::string::npos) << PRE.LastName.clip();
    if (c.net.isZero()) continue;
    ++paperChecks;
    EXPECT_NE(printed.find(runMoney(c.net)), std::string::npos) << runMoney(c.net);
  }
  EXPECT_GT(paperChecks, 0);

  // Each employee's file kept with every ledger line of his check, its copy in the store readable
  // with its fonts (the employee's name and his net pay as text).
  std::map<std::string, int> linesOfCheck, rowsOfCheck;
  db::clear(GLT.file());
  if (db::set(GLT.file()))
    while (db::next(GLT.file()))
      for (const auto& [trans, number] : numberOf)
        if (GLT.EmployeeID != 0 && GLT.CheckNo.clip() == number) ++linesOfCheck[number];
  std::string oneCopy;
  db::clear(IMG.file());
  if (db::set(IMG.file()))
    while (db::next(IMG.file())) {
      if (IMG.Type.clip() != "GLTrans") continue;
      for (const auto& [trans, number] : numberOf)
        if (IMG.Caption.clip().find("#" + number + ",") != std::string::npos) {
          ++rowsOfCheck[number];
          const std::string copy = suite::StoredAttachmentPath(IMG.RecordID, IMG.FileName.clip());
          EXPECT_TRUE(fs::exists(copy)) << copy;
          if (oneCopy.empty()) oneCopy = copy;
        }
    }
  for (const auto& [trans, number] : numberOf) {
    EXPECT_GT(linesOfCheck[number], 0) << number;
    EXPECT_EQ(rowsOfCheck[number], linesOfCheck[number]) << number;
  }
  ASSERT_FALSE(oneCopy.empty());
  const std::string copyText = testfx::shell("pdftotext -layout '" + oneCopy + "' - 2>&1");
  EXPECT_EQ(copyText.find("Error"), std::string::npos) << copyText;
  EXPECT_NE(copyText.find("Net Pay"), std::string::npos) << copyText;
  testfx::shell("pdftoppm -r 80 -png -f 1 -l 1 -singlefile '" + oneCopy + "' '" + runPicture("04_kept_check") + "'");
  session.stop();
}

TEST_F(HostPaycheckRunDesktop, AClerkWhoMayNotPostIsRefusedBeforeAnythingPrints) {
  host::Session session;
  std::string error;
  ASSERT_TRUE(session.start(hosttest::options({demo_, "--user", "VEW"}), error)) << error;
  ui::Script s(ui::Script::Mode::Qt);
  s.on("Main").expect("?UserID", "VEW").press("Print Paychecks");
  s.answer("Access Denied", "OK");
  s.on("Main").press("E&xit");
  s.run([] { host::runMainWindow(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("This user is not allowed to print and post paychecks."));
  session.stop();
}

}  // namespace
