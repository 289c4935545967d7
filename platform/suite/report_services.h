// Services of the misc module and the print preview component that report procedures and their saved
// settings call: the PDF e-mailer, the report export, the value-list editor of a saved setting,
// and currency text.
//
// They stand in for the suite's misc module and components with the least their callers rely on:
//   VEDIZUZOredove  sends the PDF by SMTP to the server of section "Email" of INIPATH\CVSetup.ini;
//   REPORTEXPORT    writes the lines of RXQUEUE (tab-separated columns) to a text file the user names
//                   (file dialog "Export Report"; default: the data folder, the report's name, ".txt");
//   BROWSELIMLISTUD edits the user-defined field conditions of a setting (JOBFIELD the owner's table,
//                   DECIMALVARIABLE its id, REPORTFILTER the list): a field number 1 to 15 and its value
//   UPDATELIMLIST   edits the LIMLIST rows of the setting in the PRLIMITS buffer (the GLLIMITS buffer
//                   when JOBFIELD is "GLLimits") and the list named in REPORTFILTER (owner file in
//                   JOBFIELD): a window of values with Add and Remove;
//   EDITCURRENCY    ("Amount", blank picture) the value as currency text ("$1,234.50").
#pragma once

#include <string>
#include <string_view>

#include "platform/rt/decimal.h"
#include "platform/suite/edit_currency.h"

// Sends the PDF; true when the server took the message. A failure is shown ("Email Not Sent").
bool VEDIZUZOredove(std::string_view pdfFile, std::string_view toAddress, std::string_view toName,
                    std::string_view subject, std::string_view message);
void REPORTEXPORT();
void UPDATELIMLIST();
void BROWSELIMLISTUD();

namespace suite {
// The file REPORTEXPORT wrote last ("" when none or cancelled).
std::string lastReportExport();
// The sender address of the report e-mails: AuthUser of section "Email" when it is an address, else
// "payroll@" + the server's host name.
std::string reportMailSender(std::string_view iniFile);
}  // namespace suite
