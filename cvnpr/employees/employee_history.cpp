// The change history of the employee form: the "Auto" row of PREMPHST that lists what a change did
// to the employee and its deductions, or what a new employee was given.
#include <algorithm>
#include <string>
#include <vector>

#include "cvnpr/employees/employee_save.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/framework/file_manager.h"
#include "platform/rt/datetime.h"
#include "platform/rt/picture.h"
#include "platform/rt/strings.h"

namespace cvnpr {
namespace {

constexpr std::size_t kHistMemoSize = 1000;

std::string histPlain(double v) { return rt::Decimal::fromDouble(v).normalized().toString(); }
std::string histPlain(const rt::Decimal& v) { return v.normalized().toString(); }
std::string histPlain(long long v) { return std::to_string(v); }

// Two decimals grouped by commas in a field of `width`, leading blanks removed; a value too wide for
// the field is shown whole.
std::string histMoney(double v, int width, bool sign = false) {
  const std::string pic = std::string("@n") + (sign ? "-" : "") + std::to_string(width) + ".2";
  std::string s = rt::trim(rt::format(v, pic));
  if (s.find('#') != std::string::npos) s = rt::trim(rt::format(v, std::string("@n") + (sign ? "-" : "") + "31.2"));
  return s;
}
std::string histMoney(const rt::Decimal& v, int width, bool sign = false) {
  return histMoney(v.toDouble(), width, sign);
}
std::string histDate(long d) { return d ? rt::trim(rt::format(static_cast<long long>(d), "@d1")) : std::string(); }
std::string histCount(const rt::Decimal& v) { return rt::right(std::to_string(v.toInt()), 2); }

// The marital status a federal withholding table stands for, by its name ("Single" unless the name
// starts with another letter), as the form shows it.
std::string histMarital(std::uint16_t table) {
  const PRTAXTBL_Record keep = PRTT.record();
  fw::access(PRTT.file()).Open();
  db::clear(PRTT);
  PRTT.TableID = table;
  const bool found = db::get(PRTT.KEYTABLEID);
  const std::string name = found ? PRTT.TableName.clip() : std::string();
  fw::access(PRTT.file()).Close();
  PRTT.record() = keep;
  return !name.empty() && name[0] != 'S' ? "Married" : "Single";
}

// The line of a field with added, removed and changed texts: the value in single quotes, the closing
// quote after the period as the history has always written it; some removed texts have no opening quote.
void histQuoted(std::vector<std::string>& out, const char* label, const std::string& oldV, const std::string& newV,
                bool openQuoteOnRemoved = true) {
  if (oldV == newV) return;
  const std::string l(label);
  if (oldV.empty()) out.push_back(l + " of '" + newV + "' was added.");
  else if (newV.empty()) out.push_back(l + (openQuoteOnRemoved ? " of '" : " of ") + oldV + "' was removed.");
  else out.push_back(l + " changed from '" + oldV + "' to '" + newV + ".'");
}
void histNumberQuoted(std::vector<std::string>& out, const char* label, const rt::Decimal& oldV,
                      const rt::Decimal& newV, bool openQuoteOnRemoved = true) {
  if (oldV == newV) return;
  const std::string l(label), o = histPlain(oldV), n = histPlain(newV);
  if (oldV.isZero()) out.push_back(l + " of '" + n + "' was added.");
  else if (newV.isZero()) out.push_back(l + (openQuoteOnRemoved ? " of '" : " of ") + o + "' was removed.");
  else out.push_back(l + " changed from '" + o + "' to '" + n + ".'");
}
// A rate or amount: unquoted, formatted.
void histAmount(std::vector<std::string>& out, const char* label, double oldV, double newV, int width,
                bool alwaysChanged, const char* suffix = "") {
  if (oldV == newV) return;
  const std::string l(label), o = histMoney(oldV, width) + suffix, n = histMoney(newV, width) + suffix;
  if (!alwaysChanged && oldV == 0) out.push_back(l + " of " + n + " was added.");
  else if (!alwaysChanged && newV == 0) out.push_back(l + " of " + o + " was removed.");
  else out.push_back(l + " changed from " + o + " to " + n + ".");
}

std::string histChangesDescription() { return "Changes to Employee (by " + USERID.clip() + ")"; }

// The setting lines of a deduction added (limits in a field of `limitWidth`).
void histDeductionSettings(std::string& memo, const PREMPD_Record& d, int limitWidth) {
  AddHistoryLine(memo, "Deduction Rate set to " + histPlain(static_cast<double>(d.Rate)) + ".");
  if (!d.NotToExceed.value().isZero())
    AddHistoryLine(memo, "Limit per pay period set to " + histMoney(d.NotToExceed.value(), limitWidth) + ".");
  if (!d.MonthlyLimit.value().isZero())
    AddHistoryLine(memo, "Monthly limit set to " + histMoney(d.MonthlyLimit.value(), limitWidth) + ".");
  if (d.DDAccountID != 0)
    AddHistoryLine(memo, "Direct deposit account set to " + histPlain(static_cast<long long>(d.DDAccountID)) + ".");
  if (d.IgnoreExemptFlags == 1) AddHistoryLine(memo, "Ignore Exempt Flags box was Checked");
  if (d.VendorID != 0)
    AddHistoryLine(memo, "Vendor ID for deducted amounts set to " + std::to_string(d.VendorID) + ".");
  if (d.APBatchID != 0)
    AddHistoryLine(memo, "Invoice batch ID for deducted amounts set to " + std::to_string(d.APBatchID) + ".");
  if (d.MatchVendorID != 0)
    AddHistoryLine(memo, "Vendor ID for matched amounts set to " + std::to_string(d.MatchVendorID) + ".");
  if (d.MatchAPBatchID != 0)
    AddHistoryLine(memo, "Invoice batch ID for matched amounts set to " + std::to_string(d.MatchAPBatchID) + ".");
}

std::string histDeductionName(const PREMPD_Record& d) {
  return "Deduction (" + std::to_string(d.DedNumber) + ") " + d.DedDescription.clip();
}

// Starts the row (when none yet) with `text` as its memo, or adds it after an empty line.
void histAppendSection(bool& any, EmployeeHistoryText& row, std::uint16_t employee, const std::string& text) {
  if (!any) {
    any = true;
    row = EmployeeHistoryText{};
    row.employee = employee;
    row.date = rt::today();
    row.description = histChangesDescription();
    row.memo = text.substr(0, kHistMemoSize);
    return;
  }
  AddHistoryLine(row.memo, "");
  AddHistoryLine(row.memo, text);
}

}  // namespace

void AddHistoryLine(std::string& memo, const std::string& line) {
  std::string m = rt::clip(memo);
  m += "\r\n";
  m += line;
  if (m.size() > kHistMemoSize) m.resize(kHistMemoSize);
  memo = m;
}

std::vector<std::string> EmployeeChangeLines(const PREMP_Record& b, const PREMP_Record& n, bool rateWording) {
  std::vector<std::string> out;
  if (b.FullName.clip() != n.FullName.clip())
    out.push_back("Name changed from " + b.FullName.clip() + " to " + n.FullName.clip() + ".");
  histQuoted(out, "Address 1", b.Address1.clip(), n.Address1.clip());
  histQuoted(out, "Address 2", b.Address2.clip(), n.Address2.clip());
  histQuoted(out, "City", b.City.clip(), n.City.clip(), false);
  histQuoted(out, "State", b.State.clip(), n.State.clip());
  histQuoted(out, "Zip", b.Zip.clip(), n.Zip.clip(), false);
  histQuoted(out, "Phone", b.Phone.clip(), n.Phone.clip(), false);
  histQuoted(out, "Email", b.Email.clip(), n.Email.clip(), false);
  histNumberQuoted(out, "Social Security Number", rt::Decimal(static_cast<long>(b.SSN)),
                   rt::Decimal(static_cast<long>(n.SSN)), false);
  if (b.Executive != n.Executive)
    out.push_back(n.Executive ? "Executive Employee status was enabled." : "Executive Employee status was disabled.");
  if (b.TerminationDate != n.TerminationDate) {
    if (b.TerminationDate == 0) out.push_back("Termination Date of " + histDate(n.TerminationDate) + " added.");
    else
      out.push_back("Termination Date changed from " + histDate(b.TerminationDate) + " to " +
                    histDate(n.TerminationDate) + ".");
    if (!n.TerminationReason.clip().empty()) out.push_back(n.TerminationReason.clip());
  }
  if (b.ReHireDate != n.ReHireDate) {
    if (b.ReHireDate == 0) out.push_back("Re-Hire Date of " + histDate(n.ReHireDate) + " added.");
    else out.push_back("Re-Hire Date changed from " + histDate(b.ReHireDate) + " to " + histDate(n.ReHireDate) + ".");
  }
  if (b.TaxTable != n.TaxTable)
    out.push_back("Marital Status changed from " + histMarital(b.TaxTable) + " to " + histMarital(n.TaxTable) + ".");
  histQuoted(out, "Default Tax State", b.TaxState.clip(), n.TaxState.clip());
  histQuoted(out, "Default Work Comp State", b.WCompState.clip(), n.WCompState.clip());
  histQuoted(out, "Default Gen Liability State", b.LBState.clip(), n.LBState.clip());
  histQuoted(out, "Default Unemployment State", b.UnempState.clip(), n.UnempState.clip());
  histQuoted(out, "Default Locality 1", b.DefaultLocality1.clip(), n.DefaultLocality1.clip());
  histQuoted(out, "Default Locality 2", b.DefaultLocality2.clip(), n.DefaultLocality2.clip());
  histQuoted(out, "Default Locality 3", b.DefaultLocality3.clip(), n.DefaultLocality3.clip());
  histQuoted(out, "Residence Locality", b.ResidenceLocality.clip(), n.ResidenceLocality.clip());
  histNumberQuoted(out, "Pay Periods per Year", b.PayPeriods.value(), n.PayPeriods.value());
  histNumberQuoted(out, "Federal Exemptions", b.FedExempt.value(), n.FedExempt.value());
  histNumberQuoted(out, "State Exemptions", b.StateExempt.value(), n.StateExempt.value());
  histQuoted(out, "Default Work Comp Code", b.WComp.clip(), n.WComp.clip());
  histQuoted(out, "Default Gen Liability Code", b.Liability.clip(), n.Liability.clip());
  histQuoted(out, "Default Certified Code", b.Certified.clip(), n.Certified.clip());
  histNumberQuoted(out, "Default Fringe Table", rt::Decimal(static_cast<long>(b.DefaultUnion)),
                   rt::Decimal(static_cast<long>(n.DefaultUnion)));
  histQuoted(out, "Pay Type", b.PayType.clip(), n.PayType.clip());
  histAmount(out, "Regular Rate", b.RegularRate, n.RegularRate, 7, rateWording);
  histAmount(out, "Overtime Rate", b.OvertimeRate, n.OvertimeRate, 7, rateWording);
  histAmount(out, "Premium Rate", b.PremiumRate, n.PremiumRate, 7, rateWording);
  histAmount(out, "Annual Salary", b.YearlySalary.value().toDouble(), n.YearlySalary.value().toDouble(), 19, false);
  histNumberQuoted(out, "Hours Per Pay Period", b.HoursPerPayPeriod.value(), n.HoursPerPayPeriod.value());
  histAmount(out, "Commission Rate", b.CommissionRate, n.CommissionRate, 7, false, "%");
  if (b.FICA != n.FICA) out.push_back(n.FICA ? "Pay FICA box was checked." : "Pay FICA box was unchecked.");
  if (b.DirectDeposit != n.DirectDeposit)
    out.push_back(n.DirectDeposit ? "Direct Deposit was turned on." : "Direct Deposit was turned off.");
  return out;
}

bool BuildEmployeeChangeHistory(const EmployeeOpeningImage& before, const PREMP_Record& now,
                                const std::vector<PREMPD_Record>& deductionsNow, bool rateWording,
                                EmployeeHistoryText& row) {
  const PREMP_Record& b = before.employee;
  bool any = false;
  const std::vector<std::string> lines = EmployeeChangeLines(b, now, rateWording);
  const bool otherRates = b.Rate4 != now.Rate4 || b.Rate5 != now.Rate5 || b.Rate6 != now.Rate6 ||
                          b.Rate7 != now.Rate7 || b.Rate8 != now.Rate8 || b.Rate9 != now.Rate9;
  if (!lines.empty() || otherRates) {
    any = true;
    row = EmployeeHistoryText{};
    row.employee = now.EmployeeID;
    row.date = rt::today();
    row.description = histChangesDescription();
    row.memo = "List of Changes:";
    if (b.RegularRate != now.RegularRate) row.newWage = rt::Decimal::fromDouble(now.RegularRate, 2);
    if (!(b.YearlySalary.value() == now.YearlySalary.value())) row.newWage = now.YearlySalary.value();
    for (const std::string& l : lines) AddHistoryLine(row.memo, l);
  }

  // Deductions: each row of now against its row at opening; rows left over were removed.
  std::vector<PREMPD_Record> left = before.deductions;
  for (const PREMPD_Record& d : deductionsNow) {
    auto it = std::find_if(left.begin(), left.end(), [&](const PREMPD_Record& o) { return o.DedNumber == d.DedNumber; });
    if (it == left.end()) {
      std::string text = histDeductionName(d) + " added with the following settings:";
      histAppendSection(any, row, now.EmployeeID, text);
      histDeductionSettings(row.memo, d, 7);
      continue;
    }
    const PREMPD_Record& o = *it;
    std::string list;
    auto add = [&list](const std::string& t) { list += "\r\n" + t; };
    if (o.Rate != d.Rate)
      add("Deduction Rate changed from " + histMoney(static_cast<double>(o.Rate), 15, true) + " to " +
          histMoney(static_cast<double>(d.Rate), 15, true) + ".");
    if (!(o.NotToExceed.value() == d.NotToExceed.value()))
      add("Limit per pay period changed from " + histMoney(o.NotToExceed.value(), 15, true) + " to " +
          histMoney(d.NotToExceed.value(), 15, true) + ".");
    if (!(o.MonthlyLimit.value() == d.MonthlyLimit.value()))
      add("Monthly limit changed from " + histMoney(o.MonthlyLimit.value(), 15, true) + " to " +
          histMoney(d.MonthlyLimit.value(), 15, true) + ".");
    if (o.IgnoreExemptFlags != d.IgnoreExemptFlags)
      add(std::string("Ignore Exempt Flags box was") + (d.IgnoreExemptFlags == 1 ? " Checked." : " Unchecked."));
    if (o.DDAccountID != d.DDAccountID)
      add("Direct deposit account changed from " + std::to_string(o.DDAccountID) + " to " +
          std::to_string(d.DDAccountID) + ".");
    if (o.VendorID != d.VendorID)
      add("Vendor ID for deducted amounts changed from " + std::to_string(o.VendorID) + " to " +
          std::to_string(d.VendorID) + ".");
    if (o.APBatchID != d.APBatchID)
      add("Invoice batch ID for deducted amounts changed from " + std::to_string(o.APBatchID) + " to " +
          std::to_string(d.APBatchID) + ".");
    if (o.MatchVendorID != d.MatchVendorID)
      add("Vendor ID for matched amounts changed from " + std::to_string(o.MatchVendorID) + " to " +
          std::to_string(d.MatchVendorID) + ".");
    if (o.MatchAPBatchID != d.MatchAPBatchID)
      add("Invoice batch ID for matched amounts changed from " + std::to_string(o.MatchAPBatchID) + " to " +
          std::to_string(d.MatchAPBatchID) + ".");
    if (!list.empty()) {
      const std::string text = "List of Changes to " + histDeductionName(d) + ":" + list;
      histAppendSection(any, row, now.EmployeeID, text);
    }
    left.erase(it);
  }
  for (const PREMPD_Record& o : left) histAppendSection(any, row, now.EmployeeID, histDeductionName(o) + " removed.");
  return any;
}

EmployeeHistoryText BuildNewEmployeeHistory(const PREMP_Record& e, const std::vector<PREMPD_Record>& deductions) {
  EmployeeHistoryText row;
  row.employee = e.EmployeeID;
  row.date = rt::today();
  const std::string pay = e.PayType.clip();
  if (pay == "Hourly") row.newWage = rt::Decimal::fromDouble(e.RegularRate, 2);
  else if (pay == "Salary") row.newWage = e.YearlySalary.value();
  else if (pay == "Commission") row.newWage = rt::Decimal::fromDouble(e.CommissionRate, 2);
  row.description = "New Employee entered by " + USERID.clip();
  std::string& m = row.memo;
  m = e.FullName.clip();
  AddHistoryLine(m, e.Address1.clip());
  AddHistoryLine(m, e.Address2.clip());
  AddHistoryLine(m, e.City.clip() + ", " + e.State.clip() + " " + e.Zip.clip());
  AddHistoryLine(m, "");
  AddHistoryLine(m, "Phone: " + e.Phone.clip());
  AddHistoryLine(m, "Email " + e.Email.clip());
  AddHistoryLine(m, "Social Security: " + std::to_string(static_cast<long>(e.SSN)));
  AddHistoryLine(m, "Marital Status: " + histMarital(e.TaxTable));
  AddHistoryLine(m, "Federal Exemptions: " + histCount(e.FedExempt.value()));
  AddHistoryLine(m, "State Exemptions: " + histCount(e.StateExempt.value()));
  if (e.HireDate) AddHistoryLine(m, "Hire Date: " + histDate(e.HireDate));
  const std::pair<const char*, std::string> states[] = {
      {"Tax State: ", e.TaxState.clip()},          {"Work Comp State: ", e.WCompState.clip()},
      {"Gen Liability State: ", e.LBState.clip()}, {"Unemployment State: ", e.UnempState.clip()},
      {"Local 1: ", e.DefaultLocality1.clip()},    {"Local 2: ", e.DefaultLocality2.clip()},
      {"Local 3: ", e.DefaultLocality3.clip()}};
  for (const auto& [label, v] : states)
    if (!v.empty()) AddHistoryLine(m, label + v);
  if (!e.PayPeriods.value().isZero()) AddHistoryLine(m, "Pay Periods: " + histPlain(e.PayPeriods.value()));
  if (pay == "Hourly") {
    AddHistoryLine(m, "Pay Type: Hourly");
    AddHistoryLine(m, "Regular Rate: " + histMoney(static_cast<double>(e.RegularRate), 7));
    AddHistoryLine(m, "Overtime Rate: " + histMoney(static_cast<double>(e.OvertimeRate), 7));
    AddHistoryLine(m, "Premium Rate: " + histMoney(static_cast<double>(e.PremiumRate), 7));
  } else if (pay == "Salary") {
    AddHistoryLine(m, "Pay Type: Salary");
    AddHistoryLine(m, "Annual Salary: " + histMoney(e.YearlySalary.value(), 15));
  } else if (pay == "Commission") {
    AddHistoryLine(m, "Pay Type: Commission");
    AddHistoryLine(m, "Commission Rate: " + histMoney(static_cast<double>(e.CommissionRate), 7));
  } else if (pay == "Piecework") {
    AddHistoryLine(m, "Pay Type: Piecework");
  }
  for (const PREMPD_Record& d : deductions) {
    AddHistoryLine(m, "");
    AddHistoryLine(m, histDeductionName(d) + " added with the following settings:");
    histDeductionSettings(m, d, 15);
  }
  return row;
}

bool WriteEmployeeHistory(const EmployeeHistoryText& row) {
  db::clear(PREH);
  if (!db::primeAutoNumber(PREH.KEYRECORDID)) return false;
  PREH.EmployeeID = row.employee;
  PREH.Date = row.date;
  PREH.Type = row.type;
  PREH.NewWage = row.newWage;
  PREH.Description = row.description;
  PREH.Memo = row.memo;
  PREH.UserID = USERID.clip();
  return db::add(PREH);
}

}  // namespace cvnpr
