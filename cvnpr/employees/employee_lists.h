// The lists on the employee form's tabs and the buttons that serve them: deductions (with the
// priority buttons), fringes, earnings years with the federal figures, states, localities, documents,
// notes and dependents, employment and payment history, attachments. Part of UpdatePREmp; kept apart
// to keep the form's own rules readable.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace fw {
class WindowManager;
class BrowseClass;
}  // namespace fw
namespace ui {
class Window;
class Control;
}

namespace cvnpr {

class EmployeeLists {
 public:
  EmployeeLists();
  ~EmployeeLists();
  EmployeeLists(const EmployeeLists&) = delete;
  EmployeeLists& operator=(const EmployeeLists&) = delete;

  // After the window manager's Init opened the window (request: the form's).
  void Init(fw::WindowManager& wm, int request);
  std::vector<int> ListControls() const;
  // The lists the window's toolbar acts on (history, dependents, documents, notes, deductions,
  // attachments, earnings years, payment history).
  std::vector<fw::BrowseClass*> ToolbarLists() const;
  // Bold captions of the tabs that hold rows of the employee.
  void MarkTabs(ui::Window& w);
  // The federal figures of the earnings year in the PRPRIOR buffer (the highlighted year).
  void FillFederal(ui::Window& w);
  void FillFringes(ui::Window& w);
  // The Insert button a tab's Insert key presses (0 when the tab has none).
  int InsertButtonOfTab(int tab) const;
  // Files dropped on the Attachments tab ("path|path").
  void TakeDrop(fw::WindowManager& wm, const std::string& data);
  // Events of the lists themselves (tag column clicks, double clicks); true when handled.
  bool TakeEvent(fw::WindowManager& wm);
  // Buttons before the framework: the answer ends the event (>= 0), -1 when not one of theirs.
  int TakeAcceptedBefore(fw::WindowManager& wm, int feq);
  // The attachment preview of the highlighted attachment (a new selection in the attachments list).
  void ShowAttachmentPreview(fw::WindowManager& wm);
  int AttachmentList() const;
  // Buttons after the framework; answers the level to give.
  int TakeAcceptedAfter(fw::WindowManager& wm, int feq, int rc);

  // The type of an attachment by its file name's extension.
  static std::string AttachmentType(const std::string& path);

  struct Impl;

 private:
  std::unique_ptr<Impl> d_;
};

}  // namespace cvnpr
