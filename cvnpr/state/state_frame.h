// The state quarter-end report frame: one saved quarter-end setting of type "S" read through
// REPORTFILTER, the state and employee figures of a quarter, of the current month or of a range of
// fiscal periods gathered into the state list and the employee entries, the monthly employee counts,
// and the bands and export lines the layouts share (page header and footer, unemployment summary,
// employee counts, page break). A layout derives from StateQuarterReport, chooses its template and
// prints each state in PrintState; where its figures differ it overrides Figures.
//
//   class MyLayout : public cvnpr::StateQuarterReport {
//     using StateQuarterReport::StateQuarterReport;
//     void PrintState(report::Report& r, const StateRow& s, const std::vector<StateEntry*>& rows) override;
//   };
//   cvnpr::RunStateQuarterReport<MyLayout>("PrintStateEndofQuarterN", "PNNN$REPORT");
//
// The work lists and the period live for one run; README.md tells the rules.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "cvnpr/frame/report_kit.h"
#include "platform/framework/report_run.h"
#include "platform/rt/decimal.h"

namespace report {
class Report;
}

namespace cvnpr {

// One state met (STQ).
struct StateRow {
  std::string STATEID, STATENAME;
  std::string UNEMPEMPLOYERRATE;   // the employer unemployment rate in percent, as text (at most 12)
  rt::Decimal UNEMPWAGELIMIT;      // 0 in the setup is kept as 99,999.99
};

// One employee in one state (EMQ). Amounts are the period's unless named YTD.
struct StateEntry {
  std::string STATEID, EMPLOYEENAME, SORTNAME;
  std::uint16_t EMPLOYEEID = 0;
  std::int32_t SSN = 0;
  rt::Decimal QTDSTATEWITHHOLDING, QTDSTATEGROSS, QTDSTATETAXABLEGROSS, YTDSTATEGROSS, QTDLOCALWITHHOLDING;
  // The local withholding by locality (its id): what QTDLOCALWITHHOLDING sums, outside California.
  std::map<std::string, rt::Decimal> LOCALS;
  rt::Decimal UNEMPDED[5];
  rt::Decimal UNEMPWAGESNOLIMIT, QUNEMPWAGESNOLIMIT[4], MTDUNEMPWAGESNOLIMIT, DATERANGEUNEMPWAGESNOLIMIT,
      QTDUNEMPWAGES;
  rt::Decimal QTDTAXABLEOTHER, QTDNONTAXABLEOTHER, QTDTAXABLEDED, QTDNONTAXABLEDED;
  rt::Decimal QTDHOURS;
  std::string RESIDENT;
  // The period's insurance programs of the employee in the state (posting's: the yearly program
  // figures' quarter, or the paid paychecks' rows of the month or range): each program's code, its
  // wages and the employee's and employer's shares.
  struct Program {
    std::string code;
    rt::Decimal wages, employee, employer;
  };
  std::vector<Program> PROGRAMS;
  // The listing test's figures: withholding, gross, year-to-date gross, local withholding or
  // unemployment wages not 0.
  bool HasFigures() const;
};

// The employee counts of one state.
struct StateCounts {
  unsigned MONTH[3] = {0, 0, 0}, TWELFTH[3] = {0, 0, 0}, FEMALE[3] = {0, 0, 0};
  unsigned TOTALEMPLOYEESQ = 0;
};

// The period a run reports, settled from the setting (PRLIM:Quarter, W2Year, FPFrom, FPTo).
struct StatePeriod {
  int mode = 0;                       // 1..4 a quarter, 5 the current month, 6 a range of fiscal periods
  int quarter = 0;                    // the quarter reported (mode 6: of the range's last period; mode 5: 0)
  int currentQuarter = 0;             // mode 5: the quarter of the current fiscal period (0 none)
  std::uint16_t fpFrom = 0, fpTo = 0; // the periods paychecks are read from: the range, or the quarter's
  std::uint16_t month[3] = {0, 0, 0}; // the quarter's three monthly periods inside the year (0 none)
  std::uint16_t yearStartPeriod = 0;  // the year's first period
  std::string line;                   // the parameter line of the period
  std::string quarterLabel;           // QUARTERLABEL: "First Quarter - 2026", " - 2026"
  std::string periodLabel = "Quarter";// PERIODLABEL: "Quarter" or "Month"
  bool range() const { return mode == 6; }
  bool quarterMode() const { return mode >= 1 && mode <= 4; }
};

// The amount of unemployment tax owed: the rate (percent, as its text) times the wages / 100, to the cent.
rt::Decimal StateAmountOwed(const std::string& rateText, const rt::Decimal& wages);
// The rate as the summary shows it: to three decimals.
rt::Decimal StateRateShown(const std::string& rateText);
// The employer rate of the setup as the state list keeps it: its shortest text, at most 12 characters.
std::string StateRateText(double rate);
// The SUI split of a line of the unemployment tax report: the SUI wages below the limit are the
// period's SUI wages; the wages in excess are the wages subject to SUI less them, never below 0.
struct StateSuiSplit {
  rt::Decimal below, excess;
};
StateSuiSplit SplitSuiWages(const rt::Decimal& subject, const rt::Decimal& suiWages);
// The wages subject to SUI: the gross less the SUI exempt deductions; the SUI wages when the gross is 0.
rt::Decimal WagesSubjectToSui(const rt::Decimal& gross, const rt::Decimal& exempt, const rt::Decimal& suiWages);
// The social security number as "123-45-6789".
std::string StateSsnText(std::int32_t ssn);
// An amount of an export line: "n-19.2", left-aligned, clipped.
std::string StateAmount(const rt::Decimal& d);

class StateQuarterReport : public fw::SettingReportRun {
 public:
  StateQuarterReport(std::string procedure, std::string label, fw::ReportOutput& out, unsigned long id);

  void OpenReport(report::Report& r) override;
  void PrintSetting(report::Report& r) override;
  void NothingToPrint(std::string& title, std::string& text) override;
  // Whether a state printed a line.
  bool Printed() const { return printedAny_; }

  // The work lists of the run (after it), for a layout and for tests.
  const std::vector<StateRow>& States() const { return stq_; }
  const std::vector<StateEntry>& Entries() const { return emq_; }
  const StatePeriod& Period() const { return period_; }

 protected:
  // ---- hooks of a layout
  // Prints one state: its rows are those of the state in print order that pass the listing test.
  virtual void PrintState(report::Report& r, const StateRow& s, const std::vector<StateEntry*>& rows) = 0;
  // The figures of a new entry (state in e.STATEID; the employee in the PRE buffer, his state record
  // in PRES and his yearly state record of the year in PRPS). Default: the standard figures.
  virtual void Figures(StateEntry& e);
  // The line that "Show Wages for All States" adds after the period line (blank: none), and whether
  // it stands before the year-to-date line (the layouts that print no year to date).
  virtual std::string AllStatesLine() const {
    return "Year to date and Quarter to date Gross Wages include wages earned in ALL STATES";
  }
  virtual bool AllStatesLineFirst() const { return false; }
  // Lines a layout adds after the executive line (before the Section 125 line).
  virtual void LinesAfterExecutive(std::vector<std::string>&) const {}
  // Every state in stored order whatever the setting's state (the employer's quarterly wage report).
  virtual bool EveryState() const { return false; }

  // ---- the figures, for a layout's Figures
  // Quarter q's user figure of the yearly state record in PRPS ("StateGross" -> Q<q>StateGrossUser),
  // and the sum of quarters 1..q.
  static rt::Decimal YearQuarter(const char* name, int q);
  static rt::Decimal YearToQuarter(const char* name, int q);
  bool Deferred() const;   // "Include Tax Deferred Deductions in Gross" off: they come off the gross
  // The standard steps: quarter figures (7.1), the month (7.2), the range's paychecks (7.3), local or
  // disability withholding (7.4), the deductions (7.5).
  void QuarterFigures(StateEntry& e, int q);
  void MonthFigures(StateEntry& e);
  void RangeFigures(StateEntry& e);
  void LocalFigures(StateEntry& e);
  // A locality's name as its setup keeps it (its id when it has none or no setup).
  std::string LocalityName(const std::string& id);
  void DeductionFigures(StateEntry& e);
  // The paid paychecks of the employee whose paid period lies in from..to, in key order.
  struct Paycheck {
    std::int32_t transId = 0;
    std::uint16_t period = 0;
    std::string taxState;
    rt::Decimal nonTaxPay;
  };
  std::vector<Paycheck> Paychecks(std::uint16_t employee, std::uint16_t from, std::uint16_t to) const;
  // Deduction numbers exempt from state tax, from state unemployment, and Section 125 ones.
  const std::set<std::uint16_t>& ExemptStateTax() const { return exemptStateTax_; }
  // Whether a deduction is exempt from the tax of `state`: the state's own rule for it, as posting
  // applies it (platform/gross deductions.h: the definition's row for the state, the deferrals the
  // state taxes); `ExemptStateTax()` without a state's rule.
  bool ExemptFromStateTax(std::uint16_t number, const std::string& state) const;
  const std::set<std::uint16_t>& ExemptStateUnemp() const { return exemptStateUnemp_; }

  // ---- printing, for a layout's PrintState
  // The rows' quarter check: the message when the four quarters of the yearly record do not add up.
  bool QuartersDiffer(const StateEntry& e);
  static const char* QuarterCheckText() {
    return "*-Quarter to date fields do not equal the year to date field in the employee record.";
  }
  void Bar(report::Report& r, const char* band);
  void ExportLine(std::string line) { exportLines.push_back(std::move(line)); }
  // The state's insurance programs of the period, summed over its listed entries, each a line of its
  // code and name, wages and the employee's and employer's shares (none for a state without them); then
  // the state's counts band and its export lines, when counts are asked for.
  void PrintCounts(report::Report& r, const StateRow& s);
  // The unemployment summary's export lines (rate, wages, amount owed).
  void UnemploymentExport(const std::string& rateText, const rt::Decimal& wages, const rt::Decimal& owed);
  // The page break after a state that printed.
  void PageBreak(report::Report& r);
  // The title of a state: "State (" + name + ")" + the layout's words for a quarter, the month, a range.
  std::string StateTitle(const StateRow& s, const std::string& quarterWords, const std::string& monthWords,
                         const std::string& rangeWords) const;

  StatePeriod period_;
  int countDay_ = 12;
  long runDate_ = 0, runTime_ = 0;

 private:
  void parameterLines(report::Report& r);
  bool settlePeriod();
  void readLists();
  void gather();
  void gatherState(const std::string& stateId);
  void count(std::uint16_t employee, const std::string& state, std::uint8_t windowEnd, bool female);
  void programFigures(StateEntry& e);
  void printPrograms(report::Report& r, const StateRow& s);
  void allStates(StateEntry& e);
  StateCounts countsOf(const std::string& state) const;
  bool rowListable(const StateEntry& e);

  std::vector<StateRow> stq_;
  std::vector<StateEntry> emq_;
  std::map<std::pair<std::string, std::uint16_t>, std::size_t> emqIndex_;
  std::set<std::uint32_t> listed_;
  std::vector<std::pair<unsigned long, std::string>> conditions_;
  std::set<std::uint16_t> exemptStateTax_, exemptStateUnemp_, section125_;
  std::map<std::uint16_t, std::string> box12_;                        // each definition's W-2 box 12 code
  std::map<std::pair<std::uint16_t, std::string>, bool> stateRules_;  // PRDEDST: (number, state) -> exempt
  std::map<std::string, std::string> taxedCodes_;                     // each state's TaxedBox12Codes
  struct MonthFlags {
    bool in[3] = {false, false, false}, twelfth[3] = {false, false, false}, female = false, quarter = false;
  };
  std::map<std::pair<std::string, std::uint16_t>, MonthFlags> counts_;   // (state, employee)
  bool printedAny_ = false;
  // The employees' rows the report reads, read once when it gathers (state_frame.cpp).
  struct GatherRows;
  std::shared_ptr<GatherRows> rows_;
  const GatherRows& rows();
};

// Runs a layout on the setting whose id is in REPORTFILTER, as a report procedure does: the kit's
// services, the output switches of the globals, GLOBALRESPONSE 1 when a state printed, else 2.
template <class Layout>
void RunStateQuarterReport(const char* procedure, const char* label);
void StateReportPrologue(fw::ReportOutput& out, unsigned long& id);
void StateReportEpilogue(const fw::ReportOutput& out, int response, bool printed);

template <class Layout>
void RunStateQuarterReport(const char* procedure, const char* label) {
  fw::ReportOutput out;
  unsigned long id = 0;
  StateReportPrologue(out, id);
  Layout run(procedure, label, out, id);
  const int response = run.Run();
  StateReportEpilogue(out, response, run.Printed());
}

}  // namespace cvnpr
