// The PDF output of the module's reports.
//
// A report prints into page files; when the user asks for a PDF file, the report hands the list of its
// page files to its PdfReport object, which turns the pages into one PDF file (or several), reports
// its progress to a status window with a Cancel button, and can open the finished file. Every report
// follows one protocol:
//
//   PdfReport pdf; pdf.Construct();                        // at the start of the report procedure
//   ...
//   pdf.Setup(report, PDFFILENAME, "");                    // the generate-PDF step
//   pdf.SetPaper(0, 0, 0, 0);                              // pages at the page files' own sizes
//   pdf.SetAuthor(); pdf.SetTitle(); pdf.SetSubject(); pdf.SetCreator(); pdf.SetKeywords();
//   pdf.SetOpenAfter(0);
//   if (viewIt) pdf.SetOpenAfter(1);
//   pdf.Generate(pageFiles, 1, 0, 0);
//   pdf.Reset();
//   ...
//   pdf.Destruct();                                        // at the end
//
// A file name without folder takes the work folder (blank: the system's temporary folder); ".pdf" is
// added when the name has no extension. The PDF appears under its name only when it is complete: a
// missing, empty or damaged page file, a failed write or a cancel leaves no file of that name (an older
// file of that name stays as it was). A failure is told to the user in a message; a cancel is not.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cvnpr/frame/pdf_creator.h"
#include "cvnpr/frame/pdf_editor.h"
#include "cvnpr/frame/pdf_pages.h"

namespace report {
class Report;
}

namespace cvnpr {

// The status window of a PDF generation: a message, a progress bar (0 to 100), a "Page N of M" text
// and a Cancel button. The generation opens it, updates it after each page, asks it between pages
// whether Cancel was pressed, and closes it at the end, all on the generating thread.
class PdfStatusWindow {
public:
  static constexpr std::string_view kCaption = "Please Wait...";
  static constexpr std::string_view kInitialMessage = "Generating PDF";

  virtual ~PdfStatusWindow() = default;
  virtual void Open(bool visible) = 0;   // hidden when the caller asked for no window
  virtual void SetMessage(std::string_view text) = 0;
  virtual void SetProgress(int percent, std::string_view pageText) = 0;
  // true when Cancel was pressed since the last call (the press is then consumed)
  virtual bool CancelPressed() = 0;
  virtual void Close() = 0;
};

// Makes the status window of each generation (nullptr: no window). The desktop installs its window here.
using PdfStatusWindowFactory = std::function<std::unique_ptr<PdfStatusWindow>()>;
// Installs the factory and answers the previous one.
PdfStatusWindowFactory SetPdfStatusWindowFactory(PdfStatusWindowFactory factory);

// The question asked when Cancel is pressed (Yes ends the generation).
inline constexpr std::string_view kPdfCancelText = "Do you wish to Cancel the PDF Generation?";
inline constexpr std::string_view kPdfCancelCaption = "Cancel PDF?";
// The message when a PDF could not be made: the caption, and the text before the file's name and reason.
inline constexpr std::string_view kPdfFailedCaption = "PDF Not Created";
inline constexpr std::string_view kPdfFailedText = "The PDF file could not be created:";

// The paper table: Windows paper codes 1 to 41 with their sizes in points (portrait sense).
struct PdfPaper {
  short code;
  std::string_view name;
  double width, height;
};
const std::array<PdfPaper, 41>& PdfPaperTable();

// One page of the batch of an output file.
struct PdfBatchEntry {
  std::string FileName;                 // the page file
  double PWidth = 0, PHeight = 0;       // points
  double MWidth = 0, MHeight = 0;       // margins (always 0)
  std::uint8_t IsLandscape = 0;
};

// A font to embed (kept; the PDF layer embeds the fonts it uses on its own).
struct PdfEmbedFont {
  std::string FontName;
  std::uint8_t EmbedType = 0;
};

// The signature settings (kept; the PDF layer cannot sign).
struct PdfSignatureSettings {
  long Source = 0;
  long PCert = 0;
  std::string PfxFile, PfxPassword;
  long PageIndex = 0;
  double Left = 0, Top = 0, Right = 0, Bottom = 0;
  std::string Reason, Location, ContactInfo, ImageFile;
  long dwFlags = 0;
};

class PdfReport {
public:
  static constexpr short kCustomPaper = 256;

  std::uint8_t DoneInit = 0;
  unsigned long Orientation = 0;          // 1 = landscape
  std::string FileName;                   // full path of the output file
  std::string Author, Creator, Subject, Title;   // at most 260 characters each
  std::string Keywords;                   // at most 1023 characters
  long vVersion = 20;                     // 0x14: PDF 1.4
  long vLayout = 0, vPageMode = 0, vViewerPrefs = 0;
  long vbEnableLink = 0;
  short PaperCode = 0;                    // 0 page files' sizes; 1 to 41 paper table; 256 custom
  long PaperUnits = 0;
  double PaperWidth = 0, PaperHeight = 0; // points, portrait
  std::uint8_t DoRun = 0;                 // open the output file when the generation succeeded
  std::string RunAppName;                 // program to open it with; blank = the associated program
  std::string FolderName;                 // work folder for names without a folder
  std::uint8_t EmbedFileNames = 0;        // output files named by markers: not offered (always 0)
  std::unique_ptr<PdfPageList> WPar;
  std::vector<PdfEmbedFont> EmbedFontQ;
  std::vector<std::string> GenFileNameList;   // the output files the last generation wrote

  // Options that no report switches on (their defaults switch them off).
  long vbCompress = 0, vbText = 0, vbASCII = 0;
  long vColor = 65535, vJpgQual = 50, vIndexed = 65535, vMono = 65535;
  std::uint8_t DoEmbeddedFonts = 0, DoEmbedAllow = 0, DoEmbedForce = 0, DoEmptyEmbedList = 0;
  long vbEnableSecurity = 0;              // 0 off, 2 128-bit keys, 3 256-bit keys, else KeyLength
  std::string vsOwnerPW, vsUserPW;
  long KeyLength = 0, Permissions = 0;
  std::uint8_t DoBookmarks = 0, DoWatermarks = 0, DoOverlay = 0;
  std::string PdfOlverlayFile, PdfOlverlayPW;
  long OvlPattern = 0, OvlAlignment = 0;
  PdfSignatureSettings DSG;
  std::vector<std::string> OutFileNameList;   // with pages per file: batch n is written to entry n
  PdfAnnotationInfo AnnotationDefaults;

  std::string LastErrorText;              // why the last generation failed ("" when it did not)
  bool LastCancelled = false;             // the last generation was cancelled by the user

  PdfReport();
  virtual ~PdfReport();
  PdfReport(const PdfReport&) = delete;
  PdfReport& operator=(const PdfReport&) = delete;

  virtual void SetAnnotationDefaults(long opacity, long colour, long flags, long dashArray, long dashCount,
                                     long borderType, double borderWidth);
  virtual bool EmptyHook() { return false; }

  void Construct();
  void Destruct();
  // Only when not set up: the orientation from the report, then Init. A second Setup before Reset
  // changes nothing.
  void Setup(const report::Report& rpt, std::string_view fileName, std::string_view workFolder);
  void Setup(std::uint8_t landscape, std::string_view fileName, std::string_view workFolder);
  void Init(bool tempFolder, std::string_view fileName, std::string_view workFolder);
  void SetFileName(std::string_view name);

  // code 0: sizes from the page files; 1 to 41: the paper table; 256: width x height in units
  // (31772 millimetres, 31773 thousandths of an inch, 31774 points; other units set code 0).
  void SetPaper(short code, long units, double width, double height);   // orientation omitted: 0
  void SetPaper(short code, long units, std::uint8_t orientation, double width, double height);

  void SetAuthor();
  void SetAuthor(std::string_view text);
  void SetTitle();
  void SetTitle(std::string_view text);
  void SetSubject();
  void SetSubject(std::string_view text);
  void SetCreator();
  void SetCreator(std::string_view text);
  void SetKeywords();
  void SetKeywords(std::string_view text);
  void SetOpenAfter(std::uint8_t flag);
  void SetOpenAfter(std::uint8_t flag, std::string_view program);

  // Turns the page files (full paths, in page order) into the PDF. pagesPerFile above 0 writes
  // several files named after FileName with "_1", "_2" ... (never opened); partSize above 0 paints
  // that many pages per temporary part file. 1 when the last output file was written; 0 when there
  // was nothing to do, the user cancelled or a step failed (the message tells the user).
  virtual std::uint8_t Generate(const std::vector<std::string>& pageFiles, std::uint8_t showWindow, long partSize,
                                long pagesPerFile);

  // All defaults again (DoneInit 0); the paper, orientation, work folder and page list stay.
  void Reset();

  // The status window of this object's generations, instead of the installed factory's (nullptr:
  // the factory's again). The caller keeps ownership.
  void SetStatusWindow(PdfStatusWindow* window) { statusWindow_ = window; }

protected:
  // Steps of Generate.
  void CollectPages();
  void WritePart();
  void FinishFile();

private:
  struct Generation;
  Generation* gen_ = nullptr;   // while Generate runs
  PdfStatusWindow* statusWindow_ = nullptr;
  void defaults();
  void fail(std::string reason);
};

}  // namespace cvnpr
