#include "host/session.h"

#include "cvnpr/frame/module.h"
#include "cvnpr/frame/warnings.h"
#include "host/halt.h"
#include "host/options.h"
#include "host/signon.h"
#include "platform/data/globals.h"
#include "platform/framework/errors.h"
#include "platform/framework/ini.h"
#include "platform/rt/files.h"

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
  if (signedOn_) {
    signOff();
    signedOn_ = false;
  }
  company_.close();
}

}  // namespace host
