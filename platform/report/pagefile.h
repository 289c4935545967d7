#pragma once
// Page files: one file per printed page, holding the page as a display list (text runs with their
// fonts, lines, boxes, filled rectangles, images) in thousandths of an inch from the page's top-left
// corner. The print preview, the printer, the PDF writer and PNG snapshots all paint these files.
//
// File layout (little-endian): "CVNPAGE" + '\0', u16 version (1), u16 flags (bit 0: the page holds
// the page-count placeholder), i32 width, i32 height, u32 font count, u32 item count, the fonts, the
// items, and the end mark "PEND". Texts are Windows-1252 bytes with a u32 length.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace report {

struct PageFont {
  std::string face;
  int size10 = 100;          // tenths of a point
  std::uint8_t style = 0;    // FontStyle bits (template.h)
  bool operator==(const PageFont&) const = default;
};

enum class ItemKind : std::uint8_t { Text = 1, Line = 2, Box = 3, Image = 4 };

// Flags of a text item.
enum TextFlags : std::uint8_t { kWrap = 1 };

struct PageItem {
  ItemKind kind = ItemKind::Text;
  int x = 0, y = 0, w = 0, h = 0;  // a line runs from (x,y) to (x+w,y+h)
  std::uint16_t font = 0;          // text: index into Page::fonts
  std::uint8_t align = 0;          // text: 0 left, 1 centre, 2 right (Align)
  std::uint8_t flags = 0;          // text: TextFlags
  std::uint32_t colour = 0;        // text colour, or pen of a line or box (kNoColour: no pen)
  std::uint32_t fill = 0xFFFFFFFFu;  // box or text background (kNoColour: none)
  int penWidth = 10;               // lines and boxes
  std::string text;                // the text, or the image file
};

struct Page {
  int width = 8500, height = 11000;
  bool hasPageCount = false;      // holds the page-count placeholder (replaced when the report ends)
  std::vector<PageFont> fonts;
  std::vector<PageItem> items;

  std::uint16_t fontIndex(const PageFont& f);  // adds the font when new
};

// Writing and reading. Both return false with a message in error: the file's name and what failed
// ("Page file not found: X", "Page file is empty: X", "Page file is damaged: X (...)").
bool writePageFile(const std::string& path, const Page& page, std::string& error);
bool readPageFile(const std::string& path, Page& page, std::string& error);
// Only the page size from the header (what a PDF writer asks first).
bool readPageSize(const std::string& path, int& width, int& height, std::string& error);

// A page's size in points. Page files keep sizes in whole thousandths of an inch, which a metric
// paper does not fill exactly: a size within a thousandth of A3, A4 or A5 (either way round) is that
// paper, in its exact points (A4: 595.276 x 841.890); any other size is width x 72 / 1000.
void pageSizeInPoints(int width, int height, double& widthPoints, double& heightPoints);

// Plain text of a page for tests: "page W x H", then one line per item, in drawing order:
//   text X,Y W,H "Arial" 10 bold left "the text"
//   line X1,Y1 X2,Y2 w=10 #000000
//   box X,Y W,H w=10 pen #000000 fill #C0C0C0
//   image X,Y W,H "file"
std::string dumpPage(const Page& page);
std::string dumpPageFile(const std::string& path);  // the dump, or "error: ..."

// The list of a report's pages, in order; the same file may appear more than once (copies).
struct PageEntry {
  std::string file;
  int width = 0, height = 0;
};
using PageList = std::vector<PageEntry>;

// Gives the file name of a page (page number from 1). The report's page-naming callback.
using PageNamer = std::function<std::string(int page)>;
// New files in the process's private temporary folder, each made exclusively under an unguessable
// name: "cvnpg-<page>-<random>.pg" ("" when none can be made). writePageFile creates a page file
// with mode 0600 and never writes through a symbolic link.
PageNamer defaultPageNamer();

// Repeats the pages for copies: collated 1..n,1..n; not collated 1,1,2,2.
void handleCopies(PageList& pages, int copies, bool collate);

// Owns page files and deletes them (each name once) when it is destroyed or discards them.
class PageFileKeeper {
 public:
  PageFileKeeper() = default;
  ~PageFileKeeper();
  PageFileKeeper(const PageFileKeeper&) = delete;
  PageFileKeeper& operator=(const PageFileKeeper&) = delete;
  PageFileKeeper(PageFileKeeper&& o) noexcept : files_(std::move(o.files_)), index_(std::move(o.index_)) {
    o.files_.clear();
    o.index_.clear();
  }
  PageFileKeeper& operator=(PageFileKeeper&& o) noexcept;

  void keep(const std::string& file);
  void keep(const PageList& pages);
  void discard();                          // deletes every kept file now
  std::vector<std::string> release();      // stops keeping them; the caller owns the files
  std::size_t size() const { return files_.size(); }

 private:
  std::vector<std::string> files_;
  std::unordered_set<std::string> index_;
};

}  // namespace report
