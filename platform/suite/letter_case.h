// GETCASE: the letter-case setting of a name or description entry, kept per field key.
//
// GETCASE("DEFPRTT:TableName") stores "small text" (DEF), "CAPPRTT:TableName" Capitalized Text (CAP),
// "UPRPRTT:TableName" ALL CAPS (UPR), and each answers what it stored; GETCASE("000PRTT:TableName")
// answers the stored setting ("DEF", "CAP" or "UPR"), blank when none is stored. Settings are kept for
// the process and, when INIPATH names a folder, in "LetterCase.ini" there (section "Letter Case").
#pragma once

#include <string>
#include <string_view>

std::string GETCASE(std::string_view request);
