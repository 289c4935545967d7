// A company made from nothing, ready for its first payroll (cvnpr/setup/new_company.h says what it
// holds): the command --new-company and the desktop's new-company window share it.
//
//   host::NewCompanyText text{.name = "Smith Builders", .states = "KY=123456,CA"};
//   std::string error, said;
//   if (host::makeNewCompany("/srv/smith", text, said, error) != 0) ...
#pragma once

#include <iosfwd>
#include <string>

#include "host/passwords.h"

namespace host {

struct Options;

// What a person gives for a new company, as typed (UTF-8). `states` lists state codes separated by
// commas or blanks, each with its employer number after one "=" when known ("KY=123456, CA"); a
// Canadian company's are provinces ("ON=123456789RP0001"). `country` is "United States" (blank) or
// "Canada" ("US", "USA" and any letter case taken too). `locals` names localities the program carries
// (cvnpr/setup/carried_locals.h), separated by commas, each its state (one of `states`), "=" and its
// carried name or code ("IN=Marion County, MI=Detroit Res").
struct NewCompanyText {
  std::string name, address1, address2, city, state, zip, phone, federalId, states, country;
  std::string employees;   // the company's number of employees, digits (blank: not given)
  std::string locals;      // carried localities, "IN=Marion County, MI=Detroit Res"
};

// Makes the company in `folder` (the folder is made when missing; a folder holding company.server
// makes it on that server). Refused, with nothing made or changed: a folder longer than the program
// keeps, a folder that holds a company, a text the company cannot keep (a character outside its code
// page, too long), an unknown state (a province in a US company, a state in a Canadian one), a state
// with two "=", a locality the program does not carry for a state named (or named twice), a country other
// than the two, a number of employees that is not a whole number from 0 to 65535, a year whose federal
// tables the program does not carry. A
// failure while writing (a full disk, a folder that cannot be written) leaves nothing: what this call
// made is removed again. Answers 0 made (`said`: what the company holds and what to do next), 1
// refused or failed, 2 the text cannot be used (`error` says why).
// `first`, when given, is the company's first user, made with every right and his password; without
// it the first user to sign on is (and chooses his password then).
struct FirstUser {
  std::string id;
  Secret password;
};
int makeNewCompany(const std::string& folder, const NewCompanyText& text, std::string& said, std::string& error,
                   const FirstUser* first = nullptr);

// The desktop's new-company window ("NewCompany"): asks the company's country (United States or
// Canada), name, address, federal ID and its states (provinces) with their employer numbers, and makes the company on OK (a refusal is said in "Company
// Not Made" and the window keeps what was entered). True when the company was made, with `said` as
// makeNewCompany answers it; Cancel makes nothing.
bool askNewCompany(const std::string& folder, std::string& said);

// --new-company FOLDER with its options.
int newCompanyCommand(const Options& o, std::ostream& out, std::ostream& err);

}  // namespace host
