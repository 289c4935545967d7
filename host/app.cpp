#include "host/app.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <ostream>

#include "host/company.h"
#include "host/desktop.h"
#include "host/exports.h"
#include "host/halt.h"
#include "host/main_window.h"
#include "host/new_company.h"
#include "host/options.h"
#include "host/session.h"
#include "host/signon.h"
#include "host/signon_window.h"
#include "host/smoke.h"
#include "host/smoke_reports.h"
#include "host/users.h"
#include "cvnpr/checks/demo_year.h"
#include "platform/data/globals.h"
#include "platform/db/backend.h"
#include "platform/db/server_access.h"
#include "platform/report/render.h"
#include "platform/rt/strings.h"
#include "platform/ui/message.h"
#include "platform/ui/threads.h"

namespace host {

void listProcedures(std::ostream& out) {
  for (const ExportedProcedure& p : exportedProcedures())
    out << p.family << ": " << p.name << (p.input == Input::Window ? " (window)" : "") << "\n";
}

int reportMode(const Options& o, std::ostream& out, std::ostream& err) {
  Company company;
  std::string error, user = o.user;
  // The report only reads: a folder without a company is said, not made one (--demo asks for one). On
  // a server it is read as the user, signed on with his password.
  const PasswordSource passwords = passwordSourceFor(o);
  if (!openCompanyAs(company, o.folder, user, passwords, error, o.demo)) {
    err << error << "\n";
    return 1;
  }
  // The user proven before anything is read, as at every sign-on: on a server the server took his
  // password, and a password given him by another is changed now; on a company file his password is
  // checked (a wrong one counted, with the wait after three) and a first sign-on chooses his own. A
  // company without users is read as it is, no user made. The demonstration rows go into a company
  // that has users only once the user is proven (into one without, with the demonstration's user).
  const bool fillFirst = o.demo && !companyHasUsers();
  if (fillFirst && !company.fillDemo(error)) {
    err << error << "\n";
    return 1;
  }
  const bool proven = db::onServer() ? changeGivenServerPassword(companyForSignOn(company), user, passwords, error)
                                     : proveUser(companyForSignOn(company), user, passwords, error, SignOnChanges{false, ""});
  if (!proven) {
    company.close();
    err << error << "\n";
    return 1;
  }
  if (!company.warning().empty()) err << company.warning() << "\n";
  if (o.demo && !fillFirst && !company.fillDemo(error)) {
    err << error << "\n";
    return 1;
  }
  const bool ok = printReport(out, company);
  company.close();
  if (!ok) err << "Some tables of the company could not be read.\n";
  return ok ? 0 : 1;
}

// A folder as the person means it: absolute, without a trailing "/".
std::string absoluteFolder(const std::string& folder) {
  std::error_code ec;
  std::string text = std::filesystem::absolute(std::filesystem::path(folder), ec).lexically_normal().string();
  if (ec) text = folder;
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

// Asked at the desktop before a company is made in a folder that holds none (a mistyped folder
// would otherwise become a company without a word).
bool askToMakeCompany(const std::string& folder) {
  std::error_code ec;
  const std::string shown = rt::fromUtf8(folder);
  const std::string text = std::filesystem::exists(folder, ec)
                               ? "The folder \"" + shown + "\" holds no company.|A new company will be made in it: "
                                 "its name, address and states are asked next."
                               : "There is no company folder \"" + shown +
                                     "\".|The folder will be made, with a new company in it: its name, address and "
                                     "states are asked next.";
  return ui::Message(text + "  Make the new company?", "New Company", ui::Icon::Question,
                     ui::Button::Yes | ui::Button::No, ui::Button::Yes) == ui::Button::Yes;
}

bool holdsCompany(const std::string& folder) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::path(folder) / "company.db", ec) ||
         std::filesystem::exists(std::filesystem::path(folder) / db::kServerFileName, ec);
}

// --demo-year FOLDER: the demonstration year in a new company, with a line per step and the time taken.
int demoYearMode(const Options& o, std::ostream& out, std::ostream& err) {
  if (holdsCompany(o.folder)) {
    err << "The folder \"" << o.folder << "\" holds a company already: the demonstration year is built in a new one.\n";
    return 1;
  }
  Company company;
  std::string error;
  if (!company.open(o.folder, error)) {
    err << error << "\n";
    return 1;
  }
  const auto start = std::chrono::steady_clock::now();
  auto seconds = [&start] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  // The year writes the company's own files (the designed reports' layouts) into its folder.
  const std::string dataPath = DATAPATH.clip();
  DATAPATH = company.folder();
  const bool ok = cvnpr::FillDemoYear(
                      [&](const std::string& step) {
                        char at[16];
                        std::snprintf(at, sizeof at, "%6.1f s  ", seconds());
                        out << at << step << std::endl;
                      },
                      error) &&
                  markDemonstration(company, error);
  DATAPATH = dataPath;
  company.close();
  if (!ok) {
    err << "The demonstration year cannot be built: " << error << "\n";
    return 1;
  }
  char took[64];
  std::snprintf(took, sizeof took, "%.1f", seconds());
  out << "The demonstration year is in " << company.folder() << " (built in " << took << " s)\n";
  return 0;
}

int runMode(const Options& o, std::ostream& out, std::ostream& err) {
  ExportedProcedure found;
  const ExportedProcedure* p = findExported(o.procedure, found) ? &found : nullptr;
  if (!p) {
    err << "The payroll module exports no procedure named \"" << o.procedure << "\". It exports:\n";
    listProcedures(err);
    return 2;
  }
  if (p->input == Input::Window) {
    err << p->name << " opens a window and waits for a person: start it from the desktop.\n";
    return 2;
  }
  Session session;
  std::string error;
  if (!session.start(o, error)) {
    err << error << "\n";
    return halted() ? kExitHalted : 1;
  }
  if (!session.company().warning().empty()) err << session.company().warning() << "\n";
  report::ensureGuiApplication();  // reports paint their pages with Qt: the application lives on this thread
  std::string failure;
  {
    ProcedureThreads threads;
    const int thread = threads.start(*p, [&failure](const std::string& f) { failure = f; });
    ui::join(thread);
  }
  session.stop();
  if (halted()) {
    err << "The program was stopped: " << haltMessage() << "\n";
    return kExitHalted;
  }
  if (!failure.empty()) {
    err << p->name << " stopped: " << failure << "\n";
    return 1;
  }
  out << p->name << " ended\n";
  return 0;
}

int runHost(int argc, char** argv, std::ostream& out, std::ostream& err) {
  // A password is never taken from the environment: libpq would send PGPASSWORD to the server for
  // any user who signs on (its password file of the user's home stays usable).
  ::unsetenv("PGPASSWORD");
  std::vector<std::string> args(argv, argv + argc);
  const Options o = parseOptions(args);
  if (!o.error.empty()) {
    err << o.error << "\n\n" << usage();
    return 2;
  }
  // --first: a folder without a company becomes the demonstration year before it opens.
  if (o.first && (o.mode == Options::Mode::Desktop || o.mode == Options::Mode::Report) && !holdsCompany(o.folder)) {
    out << "The company folder \"" << o.folder << "\" holds no company yet: the demonstration year is built in it.\n";
    if (const int rc = demoYearMode(o, out, err); rc != 0) return rc;
  }
  // At the desktop a folder without a company (and no --first or --demo to fill it) becomes an empty
  // company once the person has said so: then told, this once, how to begin.
  Options opened = o;
  std::string madeNote;  // what the new company's window made, told once
  const bool fresh = o.mode == Options::Mode::Desktop && !o.first && !o.demo && !holdsCompany(o.folder);
  auto report = [&] { return reportMode(o, out, err); };
  switch (o.mode) {
    case Options::Mode::Help:
      out << usage();
      return 0;
    case Options::Mode::List:
      listProcedures(out);
      return 0;
    case Options::Mode::Report:
      return report();
    case Options::Mode::Check:
      return checkCompany(o, out, err);
    case Options::Mode::Copy:
      return copyCompanyCommand(o, out, err);
    case Options::Mode::Run:
      return runMode(o, out, err);
    case Options::Mode::DemoYear:
      return demoYearMode(o, out, err);
    case Options::Mode::Users:
      return usersCommand(o, out, err);
    case Options::Mode::NewCompany:
      return newCompanyCommand(o, out, err);
    case Options::Mode::SmokeReports:
      return runSmokeReports(o, out, err);
    case Options::Mode::Desktop:
    case Options::Mode::Smoke:
      break;
  }
  std::string why;
  if (!displayAvailable(why) && o.mode == Options::Mode::Smoke) {
    err << "No display: " << why << ".\nThe smoke run needs one (xvfb-run, or QT_QPA_PLATFORM=offscreen).\n";
    return 1;
  }
  if (!why.empty()) {
    err << "No display: " << why << ".\n"
        << "The desktop needs one (start it from a graphical session, or with xvfb-run).\n"
        << "Here is what the company holds instead:\n\n";
    return report();
  }
  if (fresh) {
    const std::string folder = absoluteFolder(o.folder);
    // a folder the program cannot keep whole is refused before anything is asked
    if (std::string error; !companyFolderFits(folder, error)) {
      err << error << ": no company was made\n";
      askOnDesktop(argc, argv, [&error] {
        ui::Message(rt::fromUtf8(error) + ".  No company was made.", "Company Not Opened", ui::Icon::Hand);
        return true;
      });
      return 1;
    }
    // Yes: the new company's window asks its name, address, employer numbers and states, and makes it
    std::string said;
    if (!askOnDesktop(argc, argv, [&folder, &said] { return askToMakeCompany(folder) && askNewCompany(folder, said); })) {
      err << "No company was made in \"" << folder << "\".\n";
      return 1;
    }
    madeNote = said;
  }
  // At the desktop a password is asked in the "Sign On" window (and the password window), each shown
  // under the Qt driver before the session starts; a password file, when given, is read instead.
  Options signing = o;
  if (!signing.passwords && signing.passwordFile.empty() && signing.newPasswordFile.empty())
    signing.passwords = windowPasswords([argc, argv](const std::function<bool()>& ask) { return askOnDesktop(argc, argv, ask); });
  Session session;
  std::string error;
  if (!session.start(signing, error)) {
    err << error << "\n";
    if (halted()) return kExitHalted;
    // a person at the desktop reads why, not only a terminal
    if (o.mode == Options::Mode::Desktop)
      askOnDesktop(argc, argv, [&error] {
        ui::Message(rt::fromUtf8(error), "Company Not Opened", ui::Icon::Hand);
        return true;
      });
    return 1;
  }
  if (!session.company().warning().empty()) err << session.company().warning() << "\n";
  if (fresh) {
    opened.newCompanyNote = madeNote;
    out << opened.newCompanyNote << "\n";
  }
  const int rc = o.mode == Options::Mode::Smoke ? runSmoke(argc, argv, o, out, err) : runDesktop(argc, argv, opened, err);
  session.stop();  // after a halt too: the module unloaded and the company closed in order
  if (halted()) {
    err << "The program was stopped: " << haltMessage() << "\n";
    return kExitHalted;
  }
  return rc;
}

}  // namespace host
