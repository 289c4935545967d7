// The shared run of the employee listings, labels and cards: a setting run of the report kit over the
// saved settings, with the page header values, the parameter lines and the module's PDF defaults.
#pragma once

#include <string>
#include <vector>

#include "platform/framework/report_run.h"
#include "platform/rt/decimal.h"

namespace report {
class Report;
}

namespace cvnpr {

class ListingRun : public fw::SettingReportRun {
 public:
  ListingRun(const char* procedure, const char* label, fw::ReportOutput& out, unsigned long id, std::string pdf);

  void OpenReport(report::Report& r) override;
  void NothingToPrint(std::string& title, std::string& text) override;

 protected:
  // The export head, the parameter lines (footer and export) of a list.
  void StartList(report::Report& r, const std::string& headingRow = {});
  // Names the report after the setting in the buffer (its title, else what its PDF file is called:
  // "Employee Listing"): the preview's title bar, the print job and a print spooled to a file.
  void TitleBySetting(report::Report& r) const;
  std::vector<std::string> limits_;

 private:
  std::string documentName_;   // the PDF file's name without its folder and ".pdf"
};

// The setting id held in REPORTFILTER (0 when it holds no number).
unsigned long ListingSettingId();
fw::ReportOutput ListingOutput();
void StoreListingOutput(const fw::ReportOutput& out);
void UseListingKit();
// Runs a listing body on the module's report switches.
template <class Body>
void RunListing(bool offerExport) {
  UseListingKit();
  fw::ReportOutput out = ListingOutput();
  out.offerExport = offerExport;
  Body run(out, ListingSettingId());
  run.Run();
  StoreListingOutput(out);
}

// Export cells.
std::string ExportAmount(const rt::Decimal& v, const char* picture = "@n-15.2");
std::string ExportReal(double v, const char* picture = "@n-14.2");
std::string ExportDate(long d);
std::string Cells(const std::vector<std::string>& cells);

// The employee's picture of `type` "Employee" (its photograph) written out to a file; blank when there
// is none or it cannot be had. PDFFILENAME is kept as it was.
std::string EmployeePhotoFile(unsigned long employeeId);
// The logo of an ID card setting written out; blank when there is none.
std::string SettingLogoFile(unsigned long limitId);

}  // namespace cvnpr
