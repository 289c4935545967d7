// The smoke run's case of Form 940: the demonstration year's return as the worksheet computes it,
// printed, with its figures in the files folder.
#include <string>

#include "cvnpr/checks/demo_year.h"
#include "cvnpr/returns/form940.h"
#include "platform/rt/files.h"

namespace cvnpr {

std::function<void()> SmokePrint940(const std::string& filesFolder, std::string& error) {
  FillReturnHeader();
  std::string title;
  if (!Calc940FromPayroll(kDemoYear, &title, &error)) return {};
  Form940Figures& f = Form940();
  // the states the year's wages were paid in: one on line 1a, several on Schedule A
  std::string only;
  int tagged = 0;
  for (const CreditReductionRow& r : CreditReductionQ())
    if (r.RQTAGGED == 1) ++tagged, only = r.RQSTATEID;
  f.PART1STATE = tagged == 1 ? only : "";
  f.PART1B = tagged > 1 ? "X" : "";
  // line 4's kinds, as the clerk ticks them: the health plans' deductions and the employer's health
  // and welfare fringe are fringe benefits, the 401(k) match and the pension and annuity funds
  // retirement
  f.PART2_4A = f.PART2_4C = f.EXEMPTPAYMENTS.isZero() ? "" : "X";
  f.CALENDARYEAR = std::to_string(kDemoYear);
  const std::string file = rt::joinPath(filesFolder, "Form940-" + std::to_string(kDemoYear) + ".json");
  // the figures are written as the return prints
  return [file, figures = Form940FiguresJson(kDemoYear)] {
    std::string why;
    figures.write(file, why);
    Print940();
  };
}

}  // namespace cvnpr
