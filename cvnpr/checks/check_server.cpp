// The check print server, its plain stand-in layout and the split of a pass's PDF per employee.
#include "cvnpr/checks/check_server.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "cvnpr/checks/check_custom_variant.h"
#include "cvnpr/checks/check_layout.h"
#include "cvnpr/checks/check_print.h"
#include "cvnpr/checks/designed_check.h"
#include "cvnpr/checks/paycheck_run.h"
#include "cvnpr/frame/kept_path.h"
#include "cvnpr/frame/kept_path_entry.h"
#include "cvnpr/frame/pdf_editor.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/report/designer.h"
#include "platform/report/pagefile.h"
#include "platform/report/pdfedit.h"
#include "platform/report/render.h"
#include "platform/rt/datetime.h"
#include "platform/rt/files.h"
#include "platform/rt/safefiles.h"
#include "platform/rt/picture.h"
#include "platform/rt/strings.h"
#include "platform/ui/message.h"

namespace cvnpr {
namespace {

std::mutex& serverPromptLock() {
  static std::mutex m;
  return m;
}
VoucherPaperPrompt& serverPrompt() {
  static VoucherPaperPrompt prompt;
  return prompt;
}

// Opens the server's tables that are not open; closes them at the end.
struct ServerTables : db::OpenTables {
  ServerTables() : db::OpenTables({&PRCP.file(), &PRE.file(), &SYS.file(), &GLBK.file(), &PRLIM.file()}) {}
};

// The format codes that have a check layout.
bool serverKnownFormat(const std::string& format) {
  static const char* const codes[] = {
      "9000", "9000M", "9001", "9002", "9004M", "9020", "9022", "9022M", "9025", "9025M", "9024", "9024M",
      "9039(b)", "9039M(b)", "9085(b)", "9085M(b)", "9099(b)", "9099M(b)", "9039", "9039L", "9039M", "9085",
      "9085M", "9099", "9099M", "Magnetic", "Magnetic-M", "9209", "9209M", "Magnetic-C", "Magnetic-B",
      "MagneticMC", "MagneticMB", "9085(NGN)", "Custom"};
  return std::find(std::begin(codes), std::end(codes), format) != std::end(codes);
}

// The name of a paycheck file as the user sees it, without its folder.
std::string serverFileName(const std::string& path) {
  const std::size_t cut = path.find_last_of('/');
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

// A file of the pass that could not be written, and why.
void serverFileFailed(const std::string& path, const std::string& who, std::string why) {
  const std::string named = "Cannot write " + path + ": ";  // the PDF layer's wording: the file is named already
  if (why.rfind(named, 0) == 0) why.erase(0, named.size());
  PaycheckRun().PdfFailures.push_back(serverFileName(path) + (who.empty() ? "" : " (" + who + ")") + ": " + why);
}

void serverVoucherNotEmailed(unsigned long employee, const std::string& name, const std::string& why) {
  PaycheckRun().VouchersNotEmailed.push_back({employee, name, why});
}

// One check-print row of the pass, as the split takes it.
struct SplitRow {
  unsigned employee;
  std::string type, number, name;
  long end;
  unsigned long ledger;
};

std::vector<SplitRow> serverPassRows() {
  std::vector<SplitRow> rows;
  if (db::set(PRCP.file()))
    while (db::next(PRCP.file()))
      rows.push_back({PRCP.EmployeeID, PRCP.Type.clip(), PRCP.CheckNumber.clip(), PRCP.FullName.clip(),
                      long(PRCP.PeriodEndDate), PRCP.LedgerTransID});
  return rows;
}

}  // namespace

// One employee's page of the combined file, split off under its own name; vouchers are protected
// with the employee's voucher password and queued for e-mail. Every write is checked: a file that
// could not be written is named in the run's failures and never queued, and a voucher without a
// password is not queued at all (it would go out unprotected).
void SplitPaycheckPdf(const std::string& combined) {
  PaycheckRunState& run = PaycheckRun();
  const std::vector<SplitRow> rows = serverPassRows();
  // every file written makes and frees the same buffers (a voucher's encryption, any stream the run's
  // file holds uncompressed): they stay for the next
  const report::HeapHold held;
  const std::string folder = PaycheckPdfFolder();
  // A row's page goes to its file; the next rows of the same employee are his check's other pages.
  struct SplitFile {
    bool own = false;       // a file of its own (not another page of the employee's check)
    bool reached = false;   // its page was copied out (or refused)
    std::string file, failed;
  };
  std::vector<SplitFile> files(rows.size());
  unsigned last = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const SplitRow& r = rows[i];
    if (last != 0 && last == r.employee) continue;
    last = r.employee;
    files[i].own = true;
    files[i].file = folder + (r.type == "D" ? "Voucher #" : "Paycheck #") + r.number + ".pdf";
    rt::removeFile(files[i].file);
  }
  int pages = 0;
  const report::PdfResult split = report::splitPdfPages(
      combined, "",
      [&](int page) {
        report::PdfSplitPage out;
        const std::size_t i = static_cast<std::size_t>(page - 1);
        if (i >= rows.size() || !files[i].own) {
          out.leftOut = true;
          return out;
        }
        out.file = files[i].file;
        // A voucher is written protected with the employee's voucher password: the file appears under
        // its name only when complete, so it is never in the folder readable without the password.
        if (rows[i].type == "D") {
          PRE.EmployeeID = static_cast<std::uint16_t>(rows[i].employee);
          if (!db::get(PRE.KEYEMPLOYEEID)) db::clear(PRE.file());
          const std::string password = PRE.VoucherPassword.clip();
          if (!password.empty()) out.protection = PdfEditorProtection(password, "", -4, 128);
        }
        return out;
      },
      [&](int page, const report::PdfResult& written) {
        SplitFile& f = files[static_cast<std::size_t>(page - 1)];
        f.reached = true;
        if (!written) f.failed = written.text;
        else if (!rt::fileExists(f.file)) f.failed = "the file is not there after it was written";
        return true;
      },
      &pages);
  if (!split && pages == 0) {
    serverFileFailed(combined, "", split.text.empty() ? "it cannot be read" : split.text);
    for (const SplitRow& r : rows)
      if (r.type == "D") serverVoucherNotEmailed(r.employee, r.name, "its voucher file could not be written");
    return;
  }
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const SplitRow& r = rows[i];
    SplitFile& f = files[i];
    if (!f.own) continue;
    const bool voucher = r.type == "D";
    if (!f.reached)
      f.failed = !split ? split.text
                        : "its page is missing from " + serverFileName(combined) + " (" + std::to_string(pages) +
                              " pages for " + std::to_string(rows.size()) + " checks)";
    const std::string& file = f.file;
    if (!f.failed.empty()) {
      rt::removeFile(file);
      serverFileFailed(file, r.name, f.failed);
      if (voucher) serverVoucherNotEmailed(r.employee, r.name, "its voucher file could not be written");
      continue;
    }
    if (!voucher) continue;
    const bool queued = std::any_of(run.EmailQueue.begin(), run.EmailQueue.end(),
                                    [&](const EmailQueueRow& q) { return q.EQEMPLOYEEID == r.employee; });
    if (queued) continue;
    EmailQueueRow q;
    PRE.EmployeeID = static_cast<std::uint16_t>(r.employee);
    if (!db::get(PRE.KEYEMPLOYEEID)) db::clear(PRE.file());
    const std::string address = PRE.Email.clip();
    const bool valid = address.find('@') != std::string::npos;
    q.EQOK = valid ? 1 : 0;
    q.EQOK_FLAG = valid ? 2 : 1;
    q.EQEMPLOYEEID = r.employee;
    std::string name = PRE.FullName.clip();
    name.erase(std::remove(name.begin(), name.end(), ','), name.end());
    q.EQEMPLOYEENAME = name;
    q.EQADDRESS = address;
    q.EQPROBLEM = valid ? "Valid" : "Invalid";
    q.EQPDFFILENAME = file;
    q.EQPAGERANGE = "1";
    q.EQFIRSTNAME = PRE.FirstName.clip();
    q.EQLASTNAME = PRE.LastName.clip();
    q.EQGLTRANSID = r.ledger;
    q.EQENDDATE = r.end;
    const std::string password = PRE.VoucherPassword.clip();
    if (password.empty()) {
      serverVoucherNotEmailed(r.employee, r.name, "no voucher password is set, and a voucher is e-mailed only protected");
      continue;
    }
    q.EQPASSWORD = 1;
    q.EQPASSWORD_FLAG = 3;
    run.EmailQueue.push_back(q);
  }
}

namespace {

// The user-designed form: the rows built first, then the layout named by the account's form file.
// The form is opened under its whole name (split at its last "\" or "/"), never cut to the 128 and 80
// characters of the designer's globals.
void PrintDesignedCheckForm(const std::string& form) {
  CREATEPRCPRINT();
  RunCheckFormFile(form, 0);
}

std::string serverMoney(const rt::Decimal& d) { return rt::trim(rt::format(d, "@n$15.2")); }

}  // namespace

VoucherPaperPrompt SetVoucherPaperPrompt(VoucherPaperPrompt prompt) {
  std::lock_guard<std::mutex> g(serverPromptLock());
  VoucherPaperPrompt old = std::move(serverPrompt());
  serverPrompt() = std::move(prompt);
  return old;
}

std::string PaycheckPdfFolder() {
  std::string folder = rt::nativePath(rt::joinPath(APPDATAFOLDER.clip(), "Tessaly"));
  rt::makeOwnerOnlyFolder(folder);   // the paychecks' PDFs: the owner's only
  return folder + "/";
}

void PrintPRCheckPlain() {
  CREATEPRCPRINT();
  const PaycheckRunState& run = PaycheckRun();
  report::PageNamer namer = report::defaultPageNamer();
  report::PageFileKeeper keeper;
  report::PageList pages;
  std::vector<std::string> files;
  int n = 0;
  if (db::set(PRCP.file()))
    while (db::next(PRCP.file())) {
      report::Page page;
      const std::uint16_t font = page.fontIndex({"Arial", 100, 0});
      int y = 500;
      auto text = [&](int x, const std::string& t) {
        report::PageItem item;
        item.x = x;
        item.y = y;
        item.w = 7500 - x;
        item.h = 200;
        item.font = font;
        item.text = t;
        page.items.push_back(item);
      };
      text(500, run.CoName);
      text(6000, "Check " + PRCP.CheckNumber.clip());
      y += 250;
      text(500, PRCP.BankLine1.clip());
      text(6000, rt::trim(rt::format(static_cast<long long>(long(PRCP.CheckDate)), "@d2")));
      y += 400;
      text(500, PRCP.FullName.clip());
      text(6000, serverMoney(PRCP.NetPayWTD.value()));
      y += 250;
      text(500, PRCP.Type.clip() == "D" ? PRCP.NonNegotiable.clip() : PRCP.NetAmountInWords.clip());
      y += 250;
      text(500, PRCP.Address1.clip());
      y += 200;
      text(500, PRCP.Address2.clip());
      y += 200;
      text(500, PRCP.Address3.clip());
      y += 400;
      text(500, PRCP.EmpNameNumberSSN.clip());
      y += 250;
      text(500, "Gross " + serverMoney(PRCP.TotalPayWTD.value()) + "   Deductions " +
                    serverMoney(PRCP.TotalDeductionsWTD.value()) + "   Net " + serverMoney(PRCP.NetPayWTD.value()));
      y += 250;
      text(500, PRCP.MICRLine.clip());
      const std::string file = namer(++n);
      std::string error;
      if (file.empty() || !report::writePageFile(file, page, error)) return;
      keeper.keep(file);
      pages.push_back({file, page.width, page.height});
    }
  if (pages.empty()) return;
  std::string error;
  report::writePdf(pages, PDFFILENAME.clip(), error);
}

void PRINTCHECKSERVER() {
  PaycheckRunState& run = PaycheckRun();
  const ServerTables tables;
  run.CheckNumberPrefix = "";
  // A settings row for the layouts, removed again after the last pass when it was added here.
  bool addedSettings = false;
  if (db::records(PRLIM.file()) == 0) {
    db::clear(PRLIM.file());
    PRLIM.LimitID = 1;
    addedSettings = db::add(PRLIM.file());
  }
  long settings = 1;
  if (db::set(PRLIM.file()) && db::next(PRLIM.file()) && PRLIM.LimitID != 0) settings = PRLIM.LimitID;
  REPORTFILTER = std::to_string(settings);
  db::clear(SYS.file());
  if (!(db::set(SYS.file()) && db::next(SYS.file()))) db::clear(SYS.file());
  const rt::Decimal mode = DECIMALVARIABLE.value();
  if (!mode.isZero()) run.PdfFailures.clear();
  if (mode.isZero()) run.MarkLost = false;   // asked again at each pass's stamps
  if (mode == rt::Decimal(1)) {
    run.CheckFormat = SYS.CheckFormat.clip();
    run.CheckFormFile = SYS.CheckFormFile.clip();  // the alignment check of a designed form uses its file
  } else if (!mode.isZero()) {
    run.PAYQueue.clear();
    TakeBankCheckFormat(run);
  }
  const bool two = std::any_of(run.PAYQueue.begin(), run.PAYQueue.end(), [](const PayQueueRow& r) { return r.PAYDD == 1; });
  // The one-page custom layout prints checks, void checks and vouchers in one call: it gets one pass.
  const bool onePage = rt::clip(run.CheckFormat) == "Custom" && CustomVariantChosen();
  const int passes = two && !onePage ? 2 : 1;
  for (int pass = 1; pass <= passes; ++pass) {
    if (run.MarkLost) break;   // the run stops: its mark went with its session (check_records.cpp)
    run.CheckPrintPass = passes == 1 ? "All" : pass == 1 ? "Checks" : "Vouchers";
    if (pass == 2) {
      run.VoucherPaper = "Check";
      run.VoucherCompanyAddress = 1;
      VoucherPaperPrompt prompt;
      {
        std::lock_guard<std::mutex> g(serverPromptLock());
        prompt = serverPrompt();
      }
      if (prompt) prompt();
      if (run.CancelCheckRun == 1) break;
    }
    // The pass's combined file: an earlier job's is removed first, so that only a file this pass
    // wrote is ever split.
    const std::string combined = PaycheckPdfFolder() + (pass == 1 ? "Paychecks.pdf" : "Vouchers.pdf");
    rt::removeFile(combined);
    PDFFILENAME = combined;
    const std::string format = rt::clip(run.CheckFormat);
    // Whether the pass's layout writes the combined file (the designed form and the one-page custom
    // layout write none).
    bool makesPassPdf = false;
    if (format == "DoraZuver") {
      // a stored name relative to the company's folder is joined with it (one without a folder is in
      // its "Reports" folder); a missing one is named whole, as the user reads it
      const std::string stored = rt::clip(run.CheckFormFile), kept = CheckFormKeptName(stored);
      if (stored.empty() || !rt::fileExists(rt::nativePath(StoredPathName(kept))))
        ui::Message("DoraZuver filename: " + (stored.empty() ? stored : ShownPathName(kept)) + " does not exist.", "",
                    ui::Icon::Information, ui::Button::Ok);
      else
        PrintDesignedCheckForm(stored);
    } else if (onePage) {
      RunCheckLayout(CustomVariantLayout());
    } else if (const CheckLayoutDesc* layout = FindCheckLayout(format)) {
      makesPassPdf = layout->makesPdf;
      RunCheckLayout(*layout);
    } else if (serverKnownFormat(format)) {
      makesPassPdf = true;
      PrintPRCheckPlain();
    } else {
      ui::Message("Please select a check format in Payroll setup!", "", ui::Icon::Exclamation, ui::Button::Ok);
    }
    // The pass's vouchers are queued afresh. In a paycheck run only the rows of the employees this
    // pass printed go: a reprint of some checks keeps the vouchers of the earlier passes queued.
    if (mode.isZero()) {
      std::vector<unsigned long> printed;
      if (db::set(PRCP.file()))
        while (db::next(PRCP.file())) printed.push_back(PRCP.EmployeeID);
      auto printedNow = [&](unsigned long employee) {
        return std::find(printed.begin(), printed.end(), employee) != printed.end();
      };
      std::erase_if(run.EmailQueue, [&](const EmailQueueRow& q) { return printedNow(q.EQEMPLOYEEID); });
      std::erase_if(run.VouchersNotEmailed, [&](const VoucherNotEmailed& v) { return printedNow(v.EmployeeID); });
    } else {
      run.EmailQueue.clear();
      run.VouchersNotEmailed.clear();
    }
    if (rt::fileExists(combined)) {
      SplitPaycheckPdf(combined);
    } else if (makesPassPdf && db::records(PRCP.file()) > 0) {
      // The layout printed rows but its file is not there (it could not be written): no employee's
      // file can be cut from it.
      serverFileFailed(combined, "", "it was not written, so no paycheck file was made from it");
      for (const SplitRow& r : serverPassRows())
        if (r.type == "D") serverVoucherNotEmailed(r.employee, r.name, "its voucher file could not be written");
    }
  }
  if (addedSettings) {
    PRLIM.LimitID = 1;
    if (db::get(PRLIM.KEYLIMITID)) db::del(PRLIM.file());
  }
  // A paycheck run asks about its files before it posts; the other jobs say so here.
  if (!mode.isZero() && !run.PdfFailures.empty())
    ui::Message("These paycheck files could not be written:|" + PaycheckFileFailuresText(run.PdfFailures),
                "Paycheck Files Not Written", ui::Icon::Exclamation, ui::Button::Ok);
}

std::string PaycheckFileFailuresText(const std::vector<std::string>& failures) {
  constexpr std::size_t kShown = 15;
  std::string text;
  for (std::size_t i = 0; i < failures.size() && i < kShown; ++i) text += failures[i] + "|";
  if (failures.size() > kShown) text += "... and " + std::to_string(failures.size() - kShown) + " more|";
  return text;
}

}  // namespace cvnpr
