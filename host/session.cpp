#include "host/session.h"

#include "cvnpr/frame/module.h"
#include "host/options.h"
#include "platform/data/globals.h"
#include "platform/framework/errors.h"
#include "platform/framework/ini.h"

namespace host {

Session::Session() : errors_(std::make_unique<fw::ErrorClass>()), ini_(std::make_unique<fw::INIClass>()) {}

Session::~Session() { stop(); }

bool Session::start(const Options& options, std::string& error) {
  stop();
  if (!company_.open(options.folder, error)) return false;
  if (options.demo && !company_.fillDemo(error)) {
    company_.close();
    return false;
  }
  if (!signOn(company_, options.user, error)) {
    company_.close();
    return false;
  }
  signedOn_ = true;
  errors_->Init(nullptr);
  ini_->Init(INIPATH.clip() + "/Corvane.ini", 0, 0);
  cvnpr::SetCommandLine(options.commandLine);
  cvnpr::InitModuleGlobals();
  CVNPR::INIT(errors_.get(), ini_.get());
  moduleStarted_ = true;
  return true;
}

void Session::stop() {
  if (moduleStarted_) {
    CVNPR::KILL();
    cvnpr::KillModuleGlobals();
    ini_->Kill();
    errors_->Kill();
    moduleStarted_ = false;
  }
  if (signedOn_) {
    signOff();
    signedOn_ = false;
  }
  company_.close();
}

}  // namespace host
