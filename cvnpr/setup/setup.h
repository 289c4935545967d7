// The payroll setup's procedures: the federal settings (United States and Canada), the federal
// settings file's comparison window, the withholding tax tables and their lookups, the states and
// provinces. Lists and forms take GLOBALREQUEST and answer GLOBALRESPONSE as every window does.
#pragma once

#include <string>

#include "platform/gross/rates.h"

void UpdatePRFed();                 // the company's United States federal settings
void UpdatePRFedTax();              // one federal withholding table ("Single" or "Married")
void UpdatePRFedBrowseDownload();   // the federal settings file's differences
void BrowsePRFedYear();             // the federal rates and wage bases of each payroll year
void UpdatePRFedYear();             // one year's federal rates and wage bases (PRFY; Insert proposes the next year)
void UpdatePRTaxTbl();              // a state's or province's withholding table (PRS holds the state)
void UpdatePRTaxItm();              // one Oregon bracket line with its deductible federal tax
void UpdateCTExemptions();          // the Connecticut exemption lines of the table in PRTT
void UpdateCTCredits();             // the Connecticut personal tax credit lines of the table in PRTT
void UpdateCTAddBacks();            // the Connecticut phase-out add-back lines of the table in PRTT
void UpdateCTRecaptures();          // the Connecticut benefit recapture lines of the table in PRTT
void UpdateNYWholeAmounts();        // the New York whole-amount lines of the table in PRTT
void UpdateStateOwnLines();         // the lines of the state's own kinds (type 20 and above) of the table in PRTT
void UpdateOKSpecial();             // the Oklahoma settings of the table in PRTT (kept in the buffer)
void BrowsePRTaxTabl();             // the tables of the owner in REPORTFILTER (a picker with request 4)
void UpdatePRState();               // one state (PRS); its OK refreshes the timesheet lines' rates
void UpdatePRProvince();            // one Canadian province (PRS) with its one tax table
void UpdatePRStateAddWC();          // the additional hourly workers compensation in the PRS buffer
void UpdatePRStateProgram();        // one insurance program (PRSTPROG) of the state in the PRS buffer
void BrowsePRState();               // the states (provinces for a Canadian company); the state picker
void BrowsePRProvince();            // the provinces
void UpdatePRFedCanada();           // the company's Canadian federal settings
void UpdatePRProvLines(int type);   // the surtax (5), health premium (6) or tax reduction (7) lines of the province's table in PRTT
void BrowsePRUnTabl();              // the union wage tables picker (PRUT holds the pick)
namespace fw {
class RelationManager;
}

namespace cvnpr {

// The company record (SYS) the federal settings forms edit, opened and read: null when it could not
// be (the message shown, GLOBALRESPONSE cancelled); otherwise the caller closes it after the form.
fw::RelationManager* OpenFederalSettingsRecord();

// The name a state or province code stands for ("OS" "Overseas", "NT" "Northwest Terr."); "" unknown.
const char* StateNameOf(const std::string& code);

// Adds the demo company's payroll setup to the current database (rows already there stay); false
// with the runtime's error set when a row cannot be added.
bool FillDemoSetup();

// Audit area of the federal settings form and of the federal rates and wage bases of each year.
inline constexpr const char* kFederalLogArea = "Setup Payroll Federal Taxes";

// The menu text of BrowsePRFedYear, a list, so on the host's "Lists" menu: where a message that asks
// for a year's federal figures sends the clerk (posting's among them).
inline constexpr const char* kFederalYearsCaption = suite::pay::kFederalYearsMenuText;

}  // namespace cvnpr
