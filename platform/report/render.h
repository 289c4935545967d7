#pragma once
// Painting page files: PDF files, PNG snapshots and the printer all go through one painter.
//
// Fonts: the report fonts map to their metric twins (Arial -> Liberation Sans, Arial Narrow ->
// Liberation Sans Narrow, Times New Roman -> Liberation Serif, Courier New -> Liberation Mono); a
// MICR font falls back to a monospace font. Painting needs a Qt GUI application object; when the
// program has none, one is made on first use with the offscreen platform.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/report/pagefile.h"
#include "platform/report/pdfedit.h"
#include "platform/report/template.h"

class QPainter;  // the preview paints through the same code onto its own painter

namespace report {

// The PDF painter makes and frees a few blocks of megabytes for every page it finishes (the page's
// content and its compression buffers), and the PDF layer a few hundred kilobytes for every stream
// it compresses or encrypts. With the C library's heap as it stands, the heap grows for them, the
// new memory is faulted in, and it is trimmed back when they are freed: every page (or small file)
// pays the kernel for fresh memory, about as much as its own work costs. While a HeapHold lives
// (the painter holds one while a document is painted) the heap keeps what is freed for the next
// (blocks up to 32 MB come from the heap, and no more than 64 MB is given back at a time); when the
// last one of the process ends the library's documented defaults are set again (its own adjustment
// of them stays off, as after any setting) and the memory kept is given back.
class HeapHold {
 public:
  HeapHold();
  ~HeapHold();
  HeapHold(const HeapHold&) = delete;
  HeapHold& operator=(const HeapHold&) = delete;
};

// One PDF with one page per entry, each page of its own size. The rest of the document information
// is set with the PDF editing layer (pdfedit.h), or given as `information`. Pages have the exact size
// of their page files (pageSizeInPoints) or of the paper; the file is written owner-only, replacing
// what stood there.
struct PdfOutput {
  std::string title, creator = "cvnpr";
  // A paper for every page in thousandths of an inch (as it stands: wider than high = landscape);
  // 0 = each page keeps the size of its page file. Pages are painted from the paper's top-left.
  int paperWidth = 0, paperHeight = 0;
  // When set, the file's document information instead of title and creator: these texts exactly (a
  // blank one leaves its entry out) beside the painter's producer and creation date, as
  // PdfDocument::setInfo leaves it; written with the file (copyPdfFile, setPageSizes), so the file
  // need not be read and written again for it. Its producer is not used.
  std::optional<PdfInfo> information;
};
bool writePdf(const PageList& pages, const std::string& file, std::string& error,
              const PdfOutput& info = PdfOutput());

// A PDF written page by page: each page is begun at its own size in points, and page files are painted
// into boxes on it (scaled to fill the box). For callers that convert one page at a time (progress,
// cancel between pages). The pages are painted into a private temporary file; finish() gives them
// their exact sizes and only then writes the file (owner-only, replacing what stood there); abandon()
// discards the work and leaves the file as it was.
class PdfPageWriter {
 public:
  PdfPageWriter();
  ~PdfPageWriter();  // abandons an unfinished document
  PdfPageWriter(const PdfPageWriter&) = delete;
  PdfPageWriter& operator=(const PdfPageWriter&) = delete;

  bool begin(const std::string& file, std::string& error, const PdfOutput& info = PdfOutput());
  // The document information finish writes (PdfOutput::information), given at any time before it.
  void setInformation(const PdfInfo& info);
  // A new page of width x height points (a page wider than high is written in landscape).
  bool newPage(double widthPoints, double heightPoints, std::string& error);
  // Paints page into the box at x, y (points from the current page's top-left corner), width x height.
  bool paint(const Page& page, double x, double y, double width, double height, std::string& error);
  bool finish(std::string& error);  // false when nothing was painted or the file cannot be completed
  void abandon();                   // ends the document and removes its file
  bool active() const;
  int pageCount() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> d_;
};

// One page as a PNG image at dpi dots per inch.
bool writePng(const std::string& pageFile, const std::string& pngFile, int dpi, std::string& error);

// Printing. With no printer (or an empty printer name when the system has no default printer),
// or when spoolFolder is given, the pages go as a PDF into the spool folder (default: the folder
// named by CVN_PRINT_SPOOL, else "<temp>/cvnpr-spool-<user id>"); spooledFile then names the file
// written, a new file with an unguessable name. A spool folder that is a link or belongs to another
// user is refused.
struct PrintJob {
  std::string printer;        // "" = the default printer
  std::string jobName = "Report";
  int copies = 1;             // the driver's copies (the page list may hold copies already)
  bool collate = false;
  std::string spoolFolder;
  // With no printer and no spool folder given: the folder the PDF goes into before the default one
  // (CVN_PRINT_SPOOL still wins, for scripts).
  std::string printoutFolder;
  // A PDF already painted from exactly these pages, in this order: a print that goes to the spool
  // folder with one copy takes a copy of it instead of painting the pages again.
  std::string paintedPdf;
};
bool printPages(const PageList& pages, const PrintJob& job, std::string& error, std::string* spooledFile = nullptr);

// The system's default printer ("" when there is none: the reports' no-default-printer warning).
std::string defaultPrinter();
// Whether the printer makes copies itself (false for none or an unknown printer: the page list must
// then hold the copies, see handleCopies).
bool printerSupportsCopies(const std::string& printer);

// Paints one page onto a painter whose device has dpi dots per inch, origin at the page's corner.
void paintPage(const Page& page, QPainter& painter, double dpi);

// The font family used for a report font face ("Arial Narrow" -> "Liberation Sans Narrow").
std::string fontFamilyFor(const std::string& face);

// Where the texts of a page are painted, in thousandths of an inch from the page's corner: for each
// text item that shows something, the rectangle its glyphs take at its alignment, and whether its box
// is narrower than the text (a single-line text is cut at its box, so part of it does not print).
struct TextInk {
  std::size_t item = 0;   // index into Page::items
  Rect ink;
  bool cut = false;
};
std::vector<TextInk> textInk(const Page& page);

// Makes sure a Qt GUI application exists (offscreen when none was made by the program).
void ensureGuiApplication();

}  // namespace report
