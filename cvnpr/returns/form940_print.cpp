// Print940: Form 940, Schedule A (Form 940) and the 940-V voucher from the Form 940 figures as they
// stand; Print940EZ: the blank Form 940-EZ with its voucher.
#include <cstdlib>
#include <optional>
#include <string>

#include "cvnpr/frame/report_kit.h"
#include "cvnpr/frame/user_rights.h"
#include "cvnpr/returns/form940.h"
#include "platform/data/globals.h"
#include "platform/report/engine.h"
#include "platform/report/template.h"
#include "platform/rt/datetime.h"
#include "platform/rt/files.h"
#include "platform/rt/picture.h"
#include "platform/rt/strings.h"
#include "platform/ui/message.h"

CVN_USE_REPORT_TEMPLATES(cvnprret_940);

namespace cvnpr {

namespace {

// "x .012": the rate with three decimals and no leading zero.
std::string f940_rateText(const rt::Decimal& rate) { return "x " + rt::trim(rt::format(rate, "@n4.3")); }

class Form940Report : public fw::ReportRun {
 public:
  Form940Report(fw::ReportOutput& out, std::optional<Form940Edition> edition)
      : fw::ReportRun({.procedure = "Print940", .templateFile = "cvnpr$cvnprforms",
                       .label = edition && edition->hasDirectDeposit() ? "F940R25$REPORT" : "F940$REPORT",
                       .rowCount = 1},
                      out),
        edition_(std::move(edition)) {}

  void OpenReport(report::Report&) override {
    Output().pdfFileName = rt::joinPath(DATAPATH.clip(), "Form 940.pdf");
    Output().emailMe = 0;
    Output().generatePdf = 0;
  }

  void TakeRecord(report::Report& r) override {
    const Form940Figures& f = Form940();
    const ReturnCommon& h = ReturnFigures();
    // the year positions ("    " before the worksheet ran)
    const std::string year = f.CALENDARYEAR.empty() ? std::string(4, ' ') : f.CALENDARYEAR;
    r.setValue("TITLE940", "940 for " + year + ":");
    r.setValue("FOOTER940", "Form 940 (" + year + ")");
    r.setValue("FOOTER940B", "Form 940 (" + year + ")");
    r.setValue("HEAD940", "Form 940 (" + year + ")");
    r.setValue("SCHATITLE", "Schedule A (Form 940) for " + year + ":");
    r.setValue("SCHAFOOTER", "Schedule A (Form 940) " + year);
    r.setValue("NOPAYYEAR", "in " + year);
    r.setValue("VOUCHERYEAR", f.CALENDARYEAR);

    const std::string digits = EmployerIdDigits(h.MODEMPLOYERID.clip());
    for (std::size_t i = 0; i < 9; ++i)
      r.setValue("TAXID" + std::to_string(i + 1), i < digits.size() ? std::string(1, digits[i]) : std::string());
    PrintReturnHeader(r);
    for (const auto& [name, value] :
         {std::pair{"DESIGNEENAME", h.DESIGNEENAME.clip()}, {"DESIGNEEPHONE", h.DESIGNEEPHONE.clip()},
          {"AMENDEDRETURN", f.AMENDEDRETURN}, {"MODSUCCESSOREMPLOYER", f.MODSUCCESSOREMPLOYER},
          {"MODNOPAYMENTS", f.MODNOPAYMENTS}, {"MODFINAL", f.MODFINAL}, {"PART1B", f.PART1B}, {"PART2", f.PART2},
          {"PART2_4A", f.PART2_4A}, {"PART2_4B", f.PART2_4B}, {"PART2_4C", f.PART2_4C}, {"PART2_4D", f.PART2_4D},
          {"PART2_4E", f.PART2_4E}, {"PART7_NAME", f.PART7_NAME}, {"PART7_TITLE", f.PART7_TITLE},
          {"PART7_PHONE", f.PART7_PHONE}})
      r.setValue(name, value);
    for (const auto& [name, value] :
         {std::pair{"TOTALPAYMENTS", f.TOTALPAYMENTS}, {"EXEMPTPAYMENTS", f.EXEMPTPAYMENTS},
          {"PAYMENTSOVER7000", f.PAYMENTSOVER7000}, {"TOTALEXEMPT", f.TOTALEXEMPT}, {"TOTALTAXABLE", f.TOTALTAXABLE},
          {"GROSSFUTA", f.GROSSFUTA}, {"PART3_9", f.PART3_9}, {"PART3_10", f.PART3_10}, {"PART3_11", f.PART3_11},
          {"TOTALFUTATAX", f.TOTALFUTATAX}, {"TOTALFUTADEPOSITED", f.TOTALFUTADEPOSITED},
          {"BALANCEDUE", f.BALANCEDUE}, {"OVERPAYMENT", f.OVERPAYMENT}, {"Q1LIABILITY", f.Q1LIABILITY},
          {"Q2LIABILITY", f.Q2LIABILITY}, {"Q3LIABILITY", f.Q3LIABILITY}, {"Q4LIABILITY", f.Q4LIABILITY},
          {"TOTALLIABILITY", f.TOTALLIABILITY}, {"TOTALCREDITREDUCTION", f.TOTALCREDITREDUCTION}})
      r.setValue(name, value);
    r.setValue("PART7_DATE", static_cast<long long>(f.PART7_DATE));

    // 1a: no letters for a multi-state employer
    const bool multi = f.PART1B == "X";
    r.setValue("LOCSTATE1", !multi && f.PART1STATE.size() > 0 ? f.PART1STATE.substr(0, 1) : std::string());
    r.setValue("LOCSTATE2", !multi && f.PART1STATE.size() > 1 ? f.PART1STATE.substr(1, 1) : std::string());
    r.setValue("APPLYCHECK", f.APPLY_REFUND == "A" ? "X" : "");
    r.setValue("REFUNDCHECK", f.APPLY_REFUND == "R" ? "X" : "");
    // the edition's OMB number, its refund by direct deposit and its aggregate filers' box
    r.setValue("OMB940", edition_ ? edition_->omb : "OMB No. 1545-0028");
    const bool refund = f.APPLY_REFUND == "R";
    r.setValue("ROUTING940", refund ? f.ROUTING : std::string());
    r.setValue("ACCOUNT940", refund ? f.ACCOUNT : std::string());
    r.setValue("ACCTCHECKING", refund && f.ACCOUNTTYPE == "C" ? "X" : "");
    r.setValue("ACCTSAVINGS", refund && f.ACCOUNTTYPE == "S" ? "X" : "");
    r.setValue("AGG3504", f.AGGREGATEFILER == "A" ? "X" : "");
    r.setValue("AGGCPEO", f.AGGREGATEFILER == "C" ? "X" : "");
    r.setValue("AGGOTHER", f.AGGREGATEFILER == "O" ? "X" : "");
    const bool designee = h.THIRDPARTYYES == "X";
    r.setValue("THIRDPARTYYES", designee ? "X" : "");
    r.setValue("THIRDPARTYNO", designee ? "" : "X");
    const std::string pin = h.DESIGNEEPIN.clip();
    for (std::size_t i = 0; i < 5; ++i)
      r.setValue("PIN" + std::to_string(i + 1), i < pin.size() ? pin.substr(i, 1) : std::string());

    r.print("PAGE1");
    r.print("PAGE2");
    if (f.PART1B == "X" || f.PART2 == "X") {
      const std::vector<CreditReductionRow>& q = CreditReductionQ();
      for (std::size_t n = 1; n <= 53; ++n) {
        const std::string k = std::to_string(n);
        const CreditReductionRow* row = n <= q.size() ? &q[n - 1] : nullptr;
        r.setValue("TRUEFALSE_" + k, row && row->RQTAGGED == 1 ? "X" : "");
        r.setValue("FUTAWAGES_" + k, row ? row->RQTAXABLEWAGES : rt::Decimal());
        r.setValue("REDUCTIONRATE_" + k, row ? f940_rateText(row->RQREDUCTIONRATE) : std::string());
        r.setValue("CREDITREDUCTION_" + k, row ? row->RQREDUCTIONAMOUNT : rt::Decimal());
      }
      r.print("SCHEDULEA");
    }
    r.print("VOUCHER");
  }

 private:
  std::optional<Form940Edition> edition_;
};

class Form940EZReport : public fw::ReportRun {
 public:
  explicit Form940EZReport(fw::ReportOutput& out)
      : fw::ReportRun(
            {.procedure = "Print940EZ", .templateFile = "cvnpr$cvnprforms", .label = "F940EZ$REPORT", .rowCount = 1},
            out) {}
  void OpenReport(report::Report&) override {
    Output().pdfFileName = rt::joinPath(DATAPATH.clip(), "Form 940EZ.pdf");
    Output().emailMe = 0;
    Output().generatePdf = 0;
  }
  void TakeRecord(report::Report& r) override { r.print("PAGE"); }
};

}  // namespace

void Print940() {
  if (!cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts)) return;
  (void)cvnprret_940_reports();
  UseReportKit();
  // the return prints on the edition of its year, never on another; a blank form (no year yet) on the
  // edition of this year when there is one
  const std::string yearText = rt::trim(Form940().CALENDARYEAR);
  const bool blank = yearText.empty();
  const int year = blank ? rt::year(rt::today()) : std::atoi(yearText.c_str());
  std::optional<Form940Edition> edition = Form940EditionOf(year);
  if (!blank && !edition) {
    ui::Message(NoFormEditionText("940", year, FormRevisionOf("940", year).value_or("")), kNoFormEditionTitle,
                ui::Icon::Exclamation);
    GLOBALRESPONSE = 2;
    return;
  }
  fw::ReportOutput out = ReportOutputFromGlobals();
  Form940Report run(out, std::move(edition));
  run.Run();
  StoreReportOutput(out);
}

void Print940EZ() {
  if (!cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts)) return;
  (void)cvnprret_940_reports();
  UseReportKit();
  fw::ReportOutput out = ReportOutputFromGlobals();
  Form940EZReport run(out);
  run.Run();
  StoreReportOutput(out);
}

}  // namespace cvnpr
