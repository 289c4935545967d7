// The federal settings file "FedTax.ini": fetching it from the update server, the difference list
// against the company record and the federal tables, applying it, and exporting it.
//
// The file has one section, "Federal Taxes", with the effective date ("Effective Date Code", a day
// count), thirteen company-record values and the bracket lines of the tables "Single" and "Married"
// ("Single Table Minimum 1", "Single Table Rate 1" ...), and, when it carries them, of the tables
// "Head of Household", "Single Step 2", "Married Step 2" and "Head of Household Step 2"
// (FederalTableNames). Values are plain decimal numbers. A year whose withholding tables changed during
// it adds a section for each later edition, "Federal Taxes Edition 2", "Federal Taxes Edition 3" ...:
// its "Effective Date Code" (after the edition before it) and the lines of the same tables, nothing
// else (the year's rates are the first section's). The company keeps each edition's tables (state "US",
// the first edition's without a day, a later one's with its day in PRTT:EffectiveDate); a check is
// figured by the edition in force on its date.
//
// The update server's base address is a setting (FederalTaxServer): "http://host/path" is fetched
// over HTTP, "file:///folder" is read from that folder. The probe "zlink.cv" and "FedTax.ini" are
// fetched into the work folder (FederalTaxFolder, the current folder unless set).
//
// A fetched file is read whole and taken whole or not at all. It is taken only when it is a settings
// file as written: one section, one entry a line, each a key the program knows and once, the last
// one "Entry Count=<the entries before it>" (a file cut at any line ends without it, so it is never
// half applied); "Effective Date Code" and every company value except the Social Security wage limit
// are there and are numbers; every value lies between 0 and what its field (and the difference list,
// decimal(15,4)) can hold, with no more decimal places than its field keeps, a rate (company or
// bracket) at most 100 and the effective date no later than 31 December 9999; and each table's
// bracket lines run from 1 without a gap, each with its minimum and its rate, the minimums rising.
// Anything else (no file, an empty file, an error page, another format, a file cut short, letters
// where numbers belong, a rate of 620 % or of -1 %, a wage limit of 1e12, a negative threshold, a
// line without its rate) leaves the difference list and the effective date as they were and is
// reported as the reason, naming the line by its number and text ("line 22 holds \"Single Table Rate
// 2=-10\""), so zeros and clipped or wrapped values never reach the settings.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/rt/decimal.h"
#include "platform/rt/queue.h"
#include "platform/rt/strings.h"

namespace cvnpr {

// A row of the difference list: three texts with their colours (text, background, selected text,
// selected background; -1 none) and the two values. The description holds 64 characters: a later
// edition's row names its day before the key, and "Head of Household Step 2 Table Minimum 12" alone
// is 41.
struct FederalTaxRow {
  rt::FString<64> FTQDESCRIPTION;
  long FTQDESCRIPTIONFC = -1, FTQDESCRIPTIONBC = -1, FTQDESCRIPTIONSFC = -1, FTQDESCRIPTIONSBC = -1;
  rt::FString<20> FTQCURRENT;
  long FTQCURRENTFC = -1, FTQCURRENTBC = -1, FTQCURRENTSFC = -1, FTQCURRENTSBC = -1;
  rt::FString<20> FTQUPDATED;
  long FTQUPDATEDFC = -1, FTQUPDATEDBC = -1, FTQUPDATEDSFC = -1, FTQUPDATEDSBC = -1;
  rt::PDecimal<15, 4> FTQCURRENTVALUE, FTQUPDATEDVALUE;
};

// The process-wide difference list; it lives on between openings of the federal form. The rows of a
// later edition's tables start with its day (FederalEditionKey); FederalTaxQueueEditions holds the days
// of the later editions of the file the list was built from.
extern rt::Queue<FederalTaxRow> FederalTaxQueue;
extern std::vector<long> FederalTaxQueueEditions;

// Module values of the federal settings: the effective date of the last fetched file and the proceed
// flag of the comparison window.
struct FederalModuleValues {
  long TABLEEFFECTIVEDATE = 0;
  std::uint8_t PROCEED = 0;
};
extern FederalModuleValues MOD;

// The update server's base address and the work folder (blank: the defaults).
void SetFederalTaxServer(std::string baseAddress);
std::string FederalTaxServer();   // the setting, else "file://<DATAPATH>/FedTax"
void SetFederalTaxFolder(std::string folder);
std::string FederalTaxFolder();   // the setting, else the temporary folder

// The thirteen company-record keys, in file order, with their SYSTEMS fields.
struct FederalKey {
  const char* key;
  const char* field;
  int kind;   // 0 amount, 1 company rate, 2 whole amount (threshold)
};
const std::vector<FederalKey>& FederalCompanyKeys();

// The display forms of the comparison.
std::string FederalAmountText(const rt::Decimal& v);        // "   127,200"
std::string FederalCompanyRateText(const rt::Decimal& v);   // "6.200%"
std::string FederalBracketRateText(const rt::Decimal& v);   // "10.0000%"

// A read settings file.
struct FederalTaxFile {
  long effectiveDate = 0;
  std::vector<std::pair<std::string, rt::Decimal>> values;   // key -> value (4 places)
  // The later editions, oldest first: each its effective date and its tables' keys (no company value).
  std::vector<FederalTaxFile> editions;
  const rt::Decimal* find(const std::string& key) const;
};
// The section of the file's later edition `n` (2, 3 ...): "Federal Taxes Edition 2".
std::string FederalEditionSection(int n);
// The difference list's row for `key` of the edition from `day`: the key itself for the first edition
// (day 0), "From 08/01/2026: Single Table Minimum 1" for a later one.
std::string FederalEditionKey(long day, const std::string& key);
// The last entry of a settings file: the number of entries before it (of every section).
inline constexpr const char* kFederalEntryCountKey = "Entry Count";
// Reads and checks a settings file whole before anything is taken from it; false with the reason, its
// line named, when it is not one or not whole. The one reader of the file (the text form for a file
// held in memory).
bool ReadFederalTaxFile(const std::string& path, FederalTaxFile& out, std::string& reason);
bool ReadFederalTaxText(const std::string& text, FederalTaxFile& out, std::string& reason);

// Fetches the probe and the file. Answers 0 fetched (out filled), 1 the probe did not arrive (no
// connection), 2 the file did not arrive (or arrived empty), 3 it arrived and is refused: not a
// settings file, or not whole, or a value out of place (reason says why, naming the line).
int FetchFederalTaxFile(FederalTaxFile& out, std::string& reason);

// Rebuilds FederalTaxQueue from the company record in the SYS buffer, the federal tables and the
// file; answers whether any row differs.
bool BuildFederalTaxQueue(const FederalTaxFile& file);

// The check: fetch and rebuild. Answers whether an update is available; a failed fetch leaves the
// list and MOD.TABLEEFFECTIVEDATE alone (reason filled for a file that is not a settings file).
// `fetched`, when given, takes FetchFederalTaxFile's answer: Federal Tax Setup's Automatic Update offers
// the list only when this fetch took the file, never the list of an earlier one.
bool CheckFederalTaxUpdate(std::string* reason = nullptr, int* fetched = nullptr);

// The federal tables the file carries, by name: "Single" and "Married" (always), "Head of Household"
// and the three Form W-4 Step 2 tables "Single Step 2", "Married Step 2", "Head of Household Step 2"
// (each when the file has its lines). Keys are the name and " Table Minimum n" / " Table Rate n" /
// " Table Worksheet Adjustment" (Worksheet 1A's line 1g, kept as the table's standard deduction).
const std::vector<std::string>& FederalTableNames();
// The federal marital status a federal table serves, by its name: "M", "H" or "S".
std::string FederalTableMaritalStatus(const std::string& tableName);

// The bracket lines of one edition's federal tables as the list holds them (minimum, rate), at most 20
// each, by table name.
struct FederalLines {
  using Lines = std::vector<std::pair<rt::Decimal, double>>;
  std::vector<std::pair<std::string, Lines>> tables;
  long effective = 0;                                // the edition's first day (0: the first edition)
  Lines& of(const std::string& name);               // the table's lines, added empty when not there
  const Lines* find(const std::string& name) const;  // null when not there
  std::size_t count() const;                         // the lines of every table
};
// Puts the differing company values of the list into the SYS buffer and answers the lines to write:
// the first edition's, then each later edition's the list carries.
std::vector<FederalLines> ApplyFederalTaxQueue();
// Replaces the lines of each federal table (state "US") of the edition `lines.effective` that `lines`
// carries, making a table the company lacks when it has lines to take (one of a later edition with the
// first edition's standard deduction and marital status of its name); other tables keep theirs. False
// (with the runtime's error) when a line could not be deleted or added.
bool WriteFederalLines(const FederalLines& lines);
// Removes the federal tables of a later edition that `editions` does not carry, with their lines; an
// employee on one of them takes the first edition's table of its name. False with the runtime's error.
bool RemoveFederalEditions(const std::vector<FederalLines>& editions);

// Writes "FedTax.ini" into the work folder from the SYS buffer and the federal tables' lines, each later
// edition in its own section (or, for an update applied on the form and not yet stored, the pending
// editions); answers the file's path ("" when it could not be written).
std::string ExportFederalTaxValues(long effectiveDate, const std::vector<FederalLines>* pending = nullptr);

}  // namespace cvnpr
