// A working session of the host: the company open, the user signed on and the payroll module started,
// torn down in the reverse order.
//
// Start-up: open the company (creating it when missing) and make it current; sign the user on; load
// the module (its command line, InitModuleGlobals); CVNPR::INIT with the host's error and INI managers.
// Shut-down: CVNPR::KILL; unload the module (KillModuleGlobals); sign off; close the company. Start-up
// and shut-down run on the thread that made the session. While the module is loaded the host's halt
// handler serves the warnings that end the program (halt.h). At the desktop, on a server, a password the
// server stops taking while the program runs (changed elsewhere since it signed on) is asked again in
// the "Sign On" window by the window that needed the server (db::setServerPasswordAsker); elsewhere the
// program stops sending it and says why at each use of the company.
#pragma once

#include <memory>
#include <string>

#include "host/company.h"

namespace fw {
class ErrorClass;
class INIClass;
}  // namespace fw

namespace host {

struct Options;

class Session {
 public:
  Session();
  ~Session();  // shuts down what was started
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Runs the start-up. False with a message when the company cannot be opened, the user is refused or
  // a warning ended the program while the module started (halted() tells); nothing stays started then.
  bool start(const Options& options, std::string& error);
  void stop();
  bool started() const { return moduleStarted_; }

  const Company& company() const { return company_; }
  fw::ErrorClass& errors() { return *errors_; }   // the host's error manager handed to the module
  fw::INIClass& ini() { return *ini_; }           // the host's INI manager ("Corvane.ini" in INIPATH)

 private:
  Company company_;
  std::unique_ptr<fw::ErrorClass> errors_;
  std::unique_ptr<fw::INIClass> ini_;
  bool signedOn_ = false, moduleStarted_ = false, askerSet_ = false;
};

}  // namespace host
