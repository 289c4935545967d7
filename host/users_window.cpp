// The Users window and the user form (users.h).
#include <string>
#include <utility>
#include <vector>

#include "host/passwords.h"
#include "host/users.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/framework/browse.h"
#include "platform/framework/window_manager.h"
#include "platform/rt/strings.h"
#include "platform/rt/value.h"
#include "platform/ui/message.h"
#include "platform/ui/rtbind.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(host_users);

namespace host {

namespace {

// "Access Denied" for a user without the right to manage users.
void refuseUserAdministration(const std::string& user) {
  ui::Beep(ui::Sound::Exclamation);
  ui::Message(notAllowedToManageUsers(user), "Access Denied", ui::Icon::Exclamation, ui::Button::Ok);
}

// Whether the signed-on user may manage users, with USERFILE opened for the question when the thread
// has it closed.
bool signedOnUserManagesUsers() {
  const bool opened = !USR.file().isOpen();
  if (opened && !db::open(USR.file())) return false;
  const bool may = mayManageUsers(USERID.clip());
  if (opened) db::close(USR.file());
  return may;
}

class UsersBrowse : public fw::BrowseClass {
 public:
  using fw::BrowseClass::BrowseClass;
  std::string name, rights;
  void SetQueueRecord() override {
    name = userName();
    rights = rightsSummary();
  }
};

class UsersList : public fw::WindowManager {
 public:
  explicit UsersList(fw::WindowDesc d) : fw::WindowManager(std::move(d)), list(*this, USR.file(), {.updateProcedure = 1}) {}
  UsersBrowse list;
  int Init() override {
    const int rc = fw::WindowManager::Init();
    if (rc != fw::Level::Benign) return rc;
    list.AddSortOrder(&USR.KEYUSERID);
    list.AddField("USR:UserID");
    list.AddField(rt::Ref::of(list.name));
    list.AddField(rt::Ref::of(list.rights));
    return rc;
  }
};

class UserForm : public fw::WindowManager {
 public:
  using fw::WindowManager::WindowManager;
  ~UserForm() override {
    for (std::string* s : {&password_, &again_}) Secret(std::move(*s)).clear();
  }
  std::vector<unsigned char> asRead;  // the row as the form opened it (a change)

  int PrimeUpdate() override {
    const std::string acting = USERID.clip();
    if (!mayManageUsers(acting)) {
      refuseUserAdministration(acting);
      Response = fw::RequestCancelled;
      return fw::Level::Fatal;
    }
    if (Request != fw::DeleteRecord) return fw::WindowManager::PrimeUpdate();
    // Remove: asked here, the window does not open.
    const std::string id = USR.UserID.clip(), name = userName();
    Response = fw::RequestCancelled;
    if (ui::Message("Remove the user " + id + (name.empty() ? std::string() : " (" + name + ")") + "?|" + id +
                        " will no longer be able to sign on to this company.",
                    "Remove User", ui::Icon::Question, "&Yes|&No", 2) != 1)
      return fw::Level::Fatal;
    std::string why;
    if (removeUser(acting, id, why)) Response = fw::RequestCompleted;
    else ui::Message(why, "User Not Removed", ui::Icon::Exclamation, ui::Button::Ok);
    return fw::Level::Fatal;
  }

  int Init() override {
    const int rc = fw::WindowManager::Init();
    if (rc != fw::Level::Benign) return rc;
    ui::Window& w = W();
    const auto& tabs = employeeTabs();
    for (std::size_t i = 0; i < tabs.size(); ++i) {
      const int feq = w.feq("?ShowTab" + std::to_string(i + 1));
      w.bindUse(w[feq].use, ui::bindRef(rt::Ref::closure([i] { return rt::Value(tabShown(i) ? 1 : 0); },
                                                          [i](const rt::Value& v) {
                                                            setTabShown(i, v.toLong() != 0);
                                                            return true;
                                                          })));
      w.display(feq);
    }
    w.bindUse("?NewPassword", ui::bindValue(password_));
    w.bindUse("?PasswordAgain", ui::bindValue(again_));
    w.setText(w.feq("?PasswordNote"), Request == fw::InsertRecord
                                          ? "The user's first password: he chooses his own at his first sign-on."
                                          : "Left blank, the password stays.  Typed, it is given: the user chooses his "
                                            "own at his next sign-on.");
    if (Request == fw::ChangeRecord) {
      w[w.feq("?USR:UserID")].readOnly = true;  // another id is another user
      asRead.assign(USR.file().record(), USR.file().record() + USR.file().recordSize());
      w.select(w.feq("?USR:FirstName"));
    }
    KeepShownCopy();
    return rc;
  }

  int SaveRecord() override {
    std::string why;
    const std::string acting = USERID.clip();
    // typed in the program's code page, hashed as UTF-8 (as the terminal and a password file give it)
    const Secret password(rt::toUtf8(password_)), again(rt::toUtf8(again_));
    const bool give = Request == fw::InsertRecord || !password.empty() || !again.empty();
    if (give && !(password == again)) why = "The two passwords differ: type the password twice.";
    else if (give && !passwordRefusal(password).empty()) why = passwordRefusal(password);
    const bool saved = why.empty() && (Request == fw::InsertRecord ? addUser(acting, password, why)
                                                                  : changeUser(acting, asRead, why) &&
                                                                        (!give || givePassword(acting, USR.UserID.clip(), password, why)));
    if (saved) return fw::Level::Benign;
    ui::Message(why, "User Not Saved", ui::Icon::Exclamation, ui::Button::Ok);
    return fw::Level::Notify;
  }

 private:
  std::string password_, again_;
};

}  // namespace

void BrowseUsers() {
  (void)host_users_templates();
  if (!signedOnUserManagesUsers()) {
    refuseUserAdministration(USERID.clip());
    return;
  }
  fw::WindowDesc d;
  d.procedure = "BrowseUsers";
  d.templateFile = "host$users";
  d.label = "USERS$WINDOW";
  d.ok.clear();
  d.cancel.clear();
  d.files = {&USR.file()};
  d.procedures[1] = UpdateUser;
  UsersList wm(std::move(d));
  wm.Run();
}

void UpdateUser() {
  (void)host_users_templates();
  fw::WindowDesc d;
  d.procedure = "UpdateUser";
  d.templateFile = "host$users";
  d.label = "USER$WINDOW";
  d.primary = &USR.file();
  d.insertCaption = "Adding a User";
  d.changeCaption = "Changing a User";
  UserForm wm(std::move(d));
  wm.Run();
}

}  // namespace host
