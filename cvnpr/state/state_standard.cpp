// The standard state quarter-end report (PrintStateEndofQuarter) on the state frame.
#include "cvnpr/frame/user_rights.h"
#include "cvnpr/quarter/quarter_data.h"
#include "cvnpr/state/state_frame.h"
#include "cvnpr/state/state_reports.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/report/engine.h"
#include "platform/rt/picture.h"
#include "platform/rt/strings.h"

CVN_USE_REPORT_TEMPLATES(cvnprst_std);

namespace cvnpr {

namespace {

using rt::Decimal;

class StrepStandardReport : public StateQuarterReport {
 public:
  using StateQuarterReport::StateQuarterReport;

 protected:
  void PrintState(report::Report& r, const StateRow& s, const std::vector<StateEntry*>& rows) override {
    const std::string title = StateTitle(s, " End-of-Quarter Report  -  ", " Tax Report for Current Month to Date",
                                         " Tax Report");
    const std::string limit = "Limit: " + rt::trim(rt::format(s.UNEMPWAGELIMIT, "@n9.2"));
    const std::string localSdi = s.STATEID == "CA" ? "SDI" : "Local";
    Decimal totYtd, totQtd, totUnemp, totWith, totLocal;
    if (!rows.empty()) {
      r.setValue("REPORTSTATETITLE", title);
      r.setValue("STWAGELIMITSTRING", limit);
      r.setValue("LOCALSDI", localSdi);
      r.setValue("PERIODLABEL", period_.periodLabel);
      r.setValue("WAGEHEADING", PRLIM.IncludeGL == 1 ? "Gross Wages - All States" : "State Gross Wages");
      ExportLine(COMPANYNAME.clip());
      ExportLine(title);
      ExportLine("");
      ExportLine("Employee\t\t\tState Gross Wages\t\tState Unemployment\tState\t" + localSdi);
      ExportLine("Name\tID\tSSN\tYear\t" + period_.periodLabel + "\tTaxable Wages\tWithholding\tWithholding");
      ExportLine("\t\t\t\t\t" + limit);
    }
    for (StateEntry* e : rows) {
      std::string err;
      if (QuartersDiffer(*e)) {
        err = "*";
        errMsg_ = QuarterCheckText();
      }
      const Decimal unemp = e->QTDUNEMPWAGES;
      if (PRLIM.Labor == 1) {
        // the year to date as the yearly record holds it (QuartersDiffer left it in the buffer)
        e->YTDSTATEGROSS = PRPS.YTDStateGrossUser.value();
        if (Deferred()) e->YTDSTATEGROSS -= PRPS.YTDStateNonTaxableDedUser.value();
      }
      r.setValue("EMQ:EMPLOYEENAME", e->EMPLOYEENAME);
      r.setValue("EMQ:EMPLOYEEID", static_cast<long long>(e->EMPLOYEEID));
      r.setValue("EMQ:SSN", StateSsnText(e->SSN));
      r.setValue("EMQ:YTDSTATEGROSS", e->YTDSTATEGROSS);
      r.setValue("ERR", err);
      r.setValue("EMQ:QTDSTATEGROSS", e->QTDSTATEGROSS);
      r.setValue("UNEMPWAGES", unemp);
      r.setValue("EMQ:QTDSTATEWITHHOLDING", e->QTDSTATEWITHHOLDING);
      r.setValue("EMQ:QTDLOCALWITHHOLDING", e->QTDLOCALWITHHOLDING);
      Bar(r, "DETAIL");
      r.print("DETAIL");
      ExportLine(e->EMPLOYEENAME + "\t" + std::to_string(e->EMPLOYEEID) + "\t" + StateSsnText(e->SSN) + "\t" +
                 StateAmount(e->YTDSTATEGROSS) + "\t" + StateAmount(e->QTDSTATEGROSS) + "\t" + StateAmount(unemp) +
                 "\t" + StateAmount(e->QTDSTATEWITHHOLDING) + "\t" + StateAmount(e->QTDLOCALWITHHOLDING));
      totYtd += e->YTDSTATEGROSS;
      totQtd += e->QTDSTATEGROSS;
      totUnemp += unemp;
      totWith += e->QTDSTATEWITHHOLDING;
      totLocal += e->QTDLOCALWITHHOLDING;
    }
    if (rows.empty()) return;
    const Decimal owed = StateAmountOwed(s.UNEMPEMPLOYERRATE, totUnemp);
    r.setValue("TOTYTDSTATEGROSS", totYtd);
    r.setValue("TOTQTDSTATEGROSS", totQtd);
    r.setValue("TOTQTDSTATEUNEMP", totUnemp);
    r.setValue("TOTQTDSTATEWITHHOLDING", totWith);
    r.setValue("TOTQTDLOCALWITHHOLDING", totLocal);
    Bar(r, "TOTALS");
    r.print("TOTALS");
    ExportLine("\t\t\t" + StateAmount(totYtd) + "\t" + StateAmount(totQtd) + "\t" + StateAmount(totUnemp) + "\t" +
               StateAmount(totWith) + "\t" + StateAmount(totLocal));
    ExportLine("");
    r.setValue("LEUNEMPEMPLRRATE", StateRateShown(s.UNEMPEMPLOYERRATE));
    r.setValue("AMTOWED", owed);
    r.setValue("ERRMSG", errMsg_);
    r.print("UNEMPLOYMENT");
    UnemploymentExport(s.UNEMPEMPLOYERRATE, totUnemp, owed);
    errMsg_.clear();
    r.setValue("ERRMSG", errMsg_);
    PrintCounts(r, s);
    PageBreak(r);
  }

 private:
  std::string errMsg_;
};

}  // namespace

}  // namespace cvnpr

void PrintStateEndofQuarter() {
  if (!cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts)) return;
  (void)cvnprst_std_reports();
  cvnpr::RunStateQuarterReport<cvnpr::StrepStandardReport>("PrintStateEndofQuarter", "P145$REPORT");
}
