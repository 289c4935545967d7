// New Jersey's withholding by the rate table of the employee's NJ-W4: its line 3 letter (A to E), else
// the rate of its filing status (Single and Married Separate: A; Married Joint, Head of Household and
// Qualifying Widow(er): B). Registered in methods.cpp for "NJ". Tests: `GrossNewJersey`.
//
// The state's own lines of a New Jersey table (brackets.h, kTaxLineStateOwnFirst and above), one set a
// rate table: Minimum the annual taxable wages from which the line applies, Rate its percent, BaseTax the
// table's published tax on its minimum. Rate A is the table's own brackets (type 0), or lines of
// kTaxLineNewJerseyRateA where the table keeps them.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/gross/states/methods.h"

namespace suite::pay {

inline constexpr std::uint8_t kTaxLineNewJerseyRateA = 100;  // Rate A's brackets (else the table's own)
inline constexpr std::uint8_t kTaxLineNewJerseyRateB = 101;  // Rate B's brackets
inline constexpr std::uint8_t kTaxLineNewJerseyRateC = 102;  // Rate C's brackets
inline constexpr std::uint8_t kTaxLineNewJerseyRateD = 103;  // Rate D's brackets
inline constexpr std::uint8_t kTaxLineNewJerseyRateE = 104;  // Rate E's brackets
// Its kinds by name, as a table's "Edit Other Lines" offers them.
inline constexpr StateLineKind kNewJerseyLineKinds[] = {
    {kTaxLineNewJerseyRateA, "Rate A bracket"},
    {kTaxLineNewJerseyRateB, "Rate B bracket"},
    {kTaxLineNewJerseyRateC, "Rate C bracket"},
    {kTaxLineNewJerseyRateD, "Rate D bracket"},
    {kTaxLineNewJerseyRateE, "Rate E bracket"}};

// The rate table's letter the certificate asks for: its line 3 letter, else its filing status's; blank
// where it names neither (or there is no certificate).
char newJerseyRateLetter(const StateCertificate* certificate);

// The period's tax: the annual wages less the allowances (the table's exemption value each), over the
// brackets of the certificate's rate table, to the cent. The common method's (by the table's own
// brackets) where the table keeps no lines of rates B to E, or the certificate names no rate.
StateAnswer newJerseyTax(const StateMethodInput& in);

}  // namespace suite::pay
