// The check runs of the last year whose documents can still be e-mailed (BrowseEmailVouchers): one
// row per journal, payroll runs with direct-deposit vouchers or payables check runs, and the e-mail
// run started for the chosen one.
#include <string>
#include <vector>

#include "cvnpr/email/email.h"
#include "cvnpr/frame/user_rights.h"
#include "cvnpr/frame/window_frame.h"
#include "platform/data/globals.h"
#include "platform/data/tables/payables.h"
#include "platform/data/tables/payroll_activity.h"
#include "platform/framework/queue_list.h"
#include "platform/rt/datetime.h"
#include "platform/rt/picture.h"
#include "platform/rt/strings.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnprcheck_email);

namespace cvnpr {
namespace {

std::string ejDate(long day) { return day ? rt::trim(rt::format(static_cast<long long>(day), "@d01")) : std::string(); }

// More than 365 days before today.
bool ejTooOld(long day) { return day != 0 && rt::today() - day > 365; }

EmailJournalRow* ejFind(std::vector<EmailJournalRow>& rows, unsigned long journal) {
  for (EmailJournalRow& r : rows)
    if (r.VQJournalID == journal) return &r;
  return nullptr;
}

class BrowseEmailVouchersWindow : public FramedWindow {
 public:
  explicit BrowseEmailVouchersWindow(bool payroll)
      : FramedWindow(fw::WindowDesc{.procedure = "BrowseEmailVouchers",
                                    .files = {&API.file(), &APIP.file(), &PRTR.file()},
                                    .ok = "",
                                    .cancel = ""}),
        payroll_(payroll) {}

  int Init() override {
    SetWindow(ui::loadWindow(cvnprcheck_email_templates(), "BROWSEEMAILVOUCHERS$WINDOW"));
    ui::Window& w = W();
    fList_ = w.feq("?List");
    list_.Init(*this, fList_);
    const int rc = FramedWindow::Init();
    if (rc != fw::Level::Benign) return rc;
    w.procedure = "BrowseEmailVouchers";
    if (payroll_) {
      w.help = "html/PR_Email_Vouchers.htm";
    } else {
      w.help = "html/AP_Email_Payment_Notifications.htm";
      w.caption = "Email Payment Notifications";
      w.icon = "~ap.ico";
      REPORTFILTER = "APChecks";
    }
    rows_ = EmailJournalList(payroll_);
    list_.Clear();
    long n = 0;
    for (const EmailJournalRow& r : rows_) {
      fw::QueueRow& row = list_.Add();
      row.id = ++n;
      row.fields = {std::to_string(r.VQJournalID), r.VQDescription, std::to_string(r.VQQuantity)};
    }
    list_.Display();
    if (list_.Records() > 0) list_.SelectRow(1);
    frame.Open(*this, {fList_});
    return rc;
  }

  void Proceed() {
    const long i = list_.CurrentId() - 1;
    if (i < 0 || i >= static_cast<long>(rows_.size())) return;
    REPORTFILTER = payroll_ ? "Paychecks" : "APChecks";
    DECIMALVARIABLE = static_cast<long long>(rows_[static_cast<std::size_t>(i)].VQJournalID);
    EmailVouchers();
  }

  int TakeAccepted() override {
    ui::Window& w = W();
    const int f = Field();
    const std::string use = rt::upper(w[f].use);
    if (f == fList_ && KeyCode() == ui::Key::MouseLeft2) Proceed();
    else if (use == "?PROCEED") Proceed();
    else if (use == "?HELP") w.pressKey(ui::Key::F1);
    else if (use == "?CLOSE") w.post(ui::Event::CloseWindow);
    else return FramedWindow::TakeAccepted();
    return fw::Level::Notify;
  }

 private:
  bool payroll_;
  fw::QueueListClass list_;
  std::vector<EmailJournalRow> rows_;
  int fList_ = 0;
};

}  // namespace

std::vector<EmailJournalRow> EmailJournalList(bool payroll) {
  std::vector<EmailJournalRow> rows;
  if (payroll) {
    // The payroll transactions from the newest back, up to the first paid more than a year ago.
    db::clear(PRTR.file(), 1);
    if (!db::set(PRTR.KEYTRANSID, PRTR.KEYTRANSID)) return rows;
    while (db::previous(PRTR.file())) {
      if (ejTooOld(PRTR.CheckDate)) break;
      if (PRTR.Paid == 0 || PRTR.DirectDeposit == 0) continue;
      const auto journal = static_cast<unsigned long>(long(PRTR.PaidJournalNo));
      if (EmailJournalRow* r = ejFind(rows, journal)) {
        ++r->VQQuantity;
        continue;
      }
      rows.push_back({journal,
                      "Check date: " + ejDate(PRTR.CheckDate) + "   Period End date: " + ejDate(PRTR.PeriodEndDate), 1});
    }
    return rows;
  }
  // The payables payments from the highest id back; a payment of a check counts once.
  std::string remembered;
  db::clear(APIP.file(), 1);
  if (!db::set(APIP.KEYRECORDID, APIP.KEYRECORDID)) return rows;
  while (db::previous(APIP.file())) {
    const std::string check = APIP.CheckNumber.clip();
    if (ejTooOld(APIP.PaymentDate) || check.empty() || check.find(':') != std::string::npos || APIP.PaymentType != 0)
      continue;
    API.InvoiceID = APIP.InvoiceID;
    if (!db::get(API.KEYINVOICEID) || API.Voided != 0) continue;
    const unsigned long journal = APIP.JournalNo;
    if (EmailJournalRow* r = ejFind(rows, journal)) {
      if (check != remembered) {
        ++r->VQQuantity;
        remembered = check;
      }
      continue;
    }
    rows.push_back({journal, "Payments processed " + ejDate(APIP.PaymentDate), 1});
    remembered = check;
  }
  return rows;
}

void BrowseEmailVouchers() {
  // The payroll runs carry every employee's pay; the payables runs are not payroll's to guard.
  if (JOBFIELD.clip() == "PR" && !PayrollRightsOk(kSeePayAmounts)) return;
  BrowseEmailVouchersWindow w(JOBFIELD.clip() == "PR");
  w.Run();
}

}  // namespace cvnpr
