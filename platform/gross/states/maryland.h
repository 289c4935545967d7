// Maryland's withholding with its counties' local income tax: the Comptroller of Maryland's Employer
// Withholding Guide, percentage method (the 2025 guide as revised for H.B. 352, the latest found). The
// county's tax is figured on the state's own taxable amount and withheld with the state's tax as one
// amount, as the Comptroller's method and return take them. A whole method (methods.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/gross/states/methods.h"

namespace suite::pay {

// A county's local income tax line of a Maryland table: from Minimum (the annual taxable amount) the
// county's Rate (percent) applies; Amount is the county's number, its place in the choices of the MW507's
// "County of Residence" entry (certificates.cpp: 1 Allegany ... 25 Nonresident); BaseTax the county's
// published tax on the minimum (0: none, the slices are summed). A county with one rate has one line from
// 0; one taxing by brackets (Anne Arundel, Frederick) has a line a bracket, in each table its own.
inline constexpr std::uint8_t kTaxLineMarylandCounty = 120;
// Its kinds by name, as a table's "Edit Other Lines" offers them.
inline constexpr StateLineKind kMarylandLineKinds[] = {
    {kTaxLineMarylandCounty, "County income tax"}};

// The county's number on the employee's MW507 (0: none chosen, or a name the form does not list).
long marylandCountyNumber(const std::string& county);

// What the employee's table lacks for his MW507: no line of the county it names (a table keyed by hand
// before the program carried Maryland's counties); blank where nothing is missing.
std::string marylandMissing(const StateMethodInput& in);

// The period's state and county tax: the annual base less the table's standard deduction and the
// MW507's exemptions at the table's value, over the table's brackets and the county's lines alike;
// divided by the periods, to the cent. Without a county on the certificate, the state's tax alone; a
// county the table has no line of is answered missing (marylandMissing), and nothing figured.
StateAnswer marylandTax(const StateMethodInput& in);

}  // namespace suite::pay
