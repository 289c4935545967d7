// Services of the misc module that the payroll batch windows call, as stand-ins:
//
//   GETCASE             see platform/suite/letter_case.h
//   EXTRACTIMAGEFILE    the document of the IMAGES row in the buffer as a file: its stored path in
//                       PDFFILENAME (blank when the file is gone). This stand-in stores no copies, so
//                       the path is the row's own file.
//   STOREIMAGEFILE      stores the file named by the IMAGES row just added: the row's own file is
//                       the stored document here, so there is nothing to copy.
#pragma once

#include <string>
#include <string_view>

#include "platform/suite/letter_case.h"

void EXTRACTIMAGEFILE();
void STOREIMAGEFILE();
