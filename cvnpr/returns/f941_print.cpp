// Print941: Form 941 from the worksheet's figures (page 1, page 2, Schedule B for a semiweekly
// depositor with liabilities, the 941-V voucher), or the voucher alone ("VoucherOnly").
#include <string>

#include "cvnpr/frame/report_kit.h"
#include "cvnpr/frame/user_rights.h"
#include "cvnpr/returns/form941.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/framework/file_manager.h"
#include "platform/framework/report_run.h"
#include "platform/report/engine.h"
#include "platform/rt/files.h"
#include "platform/rt/strings.h"
#include "platform/ui/message.h"

CVN_USE_REPORT_TEMPLATES(cvnprforms_941);
CVN_USE_REPORT_TEMPLATES(cvnprforms_941_current);

namespace cvnpr {
namespace {

using rt::Decimal;

class F941Report : public fw::ReportRun {
 public:
  F941Report(fw::ReportRunDesc d, fw::ReportOutput& out, bool voucher) : ReportRun(std::move(d), out), voucher_(voucher) {}

  void TakeRecord(report::Report&) override {}   // the settings only move the progress

  void EndReport(report::Report& r) override {
    Form941Figures& f = Form941();
    ReturnCommon& c = ReturnFigures();
    if (voucher_) {
      r.setValue("VOUCHERYEAR", static_cast<long long>(c.MODYEAR));
      r.print("VOUCHER");
      return;
    }
    const std::string year = std::to_string(c.MODYEAR);
    r.setValue("FORMTITLE", "941 for " + year + ":");
    r.setValue("QUARTERHEADING", "Report for this Quarter of " + year);
    header(r);
    if (f.MOD941_4.clip() != "X") f.MOD941_4 = "";
    setLines(r);
    r.print("PAGE1");
    r.endPage();
    const std::string schedule = f.DEPOSITSCHEDULE.clip();
    r.setValue("SEMIWEEKLY", schedule == "S" ? "X" : "");
    r.setValue("MONTHLY", schedule == "M" ? "X" : "");
    r.setValue("LESSTHAN2500", schedule != "S" && schedule != "M" ? "X" : "");
    if (schedule != "S" && schedule != "M") {
      f.MOD941_14_1 = Decimal(0);
      f.MOD941_14_2 = Decimal(0);
      f.MOD941_14_3 = Decimal(0);
      f.MOD941_14T = Decimal(0);
    }
    if (c.THIRDPARTYYES.clip() == "X") {
      r.setValue("DESIGNEENO", "");
      const std::string pin = c.DESIGNEEPIN.clip();
      for (int i = 0; i < 5; ++i)
        r.setValue("DP" + std::to_string(i + 1), i < static_cast<int>(pin.size()) ? pin.substr(static_cast<std::size_t>(i), 1) : "");
    } else {
      c.DESIGNEENAME = "";
      c.DESIGNEEPHONE = "";
      c.DESIGNEEPIN = "";
      c.THIRDPARTYYES = "";
      for (int i = 1; i <= 5; ++i) r.setValue("DP" + std::to_string(i), "");
      r.setValue("DESIGNEENO", "X");
    }
    setLines(r);
    r.print("PAGE2");
    r.endPage();
    if (schedule == "S" && !f.MODABCTOTAL.value().isZero()) {
      const std::string y4 = year.size() > 4 ? year.substr(year.size() - 4) : year;
      for (int i = 0; i < 4; ++i)
        r.setValue("YEAR" + std::to_string(i + 1), i < static_cast<int>(y4.size()) ? y4.substr(static_cast<std::size_t>(i), 1) : "");
      const char* names[] = {"A", "B", "C"};
      const ScheduleBMonth* months[] = {&f.LISTA, &f.LISTB, &f.LISTC};
      for (int m = 0; m < 3; ++m)
        for (const ScheduleBDay& d : *months[m]) r.setValue(names[m] + std::to_string(d.day), d.amount.value());
      r.print("SCHEDULEB");
      r.endPage();
    }
    r.setValue("VOUCHERYEAR", static_cast<long long>(c.MODYEAR));
    r.print("VOUCHER");
  }

 private:
  void header(report::Report& r) {
    const Form941Figures& f = Form941();
    for (int i = 0; i < 9; ++i) r.setValue("TAXID" + std::to_string(i + 1), f.TAXID[static_cast<std::size_t>(i)].clip());
    r.setValue("Q1CHECK", f.Q1CHECK.clip());
    r.setValue("Q2CHECK", f.Q2CHECK.clip());
    r.setValue("Q3CHECK", f.Q3CHECK.clip());
    r.setValue("Q4CHECK", f.Q4CHECK.clip());
  }

  void setLines(report::Report& r) {
    const Form941Figures& f = Form941();
    const ReturnCommon& c = ReturnFigures();
    PrintReturnHeader(r);
    r.setValue("MOD941_1", static_cast<long long>(f.MOD941_1));
    r.setValue("MOD941_4", f.MOD941_4.clip());
    const std::pair<const char*, const ReturnAmount*> amounts[] = {
        {"MOD941_2", &f.MOD941_2},       {"MOD941_3", &f.MOD941_3},       {"MOD941_5A1", &f.MOD941_5A1},
        {"MOD941_5A2", &f.MOD941_5A2},   {"MOD941_5B1", &f.MOD941_5B1},   {"MOD941_5B2", &f.MOD941_5B2},
        {"MOD941_5C1", &f.MOD941_5C1},   {"MOD941_5C2", &f.MOD941_5C2},   {"MOD941_5D1", &f.MOD941_5D1},
        {"MOD941_5D2", &f.MOD941_5D2},   {"MOD941_5E", &f.MOD941_5E},     {"MOD941_5F", &f.MOD941_5F},
        {"MOD941_6", &f.MOD941_6},       {"MOD941_8", &f.MOD941_8},       {"MOD941_9", &f.MOD941_9},
        {"MOD941_10", &f.MOD941_10},     {"MOD941_11", &f.MOD941_11},     {"MOD941_12", &f.MOD941_12},
        {"MOD941_13", &f.MOD941_13},     {"MOD941_14_1", &f.MOD941_14_1}, {"MOD941_14_2", &f.MOD941_14_2},
        {"MOD941_14_3", &f.MOD941_14_3}, {"MOD941_14T", &f.MOD941_14T},   {"MODATOTAL", &f.MODATOTAL},
        {"MODBTOTAL", &f.MODBTOTAL},     {"MODCTOTAL", &f.MODCTOTAL},     {"MODABCTOTAL", &f.MODABCTOTAL}};
    for (const auto& [name, v] : amounts) r.setValue(name, v->value());
    r.setValue("MOD941_7", f.MOD941_7.value());
    const std::string ss = "x " + ReturnRateText(f.ssRate) + " =";
    r.setValue("RATE5A", ss);
    r.setValue("RATE5B", ss);
    r.setValue("RATE5C", "x " + ReturnRateText(f.mcRate) + " =");
    r.setValue("RATE5D", "x " + ReturnRateText(f.addRate) + " =");
    r.setValue("MOD941_CREDIT", f.MOD941_CREDIT.value());
    r.setValue("MOD941_TOTAL", f.MOD941_TOTAL.value());
    r.setValue("MOD941_ROUTING", f.MOD941_ROUTING.clip());
    r.setValue("MOD941_ACCOUNT", f.MOD941_ACCOUNT.clip());
    const bool refund = f.MOD941_13REFUND.clip() == "X";
    r.setValue("ACCTCHECKING", refund && f.MOD941_ACCOUNTTYPE.clip() == "C" ? "X" : "");
    r.setValue("ACCTSAVINGS", refund && f.MOD941_ACCOUNTTYPE.clip() == "S" ? "X" : "");
    const std::string aggregate = f.AGGREGATEFILER.clip();
    r.setValue("AGG3504", aggregate == "A" ? "X" : "");
    r.setValue("AGGCPEO", aggregate == "C" ? "X" : "");
    r.setValue("AGGOTHER", aggregate == "O" ? "X" : "");
    if (f.edition) {
      r.setValue("FORMREVISION", "(" + f.edition->revision + ")");
      r.setValue("FORMFOOTER", std::string(f.edition->footer));
    }
    r.setValue("MOD941_13APPLY", f.MOD941_13APPLY.clip());
    r.setValue("MOD941_13REFUND", f.MOD941_13REFUND.clip());
    r.setValue("MODNOMORERETURNS", c.MODNOMORERETURNS.clip());
    r.setValue("MODFINALWAGEDATE", static_cast<long long>(c.MODFINALWAGEDATE));
    r.setValue("MODSEASONALEMPLOYER", f.MODSEASONALEMPLOYER.clip());
    r.setValue("THIRDPARTYYES", c.THIRDPARTYYES.clip());
    r.setValue("DESIGNEENAME", c.DESIGNEENAME.clip());
    r.setValue("DESIGNEEPHONE", c.DESIGNEEPHONE.clip());
    r.setValue("PRINTEDNAMETITLE", c.PRINTEDNAMETITLE.clip());
    r.setValue("SIGNERTITLE", c.SIGNERTITLE.clip());
    r.setValue("DATESIGNED", static_cast<long long>(c.DATESIGNED));
    r.setValue("SIGNERPHONE", c.SIGNERPHONE.clip());
  }

  bool voucher_;
};

}  // namespace
}  // namespace cvnpr

void Print941() {
  if (!cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts)) return;
  using namespace cvnpr;
  (void)cvnprforms_941_reports();
  (void)cvnprforms_941_current_reports();
  UseReportKit();
  const bool voucher = REPORTFILTER.clip() == "VoucherOnly";
  PDFFILENAME = rt::joinPath(DATAPATH.clip(), voucher ? "Form 941-V.pdf" : "Form 941.pdf");
  EMAILME = 0;
  if (voucher) REPORTFILTER = "";
  Settle941Rates();
  // the return prints on the edition of its year, never on another
  const std::optional<Form941Edition>& edition = Form941().edition;
  if (!voucher && !edition) {
    const int year = ReturnFigures().MODYEAR;
    ui::Message(NoFormEditionText("941", year, FormRevisionOf("941", year).value_or("")), kNoFormEditionTitle,
                ui::Icon::Exclamation);
    return;
  }
  fw::ReportOutput out = ReportOutputFromGlobals();
  out.generatePdf = 0;
  fw::access(PRLIM.file()).Open();
  const bool anySetting = db::records(PRLIM.file()) > 0;
  fw::access(PRLIM.file()).Close();
  fw::ReportRunDesc d{.procedure = "Print941",
                      .templateFile = "cvnpr$cvnprforms",
                      .label = edition ? edition->report : "FORM941$REPORT",
                      .view = anySetting ? &PRLIM.file() : nullptr,
                      .viewName = "PRLimits",
                      .files = {&PRLIM.file()},
                      .rowCount = anySetting ? -1 : 1};
  const PRLIMITS_Record setting = PRLIM.record();   // the pass moves the buffer; the worksheet's row stays
  F941Report run(std::move(d), out, voucher);
  run.Run();
  PRLIM.record() = setting;
  StoreReportOutput(out);
}
