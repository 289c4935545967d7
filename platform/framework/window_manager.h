// WindowManager: the frame of every window procedure.
//
//   Run() = Init(), the event loop (Ask), Kill(); the response goes to GLOBALRESPONSE.
//
// Init takes the request from GLOBALREQUEST (and clears GLOBALREQUEST and GLOBALRESPONSE), names the
// procedure to the error manager, opens the declared tables with their relations, loads the window
// from its template, binds every control whose use is "?PRE:Field" to the buffer of that prefix among
// the update file and the declared tables (controls bound before Init keep their binding), and
// for a form outside view mode runs PrimeUpdate: insert primes a new row (auto-number, the table's
// and the form's PrimeFields), delete confirms and deletes without opening the window ("nothing left
// to do": Init answers non-Benign and the window never opens).
//
// Each event goes through TakeEvent: window events to TakeWindowEvent, field events to TakeAccepted /
// TakeSelected / TakeNewSelection and then TakeFieldEvent. The components (lists, toolbars, resizers,
// sort headers ...) see the event inside the base implementations, so a derived class's rule before
// calling the base runs first and can end the event. Answers: Level::Benign goes on, Level::Notify
// ends the event (the later stages do not run; a close is refused), Level::Fatal ends the window.
//
// Cancel (the Cancel control) and Esc, which presses it while it is shown and enabled (the window's
// escape button), take one road: the form's own handling of the button, then TakeCancel, which asks
// before it throws away changes; only then does the window close. The close box (CloseWindow without
// an answer) goes to TakeCancel as well.
//
// OK (the OK control): in view mode it closes (response cancelled). Otherwise every value control is
// accepted once more in tab order (InAcceptAll() is true during that pass, so lookups and questions
// that must follow only the user's own input can skip it); a handler that moves the focus (Select)
// stops the pass and nothing is saved. Then the update file is written (insert or change) with the
// error texts of the FileManager, the saved row becomes the field history's copy, and the window
// closes with RequestCompleted. The after-stage of a derived TakeAccepted still runs.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/file.h"
#include "platform/framework/errors.h"
#include "platform/framework/file_manager.h"
#include "platform/framework/globals.h"
#include "platform/ui/window.h"

namespace fw {

class WindowManager;
class INIClass;

// Where windows keep their places: the INI manager in whose section for each procedure a window's
// place (and a resizable window's size) is kept when it closes and taken back when it opens again.
// Null, the default: windows open at their designed place and nothing is kept. The desktop program
// sets it; tests that look at places set their own.
void setWindowPlaces(INIClass* ini);
INIClass* windowPlaces();
// A window that runs its own loop does the same with these: before it opens, the place kept in
// section (and a resizable window's size, never below the designed one) goes to w, whole on the
// desktop; with keptWidth and keptHeight the size is answered there (0 0: none kept) and w keeps its
// designed one. When it closes, its place and size are kept.
// Answers whether a place was kept.
bool restoreWindowPlace(INIClass& ini, std::string_view section, ui::Window& w, long* keptWidth = nullptr,
                        long* keptHeight = nullptr);
// `design`: the font the window opens with; a window whose font has changed since (the user's font)
// keeps its place in that font's units, so that it opens where it was left, to the pixel.
void keepWindowPlace(INIClass& ini, std::string_view section, const ui::Window& w, const ui::Font* design = nullptr);

// Something that takes part in a window's events: lists, toolbars, resizers, sort headers ...
class WindowComponent {
 public:
  virtual ~WindowComponent() = default;
  // The current event (wm.Event(), wm.Field()); Notify ends it, Fatal ends the window.
  virtual int TakeEvent() { return Level::Benign; }
  // After each event (force: reload whatever the component shows).
  virtual void Reset(bool /*force*/) {}
  // Before OK saves: answer non-Benign to stop the save (an in-place edit still open ...).
  virtual int TakeCompleted() { return Level::Benign; }
  virtual void Kill() {}
};

// The declarative part of a window: enough for most forms and lists.
struct WindowDesc {
  std::string procedure{};                // named to the error manager; scripts address the window by it
  std::string templateFile{}, label{};    // the window template
  db::File* primary = nullptr;            // a form's update file (its row is inserted, changed, deleted)
  std::vector<db::File*> files{};         // opened with their related tables in Init, closed in Kill
  std::string ok = "?OK", cancel = "?Cancel";   // use names (blank or missing: none)
  std::string viewCaption{}, insertCaption{}, changeCaption{}, deleteCaption{};  // blank: keep the template's
  int historyKey = 0;                     // 734 (Ctrl+') in most forms; 0 = no field history
  std::vector<std::string> history{};     // use names of the history fields ("?PRE:FirstName")
  int cancelAction = 0;                   // 0: the manager's (asks); 1: cancel at once; 2: ask when the row was changed
  bool insertOnOpen = false;              // insert the primed row before the window opens
  // A form whose lists and the forms it opens write rows of their own (lines, localities, a state's
  // rows of an employee): what they write while it is open (to insert or change) is a level of changes
  // (db::openChangeLevel) that its OK keeps with its row and its Cancel drops, at every depth of forms,
  // seen by no other program before the outermost form's OK. Cancel asks "Confirm Cancel" when they
  // wrote anything that is still there.
  bool keepsChildren = false;
  std::map<int, std::function<void()>> procedures{};  // Run(number, request) targets
};

class WindowManager {
 public:
  WindowManager() = default;
  explicit WindowManager(WindowDesc d) : desc(std::move(d)) {}
  virtual ~WindowManager();
  WindowManager(const WindowManager&) = delete;
  WindowManager& operator=(const WindowManager&) = delete;

  WindowDesc desc;
  ErrorClass* Errors = nullptr;           // null: defaultErrors()
  int Request = 0, OriginalRequest = 0, Response = 0;
  int OkControl = 0, CancelControl = 0, FirstField = 0;
  int InsertAction = 1, ChangeAction = 1, DeleteAction = 1;  // 0: the request is refused (errors 23, 24, 14)
  // 2: Cancel, Esc and the close box ask before they throw away a new or changed row the user has
  // changed since the window opened ("Confirm Cancel"); 0: they discard it at once.
  int CancelAction = 2;
  int CloseResponse = RequestCancelled;   // the response of a close without OK (lists: completed unless picking)
  bool BatchProcessing = false;
  bool ForcedReset = false;               // the next Reset is forced
  FileManager* Primary = nullptr;         // the update file's manager
  INIClass* INIMgr = nullptr;             // where the window's place is kept; null: windowPlaces()

  // ---- life cycle
  virtual int Run();
  virtual int Init();
  virtual void Open();                    // opens the window: caption, alerts, first field
  virtual void Ask();                     // the event loop
  virtual int Kill();
  // Calls procedure `number` with GLOBALREQUEST = request; answers GLOBALRESPONSE. In view mode it
  // calls nothing and answers RequestCancelled.
  virtual int Run(int number, int request);
  void SetProcedure(int number, std::function<void()> procedure) { desc.procedures[number] = std::move(procedure); }

  // ---- steps
  virtual int PrimeUpdate();              // Benign: open the window; otherwise nothing left to do
  virtual void PrimeFields() {}           // defaults of a new row (after the table's own priming)
  virtual void SetAlerts();
  virtual void Reset(bool force = false); // components, then the screen from the variables
  virtual void Update();                  // the screen into the variables
  virtual void SetResponse(int response); // keeps the response and closes the window
  virtual int SaveRecord();               // writes the update file for the request (OK)

  // ---- events
  virtual int TakeEvent();
  virtual int TakeWindowEvent();
  virtual int TakeAccepted();
  virtual int TakeSelected();
  virtual int TakeNewSelection();
  virtual int TakeFieldEvent();
  virtual int TakeCompleted();            // OK
  virtual int TakeCancel();               // Cancel control
  virtual int TakeCloseEvent();

  // The current event; inside the OK pass these report the pass's Accepted events.
  int Event() const;
  int Field() const;
  int KeyCode() const;
  bool InAcceptAll() const { return acceptAll_; }   // the Accepted event comes from the OK pass
  void Select(int feq, long row = 0);     // SELECT; also stops the OK pass
  void Press(int feq);                    // posts Accepted to a control ("press the button")

  // ---- the window and its parts
  ui::Window& W() const { return *window_; }
  bool HasWindow() const { return window_ != nullptr; }
  void SetWindow(ui::Window& w) { window_ = &w; }
  void SetWindow(std::unique_ptr<ui::Window> w) { owned_ = std::move(w); window_ = owned_.get(); }
  int Feq(std::string_view use) const { return window_ ? window_->feq(use) : 0; }
  void AddItem(WindowComponent& c) { components_.push_back(&c); }
  // Runs fn once when the event loop starts (after Init opened the window): lets a procedure configure
  // its parts before Run() without deriving a class. A list registers its own Init this way.
  void AfterOpen(std::function<void()> fn) { afterOpen_.push_back(std::move(fn)); }
  void AddUpdateFile(FileManager& fm) { Primary = &fm; }
  void BindFile(db::File& f);             // every "?PREFIX:Field" control of the window
  ErrorClass& Err() const { return Errors ? *Errors : defaultErrors(); }

  // ---- field history ("ditto") and change detection
  void AddHistoryField(int feq, std::string_view fieldName);
  bool TakeHistoryKey();                  // the history key in a registered field: its value from the copy
  bool RecordChanged();                   // the update file's row differs from the copy taken at opening
  bool ChangedSinceOpen();                // ... from the row as the open window first showed it, or its rows
                                          // written (keepsChildren) since then (Cancel's question)
  // A form's own values kept beside its row (bound to variables of the form, stored by its SaveRecord):
  // whether the user changed one since the window opened, which Cancel asks about as about the row.
  virtual bool OwnValuesChanged() { return false; }
  // A cancel that goes ahead (the question answered Yes, or nothing to ask about), before the window
  // closes: a form drops here what it stored of its own while open beside its row (rows its commands
  // wrote at once). False keeps the window open (the form has said why).
  virtual bool CancelConfirmed() { return true; }
  void KeepShownCopy();                   // takes that copy again (the form has set the row up anew)
  int Incomplete() const;                 // the first required control left blank (0 = none)

 protected:
  int Dispatch();                         // the components' TakeEvent for the current event
  int AcceptAll();

 private:
  ui::Window* window_ = nullptr;
  std::unique_ptr<ui::Window> owned_;
  std::vector<WindowComponent*> components_;
  std::vector<std::function<void()>> afterOpen_;
  std::vector<std::pair<int, std::string>> history_;
  std::vector<unsigned char> openingCopy_, shownCopy_;
  std::vector<db::File*> opened_;
  bool namePushed_ = false, acceptAll_ = false, selectRequested_ = false, dispatched_ = false;
  bool insertedOnOpen_ = false;
  bool placeShown_ = false;                  // the window was opened: its place is kept when it closes
  long placedWidth_ = 0, placedHeight_ = 0;  // a kept size, taken once the window's parts are set up
  bool placeKept_ = false;                   // the window opened at a kept place: keptX_, keptY_
  long keptX_ = 0, keptY_ = 0;               // that place in pixels
  long openedX_ = 0, openedY_ = 0;           // the place the window opened at (what the driver shows), pixels
  ui::Font designFont_;                      // the window's font as it opened (before the user's font)
  void RestorePlace();
  void KeepPlace();
  bool responded_ = false;             // SetResponse: the window is closing
  bool levelOpen_ = false;             // keepsChildren: the level of its rows' changes is open
  int levelDepth_ = 0;                 // db::changeLevels() with it open
  long long shownWrites_ = 0;          // db::writesSoFar() when the window first showed its row
  bool KeepChildren();                 // keeps the level (OK); false when nothing could be kept
  void DropLevelsLeftOpen();
  int ovEvent_ = 0, ovField_ = 0;
};

// Marks that the caller has primed a new row of f in its buffer (a list sets the range values): the
// insert priming of the next form keeps the buffer instead of clearing it.
void primedByCaller(db::File& f);
void clearPrimedByCaller();

}  // namespace fw
