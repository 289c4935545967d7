// --new-company FOLDER and the desktop's new-company window: a company ready for its first payroll.
#include "host/new_company.h"

#include <filesystem>
#include <functional>
#include <ostream>
#include <system_error>

#include "cvnpr/setup/new_company.h"
#include "host/company.h"
#include "host/company_staging.h"
#include "host/options.h"
#include "host/signon.h"
#include "host/signon_record.h"
#include "host/users.h"
#include "platform/data/tables.h"
#include "platform/db/backend.h"
#include "platform/db/file.h"
#include "platform/framework/open_files.h"
#include "platform/rt/errors.h"
#include "platform/framework/window_manager.h"
#include "platform/rt/strings.h"
#include "platform/ui/message.h"
#include "platform/ui/rtbind.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(host_company);

namespace host {

namespace {

namespace fs = std::filesystem;

// The typed texts in the program's code page; false with `error` naming the first it cannot keep.
bool ncTexts(const NewCompanyText& t, cvnpr::NewCompanyInfo& info, std::string& error) {
  const std::pair<const char*, const std::string*> texts[] = {
      {"--name", &t.name},         {"--address", &t.address1}, {"--address2", &t.address2}, {"--city", &t.city},
      {"--state", &t.state},       {"--zip", &t.zip},          {"--phone", &t.phone},       {"--federal-id", &t.federalId},
      {"--states", &t.states},     {"--country", &t.country},  {"--employees", &t.employees}, {"--locals", &t.locals}};
  for (const auto& [option, text] : texts)
    if (const std::string refused = unkeptCharacter(*text); !refused.empty()) {
      error = std::string(option) + " cannot hold " + refused + " (\"" + *text +
              "\"): a company's texts are kept in Western European (Windows-1252) characters, without tabs or "
              "other control characters";
      return false;
    }
  info.name = rt::fromUtf8(rt::trim(t.name));
  info.address1 = rt::fromUtf8(rt::trim(t.address1));
  info.address2 = rt::fromUtf8(rt::trim(t.address2));
  info.city = rt::fromUtf8(rt::trim(t.city));
  info.state = rt::upper(rt::trim(t.state));
  info.zip = rt::fromUtf8(rt::trim(t.zip));
  info.phone = rt::fromUtf8(rt::trim(t.phone));
  info.federalId = rt::fromUtf8(rt::trim(t.federalId));
  const std::string country = rt::upper(rt::trim(t.country));
  if (country == "CANADA") {
    info.canada = true;
  } else if (!country.empty() && country != "UNITED STATES" && country != "US" && country != "USA") {
    error = "--country \"" + rt::trim(t.country) + "\" is not a country the program pays in: \"United States\" or \"Canada\"";
    return false;
  }
  // "KY=123456, CA": commas or blanks between the states, one "=" before an employer number
  std::string word;
  auto take = [&info, &word, &error] {
    const std::string w = rt::trim(word);
    word.clear();
    if (w.empty()) return true;
    const std::size_t eq = w.find('=');
    if (eq != std::string::npos && w.find('=', eq + 1) != std::string::npos) {
      error = "--states \"" + w + "\" has more than one \"=\": each state's employer number follows one \"=\" (KY=123456)";
      return false;
    }
    info.states.emplace_back(rt::upper(rt::trim(w.substr(0, eq))),
                             eq == std::string::npos ? std::string() : rt::fromUtf8(rt::trim(w.substr(eq + 1))));
    return true;
  };
  for (char c : t.states) {
    if (c != ',' && c != ' ') word += c;
    else if (!take()) return false;
  }
  // the company's size: digits, kept in its identity row
  const std::string employees = rt::trim(t.employees);
  if (!employees.empty() && (employees.size() > 5 || employees.find_first_not_of("0123456789") != std::string::npos ||
                             std::stol(employees) > 65535)) {
    error = "--employees \"" + employees + "\" is not a number of employees: a whole number from 0 to 65535";
    return false;
  }
  info.employees = employees.empty() ? 0 : static_cast<int>(std::stol(employees));
  if (!take()) return false;
  // "IN=Marion County, MI=Detroit Res": commas between the localities (their names hold blanks), each
  // its state and "=" before its carried name or code
  std::size_t from = 0;
  while (from <= t.locals.size()) {
    std::size_t comma = t.locals.find(',', from);
    if (comma == std::string::npos) comma = t.locals.size();
    const std::string item = rt::trim(t.locals.substr(from, comma - from));
    from = comma + 1;
    if (item.empty()) continue;
    const std::size_t eq = item.find('=');
    if (eq == std::string::npos || rt::trim(item.substr(0, eq)).empty() || rt::trim(item.substr(eq + 1)).empty()) {
      error = "--locals \"" + item + "\" is not a state and a locality's name: each is its state, \"=\" and the name the "
              "program carries it by (IN=Marion County)";
      return false;
    }
    info.locals.emplace_back(rt::upper(rt::trim(item.substr(0, eq))), rt::fromUtf8(rt::trim(item.substr(eq + 1))));
  }
  return cvnpr::CheckNewCompanyInfo(info, error);
}

// What the company holds and what to do next, for the person who made it.
std::string ncSaid(const std::string& folder, const cvnpr::NewCompanyMade& made) {
  auto list = [](const std::vector<std::string>& v) {
    std::string s;
    for (const std::string& x : v) s += (s.empty() ? "" : ", ") + x;
    return s;
  };
  const std::string states = made.canada ? "Province Setup" : "State Setup";
  std::string s = "The company in \"" + folder + "\" is made for " + std::to_string(made.year) + ", with no employee:\n" +
                  (made.canada ? "  a Canadian company, its company record with the Canadian federal settings of " +
                                     std::to_string(made.year) + " (CPP, EI and the Canada employment amount: Forms, "
                                     "Federal Tax Setup),\n"
                               : "  its company record with the federal values of " + std::to_string(made.year) +
                                     " (Forms, Federal Tax Setup; the update file is in its FedTax folder),\n") +
                  "  the federal withholding tables " + list(made.federalTables) + " (" + std::to_string(made.federalLines) +
                  " lines),\n" +
                  "  " + std::to_string(made.periods) + " fiscal periods of " + std::to_string(made.year) + ", " +
                  std::to_string(made.accounts) + " payroll accounts on every account field";
  if (!made.statesWithTables.empty()) s += ",\n  with their withholding tables: " + list(made.statesWithTables);
  if (!made.statesWithoutTax.empty()) s += ",\n  taxing no wages: " + list(made.statesWithoutTax);
  if (!made.programs.empty()) s += ",\n  their insurance programs, each with its accounts: " + list(made.programs);
  if (!made.localityStates.empty()) s += ",\n  every carried locality of " + list(made.localityStates);
  if (!made.localities.empty()) s += ",\n  the carried localities " + list(made.localities);
  if (!made.statesToComplete.empty())
    s += ",\n  withholding income tax, with tables the program does not carry (enter them in " + states + " before "
         "their employees are paid): " + list(made.statesToComplete);
  s += made.canada ? ".\nNext: fill Company Information, then add the employees (Lists, Employees, Insert) with their "
                     "TD1 claim amounts, and their first batch."
                   : ".\nNext: fill Company Information and each state's unemployment rate in State Setup, then add the "
                     "employees (Lists, Employees, Insert) and their first batch.";
  return s;
}

// The window: the entries in the program's code page, turned into the typed text on OK.
class NewCompanyForm : public fw::WindowManager {
 public:
  NewCompanyForm(fw::WindowDesc d, std::string folder) : fw::WindowManager(std::move(d)), folder_(std::move(folder)) {}
  std::string said;
  bool made = false;

  int Init() override {
    const int rc = fw::WindowManager::Init();
    if (rc != fw::Level::Benign) return rc;
    for (auto& [use, value] : entries_) W().bindUse(use, ui::bindValue(*value));
    W().display(0);
    ShowCountry();
    return rc;
  }

  int TakeAccepted() override {
    const int rc = fw::WindowManager::TakeAccepted();
    if (Field() == W().feq("?Country")) ShowCountry();
    return rc;
  }

  // A Canadian company names provinces where a US company names states.
  void ShowCountry() {
    ui::Window& w = W();
    const bool canada = rt::trim(country_) == "Canada";
    w.setText(w.feq("?City:Prompt"), canada ? "&City, prov., code:" : "&City, state, zip:");
    w.setText(w.feq("?States:Prompt"), canada ? "&Provinces:" : "&States:");
    w.setText(w.feq("?FederalID:Prompt"), canada ? "&Business Number:" : "&Federal ID:");
    w[w.feq("?FederalID")].tip = canada ? "The business number the Canada Revenue Agency gave the employer: nine digits"
                                        : "The federal employer identification number";
    w.setText(w.feq("?StatesHint"), canada ? "Each province's two letters, its payroll account number after =, separated "
                                             "by commas: ON=123456789RP0001, BC"
                                           : "Each state's two letters, its employer number after =, separated by commas: "
                                             "KY=123456, OK");
  }

  int SaveRecord() override {
    const NewCompanyText text{rt::toUtf8(name_),   rt::toUtf8(address1_), rt::toUtf8(address2_), rt::toUtf8(city_),
                              rt::toUtf8(state_),  rt::toUtf8(zip_),      rt::toUtf8(phone_),    rt::toUtf8(federalId_),
                              rt::toUtf8(states_), rt::toUtf8(country_),  std::string(), {}};   // its size: Company Information
    std::string error;
    if (makeNewCompany(folder_, text, said, error) == 0) {
      made = true;
      return fw::Level::Benign;
    }
    // the form keeps what was entered, to be mended
    ui::Message(rt::fromUtf8(error), "Company Not Made", ui::Icon::Exclamation, ui::Button::Ok);
    return fw::Level::Notify;
  }

 private:
  std::string folder_;
  std::string name_, address1_, address2_, city_, state_, zip_, phone_, federalId_, states_;
  std::string country_ = "United States";
  const std::vector<std::pair<const char*, std::string*>> entries_ = {
      {"?Country", &country_}, {"?Name", &name_}, {"?Address1", &address1_}, {"?Address2", &address2_}, {"?City", &city_},
      {"?State", &state_}, {"?Zip", &zip_}, {"?Phone", &phone_}, {"?FederalID", &federalId_}, {"?States", &states_}};
};

}  // namespace

bool askNewCompany(const std::string& folder, std::string& said) {
  (void)host_company_templates();
  fw::WindowDesc d;
  d.procedure = "NewCompany";
  d.templateFile = "host$company";
  d.label = "NEWCOMPANY$WINDOW";
  NewCompanyForm form(std::move(d), folder);
  form.Run();
  said = form.said;
  return form.made;
}

int makeNewCompany(const std::string& folder, const NewCompanyText& text, std::string& said, std::string& error,
                   const FirstUser* first) {
  std::error_code ec;
  std::string path = fs::absolute(fs::path(folder), ec).lexically_normal().string();
  if (ec) path = folder;
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  if (!companyFolderFits(path, error)) {
    error += " (nothing was made)";
    return 1;
  }
  cvnpr::NewCompanyInfo info;
  if (!ncTexts(text, info, error)) return 2;
  if (fs::exists(path, ec) && !fs::is_directory(path, ec)) {
    error = "The company folder \"" + path + "\" is a file, not a folder: nothing was made";
    return 1;
  }
  // What is there before, so that a failure removes what this call made and nothing else.
  const bool folderWas = fs::exists(path, ec);
  const bool fileWas = fs::exists(fs::path(path) / "company.db", ec);
  const bool updatesWere = fs::exists(fs::path(path) / "FedTax", ec);
  std::function<void()> removeMade = [&] {
    std::error_code ignored;
    if (!folderWas) {
      fs::remove_all(path, ignored);
      return;
    }
    if (!fileWas)
      for (const char* f : {"company.db", "company.db-wal", "company.db-shm", "company.db-journal"})
        fs::remove(fs::path(path) / f, ignored);
    if (!updatesWere) fs::remove_all(fs::path(path) / "FedTax", ignored);
  };
  // Made beside the folder and moved in at the end: a program killed on the way leaves nothing there.
  CompanyStaging staging;
  if (!staging.prepare(path, error)) return 1;
  if (staging.staged()) removeMade = [&staging] { staging.abandon(); };
  Company company;
  // on a server, signed on as its first user, with his password there
  const db::ServerSignOn as{first ? first->id : std::string("ADM"), "", first ? first->password.text() : std::string()};
  if (!company.open(staging.folder(), error, true, &as)) {
    // the server refused the first user's password: said as every sign-on says it
    if (db::lastSignOnRefusal() == db::SignOnRefusal::WrongPassword ||
        db::lastSignOnRefusal() == db::SignOnRefusal::PasswordWanted) {
      noteServerRefusal(as.user, "wrong password, or a role the server does not know");
      error = std::string(kWrongUserOrPassword) + ": nothing was made";
    }
    removeMade();
    return 1;
  }
  if (company.readOnly()) {
    error = "The company in \"" + path + "\" is read-only for this user: nothing was made";
    company.close();
    return 1;
  }
  if (std::string table; cvnpr::CompanyHoldsPayroll(table)) {
    error = "The folder \"" + path + "\" holds a company already (its " + table +
            " has rows): nothing was changed. A new company is made in a new folder.";
    company.close();
    return 1;
  }
  cvnpr::NewCompanyMade made;
  bool ok = cvnpr::MakeNewCompany(info, company.folder(), made, error);
  // the company's identity row, with the cost code length its job costs are kept at
  if (ok) {
    keepCompanyIdentity(company);
    const fw::OpenFiles identity({&COINF.file()});
    db::clear(COINF);
    COINF.RecordID = 1;
    if (db::get(COINF.KEYRECORDID)) {
      COINF.Country = info.canada ? "Canada" : "United States";   // COUNTRY from the first sign-on on
      COINF.Employees = static_cast<std::uint16_t>(info.employees);
      if (!db::put(COINF.file())) {
        error = "The company's country cannot be kept in \"" + path + "\": " + rt::error();
        ok = false;
      }
    } else {
      error = "The company's identity cannot be kept in \"" + path + "\": " + rt::error();
      ok = false;
    }
  }
  // its first user, with every right and the password he gave
  if (ok && first) ok = addFirstUser(first->id, first->password, error);
  company.close();
  if (!ok) {
    removeMade();
    error += " (nothing was made in \"" + path + "\")";
    return 1;
  }
  if (!staging.finish(error)) {
    error += " (nothing was made in \"" + path + "\")";
    return 1;
  }
  said = ncSaid(path, made);
  return 0;
}

int newCompanyCommand(const Options& o, std::ostream& out, std::ostream& err) {
  const Options::NewCompany& c = o.newCompany;
  const NewCompanyText text{c.name,      c.address1, c.address2, c.city,    c.state,     c.zip,
                            c.phone,     c.federalId, c.states,  c.country, c.employees, c.locals};
  std::string said, error;
  // the first user's password, asked before anything is made: chosen now for a company file; on a
  // server, the one his role was made with there
  FirstUser first{o.user, {}};
  std::string named = o.user, why;
  std::error_code ec;
  const bool server = fs::exists(fs::path(o.folder) / db::kServerFileName, ec);
  if (!passwordSourceFor(o)({server ? PasswordAsk::SignOn : PasswordAsk::Set, o.user, rt::fromUtf8(c.name),
                             "The company's first user, " + o.user + ", who may do everything, signs on with it."},
                            named, first.password, why)) {
    err << (why.empty() ? std::string("No password was given: nothing was made.") : why + " (nothing was made)") << "\n";
    return 1;
  }
  const int rc = makeNewCompany(o.folder, text, said, error, &first);
  if (rc != 0) {
    err << error << "\n";
    return rc;
  }
  out << said << "\n";
  return 0;
}

}  // namespace host
