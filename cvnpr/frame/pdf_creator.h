// The PDF creation document: a new PDF built page by page from the report engine's page files.
//
//   PdfCreator c; c.NewDocument(1, 0);
//   c.AddImage(pageFile);                                   // reads the page file: one image
//   c.AddPage(0, 31774, 612, 792, 0, 0);                    // a page of 612 x 792 points
//   c.PlaceImage(1, 792, 612, 0, 0);                        // the page file fills the page
//   c.EndPage();
//   c.WriteDocument(0, 0, -1, partFile);
//   c.Free();
//
// The pages are painted as they are placed (platform/report/render.h, PdfPageWriter) into a temporary
// file that takes the written name only when the document is complete. Each operation answers 0 on
// success and -1 on failure, with the reason in LastErrorCode and LastErrorText.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "cvnpr/frame/pdf_editor.h"
#include "platform/report/pdfedit.h"

namespace report {
struct Page;
class PdfPageWriter;
}  // namespace report

namespace cvnpr {

// Units of page and paper sizes.
namespace pdfUnits {
inline constexpr long Millimetres = 31772;
inline constexpr long Thousandths = 31773;  // thousandths of an inch
inline constexpr long Points = 31774;
}  // namespace pdfUnits

// The annotation settings of a document (kept; the PDF layer writes no annotations).
struct PdfAnnotationInfo {
  double m_Opacity = 1.0;   // 0 to 1
  long m_Color = 0;
  long m_Flags = 0;
  double m_Width = 1.0;
  long m_Type = 0;
  long m_DashCount = 0;
  long m_DashArray = 0;
};

class PdfCreator : public PdfLibraryObject {
public:
  std::uint8_t PageInit = 0;
  std::uint8_t PageOrientation = 0;   // 1: width and height are swapped when the page is added
  double PageWidth = 0, PageHeight = 0;          // points
  double PageLRMargin = 0, PageTBMargin = 0;
  long LastPageID = 0;                           // pages added so far (the last one's number)
  PdfAnnotationInfo AnnotationInfo;

  PdfCreator();
  virtual ~PdfCreator();
  PdfCreator(const PdfCreator&) = delete;
  PdfCreator& operator=(const PdfCreator&) = delete;

  virtual void Free();    // Kill
  virtual void Kill();    // drops the document (an unwritten one leaves no file)
  virtual int NewDocument(std::uint8_t noName, long option);

  int SetAnnotationInfo(long opacity, long colour, long flags, long borderType, double borderWidth,
                        long dashCount = 0, long dashArray = 0);
  // Links are not detected by the PDF layer; the setting is only checked and kept.
  int EnableLinkAnalyzer(long flag);
  // Reads a page file as the document's image (ImageCount 1). A missing, empty or damaged page file fails.
  int AddImage(std::string_view pageFile);
  long GetImageCount();
  // Starts a page: orientation 0 or 1, a size in units (pdfUnits) greater than 0, margins not negative.
  int AddPage(std::uint8_t orientation, long units, double width, double height, double lrMargin,
              double tbMargin);
  // Paints image (from 1) into the box at the offsets (points from the page's top-left corner).
  int PlaceImage(long image, double boxHeight, double boxWidth, double yOffset, double xOffset);
  int EndPage();
  // The document information the written file carries, as PdfEditor::SetDocumentInfo sets it (kind 0
  // Title, 1 Subject, 2 Author, 3 Keywords, 4 Creator; a blank text leaves the entry out; the
  // producer and creation date are the painter's): once one is given, the file carries these
  // entries and no others of the five. Written with the file, not by reading and writing it again.
  int SetDocumentInfo(long kind, std::string_view text);
  // Writes the document to fileName (FileName with useOwnName; at most 259 characters). The document
  // is complete afterwards: further pages need a new document.
  int WriteDocument(std::uint8_t useOwnName, long flags, long option, std::string_view fileName);

private:
  std::unique_ptr<report::PdfPageWriter> writer_;
  std::unique_ptr<report::Page> image_;
  std::string work_;   // the temporary file the pages are painted into
  bool pageOpen_ = false;
  std::optional<report::PdfInfo> info_;   // set by SetDocumentInfo
};

}  // namespace cvnpr
