// The W-2 run: the W-2 rows of one saved W-2 setting, their forms, the W-3, and the error list of the
// electronic W-2 file.
//
//   PRLIM holds the setting; REPORTFILTER its id as text.
//   PrintW2Server();                       // builds W2Module() and prints what the setting asks for
//   cvnpr::W2Module().W2Queue ...          // the rows the layouts and the W-3 print
//
// The module data lives once per process and keeps its rows between runs (one W-2 run at a time). The
// row builder takes the year's figures as entered (the `User` twins); the wage bases are the year's
// federal setup. README.md tells the rules and where they depart from the older program.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "cvnpr/yearend/w2_errors.h"
#include "cvnpr/yearend/w2_figures.h"
#include "platform/data/tables/employee.h"
#include "platform/rt/decimal.h"

namespace cvnpr {

// One state or locality line of a W-2 (boxes 15 to 20).
struct W2Line {
  std::string state;          // box 15 state
  std::string stateId;        // box 15 employer's state id (15 characters)
  rt::Decimal wages, tax;     // boxes 16, 17
  rt::Decimal localWages, localTax;   // boxes 18, 19 (SDI wages and tax for California and Rhode Island)
  std::string localName;      // box 20 (20 characters; "SDI")
};

// W2Queue: one printed W-2.
struct W2Row {
  std::string W2CONTROL;      // box d: "E000012-S3-007" (W2ControlNumber); "Summary-Total" on the totalling W-2
  std::string W2FEDTAXID;     // box b
  std::string W2COMPANYNAME, W2COMPANYONE, W2COMPANYTWO, W2COMPANYTHREE;   // box c, upper case
  std::string W2SSN;          // box a "###-##-####"
  std::string W2SSNMASKED;    // "XXX-XX-" + the last four digits
  std::string W2FIRSTMIDDLE, W2LASTNAME, W2LASTNOSUFFIX, W2SUFFIX, W2FULLNAME;   // box e, upper case
  std::string W2LINEONE, W2LINETWO, W2LINETHREE;                           // box f, upper case
  std::array<rt::Decimal, 12> W2BOX{};               // W2BOX[1] ... W2BOX[11]; [0] unused
  std::array<std::string, 4> W2BOX12CODE{};         // 12a ... 12d
  std::array<rt::Decimal, 4> W2BOX12AMT{};
  std::array<std::string, 3> W2BOX13{};              // "X" or blank: statutory, retirement plan, sick pay
  std::array<std::string, 4> W2BOX14DESC{};
  std::array<rt::Decimal, 4> W2BOX14AMT{};
  std::string W2BOX14B;       // box 14b (from 2026): the Treasury tipped occupation codes, "101  205"
  W2Line lineA, lineB;
  std::uint32_t W2EMPLOYEEID = 0;                    // 0 on the totalling W-2
};

// W2StateLocalQueue: a state or locality line of an employee, gathered in the employee loop.
struct W2StateLocalRow {
  std::uint16_t EMPLOYEEID = 0;
  std::string FIRSTNAME, LASTNAME, MIDDLE;
  std::string STATEID, STATETAXID;
  rt::Decimal STATEWAGES, STATETAX;
  std::string LOCALID, LOCALNAME;
  rt::Decimal LOCALWAGES, LOCALTAX;
  std::string SORTNAME;
};

// W3StateQueue: the totals of one state over the W-2 lines built.
struct W3StateRow {
  std::string QSTATE, QSTATEID;
  rt::Decimal QBOX16, QBOX17, QBOX18, QBOX19;
  std::uint16_t QCOUNT = 0;
};

struct W2Box12Total {
  std::string code;
  rt::Decimal amount;
};

struct W2ModuleData {
  std::vector<W2Row> W2Queue;
  std::vector<W2StateLocalRow> W2StateLocalQueue;
  // The employees with lines left in W2StateLocalQueue, as the run read them (for their further W-2s)
  std::unordered_map<std::uint16_t, PREMP_Record> QueuedEmployees;
  std::vector<W3StateRow> W3StateQueue;
  std::vector<W2Box12Total> Box12TotalQueue;   // the codes of the run's rows in first-met order
  std::string TAXYEAR;                         // MOD:TAXYEAR
  bool newBoxes = false;                       // the year's edition has box 14b and codes TA, TP, TT
  rt::Decimal SSLIMIT;                         // MOD:SSLIMIT: the year's Social Security wage base
  std::uint8_t PreformattedForms = 0;          // 1: the form's picture prints on blank paper
  std::string W2CopyKind = "Fed";              // "Fed" or "Emp"
  unsigned long COUNT = 0;                     // employee W-2 rows of the run (the totalling one not)
  std::string W3CONTROL;
  std::array<rt::Decimal, 15> W3BOX{};         // W3BOX[1] ... W3BOX[14]
  std::string PERSONALIDENTIFICATIONNUMBER;    // the electronic file's user id (8 characters)
};

// The module data (one per process; one W-2 run at a time).
W2ModuleData& W2Module();

// The Social Security wage base of a year from the federal setup (PRFEDYEAR); 0 when the company has
// no federal figures for that year.
rt::Decimal W2WageBase(int year);

// What a W-2 setting decides about the boxes of its W-2s.
struct W2BoxRules {
  bool otherIncome = false;      // other pay added to box 1 (PRLIM:OtherIncome)
  bool deductionCodes = false;   // the deductions' W-2 codes go to box 12 (PRLIM:NonTaxDeductions)
  bool deductNonSS = false;      // box 3 less the non-Social Security pay only, else less it and the exempt deductions
  bool deductNonMC = false;      // box 5 likewise for Medicare
  bool railroad = false;         // SYS:PayrollType not 0: boxes 3 to 7 are 0, the tiers go to box 14
  rt::Decimal ssLimit, mcLimit;  // the year's wage bases (0 or 999,999.99: none)
  bool newBoxes = false;         // the year's edition has box 12 codes TA, TP, TT and box 14b (2026 on)
};

struct W2Boxes {
  std::array<rt::Decimal, 12> box{};          // box[1] ... box[11]
  std::vector<W2Box12Entry> box12;            // every entry, sorted by code (a form holds four)
  std::array<std::string, 4> box14desc{};
  std::array<rt::Decimal, 4> box14amt{};
  std::string box14b;                         // the tipped occupation codes, two blanks between them
  // The states' insurance programs that ask for a line of box 14 (their label) and find no room among
  // the four: a further W-2 holds them, as box 12's fifth entry on.
  std::vector<std::pair<std::string, rt::Decimal>> box14more;
};

// The boxes of the employee's federal row in PRP for a year, by the setting's rules: the one
// computation of the W-2 rows and the electronic W-2 file. Box 3 and box 7 together stay within the
// Social Security base. Box 14 holds the clerk's lines (and a railroad employer's tiers), then a line
// for each state insurance program of the employee's year whose program names a box 14 label (PRSTPROG:
// Box14, the year's edition; NY's "NYSDI" and "NYPFL", NJ's "DI" and "FLI"), his share of the year
// (PRPRIORPROG), in the room left (the rest in box14more). Reads PRPRIORD, PRDED and the programs.
W2Boxes W2BoxesOf(std::uint16_t employee, std::uint16_t year, const W2BoxRules& rules);

// One line of an employee's year for boxes 15 to 20 (and the electronic file's state records): a state
// with its figures, a locality with the figures posting kept for it, or both.
struct W2YearLine {
  std::string state;             // box 15
  std::string stateTaxId;        // the state's employer id (PRS:TaxID)
  bool stateRow = false;         // the state's own line: its yearly row's figures (one line a state)
  rt::Decimal wages, tax;        // boxes 16, 17: the state's wages (less the deductions exempt from its tax), its tax
  std::array<rt::Decimal, 4> quarterWages{}, quarterUnemploymentWages{};   // the state's quarters (its own line)
  bool disability = false;       // California's or Rhode Island's disability in boxes 18 to 20 ("SDI")
  std::string localId;           // the locality (blank: none)
  std::string localName;         // box 20: its name upper case ("SDI")
  std::string localTaxId;        // the locality's tax id (PRLO:TaxID)
  int localType = 0;             // 1 city, 2 county, 3 school district, 0 other
  rt::Decimal localWages, localTax;   // boxes 18, 19: the locality's year as posted (wages less its exempt deductions)
};

struct W2LineRules {
  std::string onlyState;          // blank: every state; else that state's lines only
  bool localities = false;        // the localities' lines
  bool disability = false;        // California's and Rhode Island's disability in the local boxes
  bool disabilityWages = true;    // ... with its wages (else only its tax)
  rt::Decimal ssLimit;            // the year's Social Security base (a disability program may take it)
};

// The employee's lines of the year: each of his states with a yearly state row (his state rows, then a
// state that taxed his lines without one), then each locality that posting kept figures for in the year
// (his locality rows, then a locality of his lines), on the first line of its state that holds none, else
// on a line of its own after his other lines of that state (no state figures on it). A line without
// any figure is left out. From the run's rows (W2YearRows) when a run of the year reads them.
std::vector<W2YearLine> W2YearLinesOf(std::uint16_t employee, int year, const W2LineRules& rules);

// The rows of the setting in the PRLIM buffer: the employee W-2s, the totalling W-2 and the W-3
// figures (the additional W-2s for third and later lines are left in W2StateLocalQueue for
// BuildAdditionalW2s). Answers whether a W-2 was built. False also, with `error`, when the year has
// no federal setup or no edition of Form W-2 (editions.h). `progress` hears the share of the selected employees done (0 to 100) whenever it
// changes.
bool BuildW2Queue(std::string* error = nullptr, const std::function<void(int percent)>& progress = {});
// The additional W-2s for the lines left in W2StateLocalQueue, in sort-name order, after the rows.
void BuildAdditionalW2s();


// The control number of box d: "E", the employee number in six digits, "-S", the position of the W-2's
// state in PRSTATE (0: none), "-" and the run's serial in three digits at least: from 1000 on the
// serial takes the digits it needs, so every W-2 of a run keeps a number of its own.
std::string W2ControlNumber(unsigned employee, int statePosition, unsigned long serial);

// The values of a new W-2 setting, into PRLIM (its localities' lines ticked when the company keeps a
// locality).
void W2SettingDefaults();

// The report name of the W-2 settings (PRLIM:Report).
inline constexpr const char* kW2Report = "W2";

// The folder and file name of a setting's file field ("folder^name", or an older whole path).
void SplitW2FileField(const std::string& stored, std::string& folder, std::string& file);

// Prints (or previews, as the user's choice has it) one employee's W-2 of a year as the W-2 forms print
// it, the employee's four copies on a sheet of blank paper (the 4-up layout): the W-2 preview's Print. The figures are the stored ones (the
// preview writes its row first); the buffers are left as found.
void PrintW2OfEmployee(std::uint16_t employee, std::uint16_t year);

// The smoke run's cases: Copy A of the demonstration year and its W-3 (report_smoke.cpp).
std::function<void()> SmokeW2(const std::string& filesFolder, std::string& error);
std::function<void()> SmokeW3(const std::string& filesFolder, std::string& error);

}  // namespace cvnpr

// The exported procedures of the W-2 run.
void PrintW2Server();
void PrintW2();
void PrintW2DoubleWide();
void PrintW2SelfMailer();
void PrintW24Up();
void PrintW24UpC();
void PrintW3();
void PrintW32007();
void BrowseW2Limits();
void UpdateW2Limits();
