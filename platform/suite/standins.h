// Windows for what the sibling modules keep and a company of its own needs before its first payroll:
// the company record, the ledger's accounts and fiscal periods, the job cost module's jobs and the
// equipment module's pieces of equipment. Each writes its sibling table as that module would (the
// fields the payroll module reads, nothing more). The lists are the sibling pickers themselves
// (pickers.h) opened to browse: Insert, Change and Delete run the form below; GLOBALREQUEST 4 makes
// them pick, as the payroll windows call them.
//
// Only a user who holds the company's setup right edits them (USR:ManageUsers, the right of the
// company's administrator, who sets up users too): others browse and pick, and Insert, Change and
// Delete answer "Access Denied"; Company Information opens read-only.
#pragma once

#include <cstdint>
#include <string>

void UpdateCompanyInfo();     // Company Information: the company record (SYSTEMS), made on OK when missing
void BrowseGLAccounts();      // Ledger Accounts (BROWSEGLMASTER opened to browse)
void UpdateGLAccount();       // one GLMASTER row: account, description, type
void BrowseFiscalPeriods();   // Fiscal Years and Periods (BROWSEGLFISCAL opened to browse)
void UpdateFiscalPeriod();    // one GLFISCAL row: its label, description, quarter, open or closed
void BrowseJobs();            // Jobs (BROWSEJCHEADER opened to browse)
void UpdateJob();             // one JCHEADER row: job, name, state, locality, certified, active, closed
void BrowseEquipment();       // Equipment (BROWSEEQHEADER opened to browse)
void UpdateEquipment();       // one EQHEADER row: equipment, description, unit, rate, active
void BrowseJobCostCodes();    // Job Cost Codes (BROWSEJCCOST opened to browse)
void UpdateJobCostCode();     // one JCCOST row: job, cost code with its type letter, name, inactive
void BrowseEquipmentCategories();   // Equipment Cost Categories (BROWSEEQCOST opened to browse)
void UpdateEquipmentCategory();     // one EQCOST row (equipment, category, meter) and the category's EQCODE name

namespace suite {

// Blank when the signed-on user may change the company's setup; else the refusal's text (a user removed
// from the company meanwhile is told that).
std::string SetupRightRefusal();
// False (after "Access Denied" with the refusal) when the signed-on user may not.
bool SetupRightOk();

// The ledger account types (GLM:AccountType): "A" asset, "L" liability, "Q" equity, "I" income, "E"
// expense; the text shown for a code (blank for none).
std::string AccountTypeText(const std::string& code);

}  // namespace suite
