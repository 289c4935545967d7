#include "cvnpr/frame/pdf_report.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "cvnpr/frame/file_name_parts.h"
#include "platform/report/engine.h"
#include "platform/report/pdfedit.h"
#include "platform/rt/files.h"
#include "platform/rt/strings.h"
#include "platform/ui/message.h"

namespace cvnpr {

namespace {

constexpr std::array<PdfPaper, 41> kPaper = {{
    {1, "Letter 8 1/2 x 11 in", 612, 792},
    {2, "Letter Small 8 1/2 x 11 in", 612, 792},
    {3, "Tabloid 11 x 17 in", 792, 1224},
    {4, "Ledger 17 x 11 in", 1224, 792},
    {5, "Legal 8 1/2 x 14 in", 612, 1008},
    {6, "Statement 5 1/2 x 8 1/2 in", 396, 612},
    {7, "Executive 7 1/4 x 10 1/2 in", 522, 756},
    {8, "A3 297 x 420 mm", 841.890, 1190.551},
    {9, "A4 210 x 297 mm", 595.276, 841.890},
    {10, "A4 Small 210 x 297 mm", 595.276, 841.890},
    {11, "A5 148 x 210 mm", 419.528, 595.276},
    {12, "B4 250 x 354", 708.661, 1003.465},
    {13, "B5 182 x 257 mm", 515.906, 728.504},
    {14, "Folio 8 1/2 x 13 in", 612, 936},
    {15, "Quarto 215 x 275 mm", 609.449, 779.528},
    {16, "10x14 in", 720, 1008},
    {17, "11x17 in", 792, 1224},
    {18, "Note 8 1/2 x 11 in", 612, 792},
    {19, "Envelope #9 3 7/8 x 8 7/8", 279, 639},
    {20, "Envelope #10 4 1/8 x 9 1/2", 297, 684},
    {21, "Envelope #11 4 1/2 x 10 3/8", 324, 747},
    {22, "Envelope #12 4 \xBE x 11", 342, 792},
    {23, "Envelope #14 5 x 11 1/2", 360, 828},
    {24, "C size sheet", 720, 720},
    {25, "D size sheet", 720, 720},
    {26, "E size sheet", 720, 720},
    {27, "Envelope DL 110 x 220mm", 311.811, 623.622},
    {28, "Envelope C5 162 x 229 mm", 459.213, 649.134},
    {29, "Envelope C3  324 x 458 mm", 918.425, 1298.268},
    {30, "Envelope C4  229 x 324 mm", 649.134, 918.425},
    {31, "Envelope C6  114 x 162 mm", 323.150, 459.213},
    {32, "Envelope C65 114 x 229 mm", 323.150, 649.134},
    {33, "Envelope B4  250 x 353 mm", 708.661, 1000.630},
    {34, "Envelope B5  176 x 250 mm", 498.898, 708.661},
    {35, "Envelope B6  176 x 125 mm", 498.898, 354.331},
    {36, "Envelope 110 x 230 mm", 311.811, 651.969},
    {37, "Envelope Monarch 3.875 x 7.5 in", 279, 540},
    {38, "6 3/4 Envelope 3 5/8 x 6 1/2 in", 261, 468},
    {39, "US Std Fanfold 14 7/8 x 11 in", 1071, 792},
    {40, "German Std Fanfold 8 1/2 x 12 in", 612, 864},
    {41, "German Legal Fanfold 8 1/2 x 13 in", 612, 936},
}};

std::mutex g_factoryMutex;
PdfStatusWindowFactory g_factory;

std::string trimmedReportText(std::string_view s) { return rt::clip(rt::left(s)); }

std::string cutReportText(std::string s, std::size_t max) {
  if (s.size() > max) s.resize(max);
  return s;
}

// The name part of a path, without folder and extension.
std::string namePart(std::string_view path) {
  FileNameParts p;
  p.SplitFileName(path, 0);
  return p.Name;
}

// Whether a file painted in one part is the file asked for but for its document information: no
// protection, no viewer settings, no version above the painter's 1.4 (a version the editing layer
// does not know is not applied either).
bool paintedAsAsked(const PdfReport& r) {
  const long major = (r.vVersion >> 4) & 0xF, minor = r.vVersion & 0xF;
  const bool higher = (major == 1 && minor >= 5 && minor <= 7) || (major == 2 && minor == 0);
  return r.vbEnableSecurity == 0 && r.vLayout == 0 && r.vPageMode == 0 && r.vViewerPrefs == 0 && !higher;
}

// The report's document information texts given to the creator or the editor that writes the file.
template <class Document>
void setInfoTexts(Document& d, const PdfReport& r) {
  d.SetDocumentInfo(2, r.Author);
  d.SetDocumentInfo(4, r.Creator);
  d.SetDocumentInfo(1, r.Subject);
  d.SetDocumentInfo(0, r.Title);
  d.SetDocumentInfo(3, r.Keywords);
}

std::string zeroPadded(long n, int width) {
  std::string s = std::to_string(n);
  if (static_cast<int>(s.size()) < width) s.insert(0, static_cast<std::size_t>(width) - s.size(), '0');
  return s;
}

}  // namespace

const std::array<PdfPaper, 41>& PdfPaperTable() { return kPaper; }

PdfStatusWindowFactory SetPdfStatusWindowFactory(PdfStatusWindowFactory factory) {
  std::lock_guard<std::mutex> lock(g_factoryMutex);
  PdfStatusWindowFactory previous = std::move(g_factory);
  g_factory = std::move(factory);
  return previous;
}

// The state of one Generate run.
struct PdfReport::Generation {
  const std::vector<std::string>* pages = nullptr;
  std::size_t next = 0;             // the next page file to collect
  std::vector<PdfBatchEntry> batch;
  long pageCounter = 0;
  long partSize = 0;
  long pagesPerFile = 0;
  long batchSize = 0;
  long fileNumber = 0;
  int fileNumberWidth = 1;
  std::string baseName;
  std::string currentOutput;        // the output file of the current batch
  std::uint8_t success = 1;
  bool stop = false;                // a step failed: the loop ends
  bool infoWritten = false;         // the batch's one part is its file, information and all
  PdfMergeList merge;
  PdfCreator creator;
  PdfEditor editor;
};

PdfReport::PdfReport() = default;

PdfReport::~PdfReport() { Destruct(); }

void PdfReport::SetAnnotationDefaults(long opacity, long colour, long flags, long dashArray, long dashCount,
                                      long borderType, double borderWidth) {
  AnnotationDefaults.m_Opacity = std::clamp(opacity, 0L, 255L) / 255.0;
  AnnotationDefaults.m_Color = colour;
  AnnotationDefaults.m_Flags = flags;
  AnnotationDefaults.m_DashArray = dashArray;
  AnnotationDefaults.m_DashCount = dashCount;
  AnnotationDefaults.m_Type = borderType;
  AnnotationDefaults.m_Width = borderWidth;
}

void PdfReport::Construct() {
  WPar = std::make_unique<PdfPageList>();
}

void PdfReport::Destruct() {
  WPar.reset();
  Reset();
}

void PdfReport::Setup(const report::Report& rpt, std::string_view fileName, std::string_view workFolder) {
  Setup(static_cast<std::uint8_t>(rpt.landscape() ? 1 : 0), fileName, workFolder);
}

void PdfReport::Setup(std::uint8_t landscape, std::string_view fileName, std::string_view workFolder) {
  if (DoneInit) return;
  Orientation = landscape == 1 ? 1 : 0;
  Init(false, fileName, workFolder);
  EmbedFileNames = 0;
}

void PdfReport::defaults() {
  FileName.clear();
  Author.clear();
  Creator.clear();
  Subject.clear();
  Title.clear();
  Keywords.clear();
  vVersion = 20;
  vLayout = vPageMode = vViewerPrefs = 0;
  vbEnableLink = 0;
  DoRun = 0;
  RunAppName.clear();
  vbCompress = vbText = vbASCII = 0;
  vColor = 65535;
  vJpgQual = 50;
  vIndexed = 65535;
  vMono = 65535;
  DoEmbeddedFonts = DoEmbedAllow = DoEmbedForce = 0;
  vbEnableSecurity = 0;
  vsOwnerPW.clear();
  vsUserPW.clear();
  KeyLength = Permissions = 0;
  PdfOlverlayFile.clear();
  PdfOlverlayPW.clear();
  OvlPattern = OvlAlignment = 0;
  EmbedFontQ.clear();
  GenFileNameList.clear();
  OutFileNameList.clear();
}

void PdfReport::Init(bool tempFolder, std::string_view fileName, std::string_view workFolder) {
  if (DoneInit) return;
  defaults();
  const std::string work = trimmedReportText(workFolder);
  FolderName = tempFolder || work.empty() ? rt::tempFolder() : work;   // a folder of any length
  SetFileName(fileName);
  DoneInit = 1;
}

void PdfReport::SetFileName(std::string_view nameIn) {
  if (trimmedReportText(nameIn).empty()) {
    FileName.clear();
    return;
  }
  FileNameParts parts;
  parts.SplitFileName(nameIn, 0);
  const bool dotFolder = !parts.Directory.empty() && parts.Directory.front() == '.';
  if (!dotFolder && (!parts.HasDrive() || !parts.HasDirectory())) {
    FileNameParts work, current;
    work.SplitFileName(FolderName, 1);
    current.SplitFileName(rt::currentFolder(), 1);
    // a folder from the root of this system ("/...") has no drive to complete
    const bool posixRoot = parts.HasDirectory() && parts.Directory.front() == '/';
    if (!parts.HasDrive() && !posixRoot) parts.Drive = work.HasDrive() ? work.Drive : current.Drive;
    if (!parts.HasDirectory()) {
      parts.Directory = work.HasDirectory() ? work.Directory : current.Directory;
      if (parts.HasDrive() && !parts.Directory.empty() && parts.Directory.front() == '/' && !work.HasDrive())
        parts.Drive.clear();  // a drive and a folder of this system do not mix
    }
  }
  if (!parts.HasExt()) parts.Ext = ".pdf";
  // whole: cut at 260 characters the PDF went to another name ("...\\Statement of Compl", no ".pdf")
  FileName = trimmedReportText(parts.MergeFileName());
}

void PdfReport::SetPaper(short code, long units, double width, double height) {
  SetPaper(code, units, 0, width, height);
}

void PdfReport::SetPaper(short code, long units, std::uint8_t orientation, double width, double height) {
  PaperCode = code;
  PaperUnits = units;
  Orientation = orientation;
  if (code == kCustomPaper) {
    switch (units) {
      case pdfUnits::Thousandths:
        PaperWidth = width * 72 / 1000;
        PaperHeight = height * 72 / 1000;
        break;
      case pdfUnits::Millimetres:
        PaperWidth = width * 72 / 25.4;
        PaperHeight = height * 72 / 25.4;
        break;
      case pdfUnits::Points:
        PaperWidth = width;
        PaperHeight = height;
        break;
      default: PaperCode = 0; break;
    }
    return;
  }
  if (code == 0) {
    PaperUnits = 0;
    PaperWidth = 0;
    PaperHeight = 0;
    Orientation = 0;
    return;
  }
  for (const PdfPaper& p : kPaper) {
    if (p.code != code) continue;
    if (p.width > 0) {
      PaperWidth = p.width;
      PaperHeight = p.height;
    }
    break;
  }
}

void PdfReport::SetAuthor() { Author.clear(); }
void PdfReport::SetAuthor(std::string_view text) { Author = cutReportText(trimmedReportText(text), 260); }
void PdfReport::SetTitle() { Title.clear(); }
void PdfReport::SetTitle(std::string_view text) { Title = cutReportText(trimmedReportText(text), 260); }
void PdfReport::SetSubject() { Subject.clear(); }
void PdfReport::SetSubject(std::string_view text) { Subject = cutReportText(trimmedReportText(text), 260); }
void PdfReport::SetCreator() { Creator.clear(); }
void PdfReport::SetCreator(std::string_view text) { Creator = cutReportText(trimmedReportText(text), 260); }
void PdfReport::SetKeywords() { Keywords.clear(); }
void PdfReport::SetKeywords(std::string_view text) { Keywords = cutReportText(trimmedReportText(text), 1023); }

void PdfReport::SetOpenAfter(std::uint8_t flag) {
  DoRun = flag;
  RunAppName.clear();
}

void PdfReport::SetOpenAfter(std::uint8_t flag, std::string_view program) {
  DoRun = flag;
  RunAppName = flag == 1 ? cutReportText(trimmedReportText(program), 260) : std::string();
}

void PdfReport::Reset() {
  defaults();
  DoneInit = 0;
}

void PdfReport::fail(std::string reason) {
  if (!gen_) return;
  gen_->success = 0;
  gen_->stop = true;
  if (LastErrorText.empty()) LastErrorText = std::move(reason);
}

// ---------------------------------------------------------------------------------------------
// Generation

std::uint8_t PdfReport::Generate(const std::vector<std::string>& pageFiles, std::uint8_t showWindow, long partSize,
                                 long pagesPerFile) {
  LastErrorText.clear();
  LastCancelled = false;
  if (pageFiles.empty()) return 0;
  if (!WPar) WPar = std::make_unique<PdfPageList>();

  Generation g;
  g.pages = &pageFiles;
  g.partSize = partSize < 0 ? 0 : partSize;
  g.pagesPerFile = pagesPerFile;
  if (trimmedReportText(FileName).empty() && !(pagesPerFile > 0 && !OutFileNameList.empty())) return 0;
  g.baseName = namePart(FileName);
  if (pagesPerFile > 0) {
    const long files = (static_cast<long>(pageFiles.size()) + pagesPerFile - 1) / pagesPerFile;
    g.fileNumberWidth = static_cast<int>(std::floor(std::log10(static_cast<double>(files)))) + 1;
    DoRun = 0;  // several files are never opened
  }
  g.batchSize = pagesPerFile > 0 ? pagesPerFile : static_cast<long>(pageFiles.size());
  GenFileNameList.clear();
  gen_ = &g;

  std::unique_ptr<PdfStatusWindow> owned;
  PdfStatusWindow* window = statusWindow_;
  if (!window) {
    PdfStatusWindowFactory factory;
    {
      std::lock_guard<std::mutex> lock(g_factoryMutex);
      factory = g_factory;
    }
    if (factory) owned = factory();
    window = owned.get();
  }
  if (window) window->Open(showWindow != 0);

  // Asks the user after a press of Cancel; true when the generation is to end.
  auto cancelled = [&]() {
    if (!window || !window->CancelPressed()) return false;
    const int answer = ui::Message(kPdfCancelText, kPdfCancelCaption, ui::Icon::Exclamation, ui::Button::YesNo,
                                   ui::Button::No);
    if (answer != ui::Button::Yes) return false;
    g.success = 0;
    g.stop = true;
    LastCancelled = true;
    return true;
  };

  while (!g.stop) {
    g.merge.Construct();
    g.merge.Init(0);
    CollectPages();
    if (g.stop || g.batch.empty()) break;
    g.pageCounter = 0;
    if (window) window->SetMessage("Generating PDF: " + namePart(g.currentOutput));
    const long n = static_cast<long>(g.batch.size());
    while (g.pageCounter < n && !g.stop) {
      if (cancelled()) break;
      ++g.pageCounter;
      WritePart();
      if (g.stop || !g.success) break;
      if (window)
        window->SetProgress(static_cast<int>(g.pageCounter * 100 / n),
                            "Page " + std::to_string(g.pageCounter) + " of " + std::to_string(n));
    }
    if (g.stop || !g.success || cancelled()) break;
    FinishFile();
    g.merge.Kill(1);
  }
  // whatever a stopped batch left behind: its unwritten document and its part files
  g.creator.Free();
  g.merge.Kill(1);
  g.editor.Destruct();
  if (window) window->Close();
  gen_ = nullptr;

  if (g.success && DoRun == 1) OpenPdfFile(FileName, RunAppName);
  if (!g.success && !LastCancelled) {
    if (LastErrorText.empty()) LastErrorText = "The PDF file could not be written.";
    const std::string target = g.currentOutput.empty() ? FileName : g.currentOutput;
    ui::Message(std::string(kPdfFailedText) + "|" + target + "||" + LastErrorText, kPdfFailedCaption,
                ui::Icon::Exclamation, ui::Button::Ok);
  }
  return g.success;
}

void PdfReport::CollectPages() {
  Generation& g = *gen_;
  g.batch.clear();
  g.currentOutput.clear();
  g.infoWritten = false;
  WPar->WmfObjQ.clear();
  const std::vector<std::string>& pages = *g.pages;
  while (static_cast<long>(g.batch.size()) < g.batchSize && g.next < pages.size()) {
    PdfBatchEntry e;
    e.FileName = trimmedReportText(pages[g.next++]);   // a page file's whole name
    if (PaperCode != 0) {
      e.PWidth = PaperWidth;
      e.PHeight = PaperHeight;
      e.IsLandscape = Orientation == 1 ? 1 : 0;
    }
    double top = 0, left = 0;
    if (WPar->ExtractMarkers(e.FileName, static_cast<long>(g.batch.size()) + 1, e.PWidth, e.PHeight, top, left) != 0) {
      // a page that cannot be read stops the PDF: a file without it would look complete
      fail(WPar->LastError);
      g.batch.clear();
      return;
    }
    e.MWidth = 0;
    e.MHeight = 0;
    g.batch.push_back(std::move(e));
  }
  if (g.partSize > 0) g.partSize = std::min(g.partSize, static_cast<long>(g.batch.size()));
  if (g.pagesPerFile > 0 && !g.batch.empty()) {
    ++g.fileNumber;
    if (!OutFileNameList.empty()) {
      const std::size_t i = static_cast<std::size_t>(g.fileNumber - 1);
      g.currentOutput = i < OutFileNameList.size() ? trimmedReportText(OutFileNameList[i]) : std::string();
    } else {
      FileNameParts parts;
      parts.SplitFileName(FileName, 0);
      parts.Name = g.baseName + "_" + zeroPadded(g.fileNumber, g.fileNumberWidth);
      g.currentOutput = parts.MergeFileName();
    }
  } else {
    g.currentOutput = FileName;
  }
}

void PdfReport::WritePart() {
  Generation& g = *gen_;
  const long p = g.pageCounter, n = static_cast<long>(g.batch.size()), s = g.partSize;
  const PdfBatchEntry& e = g.batch[static_cast<std::size_t>(p - 1)];
  PdfCreator& c = g.creator;
  if (p == 1 || s == 1 || (s > 0 && p % s == 1)) {
    c.Free();
    if (c.NewDocument(1, 0) != 0) {
      fail(c.LastErrorText);
      return;
    }
    c.SetAnnotationInfo(255, 0, 0, 0, 0);
    c.EnableLinkAnalyzer(vbEnableLink);
  }
  if (c.AddImage(e.FileName) != 0) {
    // the page file was readable when the batch was collected; now it is not
    fail(c.LastErrorText);
    return;
  }
  for (long i = 1; i <= c.ImageCount; ++i) {
    if (c.AddPage(e.IsLandscape, pdfUnits::Points, e.PWidth, e.PHeight, e.MWidth, e.MHeight) != 0 ||
        c.PlaceImage(i, e.IsLandscape ? e.PWidth : e.PHeight, e.IsLandscape ? e.PHeight : e.PWidth, 0, 0) != 0 ||
        c.EndPage() != 0) {
      fail(c.LastErrorText + " (" + e.FileName + ")");
      return;
    }
  }
  const bool complete = (s > 0 && p % s == 0) || p == n;
  if (!complete) return;
  const std::string part = rt::tempFileName("pdf", {}, ".pdf");
  if (part.empty()) {
    fail("No temporary file can be made for the PDF.");
    return;
  }
  // A part that holds the whole file is written with the file's document information (the pages
  // it painted are known): FinishFile then neither reads it again nor writes it anew.
  const bool whole = p == n && c.LastPageID == n && paintedAsAsked(*this);
  if (whole) setInfoTexts(c, *this);
  const long pages = c.LastPageID;
  if (c.WriteDocument(0, 0, -1, part) != 0) {
    rt::removeFile(part);
    fail(c.LastErrorText);
    c.Free();
    return;
  }
  g.success = 1;
  g.infoWritten = whole;
  if ((whole ? g.merge.AddWritten(part, pages) : g.merge.Add(1, 1, part)) != 0) {
    rt::removeFile(part);
    fail(g.merge.LastErrorText);
  }
  c.Free();
}

void PdfReport::FinishFile() {
  Generation& g = *gen_;
  const std::string output = g.currentOutput;
  if (trimmedReportText(output).empty()) {
    fail("No file name for output file " + std::to_string(g.fileNumber) + ".");
    return;
  }
  if (g.infoWritten && g.merge.FnQ.size() == 1) {
    // the one part is the file as asked for: copied to its name as it is
    const report::PdfResult r =
        report::copyPdfFile(rt::nativePath(g.merge.FnQ.front().PdfFileName), rt::nativePath(rt::clip(output)));
    if (!r) {
      fail(r.text);
      return;
    }
    g.success = 1;
    GenFileNameList.push_back(output);
    return;
  }
  const std::string merged = rt::tempFileName("pdfm", {}, ".pdf");
  rt::removeFile(merged);
  if (merged.empty() || g.merge.Merge(merged) != 0) {
    rt::removeFile(merged);
    fail(merged.empty() ? std::string("No temporary file can be made for the PDF.") : g.merge.LastErrorText);
    return;
  }
  PdfEditor& ed = g.editor;
  ed.Construct();
  ed.Open(1, 0);
  bool ok = ed.ReadDocument(merged, "", 1) == 0;
  std::string why = ed.LastErrorText;
  if (ok) {
    setInfoTexts(ed, *this);
    ed.SetSpecVersion(vVersion);
    ed.SetPageLayout(vLayout);
    ed.SetPageMode(vPageMode);
    ed.SetViewerPreferences(vViewerPrefs);
    // A file asked to be protected is never written unprotected.
    if (vbEnableSecurity != 0 &&
        ed.EnableSecurity(vbEnableSecurity, KeyLength, Permissions, vsOwnerPW, vsUserPW) != 0) {
      ok = false;
      why = ed.LastErrorText;
    }
  }
  if (ok) {
    ed.Optimize(1, 1, 1);
    ok = ed.WriteDocument(0, -1, 2, 1, output) == 0;
    if (!ok) why = ed.LastErrorText;
  }
  ed.Free();
  rt::removeFile(merged);
  if (!ok) {
    fail(why);
    return;
  }
  g.success = 1;
  GenFileNameList.push_back(output);
}

}  // namespace cvnpr
