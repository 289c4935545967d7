// The payroll batch proof listing (PrintTimeProof): every entry of the tagged batches with hours, rates
// and gross, hand checks and voided checks with their tax figures, totals per employee, job and batch
// with three control sums, standard deductions, a closing summary with the weekly regular-hours check,
// and the active employees nothing was listed for. It runs on the report kit from one saved setting.
#include <algorithm>
#include <array>
#include <cctype>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "cvnpr/batches/batch_work.h"
#include "cvnpr/batches/batches.h"
#include "cvnpr/frame/report_kit.h"
#include "cvnpr/timesheets/timesheet_calc.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/suite/posting.h"
#include "platform/suite/posting_ledger.h"
#include "platform/db/view.h"
#include "platform/framework/file_manager.h"
#include "platform/framework/report_run.h"
#include "platform/report/engine.h"
#include "platform/rt/datetime.h"
#include "platform/rt/files.h"
#include "platform/rt/picture.h"
#include "platform/rt/strings.h"
#include "platform/gross/deductions.h"
#include "platform/gross/entry.h"
#include "platform/gross/setup_once.h"
#include "platform/gross/states.h"
#include "platform/gross/lines.h"
#include "platform/suite/report_services.h"

CVN_USE_REPORT_TEMPLATES(cvnprtim_proof);

namespace {

using rt::Decimal;

// One listed timesheet of the batch being printed.
struct ProofTHQ {
  unsigned long TimesheetID = 0;
  unsigned EmployeeID = 0;
  std::string FullName, LastName, FirstName, Middle, SortName;
  int PayPeriods = 0;
  int Type = 1;   // 1 timesheet, 2 hand check, 3 voided check
  std::string CheckNo;
  long CheckDate = 0, PeriodEndDate = 0;
  int NumOfPostings = 0;
  Decimal RegHours, OvtHours, PremiumHours, Taxable, NonTax, NetPay, FedTax, SSTax, MCTax, StateTax, LocalTax, SDI,
      TotalDed, Tier2;
};

// One listed line of the batch being printed.
struct ProofTDQ {
  long Date = 0;
  Decimal RegHours, OvtHours, PremiumHours;
  double RegRate = 0, OvtRate = 0, PremiumRate = 0;
  Decimal GrossPay;
  std::string JobAccount, AccountType, FrTable, CertID, WCID;
  double WCEmplrRate = 0;
  std::string State, Locality, NonTaxString;
  unsigned long TimesheetID = 0;
  std::string JobID, JobName;
  Decimal JobNumber, CostCode, AccountNumber;
  unsigned InputOrder = 0;
  int RecordType = 0;
};

// One employee of the closing summary.
struct ProofSQ {
  std::string LastNameFirst, EmpName;
  unsigned EmpNumber = 0;
  int PayPeriods = 0;
  Decimal RegHours, OvtHours, PremHours, GrossPay;
};

std::string proofDigits(std::string_view s) {
  std::string d;
  for (char c : s)
    if (std::isdigit(static_cast<unsigned char>(c)) && d.size() < 18) d += c;
  return d;
}

Decimal proofDigitsValue(std::string_view s) {
  std::string d = proofDigits(s);
  Decimal v;
  if (!d.empty()) Decimal::parse(d, v);
  return v;
}

std::string proofLeftTrim(std::string s) {
  std::size_t b = s.find_first_not_of(' ');
  return b == std::string::npos ? std::string() : s.substr(b);
}

// A note as the lines of the NOTE band: a note longer than a line (a long employee name, a long
// reason) goes on over the next lines, broken between words, so it is printed whole. The band's line
// (10.4 inches of Arial 8, its string @s200) holds 200 characters of plain text. A word longer than
// a line is broken.
constexpr std::size_t kProofNoteLine = 200;
std::vector<std::string> proofNoteLines(const std::string& note) {
  std::vector<std::string> out;
  std::size_t from = 0;
  while (from < note.size()) {
    if (note.size() - from <= kProofNoteLine) {
      out.push_back(note.substr(from));
      break;
    }
    std::size_t cut = note.rfind(' ', from + kProofNoteLine);
    if (cut == std::string::npos || cut <= from) cut = from + kProofNoteLine;
    out.push_back(note.substr(from, cut - from));
    from = cut;
    while (from < note.size() && note[from] == ' ') ++from;
  }
  return out;
}

// The name order key: last + first + middle, blanks removed, then the first "JR." (else "SR.") removed.
std::string proofSortName(const std::string& last, const std::string& first, const std::string& middle) {
  std::string s = last + first + middle, t;
  for (char c : s)
    if (c != ' ') t += c;
  std::string up = rt::upper(t);
  std::size_t p = up.find("JR.");
  if (p == std::string::npos) p = up.find("SR.");
  if (p != std::string::npos) t.erase(p, 3);
  return t;
}

std::string proofPlainNumber(double v) { return rt::Value(v).toString(); }

class ProofListing : public fw::SettingReportRun {
 public:
  ProofListing(fw::ReportOutput& out, unsigned long id)
      : SettingReportRun({.procedure = "PrintTimeProof",
                          .templateFile = "cvnpr$cvnprtim",
                          .label = "PROOF$REPORT",
                          .view = &PRLIM.file(),
                          .viewName = "PRLimits",
                          .files = {&PRB.file(), &PRD.file(), &SYS.file(), &USR.file(), &LL.file(), &GLM.file(),
                                    &JCH.file(), &EQH.file(), &PRTH.file(), &PRTD.file(), &PRTHJ.file(),
                                    &PRHCD.file(), &PRTR.file(), &PRTRD.file(), &PRDET.file(), &PRE.file(),
                                    &PRED.file(), &PRUT.file(), &PRUD.file(), &PRF.file(), &PRS.file(), &PRES.file(),
                                    &PRTT.file(), &PRTI.file(), &PRSC.file()}},
                         out, "LimitID", id, rt::joinPath(DATAPATH.clip(), "Timesheet Proof Listing.pdf")) {}

  void NothingToPrint(std::string& title, std::string& text) override {
    title = "Nothing to Print...";
    fw::access(PRTH.file()).Open();
    text = fw::nothingToPrintText(db::records(PRTH.file()));
    fw::access(PRTH.file()).Close();
  }

  void OpenReport(report::Report& r) override {
    r.setValue("RunDate", static_cast<long long>(rt::today()));
    r.setValue("RunTime", static_cast<long long>(rt::clock()));
    r.setValue("COMPANYNAME", COMPANYNAME.clip());
    r.setValue("REPORTFOOTERMESSAGE", REPORTFOOTERMESSAGE.clip());
  }

  void PrintSetting(report::Report& r) override {
    r_ = &r;
    lineCells_.fill(nullptr);
    setUp();
    // The posting's read-once scopes for the refusals each entry is asked below (taxSetupRefusal,
    // entryRefusal): the company record, the states' and deductions' rows, the tax tables and the
    // ledger's accounts, jobs and cost codes are read once for the listing, which writes none of them;
    // each entry's lines once for both refusals; and the ledger's tables stay open for it.
    const suite::pay::SetupReadOnce setupOnce;
    const suite::ledger::LookupsOnce ledgerLookupsOnce;
    const suite::ledger::TablesOpen ledgerTables;
    const suite::EntryLinesOnce entryLinesOnce;
    for (long i = 1; i <= TAGQUE.records() && !Stopped(); ++i) printBatch(static_cast<unsigned>(TAGQUE.row(i).TAGPTR));
    afterLastBatch();
  }

 private:
  report::Report* r_ = nullptr;
  // The report's values of a line's fields, found by name once per run (setLine sets them per line).
  std::array<report::Cell*, 19> lineCells_{};
  bool showPay_ = true, premium_ = false, railroad_ = false;
  std::vector<std::string> limits_;
  std::vector<ProofTHQ> thq_;
  // The batch's lines as collected, in blocks of room made once, so that a line never moves once read
  // (the orders below sort pointers to them, not the lines themselves) and the blocks serve every
  // batch of the run. A block (64 lines, about 37 KB) stays below the size the allocator maps afresh
  // from the system and gives back on free: blocks of 256 lines (148 KB) were new pages, faulted in,
  // on every run of the listing alone.
  static constexpr std::size_t kLinesPerBlock = 64;
  std::vector<std::vector<ProofTDQ>> tdq_;
  std::size_t tdqBlocksUsed_ = 0, tdqCount_ = 0;

  ProofTDQ& newLine() {
    if (tdqBlocksUsed_ == 0 || tdq_[tdqBlocksUsed_ - 1].size() == kLinesPerBlock) {
      if (tdqBlocksUsed_ == tdq_.size()) tdq_.emplace_back().reserve(kLinesPerBlock);
      ++tdqBlocksUsed_;
    }
    ++tdqCount_;
    return tdq_[tdqBlocksUsed_ - 1].emplace_back();
  }
  void clearLines() {
    for (std::vector<ProofTDQ>& b : tdq_) b.clear();
    tdqBlocksUsed_ = tdqCount_ = 0;
  }

  std::vector<const ProofTDQ*> linesInOrder(const std::function<bool(const ProofTDQ&, const ProofTDQ&)>& before) const {
    std::vector<const ProofTDQ*> out;
    out.reserve(tdqCount_);
    for (std::size_t b = 0; b < tdqBlocksUsed_; ++b)
      for (const ProofTDQ& q : tdq_[b]) out.push_back(&q);
    std::stable_sort(out.begin(), out.end(), [&](const ProofTDQ* a, const ProofTDQ* b) { return before(*a, *b); });
    return out;
  }
  std::map<unsigned, ProofSQ> sq_;
  std::set<std::string> notes_;
  std::set<unsigned> listedEmployees_, deductionsChecked_;
  bool batchHasEntries_ = false, batchHasVoid_ = false;
  Decimal bReg_, bOvt_, bPrem_, bGross_, sumJobs_, sumCost_, sumAcct_, hcNet_, hcFed_, hcState_;
  int hcCount_ = 0;
  Decimal eReg_, eOvt_, ePrem_, eGross_;
  unsigned batchNumber_ = 0;

  bool Stopped() const { return false; }

  // ---- set-up ------------------------------------------------------------------------------------
  void hideUse(std::string_view use, bool zeroWidth) {
    for (const report::Control& c : r_->layout().controls)
      if (rt::upper(c.use) == rt::upper(use)) {
        r_->hide(c.number);
        if (zeroWidth) r_->setWidth(c.number, 0);
      }
  }

  void setUp() {
    report::Report& r = *r_;
    // the signed-on user's rights and the company
    USR.UserID = USERID.clip();
    if (!db::get(USR.KEYUSERID)) db::clear(USR.file());
    db::set(SYS.file());
    if (!db::next(SYS.file())) db::clear(SYS.file());
    showPay_ = USR.ShowPayAmounts != 0 && PRLIM.IncludeOther != 1;
    premium_ = SYS.TrackPremium == 1;
    railroad_ = SYS.PayrollType == 1;
    if (!showPay_)
      for (const char* u : {"TDQ:RegRate", "TDQ:OvtRate", "TDQ:PremiumRate", "TDQ:GrossPay", "EmpGross", "JobGross",
                            "BatchGross", "SQ:GrossPay"})
        hideUse(u, true);
    if (!premium_) {
      for (const char* u : {"TDQ:PremiumHours", "TDQ:PremiumRate", "EmpPrem", "JobPrem", "BatchPrem",
                            "THQ:PremiumHours", "SQ:PremHours"})
        hideUse(u, false);
      for (const report::Control& c : r.layout().controls) {
        std::string t = c.text;
        if (t == "Premium" || t == "Prem Hours:" || t == "Premium:" || t == "Prem Hrs:") r.hide(c.number);
        if ((t == "Hours" && c.at.x == 1800) || (t == "Rate" && c.at.x == 3450)) r.hide(c.number);
      }
    }
    if (railroad_) r.setText("SocSecLabel", "Tier I:");
    buildLimits();
    for (std::size_t i = 0; i < 12; ++i)
      r.setValue("Limit" + std::to_string(i + 1), i < limits_.size() ? limits_[i] : std::string());
    exportParameters = limits_;
  }

  void buildLimits() {
    limits_.clear();
    if (USR.ShowPayAmounts == 0) limits_.push_back("Rate and amount information are not shown due to insufficient user access.");
    if (PRLIM.SelectedEmployees == 1) {
      limits_.push_back("Employees from " + std::to_string(PRLIM.EmployeeFrom) + " to " + std::to_string(PRLIM.EmployeeTo));
    } else if (PRLIM.SelectedEmployees == 2) {
      std::string t = "Employees:";
      LL.LimitFile = "PRLimits";
      LL.LimitID = PRLIM.LimitID;
      LL.FieldName = "EmployeeID";
      LL.NumericValue = 0;
      if (db::set(LL.KEYLIMIT, LL.KEYLIMIT))
        while (db::next(LL.file()) && rt::upper(LL.LimitFile.clip()) == "PRLIMITS" && LL.LimitID == PRLIM.LimitID &&
               rt::upper(LL.FieldName.clip()) == "EMPLOYEEID") {
          t += " " + std::to_string(static_cast<unsigned long>(LL.NumericValue));
          if (t.size() >= 100) break;
        }
      if (t.size() >= 100) {
        // cut at the first blank at or after position 90, so no number is cut in half
        std::size_t cut = t.find(' ', 89);
        t = (cut == std::string::npos ? t : t.substr(0, cut)) + "...";
      }
      limits_.push_back(t);
    }
    if (PRLIM.SelectedRef == 1)
      limits_.push_back("References from " + PRLIM.RefFrom.value().toString(2) + " to " + PRLIM.RefTo.value().toString(2));
    if (PRLIM.SelectedAccounts == 1)
      limits_.push_back("Accounts from " + PRLIM.AccountFrom.clip() + " to " + PRLIM.AccountTo.clip());
    if (PRLIM.SelectedJobs == 1) limits_.push_back("Jobs from " + PRLIM.JobFrom.clip() + " to " + PRLIM.JobTo.clip());
    if (PRLIM.SelectedEquipment == 1)
      limits_.push_back("Equipment from " + PRLIM.EquipmentFrom.clip() + " to " + PRLIM.EquipmentTo.clip());
    if (PRLIM.SelectedDates == 1)
      limits_.push_back("Dates from " + proofLeftTrim(rt::format(static_cast<long long>(PRLIM.DateFrom), "@d1")) +
                        " to " + proofLeftTrim(rt::format(static_cast<long long>(PRLIM.DateTo), "@d1")));
    if (PRLIM.PriorYear == 1) limits_.push_back("Standard Deductions Included");
    if (PRLIM.LocalTax == 1) limits_.push_back("List of Missing Active Employees Included");
    if (USR.ExecutivePayroll == 0) limits_.push_back("Executive Employees Excluded");
    if (limits_.size() > 12) limits_.resize(12);
  }

  // ---- one batch ------------------------------------------------------------------------------------
  void printBatch(unsigned batch) {
    report::Report& r = *r_;
    batchNumber_ = batch;
    PRB.BatchID = static_cast<std::uint16_t>(batch);
    if (!db::get(PRB.KEYBATCHID)) {
      db::clear(PRB.file());
      PRB.BatchID = static_cast<std::uint16_t>(batch);
    }
    r.setValue("PRB:BatchID", static_cast<long long>(batch));
    r.setValue("PRB:Description", PRB.Description.clip());
    r.print("BATCHHEAD");
    r.print("BLANK");
    collect(batch);
    if (PRLIM.PrintOrder.clip() == "J") printJobOrder();
    else printEmployeeOrder();
    endBatch();
  }

  bool lineAccepted() {
    if (PRLIM.SelectedEmployees == 1 && (PRTD.EmployeeID < PRLIM.EmployeeFrom || PRTD.EmployeeID > PRLIM.EmployeeTo))
      return false;
    if (PRLIM.SelectedEmployees == 2) {
      LL.LimitFile = "PRLimits";
      LL.LimitID = PRLIM.LimitID;
      LL.FieldName = "EmployeeID";
      LL.NumericValue = PRTD.EmployeeID;
      if (!db::get(LL.KEYNUMERIC)) return false;
    }
    if (PRLIM.SelectedAccounts == 1) {
      std::string a = PRTD.GLAccount.clip();
      if (a < PRLIM.AccountFrom.clip() || a > PRLIM.AccountTo.clip()) return false;
    }
    if (PRLIM.SelectedJobs == 1) {
      std::string j = PRTD.JobID.clip();
      if (j < PRLIM.JobFrom.clip() || j > PRLIM.JobTo.clip()) return false;
    }
    if (PRLIM.SelectedEquipment == 1) {
      std::string e = PRTD.EquipmentID.clip();
      if (e < PRLIM.EquipmentFrom.clip() || e > PRLIM.EquipmentTo.clip()) return false;
    }
    if (PRLIM.SelectedDates == 1) {
      long d = PRTD.Date;
      if (d < static_cast<long>(PRLIM.DateFrom) || d > static_cast<long>(PRLIM.DateTo)) return false;
    }
    const bool hasJob = !PRTD.JobID.clip().empty(), hasEquip = !PRTD.EquipmentID.clip().empty();
    if (PRLIM.IncludeGL == 0 && !hasJob && !hasEquip) return false;
    if (PRLIM.IncludeJobs == 0 && hasJob) return false;
    if (PRLIM.IncludeEquipment == 0 && hasEquip) return false;
    return true;
  }

  // Names of jobs, equipment and accounts, read once per run (a name: found, text).
  std::map<std::string, std::pair<bool, std::string>> jobs_, equipment_, accounts_;
  std::pair<bool, std::string>& job(const std::string& id) {
    auto it = jobs_.find(id);
    if (it != jobs_.end()) return it->second;
    JCH.JobID = id;
    bool found = db::get(JCH.KEYJOBID);
    return jobs_[id] = {found, found ? JCH.JobName.clip() : std::string()};
  }
  std::string jobName(const std::string& id) { return job(id).second; }
  bool jobFound(const std::string& id) { return job(id).first; }
  std::string equipmentName(const std::string& id) {
    auto it = equipment_.find(id);
    if (it != equipment_.end()) return it->second.second;
    EQH.EquipmentID = id;
    bool found = db::get(EQH.KEYEQUIPMENTID);
    return (equipment_[id] = {found, found ? EQH.Description.clip() : std::string()}).second;
  }
  std::string accountName(const std::string& id) {
    auto it = accounts_.find(id);
    if (it != accounts_.end()) return it->second.second;
    GLM.Account = id;
    bool found = db::get(GLM.KEYACCOUNT);
    return (accounts_[id] = {found, found ? GLM.Description.clip() : std::string()}).second;
  }

  // The figures of the line in the PRTD buffer, into a new row of the list.
  void lineFigures(ProofTDQ& q, bool jobOrder) {
    q.Date = PRTD.Date;
    q.RegHours = PRTD.RegHours;
    q.OvtHours = PRTD.OvtHours;
    q.PremiumHours = PRTD.PremiumHours;
    q.RegRate = PRTD.RegRate;
    q.OvtRate = PRTD.OvtRate;
    q.PremiumRate = PRTD.PremiumRate;
    const int kind = PRTD.RecordType;
    q.GrossPay = kind == 1 ? Decimal(PRTD.RegEarnings) + Decimal(PRTD.OvtEarnings) + Decimal(PRTD.PremiumEarnings)
                           : Decimal(PRTD.Amount);
    const std::string type = PRTD.DetailType.clip();
    if (type == "G/L Account") {
      q.JobAccount = std::string(10, ' ') + PRTD.GLAccount.clip();
      q.AccountNumber = proofDigitsValue(PRTD.GLAccount.clip());
    } else if (type == "Equipment") {
      q.JobAccount = PRTD.EquipmentID.clip() + "     " + PRTD.CostCategory.clip();
    } else if (type == "Job") {
      q.JobAccount = PRTD.JobID.clip() + "     " + PRTD.CostCode.clip();
      q.JobNumber = proofDigitsValue(PRTD.JobID.clip());
      q.CostCode = proofDigitsValue(PRTD.CostCode.clip());
    } else {
      q.JobAccount = "Invalid Account";
    }
    if (kind == 1 || kind == 2) {
      if (!jobOrder) {
        if (type == "Job") q.AccountType = jobName(PRTD.JobID.clip());
        else if (type == "Equipment") q.AccountType = equipmentName(PRTD.EquipmentID.clip());
        else if (type == "G/L Account") q.AccountType = accountName(PRTD.GLAccount.clip());
      }
    } else {
      q.RegRate = q.OvtRate = q.PremiumRate = 0;
      Decimal hours = q.RegHours + q.OvtHours + q.PremiumHours;
      if (kind != 5 && !hours.isZero()) {
        double rate = (q.GrossPay / hours).toDouble();
        if (!q.RegHours.isZero()) q.RegRate = rate;
        if (!q.OvtHours.isZero()) q.OvtRate = rate;
        if (!q.PremiumHours.isZero()) q.PremiumRate = rate;
      }
      const std::string pad = jobOrder && !q.RegHours.isZero() ? std::string(16, ' ') : std::string();
      if (kind == 3 || kind == 4) q.AccountType = pad + PRTD.Description.clip();
      else if (kind == 5) {
        q.AccountType = PRTD.Description.clip().empty() ? std::string("Misc. Deduction") : PRTD.Description.clip();
        q.GrossPay = -q.GrossPay;
      } else if (kind == 6) {
        q.AccountType = pad + "Salary";
      }
    }
    if (kind == 4 || (kind == 2 && PRTD.NonTaxable == 1)) {
      q.WCEmplrRate = 0;
      q.NonTaxString = "(Other Non-Taxable Pay)";
    } else {
      q.FrTable = std::to_string(PRTD.FRTable);
      q.CertID = PRTD.CertID.clip();
      q.WCID = PRTD.WCID.clip();
      q.WCEmplrRate = PRTD.WCEmplrRate;
      q.Locality = PRTD.Locality.clip();
      // the state whose wages the line is: its own withholding state, else the employee's tax state
      q.State = PRTD.State.blank() ? PRE.TaxState.clip() : PRTD.State.clip();
    }
    q.JobID = PRTD.JobID.clip();
    if (q.JobID.empty()) {
      q.JobName = "Non-Job Entries";
    } else {
      q.JobName = jobName(q.JobID);
      if (!jobFound(q.JobID)) q.JobName = "Not Found";
    }
    q.TimesheetID = static_cast<unsigned long>(PRTD.TimesheetID);
    q.InputOrder = PRTD.InputOrder;
    q.RecordType = kind;
    // a G/L line charged to the vacation, sick or pension pay account shows that pay's title
    if (rt::clip(q.AccountType).empty()) {
      std::string dist = proofLeftTrim(q.JobAccount);
      auto account = [](const std::string& a) { return rt::clip(a).empty() ? std::string("\x01") : rt::clip(a); };
      if (dist == account(SYS.VacationPay.clip())) q.AccountType = SYS.VacationTitle.clip();
      else if (dist == account(SYS.SickPay.clip())) q.AccountType = SYS.SickTitle.clip();
      else if (dist == account(SYS.PensionPay.clip())) q.AccountType = SYS.PensionTitle.clip();
    }
  }

  // One view serves every timesheet of the batch, opened again on each; a timesheet's lines come in
  // one read.
  std::unique_ptr<db::View> lines_;
  bool lastHadLines_ = false;   // the timesheet collectLines read last has a line, within the limits or not
  // Reads the lines of the timesheet in the PRTH buffer and keeps them as the entry's lines
  // (suite::EntryLinesOnce): the refusals asked of the entry and collectLines look at them, read once.
  void readEntryLines() {
    // Exactly the timesheet's lines (a range of the key, so no line of the next timesheet is read).
    const auto timesheet = static_cast<std::uint32_t>(PRTH.TimesheetID);
    PRTD.TimesheetID = static_cast<std::int32_t>(timesheet);
    if (!lines_) {
      lines_ = std::make_unique<db::View>(PRTD.file());
      lines_->setOrder(PRTD.KEYTIMESHEETID);
      lines_->setRange(1);
      lines_->setReadAhead(256);
      // Only the fields the listing reads (lineAccepted, lineFigures) and the refusals' (the refusal of
      // a line in another state reads that entry's lines again whole): the line has about 70.
      std::vector<std::string> fields = {
          "Amount",          "CertID",       "CostCategory", "CostCode",    "Date",      "Description",
          "DetailType",      "EmployeeID",   "EquipmentID",  "FRTable",     "GLAccount", "InputOrder",
          "JobID",           "Locality",     "NonTaxable",   "OvtEarnings", "OvtHours",  "OvtRate",
          "PremiumEarnings", "PremiumHours", "PremiumRate",  "RecordType",  "RegEarnings", "RegHours",
          "RegRate",         "TimesheetID",  "WCEmplrRate",  "WCID",        "SpecialType", "FedWithholdingAmount",
          "StateWithholdingAmount", "State", "UnempState", "WCState"};
      for (const std::string& f : suite::entryLineRefusalFields())
        if (std::find(fields.begin(), fields.end(), f) == fields.end()) fields.push_back(f);
      lines_->setReadFields(fields);
    }
    db::View& lines = *lines_;
    lines.close();
    // the room of the lines kept before (keep hands it back), so the rows are not made anew
    entryRows_.clear();
    if (lines.open())
      while (lines.next()) entryRows_.push_back(PRTD.record());
    suite::EntryLinesOnce::keep(timesheet, entryRows_);
  }
  std::vector<PRTIMDET_Record> entryRows_;
  cvnpr::LineWorkStateNotes workStateNotes_;

  // The lines of the timesheet in the PRTH buffer (as readEntryLines kept them) that pass the filter;
  // true when any did.
  bool collectLines(ProofTHQ& h, bool handCheck) {
    bool any = false;
    const bool jobOrder = PRLIM.PrintOrder.clip() == "J";
    lastHadLines_ = false;
    const std::size_t first = tdqCount_;
    // Posting figures union fringes only for lines under a wage table: the line's own or the
    // employee's (PRE holds the timesheet's employee).
    bool wageTable = PRE.DefaultUnion != 0;
    for (const PRTIMDET_Record& row : suite::entryLines()) {
      PRTD.record() = row;
      lastHadLines_ = true;
      if (const std::string problem = PRTD.RecordType < 2 || PRTD.RecordType > 4 ? std::string() :
                                      suite::pay::lineSpecifiedWithholdingProblem(
              PRTD.SpecialType.clip(), PRTD.Amount.value(), PRTD.FedWithholdingAmount.value(),
              PRTD.StateWithholdingAmount.value());
          !problem.empty())
        notes_.insert("Employee " + std::to_string(h.EmployeeID) + (h.FullName.empty() ? "" : " (" + h.FullName + ")") +
                      ", the line of " + Decimal(PRTD.Amount).toString(2) + ": " + problem +
                      ".  The posting will stop on it.");
      if (!lineAccepted()) continue;
      wageTable = wageTable || PRTD.FRTable != 0;
      if (handCheck) {
        if (PRTD.NonTaxable == 1) h.NonTax += Decimal(PRTD.Amount);
        else h.Taxable += Decimal(PRTD.Amount);
        h.RegHours += Decimal(PRTD.RegHours);
        h.OvtHours += Decimal(PRTD.OvtHours);
        h.PremiumHours += Decimal(PRTD.PremiumHours);
      }
      lineFigures(newLine(), jobOrder);
      any = true;
    }
    if (any && wageTable) fringeLines(h, handCheck, first);
    return any;
  }

  // The union's taxable employer fringes posting adds to the check's gross pay, figured by posting's
  // own computation over the listed lines (read again whole, as posting reads them): a line "Taxable
  // Fringes" per job (or for the lines charged to no job) after the timesheet's lines, so that the
  // totals are what posting pays.
  std::unique_ptr<db::View> wholeLines_;
  ProofTDQ& lineAt(std::size_t i) { return tdq_[i / kLinesPerBlock][i % kLinesPerBlock]; }
  void fringeLines(const ProofTHQ& h, bool handCheck, std::size_t first) {
    suite::pay::EntryInput in;
    in.employee = PRTH.EmployeeID;
    in.checkDate = long(PRTH.CheckDate) ? long(PRTH.CheckDate) : long(PRTH.EndDate);
    in.periodEnd = long(PRTH.EndDate);
    in.handCheck = handCheck;
    PRTD.TimesheetID = static_cast<std::int32_t>(h.TimesheetID);
    if (!wholeLines_) {
      wholeLines_ = std::make_unique<db::View>(PRTD.file());
      wholeLines_->setOrder(PRTD.KEYTIMESHEETID);
      wholeLines_->setRange(1);
      wholeLines_->setReadAhead(256);
    }
    wholeLines_->close();
    if (!wholeLines_->open()) return;
    while (wholeLines_->next())
      if (lineAccepted()) in.lines.push_back(suite::pay::timesheetPayLine());
    wholeLines_->close();
    suite::pay::PayResult r;
    if (!cvnpr::TimesheetFringeFigures(in, r) || r.txFringes.isZero()) return;
    struct JobFringes {
      std::string job, name;
      Decimal amount;
    };
    std::vector<JobFringes> jobs;   // in the order the lines name them
    long latest = 0;
    const std::size_t last = tdqCount_;
    for (std::size_t i = first; i < last && i - first < r.lines.size(); ++i) {
      const ProofTDQ& q = lineAt(i);
      latest = std::max(latest, q.Date);
      auto it = std::find_if(jobs.begin(), jobs.end(), [&](const JobFringes& j) { return j.job == q.JobID; });
      if (it == jobs.end()) it = jobs.insert(jobs.end(), {q.JobID, q.JobName, Decimal()});
      it->amount += r.lines[i - first].taxableFr;
    }
    const bool jobOrder = PRLIM.PrintOrder.clip() == "J";
    for (const JobFringes& j : jobs) {
      if (j.amount.isZero()) continue;
      ProofTDQ& q = newLine();
      q.Date = latest;
      q.GrossPay = j.amount;
      // job order prints no description: the distribution names the fringes there
      q.JobAccount = jobOrder ? std::string("Taxable Fringes") : j.job;
      q.AccountType = "Taxable Fringes";
      q.JobID = j.job;
      q.JobName = j.name;
      q.TimesheetID = h.TimesheetID;
      q.InputOrder = std::numeric_limits<unsigned>::max();
      q.RecordType = 0;
    }
  }

  void collect(unsigned batch) {
    thq_.clear();
    clearLines();
    batchHasEntries_ = batchHasVoid_ = false;
    const std::string batchText = std::to_string(batch);
    PRTH.BatchID = batchText;
    if (!db::set(PRTH.KEYBATCHID, PRTH.KEYBATCHID)) return;
    std::set<unsigned long> seen;
    while (db::next(PRTH.file())) {
      if (proofDigits(PRTH.BatchID.clip()) != batchText) break;
      const std::string kind = PRTH.Type.clip();
      PRE.EmployeeID = PRTH.EmployeeID;
      const bool found = db::get(PRE.KEYEMPLOYEEID);
      if (!found) db::clear(PRE.file());
      if (PRLIM.SelectedEmployees == 1 && (PRTH.EmployeeID < PRLIM.EmployeeFrom || PRTH.EmployeeID > PRLIM.EmployeeTo))
        continue;
      if (USR.ExecutivePayroll == 0 && found && PRE.Executive == 1) continue;
      batchHasEntries_ = true;
      if (!seen.insert(PRTH.TimesheetID).second) {
        notes_.insert("Duplicate PRTH:TimesheetID");
        continue;
      }
      ProofTHQ h;
      h.TimesheetID = PRTH.TimesheetID;
      h.EmployeeID = PRTH.EmployeeID;
      if (kind != "V") readEntryLines();
      if (!found) notes_.insert("Get PREmp");
      // An employee the tax setup cannot tax: the posting will refuse the entry, so it is said here.
      // Else what the tax state's own method finds missing on his certificate of it (a timesheet's tax
      // is figured at posting; a hand check's is written).
      if (found && (kind == "T" || kind == "H")) {
        std::string why = suite::taxSetupRefusal(kind == "H");
        if (why.empty() && kind == "T") why = suite::pay::stateMethodRefusal();
        if (!why.empty()) notes_.insert(why + ". The posting refuses batch " + batchText + " until then.");
      }
      // A name the entry's ledger lines need that does not exist (an account, job or cost code).
      if (found && (kind == "T" || kind == "H"))
        if (std::string why = suite::ledger::entryRefusal(); !why.empty())
          notes_.insert("Employee " + std::to_string(PRTH.EmployeeID) + "'s " +
                        (kind == "H" ? "hand check " + PRTH.CheckNo.clip() : "timesheet " + std::to_string(PRTH.TimesheetID)) +
                        " names " + why + ". The posting refuses batch " + batchText + " until then.");
      // A line withheld for his state of residence though its unemployment or workers compensation is
      // reported to another, which nothing explains: a warning; the posting asks about it too.
      if (found && (kind == "T" || kind == "H")) {
        const long day = long(PRTH.CheckDate) ? long(PRTH.CheckDate) : long(PRTH.EndDate);
        for (const PRTIMDET_Record& row : suite::entryLines())
          if (std::string note = workStateNotes_.of(row, static_cast<std::uint32_t>(PRTH.TimesheetID),
                                                    kind == "H" ? PRTH.CheckNo.clip() : std::string(), day);
              !note.empty())
            notes_.insert(note + " The posting asks before it posts the line as it is.");
      }
      h.FullName = PRE.FullName.clip();
      h.LastName = PRE.LastName.clip();
      h.FirstName = PRE.FirstName.clip();
      h.Middle = PRE.Middle.clip();
      h.SortName = proofSortName(h.LastName, h.FirstName, h.Middle);
      h.PayPeriods = static_cast<int>(Decimal(PRE.PayPeriods).toDouble());
      bool keep = false;
      if (kind == "H") {
        h.Type = 2;
        ++hcCount_;
        hcNet_ += Decimal(PRTH.NetPay);
        hcFed_ += Decimal(PRTH.Federal);
        hcState_ += Decimal(PRTH.State);
        h.CheckNo = PRTH.CheckNo.clip();
        h.CheckDate = PRTH.CheckDate;
        h.PeriodEndDate = PRTH.EndDate;
        h.NetPay = PRTH.NetPay;
        h.FedTax = PRTH.Federal;
        h.SSTax = PRTH.SocSec;
        h.MCTax = PRTH.Medicare;
        h.StateTax = PRTH.State;
        h.LocalTax = PRTH.Local;
        h.SDI = PRTH.SDI;
        h.Tier2 = PRTH.Tier2;
        keep = collectLines(h, true);
        PRHCD.TimesheetID = h.TimesheetID;
        if (db::set(PRHCD.KEYTIMESHEETID, PRHCD.KEYTIMESHEETID))
          while (db::next(PRHCD.file()) && PRHCD.TimesheetID == h.TimesheetID) h.TotalDed += Decimal(PRHCD.Amount);
      } else if (kind == "V") {
        h.Type = 3;
        batchHasVoid_ = true;
        h.CheckNo = PRTH.CheckNo.clip();
        PRTR.EmployeeID = PRTH.EmployeeID;
        PRTR.CheckNo = PRTH.CheckNo.clip();
        if (db::set(PRTR.KEYEMPLOYEECHECK, PRTR.KEYEMPLOYEECHECK))
          while (db::next(PRTR.file()) && PRTR.EmployeeID == PRTH.EmployeeID && PRTR.CheckNo.clip() == h.CheckNo) {
            ++h.NumOfPostings;
            h.CheckDate = PRTR.CheckDate;
            if (static_cast<long>(PRTR.PeriodEndDate) > h.PeriodEndDate) h.PeriodEndDate = PRTR.PeriodEndDate;
            h.RegHours += Decimal(PRTR.RegHours);
            h.OvtHours += Decimal(PRTR.OvtHours);
            h.PremiumHours += Decimal(PRTR.PremiumHours);
            h.NetPay += Decimal(PRTR.NetPay);
            h.Taxable += Decimal(PRTR.GrossPay);
            h.NonTax += Decimal(PRTR.NonTaxPay);
            h.FedTax += Decimal(PRTR.Federal);
            h.SSTax += Decimal(PRTR.SSWithheld);
            h.MCTax += Decimal(PRTR.MCWithheld);
            h.StateTax += Decimal(PRTR.State);
            h.LocalTax += Decimal(PRTR.Local);
            h.SDI += Decimal(PRTR.SDIWithheld);
            h.Tier2 += Decimal(PRTR.T2Withheld);
            const long trans = PRTR.TransID;
            PRTRD.TransID = trans;
            if (db::set(PRTRD.KEYTRANSID, PRTRD.KEYTRANSID))
              while (db::next(PRTRD.file()) && PRTRD.TransID == trans) h.TotalDed += Decimal(PRTRD.Amount);
          }
        keep = true;
      } else {
        h.Type = 1;
        keep = collectLines(h, false);
        // a timesheet without any line is no check: posting leaves it out unless told otherwise
        if (kind == "T" && !lastHadLines_)
          notes_.insert("No lines: the timesheet of employee " + std::to_string(h.EmployeeID) +
                        (h.FullName.empty() ? std::string() : " (" + h.FullName + ")") + " in batch " + batchText +
                        " is left out of posting.");
      }
      if (keep) {
        thq_.push_back(h);
        listedEmployees_.insert(h.EmployeeID);
        if (kind == "T" && deductionsChecked_.insert(h.EmployeeID).second) noteDeductionProblems(h);
      }
    }
  }

  // ---- printing ----------------------------------------------------------------------------------
  void setLine(const ProofTDQ& q) {
    static constexpr const char* kLineUses[] = {
        "TDQ:Date",     "TDQ:RegHours", "TDQ:OvtHours", "TDQ:PremiumHours", "TDQ:RegRate",     "TDQ:OvtRate",
        "TDQ:PremiumRate", "TDQ:GrossPay", "TDQ:JobAccount", "TDQ:AccountType", "TDQ:FrTable", "TDQ:CertID",
        "TDQ:WCID",     "TDQ:WCEmplrRate", "TDQ:Locality", "TDQ:NonTaxString", "TDQ:JobID",     "TDQ:JobName",
        "TDQ:State"};
    static_assert(std::size(kLineUses) == std::tuple_size_v<decltype(lineCells_)>);
    if (!lineCells_[0])
      for (std::size_t i = 0; i < lineCells_.size(); ++i) lineCells_[i] = &r_->value(kLineUses[i]);
    report::Cell** c = lineCells_.data();
    *c[0] = static_cast<long long>(q.Date);
    *c[1] = q.RegHours;
    *c[2] = q.OvtHours;
    *c[3] = q.PremiumHours;
    *c[4] = q.RegRate;
    *c[5] = q.OvtRate;
    *c[6] = q.PremiumRate;
    *c[7] = q.GrossPay;
    *c[8] = q.JobAccount;
    *c[9] = q.AccountType;
    *c[10] = q.FrTable;
    *c[11] = q.CertID;
    *c[12] = q.WCID;
    *c[13] = q.WCEmplrRate;
    *c[14] = q.Locality;
    *c[15] = q.NonTaxString;
    *c[16] = q.JobID;
    *c[17] = q.JobName;
    *c[18] = q.State;
  }

  // The sums of a printed line (step shared by both orders); employee totals too in employee order.
  void sumLine(const ProofTDQ& q, const ProofTHQ* h) {
    const bool deduction = q.RecordType == 5;
    bReg_ += q.RegHours;
    bOvt_ += q.OvtHours;
    bPrem_ += q.PremiumHours;
    eReg_ += q.RegHours;
    eOvt_ += q.OvtHours;
    ePrem_ += q.PremiumHours;
    if (!deduction) {
      bGross_ += q.GrossPay;
      eGross_ += q.GrossPay;
    }
    sumJobs_ += q.JobNumber;
    sumCost_ += q.CostCode;
    sumAcct_ += q.AccountNumber;
    if (!h) return;
    ProofSQ& s = sq_[h->EmployeeID];
    if (s.EmpNumber == 0 && s.EmpName.empty()) {
      s.EmpNumber = h->EmployeeID;
      s.LastNameFirst = rt::clip(h->LastName + h->FirstName + h->Middle);
      s.EmpName = h->FullName.substr(0, 30);
      s.PayPeriods = h->PayPeriods;
    }
    s.RegHours += q.RegHours;
    s.OvtHours += q.OvtHours;
    s.PremHours += q.PremiumHours;
    if (!deduction) s.GrossPay += q.GrossPay;
  }

  // The export's rows, kept as figures while the listing runs and written as text only when the user
  // asks for the export (MakeExportLines).
  struct ExportRow {
    unsigned batch = 0;
    bool hasEmployee = false;
    unsigned employee = 0;
    std::string name;
    long date = 0;
    Decimal reg, ovt, prem, gross;
    std::string distribution, type;
  };
  std::vector<ExportRow> exportRows_;
  // Room for the batch's rows before they are added (each line is exported once): rows are not moved
  // row by row as the list grows.
  void roomForExportRows() {
    const std::size_t needed = exportRows_.size() + tdqCount_;
    if (exportRows_.capacity() < needed) exportRows_.reserve(std::max(needed, 2 * exportRows_.capacity()));
  }

  void exportLine(const ProofTDQ& q, const ProofTHQ* h) {
    ExportRow& e = exportRows_.emplace_back();
    e.batch = batchNumber_;
    if (h) {
      e.hasEmployee = true;
      e.employee = h->EmployeeID;
      e.name = h->FullName;
    }
    e.date = q.Date;
    e.reg = q.RegHours;
    e.ovt = q.OvtHours;
    e.prem = q.PremiumHours;
    e.gross = q.GrossPay;
    e.distribution = q.JobAccount;
    e.type = q.AccountType;
  }

  void MakeExportLines() override {
    auto cell = [](const Decimal& d) { return d.toString(2); };
    for (const ExportRow& e : exportRows_)
      exportLines.push_back(std::to_string(e.batch) + "\t" + (e.hasEmployee ? std::to_string(e.employee) : std::string()) +
                            "\t" + e.name + "\t" + proofLeftTrim(rt::format(static_cast<long long>(e.date), "@d2")) +
                            "\t" + cell(e.reg) + "\t" + cell(e.ovt) + "\t" + cell(e.prem) + "\t" +
                            (showPay_ ? cell(e.gross) : std::string()) + "\t" + proofLeftTrim(e.distribution) + "\t" +
                            e.type);
    exportRows_.clear();
  }

  void printCheckBlock(const ProofTHQ& h) {
    report::Report& r = *r_;
    const bool isVoid = h.Type == 3;
    r.setValue("EmpHeading", "(" + std::to_string(h.EmployeeID) + ") " + h.FullName);
    r.setValue("CheckKind", isVoid ? "VOID" : "HANDCHECK");
    r.setValue("THQ:CheckDate", static_cast<long long>(h.CheckDate));
    r.setValue("THQ:CheckNo", h.CheckNo);
    r.setValue("THQ:NetPay", h.NetPay);
    r.setValue("THQ:NumOfPostings", static_cast<long long>(h.NumOfPostings));
    r.setValue("THQ:PeriodEndDate", static_cast<long long>(h.PeriodEndDate));
    r.setValue("THQ:FedTax", h.FedTax);
    r.setValue("THQ:SSTax", h.SSTax);
    r.setValue("THQ:MCTax", h.MCTax);
    r.setValue("THQ:StateTax", h.StateTax);
    r.setValue("THQ:LocalTax", h.LocalTax);
    r.setValue("THQ:SDI", h.SDI);
    r.setValue("THQ:Tier2", h.Tier2);
    r.setValue("THQ:TotalDed", h.TotalDed);
    r.setValue("THQ:NonTax", h.NonTax);
    r.setValue("THQ:Taxable", h.Taxable);
    r.setValue("THQ:RegHours", h.RegHours);
    r.setValue("THQ:OvtHours", h.OvtHours);
    r.setValue("THQ:PremiumHours", h.PremiumHours);
    r.hide("PostingsLabel", !isVoid);
    r.hide("Postings", !isVoid);
    const bool tier = !isVoid && railroad_;
    r.hide("TierLabel", !tier);
    r.hide("Tier", !tier);
    r.print("CHECKBLOCK");
    r.print("CHECKHOURS");
  }

  // A deduction row of the employee that posting cannot honour (a limit or minimum net pay below 0):
  // said here, before the posting stops on it.
  void noteDeductionProblems(const ProofTHQ& h) {
    std::vector<std::string> found;
    db::clear(PRED.file());
    PRED.EmployeeID = static_cast<std::uint16_t>(h.EmployeeID);
    if (db::set(PRED.KEYEMPLOYEEID, PRED.KEYEMPLOYEEID))
      while (db::next(PRED.file()) && PRED.EmployeeID == h.EmployeeID) {
        const PREMPD_Record row = PRED.record();
        PRD.DedNumber = row.DedNumber;
        const bool defined = db::get(PRD.KEYDEDNUMBER);
        const std::string problem =
            suite::pay::deductionRowProblem(row, defined ? PRD.LimitBase.clip() : std::string(), defined && PRD.ReduceLimit != 0);
        if (!problem.empty())
          found.push_back("Employee " + std::to_string(h.EmployeeID) + (h.FullName.empty() ? "" : " (" + h.FullName + ")") +
                          ", deduction " + std::to_string(row.DedNumber) + ": " + problem + ".  The posting will stop on it.");
      }
    for (std::string& n : found) notes_.insert(std::move(n));
  }

  void printStandardDeductions(const ProofTHQ& h) {
    report::Report& r = *r_;
    struct Row {
      unsigned number;
      std::string description, abbreviation, calc;
    };
    std::vector<Row> rows;
    PRED.EmployeeID = static_cast<std::uint16_t>(h.EmployeeID);
    if (db::set(PRED.KEYEMPLOYEEID, PRED.KEYEMPLOYEEID))
      while (db::next(PRED.file()) && PRED.EmployeeID == h.EmployeeID) {
        if (PRED.Rate == 0) continue;
        Row row{PRED.DedNumber, PRED.DedDescription.clip(), PRED.Abbreviation.clip(), {}};
        const double rate = PRED.Rate;
        PRD.DedNumber = PRED.DedNumber;
        std::string type = db::get(PRD.KEYDEDNUMBER) ? PRD.Type.clip() : std::string();
        const std::string money = rt::clip(EDITCURRENCY(Decimal::fromDouble(rate, 2), "Amount", ""));
        if (type == "Flat Amount") row.calc = "Flat Amount of " + money;
        else if (type == "Percent of Gross") row.calc = proofPlainNumber(rate) + " Percent of Gross";
        else if (type == "Percent of Net") row.calc = proofPlainNumber(rate) + " Percent of Net";
        else if (type == "Amount per Hour") row.calc = money + " Per Hour";
        rows.push_back(row);
      }
    if (rows.empty()) return;
    const bool two = rows.size() >= 2;
    for (const char* n : {"RightID", "RightDesc", "RightAbbrev", "RightCalc"}) r.hide(n, !two);
    r.print("STDDEDHEAD");
    for (const Row& row : rows) {
      r.setValue("PRED:DedNumber", static_cast<long long>(row.number));
      r.setValue("PRED:DedDescription", row.description);
      r.setValue("PRED:Abbreviation", row.abbreviation);
      r.setValue("DedCalc", row.calc);
      r.print("STDDED");
    }
    r.print("BLANK");
  }

  void closeBlock() {
    r_->print("BLANK");
    r_->print("THICKRULE");
    r_->print("BLANK");
  }

  void printEmployeeOrder() {
    report::Report& r = *r_;
    const std::string order = PRLIM.PrintOrder.clip();
    std::stable_sort(thq_.begin(), thq_.end(), [&](const ProofTHQ& a, const ProofTHQ& b) {
      if (order == "I") return a.EmployeeID < b.EmployeeID;
      if (order == "E") return rt::upper(a.SortName) < rt::upper(b.SortName);
      return a.TimesheetID < b.TimesheetID;
    });
    const bool byDate = PRLIM.OtherIncome == 1;
    roomForExportRows();
    const std::vector<const ProofTDQ*> lines = linesInOrder([byDate](const ProofTDQ& a, const ProofTDQ& b) {
      if (a.TimesheetID != b.TimesheetID) return a.TimesheetID < b.TimesheetID;
      return byDate ? a.Date < b.Date : a.InputOrder < b.InputOrder;
    });
    for (const ProofTHQ& h : thq_) {
      eReg_ = eOvt_ = ePrem_ = eGross_ = Decimal();
      auto first = std::lower_bound(lines.begin(), lines.end(), h.TimesheetID,
                                    [](const ProofTDQ* q, unsigned long id) { return q->TimesheetID < id; });
      auto last = first;
      while (last != lines.end() && (*last)->TimesheetID == h.TimesheetID) ++last;
      if (h.Type == 3) {
        printCheckBlock(h);
      } else {
        if (first == last) continue;
        if (h.Type == 2) {
          printCheckBlock(h);
        } else {
          r.setValue("EmpHeading", "(" + std::to_string(h.EmployeeID) + ") " + h.FullName);
          r.print("EMPHEAD");
        }
        r.print("COLHEAD");
        for (auto it = first; it != last; ++it) {
          const ProofTDQ& q = **it;
          setLine(q);
          r.print("LINE");
          sumLine(q, &h);
          exportLine(q, &h);
        }
      }
      if (PRLIM.PriorYear == 1) printStandardDeductions(h);
      r.setValue("EmpReg", eReg_);
      r.setValue("EmpOvt", eOvt_);
      r.setValue("EmpPrem", ePrem_);
      r.setValue("EmpTotal", eReg_ + eOvt_ + ePrem_);
      r.setValue("EmpGross", eGross_);
      r.print("EMPTOTALS");
      closeBlock();
    }
  }

  void printJobOrder() {
    report::Report& r = *r_;
    std::stable_sort(thq_.begin(), thq_.end(), [](const ProofTHQ& a, const ProofTHQ& b) { return a.Type < b.Type; });
    for (const ProofTHQ& h : thq_)
      if (h.Type == 2 || h.Type == 3) {
        printCheckBlock(h);
        closeBlock();
      }
    std::map<unsigned long, const ProofTHQ*> owner;
    for (const ProofTHQ& h : thq_) owner[h.TimesheetID] = &h;
    roomForExportRows();
    const std::vector<const ProofTDQ*> lines =
        linesInOrder([](const ProofTDQ& a, const ProofTDQ& b) { return a.JobID < b.JobID; });
    Decimal jReg, jOvt, jPrem, jGross;
    auto jobTotals = [&] {
      r.setValue("JobReg", jReg);
      r.setValue("JobOvt", jOvt);
      r.setValue("JobPrem", jPrem);
      r.setValue("JobGross", jGross);
      r.print("JOBTOTALS");
      jReg = jOvt = jPrem = jGross = Decimal();
      closeBlock();
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const ProofTDQ& q = *lines[i];
      if (i > 0 && q.JobID != lines[i - 1]->JobID) jobTotals();
      if (i == 0 || q.JobID != lines[i - 1]->JobID) {
        setLine(q);
        r.print("JOBHEAD");
        r.print("JOBCOLHEAD");
      }
      auto o = owner.find(q.TimesheetID);
      const ProofTHQ* h = o == owner.end() ? nullptr : o->second;
      setLine(q);
      r.setValue("EmpName", h ? h->FullName : std::string());
      r.print("JOBLINE");
      jReg += q.RegHours;
      jOvt += q.OvtHours;
      jPrem += q.PremiumHours;
      if (q.RecordType != 5) jGross += q.GrossPay;
      sumLine(q, h);
      exportLine(q, h);
    }
    if (!lines.empty()) jobTotals();
  }

  void message(const std::string& text) {
    r_->setValue("MessageText", text);
    r_->print("MESSAGE");
  }

  void endBatch() {
    report::Report& r = *r_;
    if (!batchHasEntries_) {
      message("This batch contains no entries!");
      r.print("BLANK");
    } else if (!bReg_.isZero() || !bOvt_.isZero() || !bPrem_.isZero() || !bGross_.isZero() || !sumJobs_.isZero() ||
               !sumAcct_.isZero()) {
      r.setValue("BatchReg", bReg_);
      r.setValue("BatchOvt", bOvt_);
      r.setValue("BatchPrem", bPrem_);
      r.setValue("BatchTotal", bReg_ + bOvt_ + bPrem_);
      r.setValue("BatchGross", bGross_);
      r.setValue("SumJobs", sumJobs_);
      r.setValue("SumCostCodes", sumCost_);
      r.setValue("SumAccounts", sumAcct_);
      r.setValue("HcCount", static_cast<long long>(hcCount_));
      r.setValue("HcNet", hcNet_);
      r.setValue("HcFed", hcFed_);
      r.setValue("HcState", hcState_);
      r.print("BATCHTOTALS");
      r.print("BLANK");
    } else if (batchHasVoid_) {
      r.print("BLANK");
    } else {
      message("This batch contains no transactions within specified limits!");
      r.print("BLANK");
    }
    bReg_ = bOvt_ = bPrem_ = bGross_ = sumJobs_ = sumCost_ = sumAcct_ = hcNet_ = hcFed_ = hcState_ = Decimal();
    hcCount_ = 0;
  }

  // ---- after the last batch ----------------------------------------------------------------------
  void afterLastBatch() {
    report::Report& r = *r_;
    for (const std::string& n : notes_)
      for (const std::string& line : proofNoteLines(n)) {
        r.setValue("NoteText", line);
        r.print("NOTE");
      }
    if (!sq_.empty()) printSummary();
    if (PRLIM.LocalTax == 1) {
      bool headed = false;
      if (db::set(PRE.KEYEMPLOYEENAME))
        while (db::next(PRE.file())) {
          if (PRE.Status == 0 || listedEmployees_.count(PRE.EmployeeID)) continue;
          if (!headed) r.print("MISSINGHEAD");
          headed = true;
          r.setValue("PRE:FullName", PRE.FullName.clip());
          r.print("MISSINGROW");
        }
    }
  }

  void printSummary() {
    report::Report& r = *r_;
    r.endPage();
    r.print("SUMMARYHEAD");
    r.print("SUMMARYHEAD");
    std::vector<ProofSQ> rows;
    for (const auto& [id, s] : sq_) rows.push_back(s);
    if (PRLIM.PrintOrder.clip() == "E")
      std::stable_sort(rows.begin(), rows.end(), [](const ProofSQ& a, const ProofSQ& b) {
        return rt::upper(a.LastNameFirst) < rt::upper(b.LastNameFirst);
      });
    const long limit = SYS.RegularHoursLimit;
    const bool checkLimit = limit != 0 && limit != 999;
    Decimal excess;
    bool flagged = false;
    for (const ProofSQ& s : rows) {
      std::string name = s.EmpName;
      // an employee without pay periods per year has no period limit and is not checked
      if (checkLimit && s.PayPeriods > 0) {
        Decimal periodLimit = Decimal(limit) * Decimal(52) / Decimal(s.PayPeriods);
        if (s.RegHours > periodLimit) {
          excess += s.RegHours - periodLimit;
          name = "* " + name;
          flagged = true;
        }
      }
      r.setValue("SQ:EmpName", name);
      r.setValue("SQ:EmpNumber", static_cast<long long>(s.EmpNumber));
      r.setValue("SQ:RegHours", s.RegHours);
      r.setValue("SQ:OvtHours", s.OvtHours);
      r.setValue("SQ:PremHours", s.PremHours);
      r.setValue("SQ:GrossPay", s.GrossPay);
      r.print("SUMMARYROW");
    }
    r.print("BLANK");
    if (flagged) {
      r.setValue("NoteLimit", "Limit for regular hours in the System Setup is set for " + std::to_string(limit) +
                                  " hours/week.");
      std::string e = rt::format(excess.round(2), "@n-15_.2");
      r.setValue("NoteExcess", proofLeftTrim(e) + " hours will be converted to overtime during posting.");
      r.print("SUMMARYNOTE");
    }
  }
};

}  // namespace

void PrintTimeProof() {
  (void)cvnprtim_proof_reports();   // keeps the report's template in the link
  cvnpr::UseReportKit();
  fw::ReportOutput out = cvnpr::ReportOutputFromGlobals();
  out.offerExport = true;
  unsigned long id = 0;
  try {
    id = std::stoul(REPORTFILTER.clip());
  } catch (...) {
    id = 0;
  }
  ProofListing run(out, id);
  run.Run();
  cvnpr::StoreReportOutput(out);
}
