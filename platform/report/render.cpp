#include "platform/report/render.h"

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPen>
#include <QPrinter>
#include <QPrinterInfo>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <unistd.h>
#include <vector>

#include "platform/qtapp/application.h"
#include "platform/report/micr.h"
#include "platform/report/pdfedit.h"
#include "platform/report/template.h"
#include "platform/rt/errors.h"
#include "platform/rt/files.h"
#include "platform/rt/safefiles.h"
#include "platform/rt/strings.h"

// Fontconfig keeps caches for the life of the process that the leak checker of sanitizer builds
// would report at exit; they are not ours. Weak, so a program's own list takes precedence.
extern "C" __attribute__((weak)) const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

namespace report {
namespace {

// Texts are Windows-1252 bytes; Qt wants Unicode.
QString fromCp1252(const std::string& s) { return QString::fromStdString(rt::toUtf8(s)); }

QColor colourOf(std::uint32_t rgb) {
  return QColor(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                static_cast<int>(rgb & 0xFF));
}

std::string lowerCopy(const std::string& s) {
  std::string r = s;
  for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return r;
}

// Images drawn during one painting job, loaded once each.
class ImageCache {
 public:
  const QImage& get(const std::string& file) {
    auto it = images_.find(file);
    if (it != images_.end()) return it->second;
    if (images_.size() > 64) images_.clear();
    QImage img(QString::fromStdString(file));
    return images_.emplace(file, std::move(img)).first->second;
  }

 private:
  std::map<std::string, QImage> images_;
};

thread_local ImageCache* g_cache = nullptr;  // set while a job paints on this thread; otherwise images load per call

std::mutex& heapHoldLock() {
  static std::mutex m;
  return m;
}
int& heapHolders() {
  static int n = 0;
  return n;
}

QPageLayout layoutFor(int w, int h) {
  // QPageSize keeps sizes in portrait; the orientation turns a wide page
  bool wide = w > h;
  QSizeF portrait(wide ? h / 1000.0 : w / 1000.0, wide ? w / 1000.0 : h / 1000.0);
  return QPageLayout(QPageSize(portrait, QPageSize::Inch, QString(), QPageSize::ExactMatch),
                     wide ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

}  // namespace

HeapHold::HeapHold() {
  std::lock_guard<std::mutex> lock(heapHoldLock());
  if (heapHolders()++ == 0) {
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
  }
}

HeapHold::~HeapHold() {
  std::lock_guard<std::mutex> lock(heapHoldLock());
  if (--heapHolders() == 0) {
    mallopt(M_MMAP_THRESHOLD, 128 << 10);  // the library's defaults (mallopt(3))
    mallopt(M_TRIM_THRESHOLD, 128 << 10);
    malloc_trim(0);
  }
}

void ensureGuiApplication() {
  static std::mutex mu;
  std::lock_guard<std::mutex> lock(mu);
  if (QCoreApplication::instance()) return;
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  qtapp::ensureApplication();  // one with widgets: the desktop's windows may follow in this process
}

std::string fontFamilyFor(const std::string& face) {
  std::string f = lowerCopy(face);
  if (f == "arial" || f == "helvetica" || f == "segoe ui" || f == "ms sans serif" || f.empty()) return "Liberation Sans";
  if (f == "arial narrow") return "Liberation Sans Narrow";
  if (f == "times new roman" || f == "times") return "Liberation Serif";
  if (f == "courier new" || f == "courier") return "Liberation Mono";
  if (f.find("micr") != std::string::npos) return "Liberation Mono";
  return face;
}

bool imageSizeThousandths(const std::string& file, int& w, int& h) {
  ensureGuiApplication();
  QImage img(QString::fromStdString(file));
  if (img.isNull()) return false;
  double dpiX = img.dotsPerMeterX() > 0 ? img.dotsPerMeterX() * 0.0254 : 96.0;
  double dpiY = img.dotsPerMeterY() > 0 ? img.dotsPerMeterY() * 0.0254 : 96.0;
  w = static_cast<int>(img.width() * 1000.0 / dpiX + 0.5);
  h = static_cast<int>(img.height() * 1000.0 / dpiY + 0.5);
  return true;
}

void paintPage(const Page& page, QPainter& p, double dpi) {
  const double k = dpi / 1000.0;
  std::vector<QFont> fonts;
  fonts.reserve(page.fonts.size());
  for (const PageFont& f : page.fonts) {
    QFont font(QString::fromStdString(fontFamilyFor(f.face)));
    if (lowerCopy(f.face).find("micr") != std::string::npos) font.setStyleHint(QFont::Monospace);
    font.setPointSizeF(f.size10 / 10.0);
    font.setBold(f.style & kBold);
    font.setItalic(f.style & kItalic);
    font.setUnderline(f.style & kUnderline);
    font.setStrikeOut(f.style & kStrikeout);
    font.setKerning(false);
    fonts.push_back(font);
  }
  std::vector<double> lineHeights;
  lineHeights.reserve(fonts.size());
  for (const QFont& f : fonts) lineHeights.push_back(QFontMetricsF(f, p.device()).height());
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  for (const PageItem& it : page.items) {
    switch (it.kind) {
      case ItemKind::Text: {
        const double pageRight = page.width * k;
        QRectF r(it.x * k, it.y * k, it.w > 0 ? it.w * k : pageRight - it.x * k, it.h * k);
        if (it.fill != kNoColour) p.fillRect(r, colourOf(it.fill));
        if (isMicrFace(page.fonts[it.font].face)) {
          // E-13B: drawn as outlines at the set's own size and pitch, whatever the font size
          QPainterPath path;
          path.setFillRule(Qt::WindingFill);
          for (const Rect& g : micrLineRects(it.text, it.x, it.y, it.w, it.align))
            path.addRect(QRectF(g.x * k, g.y * k, g.w * k, g.h * k));
          p.fillPath(path.simplified(), colourOf(it.colour));
          break;
        }
        p.setFont(fonts[it.font]);
        p.setPen(colourOf(it.colour));
        int flags = Qt::AlignTop;
        flags |= it.align == 1 ? Qt::AlignHCenter : it.align == 2 ? Qt::AlignRight : Qt::AlignLeft;
        if (it.flags & kWrap) flags |= Qt::TextWordWrap;
        else flags |= Qt::TextSingleLine;
        // drawText keeps the text inside the box; a box lower than the font still shows one line
        p.drawText(QRectF(r.x(), r.y(), r.width(), std::max(r.height(), lineHeights[it.font])), flags,
                   fromCp1252(it.text));
        break;
      }
      case ItemKind::Line: {
        QPen pen(colourOf(it.colour));
        pen.setWidthF(std::max(it.penWidth * k, 1.0));
        pen.setCapStyle(Qt::FlatCap);
        p.setPen(pen);
        p.drawLine(QPointF(it.x * k, it.y * k), QPointF((it.x + it.w) * k, (it.y + it.h) * k));
        break;
      }
      case ItemKind::Box: {
        QRectF r(it.x * k, it.y * k, it.w * k, it.h * k);
        if (it.fill != kNoColour) p.fillRect(r, colourOf(it.fill));
        if (it.colour != kNoColour && it.penWidth > 0) {
          QPen pen(colourOf(it.colour));
          pen.setWidthF(std::max(it.penWidth * k, 1.0));
          pen.setJoinStyle(Qt::MiterJoin);
          p.setPen(pen);
          p.setBrush(Qt::NoBrush);
          p.drawRect(r);
        }
        break;
      }
      case ItemKind::Image: {
        QRectF r(it.x * k, it.y * k, it.w * k, it.h * k);
        if (g_cache) {
          const QImage& img = g_cache->get(it.text);
          if (!img.isNull()) p.drawImage(r, img);
        } else {
          QImage img(QString::fromStdString(it.text));
          if (!img.isNull()) p.drawImage(r, img);
        }
        break;
      }
    }
  }
  p.restore();
}

namespace {

// Paints the pages onto a paged device; newPage is called between pages with each page's layout.
template <class Device>
bool paintAll(const PageList& pages, Device& dev, double dpi, std::string& error, int paperW = 0, int paperH = 0,
              std::vector<PdfPageSize>* sizes = nullptr) {
  ImageCache cache;
  g_cache = &cache;
  QPainter painter;
  bool ok = true;
  for (std::size_t i = 0; i < pages.size() && ok; ++i) {
    Page page;
    if (!readPageFile(pages[i].file, page, error)) {
      ok = false;
      break;
    }
    const int w = paperW > 0 && paperH > 0 ? paperW : page.width, h = paperW > 0 && paperH > 0 ? paperH : page.height;
    dev.setPageLayout(layoutFor(w, h));
    if (sizes) {
      PdfPageSize points;
      pageSizeInPoints(w, h, points.width, points.height);
      sizes->push_back(points);
    }
    if (i == 0) {
      if (!painter.begin(&dev)) {
        error = "Cannot start painting";
        ok = false;
        break;
      }
    } else if (!dev.newPage()) {
      error = "Cannot start a new page";
      ok = false;
      break;
    }
    paintPage(page, painter, dpi);
  }
  if (painter.isActive() && !painter.end() && ok) {
    error = "Cannot finish the output";
    ok = false;
  }
  g_cache = nullptr;
  return ok;
}

// The painter's output goes to a temporary file of the process (made exclusively, owner only); the
// finished file then gets its exact page sizes and replaces the target (pdfedit.h).
bool openPainterFile(QFile& out, std::string& temp, std::string& error) {
  const int fd = rt::createTempFile(temp, "cvnpdf-", ".pdf");
  if (fd < 0) {
    error = "No temporary file can be made for the PDF: " + rt::fileError();
    return false;
  }
  if (!out.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    ::unlink(temp.c_str());
    error = "No temporary file can be made for the PDF";
    return false;
  }
  return true;
}

bool finishPainterFile(QFile& out, const std::string& temp, const std::vector<PdfPageSize>& sizes,
                       const std::string& file, const std::optional<PdfInfo>& info, std::string& error) {
  const bool flushed = out.flush();
  out.close();
  std::error_code ec;
  bool ok = flushed && std::filesystem::file_size(temp, ec) > 0 && !ec;
  // Pages all of whole points are exact as painted: the file goes as it is, not read and rewritten.
  const auto whole = [](double v) { return std::abs(v - std::round(v)) < 1e-6; };
  const bool exact =
      std::all_of(sizes.begin(), sizes.end(), [&](const PdfPageSize& s) { return whole(s.width) && whole(s.height); });
  if (!ok) {
    error = "Cannot write the PDF file: " + file;
  } else if (PdfResult r = exact ? copyPdfFile(temp, file, info ? &*info : nullptr)
                                 : setPageSizes(temp, sizes, file, info ? &*info : nullptr);
             !r) {
    error = r.text;
    ok = false;
  }
  std::filesystem::remove(temp, ec);
  return ok;
}

}  // namespace

bool writePdf(const PageList& pages, const std::string& file, std::string& error, const PdfOutput& info) {
  if (pages.empty()) {
    error = "No pages to write";
    return false;
  }
  ensureGuiApplication();
  constexpr int kDpi = 1200;
  QFile out;
  std::string temp;
  if (!openPainterFile(out, temp, error)) return false;
  std::vector<PdfPageSize> sizes;
  sizes.reserve(pages.size());
  const HeapHold held;
  {
    QPdfWriter writer(&out);
    writer.setResolution(kDpi);
    writer.setTitle(fromCp1252(info.title));
    writer.setCreator(fromCp1252(info.creator));
    if (!paintAll(pages, writer, kDpi, error, info.paperWidth, info.paperHeight, &sizes)) {
      if (error.empty()) error = "Cannot write the PDF file: " + file;
      out.close();
      std::error_code ec;
      std::filesystem::remove(temp, ec);
      return false;
    }
  }
  return finishPainterFile(out, temp, sizes, file, info.information, error);
}

struct PdfPageWriter::Impl {
  static constexpr int kDpi = 1200;
  std::string file, temp;
  QFile out;
  std::vector<PdfPageSize> sizes;
  std::unique_ptr<QPdfWriter> writer;
  QPainter painter;
  ImageCache cache;
  std::unique_ptr<HeapHold> held;  // while a document is being written
  std::optional<PdfInfo> information;
  int pages = 0;
};

PdfPageWriter::PdfPageWriter() : d_(std::make_unique<Impl>()) {}
PdfPageWriter::~PdfPageWriter() { abandon(); }

bool PdfPageWriter::active() const { return d_->writer != nullptr; }
int PdfPageWriter::pageCount() const { return d_->pages; }

bool PdfPageWriter::begin(const std::string& file, std::string& error, const PdfOutput& info) {
  if (active()) {
    error = "A PDF is already being written";
    return false;
  }
  if (file.empty()) {
    error = "No file name";
    return false;
  }
  ensureGuiApplication();
  if (!openPainterFile(d_->out, d_->temp, error)) return false;
  d_->held = std::make_unique<HeapHold>();
  d_->writer = std::make_unique<QPdfWriter>(&d_->out);
  d_->writer->setResolution(Impl::kDpi);
  d_->writer->setTitle(fromCp1252(info.title));
  d_->writer->setCreator(fromCp1252(info.creator));
  d_->information = info.information;
  d_->file = file;
  d_->sizes.clear();
  d_->pages = 0;
  return true;
}

bool PdfPageWriter::newPage(double w, double h, std::string& error) {
  if (!active()) {
    error = "No PDF is being written";
    return false;
  }
  if (!(w > 0) || !(h > 0)) {
    error = "Bad page size";
    return false;
  }
  const bool wide = w > h;
  QSizeF portrait(wide ? h : w, wide ? w : h);
  QPageLayout layout(QPageSize(portrait, QPageSize::Point, QString(), QPageSize::ExactMatch),
                     wide ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
  d_->writer->setPageLayout(layout);
  if (d_->pages == 0) {
    if (!d_->painter.begin(d_->writer.get())) {
      error = "Cannot start painting";
      return false;
    }
  } else if (!d_->writer->newPage()) {
    error = "Cannot start a new page";
    return false;
  }
  d_->sizes.push_back(PdfPageSize{w, h});
  ++d_->pages;
  return true;
}

bool PdfPageWriter::paint(const Page& page, double x, double y, double w, double h, std::string& error) {
  if (!active() || d_->pages == 0) {
    error = "No page to paint on";
    return false;
  }
  if (page.width <= 0 || page.height <= 0 || !(w > 0) || !(h > 0)) {
    error = "Bad page size";
    return false;
  }
  const double k = Impl::kDpi / 72.0;  // device pixels per point
  QPainter& p = d_->painter;
  p.save();
  p.translate(x * k, y * k);
  p.scale(w / (page.width * 72.0 / 1000.0), h / (page.height * 72.0 / 1000.0));
  ImageCache* before = g_cache;
  g_cache = &d_->cache;
  paintPage(page, p, Impl::kDpi);
  g_cache = before;
  p.restore();
  return true;
}

bool PdfPageWriter::finish(std::string& error) {
  if (!active()) {
    error = "No PDF is being written";
    return false;
  }
  const std::unique_ptr<HeapHold> held = std::move(d_->held);  // until the file is complete
  const std::string file = d_->file, temp = d_->temp;
  const bool painted = d_->pages > 0;
  bool ok = !painted || d_->painter.end();
  d_->writer.reset();
  d_->pages = 0;
  d_->file.clear();
  d_->temp.clear();
  if (!ok || !painted) {
    error = painted ? "Cannot write the PDF file: " + file : "No pages to write";
    d_->out.close();
    std::error_code ec;
    std::filesystem::remove(temp, ec);
    return false;
  }
  const std::optional<PdfInfo> information = std::move(d_->information);
  d_->information.reset();
  return finishPainterFile(d_->out, temp, d_->sizes, file, information, error);
}

void PdfPageWriter::setInformation(const PdfInfo& info) { d_->information = info; }

void PdfPageWriter::abandon() {
  if (!active()) return;
  const std::unique_ptr<HeapHold> held = std::move(d_->held);
  if (d_->painter.isActive()) d_->painter.end();
  d_->writer.reset();
  d_->out.close();
  std::error_code ec;
  std::filesystem::remove(d_->temp, ec);
  d_->file.clear();
  d_->temp.clear();
  d_->pages = 0;
}

bool writePng(const std::string& pageFile, const std::string& pngFile, int dpi, std::string& error) {
  if (dpi < 10 || dpi > 2400) {
    error = "Bad resolution " + std::to_string(dpi);
    return false;
  }
  Page page;
  if (!readPageFile(pageFile, page, error)) return false;
  ensureGuiApplication();
  QImage img(static_cast<int>(page.width * dpi / 1000.0 + 0.5), static_cast<int>(page.height * dpi / 1000.0 + 0.5),
             QImage::Format_RGB32);
  img.fill(Qt::white);
  img.setDotsPerMeterX(static_cast<int>(dpi / 0.0254 + 0.5));
  img.setDotsPerMeterY(static_cast<int>(dpi / 0.0254 + 0.5));
  {
    QPainter p(&img);
    paintPage(page, p, dpi);
  }
  if (!img.save(QString::fromStdString(pngFile), "PNG")) {
    error = "Cannot write the image file: " + pngFile;
    return false;
  }
  return true;
}

// The system's printers are asked about and printed to on the GUI thread (qtapp::onGuiThread): the
// printing support Qt loads for them is one object of the process, made on first use and used by the
// print dialog on the GUI thread too, and Qt allows it on that thread only.
namespace {
QPrinterInfo systemPrinter(const std::string& printer) {
  return printer.empty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(QString::fromStdString(printer));
}
}  // namespace

std::string defaultPrinter() {
  ensureGuiApplication();
  std::string name;
  qtapp::onGuiThread([&] {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (!info.isNull()) name = info.printerName().toStdString();
  });
  return name;
}

bool printerSupportsCopies(const std::string& printer) {
  ensureGuiApplication();
  bool copies = false;
  qtapp::onGuiThread([&] {
    const QPrinterInfo info = systemPrinter(printer);
    if (info.isNull()) return;
    QPrinter p(info);
    copies = p.supportsMultipleCopies();
  });
  return copies;
}

bool printPages(const PageList& pages, const PrintJob& job, std::string& error, std::string* spooledFile) {
  if (pages.empty()) {
    error = "No pages to print";
    return false;
  }
  ensureGuiApplication();
  bool spool = !job.spoolFolder.empty();
  if (!spool) qtapp::onGuiThread([&] { spool = systemPrinter(job.printer).isNull(); });
  if (spool) {
    std::string folder = job.spoolFolder;
    if (folder.empty()) {
      const char* env = std::getenv("CVN_PRINT_SPOOL");
      folder = env && *env                     ? std::string(env)
               : !job.printoutFolder.empty() ? job.printoutFolder
                                             : rt::tempFolder() + "cvnpr-spool-" + std::to_string(::geteuid());
    }
    // Another user's folder (or a link to one) could read or swap what is printed.
    if (!rt::ensureOwnFolder(folder, error)) return false;
    std::string name = job.jobName.empty() ? "Report" : job.jobName;
    for (char& c : name)
      if (c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' || c == '<' || c == '>' || c == '|')
        c = '_';
    std::string file;
    const int fd = rt::createTempFile(file, name + "-", ".pdf", folder);
    if (fd < 0) {
      error = "No file can be made in the spool folder " + folder + ": " + rt::fileError();
      return false;
    }
    ::close(fd);
    if (!job.paintedPdf.empty() && job.copies <= 1 && rt::copyOwnerOnlyFile(job.paintedPdf, file)) {
      if (spooledFile) *spooledFile = file;
      return true;
    }
    PageList all = pages;
    handleCopies(all, job.copies, job.collate);
    PdfOutput info;
    info.title = job.jobName;
    if (!writePdf(all, file, error, info)) {
      ::unlink(file.c_str());
      return false;
    }
    if (spooledFile) *spooledFile = file;
    return true;
  }
  bool printed = false;
  qtapp::onGuiThread([&] {
    const QPrinterInfo target = systemPrinter(job.printer);
    if (target.isNull()) {
      error = "The printer " + (job.printer.empty() ? std::string("chosen") : job.printer) + " is no longer there";
      return;
    }
    QPrinter printer(target, QPrinter::HighResolution);
    printer.setDocName(fromCp1252(job.jobName));
    printer.setCopyCount(std::max(1, job.copies));
    printer.setCollateCopies(job.collate);
    printer.setFullPage(true);
    const double dpi = printer.resolution();
    const HeapHold held;  // the printer's pages are made by the same PDF engine
    printed = paintAll(pages, printer, dpi, error);
    if (!printed && error.empty()) error = "Printing failed";
  });
  return printed;
}

std::vector<TextInk> textInk(const Page& page) {
  ensureGuiApplication();
  // measured on an image of 1000 dots per inch, so that a dot is a thousandth of an inch
  QImage device(8, 8, QImage::Format_ARGB32);
  device.setDotsPerMeterX(39370);
  device.setDotsPerMeterY(39370);
  std::vector<QFont> fonts;
  for (const PageFont& f : page.fonts) {
    QFont font(QString::fromStdString(fontFamilyFor(f.face)));
    font.setPointSizeF(f.size10 / 10.0);
    font.setBold(f.style & kBold);
    font.setItalic(f.style & kItalic);
    font.setKerning(false);
    fonts.push_back(font);
  }
  std::vector<TextInk> out;
  for (std::size_t i = 0; i < page.items.size(); ++i) {
    const PageItem& it = page.items[i];
    if (it.kind != ItemKind::Text || rt::trim(it.text).empty() || it.font >= fonts.size()) continue;
    TextInk t;
    t.item = i;
    if (isMicrFace(page.fonts[it.font].face)) {
      const std::vector<Rect> glyphs = micrLineRects(it.text, it.x, it.y, it.w, it.align);
      if (glyphs.empty()) continue;
      int l = glyphs[0].x, tp = glyphs[0].y, r = l, b = tp;
      for (const Rect& g : glyphs) {
        l = std::min(l, g.x);
        tp = std::min(tp, g.y);
        r = std::max(r, g.x + g.w);
        b = std::max(b, g.y + g.h);
      }
      t.ink = {l, tp, r - l, b - tp};
      t.cut = it.w > 0 && (l < it.x || r > it.x + it.w);
      out.push_back(t);
      continue;
    }
    const QFontMetricsF m(fonts[it.font], &device);
    QString text = fromCp1252(it.text);
    while (!text.isEmpty() && text.back().isSpace()) text.chop(1);  // trailing blanks take no place
    const double boxWidth = it.w > 0 ? it.w : page.width - it.x;
    if (it.flags & kWrap) {
      t.ink = {it.x, it.y, static_cast<int>(boxWidth), std::max(it.h, static_cast<int>(m.height()))};
      out.push_back(t);
      continue;
    }
    const double advance = m.horizontalAdvance(text);
    const double start = it.align == 1 ? it.x + (boxWidth - advance) / 2 : it.align == 2 ? it.x + boxWidth - advance : it.x;
    const QRectF glyphs = m.tightBoundingRect(text).translated(start, it.y + m.ascent());
    const double left = std::max(glyphs.left(), double(it.x)), right = std::min(glyphs.right(), it.x + boxWidth);
    t.ink = {static_cast<int>(left), static_cast<int>(glyphs.top()), static_cast<int>(std::max(0.0, right - left)),
             static_cast<int>(glyphs.height())};
    t.cut = glyphs.left() < it.x - 1 || glyphs.right() > it.x + boxWidth + 1;
    out.push_back(t);
  }
  return out;
}

}  // namespace report
