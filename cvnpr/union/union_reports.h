// The union reports: the month-end union report (detail, summary, by fringe), the weekly union report,
// the union transaction listing and the fringe benefit listing, with their lists of saved settings and
// their settings forms. Windows and reports are the source module "cvnpr$cvnprunrpt".
#pragma once

// Lists of saved settings ("Month-End Union Report", "Weekly Union Report", "Union Transaction
// Listing", "Fringe Benefit Listings").
void BrowsePRUnionReportLimits();
void BrowsePRWeeklyUnionReportLimits();
void BrowsePRUnTransListLimits();
void BrowseFringeBenefitListingLimits();
// Their settings forms (GLOBALREQUEST 1 insert, 2 change, 3 delete, 6 view).
void UpdatePRUnionReportLimits();
void UpdatePRWeeklyUnionReportLimits();
void UpdatePRUnTransListLimits();
void UpdateFringeBenefitListingLimits();

// The reports: each prints from the setting whose id is written in REPORTFILTER.
void PRINTPRUNIONSERVER();          // the month-end setting's summary or detail report
void PrintPRUnionReport();          // "Union Detail Report"
void PrintPRUnionSummary();         // "Union Labor Summary"
void PrintPRUnionReportByFringe();  // the month-end report by fringe
void PrintPRWeeklyUnionSummary();   // "Weekly Union Report"
void PrintPRUnTran();               // "Union Transaction Edit Listing"
void PrintPRFringe();               // "Union Fringe Listing"
