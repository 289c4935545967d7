// The earnings register for state tax withholdings (PrintStateEndofQuarter2) on the state frame.
#include <algorithm>

#include "cvnpr/frame/user_rights.h"
#include "cvnpr/state/state_frame.h"
#include "cvnpr/state/state_reports.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/gross/posted_locals.h"
#include "platform/report/engine.h"
#include "platform/rt/strings.h"

CVN_USE_REPORT_TEMPLATES(cvnprst_register);

namespace cvnpr {

namespace {

using rt::Decimal;

class StrepEarningsRegister : public StateQuarterReport {
 public:
  using StateQuarterReport::StateQuarterReport;

 protected:
  std::string AllStatesLine() const override { return "Gross Wages figure includes wages earned in ALL STATES"; }
  bool AllStatesLineFirst() const override { return true; }

  // The gross wages are never reduced by the non-taxable or Section 125 deductions: the taxable
  // wages are.
  void Figures(StateEntry& e) override {
    const int q = period_.quarter;
    if (period_.mode == 5) {
      const int c = period_.currentQuarter;
      e.QTDSTATEWITHHOLDING = PRES.MTDStateTax.value();
      e.QTDSTATEGROSS = e.QTDSTATETAXABLEGROSS = PRES.MTDStateGross.value();
      if (Deferred() && !e.QTDSTATETAXABLEGROSS.isZero()) e.QTDSTATETAXABLEGROSS -= PRES.MTDStateNonTaxableDed.value();
      e.YTDSTATEGROSS = YearToQuarter("StateGross", c);
      if (Deferred() && !e.YTDSTATEGROSS.isZero()) e.YTDSTATEGROSS -= YearToQuarter("StateNonTaxableDed", c);
      e.QTDUNEMPWAGES = PRES.MTDUnemploymentWages.value();
    } else if (q >= 1) {
      e.QTDSTATEWITHHOLDING = YearQuarter("StateTax", q);
      e.QTDSTATEGROSS = e.QTDSTATETAXABLEGROSS = YearQuarter("StateGross", q);
      if (Deferred() && !e.QTDSTATETAXABLEGROSS.isZero())
        e.QTDSTATETAXABLEGROSS -= YearQuarter("StateNonTaxableDed", q);
      e.QTDNONTAXABLEOTHER = YearQuarter("StateOtherPay", q);
      e.QTDNONTAXABLEDED = YearQuarter("StateNonTaxableDed", q);
      e.YTDSTATEGROSS = YearToQuarter("StateGross", q);
      if (Deferred() && !e.YTDSTATEGROSS.isZero()) e.YTDSTATEGROSS -= YearToQuarter("StateNonTaxableDed", q);
      e.QTDUNEMPWAGES = YearQuarter("UnemploymentWages", q);
    }
    if (period_.range()) rangeFigures(e);
    else LocalFigures(e);
    if (PRLIM.WCReportType == 1 && period_.quarterMode()) {
      const Decimal gross = e.QTDSTATEGROSS;
      DeductionFigures(e);   // takes the Section 125 deductions off the gross: here off the taxable wages
      e.QTDSTATETAXABLEGROSS -= gross - e.QTDSTATEGROSS;
      e.QTDSTATEGROSS = gross;
    }
    // negative taxable wages or year to date print as 0, whatever deductions the employee has
    if (e.QTDSTATETAXABLEGROSS < Decimal()) e.QTDSTATETAXABLEGROSS = Decimal();
    if (e.YTDSTATEGROSS < Decimal()) e.YTDSTATEGROSS = Decimal();
  }

  void PrintState(report::Report& r, const StateRow& s, const std::vector<StateEntry*>& rows) override {
    if (rows.empty()) return;
    const std::string title = StateTitle(s, " Earnings Register  -  ", " Earnings Register for Current Month to Date",
                                         " Earnings Register");
    r.setValue("REPORTSTATETITLE", title);
    ExportLine(COMPANYNAME.clip());
    ExportLine(title);
    ExportLine("");
    ExportLine("Employee\t\t\t\tOther Pay\t\tDeductions\t\tTaxable\tState");
    ExportLine("Name\tID\tSSN\tGross Wages\tTaxable\tNon-Taxable\tTaxable\tNon-Taxable\tWages\tWithholding");
    Decimal tot[8];   // gross, other pay x2, deductions x2, taxable wages, withholding, unemployment wages
    for (StateEntry* e : rows) {
      if (QuartersDiffer(*e)) errMsg_ = QuarterCheckText();
      const Decimal* figures[7] = {&e->QTDSTATEGROSS,    &e->QTDTAXABLEOTHER,      &e->QTDNONTAXABLEOTHER,
                                   &e->QTDTAXABLEDED,    &e->QTDNONTAXABLEDED,     &e->QTDSTATETAXABLEGROSS,
                                   &e->QTDSTATEWITHHOLDING};
      r.setValue("EMQ:EMPLOYEENAME", e->EMPLOYEENAME);
      r.setValue("EMQ:EMPLOYEEID", static_cast<long long>(e->EMPLOYEEID));
      r.setValue("EMQ:SSN", StateSsnText(e->SSN));
      static const char* const uses[7] = {"EMQ:QTDSTATEGROSS", "EMQ:QTDTAXABLEOTHER",    "EMQ:QTDNONTAXABLEOTHER",
                                          "EMQ:QTDTAXABLEDED", "EMQ:QTDNONTAXABLEDED",   "EMQ:QTDSTATETAXABLEGROSS",
                                          "EMQ:QTDSTATEWITHHOLDING"};
      std::string line = e->EMPLOYEENAME + "\t" + std::to_string(e->EMPLOYEEID) + "\t" + StateSsnText(e->SSN);
      for (int k = 0; k < 7; ++k) {
        r.setValue(uses[k], *figures[k]);
        line += "\t" + StateAmount(*figures[k]);
        tot[k] += *figures[k];
      }
      tot[7] += e->QTDUNEMPWAGES;
      Bar(r, "DETAIL");
      r.print("DETAIL");
      ExportLine(line);
    }
    static const char* const totals[7] = {"TOTQTDSTATEGROSS", "TOTQTDTAXABLEOTHER",  "TOTQTDNONTAXABLEOTHER",
                                          "TOTQTDTAXABLEDED", "TOTQTDNONTAXABLEDED", "TOTQTDSTATETAXABLEGROSS",
                                          "TOTQTDSTATEWITHHOLDING"};
    std::string line = "\t\t";
    for (int k = 0; k < 7; ++k) {
      r.setValue(totals[k], tot[k]);
      line += "\t" + StateAmount(tot[k]);
    }
    Bar(r, "TOTALS");
    r.print("TOTALS");
    ExportLine(line);
    ExportLine("");
    const Decimal owed = StateAmountOwed(s.UNEMPEMPLOYERRATE, tot[7]);
    r.setValue("TOTQTDSTATEUNEMP", tot[7]);
    r.setValue("LEUNEMPEMPLRRATE", StateRateShown(s.UNEMPEMPLOYERRATE));
    r.setValue("AMTOWED", owed);
    r.setValue("ERRMSG", errMsg_);
    r.print("UNEMPLOYMENT");
    UnemploymentExport(s.UNEMPEMPLOYERRATE, tot[7], owed);
    errMsg_.clear();
    r.setValue("ERRMSG", errMsg_);
    PrintCounts(r, s);
    PageBreak(r);
  }

 private:
  std::string errMsg_;

  // A range of fiscal periods: the paychecks paid in it give every figure of the line, the other pay
  // and the non-taxable deductions too, so a line never mixes the range with its whole quarter.
  void rangeFigures(StateEntry& e) {
    e.QTDSTATEWITHHOLDING = e.QTDSTATEGROSS = e.QTDSTATETAXABLEGROSS = e.QTDUNEMPWAGES = Decimal();
    e.QTDNONTAXABLEOTHER = e.QTDNONTAXABLEDED = Decimal();
    const std::uint16_t to = period_.fpTo, month3 = period_.month[2];
    for (const Paycheck& p : Paychecks(e.EMPLOYEEID, period_.fpFrom, std::max(to, month3))) {
      const bool within = p.period <= to, after = p.period > to && p.period <= month3;
      db::clear(PRDET.file());
      PRDET.TransID = p.transId;
      if (db::set(PRDET.KEYTRANSID, PRDET.KEYTRANSID))
        while (db::next(PRDET.file()) && PRDET.TransID == p.transId) {
          // the check's tax state, the employee's residence, also figured the lines of another state
          // it taxes: their wages and its tax on them are its own
          if (PRDET.State.clip() != e.STATEID) {
            if (p.taxState != e.STATEID) continue;
            if (after) e.YTDSTATEGROSS -= PRDET.ResidentWages.value();
            if (!within) continue;
            e.QTDSTATEWITHHOLDING += PRDET.ResidentWith.value();
            e.QTDSTATEGROSS += PRDET.ResidentWages.value();
            e.QTDSTATETAXABLEGROSS += PRDET.ResidentWages.value();
            continue;
          }
          if (after) e.YTDSTATEGROSS -= PRDET.StateWages.value();
          if (!within) continue;
          e.QTDSTATEWITHHOLDING += PRDET.StateWith.value();
          e.QTDSTATEGROSS += PRDET.StateWages.value();
          e.QTDSTATETAXABLEGROSS += PRDET.StateWages.value();
          e.QTDUNEMPWAGES += PRDET.StateUnempWages.value().round(2);
          if (e.STATEID == "CA") e.QTDLOCALWITHHOLDING += PRDET.SDIWithheld.value();
          else e.QTDLOCALWITHHOLDING += suite::pay::postedLineLocalTax(PRDET.record());
        }
      if (p.taxState != e.STATEID) continue;
      if (within) e.QTDNONTAXABLEOTHER += p.nonTaxPay;
      db::clear(PRTRD.file());
      PRTRD.TransID = p.transId;
      if (db::set(PRTRD.KEYTRANSID, PRTRD.KEYTRANSID))
        while (db::next(PRTRD.file()) && PRTRD.TransID == p.transId) {
          // a deduction the employee's row took after tax is in the state wages already
          if (!ExemptFromStateTax(PRTRD.DedNumber, e.STATEID) || PRTRD.AfterTax) continue;
          // The lines' state wages are the taxable wages, the deductions exempt from state tax already
          // out: the gross takes them back, and the taxable wages when tax-deferred ones are included.
          if (within) e.QTDNONTAXABLEDED += PRTRD.Amount.value();
          if (within) e.QTDSTATEGROSS += PRTRD.Amount.value();
          if (Deferred()) continue;
          if (after) e.YTDSTATEGROSS -= PRTRD.Amount.value();
          if (within) e.QTDSTATETAXABLEGROSS += PRTRD.Amount.value();
        }
    }
  }
};

}  // namespace

}  // namespace cvnpr

void PrintStateEndofQuarter2() {
  if (!cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts)) return;
  (void)cvnprst_register_reports();
  cvnpr::RunStateQuarterReport<cvnpr::StrepEarningsRegister>("PrintStateEndofQuarter2", "P121$REPORT");
}
