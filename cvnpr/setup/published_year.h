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

#include <string>
#include <vector>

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

// The state's (or province's) setup of `year`; null when the program carries none for it.
const PublishedState* PublishedStateOf(const std::string& state, int year);
// Every state carried for `year`.
std::vector<const PublishedState*> PublishedStates(int year);

}  // namespace cvnpr
