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
//
// Signing on (signOn below) is the session's: the user proven (signon.h), it admits him to the open
// company through the users' file (users.h) and sets the data module's company, user and folder
// globals; signOff puts them back.
#pragma once

#include <functional>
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

// The folders of a signed-on user: the suite's INI folder (INIPATH: $CVN_INI_PATH, else
// $XDG_CONFIG_HOME/cvnpr, else $HOME/.config/cvnpr) and the application-data folder (APPDATAFOLDER:
// $CVN_APPDATA_PATH, else $XDG_DATA_HOME/cvnpr, else $HOME/.local/share/cvnpr).
std::string iniFolder();
std::string appDataFolder();

// Whether the signed-on company is the demonstration company (set by signOn, cleared by signOff).
bool signedOnToDemonstration();

// Signs `user` on to the open company: the company's first user (a company without users) is added to
// the users with every right; in a company with users the user must be one of them. Begins the
// program's session with the company (data::BeginSession; signOff ends it). Sets COMPANYID (the id
// kept in the company), COMPANYNAME (the company record's name, else the folder's name in
// Windows-1252), USERID, GNAME,
// DATAPATH, CONTROLPATH (the company folder, its bytes as the file system has them), INIPATH,
// APPDATAFOLDER (both made when missing, with the "Tessaly" folder the paycheck files go to),
// GLO.TEMPPATH, and from the user's USERFILE row EXECPR, GLO.LOGUSERACTIVITY, STARTX, STARTY, OPENMAX
// and MAXHEIGHT, and COSTCODELEN and COUNTRY from the company's identity row (companyCostCodeLength,
// companyCountry). False with a
// message, globals untouched, when refused.
bool signOn(const Company& company, const std::string& user, std::string& error);
// Every data-module global back to blank or zero.
void signOff();

// Tests: `step` runs in each sign-on after it has read the user's signed-on row (NETUSER) and before
// it writes it, where another program signing on as the same user may write it too. Empty: none.
void setSignOnStep(std::function<void()> step);
std::function<void()>& signOnStep();

}  // namespace host
