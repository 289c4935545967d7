// The Print Paychecks window (PaycheckOptions): the run's accounts, dates, numbers and messages, the
// unpaid employees and the pay list with their tags and moves, and the print actions that hand the
// pay list to the check run.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <unordered_set>
#include <vector>

#include "cvnpr/checks/check_run.h"
#include "cvnpr/checks/check_server.h"
#include "cvnpr/checks/paycheck_run.h"
#include "cvnpr/checks/paycheck_window.h"
#include "cvnpr/checks/posting_period.h"
#include "cvnpr/frame/posting_marks.h"
#include "cvnpr/frame/posting_notice.h"
#include "cvnpr/frame/user_rights.h"
#include "cvnpr/frame/window_frame.h"
#include "cvnpr/frame/warnings.h"
#include "platform/data/globals.h"
#include "platform/data/sessions.h"
#include "platform/data/tables.h"
#include "platform/framework/changes.h"
#include "platform/framework/queue_list.h"
#include "platform/rt/datetime.h"
#include "platform/rt/files.h"
#include "platform/rt/ini.h"
#include "platform/rt/strings.h"
#include "platform/suite/fiscal_periods.h"
#include "platform/suite/ledger_balance.h"
#include "platform/suite/misc_services.h"
#include "platform/suite/pickers.h"
#include "platform/suite/posting.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/driver.h"
#include "platform/ui/message.h"
#include "platform/ui/rtbind.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnprcheck_options);

namespace cvnpr {
namespace {

// Print for Selected Employees: one per process, cleared whenever the window closes.
std::uint8_t pcoSelectEmployees = 0;

constexpr long kPcoGrey = 0x808080, kPcoSilver = 0xC0C0C0;

std::string pcoMonthName(const std::string& mark) { return mark == "J" ? "January" : "December"; }

void pcoRecordError(const char* suffix) { ShowRecordWriteError(suffix); }

// The generic period picker over the fiscal periods.
void pcoBrowseFiscal() {
  suite::RunSiblingPicker({"BROWSEGLFISCAL", "Select a Fiscal Period", &GLF.file(), &GLF.KEYFISCALPERIODDOWN,
                           "GLF:FiscalPeriod", "Period", "@n5", "GLF:Description", "Description"});
}

bool pcoFiscal(std::uint16_t period) {
  db::clear(GLF.file());
  GLF.FiscalPeriod = period;
  return period != 0 && db::get(GLF.KEYFISCALPERIODDOWN);
}

void pcoSortPay(std::vector<PayQueueRow>& q) {
  std::stable_sort(q.begin(), q.end(), [](const PayQueueRow& a, const PayQueueRow& b) {
    return a.PAYDD != b.PAYDD ? a.PAYDD < b.PAYDD : a.PAYSortName < b.PAYSortName;
  });
}

// The own posting mark (a user without a NETUSER row goes without one there). A mark that cannot be
// cleared because the company's server cannot be reached is cleared by the session's keeper once it
// can be.
void pcoPostingMark(const std::string& mark) {
  const int e = WriteOwnPostingMark(mark);
  if (e == 0 || e == rt::err::RecordNotFound) return;
  if (mark.empty() && fw::StoreOutage()) data::ClearOwnPostingMarkLater("Paychecks");
  pcoRecordError(" Saving NetUser");
}

// The tables of a run the preview opens its transaction over (those of the check run).
std::vector<db::File*> pcoRunTables() {
  return {&PRE.file(), &PRTR.file(), &PRTRD.file(), &PRED.file(), &PRES.file(), &PREL.file(), &GLT.file(), &GLBAL.file(),
          &SYS.file(), &PLG.file(), &PRP.file(), &PRPS.file(), &PRPL.file(), &PRPD.file(), &PRCH.file()};
}

class PaycheckOptionsWindow : public FramedWindow {
 public:
  PaycheckOptionsWindow()
      : FramedWindow(fw::WindowDesc{.procedure = "PaycheckOptions",
                                    .files = {&CHKL.file(), &GLBAL.file(), &GLBK.file(), &IMG.file(), &NET.file(),
                                              &PRCH.file(), &PRCP.file(), &PRE.file(), &PRLIM.file(), &PRTR1.file(),
                                              &PLG.file(), &SYS.file(), &USR.file(), &PRTR.file(), &GLM.file(),
                                              &GLF.file(), &PRTRD.file(), &PRED.file(), &PRES.file(), &PREL.file(),
                                              &GLT.file(), &PRP.file(), &PRPS.file(), &PRPL.file(), &PRPD.file()},
                                    .ok = "",
                                    .cancel = "?Cancel"}) {}

  PaycheckRunState& run = PaycheckRun();
  fw::QueueListClass avList, payList;
  std::uint16_t PostingFP = 0;
  std::string PostingFPDesc, HighlightedMessage;
  int periodMonth = 0;
  long postingDateFrom = 0;  // the check date the posting date was last proposed from
  rt::Decimal AccountBalance, DDAccountBalance;
  unsigned long TotalChecks = 0;
  rt::Decimal HighestNumber;
  std::string TotalChecksText, HighestNumberText;  // as shown, without padding
  std::uint8_t IncludeVouchersInCount = 0;
  unsigned long limitId = 0;
  bool messagesChanged = false, executiveOmitted = false;
  long messageEmployee = 0;  // the unpaid row whose message the entry shows

  int fAV = 0, fPay = 0;

  int Init() override {
    SetWindow(ui::loadWindow(cvnprcheck_options_templates(), "PAYCHECKOPTIONS$WINDOW"));
    ui::Window& w = W();
    w.bindUse("?OFFSETDATE", ui::bind(OFFSETDATE));
    w.bindUse("?PostingFP", ui::bind(PostingFP));
    w.bindUse("?PostingFPDesc", ui::bind(PostingFPDesc));
    w.bindUse("?PayPeriodEnd", ui::bind(run.PayPeriodEnd));
    w.bindUse("?CheckDate", ui::bind(run.CheckDate));
    w.bindUse("?ACCOUNTFIELD", ui::bind(ACCOUNTFIELD));
    w.bindUse("?DDCASHACCOUNT", ui::bind(DDCASHACCOUNT));
    w.bindUse("?AccountBalance", ui::bind(AccountBalance));
    w.bindUse("?DDAccountBalance", ui::bind(DDAccountBalance));
    w.bindUse("?FirstCheck", ui::bind(run.FirstCheck));
    w.bindUse("?VoucherNumber", ui::bind(run.VoucherNumber));
    w.bindUse("?PrintHeight", ui::bind(run.PrintHeight));
    w.bindUse("?FORCEPAYCHECKS", ui::bind(FORCEPAYCHECKS));
    w.bindUse("?UserMessage", ui::bind(run.UserMessage));
    w.bindUse("?TaggedPaycheckMessage", ui::bind(run.TaggedPaycheckMessage));
    w.bindUse("?TotalChecks", ui::bind(TotalChecksText));
    w.bindUse("?IncludeVouchersInCount", ui::bind(IncludeVouchersInCount));
    w.bindUse("?HighestNumber", ui::bind(HighestNumberText));
    w.bindUse("?SelectEmployees", ui::bind(pcoSelectEmployees));
    w.bindUse("?HighlightedMessage", ui::bind(HighlightedMessage));
    fAV = w.feq("?AVList");
    fPay = w.feq("?PayList");
    avList.Init(*this, fAV);
    payList.Init(*this, fPay);
    // At the user's start place; with lists opening at full height, as high as the user set them
    // (never lower than designed, so the buttons under the lists stay in the window).
    KeepDesign();
    w.x = STARTX;
    w.y = STARTY;
    if (OPENMAX == 1 && MAXHEIGHT > 0) w.height = std::max(w.height, static_cast<long>(MAXHEIGHT));
    LayOut();
    const int rc = FramedWindow::Init();
    if (rc != fw::Level::Benign) return rc;
    w.procedure = "PaycheckOptions";
    db::clear(SYS.file());
    if (db::set(SYS.file())) db::next(SYS.file());
    FORCEPAYCHECKS = 0;
    TakeStoredCurrentPeriod();
    // The period end of the most recently added unpaid transaction (the highest number), by key.
    run.PayPeriodEnd = 0;
    db::clear(PRTR.file());
    PRTR.Paid = 0;
    PRTR.TransID = std::numeric_limits<std::int32_t>::max();
    if (db::set(PRTR.KEYPAIDTRANSID, PRTR.KEYPAIDTRANSID) && db::previous(PRTR.file()) && PRTR.Paid == 0)
      run.PayPeriodEnd = PRTR.PeriodEndDate;
    LoadSettings();
    if (run.PayPeriodEnd == 0) run.PayPeriodEnd = rt::today();
    ACCOUNTFIELD = SYS.PRChecking.clip().substr(0, 10);
    LoadCheckFormat();
    DDCASHACCOUNT = SYS.DDCashAccount.clip();
    USR.UserID = USERID.clip();
    if (db::get(USR.KEYUSERID)) {
      if (USR.ShowBalances == 1) {
        w.setHide(w.feq("?BalanceGroup"), false);
        AccountBalance = suite::LedgerBalance(ACCOUNTFIELD.clip());
        DDAccountBalance = suite::LedgerBalance(DDCASHACCOUNT.clip());
      }
      if (USR.EditCheckMessages == 0) w[w.feq("?HighlightedMessage")].readOnly = true;
    } else {
      w[w.feq("?HighlightedMessage")].readOnly = true;
    }
    // A check is not dated before the end of the period it pays: before that day, the period end.
    run.CheckDate = std::max(rt::today(), static_cast<long>(run.PayPeriodEnd));
    // The run posts on its check date, to the period holding that date (the next year's periods are
    // made when it lies past the last one); a date no period holds keeps the current period.
    OFFSETDATE = run.CheckDate;
    postingDateFrom = run.CheckDate;
    std::uint16_t period = 0;
    std::string periodsAdded;
    PostingFP = PeriodOfPostingDate(period, &periodsAdded) ? period : CURRENTFISCALPERIOD;
    periodMonth = pcoFiscal(PostingFP) ? rt::month(GLF.EndDate) : 0;
    run.FirstCheck = NextNumber(ACCOUNTFIELD.clip(), false);
    run.VoucherNumber = NextNumber(DDCASHACCOUNT.clip(), true);
    PostingFPDesc = pcoFiscal(PostingFP) ? GLF.Description.clip() : std::string();
    ShowSelectMode();
    LoadPaycheckLists();
    const bool cleared = PostingNoticeAtOpen();
    frame.Open(*this, {w.feq("?PrintChecks")});
    w.display();
    if (!periodsAdded.empty()) ui::Message(periodsAdded, "Fiscal Periods Added", ui::Icon::Information, ui::Button::Ok);
    // A clearance refused: the window closes before the user can act (its closing steps run).
    if (!cleared) w.post(ui::Event::CloseWindow);
    return rc;
  }

  // ---- posting mark and notices ------------------------------------------------------------------
  // The other users' rows of the company in NETUSER (user ids).
  static std::vector<std::string> OtherUsersOfCompany() {
    std::vector<std::string> users;
    if (db::set(NET.file()))
      while (db::next(NET.file()))
        if (NET.UserID.clip() != USERID.clip() && rt::upper(NET.CompanyID.clip()) == rt::upper(COMPANYID.clip()))
          users.push_back(NET.UserID.clip());
    return users;
  }
  // Sets a byte of a row of the company and writes it.
  static void SetNetUserFlag(const std::string& user, std::uint8_t NETUSER_Record::*flag, std::uint8_t value) {
    NET.UserID = user;
    NET.CompanyID = COMPANYID.clip();
    if (!db::get(NET.KEYUSERCOMPANY)) return;
    NET.record().*flag = value;
    if (!db::put(NET.file())) pcoRecordError(" Saving NetUser");
  }
  // Opening: with posting advice on, the alert for the suite's other programs, the own row's notice
  // and the other users' alerts, and (advice 2, others signed on) the posting clearance. False when the
  // clearance was refused. The posting mark "Paychecks" is not taken here: the check run (Print Checks,
  // Preview) takes it when it starts and lets it go when it ends, so two clerks with the window open
  // do not keep each other out, and one who prints keeps the other out while she does.
  bool PostingNoticeAtOpen() {
    if (ADVISEPOSTING != 0) WritePostingAlert("1");
    if (ADVISEPOSTING == 1 || ADVISEPOSTING == 2)
      SetNetUserFlag(USERID.clip(), &NETUSER_Record::PostingNotice, ADVISEPOSTING == 1 ? 1 : 9);
    if (ADVISEPOSTING == 0) return true;
    const std::vector<std::string> others = OtherUsersOfCompany();
    for (const std::string& u : others) SetNetUserFlag(u, &NETUSER_Record::PostingAlert, 1);
    if (ADVISEPOSTING != 2 || others.empty()) return true;
    PERMISSIONGRANTED = 0;
    if (GETPOSTINGCLEARANCE()) PERMISSIONGRANTED = 1;  // the misc module's answer
    return PERMISSIONGRANTED != 0;
  }
  // Closing with posting advice on: the other users' alerts seen, the own notice over, the alert off.
  void PostingNoticeAtClose() {
    if (ADVISEPOSTING == 0) return;
    for (const std::string& u : OtherUsersOfCompany()) SetNetUserFlag(u, &NETUSER_Record::PostingAlertShown, 0);
    SetNetUserFlag(USERID.clip(), &NETUSER_Record::PostingNotice, 0);
    WritePostingAlert("0");
  }

  static rt::Decimal NextNumber(const std::string& account, bool voucher) {
    db::clear(GLM.file());
    GLM.Account = account;
    if (account.empty() || !db::get(GLM.KEYACCOUNT)) return rt::Decimal(0);
    return voucher ? rt::Decimal(GLM.NextVoucherNumber.value()) : rt::Decimal(GLM.NextCheckNumber.value());
  }

  // ---- saved messages ---------------------------------------------------------------------------
  bool FindSettingsRow() {
    db::clear(PRLIM.file());
    PRLIM.Report = "Print Paychecks";
    if (db::set(PRLIM.KEYREPORT, PRLIM.KEYREPORT))
      while (db::next(PRLIM.file()) && rt::upper(PRLIM.Report.clip()) == "PRINT PAYCHECKS")
        return true;
    return false;
  }
  void LoadSettings() {
    if (FindSettingsRow()) {
      limitId = PRLIM.LimitID;
      run.UserMessage = std::string(PRLIM.CheckMessage1.view()) + std::string(PRLIM.CheckMessage2.view()) +
                        std::string(PRLIM.CheckMessage3.view()) + std::string(PRLIM.CheckMessage4.view());
      run.UserMessage = rt::clip(run.UserMessage);
      run.TaggedPaycheckMessage = PRLIM.TaggedCheckMessage.clip();
      return;
    }
    db::clear(PRLIM.file());
    if (!db::primeAutoNumber(PRLIM.KEYLIMITID)) return;
    PRLIM.Report = "Print Paychecks";
    PRLIM.ReportTitle = "Print Paychecks";
    PRLIM.UserID = USERID.clip();
    if (db::add(PRLIM.file())) limitId = PRLIM.LimitID;
  }
  void SaveSettings() {
    db::clear(PRLIM.file());
    PRLIM.LimitID = static_cast<std::uint32_t>(limitId);
    if (limitId == 0 || !db::get(PRLIM.KEYLIMITID)) return;
    const std::string m = run.UserMessage;
    auto part = [&](std::size_t from, std::size_t n) { return from < m.size() ? m.substr(from, n) : std::string(); };
    PRLIM.CheckMessage1 = part(0, 100);
    PRLIM.CheckMessage2 = part(100, 100);
    PRLIM.CheckMessage3 = part(200, 50);
    PRLIM.CheckMessage4 = part(250, 50);
    PRLIM.TaggedCheckMessage = run.TaggedPaycheckMessage.substr(0, std::min<std::size_t>(60, run.TaggedPaycheckMessage.size()));
    db::put(PRLIM.file());
  }

  // ---- check format and laser height ------------------------------------------------------------
  void LoadCheckFormat() {
    ui::Window& w = W();
    db::clear(GLBK.file());
    TakeBankCheckFormat(run);
    const std::string f = run.CheckFormat.substr(0, std::min<std::size_t>(4, run.CheckFormat.size()));
    const bool laser = f == "9039" || f == "9085" || f == "9099" || f == "9209" || f == "Magn";
    w.setHide(w.feq("?PrintHeightPrompt"), !laser);
    w.setHide(w.feq("?PrintHeight"), !laser);
    if (laser) {
      if (SYS.LaserPrintHeight == 0) run.PrintHeight = "Normal";
      else if (SYS.LaserPrintHeight == 1) run.PrintHeight = "Higher";
      else if (SYS.LaserPrintHeight == 2) run.PrintHeight = "Lower";
    }
  }
  void SaveLaserHeight() {
    const std::string h = rt::clip(run.PrintHeight);
    const int v = h == "Normal" ? 0 : h == "Higher" ? 1 : h == "Lower" ? 2 : -1;
    if (v < 0) return;
    db::clear(SYS.file());
    if (!db::set(SYS.file()) || !db::next(SYS.file()) || SYS.LaserPrintHeight == v) return;
    SYS.LaserPrintHeight = static_cast<std::uint8_t>(v);
    if (!db::put(SYS.file())) pcoRecordError(" Saving Systems");
  }

  // ---- the lists -------------------------------------------------------------------------------
  bool Fails(const PayQueueRow& r) const { return PaycheckFailsTaxMonth(r.PAYPayMonth, periodMonth); }

  void LoadPaycheckLists() {
    // Whether any employee at all is paid in full by direct deposit: one look-up by key.
    bool anyDD = false;
    if (FORCEPAYCHECKS == 0) {
      db::clear(PRE.file());
      PRE.DirectDeposit = 1;
      PRE.DirectDepositFullAmt = 1;
      anyDD = db::set(PRE.KEYDIRECTDEPOSIT, PRE.KEYDIRECTDEPOSIT) && db::next(PRE.file()) && PRE.DirectDeposit == 1 &&
              PRE.DirectDepositFullAmt == 1;
    }
    run.AVQueue.clear();
    run.PAYQueue.clear();
    executiveOmitted = false;
    // Only the employees with unpaid transactions are read; their pending-pay marks are written in one
    // transaction (when none is open already) instead of one commit each.
    const bool ownTransaction = !db::inTransaction() && db::beginTransaction({&PRE.file()}, 5);
    std::unordered_set<unsigned long> listed;
    db::clear(PRTR.file());
    PRTR.Paid = 0;
    if (db::set(PRTR.KEYPAID, PRTR.KEYPAID))
      while (db::next(PRTR.file()) && PRTR.Paid == 0) {
        PRE.EmployeeID = PRTR.EmployeeID;
        if (!db::get(PRE.KEYEMPLOYEEID)) continue;
        if (PRE.PendingPayFlag == 0) {
          PRE.PendingPayFlag = 1;
          db::put(PRE.file());
        }
        if (PRE.Executive == 1 && EXECPR == 0) {
          executiveOmitted = true;
          continue;
        }
        if (!listed.insert(PRTR.EmployeeID).second) continue;
        PayQueueRow r;
        r.PAYEmpID = PRE.EmployeeID;
        std::string name = PRE.FirstName.clip() + " ";
        const std::string middle = rt::trim(PRE.Middle.clip());
        if (!middle.empty()) name += middle.substr(0, 1) + ". ";
        name += PRE.LastName.clip();
        name = name.substr(0, std::min<std::size_t>(40, name.size()));
        r.PAYDisplayName = name.substr(0, std::min<std::size_t>(30, name.size()));
        if (!PRE.Suffix.clip().empty()) name = rt::clip(name) + ", " + PRE.Suffix.clip();
        if (anyDD) {
          r.PAYDD = PRE.DirectDeposit == 1 && PRE.DirectDepositFullAmt == 1 ? 1 : 0;
          name = rt::clip(name) + (r.PAYDD ? "  (Direct)" : "  (Check)");
          r.PAYCheckToo = r.PAYDD && PaycheckDepositLeavesCheck(r.PAYEmpID) ? 1 : 0;
        }
        r.PAYFullName = name.substr(0, std::min<std::size_t>(40, name.size()));
        r.PAYSortName = PaycheckSortName(PRE.LastName.clip(), PRE.FirstName.clip(), PRE.Middle.clip());
        r.PAYEmail = PRE.Email.clip();
        r.PAYMessage = PRE.PaycheckMessage.clip();
        r.PAYPayMonth = PRTR.PayMonth.clip();
        run.AVQueue.push_back(r);
      }
    if (ownTransaction) db::commit();
    pcoSortPay(run.AVQueue);
    W().setHide(W().feq("?ExecutiveOmitted"), !executiveOmitted);
    ShowLists();
    ShowHighlightedMessage();
  }

  void FillList(fw::QueueListClass& list, const std::vector<PayQueueRow>& q, bool grey) {
    list.Clear();
    for (const PayQueueRow& r : q) {
      fw::QueueRow& row = list.Add();
      row.id = r.PAYEmpID;
      row.fields = {"", r.PAYTagged ? "2" : "1", r.PAYEmpID ? std::to_string(r.PAYEmpID) : std::string(), r.PAYFullName};
      if (grey && Fails(r)) {
        row.foreground = kPcoGrey;
        row.selectedForeground = kPcoSilver;
      }
    }
    list.Display();
  }
  void ShowLists() {
    FillList(avList, run.AVQueue, true);
    FillList(payList, run.PAYQueue, false);
    CalcLastCheckNumber();
    if (messageEmployee != avList.CurrentId()) ShowHighlightedMessage();
  }
  void CalcLastCheckNumber() {
    const std::vector<PayQueueRow>& q = pcoSelectEmployees == 1 ? run.PAYQueue : run.AVQueue;
    unsigned long n = 0;
    // A check for every employee paid by check and for the net pay a deposit leaves; a voucher for
    // every employee paid by direct deposit when they are counted.
    for (const PayQueueRow& r : q) n += (r.PAYDD == 0 || r.PAYCheckToo == 1) + (r.PAYDD == 1 && IncludeVouchersInCount == 1);
    TotalChecks = n;
    HighestNumber = n > 0 ? run.FirstCheck + rt::Decimal(static_cast<long>(n)) - rt::Decimal(1) : run.FirstCheck;
    TotalChecksText = std::to_string(TotalChecks);
    HighestNumberText = HighestNumber.toString(0);
    W().display();
  }

  static long IndexOf(const std::vector<PayQueueRow>& q, long id) {
    for (std::size_t i = 0; i < q.size(); ++i)
      if (q[i].PAYEmpID == id) return static_cast<long>(i);
    return -1;
  }

  void ShowSelectMode() {
    ui::Window& w = W();
    const bool selected = pcoSelectEmployees == 1;
    for (const char* c : {"?PayList", "?AddOne", "?RemoveOne", "?AddAll", "?RemoveAll"}) w.setHide(w.feq(c), !selected);
    LayOut();
    w.display();
  }

  // ---- the window's size -------------------------------------------------------------------------
  struct DesignedPlace {
    long x, y, width, height;
  };
  std::vector<DesignedPlace> designed;  // by control number, as the template places them
  long designedWidth = 0, designedHeight = 0;

  void KeepDesign() {
    ui::Window& w = W();
    designedWidth = w.width;
    designedHeight = w.height;
    designed.assign(1, DesignedPlace{0, 0, 0, 0});
    for (int i = 1; i <= w.count(); ++i) designed.push_back({w[i].x, w[i].y, w[i].width, w[i].height});
  }

  // The window is never smaller than designed. Width beyond that goes half to the messages for all
  // and for tagged checks, half to the lists on the right (shared by the two lists when both show,
  // the arrows between them); height goes to the lists, the buttons and message under them keeping
  // their distance from the bottom, the print buttons theirs from the bottom right corner.
  void LayOut() {
    ui::Window& w = W();
    if (designed.size() != static_cast<std::size_t>(w.count()) + 1) return;
    const bool grown = w.width < designedWidth || w.height < designedHeight;
    w.width = std::max(w.width, designedWidth);
    w.height = std::max(w.height, designedHeight);
    const long dw = w.width - designedWidth, dh = w.height - designedHeight;
    const long toMessages = dw / 2, toLists = dw - toMessages;
    const bool selected = pcoSelectEmployees == 1;
    const long toUnpaid = selected ? toLists / 2 : toLists;
    const auto place = [&](const char* use, long dx, long dy, long dwidth, long dheight) {
      const int f = w.feq(use);
      if (f <= 0) return;
      const DesignedPlace& d = designed[static_cast<std::size_t>(f)];
      w[f].x = d.x + dx;
      w[f].y = d.y + dy;
      w[f].width = d.width + dwidth;
      w[f].height = d.height + dheight;
    };
    place("?UserMessage", 0, 0, toMessages, 0);
    place("?TaggedPaycheckMessage", 0, 0, toMessages, 0);
    place("?SelectEmployees", toMessages, 0, 0, 0);
    place("?AVList", toMessages, 0, toUnpaid, dh);
    if (selected) {  // both lists: the unpaid one ends a little left of the arrows
      const long arrowsAt = designed[static_cast<std::size_t>(w.feq("?AddOne"))].x;
      w[fAV].width = arrowsAt - 4 - designed[static_cast<std::size_t>(fAV)].x + toUnpaid;
    }
    for (const char* arrow : {"?AddOne", "?RemoveOne", "?AddAll", "?RemoveAll"}) place(arrow, toMessages + toLists / 2, 0, 0, 0);
    place("?PayList", toMessages + toLists / 2, 0, toLists - toLists / 2, dh);
    for (const char* below : {"?Tag", "?TagAll", "?UntagAll"}) place(below, toMessages, dh, 0, 0);
    place("?HighlightedMessagePrompt", toMessages, dh, toLists, 0);
    place("?HighlightedMessage", toMessages, dh, toLists, 0);
    for (const char* button : {"?Preview", "?PrintChecks", "?PrintAlignment", "?Help", "?Cancel"}) place(button, dw, dh, 0, 0);
    if (grown && w.isOpen()) ui::driver().changed(w, 0);
  }

  void AddOne() {
    const long i = IndexOf(run.AVQueue, avList.CurrentId());
    if (i < 0) return;
    const PayQueueRow& r = run.AVQueue[static_cast<std::size_t>(i)];
    if (Fails(r)) {
      const std::string m = pcoMonthName(r.PAYPayMonth);
      ui::Message("Taxes for this employee were calculated based on YOUR INDICATION|that the check was to be posted to " +
                      m + ". The check CANNOT |be posted to the selected fiscal period. Please either change the|fiscal period to " +
                      m + " or void the timesheet and re-post it|with the proper tax setting.",
                  "Check Must Be Posted to " + m, ui::Icon::Information, ui::Button::Ok);
      return;
    }
    run.PAYQueue.push_back(r);
    run.AVQueue.erase(run.AVQueue.begin() + i);
    pcoSortPay(run.PAYQueue);
    ShowLists();
    payList.SelectId(run.PAYQueue.empty() ? 0 : r.PAYEmpID);
  }
  void RemoveOne() {
    const long i = IndexOf(run.PAYQueue, payList.CurrentId());
    if (i < 0) return;
    run.AVQueue.push_back(run.PAYQueue[static_cast<std::size_t>(i)]);
    run.PAYQueue.erase(run.PAYQueue.begin() + i);
    pcoSortPay(run.AVQueue);
    ShowLists();
  }
  // Every row that passes the tax-month test into the pay list; the others stay, with a message.
  void AddAll() {
    if (run.AVQueue.empty()) return;
    std::size_t failed = 0;
    std::string month;
    std::vector<PayQueueRow> stay;
    for (const PayQueueRow& r : run.AVQueue)
      if (Fails(r)) {
        if (failed++ == 0) month = pcoMonthName(r.PAYPayMonth);
        stay.push_back(r);
      } else {
        run.PAYQueue.push_back(r);
      }
    const bool all = failed == run.AVQueue.size();
    run.AVQueue = stay;
    pcoSortPay(run.PAYQueue);
    ShowLists();
    if (failed == 0) return;
    const std::string tail = " calculated based on YOUR INDICATION|that the checks were to be posted to " + month +
                             (all ? ". The checks CANNOT |" : ". These checks CANNOT|") +
                             "be posted to the selected fiscal period. Please either change the|fiscal period to " + month +
                             " or void the timesheets and re-post them|with the proper tax setting.";
    if (all)
      ui::Message("Taxes for all employees were" + tail, "Checks Must Be Posted to " + month, ui::Icon::Exclamation,
                  ui::Button::Ok);
    else
      ui::Message("Taxes for some employees were" + tail, "Some Checks Must Be Posted to " + month,
                  ui::Icon::Exclamation, ui::Button::Ok);
  }
  void RemoveAll() {
    for (const PayQueueRow& r : run.PAYQueue) run.AVQueue.push_back(r);
    run.PAYQueue.clear();
    pcoSortPay(run.AVQueue);
    TotalChecks = 0;
    ShowLists();
  }
  void Tag(long id) {
    const long i = IndexOf(run.AVQueue, id);
    if (i < 0) return;
    PayQueueRow& r = run.AVQueue[static_cast<std::size_t>(i)];
    r.PAYTagged = r.PAYTagged ? 0 : 1;
    r.PAYTagIcon = r.PAYTagged ? 2 : 1;
    ShowLists();
    avList.SelectId(id);
  }
  void TagAll(bool on) {
    for (auto* q : {&run.AVQueue, &run.PAYQueue})
      for (PayQueueRow& r : *q) {
        r.PAYTagged = on ? 1 : 0;
        r.PAYTagIcon = on ? 2 : 1;
      }
    ShowLists();
  }

  void ShowHighlightedMessage() {
    ui::Window& w = W();
    const long i = IndexOf(run.AVQueue, avList.CurrentId());
    messageEmployee = i < 0 ? 0 : run.AVQueue[static_cast<std::size_t>(i)].PAYEmpID;
    HighlightedMessage = i < 0 ? std::string() : run.AVQueue[static_cast<std::size_t>(i)].PAYMessage;
    w.setText(w.feq("?HighlightedMessagePrompt"),
              i < 0 ? std::string("Message for Highlighted Employee")
                    : "Message for " + rt::clip(run.AVQueue[static_cast<std::size_t>(i)].PAYDisplayName));
    w.display(w.feq("?HighlightedMessage"));
  }
  void StoreHighlightedMessage() {
    const long i = IndexOf(run.AVQueue, messageEmployee);
    if (i < 0) return;
    PayQueueRow& r = run.AVQueue[static_cast<std::size_t>(i)];
    r.PAYMessage = rt::clip(HighlightedMessage);
    PRE.EmployeeID = r.PAYEmpID;
    if (db::get(PRE.KEYEMPLOYEEID) && PRE.PaycheckMessage.clip() != r.PAYMessage) messagesChanged = true;
  }

  // ---- posting date and fiscal period ---------------------------------------------------------
  // The fiscal period holding the posting date. A date past the company's last period gets the next
  // year's periods, made now: the text telling the clerk so goes into `told` when given (shown once
  // the window is open), else it is shown at once. False when no period holds the date.
  bool PeriodOfPostingDate(std::uint16_t& period, std::string* told = nullptr) {
    std::string added;
    period = PostingFiscalPeriod(OFFSETDATE, added);
    if (!added.empty()) {
      const std::string description = pcoFiscal(period) ? GLF.Description.clip() : std::string();
      const std::string text =
          added + "||The run posts to fiscal period " + std::to_string(period) + " - " + description + ".";
      if (told) *told = text;
      else ui::Message(text, "Fiscal Periods Added", ui::Icon::Information, ui::Button::Ok);
    }
    return period != 0;
  }
  // The posting date accepted: the period follows it (none when no period holds the date, so the run
  // asks for one rather than post to another year's).
  void PostingDateAccepted() {
    std::uint16_t period = 0;
    PeriodOfPostingDate(period);
    if (period != PostingFP) {
      PostingFP = period;
      PeriodAccepted();
    }
    W().display();
  }
  // The check date accepted: a posting date that was the check date follows it.
  void CheckDateAccepted() {
    const bool follows = OFFSETDATE == postingDateFrom;
    postingDateFrom = run.CheckDate;
    if (follows && OFFSETDATE != run.CheckDate) {
      OFFSETDATE = run.CheckDate;
      PostingDateAccepted();
    }
    W().display();
  }

  // ---- fields ----------------------------------------------------------------------------------
  // The fiscal period accepted: rows the period refuses go back, the unpaid rows are greyed anew.
  bool PeriodAccepted() {
    const bool found = pcoFiscal(PostingFP);
    PostingFPDesc = found ? GLF.Description.clip() : std::string();
    periodMonth = found ? rt::month(GLF.EndDate) : 0;
    for (std::size_t i = run.PAYQueue.size(); i-- > 0;)
      if (Fails(run.PAYQueue[i])) {
        run.AVQueue.push_back(run.PAYQueue[i]);
        run.PAYQueue.erase(run.PAYQueue.begin() + static_cast<long>(i));
      }
    pcoSortPay(run.AVQueue);
    ShowLists();
    if (InAcceptAll() || found || PostingFP == 0) return true;
    return LookupPeriod(false);
  }
  bool LookupPeriod(bool button) {
    ui::Window& w = W();
    db::clear(GLF.file());
    GLF.FiscalPeriod = PostingFP;
    GLOBALREQUEST = fw::SelectRecord;
    pcoBrowseFiscal();
    if (GLOBALRESPONSE != fw::RequestCompleted) {
      if (!button) w.select(w.feq("?PostingFP"));
      return false;
    }
    PostingFP = GLF.FiscalPeriod;
    w.display();
    return PeriodAccepted();
  }
  bool AccountAccepted(bool dd, bool button) {
    ui::Window& w = W();
    if (!button) {
      if (dd) {
        DDAccountBalance = suite::LedgerBalance(DDCASHACCOUNT.clip());
        run.VoucherNumber = NextNumber(DDCASHACCOUNT.clip(), true);
      } else {
        AccountBalance = suite::LedgerBalance(ACCOUNTFIELD.clip());
        run.FirstCheck = NextNumber(ACCOUNTFIELD.clip(), false);
        CalcLastCheckNumber();
        LoadCheckFormat();
      }
      const std::string account = dd ? DDCASHACCOUNT.clip() : ACCOUNTFIELD.clip();
      GLM.Account = account;
      if (InAcceptAll() || account.empty() || db::get(GLM.KEYACCOUNT)) {
        w.display();
        return true;
      }
    }
    GLM.Account = dd ? DDCASHACCOUNT.clip() : ACCOUNTFIELD.clip();
    GLOBALREQUEST = fw::SelectRecord;
    BROWSEGLMASTER();
    if (GLOBALRESPONSE != fw::RequestCompleted) {
      if (!button) w.select(w.feq(dd ? "?DDCASHACCOUNT" : "?ACCOUNTFIELD"));
      return false;
    }
    if (dd) DDCASHACCOUNT = GLM.Account.clip();
    else ACCOUNTFIELD = GLM.Account.clip().substr(0, std::min<std::size_t>(10, GLM.Account.clip().size()));
    w.display();
    return AccountAccepted(dd, false);
  }
  void FirstCheckAccepted() {
    ui::Window& w = W();
    const std::string number = run.FirstCheck.toString(0);
    db::clear(GLT.file());
    GLT.CheckNo = number;
    bool used = false;
    if (run.FirstCheck != rt::Decimal(0) && db::set(GLT.KEYCHECKNO, GLT.KEYCHECKNO))
      while (db::next(GLT.file()) && GLT.CheckNo.clip() == number)
        if (GLT.Account.clip() == ACCOUNTFIELD.clip()) used = true;
    if (used && !InAcceptAll() &&
        ui::Message("Check Number " + number + " for account " + ACCOUNTFIELD.clip() +
                        "|has already been posted.  Are you sure you want|to use this check number?",
                    "Duplicate Check Number Warning", ui::Icon::Exclamation, "&No|&Yes") == 1) {
      run.FirstCheck = rt::Decimal(0);
      w.display();
      w.select(w.feq("?FirstCheck"));
      return;
    }
    CalcLastCheckNumber();
  }
  void PickDate(long& d) {
    const long chosen = ui::SelectDate(d);
    if (chosen != 0) d = chosen;
    W().display();
  }

  // ---- print actions ---------------------------------------------------------------------------
  bool MissingAccountsOk(const std::string& text) {
    db::clear(GLM.file());
    GLM.Account = SYS.MissingAccounts.clip();
    if (db::get(GLM.KEYACCOUNT)) return true;
    ui::Message(text, "", ui::Icon::None, ui::Button::Ok);
    return false;
  }
  // A check run needs the check format of its bank (or the company's).
  bool FormatChosen() {
    if (!rt::clip(run.CheckFormat).empty()) return true;
    ui::Message("Please select a check format in Payroll setup!", "", ui::Icon::Exclamation, ui::Button::Ok);
    return false;
  }
  bool CompanyRow() {
    db::clear(SYS.file());
    return db::set(SYS.file()) && db::next(SYS.file());
  }
  // The company's current period as the company row (in the SYS buffer) keeps it, when it is later
  // than the one this program holds: the sign-on left none, or another program moved it on since (its
  // clerk answered "Future Fiscal Period"), which this program's windows then do not ask again.
  void TakeStoredCurrentPeriod() {
    const long long stored = SYS.CurrentFiscalPeriod.value().toInt();
    if (stored <= static_cast<long long>(CURRENTFISCALPERIOD) || stored > 0xFFFF) return;
    CURRENTFISCALPERIOD = static_cast<std::uint16_t>(stored);
    CURRENTFPLABEL = SYS.CurrentFPLabel.clip();
  }

  // Print Checks: the window's checks, then the check run over the pay list.
  void PrintChecks() {
    Update();
    const bool all = pcoSelectEmployees == 0;
    if (all && !run.AVQueue.empty()) {
      std::size_t failed = 0;
      std::string month;
      for (const PayQueueRow& r : run.AVQueue)
        if (Fails(r) && failed++ == 0) month = pcoMonthName(r.PAYPayMonth);
      const std::string tail = " calculated based on YOUR INDICATION|that the checks were to be posted to " + month;
      const std::string rest = "be posted to the selected fiscal period. Please either change the|fiscal period to " +
                               month + " or void the timesheets and re-post them|with the proper tax setting.";
      if (failed == run.AVQueue.size()) {
        ui::Message("Taxes for all employees were" + tail + ". The checks CANNOT |" + rest,
                    "Checks Must Be Posted to " + month, ui::Icon::Exclamation, ui::Button::Ok);
        return;
      }
      if (failed > 0 &&
          ui::Message("Checks will not be printed for the employees showing in Gray in the |list box. ||Taxes for these employees were" +
                          tail + ". These checks CANNOT |" + rest +
                          "||Do you want to proceed and print the authorized checks at this time?",
                      "Proceed with Printing Authorized Checks?", ui::Icon::Question, "&Proceed|&Cancel") != 1)
        return;
    }
    if (all ? run.AVQueue.empty() : run.PAYQueue.empty()) {
      ui::Message("No employees have been selected |for paycheck printing.", "No Employees Selected",
                  ui::Icon::Exclamation, ui::Button::Ok);
      return;
    }
    const CheckRunRouting routing = CheckRunRoutingFor(all ? run.AVQueue : run.PAYQueue);
    if (routing == CheckRunRouting::Stopped) return;
    // Paper checks alone: the employees paid by direct deposit stay in the unpaid list.
    const bool checksOnly = routing == CheckRunRouting::ChecksOnly;
    if (!pcoFiscal(PostingFP)) {
      ui::Beep(ui::Sound::Exclamation);
      ui::Message("The selected Fiscal Period is invalid.  |Please select a valid period.", "Invalid Fiscal Period",
                  ui::Icon::Exclamation, ui::Button::Ok);
      return;
    }
    if (GLF.Status.clip() != "O") {
      ui::Beep(ui::Sound::Exclamation);
      ui::Message("The Selected Fiscal Period is closed to |new transactions.  Please enter a new |fiscal period.",
                  "Closed Fiscal Period", ui::Icon::Exclamation, ui::Button::Ok);
      return;
    }
    const GLFISCAL_Record period = GLF.record();
    // Asked once: a clerk of another program may have answered it since this window opened.
    if (CompanyRow()) TakeStoredCurrentPeriod();
    if (PostingFP > CURRENTFISCALPERIOD) {
      ui::Beep(ui::Sound::Exclamation);
      if (ui::Message("  A future Fiscal Period (" + std::to_string(PostingFP) + " - " + period.Label.clip() +
                          ")|was selected.||Would you like to set the Current Fiscal Period |to this new Fiscal Period?",
                      "Future Fiscal Period", ui::Icon::Question, "&Yes|&No") == 1) {
        CURRENTFISCALPERIOD = PostingFP;
        CURRENTFPLABEL = period.Label.clip();
        if (CompanyRow()) {
          SYS.CurrentFiscalPeriod = rt::Decimal(static_cast<long>(PostingFP));
          SYS.CurrentFPLabel = period.Label.clip();
          if (!db::put(SYS.file())) pcoRecordError(" Saving Systems");
        }
      }
    }
    if ((run.CheckDate > long(period.EndDate) || run.CheckDate < long(period.StartDate)) &&
        ui::Message("The selected check date does not fall |within the selected fiscal period.  |Are you sure you wish to proceed?",
                    "Date - Fiscal Period Mismatch", ui::Icon::Question, "&No|&Yes") == 1)
      return;
    // The stubs' year-to-date is the check's year, as posting keeps the yearly figures.
    run.EarningsYear = rt::year(run.CheckDate);
    CompanyRow();
    if (!MissingAccountsOk("The ''Missing Accounts'' account specified |in your accounting setup screen is not a valid "
                           "General Ledger account.  This check |run cannot proceed until the situation is |remedied."))
      return;
    if (!FormatChosen()) return;
    for (const PayQueueRow& r : all ? run.AVQueue : run.PAYQueue) {
      if (rt::clip(r.PAYFullName).find("(Direct)") == std::string::npos || (checksOnly && r.PAYDD == 1)) continue;
      PRE.EmployeeID = r.PAYEmpID;
      if (!db::get(PRE.KEYEMPLOYEEID) || PRE.DirectDepositFullAmt != 1 || !PRE.DirectDepAccountNumber.clip().empty())
        continue;
      std::string who = "(" + std::to_string(r.PAYEmpID) + ") " + PRE.FullName.clip();
      who = rt::clip(who.substr(0, std::min<std::size_t>(32, who.size())));
      ui::Message("Direct Deposit Setup has not been completed properly|for Employee " + who +
                      ".|Select Employees from the Payroll menu, select this|employee, and click Change. On the Rates tab, click|the "
                      "Direct Deposit Information button. Specify which|employee bank account will receive the direct deposit|funds.",
                  "Incomplete Setup Detected", ui::Icon::Information, ui::Button::Ok);
      return;
    }
    // Another program's check run is said before anything is saved: the laser height is the company's
    // row, which that run holds.
    if (AnotherPostingInProcess("Paychecks")) return;
    SaveLaserHeight();
    const std::vector<PayQueueRow> avBefore = run.AVQueue, payBefore = run.PAYQueue;
    if (!all && checksOnly)
      for (PayQueueRow& r : TakeDirectDeposits(run.PAYQueue)) run.AVQueue.push_back(std::move(r));
    if (all) {
      std::vector<PayQueueRow> stay;
      for (const PayQueueRow& r : run.AVQueue) (Fails(r) || (checksOnly && r.PAYDD == 1) ? stay : run.PAYQueue).push_back(r);
      run.AVQueue = stay;
      std::stable_sort(run.PAYQueue.begin(), run.PAYQueue.end(),
                       [](const PayQueueRow& a, const PayQueueRow& b) { return a.PAYSortName < b.PAYSortName; });
    }
    SELECTEDFISCALPERIOD = PostingFP;
    run.CancelCheckRun = 0;
    run.UndoCheckRun = 0;
    POSTTYPE = 0;
    const bool posted = RunPrintChecks();
    if (posted || run.UndoCheckRun == 1 || CheckRunHandedToPosting()) {
      W().post(ui::Event::CloseWindow);
      return;
    }
    // The window stays open: the mark the test above took goes (a run clears its own).
    pcoPostingMark("");
    if (run.ListPaidMeanwhile) {
      // Another program's run paid some of the list: what is unpaid now, under the next numbers now.
      run.FirstCheck = NextNumber(ACCOUNTFIELD.clip(), false);
      run.VoucherNumber = NextNumber(DDCASHACCOUNT.clip(), true);
      LoadPaycheckLists();
      return;
    }
    if (run.CancelCheckRun == 1) {
      LoadPaycheckLists();
      return;
    }
    // Stopped before anything was printed: the lists as they were.
    run.AVQueue = avBefore;
    run.PAYQueue = payBefore;
    ShowLists();
  }

  // Preview: the same passes shown on screen, in a transaction the posting control discards.
  void Preview() {
    Update();
    const bool all = pcoSelectEmployees == 0;
    const CheckRunRouting routing = CheckRunRoutingFor(all ? run.AVQueue : run.PAYQueue);
    if (routing == CheckRunRouting::Stopped) return;
    const bool checksOnly = routing == CheckRunRouting::ChecksOnly;  // the direct deposits are not shown
    if (all ? run.AVQueue.empty() && run.PAYQueue.empty() : run.PAYQueue.empty()) {
      ui::Beep(ui::Sound::Exclamation);
      ui::Message("No employees have been selected for paycheck printing.", "No Employees Selected",
                  ui::Icon::Exclamation, ui::Button::Ok);
      return;
    }
    CompanyRow();
    if (!MissingAccountsOk("The ''Missing Accounts'' account specified in your |accounting setup screen is not a valid "
                           "General |Ledger account.  This check run cannot proceed |until the situation is remedied."))
      return;
    if (!FormatChosen()) return;
    if (AnotherPostingInProcess("Paychecks")) return;
    SaveLaserHeight();
    WritePostingAlert("0");
    pcoPostingMark("Paychecks");
    if (!CheckRunDataSound() || !CheckRunImportEmptied()) return;
    if (!db::beginTransaction(pcoRunTables(), 5)) {
      CheckRunNotStarted("The system could not process your check |printing request, please call support.");
      return;
    }
    // The paper prompts and the preview wait for the clerk: the company is free meanwhile.
    db::letTransactionWaitForPerson();
    if (!all && checksOnly)
      for (PayQueueRow& r : TakeDirectDeposits(run.PAYQueue)) run.AVQueue.push_back(std::move(r));
    if (all) {
      std::vector<PayQueueRow> stay;
      for (const PayQueueRow& r : run.AVQueue) (checksOnly && r.PAYDD == 1 ? stay : run.PAYQueue).push_back(r);
      run.AVQueue = stay;
      std::stable_sort(run.PAYQueue.begin(), run.PAYQueue.end(),
                       [](const PayQueueRow& a, const PayQueueRow& b) { return a.PAYSortName < b.PAYSortName; });
    }
    SELECTEDFISCALPERIOD = PostingFP;
    run.EarningsYear = rt::year(run.CheckDate);
    run.AlignmentCheck = 0;
    DISABLEPRINTFROMPREVIEW = PREVIEWCHECKS != 1 ? 1 : 0;
    // Paper is swapped only for checks that may be printed from the preview.
    const bool mayPrint = DISABLEPRINTFROMPREVIEW == 0;
    if (mayPrint) {
      run.SwapPaperMode = "C";
      SwapPaperWindow();
    }
    run.CancelCheckRun = 0;
    run.UndoCheckRun = 0;
    DECIMALVARIABLE = 0;
    const std::uint8_t previewChecks = PREVIEWCHECKS;
    PREVIEWCHECKS = 1;
    const rt::Decimal first = run.FirstCheck;
    CheckPrintRowsKeeper printRows;
    PRINTCHECKSERVER();
    printRows.Take();
    run.FirstCheck = first;
    PREVIEWCHECKS = previewChecks;
    if (mayPrint) {
      run.SwapPaperMode = "V";  // after the preview: plain paper again, if checks were printed from it
      SwapPaperWindow();
    }
    POSTTYPE = data::PostPaychecks;
    GLOBALDATE = run.CheckDate;
    DECIMALVARIABLE = 1;
    POSTINGCONTROL();
    if (db::inTransaction()) RollBackCheckRun();
    printRows.PutBack();
    LoadPaycheckLists();
    pcoPostingMark("");
  }
  void PrintAlignment() {
    Update();
    SaveLaserHeight();
    DECIMALVARIABLE = 1;
    run.AlignmentCheck = 1;
    run.SwapPaperMode = "C";
    run.CancelCheckRun = 0;
    SwapPaperWindow();
    // A cancel at the check-stock prompt prints nothing.
    if (run.CancelCheckRun != 1) {
      PRINTCHECKSERVER();
      run.SwapPaperMode = "P";
      SwapPaperWindow();
    }
    run.AlignmentCheck = 0;
    run.CancelCheckRun = 0;
    if (ui::Message("Do you wish to increase the Next |Available Check Number by 1?", "Increase Check Number?",
                    ui::Icon::Question, "&Yes|&No") == 1) {
      run.FirstCheck = run.FirstCheck + rt::Decimal(1);
      CalcLastCheckNumber();
    }
    W().display();
  }

  // ---- events ----------------------------------------------------------------------------------

  int TakeAccepted() override {
    ui::Window& w = W();
    const int f = Field();
    const std::string use = rt::upper(w[f].use);
    if ((f == fAV || f == fPay) && KeyCode() == ui::Key::MouseLeft2) {
      if (f == fAV && pcoSelectEmployees == 1) AddOne();
      if (f == fPay) RemoveOne();
      return fw::Level::Notify;
    }
    if (use == "?SELECTEMPLOYEES") {
      Update();
      if (pcoSelectEmployees == 0) RemoveAll();
      ShowSelectMode();
      CalcLastCheckNumber();
    } else if (use == "?ADDONE") {
      AddOne();
    } else if (use == "?REMOVEONE") {
      RemoveOne();
    } else if (use == "?ADDALL") {
      AddAll();
    } else if (use == "?REMOVEALL") {
      RemoveAll();
    } else if (use == "?TAG") {
      Tag(avList.CurrentId());
    } else if (use == "?TAGALL" || use == "?UNTAGALL") {
      TagAll(use == "?TAGALL");
    } else if (use == "?HIGHLIGHTEDMESSAGE") {
      Update();
      StoreHighlightedMessage();
    } else if (use == "?INCLUDEVOUCHERSINCOUNT") {
      Update();
      CalcLastCheckNumber();
    } else if (use == "?FORCEPAYCHECKS") {
      Update();
      LoadPaycheckLists();
    } else if (use == "?FIRSTCHECK") {
      Update();
      FirstCheckAccepted();
    } else if (use == "?POSTINGFP") {
      Update();
      if (!PeriodAccepted()) return fw::Level::Notify;
    } else if (use == "?LOOKUPFP") {
      LookupPeriod(true);
    } else if (use == "?ACCOUNTFIELD" || use == "?DDCASHACCOUNT") {
      Update();
      if (!AccountAccepted(use == "?DDCASHACCOUNT", false)) return fw::Level::Notify;
    } else if (use == "?LOOKUPACCOUNT" || use == "?LOOKUPDDCASH") {
      AccountAccepted(use == "?LOOKUPDDCASH", true);
    } else if (use == "?OFFSETDATE") {
      Update();
      PostingDateAccepted();
    } else if (use == "?CALOFFSETDATE") {
      PickDate(OFFSETDATE);
      PostingDateAccepted();
    } else if (use == "?CALPAYPERIODEND") {
      PickDate(run.PayPeriodEnd);
    } else if (use == "?CHECKDATE") {
      Update();
      CheckDateAccepted();
    } else if (use == "?CALCHECKDATE") {
      PickDate(run.CheckDate);
      CheckDateAccepted();
    } else if (use == "?PLAYTRAINING") {
      PLAYTRAINING("PRCheck");
    } else if (use == "?HELP") {
      w.pressKey(ui::Key::F1);
    } else if (use == "?PRINTCHECKS") {
      PrintChecks();
      return fw::Level::Notify;
    } else if (use == "?PREVIEW") {
      Preview();
      return fw::Level::Notify;
    } else if (use == "?PRINTALIGNMENT") {
      PrintAlignment();
      return fw::Level::Notify;
    }
    return FramedWindow::TakeAccepted();
  }

  int TakeNewSelection() override {
    const int rc = FramedWindow::TakeNewSelection();
    ui::Window& w = W();
    if (Field() == fAV) ShowHighlightedMessage();
    if (Field() == w.feq("?FirstCheck")) {
      Update();
      CalcLastCheckNumber();
    }
    return rc;
  }

  int TakeEvent() override {
    ui::Window& w = W();
    if (w.event() == ui::Event::Sized && w.field() == 0) LayOut();
    fw::DropInfo drop;
    if (fw::TakeDrop(w, fPay, drop)) {
      AddOne();
      return fw::Level::Notify;
    }
    if (fw::TakeDrop(w, fAV, drop)) {
      RemoveOne();
      return fw::Level::Notify;
    }
    if (w.event() == ui::Event::AlertKey && w.field() == fAV && w.keyCode() == ui::Key::Space) {
      const long row = w.choice(fAV);
      Tag(avList.CurrentId());
      if (row < avList.Records()) avList.SelectRow(row + 1);
      ShowHighlightedMessage();
      return fw::Level::Notify;
    }
    if (w.event() == ui::Event::AlertKey && w.keyCode() == ui::Key::F2) {
      const std::string use = rt::upper(w[w.field()].use);
      const char* button = use == "?OFFSETDATE"      ? "?CalOffsetDate"
                           : use == "?POSTINGFP"     ? "?LookupFP"
                           : use == "?PAYPERIODEND"  ? "?CalPayPeriodEnd"
                           : use == "?ACCOUNTFIELD"  ? "?LookupAccount"
                           : use == "?DDCASHACCOUNT" ? "?LookupDDCash"
                           : use == "?CHECKDATE"     ? "?CalCheckDate"
                                                     : nullptr;
      if (button) {
        Press(w.feq(button));
        return fw::Level::Notify;
      }
    }
    return FramedWindow::TakeEvent();
  }

  int TakeCloseEvent() override {
    Update();
    SaveLaserHeight();
    SaveSettings();
    if (messagesChanged) {
      std::string list;
      std::vector<PayQueueRow*> changed;
      for (auto* q : {&run.PAYQueue, &run.AVQueue})
        for (PayQueueRow& r : *q) {
          PRE.EmployeeID = r.PAYEmpID;
          if (!db::get(PRE.KEYEMPLOYEEID) || PRE.PaycheckMessage.clip() == rt::clip(r.PAYMessage)) continue;
          list += rt::clip(r.PAYDisplayName) + ": " + (rt::clip(r.PAYMessage).empty() ? "Existing Message Removed" : rt::clip(r.PAYMessage)) + "|";
          changed.push_back(&r);
        }
      if (!changed.empty() &&
          ui::Message("The following employee specific check stub messages have been changed|during this session:||" + list +
                          "|Do you wish to save these changes to the Employee Record file?",
                      "Save Changed Messages?", ui::Icon::Question, "&Yes|&No") == 1)
        for (PayQueueRow* r : changed) {
          PRE.EmployeeID = r->PAYEmpID;
          if (!db::get(PRE.KEYEMPLOYEEID)) continue;
          PRE.PaycheckMessage = rt::clip(r->PAYMessage);
          fw::access(PRE.file()).Update();
        }
      messagesChanged = false;
    }
    return FramedWindow::TakeCloseEvent();
  }

  int Kill() override {
    PostingNoticeAtClose();
    pcoPostingMark("");
    const std::string folder = PaycheckPdfFolder();
    if (rt::fileExists(folder + "Vouchers.pdf")) rt::removeMatching(folder + "Voucher*.pdf");
    if (rt::fileExists(folder + "Paychecks.pdf")) rt::removeMatching(folder + "Paycheck*.pdf");
    pcoSelectEmployees = 0;
    return FramedWindow::Kill();
  }
};

}  // namespace

std::string PaycheckSortName(std::string_view last, std::string_view first, std::string_view middle) {
  std::string s;
  for (std::string_view part : {last, first, middle})
    for (char c : part)
      if (c != ' ') s += c;
  for (const char* mark : {"JR.", "SR."}) {
    const std::size_t at = rt::upper(s).find(mark);
    if (at == std::string::npos) continue;
    const std::string moved = s.substr(at, 3);
    s.erase(at, 3);
    s += moved;
    break;
  }
  return s;
}

bool PaycheckDepositLeavesCheck(std::uint16_t employee) {
  const db::OpenTables tables({&PRED.file(), &PRD.file(), &PRTR1.file()});
  bool deposits = false;
  std::vector<std::uint16_t> numbers;
  db::clear(PRED.file());
  PRED.EmployeeID = employee;
  if (db::set(PRED.KEYEMPLOYEEID, PRED.KEYEMPLOYEEID))
    while (db::next(PRED.file()) && PRED.EmployeeID == employee)
      if (double(PRED.Rate) != 0) numbers.push_back(PRED.DedNumber);
  for (std::uint16_t n : numbers) {
    PRD.DedNumber = n;
    deposits = deposits || (db::get(PRD.KEYDEDNUMBER) && PRD.DirectDeposit == 1);
  }
  if (!deposits) return false;
  // His transactions not posted as paid: unpaid (0) and printed (2), each read by its status.
  rt::Decimal net;
  for (std::uint8_t paid : {std::uint8_t(0), std::uint8_t(2)}) {
    db::clear(PRTR1.file());
    PRTR1.Paid = paid;
    PRTR1.EmployeeID = employee;
    if (db::set(PRTR1.KEYPAID, PRTR1.KEYPAID))
      while (db::next(PRTR1.file()) && PRTR1.Paid == paid && PRTR1.EmployeeID == employee)
        if (!PRTR1.Voided) net += PRTR1.NetPay.value();
  }
  return net.sign() > 0;
}

bool PaycheckFailsTaxMonth(std::string_view mark, int periodEndMonth) {
  return (mark == "J" && periodEndMonth == 12) || (mark == "D" && periodEndMonth == 1);
}

void PaycheckOptions() {
  // Refused before the window sets a posting mark that would hold other users off.
  if (!PaycheckRightsOk()) {
    GLOBALRESPONSE = fw::RequestCancelled;
    return;
  }
  // The window lists every unpaid employee and its run reads and writes as many rows: through a small
  // page cache and no memory map, so that the company's pages it passes do not stay the process's
  // memory as the company grows.
  const db::BoundedReads bounded;
  PaycheckOptionsWindow w;
  w.Run();
}

}  // namespace cvnpr
