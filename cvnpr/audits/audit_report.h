// The run every audit report shares, on the report kit: the setting found by its id, the kind's
// parameter lines in the footer and the export, the export's head, and the cells and values of the
// eleven sums and the rates of a code.
#pragma once

#include <string>
#include <vector>

#include "cvnpr/audits/audit_kind.h"
#include "platform/framework/report_run.h"

namespace report {
class Report;
}

namespace cvnpr::audit {

// What a code row shows besides its sums: the description (with the state's own code for it) and
// the state's rates.
struct CodeLine {
  std::string description;
  rt::Decimal employerRate, employeeRate;   // percentages, three places
};

// The seven pay figures of the audit by job and the overtime reports: regular, overtime and premium
// hours, regular and overtime earnings, the gross amount and the straight-time value of the hours.
struct PaySums {
  rt::Decimal regHours, ovtHours, premHours, regEarnings, ovtEarnings, amount, straight;
  // The line in PRDET. A line paid as an amount (record type 3, or no hours' earnings) is regular,
  // straight-time pay; otherwise its hours at its regular rate are its straight time. The overtime
  // reports count premium earnings with overtime (and a line with premium earnings only as hours' pay);
  // the audit by job leaves them in the gross amount alone.
  void Add(bool premiumAsOvertime);
  void Add(const PaySums& s);
  bool IsZero() const;
  void Set(report::Report& r) const;   // REGHOURS, OVTHOURS, DBLHOURS, REGEARNINGS, OVTEARNINGS, AMOUNT, STRAIGHT
  std::string Cells() const;           // the seven export cells
};

// A cost code's description on a job: the job's cost row of that code (of any type), its first 30
// characters; blank when the job has no such row.
std::string CostDescription(const std::string& job, const std::string& costCode);
// The key a line is totalled under within its job: a job line's cost code proper, a "G/L Account"
// line's first 10 characters of its account, blank for other lines (the line in PRDET).
std::string CostKey();

class AuditRun : public fw::SettingReportRun {
 public:
  AuditRun(const Policy& p, const char* label, const char* procedure, fw::ReportOutput& out, unsigned long id);
  const Policy& policy;

  void OpenReport(report::Report& r) override;
  void PrintSetting(report::Report& r) final;
  void NothingToPrint(std::string& title, std::string& text) override;

 protected:
  virtual void Body(report::Report& r) = 0;
  // The export's head: company, title, an empty line, the caption lines.
  void ExportHead(const std::string& title, const std::vector<std::string>& captions);
  void Export(const std::string& line) { exportLines.push_back(line); }
  // The sums and rates of a row into the report's values.
  void SetSums(report::Report& r, const Sums& s);
  void SetRates(report::Report& r, const CodeLine& c);
  // A code's description and the state's rates; the "Rate not found" warning when the code has
  // amounts and the state no rates for it.
  CodeLine Code(const std::string& stateId, const std::string& code, const std::string& stateName, const Sums& s);
  // Export cells: the nine values and the four tax cells (rates with them, or empty when c is null).
  std::string ValueCells(const Sums& s, const CodeLine* c);
  std::string TotalCells(const Sums& s) { return ValueCells(s, nullptr); }
  static std::string DateCell(long date);
};

// The setting id REPORTFILTER holds (0 when it holds no number).
unsigned long SettingIdOfFilter();

// The report procedure: rights, the report kit, the run of the setting REPORTFILTER names.
bool BeginAudit(fw::ReportOutput& out, unsigned long& id);
void EndAudit(fw::ReportOutput& out);

template <class Run>
void RunAudit(const Policy& p) {
  fw::ReportOutput out;
  unsigned long id = 0;
  if (!BeginAudit(out, id)) return;
  {
    Run run(p, out, id);
    run.Run();
  }
  EndAudit(out);
}

}  // namespace cvnpr::audit
