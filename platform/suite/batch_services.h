// Services of the misc module that the payroll batch windows call, as stand-ins:
//
//   GETCASE(text)       "000" + a field key answers the kept letter-case setting of that entry ("DEF",
//                       "CAP", "UPR", blank when none); "DEF", "CAP" or "UPR" + the key keeps one. The
//                       settings are the user's, kept in section "Letter Case" of INIPATH\Corvane.ini.
//   EXTRACTIMAGEFILE    the document of the IMAGES row in the buffer as a file: its stored path in
//                       PDFFILENAME (blank when the file is gone). This stand-in stores no copies, so
//                       the path is the row's own file.
//   STOREIMAGEFILE      stores the file named by the IMAGES row just added: the row's own file is
//                       the stored document here, so there is nothing to copy.
#pragma once

#include <string>
#include <string_view>

std::string GETCASE(std::string_view text);
void EXTRACTIMAGEFILE();
void STOREIMAGEFILE();
