// The module's side of the report kit (platform/framework/report_run.h, report_settings.h): the frame's
// services handed to every report run, and the report switches kept in the module's globals.
//
//   cvnpr::UseReportKit();                               // once per report (installs what is blank)
//   fw::ReportOutput out = cvnpr::ReportOutputFromGlobals();
//   MyReport run(desc, out); run.Run();
//   cvnpr::StoreReportOutput(out);
#pragma once

#include <cstdint>

#include "platform/framework/report_run.h"

namespace cvnpr {

// Installs the frame's services in the report kit where none is installed yet: the display strings
// of "RIRORARO.INI", MakePageFileName, the PDF through PdfReport, the numbered warnings 35 and 36, the
// e-mailer (VEDIZUZOredove) and the export (REPORTEXPORT through RXQUEUE).
void UseReportKit();

// The module-wide switches shared by every report: "Generate PDF File" and "view PDF".
extern std::uint8_t GeneratePdfFlag;
extern std::uint8_t ViewPdfFlag;

// GLO:PRINTPREVIEW, GLO:PREVIEWZOOM, PDFFILENAME, EMAILME, EXPORTME, the module switches and the mail
// recipient (MM:TOADDRESS, MM:TONAME, MM:SUBJECT, the signed-on user's message text in USERFILE).
fw::ReportOutput ReportOutputFromGlobals();
void StoreReportOutput(const fw::ReportOutput& out);

// A settings form's "Edit List" button: the LIMLIST rows of the setting (settings table `table`, the
// list `listName`, "EmployeeID" for a list of employees) in their editor.
void EditLimitList(const char* table, const char* listName);
// A settings form's "User Defined" button: the employees' user-defined field values of the setting.
void EditLimitUserDefined(std::uint32_t limitId);

}  // namespace cvnpr
