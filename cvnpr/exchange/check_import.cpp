// The hand-check import's field lists, the checks of what is read and the write into the batch.
#include "cvnpr/exchange/check_import.h"

#include <array>
#include <cctype>
#include <map>

#include "cvnpr/exchange/translation.h"
#include "cvnpr/timesheets/line_rules.h"
#include "platform/data/tables/employee.h"
#include "platform/data/tables/jobs.h"
#include "platform/data/tables/ledger.h"
#include "platform/data/tables/payroll_activity.h"
#include "platform/data/tables/payroll_setup.h"
#include "platform/db/file.h"
#include "platform/framework/changes.h"
#include "platform/framework/file_manager.h"
#include "platform/rt/errors.h"
#include "platform/rt/strings.h"
#include "platform/ui/message.h"

namespace cvnpr {
namespace {

struct CodeName {
  char code;
  const char* name;
};

// Header fields, in the order the entry form offers them after the record entry.
constexpr std::array<CodeName, 18> kHeaderFields{{{'*', "Record Type (H)"}, {'I', "Record ID"},
                                                  {'E', "Employee ID"}, {'X', "External Emp ID"},
                                                  {'C', "Check Number"}, {'K', "Check Date"},
                                                  {'P', "Pay Period End Date"}, {'$', "Net Pay"},
                                                  {'F', "Federal Tax"}, {'S', "State Tax"},
                                                  {'1', "Local Tax"}, {'Y', "Social Security"},
                                                  {'M', "Medicare"}, {'D', "Disability"},
                                                  {'G', "Gross"}, {'H', "Force FICA Match"},
                                                  {'U', "Unused"}, {'N', "Employee Name"}}};

constexpr std::array<CodeName, 30> kDetailFields{{{'*', "Record Type (D)"}, {'I', "Record ID"},
                                                  {'@', "(T)ime or (D)eduction"}, {'D', "Date"},
                                                  {'R', "Regular Hours"}, {'O', "Overtime Hours"},
                                                  {'P', "Premium Hours"}, {'A', "Amount"},
                                                  {'W', "Piecework Units"}, {'S', "Start Time"},
                                                  {'F', "Finish Time"}, {'C', "Cost Distribution"},
                                                  {'G', "GL Account"}, {'1', "Job ID"},
                                                  {'2', "Cost Code"}, {'3', "Equipment ID"},
                                                  {'4', "Cost Category"}, {'5', "Description"},
                                                  {'6', "Timesheet Type"}, {'7', "Deduction Number"},
                                                  {'8', "Certified Craft"}, {'9', "Workers Comp Craft"},
                                                  {'w', "Workers Comp State"}, {'L', "Gen Liability Craft"},
                                                  {'l', "Gen Liability State"}, {'T', "State"},
                                                  {'Y', "Unemployment State"}, {'%', "Locality"},
                                                  {'#', "Fringe Table"}, {'U', "Unused"}}};

template <std::size_t N>
std::string ciNameOf(const std::array<CodeName, N>& t, char code) {
  for (const CodeName& c : t)
    if (c.code == code) return c.name;
  return "Unused";
}

template <std::size_t N>
char ciCodeOf(const std::array<CodeName, N>& t, std::string_view name) {
  const std::string n = rt::clip(name);
  for (const CodeName& c : t)
    if (n == c.name) return c.code;
  return 'U';   // "Not Used" and anything else
}

std::string ciCut(std::string_view s, std::size_t n) { return rt::clip(s.substr(0, n)); }

// The row of a table file, read by one key; the file is opened for the read when it is not open.
class ciRead {
 public:
  explicit ciRead(db::File& f) : f_(f) { opened_ = fw::access(f).Open() == fw::Level::Benign; }
  ~ciRead() {
    if (opened_) fw::access(f_).Close();
  }
  ciRead(const ciRead&) = delete;
  ciRead& operator=(const ciRead&) = delete;

 private:
  db::File& f_;
  bool opened_ = false;
};

}  // namespace

std::string CheckHeaderFieldName(char code) { return ciNameOf(kHeaderFields, code); }
std::string CheckDetailFieldName(char code) { return ciNameOf(kDetailFields, code); }
char CheckHeaderFieldCode(std::string_view name) { return ciCodeOf(kHeaderFields, name); }
char CheckDetailFieldCode(std::string_view name) { return ciCodeOf(kDetailFields, name); }

std::vector<FieldQEntry> LoadCheckFieldList(std::string_view stored, bool detail) {
  const std::string text = rt::clip(stored);
  std::vector<FieldQEntry> out;
  for (std::size_t k = 0; k + 3 <= text.size(); k += 3) {
    FieldQEntry e;
    e.field = detail ? CheckDetailFieldName(text[k]) : CheckHeaderFieldName(text[k]);
    const char a = text[k + 1], b = text[k + 2];
    e.length = (std::isdigit(static_cast<unsigned char>(a)) ? (a - '0') * 10 : 0) +
               (std::isdigit(static_cast<unsigned char>(b)) ? b - '0' : 0);
    out.push_back(e);
  }
  RenumberFieldList(out);
  return out;
}

std::string StoreCheckFieldList(const std::vector<FieldQEntry>& entries, bool detail) {
  std::string s;
  for (const FieldQEntry& e : entries) {
    const int len = e.length < 0 ? 0 : (e.length > 99 ? 99 : e.length);
    s += detail ? CheckDetailFieldCode(e.field) : CheckHeaderFieldCode(e.field);
    s += static_cast<char>('0' + len / 10);
    s += static_cast<char>('0' + len % 10);
  }
  return s.substr(0, 100);
}

void RenumberFieldList(std::vector<FieldQEntry>& entries) {
  int position = 1;
  int number = 0;
  for (FieldQEntry& e : entries) {
    e.number = ++number;
    e.position = position;
    position += e.length;
  }
}

std::vector<std::string> CheckHeaderPickNames(bool twoFiles) {
  std::vector<std::string> v{twoFiles ? "Record ID" : "Record Type (H)"};
  for (const char* n : {"Employee ID", "External Emp ID", "Check Number", "Check Date", "Pay Period End Date",
                        "Net Pay", "Federal Tax", "State Tax", "Local Tax", "Social Security", "Medicare",
                        "Disability", "Gross", "Force FICA Match", "Unused"})
    v.emplace_back(n);
  return v;
}

std::vector<std::string> CheckDetailPickNames(bool twoFiles) {
  std::vector<std::string> v{twoFiles ? "Record ID" : "Record Type (D)"};
  for (std::size_t i = 2; i < kDetailFields.size(); ++i) v.emplace_back(kDetailFields[i].name);
  return v;
}

void RenameRecordEntries(std::vector<FieldQEntry>& header, std::vector<FieldQEntry>& detail, bool twoFiles) {
  for (FieldQEntry& e : header) {
    if (twoFiles && e.field == "Record Type (H)") e.field = "Record ID";
    if (!twoFiles && e.field == "Record ID") e.field = "Record Type (H)";
  }
  for (FieldQEntry& e : detail) {
    if (twoFiles && (e.field == "Record Type (D)" || e.field == "Record Type (H)")) e.field = "Record ID";
    if (!twoFiles && e.field == "Record ID") e.field = "Record Type (D)";
  }
}

CheckImportForms& CheckImportFormState() {
  static CheckImportForms state;
  return state;
}

// ---- the checks -------------------------------------------------------------------------------------

bool ValidateCheckHeader(CheckHeaderEntry& h, CheckImportContext& ctx, std::string& error) {
  ciRead employees(PRE.file());
  if (!rt::clip(h.IQEXTERNALEMPLOYEEID).empty()) {
    db::clear(PRE.file());
    PRE.ExternalID = h.IQEXTERNALEMPLOYEEID;
    if (!db::get(PRE.KEYEXTERNALID)) {
      error = "External Employee: " + rt::clip(h.IQEXTERNALEMPLOYEEID);
      return false;
    }
    h.IQEMPLOYEEID = PRE.EmployeeID;
  } else {
    db::clear(PRE.file());
    PRE.EmployeeID = h.IQEMPLOYEEID;
    if (h.IQEMPLOYEEID == 0 || !db::get(PRE.KEYEMPLOYEEID)) {
      error = "Employee: " + std::to_string(h.IQEMPLOYEEID);
      return false;
    }
  }
  h.IQEMPLOYEENAME = ciCut(PRE.FullName.view(), 50);
  const std::string match = rt::upper(h.IQFORCEFICAMATCH.substr(0, 1));
  h.IQFORCEFICAMATCH = (match == "Y" || match == "T" || match == "1" || match == "X") ? "1" : "";
  if (h.IQGROSS.isZero())
    h.IQGROSS = (h.IQNETPAY + h.IQFEDTAX + h.IQSTATETAX + h.IQLOCALTAX + h.IQSOCIALSECURITY + h.IQMEDICARE +
                 h.IQDISABILITY).round(2);

  // One hand check per employee and batch, as the hand-check form allows.
  const std::string who = "Employee " + std::to_string(h.IQEMPLOYEEID);
  if (ctx.employees.count(h.IQEMPLOYEEID)) {
    error = who + ": handcheck already in this file";
    return false;
  }
  if (!rt::clip(ctx.batchId).empty()) {
    ciRead headers(PRTH1.file());
    db::clear(PRTH1.file());
    PRTH1.BatchID = ctx.batchId;
    PRTH1.EmployeeID = h.IQEMPLOYEEID;
    if (db::set(PRTH1.KEYBATCHEMPLOYEE, PRTH1.KEYBATCHEMPLOYEE))
      while (db::next(PRTH1.file()) && PRTH1.BatchID.clip() == rt::clip(ctx.batchId) &&
             PRTH1.EmployeeID == h.IQEMPLOYEEID)
        if (PRTH1.Type.clip() != "T") {
          error = who + ": handcheck already in this batch";
          return false;
        }
  }
  ctx.employees.insert(h.IQEMPLOYEEID);
  return true;
}

bool ValidateCheckDetail(CheckDetailEntry& d, const CheckImportContext& ctx, std::string& error) {
  const std::string job = rt::clip(d.DQJOBID), equipment = rt::clip(d.DQEQUIPMENT);
  if (!job.empty()) {
    d.DQDTYPE = 1;
    ciRead jobs(JCH.file());
    db::clear(JCH.file());
    JCH.JobID = d.DQJOBID;
    if (!db::get(JCH.KEYJOBID)) {
      error = "Non-Existent Job: " + job;
      return false;
    }
    if (rt::clip(d.DQCOSTCODE).empty()) {
      error = "Missing Cost Code";
      return false;
    }
    ciRead costs(JCC.file());
    db::clear(JCC.file());
    JCC.JobID = d.DQJOBID;
    JCC.CostCode = d.DQCOSTCODE;
    if (!db::get(JCC.KEYJOBCODETYPE)) {
      error = rt::clip(d.DQCOSTCODE) + " not budgeted on Job " + job;
      return false;
    }
  }
  if (!equipment.empty()) {
    d.DQDTYPE = 3;
    ciRead items(EQH.file());
    db::clear(EQH.file());
    EQH.EquipmentID = d.DQEQUIPMENT;
    if (!db::get(EQH.KEYEQUIPMENTID)) {
      error = "Equipment: " + equipment;
      return false;
    }
    ciRead costs(EQC.file());
    db::clear(EQC.file());
    EQC.EquipmentID = d.DQEQUIPMENT;
    EQC.CostCategory = d.DQCATEGORY;
    if (!db::get(EQC.KEYEQUIPCATEGORY)) {
      error = "Cost Category: " + rt::clip(d.DQCATEGORY);
      return false;
    }
  }
  if (job.empty() && equipment.empty()) d.DQDTYPE = 2;
  if (!rt::clip(d.DQGLACCOUNT).empty()) {
    ciRead accounts(GLM.file());
    db::clear(GLM.file());
    GLM.Account = d.DQGLACCOUNT;
    if (!db::get(GLM.KEYACCOUNT)) {
      error = "GL Account: " + rt::clip(d.DQGLACCOUNT);
      return false;
    }
  }
  // A deduction line names a deduction of the company: found here, before anything is written.
  if (rt::upper(rt::clip(d.DQTYPE)) == "D") {
    ciRead deductions(PRD.file());
    db::clear(PRD.file());
    PRD.DedNumber = d.DQDEDUCTION;
    if (!db::get(PRD.KEYDEDNUMBER)) {
      error = "Ded. " + std::to_string(d.DQDEDUCTION) + " does not exist";
      return false;
    }
  }
  if (!rt::clip(d.DQCOSTDISTRIBUTION).empty()) {
    const exchange::CodeTranslation to =
        exchange::TranslateImportCode(static_cast<std::uint32_t>(ctx.limitId), d.DQCOSTDISTRIBUTION);
    if (to.result != exchange::CodeTranslation::Result::Translated) {
      error = exchange::TranslationErrorText(to, d.DQCOSTDISTRIBUTION);
      return false;
    }
    d.DQDTYPE = static_cast<std::uint8_t>(to.distributionType);
    if (to.distributionType == 1) {
      d.DQJOBID = to.jobID;
      d.DQCOSTCODE = to.costCode;
    } else if (to.distributionType == 2) {
      d.DQGLACCOUNT = ciCut(to.account, 10);
    } else {
      d.DQEQUIPMENT = to.equipmentID;
      d.DQCATEGORY = to.category;
    }
  }
  return true;
}

// ---- the write --------------------------------------------------------------------------------------

namespace {

bool ciFailed(std::string_view what) {
  ui::Message(rt::error() + " " + std::string(what), "Handcheck Import", ui::Icon::Exclamation);
  return false;
}

bool ciWriteLine(const CheckDetailEntry& d, const PREMP_Record& e, std::uint16_t batch) {
  db::clear(PRTD.file());
  if (!db::primeAutoNumber(PRTD.KEYDETAILID)) return ciFailed("Autoincrementing PRTimDet");
  PRTD.TimesheetID = static_cast<std::int32_t>(PRTH.TimesheetID);
  PRTD.EmployeeID = PRTH.EmployeeID;
  PRTD.BatchID = batch;
  PRTD.RecordType = 2;
  PRTD.RegRate = e.RegularRate;
  PRTD.OvtRate = e.OvertimeRate;
  PRTD.PremiumRate = e.PremiumRate;
  auto either = [](const std::string& v, std::string_view fallback) { return rt::clip(v).empty() ? std::string(fallback) : v; };
  PRTD.CertID = either(d.DQCERTID, e.Certified.view());
  PRTD.WCID = either(d.DQWCID, e.WComp.view());
  PRTD.WCState = either(d.DQWCSTATE, e.WCompState.view());
  PRTD.LiabID = either(d.DQLBID, e.Liability.view());
  PRTD.LBState = either(d.DQLBSTATE, e.LBState.view());
  PRTD.State = either(d.DQSTATE, e.TaxState.view());
  PRTD.UnempState = either(d.DQUNEMPSTATE, e.UnempState.view());
  PRTD.Locality = either(d.DQLOCAL, e.DefaultLocality1.view());
  PRTD.FRTable = d.DQFRINGETABLE != 0 ? d.DQFRINGETABLE : static_cast<std::uint16_t>(e.DefaultUnion);
  // Rates of the state codes only where both code and state are given and the row exists.
  if (!PRTD.WCID.clip().empty() && !PRTD.WCState.clip().empty()) ApplyWCRates(PRTD.record());
  if (!PRTD.LiabID.clip().empty() && !PRTD.LBState.clip().empty()) ApplyLiabilityRates(PRTD.record());
  if (!PRTD.UnempState.clip().empty()) ApplyUnempRates(PRTD.record());
  KeepForcedWCCode(PRTD.record(), e);   // "Force WC Code Match"
  PRTD.Amount = d.DQAMOUNT;
  PRTD.DetailType = d.DQDTYPE == 1 ? "Job" : d.DQDTYPE == 3 ? "Equipment" : "G/L Account";
  if (d.DQDTYPE == 1) {
    PRTD.JobID = d.DQJOBID;
    PRTD.CostCode = d.DQCOSTCODE;
  } else if (d.DQDTYPE == 3) {
    PRTD.EquipmentID = d.DQEQUIPMENT;
    PRTD.CostCategory = d.DQCATEGORY;
  }
  PRTD.GLAccount = ciCut(d.DQGLACCOUNT, 10);
  PRTD.Date = d.DQDATE;
  PRTD.RegHours = d.DQREGHRS;
  PRTD.OvtHours = d.DQOVTHRS;
  PRTD.PremiumHours = d.DQPREMHRS;
  if (!db::add(PRTD.file())) return ciFailed("Inserting PRTimDet");
  return true;
}

bool ciWriteDeduction(const CheckDetailEntry& d) {
  db::clear(PRD.file());
  PRD.DedNumber = d.DQDEDUCTION;
  if (!db::get(PRD.KEYDEDNUMBER)) {
    ui::Message("Ded. " + std::to_string(d.DQDEDUCTION) + " does not exist" + std::to_string(rt::errorCode()),
                "Handcheck Import", ui::Icon::Exclamation);
    return false;
  }
  db::clear(PRHCD.file());
  if (!db::primeAutoNumber(PRHCD.KEYRECORDID)) return ciFailed("Autoincrementing PRHCkDet");
  PRHCD.TimesheetID = PRTH.TimesheetID;
  PRHCD.EmployeeID = PRTH.EmployeeID;
  PRHCD.DedNumber = d.DQDEDUCTION;
  PRHCD.Description = PRD.Description.view();
  PRHCD.Amount = d.DQAMOUNT;
  if (!db::add(PRHCD.file())) return ciFailed("Inserting PRHCkDet");
  return true;
}

bool ciWriteAll(const std::vector<CheckHeaderEntry>& headers, const std::vector<CheckDetailEntry>& details,
                std::uint16_t batch) {
  std::multimap<std::uint32_t, const CheckDetailEntry*> byHeader;
  for (const CheckDetailEntry& d : details) byHeader.emplace(d.DQRECORDID, &d);
  for (const CheckHeaderEntry& h : headers) {
    db::clear(PRE.file());
    PRE.EmployeeID = h.IQEMPLOYEEID;
    if (!db::get(PRE.KEYEMPLOYEEID)) db::clear(PRE.file());
    const PREMP_Record employee = PRE.record();
    db::clear(PRTH.file());
    if (!db::primeAutoNumber(PRTH.KEYTIMESHEETID)) return ciFailed("Autoincrementing PRTimHd");
    PRTH.EmployeeID = h.IQEMPLOYEEID;
    PRTH.BatchID = std::to_string(batch);
    PRTH.Type = "H";
    PRTH.CheckNo = h.IQCHECKNO;
    PRTH.CheckDate = h.IQCHECKDATE;
    PRTH.EndDate = h.IQENDDATE;
    PRTH.NetPay = h.IQNETPAY;
    PRTH.Federal = h.IQFEDTAX;
    PRTH.State = h.IQSTATETAX;
    PRTH.Local = h.IQLOCALTAX;
    PRTH.SocSec = h.IQSOCIALSECURITY;
    PRTH.Medicare = h.IQMEDICARE;
    PRTH.SDI = h.IQDISABILITY;
    PRTH.FICAMatch = h.IQFORCEFICAMATCH == "1" ? 1 : 0;
    if (!db::add(PRTH.file())) return ciFailed("Inserting PRTimHd");
    auto [from, to] = byHeader.equal_range(h.IQRECORDID);
    for (auto it = from; it != to; ++it) {
      const CheckDetailEntry& d = *it->second;
      const bool ok = rt::upper(rt::clip(d.DQTYPE)) == "D" ? ciWriteDeduction(d) : ciWriteLine(d, employee, batch);
      if (!ok) return false;
    }
  }
  return true;
}

}  // namespace

bool WriteImportedHandChecks(const std::vector<CheckHeaderEntry>& headers,
                             const std::vector<CheckDetailEntry>& details, std::uint16_t batch) {
  std::vector<db::File*> files{&PRTH.file(), &PRTD.file(), &PRHCD.file(), &PRE.file(), &PRD.file(),
                               &PRSW.file(), &PRSL.file(), &PRS.file()};
  std::vector<db::File*> opened;
  for (db::File* f : files)
    if (fw::access(*f).Open() == fw::Level::Benign) opened.push_back(f);
  auto close = [&] {
    for (auto it = opened.rbegin(); it != opened.rend(); ++it) fw::access(**it).Close();
  };
  const char* what = "The import of the handchecks";
  if (!fw::BeginChanges({&PRTH.file(), &PRTD.file(), &PRHCD.file()}, 5, what)) {
    close();
    return false;
  }
  if (!ciWriteAll(headers, details, batch)) {
    db::rollback();
    ui::Message("Nothing of the import was kept.  Please correct the cause and import again.", "Handchecks Not Imported",
                ui::Icon::Exclamation);
    close();
    return false;
  }
  const bool committed = fw::CommitChanges(what);
  close();
  return committed;
}

}  // namespace cvnpr
