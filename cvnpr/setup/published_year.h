// The published payroll figures the program carries for a year, as data: the federal settings file of
// the year ("FedTax.ini": the company record's federal values and the two federal withholding tables),
// the year's federal rates and wage bases (a PRFEDYEAR row), and each state whose published setup the
// program carries: its withholding tables and the options of its method, or that it taxes no wages.
// A new company takes them (new_company.h) and so does the demonstration year (demo_year.cpp), through
// the same texts: the figures are written once.
//
//   if (const char* ini = cvnpr::PublishedFederalSettings(2026)) ...       // the text of FedTax.ini
//   const cvnpr::PublishedState* ky = cvnpr::PublishedStateOf("KY", 2026);  // null: not carried
//
// The texts are setup rows as AddDemoSetupRows (demo_year.h) reads them: "TABLE Field=Value | ...".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace db {
class File;
}

namespace cvnpr {

// The years whose federal figures the program carries, oldest first.
std::vector<int> PublishedYears();

// The federal settings file of `year` as the update server publishes it (the section "Federal
// Taxes"); null when the program carries none for that year.
const char* PublishedFederalSettings(int year);

// The PRFEDYEAR row of `year` (Social Security, Medicare, federal unemployment with its normal
// credit); null when not carried.
const char* PublishedFederalYearRow(int year);

// A state's published setup for a year.
struct PublishedState {
  const char* id;        // "KY"
  bool incomeTax;        // withholds income tax from wages
  const char* options;   // PRSTATE fields of its method: "Tax=1 | TaxBase=G | ..." (no accounts, no rates of the company)
  const char* tables;    // its PRTAXTBL and PRTAXITM rows ("" for a state without income tax)
  const char* source;    // where the figures come from, for the README and the company's note
};

// The Canadian federal settings of a year, which a Canadian company takes in place of the federal
// settings file: the company record's fields as the Canadian federal form edits them (`company`,
// "Field=Value | ...": CPP in the Social Security fields, EI in the Medicare fields, the basic
// exemption, the base and second additional contribution, the EI employer multiplier, the Canada
// employment amount) and the federal table "Canada Federal" (state "CF") with its brackets (`tables`).
// The provinces carried are PublishedStates of the year like the states.
struct PublishedCanada {
  const char* company;
  const char* tables;
  const char* source;
};
// Null when the program carries none for `year`.
const PublishedCanada* PublishedCanadaOf(int year);

// The state's (or province's) setup of `year`; null when the program carries none for it (or its file
// is refused: CarriedStateOf says why).
const PublishedState* PublishedStateOf(const std::string& state, int year);
// Every state carried for `year`.
std::vector<const PublishedState*> PublishedStates(int year);
// The state's rules for a resident of one state working in another as its file of `year` carries them,
// as PRSTATE fields ("Reciprocal=IL IN MI OH VA WV WI | NonresidentForm=42A809 | ResidentWages=A"); ""
// where none is carried. The posting takes the same rules for a state row that keeps none
// (platform/gross/residence.h), from the same files.
std::string PublishedResidenceFields(const std::string& state, int year);

// The states' figures are data, not code: one file a state and year, "states/<year>/<state>.txt"
// beside this header, compiled into the program (cvnpr/CMakeLists.txt). A file is rows:
//   # a comment
//   STATE State=KY | Year=2026 | Publication=Kentucky Department of Revenue, withholding formula | Edition=2026
//         (Effective=2026-05-11: the first day the figures apply, when not 1 January of the year)
//   PRSTATE StateName=Kentucky | Tax=1 | ...        the options of its method (absent: withholding not carried)
//   UNEMPLOYMENT WageBase=12000                      the unemployment wage base of the year, or "unknown";
//                | OtherStates=Y                     Y: the base counts the wages paid in other states, N not
//                | EmployeeRate=0.425 | EmployeeWageBase=44800 | Box14=UI/WF/SWF
//                                                    the worker's contribution, where the state takes one
//                                                    (EmployeeWageBase=none: on all his wages)
//   PRTAXTBL TableID=11 | StateID=KY | ...           its withholding tables and their lines
//   PRTAXITM TableID=11 | Minimum=0 | Rate=3.5
//   PROGRAM Code=NY PFL | Name=... | Kind=F | EmployeeRate=0.432 | YearCap=411.91
//                                                    an insurance program (PRSTPROG fields; Effective=
//                                                    YYYY-MM-DD when not from 1 January)
// A year whose tables changed during it carries each edition under its own row, the tables of each by
// the same names, the days rising (the STATE row then names no Effective):
//   EDITION Effective=2026-01-01 | Edition=January 2026
//   PRTAXTBL TableID=11 | ...                        in force from 1 January
//   EDITION Effective=2026-05-11 | Edition=June 2026
//   PRTAXTBL TableID=12 | ...                        in force from 11 May
// A file is read whole and checked (the header first, its state and year those of its name, the year a
// year, every field a field of its table, every number a number, every line under a table of the file,
// or of its edition) or refused with a message naming the file and the line.

// An edition of a state's tables: the first day its figures are in force and the publication's
// edition they come from.
struct CarriedEdition {
  long effective = 0;        // a day number
  std::string edition;
  // The edition is in force for the pay periods beginning on or after its day (its EDITION row's
  // "By=PeriodStart"), not for the checks dated from it.
  bool byPeriodStart = false;
};

// An insurance program of a state as its file carries it (a PROGRAM row): its code, the first day its
// figures apply (the row's Effective, else 1 January of the file's year), and its PRSTPROG fields as
// "Field=value | ..." (the program's own: no state, day, account, private plan or year).
struct CarriedProgram {
  std::string code;
  long effective = 0;
  std::string fields;
};

// One state's file as read.
struct CarriedStateFile {
  std::string name;          // "states/2026/KY.txt", or the path of a file of the test folder
  std::string state;         // "KY"
  int year = 0;
  std::string publication, edition;
  long effective = 0;        // the first day the figures apply (a day number): the first edition's
  std::vector<CarriedEdition> editions;   // the year's editions, oldest first (one for a file without EDITION rows)
  bool withholding = false;  // the file carries the state's setup (a PRSTATE row)
  bool incomeTax = false;    // ... with withholding on
  std::string options;       // the PRSTATE row's fields, with the wage base added when the row has none
  // The PRTAXTBL and PRTAXITM rows of every edition; a table of an edition after the first carries
  // its day as "EffectiveDate=<day number>" (a table of the first edition none: in force from the start),
  // and "EffectiveBy=1" where its day counts by the pay period's first day.
  std::string tables;
  std::string wageBase;      // the unemployment wage base of the year; "" when not found
  // The worker's unemployment contribution the UNEMPLOYMENT row carries, as PRSTATE fields
  // ("UnempEmployeeRate=0.425 | UnempWageLimitE=44800 | UnempBox14=UI/WF/SWF", or UnempNoLimitE=1 for
  // all wages); "" where the state takes none. Added to `options`.
  std::string employeeUnemployment;
  // The UNEMPLOYMENT row's OtherStates: "Y" the wage base counts the wages the employer paid under
  // other states' unemployment laws earlier in the year, "N" the state's own only; "" not carried.
  // Added to `options` as PRSTATE's UnempOtherStates.
  std::string unempOtherStates;
  std::vector<CarriedProgram> programs;   // the state's insurance programs, in the file's order
};

// "Name=value | Name=value" (a row's text after its kind) as pairs in order, each trimmed; false with
// `bad` the part that has no name and "=".
bool ReadSetupRowPairs(std::string_view text, std::vector<std::pair<std::string, std::string>>& out, std::string& bad);

// A carried file (a state's or a state's localities') is whole when its last row is "END Rows=<n>", n
// the rows above it (comments and blank lines aside). "" when it is; else what is wrong, with `line` the
// line it names (the line the file ends with, or the END row's). A file without a row says nothing
// here: its reader refuses it for its missing first row.
std::string CarriedFileNotWhole(const std::string& text, int& line);

// A row of a carried file as the company would keep it: each name a field of `table`, once; a text within
// its width; a number a number its field holds as written (within the field's range, with no more
// decimal places than it keeps: never cut, wrapped or rounded); and the row, made from `preset` (the
// fields the company's row takes besides, "StateID=KY") and the pairs, within the rules the setup forms
// apply to it, in one place for both (platform/gross tax_setup.h, programs.h: a rate from 0 to 100, an
// amount not below 0, a locality line of a kind posting reads ...). "" when it is; else what is wrong.
// The table's buffer of the calling thread is left as it was.
std::string CarriedRowProblem(db::File& table, const std::vector<std::pair<std::string, std::string>>& pairs,
                              const std::string& preset = {});

// Reads and checks one file's text; `name` is "states/<year>/<state>.txt" (or a path ending so).
bool ReadCarriedStateFile(const std::string& name, const std::string& text, CarriedStateFile& out, std::string& error);

// The state's file of `year`: null and no error when none is carried, null and the message when its
// file is refused.
const CarriedStateFile* CarriedStateOf(const std::string& state, int year, std::string& error);
// The years the program carries a file of the state for, oldest first.
std::vector<int> CarriedStateYears(const std::string& state);
// The latest of those not after `year` (a company's current year); 0 when none.
int LatestCarriedStateYear(const std::string& state, int year);
// Why the state's figures are refused: the message of its refused file (its name, line and what is
// wrong) of a year not after `year` and after LatestCarriedStateYear(state, year), the latest such; ""
// when there is none. A state's newest figures refused are said, never passed over for older ones.
std::string RefusedCarriedState(const std::string& state, int year);
// The unemployment wage base of the state for `year` ("" when not carried or not found).
std::string PublishedUnemploymentWageBase(const std::string& state, int year);
// The PRSTATE fields of the state's unemployment for `year`: its wage base and the worker's
// contribution ("UnempWageLimit=44800 | UnempEmployeeRate=0.425 | ..."); "" when none is carried.
std::string PublishedUnemploymentFields(const std::string& state, int year);

// The carried rule of the state's unemployment wage base for `year` (its UNEMPLOYMENT row's
// OtherStates: "Y", "N"; "" when not carried), which posting takes for a state row without its own
// (platform/gross/employer.h); InstallCarriedUnemploymentRules hands it to posting (done when the
// program starts, and by the module's start-up).
std::string CarriedUnemploymentRule(const std::string& state, int year);
void InstallCarriedUnemploymentRules();

// Tests: a folder of files "<year>/<state>.txt" read beside the compiled ones (a file there replaces
// the compiled one of its state and year); "" for none. Pointers handed out before are invalid after.
void SetCarriedStatesFolder(const std::string& folder);
// That folder ("" none), and a count that rises each time it is set (the localities' files beside the
// states', carried_locals.h, are read again when it has changed). A file "<state>.locals.txt" of a
// year's folder is a state's localities, not a state's file.
std::string CarriedStatesFolder();
int CarriedStatesGeneration();

// The compiled files (generated from states/ by cvnpr/CMakeLists.txt).
struct CarriedStateText {
  const char* name;
  const char* text;
};
extern const CarriedStateText kCarriedStateTexts[];
extern const std::size_t kCarriedStateTextCount;

}  // namespace cvnpr
