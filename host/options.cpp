#include "host/options.h"

#include "cvnpr/frame/module.h"

#include <cctype>
#include <filesystem>
#include <system_error>

#include "host/users.h"

namespace host {

namespace {

bool isModuleSwitch(const std::string& a) {
  if (a.size() < 2 || a[0] != '/') return false;
  if (a.find('/', 1) != std::string::npos) return false;  // a path: "/srv/company"
  std::error_code ec;
  return !std::filesystem::exists(a, ec);                  // "/data" names a folder when it exists
}

bool validUser(const std::string& u) {
  if (u.empty() || u.size() > 3) return false;
  for (char c : u)
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  return true;
}

std::string upperText(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// The options of --new-company and the field each fills.
struct NewCompanyOption {
  const char* option;
  std::string Options::NewCompany::*field;
};
const NewCompanyOption kNewCompanyOptions[] = {
    {"--name", &Options::NewCompany::name},         {"--address", &Options::NewCompany::address1},
    {"--address2", &Options::NewCompany::address2}, {"--city", &Options::NewCompany::city},
    {"--state", &Options::NewCompany::state},       {"--zip", &Options::NewCompany::zip},
    {"--phone", &Options::NewCompany::phone},       {"--federal-id", &Options::NewCompany::federalId},
    {"--states", &Options::NewCompany::states},     {"--country", &Options::NewCompany::country},
    {"--employees", &Options::NewCompany::employees},
    {"--locals", &Options::NewCompany::locals},
};

bool newCompanyOption(const std::string& a) {
  for (const NewCompanyOption& n : kNewCompanyOptions)
    if (a == n.option) return true;
  return false;
}

std::string* newCompanyField(Options::NewCompany& c, const std::string& a) {
  for (const NewCompanyOption& n : kNewCompanyOptions)
    if (a == n.option) return &(c.*n.field);
  return nullptr;
}

}  // namespace

std::string usage() {
  return "Usage:\n"
         "  cvnhost [company-folder] [/switch ...] [--user ID]     open the company on the desktop\n"
         "  cvnhost --report [company-folder] [--user ID]          list every table with its row count\n"
         "  cvnhost --run PROCEDURE [company-folder] [--user ID]   run one exported procedure without a window\n"
         "  cvnhost --list                                         list the exported procedures\n"
         "  cvnhost --smoke PNG-FOLDER [company-folder]            open every window of the menus, keep a PNG of\n"
         "                                                         each, fail on one that does not open or read well\n"
         "  cvnhost --smoke-reports PNG-FOLDER COMPANY-FOLDER      build the demonstration year in a new company and\n"
         "                                                         print every report's smoke case, a PNG of each\n"
         "  cvnhost --check [company-folder] [--user ID]           check the company database for damage\n"
         "  cvnhost --copy-company FROM-FOLDER TO-FOLDER [--user ID]\n"
         "                                                         copy a company into an empty one, between the\n"
         "                                                         SQLite file and a server (company.server)\n"
         "  cvnhost --demo-year FOLDER                             build the demonstration year (2026, weekly payroll\n"
         "                                                         posted and paid) in a new, empty company\n"
         "  cvnhost --new-company FOLDER [--name TEXT] [--address TEXT] [--address2 TEXT] [--city TEXT]\n"
         "          [--state XX] [--zip TEXT] [--phone TEXT] [--federal-id TEXT] [--states KY=NUMBER,CA,...]\n"
         "          [--locals \"IN=Marion County, MI=Detroit Res\"] [--country \"United States\"|Canada]\n"
         "          [--employees N]\n"
         "                                                         make a company for this year's first payroll, with\n"
         "                                                         no employee: its company record with the year's\n"
         "                                                         federal values and tables, twelve fiscal periods, a\n"
         "                                                         chart of payroll accounts and each state named\n"
         "                                                         (its employer number after \"=\") and each locality\n"
         "                                                         the program carries named by its state and name\n"
         "                                                         (--locals, separated by commas); a Canadian company\n"
         "                                                         (--country Canada) names provinces (ON=NUMBER) and gets\n"
         "                                                         the year's Canadian federal settings; --employees\n"
         "                                                         the company's number of employees (some states'\n"
         "                                                         insurance programs go by it); options not\n"
         "                                                         given are left blank for Company Information\n"
         "  cvnhost --users FOLDER list|show|add|change|remove [ID] [KEY=VALUE ...] [--user ID]\n"
         "                                                         the company's users and their rights\n"
         "                                                         (below)\n"
         "  --demo   fill a company without employees with the demonstration rows first\n"
         "  --first  build the demonstration year first when the company folder holds no company yet\n"
         "The company folder is \"company\" unless given. Where it holds no company, the desktop asks before it\n"
         "makes one there (--report and --check never make one).\n"
         "The user is \"" + std::string(kDefaultUser) + "\" unless given (at most 3 letters or digits). Every mode that opens a\n"
         "company proves its user by his password (the demonstration company's ADM has none). The user's password is\n"
         "asked on the terminal (at the desktop in the window \"Sign On\"), or read from the first line of a file only\n"
         "its owner may read: --password-file FILE; a password being chosen (a new user's first, one's own new one)\n"
         "from --new-password-file FILE. A password is never given on the command line.\n"
         "Switches beginning with \"/\" (\"/netall\", \"/netnolog\" ...) are handed to the payroll module; one it\n"
         "does not read is refused.\n"
         "Exit codes: 0 done, 1 failed or refused, 2 the command line cannot be used, 3 a warning ended the program.\n\n" +
         usersUsage();
}

Options parseOptions(const std::vector<std::string>& args) {
  Options o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (i) o.commandLine += ' ';
    o.commandLine += args[i];
  }
  bool folderGiven = false;
  auto fail = [&o](std::string text) {
    if (o.error.empty()) o.error = std::move(text);
  };
  auto setMode = [&](Options::Mode m, const std::string& word) {
    if (o.mode != Options::Mode::Desktop && o.mode != m) fail(word + " cannot be combined with another mode");
    o.mode = m;
  };
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](const char* what) -> std::string {
      if (i + 1 >= args.size()) {
        fail(a + " needs " + what);
        return {};
      }
      return args[++i];
    };
    if (a == "--help" || a == "-h") {
      o.mode = Options::Mode::Help;
    } else if (a == "--report") {
      setMode(Options::Mode::Report, a);
    } else if (a == "--list") {
      setMode(Options::Mode::List, a);
    } else if (a == "--check") {
      setMode(Options::Mode::Check, a);
    } else if (a == "--copy-company") {
      setMode(Options::Mode::Copy, a);
      o.folder = value("the folder of the company to copy");
      o.copyTo = value("the folder to copy it to");
      folderGiven = true;
    } else if (a == "--demo-year") {
      setMode(Options::Mode::DemoYear, a);
      o.folder = value("the folder of the new company");
      folderGiven = true;
    } else if (a == "--new-company") {
      setMode(Options::Mode::NewCompany, a);
      o.folder = value("the folder of the new company");
      folderGiven = true;
    } else if (newCompanyOption(a)) {
      std::string* field = newCompanyField(o.newCompany, a);
      *field = value("a value");
    } else if (a == "--users") {
      setMode(Options::Mode::Users, a);
      if (folderGiven) fail("--users takes the company folder after it: --users FOLDER ...");
      o.folder = value("the folder of the company");
      folderGiven = true;
    } else if (a == "--run") {
      setMode(Options::Mode::Run, a);
      o.procedure = value("the name of a procedure");
    } else if (a == "--user") {
      std::string u = value("a user id");
      if (!validUser(u)) fail("The user id \"" + u + "\" is not valid: at most 3 letters or digits");
      o.user = upperText(u);
    } else if (a == "--demo") {
      o.demo = true;
    } else if (a == "--first") {
      o.first = true;
    } else if (a == "--smoke") {
      setMode(Options::Mode::Smoke, a);
      o.smoke = value("a folder for the pictures");
    } else if (a == "--smoke-reports") {
      setMode(Options::Mode::SmokeReports, a);
      o.smoke = value("a folder for the pictures");
      o.folder = value("the folder of the new company");
      folderGiven = true;
    } else if (a == "--password-file") {
      o.passwordFile = value("the name of a file holding the password");
    } else if (a == "--new-password-file") {
      o.newPasswordFile = value("the name of a file holding the new password");
    } else if (a == "--password" || a.rfind("--password=", 0) == 0 || a == "--pass" || a == "--pw") {
      fail("A password is never given on the command line (others can read it there): it is asked on the terminal, "
           "or read from a file only you may read, --password-file FILE");
    } else if (a == "--snapshot") {
      o.snapshot = value("the name of a PNG file");
    } else if (a.rfind("--", 0) == 0) {
      fail("Unknown option " + a);
    } else if (o.mode == Options::Mode::Users) {
      o.usersArgs.push_back(a);  // what to do, the user id, KEY=VALUE settings
    } else if (isModuleSwitch(a)) {
      if (!cvnpr::IsCommandLineSwitch(a)) {
        std::string known;
        for (std::string_view sw : cvnpr::CommandLineSwitches()) known += (known.empty() ? "" : ", ") + std::string(sw);
        fail("Unknown switch " + a + ": the payroll module reads " + known +
             " (a company folder written with a leading \"/\" is its whole path, such as /srv/company)");
      }
      o.moduleSwitches.push_back(a);
    } else if (!folderGiven) {
      if (a.empty()) fail("The company folder name is blank");
      o.folder = a;
      folderGiven = true;
    } else {
      fail("Only one company folder can be given (\"" + o.folder + "\" and \"" + a + "\")");
    }
  }
  if (o.mode == Options::Mode::Run && o.procedure.empty()) fail("--run needs the name of a procedure");
  if (o.mode != Options::Mode::NewCompany)
    for (std::size_t i = 1; i < args.size(); ++i)
      if (newCompanyOption(args[i])) fail(args[i] + " belongs to --new-company");
  if (!o.snapshot.empty() && o.mode != Options::Mode::Desktop) fail("--snapshot belongs to the desktop");
  // A new company starts without employees: the demonstration rows are not added to it.
  if (o.mode == Options::Mode::NewCompany && (o.demo || o.first))
    fail(std::string(o.demo ? "--demo" : "--first") +
         " cannot be combined with --new-company: a new company is made without employees (--demo-year FOLDER "
         "makes the demonstration year in a company of its own)");
  return o;
}

}  // namespace host
