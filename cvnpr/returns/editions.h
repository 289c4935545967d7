// The editions of the federal forms: which revision of a form is in force for a payroll year is
// company setup (PRFORMREV rows, one per year and form, the published ones added when a company
// lacks them), and each revision this program can print has its line map, its mailing addresses and
// its printed layout here. A year without a row, or a row naming a revision this program does not
// print, is refused by name: nothing prints on a guessed edition.
#pragma once

#include <optional>
#include <string>

namespace cvnpr {

// The revision of a form ("941", "944", "940", "W2") in force for a year, from the company's rows;
// none when the company keeps no row for that year and form.
std::optional<std::string> FormRevisionOf(const std::string& form, int year);
// Adds the published revisions of every year the company keeps no row of (a year and form it has a
// row for is left alone); false when a row could not be written.
bool AddPublishedFormRevisions();

inline constexpr const char* kNoFormEditionTitle = "No Form Edition for the Year";
// The refusal of a year whose edition the company does not hold (or holds a revision this program
// cannot print): names the form, the year and, when there is one, the revision.
std::string NoFormEditionText(const std::string& form, int year, const std::string& revision = "");

// The layouts of Form 941 this program prints.
enum class F941Layout {
  Jan2016,   // lines 1 to 13, 14 the deposit schedule, 15 closed, 16 seasonal
  Mar2024,   // 11 research credit, 12 total after credits, 13 deposits, 14 balance due, 15 overpayment
             // (apply or refund), 16 deposit schedule, 17 closed, 18 seasonal
  Mar2026,   // as Mar2024, the overpayment as 15a to 15e (direct-deposit refund), the aggregate filer box
};

// A Form 941 edition: its revision, layout and the numbers its lines carry.
struct Form941Edition {
  std::string revision;           // "Rev. March 2026"
  F941Layout layout = F941Layout::Jan2016;
  const char* total = "10";       // the tax the deposits answer for (after credits where there are any)
  const char* credit = "";        // the research credit ("" where the edition has none)
  const char* deposits = "11";
  const char* balance = "12";
  const char* overpayment = "13";
  const char* schedule = "14";
  const char* closed = "15";
  const char* seasonal = "16";
  const char* report = "FORM941$REPORT";   // the report label printing it
  const char* footer = "Form 941 (Rev. 1-2016)";
  bool hasCredit() const { return *credit != 0; }
  bool directDeposit() const { return layout == F941Layout::Mar2026; }
};
// The edition of Form 941 for a year: none when the company holds no revision for it or holds one
// this program does not print.
std::optional<Form941Edition> Form941EditionOf(int year);

// The agency's address for Form 941 by the edition's "Where to file" table.
struct MailingAddress {
  std::string line1, line2, line3, city, state, zip;
};
MailingAddress Form941AddressFor(F941Layout layout, const std::string& state, int withPayment);

// ---- Form W-2 and W-3: the edition of each tax year (PRFORMREV rows of form "W2", revision "<year>").

// The W-2 layouts this program prints.
enum class W2Layout {
  Classic,   // boxes 1 to 20 with one box 14 "Other" (the years up to 2025)
  Y2026,     // box 14 split into 14a "Other" and 14b "Treasury tipped occupation code"; box 12 codes
             // TA, TP and TT
};
struct W2Edition {
  std::string revision;   // "2026"
  W2Layout layout = W2Layout::Classic;
  bool newCodes() const { return layout == W2Layout::Y2026; }
};
// The edition of Form W-2 (and its W-3) for a tax year; none when the company holds no edition for
// it or holds one this program does not print. The published ones are added when missing.
std::optional<W2Edition> W2EditionOf(int year);
// ---- Form 944 -------------------------------------------------------------------------------------

// The layouts of Form 944 this program prints (the form is revised every year).
enum class F944Layout {
  Y2015,   // lines 1 to 14: 8 deposits, 9a to 10 reserved, 11 balance, 12 overpayment, 13 months, 14 closed
  Y2024,   // 8 research credit, 9 total after credits, 10 deposits, 11 balance due, 12 overpayment (apply
           // or refund), 13 deposit schedule with the months, 14 closed
  Y2025,   // as Y2024, the overpayment as 12a to 12e (refund by direct deposit), the aggregate filer box
};

// A Form 944 edition: its revision, layout, the numbers its lines carry and how it prints.
struct Form944Edition {
  std::string revision;            // "2026"
  F944Layout layout = F944Layout::Y2015;
  const char* total = "7";         // the tax the deposits and the months answer for
  const char* credit = "";         // the research credit ("" where the edition has none)
  const char* deposits = "8";
  const char* overpayment = "12";
  const char* report = "F944$REPORT";
  const char* omb = "OMB No. 1545-2007";
  bool hasCredit() const { return *credit != 0; }
  bool directDeposit() const { return layout == F944Layout::Y2025; }
};
// The edition of Form 944 for a year: none when the company holds no revision for it or one this
// program does not print.
std::optional<Form944Edition> Form944EditionOf(int year);
// The agency's address for Form 944 by the edition's "Where to file" table.
MailingAddress Form944AddressFor(F944Layout layout, const std::string& state, int withPayment);

// ---- Form 940 -------------------------------------------------------------------------------------

// A Form 940 edition: from 2025 the overpayment is 15a to 15e (refund by direct deposit) and the
// return has an aggregate filers' box; the OMB number and the "Where to file" table are the edition's.
struct Form940Edition {
  std::string revision;            // "2026"
  bool directDeposit = false;
  const char* omb = "OMB No. 1545-0028";
  bool hasDirectDeposit() const { return directDeposit; }
};
std::optional<Form940Edition> Form940EditionOf(int year);
MailingAddress Form940AddressFor(const Form940Edition& edition, const std::string& state, int withPayment);

}  // namespace cvnpr
