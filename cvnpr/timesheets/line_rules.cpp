#include "cvnpr/timesheets/line_rules.h"

#include <algorithm>

#include "cvnpr/timesheets/other_pay.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/framework/file_manager.h"
#include "platform/suite/job_costs.h"

namespace cvnpr {
namespace {

// Opens a lookup table for the life of a rule and closes it again (opens are counted).
class LineRuleTableUse {
 public:
  explicit LineRuleTableUse(db::File& f) : f_(f) { fw::access(f_).Open(); }
  ~LineRuleTableUse() { fw::access(f_).Close(); }
  LineRuleTableUse(const LineRuleTableUse&) = delete;
  LineRuleTableUse& operator=(const LineRuleTableUse&) = delete;

 private:
  db::File& f_;
};

std::string lineRuleClip(std::string_view s) {
  std::size_t n = s.size();
  while (n > 0 && (s[n - 1] == ' ' || s[n - 1] == '\0')) --n;
  return std::string(s.substr(0, n));
}

// A prevailing rate raises the line's rate only when the employee's own rate is lower.
void lineRuleRaise(double& lineRate, double employeeRate, double prevailing) {
  if (employeeRate < prevailing) lineRate = prevailing;
}

bool lineRuleReadJob(std::string_view job) {
  db::clear(JCH.file());
  JCH.JobID = job;
  return !lineRuleClip(job).empty() && db::get(JCH.KEYJOBID);
}

bool lineRuleReadCost(std::string_view job, std::string_view code) {
  db::clear(JCC.file());
  JCC.RecordID = JobCostRecordID(job, code, ::data::costCodeLength());
  return db::get(JCC.KEYRECORDID);
}

}  // namespace

bool ApplyWCRates(PRTIMDET_Record& l) {
  LineRuleTableUse use(PRSW.file());
  db::clear(PRSW.file());
  PRSW.StateID = l.WCState.view();
  PRSW.WCID = l.WCID.view();
  if (!db::get(PRSW.KEYSTATEWCID)) return false;
  l.WCEmplrRate = PRSW.EmployerRate;
  l.WCEmpleRate = PRSW.EmployeeRate;
  return true;
}

bool ApplyLiabilityRates(PRTIMDET_Record& l) {
  LineRuleTableUse use(PRSL.file());
  db::clear(PRSL.file());
  PRSL.StateID = l.LBState.view();
  PRSL.LBID = l.LiabID.view();
  if (!db::get(PRSL.KEYSTATELBID)) return false;
  l.LBEmplrRate = PRSL.EmployerRate;
  l.LBEmpleRate = PRSL.EmployeeRate;
  return true;
}

bool ApplyUnempRates(PRTIMDET_Record& l) {
  LineRuleTableUse use(PRS.file());
  db::clear(PRS.file());
  PRS.StateID = l.UnempState.view();
  if (!db::get(PRS.KEYSTATEID)) return false;
  l.UnempEmplrRate = PRS.UnempEmployerRate;
  l.UnempEmpleRate = PRS.UnempEmployeeRate;
  return true;
}

void TakeEmployeeLineCodes(PRTIMDET_Record& l, const PREMP_Record& e) {
  l.WCID = e.WComp;
  l.WCState = e.WCompState;
  l.LiabID = e.Liability;
  l.LBState = e.LBState;
  l.UnempState = e.UnempState;
  l.State = e.TaxState;
  l.Locality = e.DefaultLocality1;
  l.Locality2 = e.DefaultLocality2;
  l.Locality3 = e.DefaultLocality3;
  l.FRTable = e.DefaultUnion;
}

void KeepForcedWCCode(PRTIMDET_Record& l, const PREMP_Record& e) {
  if (e.WCExempt != 1 || l.WCID.blank()) return;
  if (l.WCID.view() == e.WComp.view() && l.WCState.view() == e.WCompState.view()) return;
  l.WCID = e.WComp;
  l.WCState = e.WCompState;
  if (l.WCID.blank() || !ApplyWCRates(l)) l.WCEmplrRate = l.WCEmpleRate = 0;
}

bool ReadLineEmployee(std::uint16_t employee, PREMP_Record& out) {
  LineRuleTableUse use(PRE.file());
  const PREMP_Record kept = PRE.record();
  db::clear(PRE.file());
  PRE.EmployeeID = employee;
  const bool found = employee != 0 && db::get(PRE.KEYEMPLOYEEID);
  if (found) out = PRE.record();
  PRE.record() = kept;
  return found;
}

void ApplyJobWCLiability(PRTIMDET_Record& l, const PREMP_Record& e, const JCCOST_Record& cost,
                         const JCHEADER_Record& job) {
  if (job.ClearWCLiab == 1) {
    l.WCID = "";
    l.WCState = "";
    l.LiabID = "";
    l.LBState = "";
    l.WCEmplrRate = l.WCEmpleRate = l.LBEmplrRate = l.LBEmpleRate = 0;
  } else {
    if (!cost.WCID.blank() && e.WCExempt == 0) l.WCID = cost.WCID;
    if (!cost.LiabID.blank()) l.LiabID = cost.LiabID;
  }
}

void ApplyEmployeeCodes(PRTIMDET_Record& l, const PREMP_Record& e, const LineRuleSettings& s) {
  l.WCID = e.WComp;
  l.WCState = e.WCompState;
  if (!ApplyWCRates(l)) l.WCEmplrRate = l.WCEmpleRate = 0;
  l.LiabID = e.Liability;
  l.LBState = e.LBState;
  if (!ApplyLiabilityRates(l)) l.LBEmplrRate = l.LBEmpleRate = 0;
  if (l.UnempState.view() != e.UnempState.view()) {
    l.UnempState = e.UnempState;
    if (!ApplyUnempRates(l)) l.UnempEmplrRate = l.UnempEmpleRate = 0;
  }
  l.State = e.TaxState;
  l.Locality = e.DefaultLocality1;
  l.Locality2 = e.DefaultLocality2;
  l.Locality3 = e.DefaultLocality3;
  l.FRTable = e.DefaultUnion;
  l.RegRate = e.RegularRate;
  l.OvtRate = e.OvertimeRate;
  l.EmployeeID = e.EmployeeID;
  if (!s.noCertifiedDefault) l.CertID = e.Certified;
  LineRuleTableUse use(PRSH.file());
  if (db::records(PRSH.file()) > 0) {
    l.Shift = e.Shift;
    ApplyShiftRates(l, e);
  }
}

bool ApplyCostCodeDefaults(PRTIMDET_Record& l, const PREMP_Record& e, const LineRuleSettings& s, std::string* unit) {
  LineRuleTableUse useCost(JCC.file()), useJob(JCH.file());
  if (!lineRuleReadCost(l.JobID.view(), l.CostCode.view())) return false;
  const JCCOST_Record cost = JCC.record();
  // a job that has no record of its own (deleted meanwhile) overrides nothing
  if (!lineRuleReadJob(l.JobID.view())) db::clear(JCH.file());
  const JCHEADER_Record job = JCH.record();

  if (s.otherPay) ApplyPayTypeCodes(l, e, s.payType);
  else ApplyEmployeeCodes(l, e, s);
  ApplyJobWCLiability(l, e, cost, job);
  if (s.piecework && !s.otherPay) {
    if (unit) *unit = cost.UnitOfMeasure.clip();
    LineRuleTableUse usePiece(JCPW.file());
    db::clear(JCPW.file());
    JCPW.CostRecordID = cost.RecordID;
    JCPW.EmployeeID = e.EmployeeID;
    if (db::get(JCPW.KEYJOBEMPLOYEE)) l.RegRate = JCPW.Rate;
    else if (!cost.PieceRate.value().isZero()) l.RegRate = cost.PieceRate.value().toDouble();
  }
  if (job.Certified == 1) l.CertID = !cost.CertID.blank() ? cost.CertID : e.Certified;
  if (cost.UnionTable != 0) l.FRTable = cost.UnionTable;
  ApplyPrevailingRates(l, e, s.rateSource, cost.UnionTable, job.KeepPremiumRate != 0);

  l.State = !job.TaxState.blank() ? job.TaxState : e.TaxState;
  l.UnempState = !job.UnempState.blank() ? job.UnempState : e.UnempState;
  l.WCState = !job.WCState.blank() && e.WCExempt == 0 ? job.WCState : e.WCompState;
  l.LBState = !job.LBState.blank() ? job.LBState : e.LBState;
  if (e.NoLocalOverride == 0) {
    l.Locality = !job.Locality1.blank() ? job.Locality1 : e.DefaultLocality1;
    l.Locality2 = !job.Locality2.blank() ? job.Locality2 : e.DefaultLocality2;
    l.Locality3 = !job.Locality3.blank() ? job.Locality3 : e.DefaultLocality3;
  }
  if (s.otherPay) {
    if (s.payType) ApplyPayTypeExemptions(l, *s.payType);
    if (!l.WCID.blank()) ApplyWCRates(l);
    if (!l.LiabID.blank()) ApplyLiabilityRates(l);
    if (!l.UnempState.blank()) ApplyUnempRates(l);
    return true;
  }
  ApplyWCRates(l);
  ApplyLiabilityRates(l);
  ApplyUnempRates(l);
  return true;
}

void ApplyPrevailingRates(PRTIMDET_Record& l, const PREMP_Record& e, char rateSource, std::uint16_t costUnionTable,
                          bool keepPremium) {
  double reg = l.RegRate, ovt = l.OvtRate, prem = l.PremiumRate;
  if (rateSource == 'J') {
    bool fringeSet = false;
    if (!l.CertID.blank()) {
      LineRuleTableUse use(JCW.file());
      db::clear(JCW.file());
      JCW.JobID = l.JobID.view();
      JCW.CertID = l.CertID.view();
      if (db::get(JCW.KEYJOBCERT)) {
        lineRuleRaise(reg, e.RegularRate, JCW.RegularRate);
        lineRuleRaise(ovt, e.OvertimeRate, JCW.OvertimeRate);
        if (!keepPremium) lineRuleRaise(prem, e.PremiumRate, JCW.PremiumRate);
        LineRuleTableUse useUnion(PRUT.file());
        if (lineRuleClip(JCW.FringeSource.view()) == "J") {
          db::clear(PRUT.file());
          PRUT.JobID = l.JobID.view();
          PRUT.CertifiedCraft = l.CertID.view();
          if (db::get(PRUT.KEYJOBCERT)) {
            l.FRTable = PRUT.TableID;
            fringeSet = true;
          }
        }
        if (!fringeSet && JCW.UnionTable != 0) {
          l.FRTable = JCW.UnionTable;
          fringeSet = true;
        }
      }
    }
    if (!fringeSet && costUnionTable != 0) {
      LineRuleTableUse use(PRUT.file());
      db::clear(PRUT.file());
      PRUT.TableID = costUnionTable;
      if (db::get(PRUT.KEYTABLEID)) {
        l.FRTable = costUnionTable;
        lineRuleRaise(reg, e.RegularRate, PRUT.RegularRate);
        lineRuleRaise(ovt, e.OvertimeRate, PRUT.OvertimeRate);
        if (!keepPremium) lineRuleRaise(prem, e.PremiumRate, PRUT.PremiumRate);
      }
    }
  } else if (rateSource == 'C' && !l.CertID.blank()) {
    LineRuleTableUse use(PRC.file());
    db::clear(PRC.file());
    PRC.CertifiedID = l.CertID.view();
    if (db::get(PRC.KEYCERTIFIEDID)) {
      lineRuleRaise(reg, e.RegularRate, PRC.RegularRate);
      lineRuleRaise(ovt, e.OvertimeRate, PRC.OvertimeRate);
      if (!keepPremium) lineRuleRaise(prem, e.PremiumRate, PRC.PremiumRate);
    }
  }
  l.RegRate = reg;
  l.OvtRate = ovt;
  l.PremiumRate = prem;
}

bool ApplyUnionTableRates(PRTIMDET_Record& l) {
  if (l.FRTable == 0) return false;
  LineRuleTableUse use(PRUT.file());
  db::clear(PRUT.file());
  PRUT.TableID = l.FRTable;
  if (!db::get(PRUT.KEYTABLEID) || !(l.RegRate < PRUT.RegularRate)) return false;
  l.RegRate = PRUT.RegularRate;
  l.OvtRate = PRUT.OvertimeRate;
  return true;
}

void ApplyShiftRates(PRTIMDET_Record& l, const PREMP_Record& e) {
  LineRuleTableUse use(PRSH.file());
  db::clear(PRSH.file());
  PRSH.ShiftID = l.Shift.view();
  const double er[3] = {e.RegularRate, e.OvertimeRate, e.PremiumRate};
  double lr[3] = {l.RegRate, l.OvtRate, l.PremiumRate};
  if (l.Shift.blank() || !db::get(PRSH.KEYSHIFTID)) {
    for (int i = 0; i < 3; ++i) lr[i] = er[i];
  } else {
    const double amount[3] = {PRSH.RegularAmount.value().toDouble(), PRSH.OvertimeAmount.value().toDouble(),
                              PRSH.PremiumAmount.value().toDouble()};
    for (int i = 0; i < 3; ++i) {
      switch (PRSH.Type) {
        case 0:
          if (er[i] != 0) lr[i] = er[i] + amount[i];
          break;
        case 1:
          if (er[i] != 0) lr[i] = er[i] * (PRSH.Percent + 100) / 100;
          break;
        case 2: lr[i] = amount[i]; break;
        default: break;
      }
    }
  }
  l.RegRate = lr[0];
  l.OvtRate = lr[1];
  l.PremiumRate = lr[2];
}

void ApplyCraftRates(PRTIMDET_Record& l, const PREMP_Record& e, char rateSource, bool keepPremium) {
  if (rateSource == 'J') {
    if (l.CertID.blank()) {
      l.RegRate = e.RegularRate;
      l.OvtRate = e.OvertimeRate;
      l.FRTable = e.DefaultUnion;
      return;
    }
    LineRuleTableUse use(JCW.file());
    db::clear(JCW.file());
    JCW.JobID = l.JobID.view();
    JCW.CertID = l.CertID.view();
    if (!db::get(JCW.KEYJOBCERT)) return;
    const double wageReg = JCW.RegularRate, wageOvt = JCW.OvertimeRate;
    const double empReg = e.RegularRate, empOvt = e.OvertimeRate;
    l.RegRate = wageReg > empReg ? wageReg : empReg;
    l.OvtRate = wageOvt > empOvt ? wageOvt : empOvt;
    if (lineRuleClip(JCW.FringeSource.view()) == "J") {
      LineRuleTableUse useUnion(PRUT.file());
      db::clear(PRUT.file());
      PRUT.JobID = l.JobID.view();
      PRUT.CertifiedCraft = l.CertID.view();
      if (db::get(PRUT.KEYJOBCERT)) l.FRTable = PRUT.TableID;
    } else if (JCW.UnionTable != 0) {
      l.FRTable = JCW.UnionTable;
    }
  } else if (rateSource == 'C' && !l.CertID.blank()) {
    LineRuleTableUse use(PRC.file());
    db::clear(PRC.file());
    PRC.CertifiedID = l.CertID.view();
    if (!db::get(PRC.KEYCERTIFIEDID)) return;
    if (PRC.RegularRate > e.RegularRate) l.RegRate = PRC.RegularRate;
    if (PRC.OvertimeRate > e.OvertimeRate) l.OvtRate = PRC.OvertimeRate;
    if (!keepPremium && PRC.PremiumRate > e.PremiumRate) l.PremiumRate = PRC.PremiumRate;
  }
}

void SplitSalaryAmount(PRTIMDET_Record& l) {
  const rt::Decimal amount = l.Amount.value();
  const rt::Decimal hours[3] = {l.RegHours.value(), l.OvtHours.value(), l.PremiumHours.value()};
  rt::Decimal pay[3];
  const rt::Decimal total = hours[0] + hours[1] + hours[2];
  if (total.isZero()) {
    pay[0] = amount;
  } else {
    const double rate = amount.toDouble() / total.toDouble();
    l.RegRate = l.OvtRate = l.PremiumRate = rate;
    rt::Decimal rest = amount, left = total;
    for (int i = 0; i < 3; ++i) {
      pay[i] = left == hours[i] ? rest : rt::Decimal::fromDouble(hours[i].toDouble() * rate, 2);
      rest = rest - pay[i];
      left = left - hours[i];
    }
  }
  l.RegEarnings = pay[0];
  l.OvtEarnings = pay[1];
  l.PremiumEarnings = pay[2];
}

// ---- distribution text ----------------------------------------------------------------------------

std::string JobCostRecordID(std::string_view job, std::string_view costCode, int codeLen) {
  return suite::JobCostRecordID(job, costCode, codeLen);
}

std::string CompleteJobID(std::string_view typed, int idLen) {
  std::string s = lineRuleClip(typed);
  if (!s.empty() && static_cast<int>(s.size()) < idLen) s.resize(static_cast<std::size_t>(idLen), '0');
  return s;
}

std::string CompleteAccount(std::string_view typed, int totalLen) { return CompleteJobID(typed, totalLen); }

std::string CompleteCostCode(std::string_view typed, int codeLen) { return suite::CompleteCostCode(typed, codeLen); }

ControlAccountRole FindControlAccount(std::string_view account, const ControlAccounts& accounts) {
  static constexpr const char* kLineRuleRoles[12][2] = {
      {"Accounts Payable", "Accounts Payable Ledger"},
      {"Subcontracts Payable", "Accounts Payable Ledger"},
      {"Retention Payable", "Accounts Payable Ledger"},
      {"Accounts Receivable", "Accounts Receivable Ledger"},
      {"Retention Receivable", "Accounts Receivable Ledger"},
      {"Labor Costs on Open Jobs", "Job Cost Ledger"},
      {"Material Costs on Open Jobs", "Job Cost Ledger"},
      {"Subcontract Costs on Open Jobs", "Job Cost Ledger"},
      {"Equipment Costs on Open Jobs", "Job Cost Ledger"},
      {"General Costs on Open Jobs", "Job Cost Ledger"},
      {"Burden Costs on Open Jobs", "Job Cost Ledger"},
      {"Job Income on Open Jobs", "Job Cost Ledger"},
  };
  const std::string a = lineRuleClip(account);
  if (a.empty()) return {};
  for (std::size_t i = 0; i < accounts.size(); ++i)
    if (lineRuleClip(accounts[i]) == a) return {kLineRuleRoles[i][0], kLineRuleRoles[i][1]};
  return {};
}

std::string ControlAccountText(const ControlAccountRole& r) {
  const std::string ledger = r.ledger ? r.ledger : "";
  return std::string("You have entered an account number which|is currently set up as a Control Account|for ") +
         (r.role ? r.role : "") + ".||If you post directly to this account, by-|passing the " + ledger +
         ", |you run the risk of losing the balance |between the General Ledger and the |" + ledger + "!";
}

bool ChargesAccrual(std::string_view detailType, std::string_view account, std::string_view costCode,
                    std::string_view accrualAccount, std::string_view accrualCostCode) {
  const std::string kind = lineRuleClip(detailType);
  if (kind == "G/L Account") {
    const std::string a = lineRuleClip(accrualAccount);
    return !a.empty() && lineRuleClip(account) == a;
  }
  if (kind == "Job") {
    const std::string c = lineRuleClip(accrualCostCode);
    return !c.empty() && lineRuleClip(costCode) == c;
  }
  return false;
}

bool AccrualOvercharged(const rt::Decimal& accrued, std::string_view accrualType, const rt::Decimal& hours) {
  return !accrued.isZero() && lineRuleClip(accrualType) == "H" && accrued < hours;
}

std::string PlainNumber(const rt::Decimal& v) { return v.toString(); }

bool OverBudget(const rt::Decimal& budget, const rt::Decimal& costToDate, const rt::Decimal& pay) {
  return !budget.isZero() && budget < costToDate + pay;
}

}  // namespace cvnpr
