// The host's command line:
//
//   cvnhost [company-folder] [/switch ...] [--user ID]          the desktop (the default folder: "company")
//   cvnhost --report [company-folder] [--user ID]               every table with its row count, then exit
//   cvnhost --run PROCEDURE [company-folder] [--user ID]        one exported procedure without a window
//   cvnhost --list                                              the exported procedures by menu family
//   cvnhost --smoke PNG-FOLDER [company-folder] [--user ID]     opens every window of the menus, keeps a
//                                                               PNG of each, fails on one that is broken
//   cvnhost --smoke-reports OUT-FOLDER COMPANY-FOLDER           builds the demonstration year in the new
//                                                               company and prints every report's smoke
//                                                               case, a PNG of each first page
//   cvnhost --check [company-folder] [--user ID]                the company database's integrity check
//   cvnhost --copy-company FROM-FOLDER TO-FOLDER [--user ID]    copies a company between its stores
//   cvnhost --demo-year FOLDER                                  builds the demonstration year in a new company
//   cvnhost --new-company FOLDER [--name TEXT] [--address TEXT] [--address2 TEXT] [--city TEXT]
//           [--state XX] [--zip TEXT] [--phone TEXT] [--federal-id TEXT] [--states KY=NUMBER,CA,...]
//           [--locals "IN=Marion County, MI=Detroit Res"]
//           [--country "United States"|Canada]                  makes a company ready for its first payroll
//                                                               (new_company.h)
//   cvnhost --users FOLDER list|show|add|change|remove [ID] [KEY=VALUE ...] [--user ID]
//                                                               the company's users and their rights (users.h)
//
// --demo (with the desktop, --report or --run; refused beside --new-company) fills a company that has no employees yet with the
// module's demonstration rows (employees, tax tables, the user "ADM") before anything else.
// --first (with the desktop or --report) builds the demonstration year in a folder that holds no company
// yet, so the first company a person opens can be paid at once (what scripts/run opens).
//
// Words beginning with "/" ("/netall", "/neterrors=1") are the module's switches and reach it with the
// rest of the command line. A company folder written with a leading "/" is told from a switch by a
// second "/" in it or by being an existing folder ("/srv/co", "/data").
#pragma once

#include <string>
#include <vector>

#include "host/password_input.h"

namespace host {

inline constexpr const char* kDefaultFolder = "company";
inline constexpr const char* kDefaultUser = "ADM";

struct Options {
  enum class Mode { Desktop, Report, Run, List, Help, Smoke, SmokeReports, Check, Copy, DemoYear, Users, NewCompany };
  Mode mode = Mode::Desktop;
  std::string folder = kDefaultFolder;
  std::string user = kDefaultUser;
  std::string procedure;                 // --run
  bool demo = false;                     // --demo
  bool first = false;                    // --first
  std::string snapshot;                  // --snapshot FILE: the desktop saves its main window as PNG and ends
  std::string smoke;                     // --smoke / --smoke-reports FOLDER: the smoke run's pictures go there
  std::string copyTo;                    // --copy-company FROM TO: the target folder (FROM is `folder`)
  std::vector<std::string> usersArgs;    // --users FOLDER ...: what to do, the user id, the settings
  // --new-company FOLDER: the company's name, address, employer numbers and states, as typed (UTF-8);
  // an option not given leaves its field blank.
  struct NewCompany {
    std::string name, address1, address2, city, state, zip, phone, federalId, states;
    std::string country;   // --country: "United States" (blank) or "Canada"; checked when the company is made
    std::string employees; // --employees: the company's number of employees; checked when the company is made
    std::string locals;    // --locals: carried localities, "IN=Marion County, MI=Detroit Res"
  } newCompany;
  std::vector<std::string> moduleSwitches;
  std::string commandLine;               // program name and every argument, blank-separated
  std::string error;                     // set when the command line cannot be used
  std::string newCompanyNote;            // set by runHost when this run makes an empty company: shown once
  // Where passwords come from: --password-file FILE (the signing-on user's own) and --new-password-file
  // FILE (a password chosen, or given another user), else the terminal; `passwords`, set by code, in
  // place of both (the desktop's windows, tests). Never an argument or environment variable.
  std::string passwordFile, newPasswordFile;
  PasswordSource passwords;
};

// Reads the arguments (argv[0] first). Never throws; a fault is described in Options::error.
Options parseOptions(const std::vector<std::string>& args);
std::string usage();

}  // namespace host
