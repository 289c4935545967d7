// Print944: the worksheet's figures on the two pages of Form 944 and its 944-V voucher, or the blank
// voucher alone; and the smoke run's case of the return.
#include <string>

#include "cvnpr/checks/demo_year.h"
#include "cvnpr/frame/report_kit.h"
#include "cvnpr/frame/user_rights.h"
#include "cvnpr/returns/f944.h"
#include "platform/data/globals.h"
#include "platform/data/tables/payroll_activity.h"
#include "platform/db/file.h"
#include "platform/framework/file_manager.h"
#include "platform/framework/report_run.h"
#include "platform/report/engine.h"
#include "platform/report/template.h"
#include "platform/rt/datetime.h"
#include "platform/rt/files.h"
#include "platform/rt/strings.h"
#include "platform/ui/message.h"

CVN_USE_REPORT_TEMPLATES(cvnprret_944);
CVN_USE_REPORT_TEMPLATES(cvnprret_944_current);

namespace cvnpr {

using rt::Decimal;

namespace {

constexpr const char* kF944PrintMonths = "ABCDEFGHIJKL";

// One pass over the figures: the whole return, or the voucher alone.
class F944Report : public fw::ReportRun {
 public:
  F944Report(fw::ReportOutput& out, bool voucherOnly, std::optional<Form944Edition> edition)
      : fw::ReportRun({.procedure = "Print944", .templateFile = "cvnpr$cvnprforms",
                       .label = edition ? edition->report : "F944$REPORT", .rowCount = 1},
                      out),
        voucherOnly_(voucherOnly),
        edition_(std::move(edition)) {}

  void OpenReport(report::Report&) override {
    Output().pdfFileName = rt::joinPath(DATAPATH.clip(), voucherOnly_ ? "Form 944-V.pdf" : "Form 944.pdf");
    Output().emailMe = 0;
    Output().generatePdf = 0;
  }

  void TakeRecord(report::Report& r) override {
    Form944Figures& f = Form944();
    ReturnCommon& c = ReturnFigures();
    r.setValue("MODYEAR", static_cast<long long>(c.MODYEAR));
    if (edition_) {
      r.setValue("FORMFOOTER", "Form 944 (" + edition_->revision + ")");
      r.setValue("VOUCHERFOOTER", "Form 944-V (" + edition_->revision + ")");
    }
    if (voucherOnly_) {
      r.print("VOUCHER");
      return;
    }
    Form944PrintMarks(f);
    for (std::size_t i = 0; i < f.TAXID.size(); ++i) r.setValue("TAXID" + std::to_string(i + 1), f.TAXID[i]);
    PrintReturnHeader(r);
    r.setValue("MOD944_1", f.MOD944_1.value());
    r.setValue("MOD944_2", f.MOD944_2.value());
    r.setValue("MOD944_3", f.MOD944_3.clip());
    r.setValue("MOD944_4A1", f.MOD944_4A1.value());
    r.setValue("MOD944_4A2", f.MOD944_4A2.value());
    r.setValue("MOD944_4B1", f.MOD944_4B1.value());
    r.setValue("MOD944_4B2", f.MOD944_4B2.value());
    r.setValue("MOD944_4C1", f.MOD944_4C1.value());
    r.setValue("MOD944_4C2", f.MOD944_4C2.value());
    r.setValue("MOD944_4D1", f.MOD944_4D1.value());
    r.setValue("MOD944_4D2", f.MOD944_4D2.value());
    r.setValue("MOD944_4E", f.MOD944_4E.value());
    r.setValue("MOD944_5", f.MOD944_5.value());
    r.setValue("MOD944_6", f.MOD944_6.value());
    r.setValue("MOD944_7", f.MOD944_7.value());
    r.setValue("MOD944_8", f.MOD944_8.value());
    r.setValue("MOD944_CREDIT", f.MOD944_CREDIT.value());
    r.setValue("MOD944_TOTAL", f.MOD944_TOTAL.value());
    r.setValue("MOD944_ROUTING", f.MOD944_ROUTING.clip());
    r.setValue("MOD944_ACCOUNT", f.MOD944_ACCOUNT.clip());
    const bool refund = f.MOD944_12REFUND.clip() == "X";
    r.setValue("ACCTCHECKING", refund && f.MOD944_ACCOUNTTYPE.clip() == "C" ? "X" : "");
    r.setValue("ACCTSAVINGS", refund && f.MOD944_ACCOUNTTYPE.clip() == "S" ? "X" : "");
    const std::string aggregate = f.AGGREGATEFILER.clip();
    r.setValue("AGG3504", aggregate == "A" ? "X" : "");
    r.setValue("AGGCPEO", aggregate == "C" ? "X" : "");
    r.setValue("AGGOTHER", aggregate == "O" ? "X" : "");
    r.setValue("MOD944_11", f.MOD944_11.value());
    r.setValue("MOD944_12", f.MOD944_12.value());
    r.setValue("MOD944_12APPLY", f.MOD944_12APPLY.clip());
    r.setValue("MOD944_12REFUND", f.MOD944_12REFUND.clip());
    for (std::size_t m = 0; m < 12; ++m)
      r.setValue(std::string("MOD944_13") + kF944PrintMonths[m], f.MOD944_13[m].value());
    r.setValue("MOD944_13M", f.MOD944_13M.value());
    r.setValue("LESSTHAN2500", f.LESSTHAN2500);
    r.setValue("MONTHLY", f.MONTHLY);
    r.setValue("MODNOMORERETURNS", c.MODNOMORERETURNS == "X" ? std::string("X") : std::string());
    r.setValue("MODFINALWAGEDATE", static_cast<long long>(c.MODFINALWAGEDATE));
    r.setValue("THIRDPARTYYES", c.THIRDPARTYYES.clip());
    r.setValue("DESIGNEENO", f.DESIGNEENO);
    r.setValue("DESIGNEENAME", c.DESIGNEENAME.clip());
    for (std::size_t i = 0; i < f.DP.size(); ++i) r.setValue("DP" + std::to_string(i + 1), f.DP[i]);
    r.setValue("PRINTEDNAMETITLE", c.PRINTEDNAMETITLE.clip());
    r.setValue("PRINTEDTITLE", f.PRINTEDTITLE.clip());
    r.setValue("DATESIGNED", static_cast<long long>(c.DATESIGNED));
    r.setValue("SIGNERPHONE", c.SIGNERPHONE.clip());
    // the multipliers of line 4 as the year's rates give them
    const std::optional<ReturnRates> y = ReturnRatesOf(c.MODYEAR);
    const Form944Rates rates = y ? Form944RatesOf(*y) : Form944Rates();
    const auto rate = [](const Decimal& d) { return "x " + ReturnRateText(d) + " ="; };
    r.setValue("RATE4A", rate(rates.ss));
    r.setValue("RATE4B", rate(rates.ss));
    r.setValue("RATE4C", rate(rates.mc));
    r.setValue("RATE4D", rate(rates.addMc));
    r.print("PAGE1");
    r.print("PAGE2");
    r.print("VOUCHER");
  }

 private:
  bool voucherOnly_;
  std::optional<Form944Edition> edition_;
};

}  // namespace

void Print944() {
  if (!cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts)) return;
  (void)cvnprret_944_reports();
  (void)cvnprret_944_current_reports();
  UseReportKit();
  const bool voucherOnly = rt::clip(REPORTFILTER.clip()) == "VoucherOnly";
  // the return prints on the edition of its year, never on another
  const int year = ReturnFigures().MODYEAR;
  std::optional<Form944Edition> edition = Form944EditionOf(year);
  if (!voucherOnly && !edition) {
    ui::Message(NoFormEditionText("944", year, FormRevisionOf("944", year).value_or("")), kNoFormEditionTitle,
                ui::Icon::Exclamation);
    GLOBALRESPONSE = 2;
    return;
  }
  if (voucherOnly) REPORTFILTER = "";
  Form944().edition = edition;
  fw::ReportOutput out = ReportOutputFromGlobals();
  F944Report run(out, voucherOnly, std::move(edition));
  run.Run();
  StoreReportOutput(out);
  EMAILME = 0;
  GeneratePdfFlag = 0;
  GLOBALRESPONSE = run.PagesPrinted() > 0 || run.PdfWritten() ? 1 : 2;
}

// ---- the smoke run's case ------------------------------------------------------------------------

std::function<void()> SmokeForm944(const std::string& filesFolder, std::string& error) {
  Form944Figures& f = Form944();
  ReturnCommon& c = ReturnFigures();
  Open944Figures(f, rt::today());
  c.MODYEAR = static_cast<std::uint16_t>(kDemoYear);
  const std::optional<Form944Rates> rates = Figure944(f);
  if (!rates) {
    error = NoFederalYearText(kDemoYear);
    return {};
  }
  // the clerk's part, as in the worksheet: the deposits made as the months fell due (line 6, the
  // fractions of cents of the employee's share, comes from the paychecks)
  f.MOD944_8 = f.MOD944_13M.value();
  c.PRINTEDNAMETITLE = "Pat Doe";
  f.PRINTEDTITLE = "Payroll Manager";
  Calc944Lines(f, *rates);
  if (const std::string refused = Refuse944Entries(f, kDemoYear); !refused.empty()) {
    error = refused;
    return {};
  }
  if (f.MOD944_TOTAL.value() != f.MOD944_13M.value()) {
    error = "the months do not add up to line 7";
    return {};
  }
  f.TAXID = Form944TaxIdBoxes(c.MODEMPLOYERID.clip());
  REPORTFILTER = "";
  const std::string json = rt::joinPath(filesFolder, "Form944-" + std::to_string(kDemoYear) + ".json");
  return [json] {
    std::string problem;
    if (Form944FiguresJson(Form944()).write(json, problem)) Print944();
  };
}

}  // namespace cvnpr
