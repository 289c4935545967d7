// The voucher e-mail run (EmailVouchers): the queue of the paycheck run's vouchers, tagged and edited
// by the user, sent one message per tagged row over SMTP, paced by the window's timer with at most
// 50 messages pending in the sender, each sent message logged with a copy of its attachment.
#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "cvnpr/checks/check_run.h"
#include "cvnpr/checks/check_server.h"
#include "cvnpr/frame/pdf_editor.h"
#include "cvnpr/checks/paycheck_run.h"
#include "cvnpr/email/email.h"
#include "cvnpr/exports.h"
#include "cvnpr/frame/shell_services.h"
#include "cvnpr/frame/user_rights.h"
#include "cvnpr/frame/window_frame.h"
#include "cvnpr/frame/warnings.h"
#include "platform/data/cvndata.h"
#include "platform/data/globals.h"
#include "platform/data/mail.h"
#include "platform/data/tables/employee.h"
#include "platform/data/tables/ledger.h"
#include "platform/data/tables/payables.h"
#include "platform/data/tables/payroll_activity.h"
#include "platform/data/tables/suite.h"
#include "platform/framework/changes.h"
#include "platform/framework/file_manager.h"
#include "platform/framework/queue_list.h"
#include "platform/rt/datetime.h"
#include "platform/rt/files.h"
#include "platform/rt/ini.h"
#include "platform/rt/picture.h"
#include "platform/rt/strings.h"
#include "platform/suite/attachment_store.h"
#include "platform/suite/mail_setup.h"
#include "platform/ui/driver.h"
#include "platform/ui/message.h"
#include "platform/ui/rtbind.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnprcheck_email);

namespace cvnpr {
namespace {

constexpr int kEmvMailEvent = ui::Event::User + 27;   // the sender finished a message
constexpr std::size_t kEmvMaxPending = 50;

// Why a row was not sent, as its Result column shows it: an attachment named by its file's name (its
// whole path, in a long company or temporary folder, would push the reason past what the column shows).
std::string emvReasonText(std::string error, const data::MailMessage& m) {
  for (const std::string& a : m.attachments) {
    const std::string whole = rt::trim(a), name = rt::nameOf(whole);
    if (whole.empty() || name == whole) continue;
    for (std::size_t at = error.find(whole); at != std::string::npos; at = error.find(whole, at + name.size()))
      error.replace(at, whole.size(), name);
  }
  return error;
}

std::string emvSetupIni() {
  return rt::joinPath(INIPATH.clip(), "CVSetup.ini");
}

class EmailVouchersWindow : public FramedWindow {
 public:
  EmailVouchersWindow()
      : FramedWindow(fw::WindowDesc{.procedure = "EmailVouchers",
                                    .files = {&EML.file(), &IMG.file(), &PRE.file(), &USR.file(), &PRLIM.file(),
                                              &GLT.file(), &PRTR.file(), &APV.file(), &API.file(), &APIP.file(),
                                              &NOTE.file()},
                                    .ok = "",
                                    .cancel = ""}) {}

  PaycheckRunState& run = PaycheckRun();
  fw::QueueListClass list;
  data::MailSender sender;
  data::MailServer server;
  std::string From, Subject, StandardMessage, RowMessage;
  long ListSource = 0, MessageType = 0;
  long Progress = 0;
  double progressValue = 0, progressStep = 0;
  std::size_t sendPosition = 0;
  bool sending = false, runOpen = false;
  long sentCount = 0, failedCount = 0;
  long journal = 0;
  bool vendor = false;   // payment notices to vendors (REPORTFILTER "APChecks")
  EmailTemplate notice;   // the payment-notice template, in vendor mode
  long rowShown = -1;   // the queue row whose own message the row box shows
  // The run's own rows, kept while the list shows re-created vouchers so that choosing the stored
  // ones again brings them back.
  std::vector<EmailQueueRow> runRows;
  int fList = 0;
  long resultWidth = 0;   // the Result column's width in the template

  int Init() override {
    SetWindow(ui::loadWindow(cvnprcheck_email_templates(), "EMAILVOUCHERS$WINDOW"));
    ui::Window& w = W();
    MessageType = EmailChoices().MessageType;
    w.bindUse("?From", ui::bind(From));
    w.bindUse("?Subject", ui::bind(Subject));
    w.bindUse("?ListSource", ui::bind(ListSource));
    w.bindUse("?MessageType", ui::bind(MessageType));
    w.bindUse("?StandardMessage", ui::bind(StandardMessage));
    w.bindUse("?RowMessage", ui::bind(RowMessage));
    w.bindUse("?Progress", ui::bind(Progress));
    fList = w.feq("?List");
    list.Init(*this, fList);
    const int rc = FramedWindow::Init();
    if (rc != fw::Level::Benign) return rc;
    w.procedure = "EmailVouchers";
    journal = static_cast<long>(DECIMALVARIABLE.value().round(0).toInt());
    vendor = rt::clip(REPORTFILTER.clip()) == "APChecks";
    sender.onFinished = [this] { W().post(kEmvMailEvent); };
    ReadServer();
    Subject = "Direct Deposit Pay Voucher from " + COMPANYNAME.clip();
    From = DefaultFrom();
    StandardMessage = "Your direct deposit pay voucher is attached ...";
    if (vendor) VendorMode();
    if (journal == 0) runRows = run.EmailQueue;
    LoadList();
    ArrangeMessages();
    frame.Open(*this, {fList, w.feq("?SendEmail")});
    return rc;
  }

  void ReadServer() { server = data::mailServerFromIni(emvSetupIni()); }

  // Payment notices to vendors: the window's texts say so, each vendor's own message is sent, and
  // the notices are composed from the company's template.
  void VendorMode() {
    ui::Window& w = W();
    w.icon = "~AP.ico";
    w.caption = "Email Payment Notification to Vendors";
    w.help = "html/AP_Email_Payment_Notifications.htm";
    w[w.feq("?ListPrompt")].text =
        "Emails will be sent to tagged vendors. Only vendors with valid email addresses may be tagged.";
    ui::Control& listControl = w[fList];
    std::string format = listControl.format.text;
    if (const std::size_t at = format.find("~Employee~"); at != std::string::npos) format.replace(at, 10, "~Vendor~");
    listControl.format = ui::ListFormat::parse(format);
    w[w.feq("?LockIcon")].icon = "~eft.ico";
    w[w.feq("?PasswordPrompt")].text =
        "This was an EFT payment, and a pay voucher in pdf format will be attached to the email.";
    Subject = "Notification of payment from " + COMPANYNAME.clip();
    w[w.feq("?MessageForAll")].text = "Use standard message for all Vendors";
    w[w.feq("?MessageForEach")].text = "Customize message for each Vendor";
    MessageType = 1;
    w.setHide(w.feq("?EditTemplate"), false);
    w.setHide(w.feq("?ListSource"), true);
    w.setHide(w.feq("?MessageType"), true);
    BuildEmailPlaceholders();
    notice = ReadEmailTemplate();
  }

  // The template form; a saved template is read again and the notices composed anew.
  void EditTemplate() {
    TemplateSaved() = 0;
    UpdateEmailStandardMessage();
    if (TemplateSaved() != 1) return;
    notice = ReadEmailTemplate();
    ListSource = 0;
    LoadList();
  }

  // The payments of the journal to vendors: a row per payment (the ledger lines of a vendor with a
  // check number that are the payment's own, InvoiceID 0). An EFT payment whose voucher is stored
  // with its line sends that voucher with a fixed text; every other one the notice of the template.
  void LoadVendorNotices() {
    run.EmailQueue.clear();
    std::vector<GLTRANS_Record> lines;
    db::clear(GLT.file());
    GLT.JournalNo = journal;
    if (db::set(GLT.KEYJOURNALNO, GLT.KEYJOURNALNO))
      while (db::next(GLT.file()) && GLT.JournalNo.value().toInt() == journal)
        if (GLT.VendorID != 0 && !GLT.CheckNo.clip().empty() && GLT.InvoiceID == 0) lines.push_back(GLT.record());
    const std::string folder = PaycheckPdfFolder();
    for (const GLTRANS_Record& l : lines) {
      GLT.record() = l;
      APV.VendorID = l.VendorID;
      if (!db::get(APV.KEYVENDORID)) {
        db::clear(APV.file());
        APV.VendorID = l.VendorID;
      }
      EmailQueueRow q;
      q.EQEMPLOYEEID = l.VendorID;
      std::string name = APV.Name.clip();
      name.erase(std::remove(name.begin(), name.end(), ','), name.end());
      q.EQEMPLOYEENAME = name;
      q.EQADDRESS = APV.Email.clip();
      q.EQPROBLEM = q.EQADDRESS.find('@') != std::string::npos ? "Valid" : "Invalid";
      q.EQOK = q.EQPROBLEM == "Valid";
      q.EQOK_FLAG = q.EQOK ? 2 : 1;
      q.EQGLTRANSID = l.RecordID;
      const std::string check = GLT.CheckNo.clip();
      const std::string file = folder + "Voucher #" + check + ".pdf";
      if (check.rfind("EFT", 0) == 0 && LedgerLineDocument(l.RecordID) && ExtractDocumentTo(file)) {
        q.EQPDFFILENAME = file;
        q.EQPAGERANGE = "1";
        q.EQPASSWORD = 2;
        q.EQPASSWORD_FLAG = 4;
        q.EQEMAILMESSAGETEXT = q.EQFIRSTNAME + ",\r\n\r\nA payment has been issued to your company via Electronic Funds "
                               "Transfer. A voucher is attached explaining the transfer.\r\n\r\nRegards,\r\n" +
                               COMPANYNAME.clip();
      } else {
        GLT.record() = l;
        q.EQEMAILMESSAGETEXT = VendorPaymentNotice(notice);
      }
      run.EmailQueue.push_back(q);
    }
    std::stable_sort(run.EmailQueue.begin(), run.EmailQueue.end(), [](const EmailQueueRow& a, const EmailQueueRow& b) {
      return rt::upper(a.EQEMPLOYEENAME) < rt::upper(b.EQEMPLOYEENAME);
    });
  }

  static std::string DefaultFrom() {
    USR.UserID = USERID.clip();
    if (!db::get(USR.KEYUSERID)) db::clear(USR.file());
    const std::string address = USR.Email.clip();
    return USR.FirstName.clip() + " " + USR.LastName.clip() +
           (address.empty() ? std::string(" <email address here>") : " <" + address + ">");
  }

  // ---- the list ---------------------------------------------------------------------------------

  void LoadList() {
    ui::WaitCursor wait;
    if (vendor) {
      if (journal != 0) LoadVendorNotices();
    } else if (ListSource == 0) {
      if (journal == 0) {
        run.EmailQueue = runRows;
        for (EmailQueueRow& r : run.EmailQueue)
          r.EQEMAILMESSAGETEXT = VoucherMessageText(r.EQFIRSTNAME, r.EQENDDATE, COMPANYNAME.clip()).substr(0, 3000);
      }
      else LoadStoredVouchers();
    } else {
      // Re-created vouchers come from the historical pay stubs of the journal's check date; a window
      // opened by the paycheck run has no journal, so its re-created list is empty.
      run.EmailQueue.clear();
      if (journal != 0) RecreateVouchers();
    }
    rowShown = -1;
    ShowRows();
    if (list.Records() > 0) list.SelectRow(1);
    ShowRowMessage();
  }

  // A ledger line's stored document: the first IMAGES row of type "GLTrans" and the line's id. The
  // IMAGES buffer holds it when there is one.
  static bool LedgerLineDocument(std::uint32_t recordId) {
    db::clear(IMG.file());
    IMG.Type = "GLTrans";
    IMG.NumericID = recordId;
    return db::set(IMG.KEYTYPENUMERICID, IMG.KEYTYPENUMERICID) && db::next(IMG.file()) &&
           IMG.Type.clip() == "GLTrans" && IMG.NumericID == recordId;
  }

  // The stored document of the row in IMG written out and moved to `file` (an older file of that
  // name removed first). False when the row has no stored document or it could not be moved.
  static bool ExtractDocumentTo(const std::string& file) {
    if (!EXTRACTIMAGEFILE()) return false;
    rt::removeFile(file);
    return rt::renameFile(PDFFILENAME.clip(), file);
  }

  // The vouchers stored with the ledger lines of the journal in DECIMALVARIABLE: every direct-deposit
  // line of an employee with a stored document becomes a row with its voucher file, protected with
  // the employee's voucher password when one is set.
  void LoadStoredVouchers() {
    run.EmailQueue.clear();
    struct Line {
      std::uint32_t recordId, employee;
      std::int32_t transId;
      std::string check;
    };
    std::vector<Line> lines;
    db::clear(GLT.file());
    GLT.JournalNo = journal;
    if (db::set(GLT.KEYJOURNALNO, GLT.KEYJOURNALNO))
      while (db::next(GLT.file()) && GLT.JournalNo.value().toInt() == journal)
        if (GLT.EmployeeID != 0 && GLT.Description.clip() == "Direct Deposit")
          lines.push_back({GLT.RecordID, GLT.EmployeeID, GLT.PRTransID, GLT.CheckNo.clip()});
    const std::string folder = PaycheckPdfFolder();
    for (const Line& l : lines) {
      if (!LedgerLineDocument(l.recordId)) continue;
      const std::string file = folder + "Voucher #" + l.check + ".pdf";
      PRE.EmployeeID = static_cast<std::uint16_t>(l.employee & 0xFFFFu);
      if (!db::get(PRE.KEYEMPLOYEEID)) db::clear(PRE.file());
      const std::string password = PRE.VoucherPassword.clip();
      if (password.empty()) {
        if (!ExtractDocumentTo(file)) continue;
      } else {
        // The stored voucher was protected when it was printed: it is read with the password (an
        // unprotected one reads all the same) straight from the store and written to its name
        // protected with the password as it stands now, in one write, so it never lies in the folder
        // unprotected. A voucher that cannot be protected is not written at all.
        const std::string stored = suite::StoredAttachmentPath(IMG.RecordID, IMG.FileName.clip());
        if (!rt::fileExists(stored)) continue;
        rt::removeFile(file);
        PdfEditor lock;
        lock.Construct();
        lock.Open(1, 0);
        if (lock.ReadDocument(stored, password, 0) == 0 && lock.Protect(password, "", -4, 128) == 0)
          lock.WriteDocument(0, -1, 2, 0, file);
        lock.Destruct();
      }
      // The pay period of the check: its payroll transaction, by the line's reference or its number.
      db::clear(PRTR.file());
      bool found = false;
      if (l.transId != 0) {
        PRTR.TransID = l.transId;
        found = db::get(PRTR.KEYTRANSID);
      }
      if (!found) {
        db::clear(PRTR.file());
        PRTR.CheckNo = l.check;
        found = db::set(PRTR.KEYCHECKNO, PRTR.KEYCHECKNO) && db::next(PRTR.file()) && PRTR.CheckNo.clip() == l.check;
      }
      if (!found) db::clear(PRTR.file());
      EmailQueueRow q = EmployeeRow(l.employee & 0xFFFFu, password);
      q.EQPDFFILENAME = file;
      q.EQPAGERANGE = "1";
      q.EQENDDATE = PRTR.PeriodEndDate;
      q.EQGLTRANSID = l.recordId;
      q.EQEMAILMESSAGETEXT = VoucherMessageText(q.EQFIRSTNAME, q.EQENDDATE, COMPANYNAME.clip()).substr(0, 3000);
      run.EmailQueue.push_back(q);
    }
    SortByName();
  }

  // A row of the employee in the PREMP buffer: name, address and its status, the tag and the
  // password mark.
  static EmailQueueRow EmployeeRow(unsigned long employee, const std::string& password) {
    EmailQueueRow q;
    q.EQEMPLOYEEID = employee;
    std::string name = PRE.FullName.clip();
    name.erase(std::remove(name.begin(), name.end(), ','), name.end());
    q.EQEMPLOYEENAME = name;
    q.EQFIRSTNAME = PRE.PreferredName.clip().empty() ? PRE.FirstName.clip() : PRE.PreferredName.clip();
    q.EQLASTNAME = PRE.LastName.clip();
    q.EQADDRESS = PRE.Email.clip();
    q.EQPROBLEM = q.EQADDRESS.find('@') != std::string::npos ? "Valid" : "Invalid";
    q.EQOK = q.EQPROBLEM == "Valid";
    q.EQOK_FLAG = q.EQOK ? 2 : 1;
    q.EQPASSWORD = password.empty() ? 0 : 1;
    q.EQPASSWORD_FLAG = password.empty() ? 1 : 3;
    return q;
  }

  void SortByName() {
    std::stable_sort(run.EmailQueue.begin(), run.EmailQueue.end(), [](const EmailQueueRow& a, const EmailQueueRow& b) {
      return rt::upper(a.EQLASTNAME) != rt::upper(b.EQLASTNAME) ? rt::upper(a.EQLASTNAME) < rt::upper(b.EQLASTNAME)
                                                                : rt::upper(a.EQFIRSTNAME) < rt::upper(b.EQFIRSTNAME);
    });
  }

  // The check date and period end of a posted journal: those of its first paid payroll transaction
  // (by the paid journal's key). False when the journal paid none.
  static bool JournalCheckDates(long journalNo, long& checkDate, long& periodEnd) {
    db::clear(PRTR.file());
    PRTR.PaidJournalNo = static_cast<std::int32_t>(journalNo);
    if (!db::set(PRTR.KEYPAIDJOURNALNO, PRTR.KEYPAIDJOURNALNO) || !db::next(PRTR.file()) ||
        long(PRTR.PaidJournalNo) != journalNo)
      return false;
    checkDate = PRTR.CheckDate;
    periodEnd = PRTR.PeriodEndDate;
    return checkDate != 0;
  }

  // The vouchers the e-mail log holds as sent on or after `since`: the file name of each attachment
  // (upper case) and the last day it was sent.
  static std::map<std::string, long> VouchersSentSince(long since) {
    std::map<std::string, long> sent;
    if (db::set(EML.file()))
      while (db::next(EML.file())) {
        const long date = EML.Date;
        if (date < since) continue;
        const std::string list = EML.Attachments.clip();
        for (std::size_t at = 0; at <= list.size();) {
          std::size_t bar = list.find('|', at);
          if (bar == std::string::npos) bar = list.size();
          const std::string name = rt::upper(rt::nameOf(rt::clip(list.substr(at, bar - at))));
          if (name.rfind("VOUCHER #", 0) == 0) sent[name] = std::max(sent[name], date);
          at = bar + 1;
        }
      }
    return sent;
  }

  // Re-created vouchers: the pay-stub report (exported "PrintPayStubs", another part of the module)
  // prints every direct-deposit stub of the journal's check date in e-mail mode into
  // "CheckStubs.pdf" with its page map; each page becomes the employee's voucher file, protected
  // with the voucher password when one is set. Without that report nothing is re-created.
  void RecreateVouchers() {
    long checkDate = 0, periodEnd = 0;
    if (!JournalCheckDates(journal, checkDate, periodEnd) || !FindExport("PrintPayStubs")) return;
    db::clear(PRLIM.file());
    if (fw::access(PRLIM.file()).PrimeRecord(false) != fw::Level::Benign) return;
    PRLIM.UserID = USERID.clip();
    PRLIM.Report = "Print Pay Stubs";
    PRLIM.ReportTitle = "***EmailVouchers***";
    PRLIM.SelectedCheckDates = 1;
    PRLIM.CheckDateFrom = checkDate;
    PRLIM.CheckDateTo = checkDate;
    PRLIM.PriorYear = 1;
    if (!db::add(PRLIM.file())) return;
    const unsigned long limitId = PRLIM.LimitID;
    REPORTFILTER = std::to_string(limitId);
    VoucherPageQ().clear();
    EmailVoucherFlag() = "1";
    CallExport("PrintPayStubs");
    EmailVoucherFlag() = "0";
    PRLIM.LimitID = static_cast<std::uint32_t>(limitId);
    if (db::get(PRLIM.KEYLIMITID)) db::del(PRLIM.file());
    const std::string folder = PaycheckPdfFolder(), combined = folder + "CheckStubs.pdf";
    const std::map<std::string, long> sent = VouchersSentSince(checkDate);
    if (!VoucherPageQ().empty()) {
      PdfEditor all;
      all.Construct();
      all.Open(1, 0);
      all.ReadDocument(combined, "", 1);
      long page = 0;
      for (const VoucherPageEntry& v : VoucherPageQ()) {
        ++page;
        const std::string file = folder + "Voucher #" + rt::clip(v.MVQCheckNumber) + ".pdf";
        rt::removeFile(file);
        PRE.EmployeeID = static_cast<std::uint16_t>(v.MVQEmployeeID);
        if (!db::get(PRE.KEYEMPLOYEEID)) db::clear(PRE.file());
        const std::string password = PRE.VoucherPassword.clip();
        PdfEditor one;
        one.Construct();
        one.Open(1, 0);
        if (!password.empty()) one.Protect(password, "", -4, 128);
        one.InsertPagesFrom(all, -1, page, page);
        one.WriteDocument(0, -1, 2, 0, file);
        one.Destruct();
        EmailQueueRow q = EmployeeRow(v.MVQEmployeeID, password);
        q.EQPDFFILENAME = file;
        q.EQPAGERANGE = "1";
        q.EQENDDATE = periodEnd;
        if (auto it = sent.find(rt::upper(rt::nameOf(file))); it != sent.end())
          q.EQRESULT = "Sent " + rt::trim(rt::format(static_cast<long long>(it->second), "@d01"));
        q.EQEMAILMESSAGETEXT =
            (q.EQFIRSTNAME + ",\r\n\r\nYour pay stub for the pay period ending " +
             rt::trim(rt::format(static_cast<long long>(periodEnd), "@d01")) + " is attached.\r\n\r\nRegards,\r\n" +
             COMPANYNAME.clip())
                .substr(0, 3000);
        run.EmailQueue.push_back(q);
      }
      all.Destruct();
    }
    rt::removeFile(combined);
    SortByName();
    REPORTFILTER = "Paychecks";
  }

  void ShowRows() {
    list.Clear();
    long n = 0;
    for (const EmailQueueRow& r : run.EmailQueue) {
      fw::QueueRow& row = list.Add();
      row.id = ++n;
      row.fields = {"",
                    r.EQOK ? "2" : "1",
                    "",
                    r.EQPASSWORD == 1 ? "3" : r.EQPASSWORD == 2 ? "4" : "1",
                    std::to_string(r.EQEMPLOYEEID),
                    r.EQEMPLOYEENAME,
                    r.EQADDRESS,
                    r.EQPROBLEM,
                    r.EQRESULT};
    }
    FitResultColumn();
    list.Display();
  }

  // The Result column, the list's last, is made as wide as its longest text (an average character
  // is 4 units, and a character of room either side), so a reason is read whole, the list
  // scrolling sideways when it is wider than the list; it never gets narrower than the template's.
  void FitResultColumn() {
    ui::Control& c = W()[fList];
    if (c.format.columns.empty()) return;
    std::size_t longest = 0;
    for (const EmailQueueRow& r : run.EmailQueue) longest = std::max(longest, rt::clip(r.EQRESULT).size());
    if (resultWidth == 0) resultWidth = c.format.columns.back().width;
    const long want = std::max<long>(resultWidth, static_cast<long>(longest) * 4 + 8);
    if (want == c.format.columns.back().width) return;
    std::string format = c.format.text;
    const std::size_t at = format.rfind("L(2)|M~Result~");
    if (at == std::string::npos) return;
    std::size_t from = at;
    while (from > 0 && std::isdigit(static_cast<unsigned char>(format[from - 1]))) --from;
    format.replace(from, at - from, std::to_string(want));
    c.format = ui::ListFormat::parse(format);
  }

  long CurrentIndex() const { return list.CurrentId() - 1; }

  static bool MayTag(const EmailQueueRow& r) { return !rt::clip(r.EQADDRESS).empty() && r.EQPROBLEM != "Invalid"; }

  void Tag() {
    const long i = CurrentIndex();
    if (i < 0 || i >= static_cast<long>(run.EmailQueue.size())) return;
    EmailQueueRow& r = run.EmailQueue[static_cast<std::size_t>(i)];
    if (r.EQOK) {
      r.EQOK = 0;
    } else if (MayTag(r)) {
      r.EQOK = 1;
    } else {
      ui::Message("You cannot select to email unless a valid email address is listed.", "Invalid Email Address",
                  ui::Icon::Information, ui::Button::Ok);
      return;
    }
    r.EQOK_FLAG = r.EQOK ? 2 : 1;
    ShowRows();
  }

  void TagAll(bool tag) {
    for (EmailQueueRow& r : run.EmailQueue) {
      if (tag && !r.EQOK && MayTag(r)) r.EQOK = 1;
      if (!tag) r.EQOK = 0;
      r.EQOK_FLAG = r.EQOK ? 2 : 1;
    }
    ShowRows();
  }

  void ChangeRecord() {
    const long i = CurrentIndex();
    if (i < 0 || i >= static_cast<long>(run.EmailQueue.size())) return;
    StoreRowMessage();
    Update();
    EmailChoices().MessageType = static_cast<unsigned char>(MessageType);
    if (MessageType == 0) EmailChoices().EmailMessageText = StandardMessage.substr(0, 500);
    EmailQueueBuffer().row = run.EmailQueue[static_cast<std::size_t>(i)];
    EmailQueueBuffer().index = i;
    UpdatePREmailQ();
    rowShown = -1;
    ShowRows();
    ShowRowMessage();
  }

  void ViewPdf() {
    const long i = CurrentIndex();
    if (i < 0 || i >= static_cast<long>(run.EmailQueue.size())) return;
    const EmailQueueRow& r = run.EmailQueue[static_cast<std::size_t>(i)];
    if (rt::clip(r.EQPDFFILENAME).empty()) return;
    if (r.EQPASSWORD == 1) {
      PRE.EmployeeID = static_cast<std::uint16_t>(r.EQEMPLOYEEID);
      if (!db::get(PRE.KEYEMPLOYEEID)) db::clear(PRE.file());
      ui::Message("The password for opening this PDF voucher is '" + PRE.VoucherPassword.clip() + "'.",
                  "Password Protected", ui::Icon::Information, ui::Button::Ok);
    }
    ShellOpenDocument(&W(), r.EQPDFFILENAME);
  }

  // ---- the message boxes -----------------------------------------------------------------------

  void ArrangeMessages() {
    ui::Window& w = W();
    w.setHide(w.feq("?StandardMessage"), MessageType != 0);
    w.setHide(w.feq("?RowMessage"), MessageType == 0);
    const std::string payee = vendor ? "Vendor" : "Employee";
    w[w.feq("?MessageHeading")].text = MessageType == 0 ? "Message for all " + payee + "s" : "Message for highlighted " + payee;
    EmailChoices().MessageType = static_cast<unsigned char>(MessageType);
    w.display();
  }

  void ShowRowMessage() {
    const long i = CurrentIndex();
    rowShown = i;
    RowMessage = i >= 0 && i < static_cast<long>(run.EmailQueue.size())
                     ? run.EmailQueue[static_cast<std::size_t>(i)].EQEMAILMESSAGETEXT
                     : std::string();
    W().display(W().feq("?RowMessage"));
  }

  void StoreRowMessage() {
    if (rowShown < 0 || rowShown >= static_cast<long>(run.EmailQueue.size())) return;
    W().update(W().feq("?RowMessage"));
    run.EmailQueue[static_cast<std::size_t>(rowShown)].EQEMAILMESSAGETEXT = RowMessage.substr(0, 3000);
  }

  // ---- sending ---------------------------------------------------------------------------------

  void SendEmail() {
    ui::Window& w = W();
    Update();
    StoreRowMessage();
    if (!EmailAddressValid(EmailFromAddress(From))) {
      ui::Message("The 'From:' value must contain a valid email address.", "Invalid FROM Address", ui::Icon::Exclamation,
                  ui::Button::Ok);
      w.select(w.feq("?From"));
      return;
    }
    if (From.find(',') != std::string::npos) {
      ui::Message("The 'From' field cannot contain a comma(,).", "Invalid Field Contents", ui::Icon::Exclamation,
                  ui::Button::Ok);
      w.select(w.feq("?From"));
      return;
    }
    const long valid = std::count_if(run.EmailQueue.begin(), run.EmailQueue.end(),
                                     [](const EmailQueueRow& r) { return r.EQPROBLEM == "Valid"; });
    if (valid == 0) {
      ui::Message("None of the listed employees has a valid email address.", "Unable to Email", ui::Icon::Exclamation,
                  ui::Button::Ok);
      return;
    }
    progressStep = 100.0 / static_cast<double>(valid);
    progressValue = 0;
    Progress = 0;
    w.setHide(w.feq("?Progress"), false);
    w.setHide(w.feq("?SendingPrompt"), false);
    rt::removeFile(rt::joinPath(INIPATH.clip(), "EMailSent.ini"));
    sendPosition = 0;
    sentCount = failedCount = 0;
    sending = true;
    runOpen = true;
    w.timer = 20;
    w.display();
    TakeTimer();   // the first row goes at once; the timer hands the others over
  }

  // One timer tick of a run: at most one row handed to the sender, and only while fewer than 50
  // messages are pending in it.
  void TakeTimer() {
    ui::Window& w = W();
    TakeOutcomes();
    if (sending) {
      if (sender.Pending() < kEmvMaxPending && sendPosition < run.EmailQueue.size()) HandleRow();
      if (sendPosition >= run.EmailQueue.size()) sending = false;
    }
    if (!sending && sender.Pending() == 0) {
      w.timer = 0;
      FinishRun();
    }
  }

  void HandleRow() {
    const std::size_t i = sendPosition++;
    EmailQueueRow& r = run.EmailQueue[i];
    if (r.EQPROBLEM != "Valid" || r.EQOK != 1) return;
    // An employee's voucher goes out only protected with the employee's voucher password (a vendor's
    // EFT voucher, EQPASSWORD 2, is the vendor's own).
    if (!rt::clip(r.EQPDFFILENAME).empty() && r.EQPASSWORD != 1 && r.EQPASSWORD != 2) {
      r.EQRESULT = "Not sent: no voucher password is set, and a voucher is e-mailed only protected";
      ++failedCount;
      ShowRows();
      Advance();
      return;
    }
    data::MailMessage m;
    const std::string from = rt::clip(From);
    m.from = EmailFromAddress(from);
    const std::size_t lt = from.find('<');
    m.fromName = lt == std::string::npos || from.find('>') == std::string::npos ? std::string() : rt::clip(from.substr(0, lt));
    m.to = rt::clip(r.EQADDRESS);
    m.toName = rt::clip(r.EQEMPLOYEENAME);
    m.subject = rt::clip(Subject);
    m.body = rt::clip(MessageType == 1 ? r.EQEMAILMESSAGETEXT : StandardMessage);
    if (!rt::clip(r.EQPDFFILENAME).empty()) m.attachments = {rt::clip(r.EQPDFFILENAME)};
    r.EQRESULT = "Sending";
    ShowRows();
    ui::setCursor("wait");
    sender.Send(server, m, static_cast<long>(i));
    Advance();
  }

  void Advance() {
    progressValue += progressStep;
    Progress = static_cast<long>(progressValue);
    W().display(W().feq("?Progress"));
  }

  // What the sender finished: a sent message is logged, a failed one keeps its row with the
  // server's answer and is not counted as sent.
  void TakeOutcomes() {
    for (data::MailSender::Outcome& o : sender.TakeFinished()) {
      EmailQueueRow* r = o.tag >= 0 && o.tag < static_cast<long>(run.EmailQueue.size())
                             ? &run.EmailQueue[static_cast<std::size_t>(o.tag)]
                             : nullptr;
      if (o.sent) {
        ++sentCount;
        if (r) r->EQRESULT = "Sent";
        MessageSent(o.message);
      } else {
        ++failedCount;
        if (r) r->EQRESULT = "Not sent: " + emvReasonText(o.error, o.message);
        ui::setCursor("");
        ui::Message("Email(s) Failed to Send\r\n\r\n" + rt::clip(o.error), "Email Sending", ui::Icon::Exclamation,
                    ui::Button::Ok);
      }
      ShowRows();
    }
  }

  void MessageSent(const data::MailMessage& m) {
    const std::string toList = m.toName.empty() ? m.to : m.toName + " <" + m.to + ">";
    const std::string from = m.fromName.empty() ? m.from : m.fromName + " <" + m.from + ">";
    rt::putIni("Email", "LastAddress", toList, emvSetupIni());
    db::clear(EML.file());
    fw::access(EML.file()).PrimeRecord(false);
    EML.UserID = USERID.clip();
    EML.From = from;
    EML.ToList = toList;
    EML.CCList = "";
    EML.Subject = m.subject;
    EML.Date = rt::today();
    EML.Time = rt::clock();
    std::string attachments;
    for (const std::string& a : m.attachments) attachments += (attachments.empty() ? "" : "|") + a;
    EML.Attachments = attachments;
    EML.MessageText = m.body;
    if (!db::add(EML.file()) || m.attachments.empty()) return;
    // A copy of the first attachment is kept with the log row.
    const std::string file = m.attachments.front();
    // Kept relative to the company folder when inside it; a name the row cannot keep is not cut.
    const suite::AttachmentKeptName name = suite::KeepAttachmentName(file);
    if (!name.fits) {
      ui::Message(suite::AttachmentNameTooLongText(file, "the e-mail log") + "|The message was sent; no copy of " +
                      "the file is kept with its log row.",
                  "Email Sending", ui::Icon::Exclamation, ui::Button::Ok);
      return;
    }
    db::clear(IMG.file());
    if (fw::access(IMG.file()).PrimeRecord(false) != fw::Level::Benign) {
      ShowRecordWriteError(" Autoincrementing Images");
      return;
    }
    IMG.Type = "EmailLog";
    IMG.NumericID = EML.RecordID;
    IMG.Caption = "Email Attachment";
    IMG.FileName = name.kept;
    IMG.ImageType = EmailImageType(file);
    const long date = GETFILEDATE(file), time = GETFILETIME(file);
    IMG.FileDate = date ? date : rt::today();
    IMG.FileTime = date ? time : rt::clock();
    if (!db::add(IMG.file())) {
      ShowRecordWriteError(" Inserting Images");
      return;
    }
    if (!STOREIMAGEFILE())
      ui::Message("The file " + file + " could not be stored: " + fw::ChangesFailureReason(), "Email Sending",
                  ui::Icon::Exclamation, ui::Button::Ok);
  }

  // The run has handed every row over and nothing is pending: the user hears how it went. A run in
  // which a message failed is never reported as a success.
  void FinishRun() {
    if (!runOpen || (sentCount == 0 && failedCount == 0)) return;
    runOpen = false;
    ui::Window& w = W();
    ui::setCursor("");
    w.setHide(w.feq("?Progress"), true);
    w.setHide(w.feq("?SendingPrompt"), true);
    w.display();
    if (failedCount == 0)
      ui::Message("Email(s) Sent Successfully", "Email Sending", ui::Icon::Information, ui::Button::Ok);
    else
      ui::Message(std::to_string(sentCount) + " email(s) sent, " + std::to_string(failedCount) +
                      " not sent.|The rows not sent stay in the list with the reason.",
                  "Email Sending", ui::Icon::Exclamation, ui::Button::Ok);
  }

  // ---- events ----------------------------------------------------------------------------------

  int TakeAccepted() override {
    ui::Window& w = W();
    const int f = Field();
    const std::string use = rt::upper(w[f].use);
    if (f == fList && KeyCode() == ui::Key::MouseLeft2) {
      ChangeRecord();
      return fw::Level::Notify;
    }
    if (use == "?TAG") Tag();
    else if (use == "?TAGALL") TagAll(true);
    else if (use == "?UNTAGALL") TagAll(false);
    else if (use == "?CHANGERECORD") ChangeRecord();
    else if (use == "?VIEWPDF") ViewPdf();
    else if (use == "?EDITTEMPLATE") EditTemplate();
    else if (use == "?SENDEMAIL") SendEmail();
    else if (use == "?SETUPSERVER") {
      SETUPEMAILMESSAGE();
      ReadServer();
    } else if (use == "?LISTSOURCE") {
      Update();
      LoadList();
    } else if (use == "?MESSAGETYPE") {
      StoreRowMessage();
      Update();
      ArrangeMessages();
      ShowRowMessage();
    } else if (use == "?ROWMESSAGE") {
      StoreRowMessage();
    } else if (use == "?HELP") {
      w.pressKey(ui::Key::F1);
    } else if (use == "?CLOSE") {
      w.post(ui::Event::CloseWindow);
    } else {
      return FramedWindow::TakeAccepted();
    }
    return fw::Level::Notify;
  }

  int TakeNewSelection() override {
    const int rc = FramedWindow::TakeNewSelection();
    if (Field() == fList) {
      StoreRowMessage();
      ShowRowMessage();
    }
    return rc;
  }

  int TakeEvent() override {
    const int e = W().event();
    if (e == ui::Event::Timer || e == kEmvMailEvent) {
      TakeTimer();
      return fw::Level::Notify;
    }
    return FramedWindow::TakeEvent();
  }

  int TakeCloseEvent() override {
    TakeOutcomes();
    if (sender.Pending() > 0 &&
        ui::Message("The email is still being sent.|Are you sure you want to quit?", "Email Sending",
                    ui::Icon::Question, ui::Button::Yes | ui::Button::No, ui::Button::No) != ui::Button::Yes)
      return fw::Level::Notify;
    return FramedWindow::TakeCloseEvent();
  }

  int Kill() override {
    StoreRowMessage();
    if (journal != 0) {
      DECIMALVARIABLE = 0;
      for (const EmailQueueRow& r : run.EmailQueue)
        if (!rt::clip(r.EQPDFFILENAME).empty()) rt::removeFile(r.EQPDFFILENAME);
    }
    sender.Kill();
    ui::setCursor("");
    return FramedWindow::Kill();
  }
};

// After posting, the paycheck run stores its PDFs with the journal and e-mails its vouchers through
// this window.
[[maybe_unused]] const bool kEmvAfterPostingInstalled = [] {
  CheckRunAfterPosting after = SetCheckRunAfterPosting({});
  after.attachPaycheckPdfs = [] { AttachPaycheckPDFs(); };
  after.emailVouchers = [] { EmailVouchers(); };
  SetCheckRunAfterPosting(after);
  return true;
}();

}  // namespace

void EmailVouchers() {
  if (rt::clip(REPORTFILTER.clip()) != "APChecks" && !PayrollRightsOk(kSeePayAmounts)) return;
  EmailVouchersWindow w;
  w.Run();
}

}  // namespace cvnpr
