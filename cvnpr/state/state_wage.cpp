// The employer's quarterly wage report (PrintStateEndofQuarter4) on the state frame: one section for
// the setting's state, one line per employee. A resident of the state (his withholding state is the
// report's) shows his figures of every state; anyone else only those of the report's state.
#include <algorithm>
#include <string>
#include <vector>

#include "cvnpr/frame/user_rights.h"
#include "cvnpr/state/state_frame.h"
#include "cvnpr/state/state_layouts.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/report/engine.h"
#include "platform/rt/strings.h"

CVN_USE_REPORT_TEMPLATES(cvnprst_wage);

namespace cvnpr {

using rt::Decimal;

namespace {

// The figures of an entry that are added into a line, and the two gross wages among them.
void stunAddFigures(StateEntry& to, const StateEntry& from, bool gross) {
  to.QTDSTATEWITHHOLDING += from.QTDSTATEWITHHOLDING;
  if (gross) {
    to.QTDSTATEGROSS += from.QTDSTATEGROSS;
    to.YTDSTATEGROSS += from.YTDSTATEGROSS;
  }
  to.QTDSTATETAXABLEGROSS += from.QTDSTATETAXABLEGROSS;
  to.QTDLOCALWITHHOLDING += from.QTDLOCALWITHHOLDING;
  for (int k = 0; k < 5; ++k) to.UNEMPDED[k] += from.UNEMPDED[k];
  to.UNEMPWAGESNOLIMIT += from.UNEMPWAGESNOLIMIT;
  for (int k = 0; k < 4; ++k) to.QUNEMPWAGESNOLIMIT[k] += from.QUNEMPWAGESNOLIMIT[k];
  to.MTDUNEMPWAGESNOLIMIT += from.MTDUNEMPWAGESNOLIMIT;
  to.DATERANGEUNEMPWAGESNOLIMIT += from.DATERANGEUNEMPWAGESNOLIMIT;
  to.QTDUNEMPWAGES += from.QTDUNEMPWAGES;
}

class StunWageReport : public StateQuarterReport {
 public:
  using StateQuarterReport::StateQuarterReport;

 protected:
  bool EveryState() const override { return true; }
  std::string AllStatesLine() const override {
    return "Quarter to Date and Year to Date Gross Wages figures include wages earned in ALL STATES";
  }
  bool AllStatesLineFirst() const override { return true; }

  void Figures(StateEntry& e) override {
    StateQuarterReport::Figures(e);
    e.RESIDENT = PRE.TaxState.clip() == PRLIM.StateID.clip() ? "1" : "0";
  }

  void PrintState(report::Report& r, const StateRow& s, const std::vector<StateEntry*>&) override {
    const std::string state = PRLIM.StateID.clip();
    if (s.STATEID != state) return;
    std::vector<StateEntry> lines = WageReportLines(Entries(), state, PRLIM.IncludeGL == 1);

    const std::string name = s.STATENAME;
    std::string title;
    if (period_.mode == 5)
      title = name + " Quarterly Wage Report for Current Month to Date";
    else if (period_.range())
      title = "State (" + name + ") Quarterly Wage Report";
    else
      title = name + " Quarterly Wage Report  -  " + period_.quarterLabel;
    const std::string residentPrompt = state + " Resident";
    const std::string localSdi = state == "CA" ? "SDI" : "Local";
    const std::string explanation1 = "If Employee is a Resident of " + name + ", then Wage amounts include all states.";
    const std::string explanation2 =
        "If Employee is NOT a Resident of " + name + ", then Wage amounts include only " + name + " Wages.";
    r.setValue("REPORTSTATETITLE", title);
    r.setValue("RESIDENTPROMPT", residentPrompt);
    r.setValue("LOCALSDI", localSdi);
    r.setValue("PERIODLABEL", period_.periodLabel);
    r.setValue("EXPLANATION1", explanation1);
    r.setValue("EXPLANATION2", explanation2);

    const bool heading = std::any_of(Entries().begin(), Entries().end(),
                                     [&](const StateEntry& e) { return e.STATEID == state && e.HasFigures(); });
    if (heading) {
      ExportLine(COMPANYNAME.clip());
      ExportLine(title);
      ExportLine("");
      ExportLine("Employee\t\t\t\tGross Wages **\t\tState\t" + localSdi);
      ExportLine("Name\tID\tSSN\t" + residentPrompt + "\tYear\t" + period_.periodLabel + "\tWithholding\tWithholding");
    }
    const std::string order = rt::upper(PRLIM.PrintOrder.clip());
    std::stable_sort(lines.begin(), lines.end(), [&](const StateEntry& a, const StateEntry& b) {
      if (order == "N") return a.SORTNAME < b.SORTNAME;
      if (order == "I") return a.EMPLOYEEID < b.EMPLOYEEID;
      if (order == "S") return a.SSN < b.SSN;
      return false;
    });
    Decimal totYtd, totQtd, totWith, totLocal;
    bool printed = false;
    for (StateEntry& e : lines) {
      if (!e.HasFigures()) continue;
      if (PRLIM.Labor == 1) {
        // the year to date as the yearly record of the report's state holds it
        PRES.EmployeeID = e.EMPLOYEEID;
        PRES.StateID = state;
        if (!db::get(PRES.KEYEMPLOYEESTATE)) continue;
        PRPS.EmployeeID = e.EMPLOYEEID;
        PRPS.StateID = state;
        PRPS.EarningsYear = PRLIM.W2Year;
        if (!db::get(PRPS.KEYEMPLOYEESTATEYEAR)) continue;
        e.YTDSTATEGROSS = PRPS.YTDStateGrossUser.value();
        if (Deferred()) e.YTDSTATEGROSS -= PRPS.YTDStateNonTaxableDedUser.value();
      }
      const std::string resident = e.RESIDENT == "1" ? "Yes" : "No";
      r.setValue("EMQ2:EMPLOYEENAME", e.EMPLOYEENAME);
      r.setValue("EMQ2:EMPLOYEEID", static_cast<long long>(e.EMPLOYEEID));
      r.setValue("EMQ2:SSN", StateSsnText(e.SSN));
      r.setValue("RESIDENT", resident);
      r.setValue("EMQ2:YTDSTATEGROSS", e.YTDSTATEGROSS);
      r.setValue("EMQ2:QTDSTATEGROSS", e.QTDSTATEGROSS);
      r.setValue("EMQ2:QTDSTATEWITHHOLDING", e.QTDSTATEWITHHOLDING);
      r.setValue("EMQ2:QTDLOCALWITHHOLDING", e.QTDLOCALWITHHOLDING);
      Bar(r, "DETAIL");
      r.print("DETAIL");
      ExportLine(e.EMPLOYEENAME + "\t" + std::to_string(e.EMPLOYEEID) + "\t" + StateSsnText(e.SSN) + "\t" + resident +
                 "\t" + StateAmount(e.YTDSTATEGROSS) + "\t" + StateAmount(e.QTDSTATEGROSS) + "\t" +
                 StateAmount(e.QTDSTATEWITHHOLDING) + "\t" + StateAmount(e.QTDLOCALWITHHOLDING));
      totYtd += e.YTDSTATEGROSS;
      totQtd += e.QTDSTATEGROSS;
      totWith += e.QTDSTATEWITHHOLDING;
      totLocal += e.QTDLOCALWITHHOLDING;
      printed = true;
    }
    if (!printed) return;
    r.setValue("TOTYTDSTATEGROSS", totYtd);
    r.setValue("TOTQTDSTATEGROSS", totQtd);
    r.setValue("TOTQTDSTATEWITHHOLDING", totWith);
    r.setValue("TOTQTDLOCALWITHHOLDING", totLocal);
    r.print("TOTALS");
    ExportLine("\t\t\t\t" + StateAmount(totYtd) + "\t" + StateAmount(totQtd) + "\t" + StateAmount(totWith) + "\t" +
               StateAmount(totLocal));
    ExportLine("");
    ExportLine("\t**\t" + explanation1);
    ExportLine("\t\t" + explanation2);
    ExportLine("");
    PrintCounts(r, s);
    PageBreak(r);
  }
};

}  // namespace

std::vector<StateEntry> WageReportLines(const std::vector<StateEntry>& entries, const std::string& state,
                                        bool allStatesGross) {
  std::vector<StateEntry> lines;
  std::vector<std::uint16_t> employees;
  db::clear(PRE.file());
  if (db::set(PRE.file()))
    while (db::next(PRE.file())) employees.push_back(std::uint16_t(PRE.EmployeeID));
  for (std::uint16_t id : employees) {
    PRE.EmployeeID = id;
    if (!db::get(PRE.KEYEMPLOYEEID)) continue;
    StateEntry line;
    bool found = false;
    if (PRE.TaxState.clip() == state) {
      for (const StateEntry& e : entries) {
        if (e.EMPLOYEEID != id) continue;
        // with the wages of all states every entry already holds the employee's gross of every
        // state: it is taken once, not once per state
        const bool gross = !allStatesGross || !found;
        if (!found) {
          line.EMPLOYEENAME = e.EMPLOYEENAME;
          line.SORTNAME = e.SORTNAME;
          line.EMPLOYEEID = e.EMPLOYEEID;
          line.SSN = e.SSN;
        }
        line.RESIDENT = e.RESIDENT;
        stunAddFigures(line, e, gross);
        found = true;
      }
      line.STATEID = state;
    } else {
      for (const StateEntry& e : entries)
        if (e.EMPLOYEEID == id && e.STATEID == state) {
          line = e;
          found = true;
          break;
        }
    }
    if (found) lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace cvnpr

void PrintStateEndofQuarter4() {
  if (!cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts)) return;
  (void)cvnprst_wage_reports();
  cvnpr::RunStateQuarterReport<cvnpr::StunWageReport>("PrintStateEndofQuarter4", "P193$REPORT");
}
