// The printed pages of the CT-1 working set: Form CT-1 page 1 (PrintCT1), its Monthly Summary page
// (PrintCT1_2) and the two pages of Form 945-A (Print945A1, Print945A2). Each reads the saved report
// settings only to move the progress bar (none at all: nothing to print) and prints its one page at
// the end from the working set as the set-up window left it.
#include <string>

#include "cvnpr/frame/report_kit.h"
#include "cvnpr/frame/user_rights.h"
#include "cvnpr/railroad/railroad.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/framework/file_manager.h"
#include "platform/framework/report_run.h"
#include "platform/report/engine.h"
#include "platform/report/template.h"
#include "platform/rt/files.h"
#include "platform/rt/picture.h"
#include "platform/rt/strings.h"

CVN_USE_REPORT_TEMPLATES(cvnprrr_reports);

namespace cvnpr {

using rt::Decimal;

namespace {

constexpr const char* kRRMonthCodes[12] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                           "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

enum class RRPage { CT1, CT1Monthly, F945A1, F945A2 };

class RRPageReport : public fw::ReportRun {
 public:
  RRPageReport(fw::ReportOutput& out, RRPage page, const char* procedure, const char* label, const char* pdf,
               CT1Edition edition)
      : fw::ReportRun({.procedure = procedure,
                       .templateFile = "cvnpr$cvnprrr",
                       .label = label,
                       .view = &PRLIM.file(),
                       .viewName = "PRLimits",
                       .files = {&PRLIM.file(), &SYS.file()}},
                      out),
        page_(page),
        pdf_(pdf),
        edition_(std::move(edition)) {}

  void TakeRecord(report::Report&) override {}   // the settings only count
  void NothingToPrint(std::string& title, std::string& text) override {
    title = kRailroadNothingTitle;
    text = RailroadNothingText();
  }

  void EndReport(report::Report& r) override {
    Output().pdfFileName = rt::joinPath(DATAPATH.clip(), pdf_);
    Output().emailMe = 0;
    Output().generatePdf = 0;
    const CT1WorkingSet& w = CT1();
    r.setValue("MODYEAR", static_cast<long long>(w.MODYEAR));
    switch (page_) {
      case RRPage::CT1:
        if (edition_.layout == CT1Layout::Before2013)
          PageOne(r, w);
        else
          PageOneSince2013(r, w, edition_);
        break;
      case RRPage::CT1Monthly:
        for (int q = 0; q < 4; ++q) {
          for (int row = 0; row < 3; ++row) {
            const auto& table = w.MQ[static_cast<std::size_t>(q)];
            const Decimal a = static_cast<std::size_t>(row) < table.size() ? table[static_cast<std::size_t>(row)].amount.value() : Decimal();
            r.setValue(std::string(kRRMonthCodes[q * 3 + row]) + "AMOUNT", a);
          }
          r.setValue("MODCT1Q" + std::to_string(q + 1) + "TOTAL", w.quarterTotal[static_cast<std::size_t>(q)].value());
        }
        r.setValue("MODCT1TOTALLIABILITY", w.MODCT1TOTALLIABILITY.value());
        r.setValue("LINEVTEXT", "V    Total railroad retirement tax liability for the year (add lines IV). This should "
                                "equal line " + std::to_string(edition_.deposits) + ".");
        break;
      case RRPage::F945A1:
      case RRPage::F945A2: {
        const int first = page_ == RRPage::F945A1 ? 0 : 6;
        r.setValue("MODCOMPANYNAME", w.MODCOMPANYNAME.clip());
        r.setValue("MODEMPLOYERID", w.MODEMPLOYERID.clip());
        for (int m = first; m < first + 6; ++m) {
          const auto& table = w.DQ[static_cast<std::size_t>(m)];
          for (int d = 1; d <= CT1DaysInMonth(m + 1); ++d) {
            const Decimal a = static_cast<std::size_t>(d) <= table.size() ? table[static_cast<std::size_t>(d - 1)].amount.value() : Decimal();
            r.setValue(std::string(kRRMonthCodes[m]) + "AMT_" + std::to_string(d), a);
          }
          r.setValue(std::string("MODCT1") + kRRMonthCodes[m] + "TOTAL", w.monthTotal[static_cast<std::size_t>(m)].value());
        }
        r.setValue("MODCT1TOTALLIABILITY", w.MODCT1TOTALLIABILITY.value());
        break;
      }
    }
    r.print("DETAIL");
  }

 private:
  static void PageOne(report::Report& r, const CT1WorkingSet& w) {
    r.setValue("MODCOMPANYNAME", w.MODCOMPANYNAME.clip());
    r.setValue("MODEMPLOYERID", w.MODEMPLOYERID.clip());
    r.setValue("MODADDRESS", w.MODADDRESS.clip());
    r.setValue("MODRRBNUMBER", w.MODRRBNUMBER.clip());
    r.setValue("MODCITYSTATEZIP", w.MODCITYSTATEZIP.clip());
    r.setValue("MODFINALRETURN", w.MODFINALRETURN.clip());
    for (int k = 0; k < 10; ++k) {
      const std::string n = std::to_string(k + 1);
      r.setValue("MODCT1LINE" + n + "COMP", w.comp[static_cast<std::size_t>(k)].value());
      r.setValue("MODCT1LINE" + n + "TAX", w.tax[static_cast<std::size_t>(k)].value());
      r.setValue("RATE" + n, CT1RateText(k + 1, w.rates.rate[static_cast<std::size_t>(k)]));
    }
    r.setValue("MODCT1LINE11", w.MODCT1LINE11.value());
    r.setValue("MODCT1LINE12SICK", w.MODCT1LINE12SICK.value());
    r.setValue("MODCT1LINE12FRACTIONS", w.MODCT1LINE12FRACTIONS.value());
    r.setValue("MODCT1LINE12OTHER", w.MODCT1LINE12OTHER.value());
    r.setValue("MODCT1LINE12TOTAL", w.MODCT1LINE12TOTAL.value());
    r.setValue("MODCT1LINE13", w.MODCT1LINE13.value());
    r.setValue("MODCT1TOTALLIABILITY", w.MODCT1TOTALLIABILITY.value());
    r.setValue("MODCT1LINE15", w.MODCT1LINE15.value());
    r.setValue("MODCT1LINE16", w.MODCT1LINE16.value());
    // the answer kept from an earlier print marks only a return that has an overpayment
    const bool over = !w.MODCT1LINE16.value().isZero();
    r.setValue("MODCT1LINE16APPLY", over ? w.MODCT1LINE16APPLY.clip() : std::string());
    r.setValue("MODCT1LINE16REFUND", over ? w.MODCT1LINE16REFUND.clip() : std::string());
    const CT1DesigneeMarks marks = CT1DesigneeMarksOf(w);
    r.setValue("DESIGNEEYES", marks.yes);
    r.setValue("DESIGNEENO", marks.no);
    for (std::size_t i = 0; i < 5; ++i) r.setValue("DESIGNEEID" + std::to_string(i + 1), marks.pin[i]);
    r.setValue("MODCT1DESIGNEENAME", w.MODCT1DESIGNEENAME.clip());
    r.setValue("MODCT1DESIGNEEPHONE", w.MODCT1DESIGNEEPHONE.clip());
    r.setValue("MODCT1NAME", w.MODCT1NAME.clip());
    r.setValue("MODCT1TITLE", w.MODCT1TITLE.clip());
    r.setValue("MODCT1DATE", static_cast<long long>(w.MODCT1DATE));
  }

  // The eighteen-line form: each item at the edition's line; line 14's "Other" takes the sick-pay
  // adjustment too, as the form has no place of its own for it.
  static void PageOneSince2013(report::Report& r, const CT1WorkingSet& w, const CT1Edition& e) {
    PageOne(r, w);
    for (int k = 0; k < kCT1Items; ++k) {
      const int line = e.itemLine[static_cast<std::size_t>(k)];
      if (line == 0) continue;
      const std::string n = std::to_string(line);
      r.setValue("LINE" + n + "COMP", w.comp[static_cast<std::size_t>(k)].value());
      r.setValue("LINE" + n + "TAX", w.tax[static_cast<std::size_t>(k)].value());
      r.setValue("LINE" + n + "RATE", CT1RateText(k + 1, w.rates.rate[static_cast<std::size_t>(k)]));
    }
    r.setValue("LINE" + std::to_string(e.total), w.MODCT1LINE11.value());
    r.setValue("LINE" + std::to_string(e.adjustments) + "FRACTIONS", w.MODCT1LINE12FRACTIONS.value());
    r.setValue("LINE" + std::to_string(e.adjustments) + "OTHER",
               w.MODCT1LINE12SICK.value() + w.MODCT1LINE12OTHER.value());
    r.setValue("LINE" + std::to_string(e.adjustments), w.MODCT1LINE12TOTAL.value());
    r.setValue("LINE" + std::to_string(e.afterAdjustments), w.MODCT1LINE13.value());
    r.setValue("LINE" + std::to_string(e.deposits), w.MODCT1TOTALLIABILITY.value());
    r.setValue("LINE" + std::to_string(e.balance), w.MODCT1LINE15.value());
    r.setValue("LINE" + std::to_string(e.overpayment), w.MODCT1LINE16.value());
    r.setValue("REVISION", e.revision);
  }

  RRPage page_;
  std::string pdf_;
  CT1Edition edition_;
};

bool AnyRailroadSetting() {
  fw::access(PRLIM.file()).Open();
  const bool any = db::records(PRLIM.file()) > 0;
  fw::access(PRLIM.file()).Close();
  return any;
}

void RunRRPage(RRPage page, const char* procedure, const char* label, const char* pdf) {
  if (!PayrollRightsOk(kSeePayAmounts)) return;
  if (!RailroadEmployerOk()) return;
  // the CT-1 pages print only on the edition of the return's year, never on a guessed one
  // (with no saved setting at all the frame's "Nothing to Print..." note comes first and prints nothing)
  CT1Edition edition;
  if ((page == RRPage::CT1 || page == RRPage::CT1Monthly) && AnyRailroadSetting()) {
    if (!CT1EditionOk(CT1().MODYEAR)) return;
    edition = *CT1EditionOf(CT1().MODYEAR);
    if (page == RRPage::CT1) label = edition.report;
  }
  (void)cvnprrr_reports_reports();
  UseReportKit();
  fw::ReportOutput out = ReportOutputFromGlobals();
  RRPageReport run(out, page, procedure, label, pdf, edition);
  run.Run();
  StoreReportOutput(out);
  EMAILME = 0;
  GeneratePdfFlag = 0;
}

}  // namespace

std::string CT1RateText(int line, const Decimal& rate) {
  const bool medicare = line == 2 || line == 5 || line == 8 || line == 10;
  return rt::trim(rt::format(rate, medicare ? "@n5.2" : "@n5.1")) + "%";
}

CT1DesigneeMarks CT1DesigneeMarksOf(const CT1WorkingSet& w) {
  CT1DesigneeMarks m;
  if (w.MODCT1THIRDPARTY == 1)
    m.yes = "X";
  else
    m.no = "X";
  const std::string pin = w.MODCT1DESIGNEEPIN.clip();
  for (std::size_t i = 0; i < 5 && i < pin.size(); ++i) m.pin[i] = pin.substr(i, 1);
  return m;
}

void PrintCT1() { RunRRPage(RRPage::CT1, "PrintCT1", "P114$REPORT", "Form CT-1.pdf"); }
void PrintCT1_2() { RunRRPage(RRPage::CT1Monthly, "PrintCT1_2", "P152$REPORT", "Form CT-1(2).pdf"); }
void Print945A1() { RunRRPage(RRPage::F945A1, "Print945A1", "P133$REPORT", "Form 945_1.pdf"); }
void Print945A2() { RunRRPage(RRPage::F945A2, "Print945A2", "P200$REPORT", "Form 945_2.pdf"); }

}  // namespace cvnpr
