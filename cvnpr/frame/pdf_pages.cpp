#include "cvnpr/frame/pdf_pages.h"

#include "platform/report/pagefile.h"
#include "platform/rt/files.h"
#include "platform/rt/strings.h"

namespace cvnpr {

namespace {

std::string cutPageText(std::string s, std::size_t max) {
  if (s.size() > max) s.resize(max);
  return s;
}

}  // namespace

void PdfPageList::AddMarker(long type, long user, std::string_view marker) {
  Marker m;
  m.Type = type;
  m.User = user;
  m.Marker = cutPageText(std::string(marker), kMarkerLength);
  WmfMarkQ.push_back(std::move(m));
}

int PdfPageList::ExtractMarkers(std::string_view pageFileIn, long pageNo, double& width, double& height,
                                double& topMargin, double& leftMargin) {
  LastError.clear();
  const std::string pageFile = rt::nativePath(rt::clip(rt::left(pageFileIn)));
  int w = 0, h = 0;
  if (!report::readPageSize(pageFile, w, h, LastError)) return -1;
  if (w <= 0 || h <= 0) {
    LastError = "Page file is damaged: " + pageFile + " (no page size)";
    return -1;
  }
  double wPoints = 0, hPoints = 0;
  report::pageSizeInPoints(w, h, wPoints, hPoints);   // a metric paper keeps its exact size
  if (width == 0) width = wPoints;
  if (height == 0) height = hPoints;
  topMargin = 0;
  leftMargin = 0;
  if (!ParseAll && WmfMarkQ.empty()) return 0;

  report::Page page;
  if (!report::readPageFile(pageFile, page, LastError)) return -1;
  bool changed = false;
  for (report::PageItem& item : page.items) {
    if (item.kind != report::ItemKind::Text) continue;
    Object obj;
    if (ParseAll) {
      obj.TextField = cutPageText(rt::clip(item.text), kTextLength);
    } else {
      const Marker* match = nullptr;
      for (const Marker& m : WmfMarkQ) {
        const std::string key = rt::clip(m.Marker);
        if (!key.empty() && item.text.compare(0, key.size(), key) == 0) {
          match = &m;
          break;
        }
      }
      if (!match) continue;
      const std::size_t keyLength = rt::clip(match->Marker).size();
      const std::string after = item.text.substr(keyLength);
      obj.ObjType = match->Type;
      obj.Marker = match->Marker;
      obj.User = match->User;
      obj.TextField = cutPageText(rt::clip(after), kTextLength);
      // the marker must not show in the PDF: a watermark keeps its text, the others vanish
      const std::size_t length = item.text.size();
      item.text = match->Type == pdfMarker::Watermark ? after + std::string(length - after.size(), ' ')
                                                      : std::string(length, ' ');
      changed = true;
      if (match->Type == pdfMarker::OutputFile) {
        LastFileName = cutPageText(obj.TextField, 270);
        continue;
      }
    }
    obj.PageNo = pageNo;
    obj.XPos = item.x * 72.0 / 1000.0 + leftMargin;
    obj.YPos = height - item.y * 72.0 / 1000.0 - topMargin;
    obj.TopMargin = topMargin;
    obj.LeftMargin = leftMargin;
    obj.PageWidth = width;
    obj.PageHeight = height;
    WmfObjQ.push_back(std::move(obj));
  }
  if (changed && !report::writePageFile(pageFile, page, LastError)) return -1;
  return 0;
}

int PdfPageList::GetObject(long index, Object& out) const {
  if (index < 1 || index > static_cast<long>(WmfObjQ.size())) return -1;
  out = WmfObjQ[static_cast<std::size_t>(index - 1)];
  return 0;
}

std::string PdfPageList::GetLastFileName() const { return rt::clip(LastFileName); }

}  // namespace cvnpr
