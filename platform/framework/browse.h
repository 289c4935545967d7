// Lists over views: ViewManager (a view with sort orders, ranges and filters), BrowseClass (a
// page-loaded list control over it), the locators, the step classes and the column-header sort.
//
// A BrowseClass reads only the rows of the visible page (plus the row it scrolls to), never the whole
// table: opening a list of 50,000 rows costs what a list of 500 costs. The highlighted row is put into
// the record buffers whenever it changes. Its Insert, Change and Delete controls (and the Insert key,
// the Delete key, Enter and a double click) call the window manager's Run(updateProcedure, request);
// in select mode (request 4) the Select control, Enter and a double click pick the highlighted row,
// which stays in the buffer, and close the window with RequestCompleted; Close answers
// RequestCancelled when picking, RequestCompleted otherwise.
//
//   fw::BrowseClass list(wm, {.list = "?List", .updateProcedure = 1});
//   list.AddSortOrder(&PRE.KEYEMPLOYEENAME);
//   list.AddLocator(std::make_unique<fw::IncrementalLocatorClass>("?Locator", "PRE:LastName"));
//   list.SetFilter("PRE:Status=1 OR ShowAll=1");
//   list.AddField("PRE:LastName"); list.AddField("PRE:EmployeeID");   // in the list format's order
//   wm.Run();                          // the list initialises itself when the window's loop starts
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/view.h"
#include "platform/framework/popup.h"
#include "platform/framework/window_manager.h"
#include "platform/rt/value.h"

namespace fw {

class BrowseClass;

// ---- steps: where a value lies between the first and last rows (the scroll thumb) ---------------------

class StepClass {
 public:
  virtual ~StepClass() = default;
  virtual void SetLimit(const rt::Value& low, const rt::Value& high) = 0;
  virtual int GetPercentile(const rt::Value& v) const = 0;  // 0..100
  virtual rt::Value GetValue(int percentile) const = 0;
};
// Numbers spread evenly between the limits.
class StepLongClass : public StepClass {
 public:
  void SetLimit(const rt::Value& low, const rt::Value& high) override;
  int GetPercentile(const rt::Value& v) const override;
  rt::Value GetValue(int percentile) const override;

 private:
  double low_ = 0, high_ = 100;
};
// Texts by their leading characters between the limits.
class StepStringClass : public StepClass {
 public:
  void SetLimit(const rt::Value& low, const rt::Value& high) override;
  int GetPercentile(const rt::Value& v) const override;
  rt::Value GetValue(int percentile) const override;

 protected:
  double Measure(const std::string& s) const;
  double low_ = 0, high_ = 1;
};
// Names by their first letter: A..Z spread evenly (case-insensitive).
class StepAlphaClass : public StepStringClass {
 public:
  StepAlphaClass() { low_ = 0; high_ = 26; }
  void SetLimit(const rt::Value&, const rt::Value&) override {}
  int GetPercentile(const rt::Value& v) const override;
  rt::Value GetValue(int percentile) const override;
};

// ---- locators -----------------------------------------------------------------------------------------

class LocatorClass {
 public:
  // entryUse: the locator's entry ("?Locator"), blank for none; field: "PRE:LastName" (the sort's field).
  LocatorClass(std::string entryUse, std::string field) : Field(std::move(field)), entryUse_(std::move(entryUse)) {}
  virtual ~LocatorClass() = default;
  std::string Field;
  std::string Value;          // what the user typed so far
  int Control = 0;            // the entry's number (after Init)

  virtual void Init(BrowseClass& b);
  virtual bool TakeKey(int key);        // a key typed in the list; true when it moved the list
  virtual bool TakeAccepted();          // the entry was accepted
  virtual void Reset();                 // forgets the typed value
  void SetField(std::string field) { Field = std::move(field); }
  const std::string& EntryUse() const { return entryUse_; }

 protected:
  void Show();
  BrowseClass* browse_ = nullptr;

 private:
  std::string entryUse_;
};
// A key typed in the list moves to the first row beginning with that character.
class StepLocatorClass : public LocatorClass {
 public:
  using LocatorClass::LocatorClass;
  bool TakeKey(int key) override;
};
// The value typed into the entry is located when the entry is accepted.
class EntryLocatorClass : public LocatorClass {
 public:
  using LocatorClass::LocatorClass;
  bool TakeKey(int key) override;
};
// Each key typed in the list adds to the value and locates at once; Backspace takes one back. The
// entry shows the value; when the entry gets the focus the focus goes on to the list.
class IncrementalLocatorClass : public LocatorClass {
 public:
  using LocatorClass::LocatorClass;
  bool TakeKey(int key) override;
};

// ---- ViewManager ------------------------------------------------------------------------------------

class ViewManager {
 public:
  explicit ViewManager(db::File& primary);
  virtual ~ViewManager();
  ViewManager(const ViewManager&) = delete;
  ViewManager& operator=(const ViewManager&) = delete;

  db::File& Primary() const { return *primary_; }
  ErrorClass* Errors = nullptr;

  // Sort orders are numbered from 1; ranges, the order text and the locator go to the last added.
  int AddSortOrder(const db::Key* key = nullptr, std::string orderText = {});
  void AppendOrder(std::string_view orderText);
  void AddRange(std::string field, rt::Ref limit);              // field = limit
  void AddRange(std::string field, rt::Ref low, rt::Ref high);  // low <= field <= high
  void AddJoin(db::File& file, const db::Key& key, db::JoinKind kind = db::JoinKind::Outer);
  // Filters combine with AND; each has an id ("" = the main one); blank text removes it.
  void SetFilter(std::string_view text, std::string_view id = {});
  std::string FilterText() const;
  // A test on a few fields of the primary table that refuses rows before they are read whole
  // (db::View::setPrefilter): a row is read whole only when it passes. It must refuse only rows
  // that ValidateRecord refuses; applied from the next Open.
  void SetPrefilter(std::vector<std::string> fields, std::function<bool()> passes);
  // Texts every row ValidateRecord passes holds, case ignored, each within one text field of the
  // sort key's text index (db::View::setTextSearch): with such a key, only the rows holding them are
  // read. Applied at once to the open view and from the next Open; none: every row.
  void SetTextSearch(std::vector<std::string> texts);

  virtual int SetSort(int sort);          // 1 when the order changed
  int CurrentSort() const { return sort_; }
  int Sorts() const { return static_cast<int>(sorts_.size()); }
  std::string OrderText() const;          // the current sort's order as text ("+PRE:LastName,...")

  // Reading: Open applies the current sort, ranges and filter; Next/Previous skip rows that
  // ValidateRecord filters and stop at OutOfRange. Benign with the row in the buffers, Notify at the
  // end, Fatal on an error (shown).
  virtual int Open();
  virtual void Close();
  virtual int Next();
  virtual int Previous();
  virtual int ValidateRecord() { return Record::OK; }
  void Restart();                         // back to the first row
  // Two overloads rather than a defaulted argument: BrowseClass's Init() hides the first and takes
  // the second over with a using-declaration, so a call of Init() on a browse is never ambiguous.
  void Init() { Errors = nullptr; }
  void Init(ErrorClass* errors) { Errors = errors; }
  void Kill() { Close(); }
  db::View* View() const { return view_.get(); }

 protected:
  struct Range {
    std::string field;
    rt::Ref low, high;
    int alternative = 0;                  // > 0: holds with the ranges of its number (db::View::setRange)
  };
  struct Sort {
    int key = -1;
    std::string order, replaced;          // replaced: a header order standing in for it
    bool isReplaced = false;
    std::vector<Range> ranges;
    std::unique_ptr<LocatorClass> locator;
    std::unique_ptr<StepClass> step;
  };
  Sort& CurSort() { return sorts_[static_cast<std::size_t>(sort_ - 1)]; }
  std::vector<Sort> sorts_;
  int sort_ = 0;
  int Read(bool forward);
  void PrimeRanges();                     // the current ranges' limit values into the buffer
  // The current sort's order and ranges on a view of f (the primary table or another buffer of it).
  void Configure(db::View& v, db::File& f);
  // Where a read of the current sort starting at rec's values (all order terms) begins: the position
  // of the first row of the sort's ranges at or after them, without the filter; "" when none.
  std::string PositionAt(const std::vector<unsigned char>& rec);
  ErrorClass& Err() const { return Errors ? *Errors : defaultErrors(); }

 private:
  struct Join {
    db::File* file;
    std::string key;
    db::JoinKind kind;
  };
  db::File* primary_;
  std::unique_ptr<db::View> view_;
  std::vector<Join> joins_;
  std::vector<std::pair<std::string, std::string>> filters_;
  std::vector<std::string> prefilterFields_;
  std::function<bool()> prefilter_;
  std::vector<std::string> textSearch_;
  friend class BrowseClass;
};

// ---- BrowseClass ------------------------------------------------------------------------------------

struct BrowseDesc {
  std::string list = "?List";
  std::string select = "?Select", insert = "?Insert", change = "?Change", del = "?Delete";
  int updateProcedure = 0;      // the window manager's Run number of the update form (0 = none)
  bool fileLoaded = false;      // hold every row (small lists) instead of a page
  bool stripe = false;          // even rows with the button-face background
  // A click on a column header orders the list by that column (SortHeaderClass) when the procedure
  // gave the list no header sort of its own; false for a list whose order must stay its own.
  bool headerSort = true;
};

class BrowseClass : public ViewManager, public WindowComponent {
 public:
  BrowseClass(WindowManager& wm, db::File& primary, BrowseDesc desc = {});
  ~BrowseClass() override;

  BrowseDesc desc;
  int ListControl = 0, SelectControl = 0, InsertControl = 0, ChangeControl = 0, DeleteControl = 0;
  int ItemsToFill = 0;                   // rows of a page (0: from the list's height)
  bool Selecting() const;                // the window was opened to pick a row

  // Columns: the values in the list format's order, then hidden ones. A name is "PRE:Field" of the
  // primary or a joined table; a Ref serves computed values (filled in SetQueueRecord).
  void AddField(std::string_view name);
  void AddField(rt::Ref ref);
  void AddLocator(std::unique_ptr<LocatorClass> locator);  // to the last added sort order
  void AddStep(std::unique_ptr<StepClass> step);
  void AddResetField(rt::Ref ref);       // a change of its value refills the list from the top
  void AddResetField(int feq);           // a control's screen text

  // After the window manager's Init opened the window; runs by itself when the event loop starts
  // unless called before.
  void Init();
  void Kill() override;
  using ViewManager::Init;

  // Loading.
  virtual void ResetFromFile();          // from the buffer's row (highlighted when it exists)
  virtual void ResetFromBuffer();        // the same, by the buffer's values
  virtual void ResetFromTop();
  virtual void ResetQueue(bool force = true);  // the current page again, highlight kept
  virtual void ResetSort(bool force);    // the current sort applied again; force reloads
  void Reset(bool force) override;       // reset fields, forced reset
  virtual void SetQueueRecord() {}       // per row: computed values, colours, icons (buffers hold the row)
  virtual int TakeNewSelection();
  // The highlighted row into the buffers. When the row has gone since the page was read (another
  // thread or user deleted it: 35, or changed it out of its place: 89), the runtime's error text is
  // shown (" Getting <table>"), the page is read again, and the answer is false: an action on the
  // row must not go on.
  virtual bool UpdateBuffer();
  bool UpdateViewRecord() { return UpdateBuffer(); }
  int SetSort(int sort) override;

  // Requests.
  virtual int Ask(int request);          // Insert / Change / Delete through the update procedure
  virtual void PrimeRecord();            // a new row: cleared, the range values set
  virtual void TakeSelect();             // pick the highlighted row
  virtual void TakeDoubleClick();
  // The list's right-click menu: Select (when picking), Insert, Change, Delete as their controls, then
  // any items a procedure adds. TakePopupItem receives the chosen item's name when it is not a control's.
  PopupClass Popup;
  virtual void TakePopupItem(const std::string& /*name*/) {}
  // Holds every row (Send To and the like) or goes back to a page.
  void SetFileLoaded(bool on);
  // An order a view cannot give (values worked out per row, fields of joined tables): the list holds
  // every row and orders them by these values (numbered from 0 in AddField order), each compared as
  // compareListValues (queue_list.h) compares, all ascending or all descending; rows that compare
  // equal keep the view's order. The highlight stays on its row. An empty list of values goes back
  // to the view's order, and to a page unless the list is file-loaded.
  void OrderHeldRows(std::vector<int> values, bool descending);
  bool OrdersHeldRows() const { return !heldOrder_.empty(); }
  // Every row the list's view and filter pass, from the first, read one at a time as the stream is
  // taken (the cells as the list shows them, SetQueueRecord run for each); the page is not changed,
  // and the buffers hold the highlighted row again once the stream is gone.
  std::shared_ptr<ui::RowStream> StreamRows();
  int TakeEvent() override;

  // Locating and ordering.
  bool Locate(std::string_view field, std::string_view value);
  void ReplaceSort(std::string orderText);   // a header order stands in for the current sort
  void RestoreSort();                         // the sort's own order again
  void SetLocatorFromSort();                  // the locator follows the first field of the order
  void SetSortHeader(class SortHeaderClass* h) { header_ = h; }
  void SetEIP(class EIPManager* e) { eip_ = e; }   // rows are edited in place (eip.h)

  // Scrolling.
  void ScrollDown(int rows);
  void ScrollUp(int rows);
  void ScrollTop() { ResetFromTop(); }
  void ScrollBottom();
  void ScrollTo(int percent);            // the scroll-bar thumb let go at 0..100 (by the sort's step)
  int PageRows() const;                  // rows the list shows at once: what Page Up and Page Down move

  // While a new row is edited in place: the list shows one blank line after its rows, scrolled into
  // view and with no row highlighted, for the editors to stand on, so that they hide no row; off, the
  // highlight and the first row shown are as before. NewLine() is that line's row (0 when not shown).
  void ShowNewLine(bool on);
  long NewLine() const { return newLine_ ? Records() + 1 : 0; }

  // The page.
  long Records() const { return static_cast<long>(page_.size()); }   // rows shown (0 = empty)
  long Selected() const;                                             // highlighted row of the page
  std::string Cell(long row, int field) const;                       // value text of a shown row
  std::string Value(long row, int value) const;                      // value number `value` (from 0, AddField order)
  // Inside SetQueueRecord: colours, icons and styles of the row being loaded (column from 1).
  void SetColours(int column, ui::CellColours c);
  void SetIcon(int column, int icon);
  void SetStyle(int column, int style);  // the row style of a column with a style field (ui::Control::styles)
  LocatorClass* Locator();
  WindowManager& WM() const { return *wm_; }
  std::string FieldName(int column) const;   // the name a value was added by ("" for a Ref)
  int FieldCount() const { return static_cast<int>(fields_.size()); }   // values added (AddField)

 protected:
  // A row as the list holds it, compact so that a list holding every row of a large table stays
  // small: its values end to end in one string followed by the bytes of the fields its place in the
  // order depends on (which fields: layout), its colours and icons as numbers of shared sets.
  struct Row {
    std::string data;
    long long row = 0;                    // the primary row's number (File::currentPosition)
    std::uint32_t colours = 0, icons = 0; // 0: none set; else a set in colourSets_ / iconSets_
    std::uint32_t styles = 0;             // 0: none set; else a set in styleSets_
    std::uint32_t layout = 0;             // the position layout the row was read with
  };
  bool ReadRow(bool forward, Row& out);   // the next/previous row of the open view
  std::string_view RowValue(const Row& r, std::size_t i) const;  // value i ("" past the end)
  std::string CellOf(const Row& r, long row, int field) const;   // as Cell, of a row read (row: its stripe)
  friend class BrowseRowStream;
  std::string PositionOf(const Row& r);   // the row's view position (View::setPosition)
  void Apply(long selected);              // the page into the control
  void FillFrom(const std::string& position, bool atBuffer);
  int PageSize() const;
  bool EnsureOpen();

 private:
  WindowManager* wm_;
  std::vector<std::pair<std::string, rt::Ref>> fields_;
  std::vector<Row> page_;
  Row* loading_ = nullptr;
  std::vector<ui::CellColours> loadingColours_;   // the row being read: SetColours, SetIcon
  std::vector<int> loadingIcons_, loadingStyles_;
  std::vector<std::vector<ui::CellColours>> colourSets_;   // distinct colour sets of held rows
  std::vector<std::vector<int>> iconSets_, styleSets_;
  std::map<std::string, std::uint32_t, std::less<>> colourSetIndex_, iconSetIndex_, styleSetIndex_;
  // Position layouts: the fields whose bytes a row keeps (sorted); a new one, a superset of the
  // last, each time an order needs a field the last one lacks.
  std::vector<std::vector<int>> posLayouts_;
  std::vector<int> orderFields_;          // the fields the current order reads
  std::uint64_t rowsRead_ = 0, mappedAt_ = ~std::uint64_t(0);  // the colour map's page
  std::vector<int> colourPart_;           // format field number -> 0..3 of its column's colours
  void TrackOrderFields();                // the current order's fields into the position layout
  void TrimSets();                        // forgets colour and icon sets no held row uses
  std::vector<std::pair<rt::Ref, std::string>> resetRefs_;
  std::vector<std::pair<int, std::string>> resetControls_;
  std::vector<int> valueField_;           // format field number -> value index + 1 (0 = none)
  std::vector<int> colourColumn_, iconColumn_, styleColumn_;  // format field number -> column + 1
  bool opened_ = false, initialised_ = false, refreshing_ = false;
  int loadedRows_ = 0;                    // rows the page was filled for
  std::vector<int> heldOrder_;            // OrderHeldRows: the values ordering the held rows
  bool heldDescending_ = false;
  bool HoldsAll() const { return desc.fileLoaded || !heldOrder_.empty(); }
  void SortHeld();
  class SortHeaderClass* header_ = nullptr;
  std::unique_ptr<class SortHeaderClass> ownHeader_;   // the header sort of a list given none
  class EIPManager* eip_ = nullptr;
  bool newLine_ = false;                  // ShowNewLine: the blank line shown after the rows
  long keptSelected_ = 0, keptTopRow_ = 1;   // the highlight and first row shown before it
  rt::Ref Resolve(std::string_view name);
  bool LoadSelected(bool report);        // UpdateBuffer; report: show and refresh when the row has gone
  bool ResetFieldsChanged();
};

// ---- the column-header sort ---------------------------------------------------------------------------

// Clicking a column header orders the list by that column, again the other way round, a third time
// back to the list's own order; the order lasts while the window is open and is never stored. A change
// of the list's own sort clears it. The list's property "sort" tells the drivers which header shows
// the mark ("+3" up, "-3" down, blank none).
class SortHeaderClass : public WindowComponent {
 public:
  void Init(WindowManager& wm, BrowseClass& browse);
  // The list's own header sort (desc.headerSort): tied to the list, which hands it its events.
  void Attach(WindowManager& wm, BrowseClass& browse);
  int TakeEvent() override;
  void Kill() override;
  // The order of a column (from 1): by default its field, "+PRE:Field" or "-PRE:Field"; none ("") for
  // a computed value or a field of another table than the list's own.
  virtual std::string ColumnOrder(int column, bool descending);
  virtual void ApplySort();              // replaces the list's order and positions the locator
  void ClearSort();                      // the list's own order again
  void RestoreSort() { ClearSort(); }
  void ShowMark();                       // the sort mark on the header
  int SortColumn = 0;
  bool Descending = false;

 protected:
  WindowManager* wm_ = nullptr;
  BrowseClass* browse_ = nullptr;
};

}  // namespace fw
