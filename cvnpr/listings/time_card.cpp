// PrintTimecard: a blank weekly time card for employees to fill in by hand. One card a run (the card
// prints no data, so a run prints it once, whatever the company keeps).
#include "cvnpr/frame/report_display.h"
#include "cvnpr/frame/report_kit.h"
#include "cvnpr/listings/listing_run.h"
#include "cvnpr/listings/listings.h"
#include "platform/data/globals.h"
#include "platform/framework/report_run.h"
#include "platform/report/engine.h"
#include "platform/ui/message.h"

namespace {

class TimeCard : public fw::ReportRun {
 public:
  explicit TimeCard(fw::ReportOutput& out)
      : ReportRun({.procedure = "PrintTimecard", .templateFile = "cvnpr$cvnprel", .label = "P217$REPORT",
                   .rowCount = 1},
                  out) {}
  void TakeRecord(report::Report& r) override {
    for (int d = 1; d <= 7; ++d) r.setValue("DAY" + std::to_string(d), std::string());
    r.print("CARD");
  }
};

}  // namespace

void PrintTimecard() {
  cvnpr::UseListingKit();
  cvnpr::LoadReportDisplayStrings("RIRORARO.INI", "", "Preview", "Do you wish to PREVIEW this Report?");
  const cvnpr::ReportDisplayStringSet t = cvnpr::ReportDisplayStrings();
  const int answer = ui::Message(t.AskPrvwDialogText, t.AskPrvwDialogTitle, ui::Icon::Exclamation, t.ButtonYesNoCancel, 1);
  if (answer != 1 && answer != 2) {
    GLOBALRESPONSE = fw::RequestCancelled;
    return;
  }
  fw::ReportOutput out = cvnpr::ListingOutput();
  out.preview = answer == 1;
  // no PDF, no e-mail, no export: the preview offers printing only
  out.fixedPdf = true;
  out.noPdf = true;
  out.offerExport = false;
  TimeCard run(out);
  run.Run();
}
