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
    // Form 944 is revised every year; years before 2024 keep the 2015 layout this program has always
    // printed for them
    {2011, "944", "2015"}, {2012, "944", "2015"}, {2013, "944", "2015"}, {2014, "944", "2015"},
    {2015, "944", "2015"}, {2016, "944", "2015"}, {2017, "944", "2015"}, {2018, "944", "2015"},
    {2019, "944", "2015"}, {2020, "944", "2015"}, {2021, "944", "2015"}, {2022, "944", "2015"},
    {2023, "944", "2015"}, {2024, "944", "2024"}, {2025, "944", "2025"}, {2026, "944", "2026"},
    // Form 940 likewise; years before 2025 keep the layout built for them (line 15 with its two boxes)
    {2011, "940", "2024"}, {2012, "940", "2024"}, {2013, "940", "2024"}, {2014, "940", "2024"},
    {2015, "940", "2024"}, {2016, "940", "2024"}, {2017, "940", "2024"}, {2018, "940", "2024"},
    {2019, "940", "2024"}, {2020, "940", "2024"}, {2021, "940", "2024"}, {2022, "940", "2024"},
    {2023, "940", "2024"}, {2024, "940", "2024"}, {2025, "940", "2025"}, {2026, "940", "2026"},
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

// The agency's "Where to file" tables. On the older table (Forms 941 and 944 before 2024, Form 940
// before 2025) the eastern states file in Cincinnati and the others in Ogden, or in Hartford with a
// payment; on the newer one the states file in Kansas City or Ogden. Without a payment a return goes
// to the Department of the Treasury at the center's ZIP code with the form's own extension.
constexpr const char* kEasternStates[] = {"CT", "DE", "DC", "FL", "GA", "IL", "IN", "KY", "ME", "MD", "MA", "MI", "NH",
                                          "NJ", "NY", "NC", "OH", "PA", "RI", "SC", "TN", "VT", "VA", "WV", "WI"};
constexpr const char* kKansasCityStates[] = {"CT", "DE", "DC", "GA", "IL", "IN", "KY", "ME", "MD", "MA", "MI", "NH",
                                             "NJ", "NY", "NC", "OH", "PA", "RI", "SC", "TN", "VT", "VA", "WV", "WI"};
constexpr const char* kOgdenStates[] = {"AL", "AK", "AZ", "AR", "CA", "CO", "FL", "HI", "ID", "IA", "KS", "LA", "MN", "MS",
                                        "MO", "MT", "NE", "NV", "NM", "ND", "OK", "OR", "SD", "TX", "UT", "WA", "WY"};

template <class List>
bool StateIn(const std::string& state, const List& list) {
  return std::find(std::begin(list), std::end(list), state) != std::end(list);
}

MailingAddress IrsBox(const char* box, const char* city, const char* state, const std::string& zip) {
  return {"Internal Revenue Service", box, std::string(city) + ", " + state + " " + zip, city, state, zip};
}

MailingAddress TreasuryAt(const char* city, const char* state, const std::string& zip) {
  return {"Department of the Treasury", "Internal Revenue Service", std::string(city) + ", " + state + " " + zip,
          city, state, zip};
}

// The older table: the payment boxes of Cincinnati and Hartford are the form's own.
MailingAddress OlderWhereToFile(const std::string& state, int withPayment, const std::string& extension,
                                const MailingAddress& cincinnatiBox, const MailingAddress& hartfordBox) {
  const std::string s = rt::upper(rt::trim(state));
  if (StateIn(s, kEasternStates))
    return withPayment ? cincinnatiBox : TreasuryAt("Cincinnati", "OH", "45999-" + extension);
  return withPayment ? hartfordBox : TreasuryAt("Ogden", "UT", "84201-" + extension);
}

// The newer table: with a payment the Kansas City states pay to kansasCityBox and every other
// employer to otherBox; without one an employer in no state (a blank state too) files in Ogden's box.
MailingAddress NewerWhereToFile(const std::string& state, int withPayment, const std::string& extension,
                                const MailingAddress& kansasCityBox, const MailingAddress& otherBox) {
  const std::string s = rt::upper(rt::trim(state));
  if (StateIn(s, kKansasCityStates))
    return withPayment ? kansasCityBox : TreasuryAt("Kansas City", "MO", "64999-" + extension);
  if (withPayment) return otherBox;
  if (StateIn(s, kOgdenStates)) return TreasuryAt("Ogden", "UT", "84201-" + extension);
  return IrsBox("P.O. Box 409101", "Ogden", "UT", "84409");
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
  if (layout == F941Layout::Jan2016)
    return OlderWhereToFile(state, withPayment, "0005", IrsBox("P.O. Box 804522", "Cincinnati", "OH", "45280-4522"),
                            IrsBox("PO Box 37941", "Hartford", "CT", "06176-7941"));
  // the "Where to file" table of the 2024 to 2026 instructions
  return NewerWhereToFile(state, withPayment, "0005", IrsBox("P.O. Box 806532", "Cincinnati", "OH", "45280-6532"),
                          IrsBox("P.O. Box 932100", "Louisville", "KY", "40293-2100"));
}

// ---- Form W-2 and W-3

namespace {

// Form W-2 is revised every year and named by its year. The years this program has printed keep the
// layout they were printed on; 2026 splits box 14 and adds box 12 codes TA, TP and TT.
constexpr int kFirstW2Year = 2000, kLastW2Year = 2026, kFirstW2026Layout = 2026;

void AddPublishedW2Revisions() {
  fw::access(PRFRV.file()).Open();
  for (int year = kFirstW2Year; year <= kLastW2Year; ++year) {
    if (HasRow(year, "W2")) continue;
    db::clear(PRFRV.file());
    PRFRV.Year = static_cast<std::uint16_t>(year);
    PRFRV.Form = "W2";
    PRFRV.Revision = std::to_string(year);
    db::add(PRFRV.file());
  }
  fw::access(PRFRV.file()).Close();
}

}  // namespace

std::optional<W2Edition> W2EditionOf(int year) {
  AddPublishedW2Revisions();
  const std::optional<std::string> revision = FormRevisionOf("W2", year);
  if (!revision) return std::nullopt;
  int printed = 0;
  try {
    std::size_t used = 0;
    printed = std::stoi(*revision, &used);
    if (used != revision->size()) return std::nullopt;
  } catch (...) {
    return std::nullopt;
  }
  if (printed < kFirstW2Year || printed > kLastW2Year) return std::nullopt;
  W2Edition e;
  e.revision = *revision;
  e.layout = printed >= kFirstW2026Layout ? W2Layout::Y2026 : W2Layout::Classic;
  return e;
}

// ---- Form 944 -------------------------------------------------------------------------------------

std::optional<Form944Edition> Form944EditionOf(int year) {
  const std::optional<std::string> revision = FormRevisionOf("944", year);
  if (!revision) return std::nullopt;
  Form944Edition e;
  e.revision = *revision;
  if (*revision == "2015") return e;
  if (*revision != "2024" && *revision != "2025" && *revision != "2026") return std::nullopt;
  e.layout = *revision == "2024" ? F944Layout::Y2024 : F944Layout::Y2025;
  e.credit = "8";
  e.total = "9";
  e.deposits = "10";
  e.overpayment = e.layout == F944Layout::Y2025 ? "12a" : "12";
  e.report = e.layout == F944Layout::Y2025 ? "F944R25$REPORT" : "F944R24$REPORT";
  e.omb = "OMB No. 1545-0029";
  return e;
}

MailingAddress Form944AddressFor(F944Layout layout, const std::string& state, int withPayment) {
  if (layout == F944Layout::Y2015)
    return OlderWhereToFile(state, withPayment, "0044", IrsBox("P.O. Box 804522", "Cincinnati", "OH", "45280-4522"),
                            IrsBox("PO Box 37940", "Hartford", "CT", "06176-7944"));
  // the "Where to file" table of the editions from 2024: the states of Form 941's table, Form 944's
  // own ZIP code extension without a payment
  return NewerWhereToFile(state, withPayment, "0044", IrsBox("P.O. Box 806532", "Cincinnati", "OH", "45280-6532"),
                          IrsBox("P.O. Box 932100", "Louisville", "KY", "40293-2100"));
}

// ---- Form 940 -------------------------------------------------------------------------------------

std::optional<Form940Edition> Form940EditionOf(int year) {
  const std::optional<std::string> revision = FormRevisionOf("940", year);
  if (!revision) return std::nullopt;
  Form940Edition e;
  e.revision = *revision;
  if (*revision == "2024") {
    // the form of 2024 itself carries the OMB number of the employment tax returns; the earlier years
    // printed on this layout keep the number their own forms carried
    if (year >= 2024) e.omb = "OMB No. 1545-0029";
    return e;
  }
  if (*revision != "2025" && *revision != "2026") return std::nullopt;
  e.directDeposit = true;
  e.omb = "OMB No. 1545-0029";
  return e;
}

MailingAddress Form940AddressFor(const Form940Edition& edition, const std::string& state, int withPayment) {
  if (!edition.hasDirectDeposit())
    return OlderWhereToFile(state, withPayment, "0046", IrsBox("P.O. Box 804521", "Cincinnati", "OH", "45280-4521"),
                            IrsBox("PO Box 37940", "Hartford", "CT", "06176-7940"));
  // from 2025: Kansas City or Ogden without a payment, one Louisville box with one
  const MailingAddress louisville = IrsBox("P.O. Box 932000", "Louisville", "KY", "40293-2000");
  return NewerWhereToFile(state, withPayment, "0046", louisville, louisville);
}

}  // namespace cvnpr
