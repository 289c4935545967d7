// The import error list (ErrQ), its window BrowseErrQue and its report PrintErrQ.
#include "cvnpr/exchange/import_errors.h"

#include <memory>

#include "cvnpr/frame/report_kit.h"
#include "cvnpr/frame/window_frame.h"
#include "cvnpr/frame/user_rights.h"
#include "platform/data/globals.h"
#include "platform/framework/queue_list.h"
#include "platform/framework/report_run.h"
#include "platform/report/engine.h"
#include "platform/rt/datetime.h"
#include "platform/rt/files.h"
#include "platform/rt/strings.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnprimp_errors);
CVN_USE_REPORT_TEMPLATES(cvnprimp_errors);

namespace cvnpr {

void ImportErrorList::Free() {
  std::lock_guard<std::mutex> g(lock_);
  rows_.clear();
}

void ImportErrorList::Add(std::uint32_t record, std::string_view description) {
  ErrQRow r;
  r.EQRECORD = record;
  r.EQDESCRIPTION = std::string(description.substr(0, kErrQDescriptionSize));
  std::lock_guard<std::mutex> g(lock_);
  rows_.push_back(std::move(r));
}

long ImportErrorList::Records() const {
  std::lock_guard<std::mutex> g(lock_);
  return static_cast<long>(rows_.size());
}

std::vector<ErrQRow> ImportErrorList::Rows() const {
  std::lock_guard<std::mutex> g(lock_);
  return rows_;
}

ImportErrorList& ErrQ() {
  static ImportErrorList list;
  return list;
}

std::uint8_t& ErrQueFinish() {
  static std::uint8_t finish = 0;
  return finish;
}

namespace {

// ---- the window -----------------------------------------------------------------------------------

class ErrorListWindow : public FramedWindow {
 public:
  ErrorListWindow()
      : FramedWindow(fw::WindowDesc{.procedure = "BrowseErrQue", .files = {}, .ok = "", .cancel = ""}) {}

  int Init() override {
    SetWindow(ui::loadWindow(cvnprimp_errors_templates(), "ERRQUE$WINDOW"));
    ui::Window& w = W();
    list_.Init(*this, w.feq("?ErrList"));
    const int rc = FramedWindow::Init();
    if (rc != fw::Level::Benign) return rc;
    w.procedure = "BrowseErrQue";
    // Only Finish lets the import go on: Undo and any other way of closing leave nothing to import.
    ErrQueFinish() = 0;
    Load();
    frame.Open(*this, {w.feq("?ErrList")});
    return rc;
  }

  int TakeAccepted() override {
    ui::Window& w = W();
    const int f = Field();
    if (f == w.feq("?Undo") || f == w.feq("?Finish")) {
      ErrQueFinish() = f == w.feq("?Finish") ? 1 : 0;
      w.post(ui::Event::CloseWindow);
      return fw::Level::Notify;
    }
    if (f == w.feq("?Print")) {
      w.update();
      PrintErrQ();
      Load();
      return fw::Level::Notify;
    }
    return FramedWindow::TakeAccepted();
  }

 private:
  void Load() {
    list_.Clear();
    long id = 0;
    for (const ErrQRow& e : ErrQ().Rows()) {
      fw::QueueRow& r = list_.Add();
      r.fields = {std::to_string(e.EQRECORD), e.EQDESCRIPTION};
      r.id = ++id;
    }
    list_.Display();
  }

  fw::QueueListClass list_;
};

// ---- the report -----------------------------------------------------------------------------------

// Every row of the list as it stood when printing began, one detail line each, in list order. The
// progress is the share of rows printed.
class ErrorListReport : public fw::ReportRun {
 public:
  ErrorListReport(fw::ReportOutput& out, std::vector<ErrQRow> rows)
      : fw::ReportRun({.procedure = "PrintErrQ",
                       .templateFile = "cvnpr$cvnprimp",
                       .label = "ERRQ$REPORT",
                       .rowCount = static_cast<long>(rows.size())},
                      out),
        rows_(std::move(rows)) {}

  void OpenReport(report::Report& r) override {
    r.setValue("RunDate", static_cast<long long>(rt::today()));
    r.setValue("RunTime", static_cast<long long>(rt::clock()));
    r.setValue("COMPANYNAME", COMPANYNAME.clip());
    r.setValue("REPORTFOOTERMESSAGE", REPORTFOOTERMESSAGE.clip());
    Output().pdfFileName = rt::joinPath(DATAPATH.clip(), "Timesheet Import Errors.pdf");
    Output().emailMe = 0;
  }

  void TakeRecord(report::Report& r) override {
    const ErrQRow& e = rows_[static_cast<std::size_t>(RowNumber() - 1)];
    r.setValue("EQ:EQRECORD", static_cast<long long>(e.EQRECORD));
    r.setValue("EQ:EQDESCRIPTION", e.EQDESCRIPTION);
    r.print("DETAIL");
  }

 private:
  std::vector<ErrQRow> rows_;
};

}  // namespace

void BrowseErrQue() {
  ErrorListWindow wm;
  wm.Run();
}

void PrintErrQ() {
  // the hand-check import's errors name the check's figures that disagree
  if (!PayrollRightsOk(kSeePayAmounts)) return;
  UseReportKit();
  fw::ReportOutput out = ReportOutputFromGlobals();
  ErrorListReport run(out, ErrQ().Rows());
  run.Run();
  StoreReportOutput(out);
  GLOBALRESPONSE = run.PagesPrinted() > 0 ? 1 : 2;
}

}  // namespace cvnpr
