// The check layouts: one frame that prints the check-print rows of one pass on one check stock,
// and per stock a description (its report template, the bands it prints per row and the company
// options it applies) with a few hooks for the values a stock works out per row.
//
// The frame (RunCheckLayout): the company options of the first SYSTEMS row are applied to the
// report (check numbers hidden on check and void-check faces, the currency's pictures, the social
// security number hidden, "RR Tax" for "FICA" on a railroad payroll), the pass's PDF is named
// ("Vouchers.pdf" for the "Vouchers" pass, else "Paychecks.pdf", below APPDATAFOLDER's "Tessaly"
// folder) and an older file of that name removed, CREATEPRCPRINT builds the rows, and every row is
// printed in stored order as its stub and its face (check, void check or direct-deposit voucher).
// The stocks' bands fill one page per row, so page n of the PDF belongs to row n. The pages are
// previewed (PREVIEWCHECKS) or printed, and written into the PDF whatever the preview did; the
// layout answers GLOBALRESPONSE 1.
//
// A face never carries what a bank could take for a valid check by mistake: a check whose amount
// does not fit its words line, or whose MICR line holds characters outside the E-13B set, is
// refused with a message and printed as a void check.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/rt/decimal.h"

namespace report {
class Report;
}

namespace cvnpr {

// What the hooks of a stock see of the row being printed.
struct CheckLayoutRow {
  int mode = 0;            // DECIMALVARIABLE: 0 paycheck run, 1 alignment test check, 3 hand check
  std::string format;      // the check format code of the run
  std::string face;        // "CHECK", "VOIDCHECK" or "DDEPCHECK" (before the stock renames it)
  bool trackPremium = false;  // the company's premium-time option
  std::string pass;        // "All", "Checks" or "Vouchers"
};

struct CheckLayoutDesc {
  std::string procedure;   // "PrintPR9000": the error manager's and the print job's name
  std::string label;       // "P70$REPORT" in "cvnpr$cvnprcheck"
  std::vector<std::string> formats;  // the check format codes it prints
  // The frame's switches that differ between the layout families.
  bool checkFirst = false;        // the face above the stub
  bool userLog = false;           // a "Print Paychecks PDF Creation" row in USERLOG per pass
  bool printHeightSpace = false;  // SPACE bands before each row by the run's PrintHeight
  bool pageBreakBand = false;     // the PAGEBREAK band after each row
  bool railroadCaption = false;   // "FICA" captions read "RR Tax" on a railroad payroll
  // Bands whose controls the company options change.
  std::vector<std::string> checkNumberBands{"CHECK", "VOIDCHECK"};     // check number hidden
  std::vector<std::string> netPayBands{"CHECK", "VOIDCHECK", "DDEPCHECK"};  // "n$17.2" currency picture
  std::vector<std::string> rateBands;   // Rate1..Rate12 take the "n$9.3B" currency picture
  std::vector<std::string> ssnBands;    // PRE:SSN hidden when the company hides it on stubs
  std::string netPayPicture = "n$17.2";  // the currency picture of the faces' amounts
  // The stub bands of a row, in printing order; default one "STUB".
  std::function<std::vector<std::string>(const CheckLayoutRow&)> stubBands;
  // The bands of a row in printing order, "FACE" standing for the face (default: the stubs and the
  // face in the order checkFirst says).
  std::function<std::vector<std::string>(const CheckLayoutRow&)> rowBands;
  // Set-up of the report for the run, after the company options (SYS holds the company record).
  std::function<void(const CheckLayoutRow&, report::Report&)> setup;
  // The band that prints a face on this stock (default: the face's own name).
  std::function<std::string(const CheckLayoutRow&)> faceBand;
  // Values worked out per row, set on the report before the row's bands print.
  std::function<void(const CheckLayoutRow&, report::Report&)> rowValues;
};

// The layout of a check format code; nullptr when none is built for it.
const CheckLayoutDesc* FindCheckLayout(const std::string& format);
// Prints one pass through a layout (GLOBALRESPONSE 1 on return).
void RunCheckLayout(const CheckLayoutDesc& layout);

// Why a check face may not print ("" when it may): its amount does not fit the words line (or the
// amount box), or, on a face that prints the MICR line, the line holds characters outside E-13B.
std::string CheckFaceRefusal(const std::string& checkNumber, const rt::Decimal& netPay, bool withDollars,
                             const std::string& micrLine, bool printsMicr);

}  // namespace cvnpr
