#include "host/session.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "cvnpr/frame/module.h"
#include "cvnpr/frame/warnings.h"
#include "host/halt.h"
#include "host/options.h"
#include "host/server_rights.h"
#include "host/signon.h"
#include "host/signon_window.h"
#include "host/users.h"
#include "platform/data/globals.h"
#include "platform/data/sessions.h"
#include "platform/data/tables.h"
#include "platform/db/backend.h"
#include "platform/db/file.h"
#include "platform/db/server_access.h"
#include "platform/framework/changes.h"
#include "platform/framework/errors.h"
#include "platform/framework/ini.h"
#include "platform/rt/errors.h"
#include "platform/rt/files.h"
#include "platform/rt/safefiles.h"
#include "platform/rt/strings.h"
#include "platform/ui/threads.h"

namespace host {

namespace {

std::string sessionStoreError() {
  std::string text = rt::error();
  if (rt::errorCode() == 90 && !rt::fileError().empty()) text += ": " + rt::fileError();
  if (text.empty()) text = "error " + std::to_string(rt::errorCode());
  return text;
}

std::string envOr(const char* name) {
  const char* v = std::getenv(name);
  return v && *v ? std::string(v) : std::string();
}

// A user folder from an override variable, an XDG variable or a folder below $HOME.
std::string userFolder(const char* override, const char* xdg, const char* homeRelative) {
  if (std::string v = envOr(override); !v.empty()) return v;
  if (std::string v = envOr(xdg); !v.empty()) return rt::joinPath(v, "cvnpr");
  std::string home = envOr("HOME");
  if (home.empty()) home = rt::tempFolder();
  if (!home.empty() && home.back() == '/') home.pop_back();
  return rt::joinPath(rt::joinPath(home, homeRelative), "cvnpr");
}

// What the signed-on user's USERFILE row sets for the session.
struct UserSettings {
  std::uint8_t executive = 0, logActivity = 0, openMax = 0;
  long x = 0, y = 0, maxHeight = 0;
};

UserSettings userSettings() {
  UserSettings u;
  u.executive = USR.ExecutivePayroll != 0 ? 1 : 0;
  u.logActivity = USR.LogUserActivity;
  u.x = USR.StartX;
  u.y = USR.StartY;
  u.openMax = USR.OpenMax;
  u.maxHeight = USR.MaxHeight;
  return u;
}

std::atomic<bool> gSignedOnToDemonstration{false};

}  // namespace

Session::Session() : errors_(std::make_unique<fw::ErrorClass>()), ini_(std::make_unique<fw::INIClass>()) {}

Session::~Session() { stop(); }

bool Session::start(const Options& options, std::string& error) {
  stop();
  std::string user = options.user;
  const PasswordSource passwords = passwordSourceFor(options);
  if (!openCompanyAs(company_, options.folder, user, passwords, error)) return false;
  // The demonstration rows go into a company that has users only once the user is proven (into one
  // without, before: its user is the demonstration's).
  const bool fillFirst = options.demo && !companyHasUsers();
  if (fillFirst && !company_.fillDemo(error)) {
    company_.close();
    return false;
  }
  if (!proveUser(companyForSignOn(company_), user, passwords, error) ||
      (options.demo && !fillFirst && !company_.fillDemo(error)) || !signOn(company_, user, error)) {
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

std::string iniFolder() { return userFolder("CVN_INI_PATH", "XDG_CONFIG_HOME", ".config"); }
std::string appDataFolder() { return userFolder("CVN_APPDATA_PATH", "XDG_DATA_HOME", ".local/share"); }

std::function<void()>& signOnStep() {
  static std::function<void()> step;
  return step;
}

void setSignOnStep(std::function<void()> step) { signOnStep() = std::move(step); }

bool signedOnToDemonstration() { return gSignedOnToDemonstration.load(); }

bool signOn(const Company& company, const std::string& user, std::string& error) {
  if (!company.isOpen()) {
    error = "No company is open";
    return false;
  }
  if (user.empty() || user.size() > 3) {
    error = "The user id \"" + user + "\" is not valid: at most 3 letters or digits";
    return false;
  }
  // the user, and the rights and preferences of the user's row
  UserSettings settings;
  {
    OpenFor users(USR, company, db::kReadWriteDenyNone);
    if (!users.ok()) {
      error = "The users of the company cannot be read: " + sessionStoreError();
      return false;
    }
    if (db::records(USR) == 0 && company.readOnly()) {
      error = "The company in \"" + company.folder() + "\" is read-only for this user and has no users yet: "
              "it can be opened once its first user has signed on where it can be written";
      return false;
    }
    if (!admitUser(user, company.readOnly(), company.folder(), error)) return false;
    settings = userSettings();
  }
  // On a server its owner lays out what the users may do, where the plan or the tables changed.
  if (!company.readOnly() && !keepServerAccess(error)) return false;
  const std::string companyName = companyDisplayName(company);
  // the company's posting advice, from the suite's control record
  std::uint8_t advisePosting = 0;
  {
    OpenFor control(CTRL, company, db::kReadOnly);
    if (control.ok() && db::set(CTRL) && db::next(CTRL)) advisePosting = CTRL.AdvisePosting;
  }
  // the folders
  const std::string ini = iniFolder(), appData = appDataFolder();
  for (const std::string& f : {ini, rt::joinPath(appData, "Tessaly")})
    if (f == ini ? !rt::makeFolder(f) : !rt::makeOwnerOnlyFolder(f)) {   // the second holds paycheck PDFs
      error = "The folder \"" + f + "\" cannot be made: " + sessionStoreError();
      return false;
    }
  // The company's own id, the same through whichever folder it is opened.
  const std::string companyId = keepCompanyIdentity(company);
  const int costCodeLength = companyCostCodeLength(company);
  const std::string country = companyCountry(company);
  // The user's row of the signed-on users: the posting marks between users live there. A read-only
  // company keeps neither it nor a session: nothing can be posted or marked there.
  if (!company.readOnly()) {
    OpenFor net(NET, company, db::kReadWriteDenyNone);
    if (net.ok()) {
      // The same user signing on in another program at the same moment may write the row between
      // this read and this write (89), or add it first (40): read it again and write once more.
      bool written = false;
      for (int attempt = 0; !written && attempt < 20; ++attempt) {
        db::clear(NET);
        NET.UserID = user;
        NET.CompanyID = companyId;
        const bool found = db::get(NET.KEYUSERCOMPANY);
        if (!found) {
          db::clear(NET);
          NET.UserID = user;
          NET.CompanyID = companyId;
        }
        NET.ActiveCompany = companyId;
        if (signOnStep()) signOnStep()();
        written = found ? db::put(NET) : db::add(NET);
        if (!written && rt::errorCode() != rt::err::RecordChanged && rt::errorCode() != rt::err::DuplicateKey) break;
      }
      if (!written) {
        error = "The user " + user + " cannot be signed on to the company: " + sessionStoreError();
        return false;
      }
    }
  }
  // This program's session with the company: the posting marks it sets are its own.
  if (!company.readOnly() && !data::BeginSession(user, companyId)) {
    error = "The user " + user + " cannot be signed on to the company: " + sessionStoreError();
    return false;
  }
  // From now on every save and posting asks whether the user is still one of the company's users.
  if (!company.readOnly()) fw::setSignedOnUserCheck(removedUserRefusal);
  COMPANYID = companyId;
  COMPANYNAME = companyName;
  USERID = user;
  db::setWriterName(user);   // named to another program that waits for this one's writes
  GNAME = user;
  DATAPATH = company.folder();
  CONTROLPATH = company.folder();
  INIPATH = ini;
  APPDATAFOLDER = appData;
  EXECPR = settings.executive;
  ADVISEPOSTING = advisePosting;
  GLO.LOGUSERACTIVITY = settings.logActivity;
  STARTX = settings.x;
  STARTY = settings.y;
  OPENMAX = settings.openMax;
  MAXHEIGHT = settings.maxHeight;
  COSTCODELEN = static_cast<std::uint8_t>(costCodeLength);
  COUNTRY = country;
  gSignedOnToDemonstration = companyIsDemonstration(company);
  // The process's own temporary folder (owner only), not the machine's shared one: payroll files
  // written there are not readable by other users of the machine.
  std::string temp = rt::privateTempFolder();
  if (temp.empty()) temp = rt::tempFolder();
  if (temp.size() > 1 && temp.back() == '/') temp.pop_back();
  GLO.TEMPPATH = temp;
  return true;
}

void signOff() {
  gSignedOnToDemonstration = false;
  fw::setSignedOnUserCheck({});
  data::EndSession();
  data::resetGlobals();
}

}  // namespace host
