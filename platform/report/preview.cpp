// The print preview window, the printer setup of the process, copies and page-of-pages.
#include "platform/report/preview.h"

#include <QImage>
#include <QPainter>
#include <QPrinterInfo>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <unordered_set>

#include "platform/qtapp/application.h"
#include "platform/report/engine.h"
#include "platform/report/render.h"
#include "platform/rt/files.h"
#include "platform/rt/ini.h"
#include "platform/rt/launch.h"
#include "platform/rt/strings.h"
#include "platform/ui/driver.h"
#include "platform/ui/message.h"
#include "platform/ui/template.h"
#include "platform/ui/window.h"

CVN_WINDOW_TEMPLATES(report_preview, "platform$preview", R"TPL(
window PREVIEW$WINDOW "Print Preview" at(0,0,600,400) font("Segoe UI",9) resize centre alrt(PgUp,PgDn,Ctrl+Home,Ctrl+End,Up,Down,Ctrl+Left,Ctrl+Right)
  button "|<" at(4,3,16,14) use(?First) tip("First page")
  button "<" at(21,3,16,14) use(?Previous) tip("Previous page")
  entry @n5 at(40,5,24,10) use(?GotoPage) tip("Go to page")
  button ">" at(67,3,16,14) use(?Next) tip("Next page")
  button ">|" at(84,3,16,14) use(?Last) tip("Last page")
  string "" at(104,6,64,10) use(?PageOf)
  prompt "&Zoom:" at(170,6,26,10)
  droplist at(198,4,66,12) use(?Zoom) from("Page Width|Whole Page|50%|75%|100%|150%|200%")
  button "&Print" at(268,3,40,14) use(?Print) icon("print.ico")
  button "" at(312,3,80,14) use(?Option1) hide
  button "" at(394,3,80,14) use(?Option2) hide
  button "" at(476,3,80,14) use(?Option3) hide
  button "&Close" at(560,3,36,14) use(?Close) std(close)
  image at(4,20,592,376) use(?Page)
end
)TPL")

namespace report {

namespace {

// ---- printer setup of the process
std::mutex g_printerMutex;
PrinterSetup g_printer;

// ---- display strings the preview shows
std::string displayString(const std::string& ini, std::string_view key, std::string_view def) {
  std::string v = rt::getIni("DISPLAY STRINGS 2.0", key, def, ini.empty() ? std::string_view("WIN.INI") : ini);
  if (v.size() > 63) v.resize(63);
  return v;
}

const std::vector<std::string>& zoomChoices() {
  static const std::vector<std::string> z = {"Page Width", "Whole Page", "50%", "75%", "100%", "150%", "200%"};
  return z;
}

// The images the preview shows live in the process's private temporary folder, one new file per
// painting (the Qt driver loads an image control's file by name, so a changed picture needs a new name).
std::string newImageName() { return rt::tempFileName("cvnprev-", {}, ".png"); }

void removeFile(const std::string& f) {
  if (f.empty()) return;
  std::error_code ec;
  std::filesystem::remove(f, ec);
}

// Paints the visible part of the page (the view of vw x vh pixels, scrolled by sx, sy) into a PNG.
bool paintView(const Page* page, int pageW, int pageH, double dpi, int vw, int vh, int sx, int sy,
               const std::string& png, int& outW, int& outH) {
  ensureGuiApplication();
  const int pw = std::max(1, static_cast<int>(std::lround(pageW * dpi / 1000.0)));
  const int ph = std::max(1, static_cast<int>(std::lround(pageH * dpi / 1000.0)));
  outW = std::max(1, std::min(vw, pw - sx));
  outH = std::max(1, std::min(vh, ph - sy));
  QImage img(outW, outH, QImage::Format_RGB32);
  img.fill(Qt::white);
  const int dpm = static_cast<int>(dpi / 0.0254 + 0.5);
  img.setDotsPerMeterX(dpm);
  img.setDotsPerMeterY(dpm);
  if (page) {
    QPainter p(&img);
    p.translate(-sx, -sy);
    paintPage(*page, p, dpi);
  }
  // Fast compression: the picture is read once, by the window showing it, and painted at every move.
  return img.save(QString::fromStdString(png), "PNG", 90);
}

class PreviewRun {
 public:
  PreviewRun(const PageList& pages, const PreviewRequest& req) : pages_(pages), req_(req) {}
  ~PreviewRun() {
    for (const std::string& f : images_) removeFile(f);
  }

  int run() {
    auto w = ui::loadWindow(report_preview_templates(), "PREVIEW$WINDOW");
    w_ = w.get();
    w->procedure = "PRINTPREVIEW";
    if (req_.report && !req_.report->title().empty()) w->caption = req_.report->title();
    else if (!req_.title.empty()) w->caption = req_.title;
    fFirst_ = w->feq("?First");
    fPrev_ = w->feq("?Previous");
    fNext_ = w->feq("?Next");
    fLast_ = w->feq("?Last");
    fGoto_ = w->feq("?GotoPage");
    fPageOf_ = w->feq("?PageOf");
    fZoom_ = w->feq("?Zoom");
    fPrint_ = w->feq("?Print");
    fPage_ = w->feq("?Page");
    for (int i = 0; i < 3; ++i) fOption_[i] = w->feq("?Option" + std::to_string(i + 1));
    w->bindUse("?GotoPage", ui::bind(gotoPage_));
    w->bindUse("?Zoom", ui::bind(zoomPick_));

    printEnabled_ = (req_.options & PreviewOption::NoPrint) == 0;
    (*w)[fPrint_].disable = !printEnabled_;
    for (std::size_t i = 0; i < 3 && i < req_.buttons.size(); ++i) {
      const PreviewButton& b = req_.buttons[i];
      if (b.caption.empty()) continue;
      ui::Control& c = (*w)[fOption_[i]];
      c.text = b.caption;
      c.icon = b.icon;
      c.tip = ui::stripAmpersand(b.caption);
      c.hide = false;
    }
    // the zoom asked for: a zoom bit, else the percentage
    if (req_.options & PreviewOption::PageWidth) zoom_ = "Page Width";
    else if (req_.options & PreviewOption::WholePage) zoom_ = "Whole Page";
    else if (req_.zoom <= 0) zoom_ = "Whole Page";
    else zoom_ = std::to_string(std::clamp(req_.zoom, 10, 800)) + "%";
    zoomPick_ = zoom_;
    w->display(fZoom_);
    fitToFirstPage();

    int result = kPreviewClosed;
    w->open();
    while (w->accept()) {
      const int ev = w->event(), f = w->field();
      if (ev == ui::Event::OpenWindow) {
        show(1);
      } else if (ev == ui::Event::Accepted) {
        if (f == fFirst_) show(1);
        else if (f == fPrev_) show(page_ - 1);
        else if (f == fNext_) show(page_ + 1);
        else if (f == fLast_) show(count());
        else if (f == fGoto_) show(static_cast<int>(std::clamp<long>(gotoPage_, 1, count())));
        else if (f == fZoom_) chooseZoom();
        else if (f == fPrint_) {
          if (printEnabled_) {
            result = kPreviewPrint;
            w->post(ui::Event::CloseWindow);
          }
        } else {
          for (int i = 0; i < 3; ++i)
            if (f == fOption_[i] && static_cast<std::size_t>(i) < req_.buttons.size()) {
              if (req_.buttons[i].flag) *req_.buttons[i].flag = 1;
              w->post(ui::Event::CloseWindow);
            }
        }
      } else if (ev == ui::Event::AlertKey) {
        key(w->keyCode());
      } else if (ev == ui::Event::Sized && page_ > 0) {
        fillWindow();
        paint();
      }
    }
    w_ = nullptr;
    return result;
  }

 private:
  int count() const { return static_cast<int>(pages_.size()); }

  // The page image takes the window's whole client area under the tool row.
  void fillWindow() {
    ui::Control& img = (*w_)[fPage_];
    const long width = std::max(40L, w_->width - img.x - 4), height = std::max(40L, w_->height - img.y - 4);
    if (width == img.width && height == img.height) return;
    img.width = width;
    img.height = height;
    w_->display(fPage_);
  }

  // The window opens large enough to show the first page at the zoom asked for (a landscape listing at
  // 100 % is wider than the window as designed), as far as the desktop's work area holds it.
  void fitToFirstPage() {
    ui::Window& w = *w_;
    int pw = pages_[0].width, ph = pages_[0].height;
    std::string ignored;
    if (!readPageSize(pages_[0].file, pw, ph, ignored) || pw <= 0 || ph <= 0) {
      pw = pw > 0 ? pw : 8500;
      ph = ph > 0 ? ph : 11000;
    }
    const ui::Control& img = w[fPage_];
    long wantW = w.toPixelsX(img.width), wantH = w.toPixelsY(img.height);
    if (zoom_ != "Page Width" && zoom_ != "Whole Page") {
      const double d = 96.0 * std::atoi(zoom_.c_str()) / 100.0;
      wantW = std::max(wantW, std::lround(pw * d / 1000.0));
      wantH = std::max(wantH, std::lround(ph * d / 1000.0));
    }
    const ui::DesktopArea desk = ui::driver().desktop();
    if (desk.width > 0 && desk.height > 0) {
      // room for the frame and title bar, and the tool row and margins of the window itself; never
      // smaller than designed, so that the tool row keeps every button
      const long roomW = desk.width - 16 - w.toPixelsX(img.x + 4);
      const long roomH = desk.height - 48 - w.toPixelsY(img.y + 4);
      wantW = std::max(w.toPixelsX(img.width), std::min(wantW, roomW));
      wantH = std::max(w.toPixelsY(img.height), std::min(wantH, roomH));
    }
    long width = std::max(1L, w.fromPixelsX(wantW)), height = std::max(1L, w.fromPixelsY(wantH));
    while (w.toPixelsX(width) < wantW) ++width;  // whole pixels: never a pixel short of the page
    while (w.toPixelsY(height) < wantH) ++height;
    if (width == img.width && height == img.height) return;
    w.width = img.x + width + 4;
    w.height = img.y + height + 4;
    fillWindow();
  }

  // The drop list wrote the user's choice into zoomPick_; only a listed choice changes the zoom.
  void chooseZoom() {
    const auto& z = zoomChoices();
    if (zoomPick_ == zoom_ || std::find(z.begin(), z.end(), zoomPick_) == z.end()) return;
    zoom_ = zoomPick_;
    scrollX_ = scrollY_ = 0;
    paint();
  }

  void key(int code) {
    using namespace ui::Key;
    const int vw = viewWidth(), vh = viewHeight();
    switch (code) {
      case PgUp: show(page_ - 1); break;
      case PgDn: show(page_ + 1); break;
      case Ctrl + Home: show(1); break;
      case Ctrl + End: show(count()); break;
      case Up: scroll(0, -vh / 8); break;
      case Down: scroll(0, vh / 8); break;
      case Ctrl + Left: scroll(-vw / 8, 0); break;
      case Ctrl + Right: scroll(vw / 8, 0); break;
      default: break;
    }
  }

  void scroll(int dx, int dy) {
    int ox = scrollX_, oy = scrollY_;
    scrollX_ += dx;
    scrollY_ += dy;
    clampScroll();
    if (ox != scrollX_ || oy != scrollY_) paint();
  }

  int viewWidth() const { return std::max(1L, w_->toPixelsX((*w_)[fPage_].width)); }
  int viewHeight() const { return std::max(1L, w_->toPixelsY((*w_)[fPage_].height)); }

  double dpi() const {
    const double vw = viewWidth(), vh = viewHeight();
    const double pw = std::max(1, pageW_), ph = std::max(1, pageH_);
    double d;
    if (zoom_ == "Page Width") d = vw * 1000.0 / pw;
    else if (zoom_ == "Whole Page") d = std::min(vw * 1000.0 / pw, vh * 1000.0 / ph);
    else d = 96.0 * std::atoi(zoom_.c_str()) / 100.0;
    return std::clamp(d, 5.0, 1200.0);
  }

  void clampScroll() {
    const double d = dpi();
    const int pw = static_cast<int>(std::lround(pageW_ * d / 1000.0));
    const int ph = static_cast<int>(std::lround(pageH_ * d / 1000.0));
    scrollX_ = std::clamp(scrollX_, 0, std::max(0, pw - viewWidth()));
    scrollY_ = std::clamp(scrollY_, 0, std::max(0, ph - viewHeight()));
  }

  void show(int page) {
    page = std::clamp(page, 1, count());
    if (page != page_) {
      page_ = page;
      scrollX_ = scrollY_ = 0;
      const PageEntry& e = pages_[page - 1];
      error_.clear();
      loaded_ = readPageFile(e.file, current_, error_);
      if (loaded_) {
        pageW_ = current_.width;
        pageH_ = current_.height;
      } else {
        pageW_ = e.width > 0 ? e.width : 8500;
        pageH_ = e.height > 0 ? e.height : 11000;
      }
    }
    gotoPage_ = page_;
    w_->display(fGoto_);
    std::string of = "Page " + std::to_string(page_) + " of " + std::to_string(count());
    if (!error_.empty()) of += " - " + error_;
    w_->setText(fPageOf_, of);
    w_->setDisable(fFirst_, page_ <= 1);
    w_->setDisable(fPrev_, page_ <= 1);
    w_->setDisable(fNext_, page_ >= count());
    w_->setDisable(fLast_, page_ >= count());
    paint();
  }

  void paint() {
    clampScroll();
    const double d = dpi();
    // The picture is painted only for someone to see: a driver that shows the window, or a caller
    // that looks at the view. A script run without either (a report run to its pages) skips it.
    const bool wanted = ui::driver().shows() || req_.onShow;
    std::string png;
    int iw = 0, ih = 0;
    bool ok = false;
    if (wanted) {
      png = newImageName();
      ok = paintView(loaded_ ? &current_ : nullptr, pageW_, pageH_, d, viewWidth(), viewHeight(), scrollX_, scrollY_,
                     png, iw, ih);
      // keep the file shown last and the one before it (a driver may still be loading it)
      images_.push_back(png);
      while (images_.size() > 2) {
        removeFile(images_.front());
        images_.erase(images_.begin());
      }
    }
    w_->setText(fPage_, ok ? png : std::string());
    zoomPick_ = zoom_;
    w_->display(fZoom_);
    if (req_.onShow) {
      PreviewView v;
      v.page = page_;
      v.pages = count();
      v.file = pages_[page_ - 1].file;
      v.zoom = zoom_;
      v.dpi = d;
      v.image = ok ? png : std::string();
      v.imageWidth = iw;
      v.imageHeight = ih;
      v.scrollX = scrollX_;
      v.scrollY = scrollY_;
      v.printEnabled = printEnabled_;
      v.error = error_;
      req_.onShow(v);
    }
  }

  const PageList& pages_;
  const PreviewRequest& req_;
  ui::Window* w_ = nullptr;
  int fFirst_ = 0, fPrev_ = 0, fNext_ = 0, fLast_ = 0, fGoto_ = 0, fPageOf_ = 0, fZoom_ = 0, fPrint_ = 0,
      fPage_ = 0;
  int fOption_[3] = {0, 0, 0};
  long gotoPage_ = 1;
  bool printEnabled_ = true;
  std::string zoom_, zoomPick_;
  int page_ = 0;
  Page current_;
  bool loaded_ = false;
  std::string error_;
  int pageW_ = 8500, pageH_ = 11000;
  int scrollX_ = 0, scrollY_ = 0;
  std::vector<std::string> images_;
};

}  // namespace

int PRINTPREVIEW(const PageList& pages, const PreviewRequest& request) {
  if (pages.empty()) {
    ui::Message(displayString(request.iniFile, "NothingToPrvwText", "Nothing to Preview."),
                displayString(request.iniFile, "NothingToPrvwTitle", "NOTE..."), ui::Icon::Exclamation,
                ui::Buttons(displayString(request.iniFile, "ButtonOk", "&Ok")));
    return kPreviewClosed;
  }
  PreviewRun run(pages, request);
  return run.run();
}

int PRINTPREVIEW(const PageList& pages, int zoom, const Report* report, unsigned options, std::string_view iniFile,
                 std::string_view textFile, std::vector<PreviewButton> buttons) {
  PreviewRequest r;
  r.zoom = zoom;
  r.report = report;
  r.options = options;
  r.iniFile = std::string(iniFile);
  r.textFile = std::string(textFile);
  r.buttons = std::move(buttons);
  return PRINTPREVIEW(pages, r);
}

// ---- printer setup, copies, printing

PrinterSetup printerSetup() {
  std::lock_guard<std::mutex> lock(g_printerMutex);
  return g_printer;
}

void setPrinterSetup(const PrinterSetup& s) {
  std::lock_guard<std::mutex> lock(g_printerMutex);
  g_printer = s;
  if (g_printer.copies < 1) g_printer.copies = 1;
}

int printerCopies() {
  std::lock_guard<std::mutex> lock(g_printerMutex);
  return g_printer.copies;
}

void setPrinterCopies(int n) {
  std::lock_guard<std::mutex> lock(g_printerMutex);
  g_printer.copies = n < 1 ? 1 : n;
}

int SUPPORTED(int property) {
  if (property != PROPPRINT::Copies && property != PROPPRINT::Collate) return 0;
  const PrinterSetup s = printerSetup();
  if (!s.spoolFolder.empty()) return 1;
  return printerSupportsCopies(s.printer) ? 1 : 0;
}

void HANDLECOPIES(PageList& pages, int copies) {
  if (copies < 1) copies = 1;
  if (SUPPORTED(PROPPRINT::Copies)) {
    setPrinterCopies(copies);
    return;
  }
  const bool collate = printerSetup().collate;
  handleCopies(pages, copies, collate);
  setPrinterCopies(1);
}

namespace {
// The pages went to the spool folder because this machine has no printer and nobody chose a folder:
// the user is told where the file is (its folder is nowhere else on screen) and may open it.
void tellSpooledFile(const std::string& file) {
  const int answer =
      ui::Message("There is no printer on this computer, so the pages were saved as a PDF file:|" + rt::fromUtf8(file) +
                      "||Open it now?",
                  "Printed to a File", ui::Icon::Information, "&Open|&Close", 2);
  if (answer != 1) return;
  const int opened = rt::openDocument(file);
  if (opened > 32) return;
  const char* why = opened == rt::launchResult::FileNotFound || opened == rt::launchResult::PathNotFound
                        ? "the file is no longer there"
                    : opened == rt::launchResult::AccessDenied  ? "you may not open it"
                    : opened == rt::launchResult::NoAssociation ? "no program on this computer opens PDF files"
                                                                : "no program could be started to show it";
  ui::Message("The file could not be opened: " + std::string(why) + ".|" + rt::fromUtf8(file) +
                  "|It is kept there and can be opened later.",
              "Printed to a File", ui::Icon::Exclamation);
}
}  // namespace

namespace {
class SystemPrinters : public PrinterService {
 public:
  std::vector<std::string> printers() override {
    ensureGuiApplication();
    std::vector<std::string> out;
    qtapp::onGuiThread([&] {  // Qt's printing support is the GUI thread's (render.cpp)
      for (const QString& name : QPrinterInfo::availablePrinterNames()) out.push_back(name.toStdString());
    });
    return out;
  }
  std::string defaultPrinter() override { return report::defaultPrinter(); }
  bool print(const PageList& pages, const PrintJob& job, std::string& error, std::string* spooledFile) override {
    return printPages(pages, job, error, spooledFile);
  }
};

std::mutex gPrinterServiceMutex;
std::shared_ptr<PrinterService>& printerServiceSlot() {
  static std::shared_ptr<PrinterService> s = std::make_shared<SystemPrinters>();
  return s;
}
}  // namespace

PrinterService& printerService() {
  std::lock_guard lock(gPrinterServiceMutex);
  return *printerServiceSlot();
}

std::shared_ptr<PrinterService> setPrinterService(std::shared_ptr<PrinterService> s) {
  std::lock_guard lock(gPrinterServiceMutex);
  if (!s) s = std::make_shared<SystemPrinters>();
  std::swap(s, printerServiceSlot());
  return s;
}

bool printPageList(const PageList& pages, std::string_view jobName, std::string& error, std::string* spooledFile,
                   const std::string& paintedPdf) {
  const PrinterSetup s = printerSetup();
  PrinterService& service = printerService();
  PrintJob job;
  job.printer = s.printer;
  job.jobName = jobName.empty() ? std::string("Report") : std::string(jobName);
  job.copies = s.copies;
  job.collate = s.collate;
  job.spoolFolder = s.spoolFolder;
  job.printoutFolder = s.printoutFolder;
  job.paintedPdf = paintedPdf;
  if (spooledFile) spooledFile->clear();
  // Where the machine has printers, the user picks one (and the copies); with none the pages go to the
  // spool folder as a PDF, and the user is told where.
  if (s.choosePrinter && s.spoolFolder.empty() && !pages.empty()) {
    ui::PrintDialogRequest r;
    r.printers = service.printers();
    if (!r.printers.empty()) {
      r.title = "Print";
      r.printer = !job.printer.empty() ? job.printer : service.defaultPrinter();
      r.copies = std::max(1, job.copies);
      r.collate = job.collate;
      if (!ui::PrintDialog(r)) {
        error = "Printing was cancelled: nothing was printed.";
        return false;
      }
      job.printer = r.printer;
      job.copies = r.copies;
      job.collate = r.collate;
    }
  }
  std::string spooled;
  const bool ok = service.print(pages, job, error, &spooled);
  if (spooledFile) *spooledFile = spooled;
  if (ok && !spooled.empty() && announcesSpooledFiles()) tellSpooledFile(spooled);
  return ok;
}

bool printGoesToFile() {
  const PrinterSetup s = printerSetup();
  if (!s.spoolFolder.empty()) return true;
  PrinterService& service = printerService();
  if (s.printer.empty()) return service.defaultPrinter().empty();
  const std::vector<std::string> names = service.printers();
  return std::find(names.begin(), names.end(), s.printer) == names.end();
}

bool announcesSpooledFiles() {
  // a spool folder set up on purpose (the printer setup or CVN_PRINT_SPOOL) is where its user looks
  const PrinterSetup s = printerSetup();
  const char* env = std::getenv("CVN_PRINT_SPOOL");
  return s.announceSpool && s.spoolFolder.empty() && !(env && *env);
}

// ---- page of pages

namespace {
// The page-count flag from a page file's header ("CVNPAGE\0", u16 version, u16 flags); -1 when unreadable.
int pageCountFlag(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char h[12];
  if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return -1;
  if (std::string_view(reinterpret_cast<const char*>(h), 8) != std::string_view("CVNPAGE\0", 8)) return -1;
  return (h[10] | (h[11] << 8)) & 1;
}
}  // namespace

int ASSGNPGOFPG(const PageList& pages, std::string_view placeholder, std::string_view text, std::string* error) {
  const std::string ph = placeholder.empty() ? std::string(kPageCountPlaceholder) : std::string(placeholder);
  const bool standard = ph == kPageCountPlaceholder;
  std::unordered_set<std::string> seen;
  std::vector<const std::string*> files;
  files.reserve(pages.size());
  for (const PageEntry& e : pages)
    if (seen.insert(e.file).second) files.push_back(&e.file);
  const std::string total = text.empty() ? std::to_string(files.size()) : std::string(text);
  int changed = 0;
  bool failed = false;
  for (const std::string* f : files) {
    // the engine flags the pages that hold the standard placeholder: the others are not read
    if (standard && pageCountFlag(*f) == 0) continue;
    Page p;
    std::string err;
    if (!readPageFile(*f, p, err)) {
      if (error && !failed) *error = err;
      failed = true;
      continue;
    }
    bool any = false;
    for (PageItem& it : p.items) {
      if (it.kind != ItemKind::Text) continue;
      std::size_t pos = 0;
      while ((pos = it.text.find(ph, pos)) != std::string::npos) {
        it.text.replace(pos, ph.size(), total);
        pos += total.size();
        any = true;
      }
    }
    if (!any && !p.hasPageCount) continue;
    p.hasPageCount = false;
    if (!writePageFile(*f, p, err)) {
      if (error && !failed) *error = err;
      failed = true;
      continue;
    }
    if (any) ++changed;
  }
  return failed ? -1 : changed;
}

// ---- the framework's preview object

bool PrintPreviewClass::Display(int zoom, unsigned options) {
  printed_ = false;
  if (!pages_) return false;
  PreviewRequest r = request;
  r.zoom = zoom;
  r.options |= options;
  printed_ = PRINTPREVIEW(*pages_, r) == kPreviewPrint;
  return printed_;
}

}  // namespace report
