#include "cvnpr/frame/pdf_creator.h"

#include "platform/report/pagefile.h"
#include "platform/report/render.h"
#include "platform/rt/files.h"
#include "platform/rt/strings.h"

namespace cvnpr {

PdfCreator::PdfCreator() { WinCompatY = 1; }

PdfCreator::~PdfCreator() { Kill(); }

void PdfCreator::Free() { Kill(); }

void PdfCreator::Kill() {
  if (writer_) writer_->abandon();
  writer_.reset();
  image_.reset();
  if (!work_.empty()) rt::removeFile(work_);
  work_.clear();
  pageOpen_ = false;
  info_.reset();
  ImageCount = 0;
  PageInit = 0;
  LastPageID = 0;
  PDFDoc = 0;
  FileName.clear();
  LastErrorCode = 0;
  LastErrorText.clear();
}

int PdfCreator::NewDocument(std::uint8_t noName, long /*option*/) {
  if (PDFDoc != 0) return failWith(pdfError::Invalid, "A document is already open");
  work_ = rt::tempFileName("pdfw", {}, ".pdf");
  if (work_.empty()) return failWith(pdfError::WriteFailed, "No temporary file can be made for the PDF");
  writer_ = std::make_unique<report::PdfPageWriter>();
  std::string error;
  if (!writer_->begin(work_, error)) {
    writer_.reset();
    rt::removeFile(work_);
    work_.clear();
    return failWith(pdfError::Failed, error);
  }
  PDFDoc = 1;
  LastPageID = 0;
  PageInit = 0;
  pageOpen_ = false;
  SetAnnotationInfo(255, 0xFF0000, 0, 4, 1, 0, 0);
  if (noName) FileName.clear();
  image_.reset();
  info_.reset();
  ImageCount = 0;
  return succeed();
}

int PdfCreator::SetAnnotationInfo(long opacity, long colour, long flags, long borderType, double borderWidth,
                                  long dashCount, long dashArray) {
  if (PDFDoc == 0) return failWith(pdfError::Invalid, "No document");
  if (opacity < 0 || opacity > 255) return failWith(pdfError::Invalid, "Opacity outside 0 to 255");
  AnnotationInfo.m_Opacity = opacity / 255.0;
  AnnotationInfo.m_Color = colour;
  AnnotationInfo.m_Flags = flags;
  AnnotationInfo.m_Type = borderType;
  AnnotationInfo.m_Width = borderWidth;
  AnnotationInfo.m_DashCount = dashCount;
  AnnotationInfo.m_DashArray = dashArray;
  return succeed();
}

int PdfCreator::EnableLinkAnalyzer(long flag) {
  if (PDFDoc == 0) return failWith(pdfError::Invalid, "No document");
  if (flag != 0 && flag != 1) return failWith(pdfError::Invalid, "Link detection is 0 or 1");
  return succeed();
}

int PdfCreator::AddImage(std::string_view pageFile) {
  ImageCount = 0;
  image_.reset();
  if (PDFDoc == 0) return failWith(pdfError::Invalid, "No document");
  const std::string name = rt::clip(rt::left(pageFile));
  if (name.empty()) return failWith(pdfError::Invalid, "No page file named");
  auto page = std::make_unique<report::Page>();
  std::string error;
  if (!report::readPageFile(rt::nativePath(name), *page, error)) {
    const long code = rt::fileExists(rt::nativePath(name)) ? pdfError::Damaged : pdfError::NotFound;
    return failWith(code, error);
  }
  image_ = std::move(page);
  ImageCount = 1;
  return succeed();
}

long PdfCreator::GetImageCount() { return PDFDoc == 0 ? -1 : ImageCount; }

int PdfCreator::AddPage(std::uint8_t orientation, long units, double width, double height, double lrMargin,
                        double tbMargin) {
  if (PDFDoc == 0) return failWith(pdfError::Invalid, "No document");
  if (orientation > 1 || !(width > 0) || !(height > 0) || lrMargin < 0 || tbMargin < 0)
    return failWith(pdfError::Invalid, "Bad page size");
  PageOrientation = orientation;
  double k = 0;
  switch (units) {
    case pdfUnits::Thousandths: k = 72.0 / 1000.0; break;
    case pdfUnits::Millimetres: k = 72.0 / 25.4; break;
    case pdfUnits::Points: k = 1.0; break;
    default: break;  // other units leave the stored size as it was
  }
  if (k > 0) {
    PageWidth = width * k;
    PageHeight = height * k;
    PageLRMargin = lrMargin * k;
    PageTBMargin = tbMargin * k;
  }
  PageInit = 1;
  const double w = PageOrientation == 1 ? PageHeight : PageWidth;
  const double h = PageOrientation == 1 ? PageWidth : PageHeight;
  std::string error;
  if (!writer_->newPage(w, h, error)) return failWith(pdfError::Failed, error);
  ++LastPageID;
  pageOpen_ = true;
  return succeed();
}

int PdfCreator::PlaceImage(long image, double boxHeight, double boxWidth, double yOffset, double xOffset) {
  if (PDFDoc == 0) return failWith(pdfError::Invalid, "No document");
  if (image < 1 || image > ImageCount || !image_) return failWith(pdfError::Invalid, "No such image");
  if (LastPageID == 0 || !pageOpen_) return failWith(pdfError::Invalid, "No page");
  if (xOffset < 0 || yOffset < 0) return failWith(pdfError::Invalid, "Negative offset");
  std::string error;
  if (!writer_->paint(*image_, xOffset, yOffset, boxWidth, boxHeight, error))
    return failWith(pdfError::Failed, error);
  return succeed();
}

int PdfCreator::EndPage() {
  if (PDFDoc == 0) return failWith(pdfError::Invalid, "No document");
  if (!PageInit || LastPageID == 0) return failWith(pdfError::Invalid, "No page");
  pageOpen_ = false;
  return succeed();
}

int PdfCreator::SetDocumentInfo(long kind, std::string_view text) {
  if (PDFDoc == 0) return failWith(pdfError::Invalid, "No document");
  report::PdfInfo info = info_ ? *info_ : report::PdfInfo();
  if (!SetDocumentInfoText(info, kind, text))
    return failWith(pdfError::Invalid, "Unknown kind of document information " + std::to_string(kind));
  info_ = std::move(info);
  return succeed();
}

int PdfCreator::WriteDocument(std::uint8_t useOwnName, long /*flags*/, long /*option*/, std::string_view fileName) {
  if (PDFDoc == 0 || !writer_ || !writer_->active()) return failWith(pdfError::Invalid, "No document");
  std::string name = useOwnName ? rt::clip(FileName) : rt::clip(fileName);
  if (rt::clip(rt::left(name)).empty()) return failWith(pdfError::Invalid, "No file name");
  std::string error;
  if (info_) writer_->setInformation(*info_);
  if (!writer_->finish(error)) {
    rt::removeFile(work_);
    work_.clear();
    return failWith(pdfError::WriteFailed, error);
  }
  if (!rt::renameFile(work_, rt::nativePath(name))) {
    rt::removeFile(work_);
    work_.clear();
    return failWith(pdfError::WriteFailed, "Cannot write " + name);
  }
  work_.clear();
  pageOpen_ = false;
  return succeed();
}

}  // namespace cvnpr
