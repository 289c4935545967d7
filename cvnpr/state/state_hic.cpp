// The health insurance contribution report (PrintStateEndofQuarter5) on the state frame: per state,
// each employee's gross wages of the period split into wages subject to the contribution and wages
// not subject to it under the setting's annual limit; and the smoke cases of layouts 4 and 5.
#include <algorithm>
#include <string>
#include <vector>

#include "cvnpr/checks/demo_year.h"
#include "cvnpr/frame/user_rights.h"
#include "cvnpr/quarter/quarter_data.h"
#include "cvnpr/state/state_frame.h"
#include "cvnpr/state/state_layouts.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/framework/file_manager.h"
#include "platform/report/engine.h"
#include "platform/rt/errors.h"
#include "platform/rt/files.h"
#include "platform/rt/strings.h"

CVN_USE_REPORT_TEMPLATES(cvnprst_hic);

namespace cvnpr {

using rt::Decimal;

Decimal HicLimit(const Decimal& setting) { return setting.isZero() ? Decimal(99999999) : setting; }

HicSplit SplitHicWages(const Decimal& periodGross, const Decimal& yearGross, const Decimal& limit) {
  const double prior = (yearGross - periodGross).toDouble();
  const double l = limit.toDouble();
  if (l <= prior) return {Decimal(), periodGross};
  if (yearGross < limit) return {periodGross, Decimal()};
  const Decimal subject = Decimal::fromDouble(l - prior, 2);
  return {subject, periodGross - subject};
}

namespace {

class StunHicReport : public StateQuarterReport {
 public:
  using StateQuarterReport::StateQuarterReport;

 protected:
  std::string AllStatesLine() const override { return "Gross Wages figure includes wages earned in ALL STATES"; }
  bool AllStatesLineFirst() const override { return true; }

  void PrintState(report::Report& r, const StateRow& s, const std::vector<StateEntry*>& rows) override {
    const Decimal limit = HicLimit(PRLIM.RefFrom.value());
    std::string title;
    if (period_.mode == 5)
      title = s.STATENAME + " Health Insurance Contribution Report for Current Month to Date";
    else if (period_.range())
      title = "State (" + s.STATENAME + ") Health Insurance Contribution Report";
    else
      title = s.STATENAME + " Health Insurance Contribution Report  -  " + period_.quarterLabel;
    const bool any = std::any_of(Entries().begin(), Entries().end(),
                                 [&](const StateEntry& e) { return e.STATEID == s.STATEID && e.HasFigures(); });
    if (any) {
      ExportLine(COMPANYNAME.clip());
      ExportLine(title);
      ExportLine("");
      ExportLine("Employee\t\t\t\t\t\tWages Subject\tWages Not");
      ExportLine("Name\tID\tSSN\tGross Wages\tOther Pay\tDeductions\tto HIC\tSubject to HIC");
    }
    Decimal totGross, totOther, totDed, totSubject, totNot;
    if (!rows.empty()) r.setValue("REPORTSTATETITLE", title);
    for (const StateEntry* e : rows) {
      const HicSplit split = SplitHicWages(e->QTDSTATEGROSS, e->YTDSTATEGROSS, limit);
      r.setValue("EMQ:EMPLOYEENAME", e->EMPLOYEENAME);
      r.setValue("EMQ:EMPLOYEEID", static_cast<long long>(e->EMPLOYEEID));
      r.setValue("EMQ:SSN", StateSsnText(e->SSN));
      r.setValue("EMQ:QTDSTATEGROSS", e->QTDSTATEGROSS);
      r.setValue("EMQ:QTDTAXABLEOTHER", e->QTDTAXABLEOTHER);
      r.setValue("EMQ:QTDTAXABLEDED", e->QTDTAXABLEDED);
      r.setValue("UNEMPWAGES", split.subject);
      r.setValue("UNEMPEXEMPTWAGES", split.notSubject);
      Bar(r, "DETAIL");
      r.print("DETAIL");
      ExportLine(e->EMPLOYEENAME + "\t" + std::to_string(e->EMPLOYEEID) + "\t" + StateSsnText(e->SSN) + "\t" +
                 StateAmount(e->QTDSTATEGROSS) + "\t" + StateAmount(e->QTDTAXABLEOTHER) + "\t" +
                 StateAmount(e->QTDTAXABLEDED) + "\t" + StateAmount(split.subject) + "\t" +
                 StateAmount(split.notSubject));
      totGross += e->QTDSTATEGROSS;
      totOther += e->QTDTAXABLEOTHER;
      totDed += e->QTDTAXABLEDED;
      totSubject += split.subject;
      totNot += split.notSubject;
    }
    if (rows.empty()) return;
    r.setValue("TOTQTDSTATEGROSS", totGross);
    r.setValue("TOTQTDTAXABLEOTHER", totOther);
    r.setValue("TOTQTDTAXABLEDED", totDed);
    r.setValue("TOTQTDSTATEUNEMP", totSubject);
    r.setValue("TOTUNEMPEXEMPTWAGES", totNot);
    Bar(r, "TOTALS");
    r.print("TOTALS");
    ExportLine("\t\t\t" + StateAmount(totGross) + "\t" + StateAmount(totOther) + "\t" + StateAmount(totDed) + "\t" +
               StateAmount(totSubject) + "\t" + StateAmount(totNot));
    ExportLine("");
    PrintCounts(r, s);
    PageBreak(r);
  }
};

// Adds a state setting of the format for a quarter of the demonstration year and leaves its id in
// REPORTFILTER, as the dispatcher would; false (with the reason) when it cannot be added.
bool stunSmokeSetting(const char* format, const char* title, const char* state, int quarter, std::string& error) {
  fw::access(PRLIM.file()).Open();
  db::clear(PRLIM.file());
  bool added = db::primeAutoNumber(PRLIM.KEYLIMITID);
  if (added) {
    PRLIM.Report = kQuarterEndReport;
    PRLIM.ReportTitle = title;
    PRLIM.UserID = USERID.clip();
    PRLIM.StateFederal = "S";
    PRLIM.StateID = state;
    PRLIM.ReportType = format;
    PRLIM.W2Year = static_cast<std::uint16_t>(kDemoYear);
    PRLIM.Quarter = static_cast<std::uint8_t>(quarter);
    PRLIM.PrintOrder = "N";
    PRLIM.Orientation = "P";
    PRLIM.NonTaxDeductions = 12;
    PRLIM.OtherIncome = 1;
    PRLIM.RefFrom = Decimal(14000);
    added = db::add(PRLIM.file());
  }
  const unsigned long id = PRLIM.LimitID;
  if (!added) error = "the setting cannot be added: " + rt::error();
  fw::access(PRLIM.file()).Close();
  if (added) {
    REPORTFILTER = std::to_string(id);
    PDFFILENAME = rt::joinPath(DATAPATH.clip(), "State Quarter End Report.pdf");
    QuarterEnd().DAYOFMONTHPROMPT = CountDayLabel(12);
  }
  return added;
}

}  // namespace

std::function<void()> SmokeStateEndofQuarter4(const std::string&, std::string& error) {
  if (!stunSmokeSetting("4", "Smoke Run Quarterly Wage Report", "KY", 4, error)) return {};
  return PrintStateEndofQuarter4;
}

std::function<void()> SmokeStateEndofQuarter5(const std::string&, std::string& error) {
  if (!stunSmokeSetting("5", "Smoke Run Health Insurance", "KY", 1, error)) return {};
  return PrintStateEndofQuarter5;
}

}  // namespace cvnpr

void PrintStateEndofQuarter5() {
  if (!cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts)) return;
  (void)cvnprst_hic_reports();
  cvnpr::RunStateQuarterReport<cvnpr::StunHicReport>("PrintStateEndofQuarter5", "P217$REPORT");
}
