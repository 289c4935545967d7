// The sign-on windows (signon_window.h).
#include "host/signon_window.h"

#include <chrono>
#include <ctime>
#include <utility>

#include "host/signon.h"
#include "host/users.h"
#include "platform/data/globals.h"
#include "platform/framework/window_manager.h"
#include "platform/rt/strings.h"
#include "platform/ui/message.h"
#include "platform/ui/rtbind.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(host_signon);

namespace host {

namespace {

// The entries hold the program's code page (Windows-1252); a password is hashed as UTF-8, as the
// terminal and a password file give it.
Secret typedSecret(const std::string& entry) { return Secret(rt::toUtf8(entry)); }

class SignOnForm : public fw::WindowManager {
 public:
  SignOnForm(fw::WindowDesc d, const PasswordQuestion& q) : fw::WindowManager(std::move(d)), q_(q), user_(q.user) {}
  ~SignOnForm() override { Secret(std::move(password_)).clear(); }
  bool given = false;
  std::string user() const { return rt::upper(rt::trim(user_)); }
  Secret password() const { return typedSecret(password_); }

  int Init() override {
    const int rc = fw::WindowManager::Init();
    if (rc != fw::Level::Benign) return rc;
    ui::Window& w = W();
    w.bindUse("?User", ui::bindValue(user_));
    w.bindUse("?Password", ui::bindValue(password_));
    // the company's name and the notes are data: "Hart & Sons" keeps its "&"
    w.setDataText(w.feq("?Company"), q_.company.empty() ? std::string() : "Company: " + q_.company);
    w.setDataText(w.feq("?Note"), q_.note);
    w.setHide(w.feq("?Wait"), !waiting());
    if (waiting()) {
      // The try given waits its turn: nothing can be typed, Cancel gives it up; the count goes on
      // by the second, and the window closes by itself once the wait has ended.
      for (const char* c : {"?User", "?Password", "?OK"}) w.setDisable(w.feq(c), true);
      sayWait();
      w.timer = 25;
    }
    w.display(0);
    if (waiting()) w.select(w.feq("?Cancel"));
    else if (!user().empty()) w.select(w.feq("?Password"));
    return rc;
  }

  int TakeWindowEvent() override {
    if (waiting() && Event() == ui::Event::Timer) {
      if (ended_ && std::chrono::steady_clock::now() - endedAt_ >= std::chrono::milliseconds(700)) {   // its end read
        given = true;
        SetResponse(fw::RequestCompleted);
        return fw::Level::Benign;
      }
      sayWait();
      return fw::Level::Benign;
    }
    return fw::WindowManager::TakeWindowEvent();
  }

  int SaveRecord() override {
    if (waiting()) return fw::Level::Notify;
    if (!validUserId(user())) {
      W().setText(W().feq("?Note"), "A user id is 1 to 3 letters or digits.");
      W().select(W().feq("?User"));
      return fw::Level::Notify;
    }
    given = true;
    return fw::Level::Benign;
  }

 private:
  bool waiting() const { return q_.ask == PasswordAsk::Wait; }
  // What is left of the wait, or its end.
  void sayWait() {
    const long long now = static_cast<long long>(std::time(nullptr));
    if (!ended_ && now >= q_.until) endedAt_ = std::chrono::steady_clock::now();
    ended_ = now >= q_.until;
    W().setText(W().feq("?Wait"), ended_ ? std::string(kWaitEnded) : waitText(q_.until, now));
  }

  PasswordQuestion q_;
  std::string user_, password_;
  bool ended_ = false;
  std::chrono::steady_clock::time_point endedAt_;
};

// Why the password window is asked, in words.
std::string passwordWhy(const PasswordQuestion& q) {
  if (!q.note.empty()) return q.note;
  switch (q.ask) {
    case PasswordAsk::Set: return q.user + " has no password yet: choose one.";
    case PasswordAsk::Change: return "A new password for " + q.user + ".";
    case PasswordAsk::FirstOf: return "A first password for " + q.user + ", who chooses his own at his first sign-on.";
    case PasswordAsk::SignOn:
    case PasswordAsk::Wait: break;
  }
  return {};
}

class PasswordForm : public fw::WindowManager {
 public:
  // `current`: the signed-on user's present password is asked first and checked by it (blank: right).
  PasswordForm(fw::WindowDesc d, PasswordQuestion q, std::function<std::string(const Secret&)> current)
      : fw::WindowManager(std::move(d)), q_(std::move(q)), current_(std::move(current)) {}
  ~PasswordForm() override {
    for (std::string* s : {&currentText_, &new_, &again_}) Secret(std::move(*s)).clear();
  }
  bool given = false;
  Secret password() const { return typedSecret(new_); }

  int Init() override {
    const int rc = fw::WindowManager::Init();
    if (rc != fw::Level::Benign) return rc;
    ui::Window& w = W();
    w.bindUse("?Current", ui::bindValue(currentText_));
    w.bindUse("?New", ui::bindValue(new_));
    w.bindUse("?Again", ui::bindValue(again_));
    w.setText(w.feq("?Why"), passwordWhy(q_));
    for (const char* c : {"?Current", "?Current:Prompt"}) w.setHide(w.feq(c), !current_);
    w.display(0);
    w.select(w.feq(current_ ? "?Current" : "?New"));
    return rc;
  }

  int SaveRecord() override {
    ui::Window& w = W();
    auto refuse = [&](const std::string& why, const char* field) {
      w.setText(w.feq("?Note"), why);
      w.select(w.feq(field));
      return fw::Level::Notify;
    };
    if (current_)
      if (const std::string wrong = current_(typedSecret(currentText_)); !wrong.empty()) return refuse(wrong, "?Current");
    const Secret p = typedSecret(new_);
    if (const std::string refused = passwordRefusal(p); !refused.empty()) return refuse(refused, "?New");
    if (!(typedSecret(again_) == p)) return refuse("The two passwords differ: type the new one twice.", "?Again");
    given = true;
    return fw::Level::Benign;
  }

 private:
  PasswordQuestion q_;
  std::function<std::string(const Secret&)> current_;
  std::string currentText_, new_, again_;
};

fw::WindowDesc signOnDesc(const char* procedure, const char* label) {
  (void)host_signon_templates();
  fw::WindowDesc d;
  d.procedure = procedure;
  d.templateFile = "host$signon";
  d.label = label;
  return d;
}

bool runPasswordForm(const PasswordQuestion& q, std::function<std::string(const Secret&)> current, Secret& password) {
  PasswordForm form(signOnDesc("ChoosePassword", "PASSWORD$WINDOW"), q, std::move(current));
  form.Run();
  if (!form.given) return false;
  password = form.password();
  return true;
}

}  // namespace

bool askSignOn(const PasswordQuestion& q, std::string& user, Secret& password) {
  SignOnForm form(signOnDesc("SignOn", "SIGNON$WINDOW"), q);
  form.Run();
  if (!form.given) return false;
  user = form.user();
  password = form.password();
  return true;
}

bool askNewPassword(const PasswordQuestion& q, Secret& password) { return runPasswordForm(q, {}, password); }

PasswordSource windowPasswords(std::function<bool(const std::function<bool()>&)> onDesktop) {
  return [onDesktop](const PasswordQuestion& q, std::string& user, Secret& password, std::string& why) {
    auto ask = [&] {
      if (q.ask == PasswordAsk::SignOn || q.ask == PasswordAsk::Wait) return askSignOn(q, user, password);
      user = q.user;
      return askNewPassword(q, password);
    };
    const bool given = onDesktop ? onDesktop(ask) : ask();
    if (!given) why.clear();   // the person cancelled
    return given;
  };
}

void ChangePassword() {
  const std::string user = USERID.clip();
  const bool has = keptPassword(user).has;
  PasswordQuestion q{PasswordAsk::Change, user, COMPANYNAME.clip(),
                     has ? "Your present password, then the new one twice." : user + " has no password yet: choose one."};
  Secret chosen;
  auto current = [user](const Secret& typed) {
    return userPasswordIs(user, typed) ? std::string() : std::string("The present password is not right.");
  };
  if (!runPasswordForm(q, has ? std::function<std::string(const Secret&)>(current) : nullptr, chosen)) return;
  std::string why;
  if (givePassword(user, user, chosen, why)) {
    ui::Message("The password of " + user + " is changed.", "Change Password", ui::Icon::Information);
    return;
  }
  ui::Message(why, "Password Not Changed", ui::Icon::Exclamation, ui::Button::Ok);
}

}  // namespace host
