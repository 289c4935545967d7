#include "cvnpr/union/union_reports.h"
void PrintPRWeeklyUnionSummary() {}
void PrintPRUnionReportByFringe() {}
