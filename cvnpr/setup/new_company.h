// A company made from nothing: what an office needs before its first payroll, with no employee.
//
//   cvnpr::NewCompanyInfo info;
//   info.name = "Smith Builders";  info.states = {{"KY", ""}, {"CA", "123-4567-8"}};
//   cvnpr::NewCompanyMade made;
//   if (!cvnpr::MakeNewCompany(info, "/srv/smith", made, error)) ...
//
// The company (the current database, with no rows in the tables it writes) receives, in one transaction:
// - its company record (SYSTEMS): the name, address and employer number given (blank ones are filled in
//   Company Information later), the year's federal values read from the federal settings file of the
//   year ("FedTax.ini", published_year.h), written into the company's "FedTax" folder, the update
//   folder Federal Tax Setup reads, and every account field from the chart below;
// - the year's federal withholding tables "Single" and "Married" from the same file, and the year's
//   federal rates and wage bases (PRFEDYEAR);
// - the twelve fiscal periods of the calendar year;
// - a chart of payroll accounts (GLMASTER, kNewCompanyAccounts): payroll checking, wages payable, each
//   withholding and deduction liability, wage expense, each employer tax expense and liability;
// - each carried locality named (carried_locals.h) under its state, with its lines and the chart's local
//   tax account (2180), from the latest year carried for the state not after the company's; and every
//   carried locality of a state whose file says they all tax its employees (WithState: Indiana's 92
//   counties), named or not;
// - for each state named: its State Setup row (PRSTATE) with the accounts, the employer number given,
//   the unemployment rates left at 0 to fill in, and, where the program carries the state's published
//   setup for the year, its method and its withholding tables (a state without income tax on wages has
//   withholding off, "Calculate Withholding Tax" unchecked) and its insurance programs (disability,
//   family leave, paid family and medical leave, care), each with a liability and an expense account of
//   its own in the chart (state_programs.h).
// A Canadian company (`canada`) takes, in place of the federal settings file, its tables and the
// year's US federal row, the year's Canadian federal settings the program carries (PublishedCanadaOf:
// the company record's CPP, EI and Canada employment amount fields and the table "Canada Federal"), and
// names provinces in place of states (a carried province gets its tables, as a state does). The
// caller keeps the country with the company (COUNTRY "Canada" at sign-on).
// Strings are the program's own code page (Windows-1252). A failure writes nothing (the transaction is
// rolled back); the FedTax folder is the caller's to remove with the company.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace cvnpr {

struct NewCompanyInfo {
  std::string name, address1, address2, city, state, zip, phone, contact;
  std::string federalId;                                    // the federal employer number ("" to fill in later)
  std::vector<std::pair<std::string, std::string>> states;  // state code, the state's employer number ("")
  // Carried localities (carried_locals.h) to add: the state code (one of `states`), the locality's
  // carried name or code ("Marion County", "IN049").
  std::vector<std::pair<std::string, std::string>> locals;
  int year = 0;                                             // the payroll year; 0: this year
  bool canada = false;                                      // a Canadian company: provinces, Canadian settings
  int employees = 0;                                        // the company's number of employees (0: not given)
};

// What was made, for the caller's message.
struct NewCompanyMade {
  int year = 0;
  bool canada = false;
  int periods = 0, accounts = 0, federalLines = 0;
  std::vector<std::string> statesWithTables;   // "KY" ...; "KY (2026's figures)" when of an earlier year
  std::vector<std::string> statesWithoutTax;   // "FL" ...
  std::vector<std::string> statesToComplete;   // withhold income tax, no table carried: "CA" ...
  std::vector<std::string> federalTables;      // the federal tables made: "Single", "Married" ... ("Canada Federal")
  std::vector<std::string> programs;           // the states' insurance programs made: "NY DBL", "NY PFL" ...
  std::vector<std::string> localities;         // the carried localities named and added: "DETR Detroit Res" ...
  std::vector<std::string> localityStates;     // the states that came with every locality carried: "IN (92)"
};

// One account of the chart a new company receives.
struct NewCompanyAccount {
  const char* number;
  const char* description;
};
const std::vector<NewCompanyAccount>& NewCompanyAccounts();

// Checks what MakeNewCompany would be given before anything is made: the year carried, the states
// known (each once; provinces for a Canadian company, states for any other), the texts within their
// fields, each locality carried for a state named (once). False with `error` saying which.
bool CheckNewCompanyInfo(const NewCompanyInfo& info, std::string& error);

// Adds the withholding tables the program carries for `state` in `year` (published_year.h) to the
// current database, numbered by the tables' auto-number (the lines follow their tables; each edition's
// tables after the first keep their day), when the state withholds income tax and the company has no
// table of the state yet. True with `added` set when the
// tables were added, true with `added` false when there was nothing to add (a state not carried, one
// without income tax, one that has tables); false with `error` set when a row cannot be added. State
// Setup calls it for a state it adds, a new company for each of its states, with the latest year
// carried for the state not after the company's current year (LatestCarriedStateYear).
bool AddPublishedStateTables(const std::string& state, int year, bool& added, std::string& error);

// The state update, as the federal settings file's: the newest year whose figures the program carries
// for `state` when it is newer than the year the state's carried figures were taken from (PRSTATE's
// CarriedYear of the PRSTATE buffer, the state form's row), or that same year when a carried table the
// state keeps lacks one of the year's later editions (figures taken before the year's earlier edition
// was carried; a table the clerk removed or renamed is hers); 0: nothing to offer, or `error` when the file of that
// year is refused; a carried insurance program the company lacks (by code and day) offers that year too.
// A figure the clerk corrected in the carried tables is not an update. A row that keeps
// no year (a company from before the year was kept) compares the carried tables (by name and edition)
// with their lines, and the amounts and options of the PRSTATE buffer but its name, with the newest
// year's: any difference offers it.
// With nothing of the state's own to offer, the update of its carried localities alone: the newest year
// of them the company has still to take (carried_locals.h, CarriedLocalitiesUpdateYear), whether or not
// the program carries the state's own figures of that year.
int CarriedStateUpdateYear(const std::string& state, std::string& error);
// Whether the update of `year` takes the state's own figures (tables, amounts, programs) with its
// localities: the program carries them for `year`, and `year` is not older than the year the PRSTATE
// buffer's figures came from (CarriedYear; 0 not known). Otherwise it takes the localities alone.
bool CarriedStateUpdateTakesTables(const std::string& state, int year);
// Whether the update CarriedStateUpdateYear offers takes the state's own figures because they are to be
// taken (a newer year of them, a later edition, a program the company lacks: the year's figures of the
// state's own have changed), not merely because the program carries them: false where the offer is of
// the carried localities alone, which State Setup then asks about and takes alone
// (ApplyCarriedLocalitiesUpdate), the state's tables (the clerk's corrections too) as they are.
bool CarriedStateUpdateOffersTables(const std::string& state, int year);
// The first day the carried figures of the state's `year` apply (a day number): the first edition's
// (the file's Effective=, else 1 January of the year); for an update of the localities alone, the
// first day of the localities' file (CarriedLocalitiesEffectiveDate). The state update asks before
// taking figures whose day is still to come.
long CarriedStateEffectiveDate(const std::string& state, int year);
// Replaces the state's carried tables with the year's, edition by edition: each table of the year's file
// replaces the company's table of its name and edition (the first edition the one without a day,
// PRTT:EffectiveDate 0; a later one its day), keeping its number, or is added; its lines of every kind
// (the state's own, type 20 and above, too) with it. An edition of a carried name the year does not
// carry is removed with its lines, the employees' rows that named it naming the first edition. The
// year's amounts and options and CarriedYear go into the state's stored row, and each insurance program
// the year carries replaces the company's edition of its code and day, or is added (its accounts,
// private plan and number the company's own: state_programs.h), all in one transaction;
// then the same fields into the PRSTATE buffer (the state form's row, its other fields as they are), so
// that OK or Cancel afterwards leaves the update whole. The localities of the year's file of the state's
// localities that the company keeps take the year's figures and lines, keeping the company's name,
// accounts and ids (carried_locals.h, ReplaceCarriedLocalities), in the same transaction. Tables of the
// clerk's own (other names) and her own localities are kept; a state without income tax stays without
// withholding. An update that does not take the state's own figures (CarriedStateUpdateTakesTables
// false: a year of the localities alone) replaces the carried localities the company keeps with the
// year's and changes nothing else, in one transaction. `summary` says what changed.
// The row's rule for its unemployment wage base (UnempOtherStates): a row without one, or with the
// carried one, takes the year's; where the PRSTATE buffer's row (the form's, what the clerk sees) holds a
// rule of its own other than the year's, the stored row and the buffer keep it unless
// `takeUnemploymentRule` (the clerk's Yes to CarriedUnemploymentRuleQuestion), and the summary says which.
bool ApplyCarriedStateUpdate(const std::string& state, int year, std::string& summary, std::string& error,
                             bool takeUnemploymentRule = false);
// The question the state update asks before taking the figures of `year` when the PRSTATE buffer's row
// keeps a rule of its own for its unemployment wage base ("Wage Base Counts", UnempOtherStates "Y" or
// "N") that is not the one the program carries for the state and year: a company made before the
// program carried the state's own rule holds the earlier one (Iowa's and Montana's "Y", 2026), which
// cannot be told from one a clerk chose. Names the state and both rules; "" where the row keeps none or
// the carried one. Such a row is offered the update (CarriedStateUpdateYear) until it holds the
// carried rule.
std::string CarriedUnemploymentRuleQuestion(const std::string& state, int year);
// The update of the state's carried localities alone (ReplaceCarriedLocalities, in one transaction of its
// own): the state's tables, amounts, programs and year stay. `summary` names each locality changed and
// what it took and kept.
bool ApplyCarriedLocalitiesUpdate(const std::string& state, int year, std::string& summary, std::string& error);

// Whether the current database holds a company's payroll rows already (a company record, federal
// figures, tax tables, states, accounts, fiscal periods, employees or checks): `table` names the first
// that has rows.
bool CompanyHoldsPayroll(std::string& table);

// Makes the company in the current database; `folder` is the company's folder (the federal settings
// file goes to its "FedTax" folder). False with `error` set; then nothing was written to the tables.
bool MakeNewCompany(const NewCompanyInfo& info, const std::string& folder, NewCompanyMade& made, std::string& error);

}  // namespace cvnpr
