// The electronic W-2 file for the Social Security Administration: 512-character records RA
// (submitter), RE (employer), RW and RO (employee), RS (employee state), RT and RU (totals), RV
// (state totals) and RF (final), each followed by CR LF.
//
//   PRLIM holds a W-2 setting, REPORTFILTER its id as text:
//   PrintW2Mag();                                  // checks, then writes the whole file or nothing
//
//   cvnpr::W2FileResult r = cvnpr::BuildW2File(company, setting, employees, wageBase, stamp);
//   r.text() ... r.errors ... r.refused()          // the records in memory and what the checks found
//
// Every amount is written as whole cents, right-justified and zero-filled; a negative amount is never
// written (it is refused as an error). Texts are written in ASCII: accented letters lose their
// accents and names lose what a name may not hold, each change listed. README.md tells the record rules.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/rt/decimal.h"

namespace cvnpr {

// The company values of the RA, RE and Maryland records, as stored (the builder upper-cases,
// strips and cuts them).
struct W2FileCompany {
  std::string ein, name, address1, address2, city, state, zip, phone, fax, naics;
  // The signed-on user: his name ("LAST FIRST M") and e-mail stand in for the setting's contact
  // person and e-mail when the setting keeps none.
  std::string contact, contactEmail;
};

// The setting's values the file copies.
struct W2FileSetting {
  int year = 0;
  std::string userId;             // RA 12-19 (8 characters)
  std::string vendorCode;         // RA 20-23: the software maker's SSA vendor code; blank: the employer's own software
  std::string emailHead, emailTail;  // the notice address (30 + 10 characters), RA 446-485
  std::string contactEmail;          // the contact's e-mail, written there when no notice address is kept, and in RE
  std::string contactName;           // the setting's contact person: the submitter contact of RA 396-422 and
                                     // the employer contact of RE 222-248
  int noticeMethod = 0;           // 1 e-mail, 2 postal service
  std::string kindOfEmployer;     // RE 174
  std::string employmentCode;     // RE 219
  int quarter = 0;                // 1-4: the RS reporting period and quarter wages
  std::string marylandId;         // Maryland RV 23-30
  std::string contactTitle;       // Maryland RV 297-311
};

struct W2FileState {
  std::string state;              // two letters
  std::string accountNumber;      // the state's employer account number (PRS:TaxID)
  rt::Decimal wages, tax;         // state taxable wages, state income tax
  rt::Decimal quarterWages, quarterUnemploymentWages;   // of the setting's quarter
  bool hasLocality = false;
  std::string localityTaxId;      // PRLO:TaxID of the reported locality
  int localityTaxType = 0;        // 1 city, 2 county, 3 school district
  rt::Decimal localWages, localTax;
  std::string localityName;       // its name as box 20 prints it ("DETROIT RES")
};

struct W2FileEmployee {
  long ssn = 0;
  std::string first, middle, last, suffix, address1, address2, city, state, zip;
  int stateExemptions = 0;
  rt::Decimal box1, box2, box3, box4, box5, box6, box7, box8, box10, box11;
  std::map<std::string, rt::Decimal> codes;   // box 12, summed per code
  std::string box14b;                          // box 14b (from 2026): tipped occupation codes
  rt::Decimal overtimePay;                     // overtime paid in the year, on the editions with code TT
  bool statutory = false, retirementPlan = false, sickPay = false;
  std::vector<W2FileState> states;
};

// One failed check, as the W-2 error list shows it.
struct W2FileError {
  unsigned long number = 0;
  std::string ssn;                 // the employee's SSN (RW, RS) or the EIN (RA, RE)
  std::string reference;           // "City [Position 110 through 131]"
  std::string userEntry;           // "[as written]"
  std::string description;
  unsigned long recordNumber = 0;  // records in the file when the check ran
  std::string recordType;          // "RA", "RE", "RW", "RS"
  bool refuses = false;            // the SSA would reject the file: it is not written
};

struct W2FileResult {
  std::vector<std::string> records;   // 512 characters each, without CR LF
  std::vector<W2FileError> errors;
  unsigned long rwCount = 0, roCount = 0;
  bool oklahoma = false;              // an Oklahoma RS was written
  bool refused() const;
  std::string text() const;           // the records with CR LF
};

// "Electronic file" date and time stamps of the Maryland records.
struct W2FileStamp {
  std::string date;   // yyyymmdd
  std::string time;   // hhmmss
};

// The whole file of the given employees (those with nothing to report already left out) and the
// failures of its checks. `wageBase` is the year's Social Security wage base (0 or 999,999.99: none).
W2FileResult BuildW2File(const W2FileCompany& company, const W2FileSetting& setting,
                         const std::vector<W2FileEmployee>& employees, const rt::Decimal& wageBase,
                         const W2FileStamp& stamp);

// The two-digit FIPS code of a state abbreviation of the 50 states and DC; "" for any other.
std::string W2StateCode(std::string_view state);

// What a state record's "other state data" (298-307) names of its locality: the locality's tax id;
// a Michigan city without one, by the city's name (its box 20 name less "RES" or "NONRES": "DETROIT"),
// so that each city's records say whose they are. Blank for other localities without an id.
std::string W2OtherStateData(std::string_view state, std::string_view taxId, std::string_view name);


// The smoke run's case: the demonstration year's file as W2REPORT.txt in the files folder.
std::function<void()> SmokeW2File(const std::string& filesFolder, std::string& error);

}  // namespace cvnpr

// Writes the electronic W-2 file of the setting whose id is in REPORTFILTER (PRLIM).
void PrintW2Mag();
