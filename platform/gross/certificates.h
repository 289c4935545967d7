// The employee's state withholding certificate (PREMPSTW4): what each state's own form asks, as data.
// A state's form descriptor says which of the certificate's generic entries its form has, how the form
// captions them and which values it allows; the employee's State form shows only those entries under
// those captions and refuses a value the form does not allow, naming the entry; the states unit reads
// the row of the state being figured. A state not described has the plain form: its exemptions, the
// additional withholding and "exempt" (a state whose tables value no exemption, Pennsylvania, the last
// two only). A filing status may name, beside each choice, the state's table it takes. A state's own unit extends its descriptor here (kCertificateForms
// in certificates.cpp) and reads the entries it needs from the StateCertificate.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/rt/decimal.h"

namespace suite::pay {

// The generic entries of the certificate, one per PREMPSTW4 field.
enum class CertificateField : std::uint8_t {
  FilingStatus,           // PRSC:FilingStatus: the state's own filing status (choices); Maryland's MW507:
                          // the county of residence
  Allowances1,            // PRSC:Allowances1 .. 3: counts of the kinds of allowance or exemption
  Allowances2,
  Allowances3,
  AnnualAmount,           // PRSC:AnnualAmount: an amount a year (0 or more)
  Percent,                // PRSC:Percent: an elected percent of the wages (choices; 0: none elected)
  RateLetter,             // PRSC:RateLetter: a rate table's letter (choices)
  AdditionalWithholding,  // PRSC:AdditionalWithholding: an amount each pay period (0 or more)
  Exempt,                 // PRSC:Exempt: no state income tax withheld
  ReducedWithholding,     // PRSC:ReducedWithholding: an amount each pay period withheld less (0 or more)
  AllocationPercent,      // PRSC:AllocationPercent: a nonresident's percent of his services in the state
                          // (0 to 100; 0: none given)
};

struct CertificateEntry {
  CertificateField field;
  std::string caption;               // as the state's form names the entry
  std::vector<std::string> choices;  // FilingStatus, RateLetter: the values allowed (blank is always allowed)
  // Beside each choice, the words the form gives it where the value kept is a code of it (Georgia's
  // "A" is "A. Single"); no list: the choices are the form's own words.
  std::vector<std::string> choiceTexts;
  // FilingStatus: beside each choice, the name of the state's carried withholding table the status
  // takes (blank, or no list: the status chooses no table and the employee's state row's table is figured).
  std::vector<std::string> tables;
  std::vector<double> percents;      // Percent: the percents allowed (0, none elected, is always allowed)
  long maxCount = 99;                // the counts: 0 to this
  bool counted = false;              // a count the common calculator values as the state's exemptions
  bool residentOnly = false;         // a claim only the state's own residents make (Missouri's MO W-4C)
  // The words shown for choice i (the form's text, else the choice itself).
  std::string choiceText(std::size_t i) const;
  // The choice a kept value is, letter case aside ("married (one income)" is "Married (one income)");
  // blank when the value is none of them.
  std::string choiceOf(std::string_view value) const;
};

struct StateCertificateForm {
  std::string state;  // "AZ"; blank: the plain form of a state not described
  std::string name;   // "Arizona"
  std::string form;   // the form's name as the state names it ("A-4"); blank: "Withholding Certificate"
  std::vector<CertificateEntry> entries;
  // Two entries of which the form takes one or the other (Iowa's line 6 in dollars, or an older
  // certificate's count of allowances): a certificate giving both is refused.
  std::vector<std::pair<CertificateField, CertificateField>> eitherOr;
  // The entry by which the state's own form claims what its certificate of nonresidence claims
  // (Kentucky's K-4 box 4, a resident of a reciprocal state): kept as the certificate of nonresidence
  // (PRSC:Nonresident) and captioned so; blank: the state's separate certificate (PRSTATE:NonresidentForm).
  std::string nonresidentCaption;
  // The form as the program takes it now (PRSC:FormRevision of a certificate kept by it): 0 until an
  // entry's meaning changed. Each change: a kept value of `field` (under an earlier revision) may hold
  // what the entry captioned `before` took and two entries now take apart: the field's own, and `moved`
  // (another entry's caption, or the form's nonresidentCaption). `agreement`: only a resident of a state
  // the state's reciprocal agreements cover could have meant `moved` (Kentucky's box 4).
  struct Change {
    int revision;
    CertificateField field;
    std::string before;
    std::string moved;
    bool agreement = false;
  };
  int revision = 0;
  std::vector<Change> changes = {};
  const CertificateEntry* entry(CertificateField f) const;
  bool has(CertificateField f) const { return entry(f) != nullptr; }
  // "the Arizona A-4" or "the withholding certificate": how a message names the form.
  std::string title() const;
};

// The form of `state` (its own, else the plain form): the program's own description, made once, read
// from no table or record buffer, so a caller may fill a buffer (PRSC) from it at any point.
const StateCertificateForm& stateCertificateForm(std::string_view state);

// One employee's certificate of one state, as kept in PREMPSTW4.
struct StateCertificate {
  std::string state;
  std::string filingStatus;
  long allowances[3] = {0, 0, 0};
  rt::Decimal annualAmount, percent;
  std::string rateLetter;
  rt::Decimal additional;
  rt::Decimal reduced;     // withheld less each pay period (Connecticut's CT-W4 line 3)
  rt::Decimal allocation;  // a nonresident's percent of his services in the state (New York's IT-2104.1)
  bool exempt = false;
  // The state's certificate of nonresidence is on file (PRSC:Nonresident): under the state's reciprocal
  // agreement with his state of residence it withholds nothing (residence.h).
  bool nonresident = false;
  // The revision of the state's form it was kept under (0: before the program numbered them).
  int revision = 0;
};

// The certificate in the PRSC buffer.
StateCertificate certificateOfRecord();
// Into the PRSC buffer (its employee and state are the caller's), kept under the revision of the state's form
// the program takes now (PRSC:FormRevision).
void certificateToRecord(const StateCertificate& c);

// A value the state's form does not allow: the entry and the message naming it (field Exempt and a
// blank message when every entry is allowed). Entries the form does not have are not looked at.
struct CertificateProblem {
  CertificateField field = CertificateField::Exempt;
  std::string message;
  explicit operator bool() const { return !message.empty(); }
};
// Besides the values each entry allows, an exempt certificate gives no additional withholding nor
// an elected percent: the forms offer exemption in place of those lines.
CertificateProblem certificateProblem(const StateCertificateForm& form, const StateCertificate& c);
// What of the kept certificate no check can be figured by: a count or an amount below 0 or above what
// the form allows (a choice the form no longer lists, or the exemption beside an amount, is the
// employee's form's to refuse: the posting figures the exemption, and the row's table for a status it
// does not know).
CertificateProblem certificateAmountProblem(const StateCertificateForm& form, const StateCertificate& c);

// What of a certificate kept under an earlier revision of its state's form cannot be carried over to one
// meaning: a kept value of an entry that held what two entries now hold apart (Kentucky's K-4 "Exempt
// (Box 1, 2, 3 or 4)" before box 4, the claim of nonresidence, was an entry of its own), named with both
// and where the clerk settles it; none where there is nothing in question or only one meaning is left (the
// K-4's exempt of an employee whose state of residence Kentucky's agreements do not cover was one of boxes
// 1 to 3, which is its meaning now). `agreementCovers`: whether the state's reciprocal agreements cover
// the employee's state of residence. The employee's state form keeps a certificate under the form's
// revision, which settles it.
CertificateProblem certificateKeptBeforeProblem(const StateCertificateForm& form, const StateCertificate& c,
                                                bool agreementCovers);

// The count of the state's exemptions the common calculator values (the form's counted entries).
// `fallback` (the employee's own state exemptions) where the form counts none.
rt::Decimal certificateExemptionCount(const StateCertificateForm& form, const StateCertificate& c,
                                      const rt::Decimal& fallback);

// The name of the withholding table the certificate's filing status takes on the state's form (blank:
// no status given, or the form's status names no table: the employee's state row's table is figured).
std::string certificateStatusTable(const StateCertificateForm& form, const StateCertificate& c);

// The percent the employee elected where the state's form has one (0: none elected).
rt::Decimal certificateElectedPercent(const StateCertificateForm& form, const StateCertificate& c);

// The amount a pay period the certificate has withheld less where the state's form has the entry (0: none).
rt::Decimal certificateReducedWithholding(const StateCertificateForm& form, const StateCertificate& c);

// The share of all his wages a nonresident's allocation (New York's IT-2104.1) gives the state where the
// state's form has the entry and he gave a percent: `allWages` at that percent, to the cent; none where he
// gave none (the state then withholds on the wages of its own lines).
std::optional<rt::Decimal> certificateAllocatedWages(const StateCertificateForm& form, const StateCertificate& c,
                                                     const rt::Decimal& allWages);

}  // namespace suite::pay
