// The Notes and Attachments tabs of the timesheet form: the timesheet's notes (with tags for the
// notes print-out) and its attachments, their buttons and the captions that show whether they hold
// anything. Part of UpdatePRTimHd.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace fw {
class WindowManager;
}

namespace cvnpr {

class TimesheetNotesTabs {
 public:
  TimesheetNotesTabs();
  ~TimesheetNotesTabs();
  TimesheetNotesTabs(const TimesheetNotesTabs&) = delete;
  TimesheetNotesTabs& operator=(const TimesheetNotesTabs&) = delete;

  // After the window manager's Init; `touched` is called by every editing command.
  void Init(fw::WindowManager& wm, int request, std::function<void()> touched);
  // Buttons before the framework: the level that ends the event, or -1 to let it through.
  int TakeAcceptedBefore(int feq);
  void TakeAcceptedAfter(int feq);
  // List events (a click on a note's tag column); true when the event is done.
  bool TakeEvent();
  // A new selection of one of the two lists.
  void TakeNewSelection(int feq);
  void TakeDrop(const std::string& data);
  void Resized();
  // The Insert and Delete buttons of the Notes (true) or Attachments (false) tab.
  int InsertButton(bool notes) const;
  int DeleteButton(bool notes) const;
  // Whether the timesheet has notes, attachments; the Send To button follows the notes list.
  bool HasNotes() const;
  bool HasAttachments() const;
  void Refresh();
  // The Notes (true) or Attachments (false) tab became current: its list is read again.
  void TabShown(bool notes);
  long TagCount() const;

  // The notes (and attachments with their stored files) of a timesheet that was never stored.
  static void DiscardUnsavedTimesheetNotes(unsigned long timesheetID);

 private:
  struct Impl;
  std::unique_ptr<Impl> d_;
};

}  // namespace cvnpr
