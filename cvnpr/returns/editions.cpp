// The editions of the federal forms by year (PRFORMREV) and the Form 941 editions this program prints.
#include "cvnpr/returns/editions.h"

#include <algorithm>
#include <iterator>

#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/framework/file_manager.h"
#include "platform/rt/strings.h"

namespace cvnpr {
namespace {

struct PublishedRevision {
  int year;
  const char* form;
  const char* revision;
};

// The revisions the agency published for each year. Years before 2024 keep the 941 layout this
// program has always printed for them.
constexpr PublishedRevision kPublished[] = {
    {2011, "941", "Rev. January 2016"}, {2012, "941", "Rev. January 2016"}, {2013, "941", "Rev. January 2016"},
    {2014, "941", "Rev. January 2016"}, {2015, "941", "Rev. January 2016"}, {2016, "941", "Rev. January 2016"},
    {2017, "941", "Rev. January 2016"}, {2018, "941", "Rev. January 2016"}, {2019, "941", "Rev. January 2016"},
    {2020, "941", "Rev. January 2016"}, {2021, "941", "Rev. January 2016"}, {2022, "941", "Rev. January 2016"},
    {2023, "941", "Rev. January 2016"}, {2024, "941", "Rev. March 2024"},   {2025, "941", "Rev. March 2025"},
    {2026, "941", "Rev. March 2026"},
    // Form CT-1, an annual form named by its year: 2011 and 2012 the ten-line layout from before the
    // Additional Medicare Tax lines; 2024 and 2025 the eighteen-line layout without the leave and
    // retention credit lines of 2020 to 2023. The years between have no layout here.
    {2011, "CT-1", "2011"}, {2012, "CT-1", "2012"}, {2024, "CT-1", "2024"}, {2025, "CT-1", "2025"},
};

bool HasRow(int year, const char* form) {
  db::clear(PRFRV.file());
  PRFRV.Year = static_cast<std::uint16_t>(year);
  PRFRV.Form = form;
  return db::get(PRFRV.KEYYEARFORM);
}

}  // namespace

bool AddPublishedFormRevisions() {
  bool ok = true;
  fw::access(PRFRV.file()).Open();
  for (const PublishedRevision& p : kPublished) {
    if (HasRow(p.year, p.form)) continue;
    db::clear(PRFRV.file());
    PRFRV.Year = static_cast<std::uint16_t>(p.year);
    PRFRV.Form = p.form;
    PRFRV.Revision = p.revision;
    if (!db::add(PRFRV.file())) ok = false;
  }
  fw::access(PRFRV.file()).Close();
  return ok;
}

std::optional<std::string> FormRevisionOf(const std::string& form, int year) {
  AddPublishedFormRevisions();
  std::optional<std::string> out;
  if (year <= 0 || year >= 65536) return out;
  fw::access(PRFRV.file()).Open();
  if (HasRow(year, form.c_str())) out = rt::trim(PRFRV.Revision.clip());
  fw::access(PRFRV.file()).Close();
  if (out && out->empty()) out.reset();
  return out;
}

std::string NoFormEditionText(const std::string& form, int year, const std::string& revision) {
  const std::string name = form == "W2" ? "Form W-2" : "Form " + form;
  if (!revision.empty())
    return "The company names " + name + " (" + revision + ") for " + std::to_string(year) +
           ",|an edition this program cannot print.|Nothing is printed on another edition.";
  return "The company holds no edition of " + name + " for " + std::to_string(year) +
         ":|the form's revision for that year is needed before its return can be printed.";
}

std::optional<Form941Edition> Form941EditionOf(int year) {
  const std::optional<std::string> revision = FormRevisionOf("941", year);
  if (!revision) return std::nullopt;
  Form941Edition e;
  e.revision = *revision;
  if (*revision == "Rev. January 2016") return e;
  if (*revision != "Rev. March 2024" && *revision != "Rev. March 2025" && *revision != "Rev. March 2026")
    return std::nullopt;
  e.layout = *revision == "Rev. March 2026" ? F941Layout::Mar2026 : F941Layout::Mar2024;
  e.total = "12";
  e.credit = "11";
  e.deposits = "13";
  e.balance = "14";
  e.overpayment = e.layout == F941Layout::Mar2026 ? "15a" : "15";
  e.schedule = "16";
  e.closed = "17";
  e.seasonal = "18";
  e.report = e.layout == F941Layout::Mar2026 ? "FORM941R26$REPORT" : "FORM941R24$REPORT";
  e.footer = *revision == "Rev. March 2024"   ? "Form 941 (Rev. 3-2024)"
             : *revision == "Rev. March 2025" ? "Form 941 (Rev. 3-2025)"
                                              : "Form 941 (Rev. 3-2026)";
  return e;
}

MailingAddress Form941AddressFor(F941Layout layout, const std::string& state, int withPayment) {
  const std::string s = rt::upper(rt::trim(state));
  const auto in = [&s](const auto& list) { return std::find(std::begin(list), std::end(list), s) != std::end(list); };
  if (layout == F941Layout::Jan2016) {
    static const char* const eastern[] = {"CT", "DE", "DC", "FL", "GA", "IL", "IN", "KY", "ME", "MD", "MA", "MI", "NH",
                                          "NJ", "NY", "NC", "OH", "PA", "RI", "SC", "TN", "VT", "VA", "WV", "WI"};
    if (in(eastern))
      return withPayment ? MailingAddress{"Internal Revenue Service", "P.O. Box 804522", "Cincinnati, OH 45280-4522",
                                          "Cincinnati", "OH", "45280-4522"}
                         : MailingAddress{"Department of the Treasury", "Internal Revenue Service",
                                          "Cincinnati, OH 45999-0005", "Cincinnati", "OH", "45999-0005"};
    return withPayment ? MailingAddress{"Internal Revenue Service", "PO Box 37941", "Hartford, CT 06176-7941",
                                        "Hartford", "CT", "06176-7941"}
                       : MailingAddress{"Department of the Treasury", "Internal Revenue Service",
                                        "Ogden, UT 84201-0005", "Ogden", "UT", "84201-0005"};
  }
  // the "Where to file" table of the 2024 to 2026 instructions
  static const char* const kansasCity[] = {"CT", "DE", "DC", "GA", "IL", "IN", "KY", "ME", "MD", "MA", "MI", "NH",
                                           "NJ", "NY", "NC", "OH", "PA", "RI", "SC", "TN", "VT", "VA", "WV", "WI"};
  static const char* const ogden[] = {"AL", "AK", "AZ", "AR", "CA", "CO", "FL", "HI", "ID", "IA", "KS", "LA", "MN", "MS",
                                      "MO", "MT", "NE", "NV", "NM", "ND", "OK", "OR", "SD", "TX", "UT", "WA", "WY"};
  if (in(kansasCity))
    return withPayment ? MailingAddress{"Internal Revenue Service", "P.O. Box 806532", "Cincinnati, OH 45280-6532",
                                        "Cincinnati", "OH", "45280-6532"}
                       : MailingAddress{"Department of the Treasury", "Internal Revenue Service",
                                        "Kansas City, MO 64999-0005", "Kansas City", "MO", "64999-0005"};
  if (in(ogden))
    return withPayment ? MailingAddress{"Internal Revenue Service", "P.O. Box 932100", "Louisville, KY 40293-2100",
                                        "Louisville", "KY", "40293-2100"}
                       : MailingAddress{"Department of the Treasury", "Internal Revenue Service",
                                        "Ogden, UT 84201-0005", "Ogden", "UT", "84201-0005"};
  // no legal residence or principal place of business in any state (a blank state too)
  return withPayment ? MailingAddress{"Internal Revenue Service", "P.O. Box 932100", "Louisville, KY 40293-2100",
                                      "Louisville", "KY", "40293-2100"}
                     : MailingAddress{"Internal Revenue Service", "P.O. Box 409101", "Ogden, UT 84409", "Ogden", "UT",
                                      "84409"};
}

}  // namespace cvnpr
