#include "cvnpr/timesheets/other_pay.h"

#include "cvnpr/timesheets/line_rules.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/framework/file_manager.h"
#include "platform/rt/errors.h"

namespace cvnpr {
namespace {

// Opens a table for the life of one rule (opens are counted).
class OtherPayTableUse {
 public:
  explicit OtherPayTableUse(db::File& f) : f_(f) { fw::access(f_).Open(); }
  ~OtherPayTableUse() { fw::access(f_).Close(); }
  OtherPayTableUse(const OtherPayTableUse&) = delete;
  OtherPayTableUse& operator=(const OtherPayTableUse&) = delete;

 private:
  db::File& f_;
};

// A pay type's state: "No" stands for none.
template <class Field>
bool otherPayStateSet(const Field& f) {
  return !f.blank() && f.clip() != "No";
}

struct OtherPayBuiltIn {
  const char* description;
  std::uint8_t type;
  bool exempt;   // all ten exemptions
  bool tips;
};
constexpr OtherPayBuiltIn kOtherPayBuiltIns[] = {
    {kTaxableOtherPay, 3, false, false},
    {kNonTaxableOtherPay, 4, true, false},
    {kSocialSecurityAdjustment, 3, false, false},
    {kRetainedTips, 3, false, true},
    {kReportedTips, 3, false, true},
};

// The commission rows of the timesheet tied to the line and not paid.
std::vector<std::uint32_t> otherPayTiedRows(std::uint32_t timesheet, std::uint32_t detail) {
  std::vector<std::uint32_t> ids;
  db::clear(ARIC.file());
  ARIC.TimHdID = timesheet;
  if (!db::set(ARIC.KEYTIMHDID, ARIC.KEYTIMHDID)) return ids;
  while (db::next(ARIC.file()) && ARIC.TimHdID == timesheet)
    if (ARIC.TimDetID == detail && ARIC.Paid != 1) ids.push_back(static_cast<std::uint32_t>(ARIC.CommissionID));
  return ids;
}

}  // namespace

bool ReadPayType(std::uint32_t id, PROTHER_Record& out) {
  if (id == 0) return false;
  OtherPayTableUse use(PRO.file());
  db::clear(PRO.file());
  PRO.RecordID = id;
  if (!db::get(PRO.KEYRECORDID)) return false;
  out = PRO.record();
  return true;
}

bool IsTipsType(const PROTHER_Record& p) { return p.Tips == 1; }
bool IsSocialSecurityAdjustment(const PROTHER_Record& p) { return p.Description.clip() == kSocialSecurityAdjustment; }

std::vector<std::string> EnsureBuiltInPayTypes() {
  std::vector<std::string> failures;
  OtherPayTableUse use(PRO.file());
  bool present[std::size(kOtherPayBuiltIns)] = {};
  db::set(PRO.file());
  while (db::next(PRO.file())) {
    for (std::size_t i = 0; i < std::size(kOtherPayBuiltIns); ++i) {
      const OtherPayBuiltIn& b = kOtherPayBuiltIns[i];
      if (PRO.Description.clip() == b.description && (!b.tips || PRO.Tips == 1)) present[i] = true;
    }
  }
  for (std::size_t i = 0; i < std::size(kOtherPayBuiltIns); ++i) {
    if (present[i]) continue;
    const OtherPayBuiltIn& b = kOtherPayBuiltIns[i];
    db::clear(PRO.file());
    if (!db::primeAutoNumber(PRO.KEYRECORDID)) {
      failures.push_back(rt::error() + " AutoIncrementing PROther");
      continue;
    }
    PRO.Description = b.description;
    PRO.TimesheetType = b.type;
    if (b.exempt) {
      PRO.ExemptFedTax = PRO.ExemptStateTax = PRO.ExemptLocalTax = PRO.ExemptSDI = PRO.ExemptFUTA = 1;
      PRO.ExemptSUTA = PRO.ExemptWComp = PRO.ExemptLiability = PRO.ExemptSocialSecurity = PRO.ExemptMedicare = 1;
    }
    if (b.tips) PRO.Tips = 1;
    if (!db::add(PRO.file())) failures.push_back(rt::error() + " Inserting PROther");
  }
  return failures;
}

void ApplyPayTypeExemptions(PRTIMDET_Record& l, const PROTHER_Record& p) {
  const bool nonTaxable = p.TimesheetType == 4, taxable = p.TimesheetType == 3;
  if (nonTaxable || (taxable && p.ExemptWComp == 1)) {
    l.WCID = "";
    l.WCState = "";
  }
  if (nonTaxable || (taxable && p.ExemptLiability == 1)) {
    l.LiabID = "";
    l.LBState = "";
  }
}

bool ApplyPayTypeChoice(PRTIMDET_Record& l, const PROTHER_Record& p) {
  const bool tips = IsTipsType(p);
  if (!tips) l.Tips = rt::Decimal();
  l.RecordType = p.TimesheetType;
  bool ledger = false;
  if (!p.GLAccount.blank() || tips) {
    l.DetailType = "G/L Account";
    l.GLAccount = p.GLAccount;
    ledger = true;
  }
  const std::string d = p.Description.clip();
  if (d != kTaxableOtherPay && d != kNonTaxableOtherPay && p.TimesheetType == 3) {
    if (!p.WCompCode.blank() || otherPayStateSet(p.WCState)) {
      if (!p.WCompCode.blank()) l.WCID = p.WCompCode;
      if (otherPayStateSet(p.WCState)) l.WCState = p.WCState;
      ApplyWCRates(l);
    }
    if (!p.LiabCode.blank() || otherPayStateSet(p.LBState)) {
      if (!p.LiabCode.blank()) l.LiabID = p.LiabCode;
      if (otherPayStateSet(p.LBState)) l.LBState = p.LBState;
      ApplyLiabilityRates(l);
    }
    if (otherPayStateSet(p.UnempState)) {
      l.UnempState = p.UnempState;
      ApplyUnempRates(l);
    }
    if (otherPayStateSet(p.TaxState)) l.State = p.TaxState;
    if (!p.Locality1.blank()) l.Locality = p.Locality1;
    if (!p.Locality2.blank()) l.Locality2 = p.Locality2;
    if (!p.CertID.blank()) l.CertID = p.CertID;
    if (p.FringeTable != 0) l.FRTable = p.FringeTable;
  }
  ApplyPayTypeExemptions(l, p);
  ApplyPayTypeSwitches(l, p);
  return ledger;
}

void ApplyPayTypeSwitches(PRTIMDET_Record& l, const PROTHER_Record& p) {
  l.NoFringes = p.NoFringes;
  l.NoStandardDeductions = p.NoDeductions;
  l.NoVacation = p.NoVacation;
  l.NoSickPay = p.NoSickPay;
  l.NoPension = p.NoPension;
  l.SpecialType = p.SpecialType;
}

void ApplyPayTypeCodes(PRTIMDET_Record& l, const PREMP_Record& e, const PROTHER_Record* p) {
  PROTHER_Record none{};
  const PROTHER_Record& t = p ? *p : none;
  if (t.WCompCode.blank()) l.WCID = e.WComp;
  if (t.WCState.blank()) l.WCState = e.WCompState;
  if (!ApplyWCRates(l)) l.WCEmplrRate = l.WCEmpleRate = 0;
  if (t.LiabCode.blank()) l.LiabID = e.Liability;
  if (t.LBState.blank()) l.LBState = e.LBState;
  if (!ApplyLiabilityRates(l)) l.LBEmplrRate = l.LBEmpleRate = 0;
  if (t.UnempState.blank()) l.UnempState = e.UnempState;
  if (!ApplyUnempRates(l)) l.UnempEmplrRate = l.UnempEmpleRate = 0;
  if (t.TaxState.blank()) l.State = e.TaxState;
  if (t.Locality1.blank()) l.Locality = e.DefaultLocality1;
  if (t.Locality2.blank()) l.Locality2 = e.DefaultLocality2;
  l.Locality3 = e.DefaultLocality3;  // a pay type names two localities; the third is the employee's
  if (t.FringeTable == 0) l.FRTable = e.DefaultUnion;
  l.RegRate = e.RegularRate;
  l.OvtRate = e.OvertimeRate;
  l.EmployeeID = e.EmployeeID;
  if (p) ApplyPayTypeExemptions(l, *p);
}

void SplitOtherPay(PRTIMDET_Record& l, char selectedRate) {
  const rt::Decimal amount = l.Amount.value();
  if (selectedRate == 'O') {
    l.OvtEarnings = amount;
    l.RegEarnings = rt::Decimal();
    l.OvtRate = l.OvtHours.value().isZero() ? 0.0 : amount.toDouble() / l.OvtHours.value().toDouble();
    l.RegRate = 0;
  } else {
    l.RegEarnings = amount;
    l.OvtEarnings = rt::Decimal();
    l.RegRate = l.RegHours.value().isZero() ? 0.0 : amount.toDouble() / l.RegHours.value().toDouble();
    l.OvtRate = 0;
  }
  l.PremiumRate = 0;
}

std::vector<std::string> ReleaseLineCommissionsNamingFailures(std::uint32_t timesheet, std::uint32_t detail) {
  std::vector<std::string> failures;
  OtherPayTableUse use(ARIC.file());
  // the ids first: releasing a row changes the very key the rows are read by
  for (const std::uint32_t id : otherPayTiedRows(timesheet, detail)) {
    db::clear(ARIC.file());
    ARIC.CommissionID = id;
    if (!db::get(ARIC.KEYCOMMISSIONID)) continue;
    ARIC.TimHdID = 0;
    ARIC.TimDetID = 0;
    ARIC.AmountToPay = rt::Decimal();
    if (!db::put(ARIC.file())) failures.push_back(rt::error() + " Saving ARInvc");
  }
  return failures;
}

rt::Decimal SumLineCommissions(std::uint32_t timesheet, std::uint32_t detail) {
  OtherPayTableUse use(ARIC.file());
  rt::Decimal sum;
  db::clear(ARIC.file());
  ARIC.TimHdID = timesheet;
  if (!db::set(ARIC.KEYTIMHDID, ARIC.KEYTIMHDID)) return sum;
  while (db::next(ARIC.file()) && ARIC.TimHdID == timesheet)
    if (ARIC.TimDetID == detail && ARIC.Paid != 1) sum += ARIC.AmountToPay.value();
  return sum;
}

}  // namespace cvnpr
