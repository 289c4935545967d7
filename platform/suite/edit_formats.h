// The misc module's formatters of phone numbers and postal codes, applied in place to an entry's text.
//
//   EDITPHONENUM("8015551234")  -> "(801) 555-1234"     EDITPHONENUM("5551234") -> "555-1234"
//   EDITZIPCODE("841011234")    -> "84101-1234"         EDITZIPCODE("K1A0B1")   -> "K1A 0B1"
//
//   EDITACCOUNTNUM(" 2140 ")   -> "2140        "       EDITACCOUNTNUM("ab-100")  -> "AB-100      "
//
// Text that is not a number of a known length (letters, extensions, other countries' numbers) is
// kept as typed, only trimmed; the checks that refuse a wrong form are PhoneNumberValid / ZipCodeValid.
#pragma once

#include <string>
#include <string_view>

std::string EDITPHONENUM(std::string_view phone);
std::string EDITZIPCODE(std::string_view zip);
// A ledger account as typed, in the suite's account form: outer blanks dropped, letters upper case,
// left-aligned in the 12 characters an account holds (longer text is cut).
std::string EDITACCOUNTNUM(std::string_view account);

namespace suite {
// A phone number is blank or holds 7, 10 or 11 (leading 1) digits besides separators ( ) - . + and
// blanks, optionally followed by an extension ("x123", "ext 12").
bool PhoneNumberValid(std::string_view phone);
// A postal code is blank, 5 or 9 US digits ("84101", "84101-1234") or a Canadian code ("K1A 0B1").
bool ZipCodeValid(std::string_view zip);
// An e-mail address is blank or one local part, "@", and a domain with a dot, without blanks.
bool EmailValid(std::string_view email);
}  // namespace suite
