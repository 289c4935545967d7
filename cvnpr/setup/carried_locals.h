// The localities the program carries for a year, as data beside the states' files: one file a state
// and year, "states/<year>/<state>.locals.txt", compiled into the program with the states' files
// (cvnpr/CMakeLists.txt). A company adds a carried locality by its name (or its code) with no figure
// typed: State Setup's Local Taxes tab ("Carried...") and --new-company's --locals.
//
//   std::string error;
//   const cvnpr::CarriedLocalityFile* in = cvnpr::CarriedLocalitiesOf("IN", 2026, error);  // null: none, or refused
//   const cvnpr::CarriedLocality* marion = cvnpr::FindCarriedLocality(*in, "Marion County");
//   if (!cvnpr::AddCarriedLocality(*marion, "2180", error)) ...
//
// A file is rows, "#" starting a comment:
//   LOCALS State=IN | Year=2026 | WithState=1          first: the state and year of the file's name;
//                                                      WithState=1 (optional, 0 the default): every
//                                                      locality of the file taxes every employee of the
//                                                      state by where he lives, and a new company of the
//                                                      state keeps them all (Indiana's 92 counties)
//   SOURCE Publication=... | Edition=... | Effective=2026-01-01
//                                                      the publication the localities below come from, its
//                                                      edition and the first day its figures apply (a day
//                                                      of the year or the year before)
//   PRLOCAL LocalID=IN049 | LocalName=Marion County | TaxBase=E | TaxType=2
//                                                      a locality: fields of PRLOCAL, no account, vendor,
//                                                      batch, identification number or state of its own
//   PRTAXITM LocalID=IN049 | Minimum=0 | Rate=2.02     its lines (fields of PRTAXITM, no table)
//   EARLIER LocalID=KCMO | TaxBase=G                   after its lines: what an earlier issue of the
//                                                      year's file carried for the locality, the fields it
//                                                      named otherwise (the others as now), so that a
//                                                      company that took it is told from a clerk's change
//   EARLIERLINE LocalID=KCMO | Minimum=0 | Rate=1      under its EARLIER row: that issue's lines, all of
//                                                      them (none: its lines were those of now)
// The file is read whole and checked, or refused whole with a message naming the file and the line:
// every locality under a SOURCE row, its code and name given, within their fields and each once in the
// file, every field a field of its table and every number a number, every line under a locality of
// the file above it, each locality with at least one line, no name given twice in a row, no second
// line of one kind at one minimum (or of a kind kept once) in a locality or an earlier issue of it.
#pragma once

#include <string>
#include <vector>

namespace cvnpr {

// What an earlier issue of the year's file carried for a locality (its EARLIER rows): whole, as the
// locality's own fields and lines are kept.
struct CarriedLocalityIssue {
  std::string fields;                    // the PRLOCAL fields of that issue, "Name=value | ..."
  std::vector<std::string> lines;        // its lines
};

struct CarriedLocality {
  std::string id, name;                  // PRLO:LocalID, PRLO:LocalName
  std::string publication, edition;      // its SOURCE row
  long effective = 0;                    // the first day its figures apply (a day number)
  std::string fields;                    // its PRLOCAL fields, "Name=value | ..."
  std::vector<std::string> lines;        // its PRTAXITM lines' fields, "Minimum=0 | Rate=2.02 ..."
  std::vector<CarriedLocalityIssue> earlier;   // the year's earlier issues of it, in the file's order
};

struct CarriedLocalityFile {
  std::string name;                      // "states/2026/IN.locals.txt", or a path ending so
  std::string state;
  int year = 0;
  bool withState = false;                // WithState=1: a new company of the state keeps every locality
  std::vector<CarriedLocality> localities;   // in the file's order
};

// Reads and checks one file's text.
bool ReadCarriedLocalityFile(const std::string& name, const std::string& text, CarriedLocalityFile& out,
                             std::string& error);

// The state's localities of `year`: null and no error when none is carried, null and the message when
// its file is refused.
const CarriedLocalityFile* CarriedLocalitiesOf(const std::string& state, int year, std::string& error);
// The latest year not after `year` whose localities of the state are carried; 0 when none.
int LatestCarriedLocalityYear(const std::string& state, int year);
// Why the state's carried localities are refused: the message of its refused file (its name, line and
// what is wrong) of a year not after `year` and after LatestCarriedLocalityYear(state, year), the
// latest such; "" when there is none. Newest figures refused are said, never passed over for older ones.
std::string RefusedCarriedLocalities(const std::string& state, int year);

// The carried locality of the file the clerk names by `nameOrId`: its name or its code, in any letter
// case, or the first words of one name alone ("Denver" of "Denver OPT"); null when none, or when the
// words begin several names ("Detroit": `candidates`, when given, then holds those localities).
const CarriedLocality* FindCarriedLocality(const CarriedLocalityFile& file, const std::string& nameOrId,
                                           std::vector<const CarriedLocality*>* candidates = nullptr);

// Adds the locality to the current database under the file's state, with its lines and `account` as
// its withholding account and the file's year as the year its figures were taken from (CarriedYear),
// in the caller's transaction (or in one of its own when there is none).
// Refused, with nothing written: a locality of that code the company holds already (`error` names it).
bool AddCarriedLocality(const CarriedLocalityFile& file, const CarriedLocality& locality, const std::string& account,
                        std::string& error);

// What the update of the carried localities does to one locality the company keeps: its code and the
// company's name of it, what it takes (`taken`: each field and line in words, "Tax Base State Wages
// (was Gross Pay)"), and what it keeps of the company's own against the carried figures (`kept`).
struct CarriedLocalityChange {
  std::string id, name;
  std::vector<std::string> taken, kept;
};
// The changes in words, locality by locality: "Kansas City (KCMO): Tax Base State Wages (was Gross Pay);
// ..." ("" for none).
std::string CarriedLocalityChangesText(const std::vector<CarriedLocalityChange>& changes);

// The state update's part of the localities (new_company.h, ApplyCarriedStateUpdate), in the caller's
// transaction. Each locality of the state's file of `year` that the company keeps (its code, under that
// state):
// - whose figures came from an older year, or from a year not known (0: a company from before) and differ
//   from the file's, takes the year's: the fields the file carries (those it does not name go back to a
//   new locality's: tax base "Gross Pay", a cumulative schedule, nothing else) and its lines, every kind,
//   in place of the company's, and the year;
// - that took the year's figures already takes each carried field and line that changed since, told
//   from a clerk's change by the year's earlier issues the file keeps of it (EARLIER rows): a value one
//   of them carried is taken over, a value none carried is the clerk's and stays (said in `kept`), a line
//   none carried stays, a line the file no longer carries goes, one it carries since is added (one none
//   carried, and that the clerk removed, stays away). A locality without earlier issues is given only the
//   rules for its residents the file carries (a residence credit, a resident's rate less the work
//   locality's, the residence's tax first) of a kind it keeps no line of.
// In every case its name, identification number, withholding account, vendor, batch and week-to-date
// figure are the company's and stay. A year without a file of the state's localities changes none, nor a
// locality the file does not carry (the clerk's own). `changes` names each locality changed and what it
// took. False with `error` where the year's file is refused or a row cannot be written.
bool ReplaceCarriedLocalities(const std::string& state, int year, std::vector<CarriedLocalityChange>& changes,
                              std::string& error);
// What ReplaceCarriedLocalities would do, nothing written: each locality it would change. False with
// `error` where the year's file is refused or the localities cannot be read.
bool CarriedLocalityChanges(const std::string& state, int year, std::vector<CarriedLocalityChange>& changes,
                            std::string& error);

// The newest year of the state's carried localities the company has still to take, with or without a
// newer year of the state's own figures (new_company.h, CarriedStateUpdateYear, offers it): the newest
// year's file carries a locality the company keeps under the state whose figures came from an older
// year (CarriedYear), or that took that year's and has a field or line to take since (an earlier issue's
// value, or a rule for its residents it lacks: ReplaceCarriedLocalities), or whose year is not known (0: a
// company from before) and whose fields or lines differ from the file's. 0: nothing to take; 0 with `error` when the newest file of the state's
// localities is refused (it is said, never passed over for an older year's).
int CarriedLocalitiesUpdateYear(const std::string& state, std::string& error);
// The first day the figures of the state's carried localities of `year` apply (a day number): the
// earliest day of the file's publications; 1 January of the year when no file is carried.
long CarriedLocalitiesEffectiveDate(const std::string& state, int year);

// State Setup's "Carried..." on the Local Taxes tab: the window "Carried Localities" lists the carried
// localities of `state` (the latest year not after the current payroll year) that the company does not
// keep yet, each with its day and publication; Add keeps the chosen one (its withholding account the
// chart's 2180 where the company keeps it) and writes the audit row "Added Locality (...) ... from
// state of ...", Close ends. A state without carried localities (or whose file is refused) is said so
// instead. Answers how many were added.
int CarriedLocalitiesWindow(const std::string& state, const std::string& stateName);

}  // namespace cvnpr
