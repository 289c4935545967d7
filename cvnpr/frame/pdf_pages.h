// Reading the report engine's page files for the PDF output: the page size from the file's header and,
// when asked, marker texts.
//
// A report may print a marker text (a bookmark, an annotation, a watermark or an output-file name,
// followed by the marker's own text) to ask for something at that place of the PDF. When the marker
// list has entries (or ParseAll is set), every text of a page is examined: a text that begins with a
// marker is recorded as an object with its page and position, and the marker is blanked in the page
// file so that it does not show in the PDF. Without markers only the header is read.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace cvnpr {

// Kinds of marker.
namespace pdfMarker {
inline constexpr long Bookmark = 1, Annotation = 2, Watermark = 3, OutputFile = 4;
}

class PdfPageList {
public:
  static constexpr std::size_t kMarkerLength = 20;
  static constexpr std::size_t kTextLength = 511;

  struct Marker {           // an entry of WmfMarkQ
    long Type = 0;          // pdfMarker
    long User = 0;          // the definition the marker refers to
    std::string Marker;     // at most 20 characters
  };
  struct Object {           // an entry of WmfObjQ
    long ObjType = 0;
    long PageNo = 0;        // within the batch, from 1
    double XPos = 0, YPos = 0;   // points; YPos from the page's bottom edge
    double TopMargin = 0, LeftMargin = 0, PageWidth = 0, PageHeight = 0;
    long User = 0;
    std::string Marker;
    std::string TextField;  // the text after the marker (at most 511 characters)
  };

  std::vector<Marker> WmfMarkQ;
  std::vector<Object> WmfObjQ;
  std::uint8_t ParseAll = 0;    // 1: every text is recorded as an object, without markers
  std::string LastFileName;     // the text after the last output-file marker
  std::string LastError;        // why the last page file could not be read

  void AddMarker(long type, long user, std::string_view marker);

  // Reads the page file's header. width and height (points) are replaced by the file's size when 0 on
  // entry; a size given by the caller stays. The margins are set to 0. 0 when the file is a page file,
  // -1 when it is missing, empty or not a page file (LastError tells which; the sizes stay as given).
  int ExtractMarkers(std::string_view pageFile, long pageNo, double& width, double& height, double& topMargin,
                     double& leftMargin);

  // Object index (from 1): 0 with its fields, -1 outside 1..count.
  int GetObject(long index, Object& out) const;
  long GetObjectCount() const { return static_cast<long>(WmfObjQ.size()); }
  std::string GetLastFileName() const;
};

}  // namespace cvnpr
