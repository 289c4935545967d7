// The attachments of one owner record (an employee, a timesheet ...): the IMAGES rows of an owner
// type and number shown in a list with Insert (file dialog or files dropped on the window), Change
// (the attachment editor), Delete and a preview of the highlighted attachment.
//
//   suite::AttachmentList attach;
//   attach.Init(wm, {.type = "PRTimHd", .id = [] { return PRTH.TimesheetID + 0; },
//                    .caption = [] { return "Timesheet for ..."; }, .owner = "this timesheet"},
//               {.list = "?AttachList", ...}, 4);
//   // in the form: TakeAcceptedBefore / TakeAcceptedAfter / TakeDrop / ShowPreview on a new selection
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace fw {
class WindowManager;
class BrowseClass;
}  // namespace fw
namespace ui {
class Window;
class Control;
}  // namespace ui

namespace suite {

struct AttachmentOwner {
  std::string type;                          // IMG:Type of the owner's rows
  std::function<unsigned long()> id;         // IMG:NumericID of the owner
  std::function<std::string()> caption;      // the caption when "AttachmentCaption" is not "F"
  std::string owner = "this record";         // the drop question's "to <owner>?"
};

struct AttachmentControls {
  std::string list = "?AttachList", change = "?AttachChange", insert = "?AttachInsert",
              del = "?AttachDelete", preview = "?AttachPreview";
  // The window height the preview area was laid out for (0: the window's height at Init); the
  // frame pictures are fitted into grows and shrinks with the window from there.
  long layoutHeight = 0;
};

class AttachmentList {
 public:
  AttachmentList();
  ~AttachmentList();
  AttachmentList(const AttachmentList&) = delete;
  AttachmentList& operator=(const AttachmentList&) = delete;

  // After the window manager's Init opened the window; `procedure` is the Run number of the
  // attachment editor. The preview area's place is taken as the frame pictures are fitted into.
  void Init(fw::WindowManager& wm, AttachmentOwner owner, const AttachmentControls& c, int procedure,
            bool readOnly = false);
  fw::BrowseClass& Browse();
  int ListControl() const;
  int InsertControl() const;
  int DeleteControl() const;
  long Records() const;

  // True when the owner has at least one attachment in the file.
  bool OwnerHasRows() const;

  // Insert and Delete (answers fw::Level::Notify when the button was theirs, -1 otherwise).
  int TakeAcceptedBefore(int feq);
  // Change: the preview follows the changed row.
  void TakeAcceptedAfter(int feq);
  // Files dropped on the window ("path|path"): asks "Attach?" and stores them.
  void TakeDrop(const std::string& data);
  // The preview of the highlighted attachment (on a new selection of the list and after a resize).
  void ShowPreview();

  // One attachment row for a path (the IMAGES buffer), its caption and type; answers whether stored.
  bool Add(const std::string& path);
  static std::string TypeOf(const std::string& path);
  void FitPreview(ui::Window& w, ui::Control& img, bool picture) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> d_;
};

}  // namespace suite
