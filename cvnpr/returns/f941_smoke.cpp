// The smoke run's cases of Form 941: each quarter of the demonstration year, its worksheet figures
// kept as "Form941-<year>Q<n>.json" in the files folder, and the return printed.
#include <string>

#include "cvnpr/checks/demo_year.h"
#include "cvnpr/returns/form941.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/rt/files.h"

namespace cvnpr {

std::string Form941JsonName() {
  return "Form941-" + std::to_string(ReturnFigures().MODYEAR) + "Q" + std::to_string(Form941().MODQUARTER) + ".json";
}

std::function<void()> SmokeForm941(int quarter, const std::string& filesFolder, std::string& error) {
  Form941Figures& f = Form941();
  ReturnCommon& c = ReturnFigures();
  db::clear(PRLIM.file());
  f.includeTaxDeferred = 0;
  Clear941Figures();
  const std::string phone = FillReturnHeader();
  c.MODYEAR = static_cast<std::uint16_t>(kDemoYear);
  c.DATESIGNED = QuarterEndDate(quarter, kDemoYear);
  c.SIGNERPHONE = phone;
  c.PRINTEDNAMETITLE = "Smoke Run";
  c.SIGNERTITLE = "Payroll Clerk";
  c.THIRDPARTYYES = "";
  f.MODQUARTER = static_cast<std::uint8_t>(quarter);
  if (!Calc941FromPayroll()) {
    error = "the demonstration year has no federal figures";
    return {};
  }
  Calc941Lines();
  f.MOD941_11 = f.MOD941_TOTAL.value();   // deposited in full (the tax after credits)
  Calc941Lines();
  // a difference the deposit check finds (line 7 holds the employee's fractions already), as "Proceed" puts it
  const DepositCheck d = Check941Deposits();
  if (d.kind == DepositCheck::Difference) {
    f.MOD941_7 = f.MOD941_7.value() + d.difference;
    f.MOD941_11 = f.MOD941_11.value() + d.difference;
    Calc941Lines();
  } else if (d.kind != DepositCheck::Fine) {
    error = "the deposit check refuses quarter " + std::to_string(quarter) + ": " + d.text;
    return {};
  }
  Prepare941ForPrint();
  REPORTFILTER = "";
  // the figures file is written as the return prints, as the worksheet leaves it
  return [file = rt::joinPath(filesFolder, Form941JsonName())] {
    std::string why;
    Form941Json().write(file, why);
    Print941();
  };
}

}  // namespace cvnpr
