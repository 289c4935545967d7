#include "cvnpr/compliance/compliance_lists.h"

#include "cvnpr/frame/user_rights.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/framework/report_settings.h"

namespace cvnpr {

void SetReportFilter(unsigned long id) { REPORTFILTER = std::to_string(id); }

int BrowseComplianceLimits(const ComplianceList& l) {
  fw::LimitsListDesc d;
  d.procedure = l.procedure;
  d.templateFile = l.templateFile;
  d.label = l.label;
  d.settings = &PRLIM.file();
  d.users = &USR.file();
  d.reportName = l.family;
  d.currentUser = USERID.clip();
  d.form = l.form;
  d.print = [&l](unsigned long id) {
    SetReportFilter(id);
    if (l.print) l.print(id);
  };
  d.printPreview = &GLO.PRINTPREVIEW;
  d.files = l.files;
  d.files.push_back(&ML.file());
  d.favourites = &ML.file();
  d.favouriteName = l.favouriteName;
  d.onlyLimitID = GLOBALREPORTLIMIT;
  d.buttons = l.buttons;
  return fw::BrowseLimits(d);
}

}  // namespace cvnpr
