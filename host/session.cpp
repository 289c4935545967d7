#include "host/session.h"

#include "cvnpr/frame/module.h"
#include "cvnpr/frame/warnings.h"
#include "host/halt.h"
#include "host/options.h"
#include "host/signon.h"
#include "host/signon_window.h"
#include "platform/data/globals.h"
#include "platform/db/backend.h"
#include "platform/db/server_access.h"
#include "platform/framework/errors.h"
#include "platform/framework/ini.h"
#include "platform/rt/files.h"
#include "platform/rt/strings.h"
#include "platform/ui/threads.h"

namespace host {

Session::Session() : errors_(std::make_unique<fw::ErrorClass>()), ini_(std::make_unique<fw::INIClass>()) {}

Session::~Session() { stop(); }

bool Session::start(const Options& options, std::string& error) {
  stop();
  std::string user = options.user;
  const PasswordSource passwords = passwordSourceFor(options);
  if (!openCompanyAs(company_, options.folder, user, passwords, error)) return false;
  if (options.demo && !company_.fillDemo(error)) {
    company_.close();
    return false;
  }
  if (!proveUser(company_, user, passwords, error) || !signOn(company_, user, error)) {
    company_.close();
    return false;
  }
  signedOn_ = true;
  // At the desktop, a password the server stops taking while the program runs (changed elsewhere since
  // it signed on) is asked of the person in the "Sign On" window, on the thread of the window that
  // needed the server; elsewhere no one is asked, and the program stops trying it, saying why.
  if (options.mode == Options::Mode::Desktop && db::onServer()) {
    const std::string company = COMPANYNAME.clip();
    db::setServerPasswordAsker([user, company](const std::string&, const std::string&, std::string& password) {
      if (!ui::onStartedThread()) return false;
      PasswordQuestion q;
      q.user = user;
      q.company = company;
      q.note = "The company's server no longer takes the password this program signed on with: give " + user +
               "'s password as it is now.";
      q.again = true;
      std::string who = user;
      Secret given;
      if (!askSignOn(q, who, given) || who != user) return false;
      password = given.text();
      return true;
    });
    askerSet_ = true;
  }
  errors_->Init(nullptr);
  ini_->Init(rt::joinPath(INIPATH.clip(), "Corvane.ini"), 0, 0);
  installHaltHandler();
  cvnpr::SetCommandLine(options.commandLine);
  cvnpr::InitModuleGlobals();
  moduleStarted_ = true;
  try {
    CVNPR::INIT(errors_.get(), ini_.get());
  } catch (const cvnpr::ProgramHalt& h) {  // a warning that ends the program came up while starting
    stop();
    error = "The program was stopped: " + h.finalMessage;
    return false;
  }
  return true;
}

void Session::stop() {
  if (moduleStarted_) {
    CVNPR::KILL();
    cvnpr::KillModuleGlobals();
    ini_->Kill();
    errors_->Kill();
    removeHaltHandler();
    moduleStarted_ = false;
  }
  if (askerSet_) {
    db::setServerPasswordAsker({});
    askerSet_ = false;
  }
  if (signedOn_) {
    signOff();
    signedOn_ = false;
  }
  company_.close();
}

}  // namespace host
