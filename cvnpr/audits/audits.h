// The workers compensation and general liability audits: saved settings ("WC Audit" and "LB Audit"
// rows of PRLIMITS), their lists and forms, the dispatchers that describe a setting in parameter lines
// and start its report, and the reports themselves. The two kinds are one family: every piece is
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

// The smoke run's cases: a setting of the report type on the demonstration year, all lines.
std::function<void()> SmokeWCAuditState(const std::string& filesFolder, std::string& error);
std::function<void()> SmokeLBAuditState(const std::string& filesFolder, std::string& error);

}  // namespace cvnpr
