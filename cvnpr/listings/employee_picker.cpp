// SelectPREmp: the plain employee picker of the other modules, in three orders (number, name, social
// security number) on three tabs. Every employee is listed, executives and inactive ones too; without
// the executive right an executive's row carries no social security number, as in the employee list.
#include <memory>

#include "cvnpr/frame/window_frame.h"
#include "cvnpr/listings/listings.h"
#include "platform/data/globals.h"
#include "platform/data/tables/employee.h"
#include "platform/db/server_access.h"
#include "platform/framework/browse.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnprel);

namespace {

class PickerWindow;

class PickerList : public fw::BrowseClass {
 public:
  PickerList(PickerWindow& wm, fw::BrowseDesc d);
  void SetQueueRecord() override;

 private:
  PickerWindow* owner_;
};

class PickerWindow : public cvnpr::FramedWindow {
 public:
  using FramedWindow::FramedWindow;
  std::unique_ptr<PickerList> list;
  std::int32_t ListSSN = 0;

  int Init() override {
    int rc = FramedWindow::Init();
    if (rc != fw::Level::Benign) return rc;
    list = std::make_unique<PickerList>(*this, fw::BrowseDesc{.list = "?List", .stripe = true});
    list->AddSortOrder(&PRE.KEYEMPLOYEEID);
    list->AddLocator(std::make_unique<fw::StepLocatorClass>("", "PRE:EmployeeID"));
    list->AddSortOrder(&PRE.KEYEMPLOYEENAME);
    list->AddLocator(std::make_unique<fw::StepLocatorClass>("", "PRE:LastName"));
    list->AddSortOrder(&PRE.KEYSOCIALSECURITY);
    list->AddLocator(std::make_unique<fw::StepLocatorClass>("", "PRE:SSN"));
    for (const char* f : {"PRE:EmployeeID", "PRE:FirstName", "PRE:LastName", "PRE:Middle", "PRE:FullName", "PRE:Status"})
      list->AddField(f);
    list->AddField(rt::Ref::of(ListSSN));
    list->AddField("PRE:TaxTable");
    W().setHide(Feq("?Select"), OriginalRequest != fw::SelectRecord);
    CloseResponse = OriginalRequest == fw::SelectRecord ? fw::RequestCancelled : fw::RequestCompleted;
    frame.Open(*this, {Feq("?List")});
    return rc;
  }
  int TakeNewSelection() override {
    // the order follows the tab shown: the second the names, the third the social security numbers,
    // any other the employee numbers; the new order shows from its first row. Where the company's
    // server keeps the numbers from the user (he may not see pay) they cannot order the list: the
    // employee numbers do.
    if (Field() == Feq("?Sheet") && list) {
      const long tab = W().choice(Feq("?Sheet"));
      const bool bySSN = tab == 3 && db::mayRead(PRE.file().desc(), "SSN");
      if (list->SetSort(tab == 2 ? 2 : bySSN ? 3 : 1)) list->ResetFromTop();
    }
    return FramedWindow::TakeNewSelection();
  }
};

PickerList::PickerList(PickerWindow& wm, fw::BrowseDesc d) : BrowseClass(wm, PRE.file(), std::move(d)), owner_(&wm) {}

void PickerList::SetQueueRecord() {
  owner_->ListSSN = PRE.Executive == 1 && EXECPR == 0 ? 0 : static_cast<std::int32_t>(PRE.SSN);
}

}  // namespace

void SelectPREmp() {
  (void)cvnprel_templates();
  PickerWindow wm({.procedure = "SelectPREmp", .templateFile = "cvnpr$cvnprel", .label = "P117$QUICKWINDOW",
                   .files = {&PRE.file()}});
  wm.Run();
}
