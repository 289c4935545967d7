// The workers compensation and general liability audits: saved settings ("WC Audit" and "LB Audit"
// rows of PRLIMITS), their lists and forms, the dispatchers that describe a setting in parameter lines
// and start its report, and the reports themselves. The two kinds are one family: each procedure is
// written once and takes its codes, rates, wages and texts from the kind's policy (audit_kind.h).
// What each PRLIMITS field means for an audit setting: README.md.
#pragma once

#include <functional>
#include <string>

// Workers compensation audit.
void BrowseWCAuditLimits();
void UpdateWCAuditLimits();
void PRINTWCSERVER();
void PrintWCAuditState();
void PrintWCAuditJob();
void PrintWCAuditEmployee();
void PrintWCAuditEmployee6();
void PrintWCAuditOverEmployee();
void PrintWCAuditOverJob();

// General liability audit.
void BrowseLBAuditLimits();
void UpdateLBAuditLimits();
void PRINTLBSERVER();
void PrintLBAuditState();
void PrintLBAuditJob();
void PrintLBAuditEmployee();
void PrintLBAuditOverEmployee();
void PrintLBAuditOverJob();

namespace cvnpr {

// The smoke run's case of an audit report: a setting of the kind ("WC Audit" or "LB Audit") and report
// type (1 to 5; the month version with `months`) on the demonstration year, printed by its dispatcher.
// The audits by employee cover the year's first quarter, the others the whole year.
std::function<void()> SmokeAudit(bool workersComp, int reportType, bool months, std::string& error);

}  // namespace cvnpr
