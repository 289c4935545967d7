// The overview password window (EditOVPassword): sets, changes or removes PRE.Password in the buffer.
#include "cvnpr/employees/employees.h"
#include "cvnpr/frame/window_frame.h"
#include "cvnpr/frame/module.h"
#include "cvnpr/frame/user_rights.h"
#include "platform/data/tables/employee.h"
#include "platform/framework/window_manager.h"
#include "platform/ui/message.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnpremp);

namespace cvnpr {
namespace {

class PasswordWindow : public FramedWindow {
 public:
  using FramedWindow::FramedWindow;
  rt::FString<10> CurrentPassword, NewPassword;
  int currentFeq = 0, newFeq = 0, okFeq = 0, cancelFeq = 0;

  int Init() override {
    (void)cvnpremp_templates();
    Errors = &cvnpr::Errors();
    CurrentPassword.clear();
    NewPassword.clear();
    int rc = WindowManager::Init();
    if (rc != fw::Level::Benign) return rc;
    ui::Window& w = W();
    currentFeq = w.feq("?CurrentPassword");
    newFeq = w.feq("?NewPassword");
    okFeq = w.feq("?OK");
    cancelFeq = w.feq("?Cancel");
    w.bindUse("?CurrentPassword", ui::bind(CurrentPassword));
    w.bindUse("?NewPassword", ui::bind(NewPassword));
    const bool hasPassword = !PRE.Password.clip().empty();
    w.setDisable(newFeq, hasPassword);
    w.setDisable(currentFeq, !hasPassword);
    w.setFocus(hasPassword ? currentFeq : newFeq);
    frame.Open(*this, {okFeq});
    return rc;
  }



  // The entry against the stored password, all 10 characters: letter case and blanks count.
  bool Confirmed() const { return CurrentPassword.view() == PRE.Password.view(); }

  int TakeAccepted() override {
    const int f = Field();
    if (f == currentFeq && !InAcceptAll()) {
      if (!Confirmed()) {
        ui::Beep();
        ui::Message("In order to change the password, you must first correctly enter the current password.",
                    "Invalid Password", ui::Icon::Exclamation);
        Select(currentFeq);
      } else {
        W().setDisable(newFeq, false);
        Select(newFeq);
      }
      return fw::Level::Notify;
    }
    if (f == okFeq) {
      W().update(0);
      if (!NewPassword.clip().empty()) {
        PRE.Password = NewPassword.view();
      } else if (Confirmed()) {
        if (ui::Message("Are you sure you want to remove the password all together?", "Confirm Password Removal",
                        ui::Icon::Question, "&No|&Yes") != 2)
          return fw::Level::Notify;
        PRE.Password.clear();
      }
      SetResponse(fw::RequestCompleted);
      return fw::Level::Notify;
    }
    if (f == cancelFeq) {
      SetResponse(fw::RequestCancelled);
      return fw::Level::Notify;
    }
    return WindowManager::TakeAccepted();
  }
};

}  // namespace
}  // namespace cvnpr

void EditOVPassword() {
  if (!cvnpr::OverviewPasswordReadable()) return;
  fw::WindowDesc d;
  d.procedure = "EditOVPassword";
  d.templateFile = "cvnpr$cvnpremp";
  d.label = "P233$WINDOW";
  d.ok.clear();
  d.cancel.clear();
  cvnpr::PasswordWindow wm(std::move(d));
  wm.Run();
}
