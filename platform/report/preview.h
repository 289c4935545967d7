#pragma once
// The print preview every report calls, and the copies and page-count services that go with it.
//
//   report::PageList pages = r->takePages();
//   report::PreviewRequest req;
//   req.report = r.get();
//   req.options = zoomBits | (DISABLEPRINTFROMPREVIEW ? report::PreviewOption::NoPrint : 0);
//   req.buttons = {{"Email Report (pdf)", "eml.ico", &EMAILME}, {"Generate PDF File", "pdf.ico", &GeneratePdf}};
//   if (report::PRINTPREVIEW(pages, req) == report::kPreviewPrint) {
//     int kept = report::printerCopies();
//     report::setPrinterCopies(r->copies());
//     report::HANDLECOPIES(pages, r->copies());
//     report::printPageList(pages, r->title(), error);     // the printer, or the spool folder as PDF
//     report::setPrinterCopies(kept);
//   }
//
// The preview is a window of the window layer (template "platform$preview", label "PREVIEW$WINDOW"):
// it runs its accept loop on the calling thread, through the headless driver in tests and the Qt
// driver for a person. Controls a script can address: ?First ?Previous ?Next ?Last (buttons),
// ?GotoPage (entry: type a page number), ?PageOf (shows "Page 2 of 5"), ?Zoom (drop list: "Page Width",
// "Whole Page", "50%" ... "200%"), ?Print, ?Option1..?Option3 (the caller's extra buttons), ?Close, and
// ?Page, the image of the page shown. Keys: PgUp/PgDn previous/next page, Ctrl+Home/Ctrl+End first/last,
// Up/Down and Ctrl+Left/Ctrl+Right scroll a page larger than the view. Esc or the close box closes.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/report/pagefile.h"

namespace report {

class Report;

// Option bits of PRINTPREVIEW.
namespace PreviewOption {
inline constexpr unsigned WholePage = 0x08;  // open showing the whole page (GLO:PREVIEWZOOM 2)
inline constexpr unsigned PageWidth = 0x10;  // open fitting the page's width (GLO:PREVIEWZOOM 1)
inline constexpr unsigned NoPrint = 0x40;    // no printing from the preview: the Print button is disabled
}  // namespace PreviewOption

// Answers of PRINTPREVIEW.
inline constexpr int kPreviewPrint = 1;   // the user chose to print
inline constexpr int kPreviewClosed = 2;  // closed without printing (also: nothing to preview)

// An extra button of the preview: pressing it sets the caller's flag to 1 and closes the preview.
struct PreviewButton {
  std::string caption;          // "Email Report (pdf)"; blank = no button
  std::string icon;             // "eml.ico"
  std::uint8_t* flag = nullptr;
};

// What is shown at a moment, for tests and scripts.
struct PreviewView {
  int page = 0, pages = 0;      // page shown (from 1) and the number of pages
  std::string file;             // its page file
  std::string zoom;             // the zoom choice: "Page Width", "Whole Page", "100%" ...
  double dpi = 0;               // the resolution the page is painted at
  std::string image;            // the PNG the image control shows (removed when the preview closes)
  int imageWidth = 0, imageHeight = 0;
  int scrollX = 0, scrollY = 0; // pixels of the page scrolled out of view
  bool printEnabled = true;
  std::string error;            // the page file could not be read: why (the page shows blank)
};

struct PreviewRequest {
  int zoom = 100;                        // percent, when no zoom bit is given
  unsigned options = 0;                  // PreviewOption bits
  const Report* report = nullptr;        // its title is the window's caption
  std::string title;                     // the caption when there is no report (else "Print Preview")
  std::string iniFile = "RIRORARO.INI";  // "DISPLAY STRINGS 2.0": the nothing-to-preview note
  std::string textFile;                  // "~CVNPR.TXT": kept for the caller, not read
  int mode = 0;                          // the caller's window option value (76): kept, no effect
  std::vector<PreviewButton> buttons;    // up to three
  // Called each time a page is shown (after every navigation, zoom or scroll).
  std::function<void(const PreviewView&)> onShow;
};

// Shows the pages; answers kPreviewPrint when the user pressed Print, else kPreviewClosed. An empty
// list shows the note NothingToPrvwTitle / NothingToPrvwText of the INI file ("NOTE...", "Nothing to
// Preview.") and answers kPreviewClosed. The page files are left on disk.
int PRINTPREVIEW(const PageList& pages, const PreviewRequest& request);
int PRINTPREVIEW(const PageList& pages, int zoom, const Report* report, unsigned options,
                 std::string_view iniFile = "RIRORARO.INI", std::string_view textFile = {},
                 std::vector<PreviewButton> buttons = {});

// ---- the printer the reports print on (one per process)
struct PrinterSetup {
  std::string printer;      // "" = the system's default printer
  int copies = 1;           // the printer's copy count
  bool collate = true;      // copies as whole sets (1..n, 1..n) rather than 1,1,2,2
  std::string spoolFolder;  // given: print as PDF files into this folder (tests, no printer)
  // A print that goes into the default spool folder (no printer on the machine, no spool folder given
  // here or in CVN_PRINT_SPOOL) tells the user the PDF file's path and offers to open it. The desktop
  // turns it on; scripts and tests that print leave it off.
  bool announceSpool = false;
  // Where the machine has printers (and no spool folder is given), a print asks the user on which one
  // and how many copies in the system's print dialog; cancelled, nothing is printed. The desktop turns
  // it on; scripts and tests that print leave it off and print on the printer named above.
  bool choosePrinter = false;
  // Where a print goes as a PDF file when the machine has no printer and no spool folder is given (the
  // desktop: a folder among the user's documents, where a clerk keeps it); blank: the spool folder of
  // printPages.
  std::string printoutFolder;
};
PrinterSetup printerSetup();
void setPrinterSetup(const PrinterSetup& s);

struct PrintJob;

// The machine's printers and printing on them (CUPS through Qt; with no printer, a PDF into the spool
// folder, see printPages). One for the process; tests put a recording one in place.
class PrinterService {
 public:
  virtual ~PrinterService() = default;
  virtual std::vector<std::string> printers() = 0;  // the printers the system lists (none: empty)
  virtual std::string defaultPrinter() = 0;         // "" when there is none
  virtual bool print(const PageList& pages, const PrintJob& job, std::string& error, std::string* spooledFile) = 0;
};
PrinterService& printerService();
std::shared_ptr<PrinterService> setPrinterService(std::shared_ptr<PrinterService> s);  // answers the previous one
int printerCopies();
void setPrinterCopies(int n);  // below 1 counts as 1

// Properties SUPPORTED can be asked about.
namespace PROPPRINT {
inline constexpr int Copies = 0x7B03;
inline constexpr int Collate = 0x7B04;
}  // namespace PROPPRINT

// 1 when the printer makes copies (or collates) itself, else 0. Printing into the spool folder
// counts as a printer that does.
int SUPPORTED(int property);

// Prepares the page list for copies before it is printed with printPageList: when the printer makes
// copies itself the list stays as it is and the printer's copy count becomes copies; otherwise the
// list repeats its pages (collated as the printer setup says) and the printer's copy count becomes 1.
void HANDLECOPIES(PageList& pages, int copies);

// Prints the list once with the printer setup's copy count and collation (the page list may already
// hold copies, see HANDLECOPIES). False with the reason in error; spooledFile names the PDF written when
// the pages went to the spool folder. With no printer and no spool folder chosen, the user is told the
// file's path ("Printed to a File") and may open it, when the setup's announceSpool is on.
// paintedPdf: a PDF already painted from exactly these pages (PrintJob::paintedPdf).
bool printPageList(const PageList& pages, std::string_view jobName, std::string& error,
                   std::string* spooledFile = nullptr, const std::string& paintedPdf = {});
// Whether a print goes to a PDF file instead of a printer: a spool folder is set up, or the printer
// chosen (the system's default when none is) is not on this machine. Paper prompts ("load the check
// stock") are for a printer only.
bool printGoesToFile();
// Whether printPageList tells the user itself where a spooled print went (announceSpool, above).
bool announcesSpooledFiles();

// Page of pages: puts the number of pages in place of the page-count placeholder in every page of the
// list that still holds it. placeholder blank = "?PP?"; text blank = the number of pages. Pages listed
// more than once (copies) count once. Answers the number of pages changed, or -1 when a page file
// could not be read or written (rt::error() is not touched; the reason is in *error when given).
int ASSGNPGOFPG(const PageList& pages, std::string_view placeholder = {}, std::string_view text = {},
                std::string* error = nullptr);

// The framework's print preview object: given a report's page list, shows it on request.
class PrintPreviewClass {
 public:
  void Init(PageList& pages) { pages_ = &pages; }
  // Shows the pages; true when the user chose to print.
  bool Display(int zoom = 100, unsigned options = 0);
  void Kill() { pages_ = nullptr; }
  PreviewRequest request;  // caption, buttons, INI file ... used by Display
  bool printed() const { return printed_; }

 private:
  PageList* pages_ = nullptr;
  bool printed_ = false;
};

}  // namespace report
