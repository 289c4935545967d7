#include "platform/framework/report_run.h"

#include <algorithm>
#include <mutex>

#include "platform/db/file.h"
#include "platform/framework/errors.h"
#include "platform/framework/file_manager.h"
#include "platform/framework/globals.h"
#include "platform/report/engine.h"
#include "platform/report/preview.h"
#include "platform/report/render.h"
#include "platform/rt/errors.h"
#include "platform/rt/files.h"
#include "platform/rt/picture.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/message.h"
#include "platform/ui/template.h"
#include "platform/ui/window.h"

CVN_WINDOW_TEMPLATES(fw_report_run, "platform$reportrun", R"TPL(
# The progress window of every report run.
window PROGRESS$WINDOW "Progress..." at(0,0,142,59) font("Segoe UI",9) centre timer(1) alrt(Esc)
  progress at(15,15,111,12) use(?Progress:Thermometer) range(0,100)
  string "" at(0,3,141,10) use(?Progress:UserString)
  string "" at(0,30,141,10) use(?Progress:PctText)
  button "Cancel" at(45,42,50,15) use(?Progress:Cancel)
end
)TPL")

namespace fw {

namespace {

std::mutex g_reportServicesMutex;
ReportServices g_reportServices;

// The page list of the files; a page the report made (in `known`, at the same place) keeps the size
// it was made with, any other is read from its file.
report::PageList reportRunPageList(const std::vector<std::string>& files, const report::PageList& known) {
  report::PageList pages;
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (i < known.size() && known[i].file == files[i]) {
      pages.push_back(known[i]);
      continue;
    }
    report::PageEntry e;
    e.file = files[i];
    std::string error;
    report::readPageSize(files[i], e.width, e.height, error);
    pages.push_back(e);
  }
  return pages;
}

void reportRunDefaultWarning(int number, std::string_view table) {
  if (number == 35)
    ui::Message(rt::error() + " (" + std::to_string(rt::errorCode()) + ") reading " + std::string(table),
                "Record Retrieval Error", ui::Icon::Exclamation);
  else
    ui::Message("The report's view could not be opened.", "View Open Error", ui::Icon::Exclamation);
}

}  // namespace

void setReportServices(ReportServices s) {
  std::lock_guard lk(g_reportServicesMutex);
  g_reportServices = std::move(s);
}

ReportServices reportServices() {
  std::lock_guard lk(g_reportServicesMutex);
  return g_reportServices;
}

std::string nothingToPrintText(long long rows) {
  if (rows <= 0) return "The primary file has no records!";
  if (rows == 1) return "Your Limits have excluded the one record!";
  if (rows == 2) return "Your Limits have excluded both records!";
  return "Your Limits have excluded all " + std::to_string(rows) + " records!";
}

ReportRun::ReportRun(ReportRunDesc d, ReportOutput& out) : desc(std::move(d)), out_(out) {}

ReportRun::~ReportRun() {
  for (const std::string& f : pageFiles_) rt::removeFile(f);
}

void ReportRun::NothingToPrint(std::string& title, std::string& text) {
  title = texts_.nothingTitle;
  text = texts_.nothingText;
}

bool ReportRun::openReport() {
  std::string error;
  report_ = report::Report::open(desc.templateFile, desc.label, &error);
  if (!report_) {
    ui::Message("The report " + desc.label + " could not be opened: " + error, desc.procedure, ui::Icon::Exclamation);
    return false;
  }
  // A report without a title of its own (the template names it by its label) is named by the program:
  // the procedure's name is a code name a person should not read in the preview's title bar.
  if (report_->title().empty() || report_->title() == report_->layout().name)
    report_->setTitle(std::string(ui::kProgramName));
  if (services_.pageNamer) {
    auto namer = services_.pageNamer;
    report_->setPageNamer([namer](int page) { return namer(page); });
  }
  OpenReport(*report_);
  return true;
}

void ReportRun::progress(ui::Window& w) {
  int pct = tableBytes_ > 0 ? static_cast<int>(std::min<long long>(100, bytesRead_ * 100 / tableBytes_)) : 100;
  if (pct == percent_) return;   // redrawn only when the value changes
  percent_ = pct;
  w[fThermo_].progress = pct;
  w.setText(fPct_, rt::format(rt::Value(static_cast<long long>(pct)), "@N3") + texts_.percentText);
  w.display(fThermo_);
}

void ReportRun::readRows(ui::Window& w, int count) {
  if (desc.rowCount >= 0) {   // rows the body holds
    for (int i = 0; i < count && !eof_ && !stopped_; ++i) {
      if (rowNumber_ >= desc.rowCount) {
        eof_ = true;
        break;
      }
      ++rowNumber_;
      bytesRead_ = rowNumber_;
      if (report_) TakeRecord(*report_);
    }
    if (rowNumber_ >= desc.rowCount) eof_ = true;
    progress(w);
    return;
  }
  db::File& v = *desc.view;
  for (int i = 0; i < count && !eof_ && !stopped_; ++i) {
    if (!db::next(v)) {
      if (rt::errorCode() != rt::err::RecordNotAvailable) {
        if (services_.warning) services_.warning(35, desc.viewName);
        else reportRunDefaultWarning(35, desc.viewName);
      }
      eof_ = true;
      break;
    }
    bytesRead_ += static_cast<long long>(v.recordSize());
    if (report_) TakeRecord(*report_);
  }
  progress(w);
}

bool ReportRun::askCancel(ui::Window& w) {
  if (ui::Message(texts_.cancelText, texts_.cancelTitle, ui::Icon::Question, texts_.buttonYesNo) != 1) return false;
  cancelling_ = true;
  const bool pagesMade = report_ && report_->pageNumber() > 0;
  if (out_.preview) {
    if (pagesMade) {
      int a = ui::Message(texts_.partialText, texts_.partialTitle, ui::Icon::Question, texts_.buttonYesNoIgnore);
      if (a == 3) return false;   // Ignore: the run goes on
      if (a == 1) partial_ = true;
      else discard_ = true;
    } else {
      discard_ = true;
    }
  } else {
    partial_ = true;              // printing directly: the pages made so far are printed
  }
  stopped_ = true;
  w.post(ui::Event::CloseWindow);
  return true;
}

void ReportRun::showNothing() {
  if (out_.quietWhenEmpty) return;
  std::string title, text;
  NothingToPrint(title, text);
  ui::Message(text, title, ui::Icon::Exclamation, texts_.buttonOk);
}

void ReportRun::printPages(std::vector<std::string>& files, const std::string& paintedPdf) {
  report::PageList pages = reportRunPageList(files, pageSizes_);
  int kept = report::printerCopies();
  int copies = report_ ? report_->copies() : 1;
  report::setPrinterCopies(copies);
  report::HANDLECOPIES(pages, copies);
  std::string error;
  // the painted PDF serves only when the list is the pages themselves, without copies added
  const bool same = pages.size() == files.size();
  // the job (and a spooled file) is named by the report's own title, else by its procedure
  const bool titled = report_ && report_->title() != ui::kProgramName;
  if (!report::printPageList(pages, titled ? report_->title() : desc.procedure, error, nullptr,
                             same ? paintedPdf : std::string()))
    ui::Message("The report could not be printed:|" + error, "Printing", ui::Icon::Exclamation);
  else
    pagesPrinted_ = static_cast<int>(pages.size());
  report::setPrinterCopies(kept);
}

void ReportRun::finish() {
  const bool opened = report_ != nullptr;
  bool keepPages = !discard_ && (eof_ || partial_);
  if (opened && keepPages) {
    if (eof_) EndReport(*report_);
    report_->close();
    for (auto& p : report_->takePages()) {
      pageFiles_.push_back(p.file);
      pageSizes_.push_back(std::move(p));
    }
  } else if (opened) {
    report_->discardPages();
  }
  if (out_.fixedPdf && out_.pdfOnly) {
    if ((!keepPages || pageFiles_.empty()) && (!stopped_ || !opened)) showNothing();
  } else if (out_.preview) {
    if (keepPages && !pageFiles_.empty()) {
      report::PreviewRequest req;
      req.report = report_.get();
      if (out_.zoom == 1) req.options |= report::PreviewOption::PageWidth;
      else if (out_.zoom == 2) req.options |= report::PreviewOption::WholePage;
      req.textFile = "~CVNPR.TXT";
      if (out_.noPrintFromPreview) req.options |= report::PreviewOption::NoPrint;
      if (!out_.fixedPdf)
        req.buttons = {{out_.emailCaption, "eml.ico", &out_.emailMe}, {"Generate PDF File", "pdf.ico", &out_.generatePdf}};
      if (out_.offerExport && !out_.fixedPdf) req.buttons.push_back({out_.exportCaption, out_.exportIcon, &out_.exportMe});
      report::PageList pages = reportRunPageList(pageFiles_, pageSizes_);
      previewAnswer_ = report::PRINTPREVIEW(pages, req);
      if (previewAnswer_ == report::kPreviewPrint) printPages(pageFiles_);
    } else if (!discard_ || !opened) {
      if (!stopped_) showNothing();
    }
  } else {
    // A run with a fixed PDF prints after writing it, so that a print to the spool folder takes the
    // pages already painted into that PDF instead of painting them again.
    if (keepPages && !pageFiles_.empty()) printAfterPdf_ = out_.fixedPdf && !out_.noPdf;
    if (keepPages && !pageFiles_.empty() && !printAfterPdf_) printPages(pageFiles_);
    else if ((!keepPages || pageFiles_.empty()) && (!stopped_ || !opened)) showNothing();
  }

  // PDF and e-mail
  out_.viewPdf = 0;
  if (out_.fixedPdf) {
    out_.emailMe = 0;
    out_.generatePdf = pageFiles_.empty() || out_.noPdf ? 0 : 1;
  } else if (out_.emailMe == 1) {
    out_.generatePdf = 1;
  } else if (out_.generatePdf && !pageFiles_.empty()) {
    // the file is asked for only when there are pages to write
    std::string name = out_.pdfFileName;
    if (ui::FileDialog("PDF File Name and Location", name, "PDF Files|*.pdf|All Files|*.*", ui::FileFlag::Save)) {
      out_.pdfFileName = name;
      if (ui::Message("Do you wish to view the PDF file when it is created?", "View PDF?", ui::Icon::Question,
                      "&Yes|&No") == 1)
        out_.viewPdf = 1;
    } else {
      out_.generatePdf = 0;
    }
  }
  if (!pageFiles_.empty() && out_.generatePdf && report_) {
    if (services_.writePdf) {
      pdfWritten_ = services_.writePdf(*report_, pageFiles_, out_.pdfFileName, out_.viewPdf == 1);
    } else {
      report::PageList pages = reportRunPageList(pageFiles_, pageSizes_);
      std::string error;
      report::PdfOutput info;
      info.title = report_->title();
      pdfWritten_ = report::writePdf(pages, rt::nativePath(out_.pdfFileName), error, info);
      if (!pdfWritten_)
        ui::Message("The PDF file could not be created:|" + out_.pdfFileName + "||" + error, "PDF Not Created",
                    ui::Icon::Exclamation);
    }
  }
  if (printAfterPdf_) {
    std::string painted;
    if (pdfWritten_) painted = rt::nativePath(out_.pdfFileName);
    printPages(pageFiles_, painted);
  }
  if (pdfWritten_ && out_.emailMe == 1 && services_.mailPdf) {
    ReportMail m = out_.mail;
    m.pdfFile = out_.pdfFileName;
    mailed_ = services_.mailPdf(m);
  }
  if (out_.exportMe == 1 && services_.writeExport && (eof_ || partial_) && !discard_) {
    MakeExportLines();
    std::vector<std::string> lines = exportLines;
    if (desc.parameterSection) {
      lines.emplace_back();
      lines.push_back(exportParametersTitle);
      for (const std::string& p : exportParameters)
        if (!p.empty()) lines.push_back(p);
    }
    services_.writeExport(lines, report_ ? report_->title() : desc.procedure);
  }
}

int ReportRun::Run() {
  services_ = reportServices();
  texts_ = services_.texts ? services_.texts() : ReportTexts{};
  if (!desc.progressTitlePreview.empty()) texts_.progressTitlePreview = desc.progressTitlePreview;
  GLOBALREQUEST = 0;
  GLOBALRESPONSE = 0;
  response_ = RequestCancelled;
  const int keptCopies = report::printerCopies();
  report::setPrinterCopies(1);
  defaultErrors().SetProcedureName(desc.procedure, 0);
  std::vector<db::File*> opened;
  for (db::File* f : desc.files)
    if (f && access(*f).Open() == Level::Benign) opened.push_back(f);
  bool viewOpened = false;
  if (desc.view && std::find(opened.begin(), opened.end(), desc.view) == opened.end()) {
    viewOpened = access(*desc.view).Open() == Level::Benign;
  }

  auto w = ui::loadWindow(fw_report_run_templates(), "PROGRESS$WINDOW");
  w->procedure = desc.procedure;
  w->caption = out_.preview ? texts_.progressTitlePreview : texts_.progressTitlePrint;
  w->timer = desc.timer;
  fThermo_ = w->feq("?Progress:Thermometer");
  fPct_ = w->feq("?Progress:PctText");
  fUser_ = w->feq("?Progress:UserString");
  fCancel_ = w->feq("?Progress:Cancel");
  w->setText(fUser_, texts_.userText);
  w->setText(fPct_, texts_.percentText);
  w->open();
  bool started = false;
  while (w->accept()) {
    const int ev = w->event();
    if (ev == ui::Event::OpenWindow || (!started && ev == ui::Event::Timer)) {
      if (started) continue;
      started = true;
      const bool ownRows = desc.rowCount >= 0;
      if (ownRows) {
        tableBytes_ = desc.rowCount;
      } else if (!desc.view || !db::set(*desc.view)) {
        if (services_.warning) services_.warning(36, desc.viewName);
        else reportRunDefaultWarning(36, desc.viewName);
      }
      if (desc.view && !ownRows) {
        db::send(*desc.view, "QUICKSCAN=on");
        tableBytes_ = db::bytes(*desc.view);
      }
      if (ownRows ? desc.rowCount == 0 : (!desc.view || db::records(*desc.view) == 0)) {
        eof_ = true;
      } else if (!openReport()) {
        stopped_ = true;
      }
      if (eof_ || stopped_) {
        if (eof_) response_ = RequestCompleted;
        w->post(ui::Event::CloseWindow);
        continue;
      }
      if (ev == ui::Event::Timer) readRows(*w, desc.rowsPerEvent);
    } else if (ev == ui::Event::Timer) {
      if (eof_ || stopped_) continue;
      readRows(*w, cancelling_ ? 1 : desc.rowsPerEvent);
      if (eof_) {
        response_ = RequestCompleted;
        w->post(ui::Event::CloseWindow);
      }
    } else if ((ev == ui::Event::Accepted && w->field() == fCancel_) ||
               (ev == ui::Event::AlertKey && w->keyCode() == ui::Key::Esc)) {
      if (!eof_ && !stopped_) askCancel(*w);
    } else if (ev == ui::Event::CloseWindow) {
      if (!eof_ && !stopped_ && !askCancel(*w)) w->cycle();
    }
  }
  if (desc.view && desc.rowCount < 0) db::send(*desc.view, "QUICKSCAN=off");
  if (partial_ && !discard_) response_ = RequestCompleted;
  if (eof_) response_ = RequestCompleted;

  finish();

  report_.reset();
  if (viewOpened) access(*desc.view).Close();
  for (auto it = opened.rbegin(); it != opened.rend(); ++it) access(**it).Close();
  report::setPrinterCopies(keptCopies);
  defaultErrors().SetProcedureName({}, 1);
  for (const std::string& f : pageFiles_) rt::removeFile(f);
  pageFiles_.clear();
  pageSizes_.clear();
  GLOBALRESPONSE = response_;
  return response_;
}

void SettingReportRun::TakeRecord(report::Report& r) {
  rt::Value id = desc.view->fieldRef(idField_).get();
  if (found_ || static_cast<unsigned long>(id.toLong()) != id_) return;
  found_ = true;
  Output().pdfFileName = pdfFile_;
  Output().emailMe = 0;
  Output().generatePdf = 0;
  PrintSetting(r);
}

}  // namespace fw
