#pragma once
// The band engine: a running report made from a template.
//
//   auto r = report::Report::open(cvnprcom_reports(), "P65$REPORT", &error);  // template.h
//   r->setPageNamer(MakePageFileName);          // optional; default: temporary files
//   r->setValue("PRE:Name", name);              // or setResolver(...) for live variables
//   r->print("DETAIL");                         // page header/form/footer come by themselves
//   r->close();                                 // ends the last page, fills the page counts
//   report::PageList pages = r->pages();        // for the preview, the printer or the PDF writer
//
// Pages: a band that does not fit in what is left of the detail area starts a new page (footer of the
// old page, then form and header of the new one). Bands marked across sit side by side while they
// fit the detail area's width; the next band that does not fit, or one not marked across, starts a
// new row. An absolute band is drawn at its own position on the current page and moves nothing.
//
// Runtime changes (hide, text, picture, position, size, font, fill, band height, the page header
// band, landscape) act on the report's own copy of the template and on every band printed after.
// Items are found by name or by number: bands and controls are numbered from 1 in template order.
//
// A text "?PP?" in any control is the page count: it is replaced by the number of pages when the
// report is closed. String controls are formatted through the runtime's pictures.
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/report/pagefile.h"
#include "platform/report/template.h"
#include "platform/rt/value.h"

namespace report {

// A value shown by a string control: the runtime's ANY (empty, integer, Decimal, real or text).
using Cell = rt::Value;

// Gives the value of a use variable when no value was set for it; false when it is unknown.
using Resolver = std::function<bool(std::string_view use, Cell& value)>;

inline constexpr std::string_view kPageCountPlaceholder = "?PP?";

class Report {
 public:
  explicit Report(const ReportTemplate& t);
  ~Report();  // deletes the page files it still keeps
  Report(const Report&) = delete;
  Report& operator=(const Report&) = delete;

  // A report from the template registry; nullptr with the reason in error.
  static std::unique_ptr<Report> open(std::string_view file, std::string_view label, std::string* error = nullptr);
  static std::unique_ptr<Report> open(const TemplateFile& file, std::string_view label, std::string* error = nullptr) {
    return open(file.name(), label, error);
  }

  const ReportTemplate& layout() const { return t_; }

  // ---- report properties
  const std::string& title() const { return t_.title; }
  void setTitle(std::string_view s) { t_.title = s; }
  bool landscape() const { return t_.landscape; }
  void setLandscape(bool on) { t_.landscape = on; }
  int pageWidth() const { return t_.landscape ? t_.paperHeight : t_.paperWidth; }   // as printed
  int pageHeight() const { return t_.landscape ? t_.paperWidth : t_.paperHeight; }
  void setPaper(int width, int height);            // portrait sense
  Rect area() const { return t_.area; }
  void setArea(const Rect& r) { t_.area = r; }
  int copies() const { return t_.copies; }
  void setCopies(int n) { t_.copies = n < 1 ? 1 : n; }
  bool collate() const { return t_.collate; }
  void setCollate(bool on) { t_.collate = on; }
  // The band printed as the page header of the pages started from now on ("" = none).
  bool setPageHeader(std::string_view band);

  // ---- finding items: the number (from 1) or 0 when there is none
  int find(std::string_view name) const;
  int itemCount() const { return t_.itemCount(); }
  bool isBand(int number) const;

  // ---- geometry and looks of bands and controls (by number); false for an unknown number
  Rect rect(int number) const;
  bool setX(int number, int x);
  bool setY(int number, int y);
  bool setWidth(int number, int w);
  bool setHeight(int number, int h);               // for a band: its height
  bool setRect(int number, const Rect& r);
  bool hide(int number, bool hidden = true);
  bool unhide(int number) { return hide(number, false); }
  bool hidden(int number) const;
  bool setText(int number, std::string_view text); // text of a text, caption of a check, file of an image
  std::string text(int number) const;
  bool setPicture(int number, std::string_view picture);
  bool setFont(int number, const Font& f);
  Font font(int number) const;                     // the font in effect
  bool setAlign(int number, Align a);
  bool setWrap(int number, bool on = true);         // a text goes on over lines within its box
  bool setFill(int number, std::uint32_t colour);  // kNoColour: none (a band's background too)
  bool setColour(int number, std::uint32_t colour);
  // Points an image control at a file and gives it the file's own size (then rect() reports it and
  // the caller may move or resize it). False when the file cannot be read as an image.
  bool loadImage(int number, std::string_view file);
  // by name, for brevity
  bool hide(std::string_view name, bool hidden = true) { return hide(find(name), hidden); }
  bool unhide(std::string_view name) { return hide(find(name), false); }
  bool setText(std::string_view name, std::string_view text) { return setText(find(name), text); }

  // The usual conversion of a portrait layout to landscape: landscape on, detail area 2500 wider and
  // 2500 shorter, page footer 2500 higher, then x of every band and control times factor, and the
  // width too where it is above 10; the page header band keeps its x. Products are truncated.
  void convertToLandscape(double factor = 1.3);

  // ---- values
  void setValue(std::string_view use, Cell value);
  // The value of a use variable as a place to set it (made empty when there is none yet): setting it
  // there is setValue without finding the name again. It stays valid until clearValues().
  Cell& value(std::string_view use);
  void clearValues();
  void setResolver(Resolver r) { resolver_ = std::move(r); }
  // The text a string control would show now (formatted through its picture).
  std::string formatted(int number);

  // ---- printing
  void setPageNamer(PageNamer namer) { namer_ = std::move(namer); }
  bool print(std::string_view band);
  bool print(int bandNumber);
  void endPage();                  // ends the current page; the next band starts a new one
  // Whether the bands, printed one under the other, fit in what is left of the current page's detail
  // area (true on a page that holds no band yet): a caller keeps a heading with the lines under it by
  // ending the page when they do not.
  bool fits(std::initializer_list<std::string_view> bands) const;
  // The outermost break whose group printing this band would end (its value changed since the
  // group opened), or -1. endGroups prints the footers of the open groups from the innermost out
  // to that break, so a caller can show them with the values of the row the groups ended on.
  int changedBreak(int bandNumber);
  bool endGroups(int fromBreak) { return fromBreak < 0 || closeGroups(fromBreak); }
  // Prints the open groups' footers, ends the last page and fills in the page counts. False when a
  // page could not be written at any time during the run (lastError() tells which).
  bool close();
  bool closed() const { return closed_; }
  int pageNumber() const { return pageNo_; }      // of the page being filled (0 before the first)
  int pageCount() const { return static_cast<int>(pages_.size()); }
  const PageList& pages() const { return pages_; }
  // Hands the pages and their files to the caller (who then deletes them, e.g. with a keeper). Take
  // them after close(): pages taken before keep their page-count placeholder.
  PageList takePages();
  // Empties the page list and deletes the files; the report can start printing again, its running
  // totals and groups from the beginning.
  void discardPages();
  const std::string& lastError() const { return error_; }

 private:
  bool printBand(int index);
  bool drawBand(int index, int x, int y);
  void drawControl(const Control& c, const Band& b, int bx, int by);
  bool startPage();
  bool finishPage();
  int bandHeight(const Band& b) const;
  bool cellOf(const std::string& use, Cell& v) const;
  std::string controlText(const Control& c);
  void accumulate(const Band& b);
  bool groupsBefore(int bandIndex);
  bool closeGroups(int downTo);
  Control* controlAt(int number);
  Band* bandAt(int number);
  const Control* controlAt(int number) const;
  const Band* bandAt(int number) const;
  const Font& effectiveFont(const Control& c) const;
  // The page's font number of each control's font (-1: not looked up on this page yet).
  std::vector<int> pageFontOf_;

  ReportTemplate t_;
  std::vector<int> numbers_;  // number -> index: >= 0 band, < 0 control (-1 - index)
  int pageHeader_ = -1, pageFooter_ = -1, form_ = -1;
  // Values by name, letter case and trailing blanks ignored; looked up for every control drawn.
  struct NoCaseHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const;
  };
  struct NoCaseEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
  };
  std::unordered_map<std::string, Cell, NoCaseHash, NoCaseEqual> values_;
  // Each control's value in values_, found once: an element of the map keeps its place until it is
  // erased (clearValues forgets them all). Null: not looked up yet, or not set (the resolver's).
  std::vector<const Cell*> valueOfControl_;
  // The value a control shows, without copying it: in the values set, else the resolver's answer
  // in `scratch`; null when neither has it.
  const Cell* controlValue(const Control& c, Cell& scratch);
  // Per control: the last number a string control formatted and the text it gave (see controlText).
  struct LastShown {
    bool known = false;
    Cell::Kind kind = Cell::Kind::Empty;
    long long whole = 0;
    rt::Decimal number;
    std::string text;
  };
  std::vector<LastShown> lastShown_;
  Resolver resolver_;
  PageNamer namer_;
  PageList pages_;
  PageFileKeeper keeper_;
  std::vector<int> pagesWithCount_;      // indexes into pages_
  std::unique_ptr<Page> page_;           // the page being filled
  std::unique_ptr<Page> spare_;          // the last page written, its storage kept for the next
  int pageNo_ = 0;
  int rowTop_ = 0, rowHeight_ = 0, rowX_ = 0;
  bool rowOpen_ = false, rowAcross_ = false, pageHasBody_ = false;
  bool closed_ = false;
  bool failed_ = false;          // a page was lost
  std::string error_;
  std::vector<int> sumControls_; // controls that keep running totals
  // group state: per break, whether a group is open and the value that opened it
  std::vector<bool> groupOpen_;
  std::vector<std::string> groupValue_;
  // running totals per control index
  std::vector<Cell> sums_;
  // sizes of the picture files drawn without a size of their own, by file
  std::map<std::string, std::pair<int, int>> imageSizes_;
};

}  // namespace report
