// The demonstration company's user-designed layouts, one for each report.
#include "cvnpr/designed/demo_layouts.h"

#include "cvnpr/frame/kept_path.h"

#include <initializer_list>

#include "cvnpr/checks/demo_year.h"
#include "cvnpr/designed/designed_reports.h"
#include "platform/data/globals.h"
#include "platform/report/designer.h"
#include "platform/rt/files.h"
#include "platform/rt/strings.h"

namespace cvnpr {
namespace {

const char* const kPage = " paper(8500,11000) at(500,1200,7500,9300) font(\"Arial\",9)";

// A column heading of the page header: its text over the column at x, w (right: over figures).
struct Heading {
  const char* text;
  int x, w;
  bool right = false;
};

std::string pageHead(const char* type, const std::string& title, const std::string& rest,
                     std::initializer_list<Heading> headings) {
  std::string head = std::string("report Layout") + kPage + " title(\"" + title + "\") type(\"" + type + "\")" +
                     rest + "\n" +
                     "  header at(500,500,7500,650)\n"
                     "    string @s40 use(?CompanyName) at(0,0,3500,200) font(\"Arial\",10,bold)\n"
                     "    text \"" + title + "\" at(0,220,3500,200) font(\"Arial\",10,bold)\n";
  for (const Heading& h : headings)
    head += "    text \"" + std::string(h.text) + "\" at(" + std::to_string(h.x) + ",450," + std::to_string(h.w) +
            ",200) font(\"Arial\",8,bold)" + (h.right ? " right" : "") + "\n";
  return head +
         "  footer at(500,10550,7500,200)\n"
         "    text \"Page\" at(6500,0,400,200)\n"
         "    string @n4 pageno at(6900,0,500,200) right\n";
}

std::string year() { return std::to_string(kDemoYear); }

}  // namespace

const std::vector<DemoLayout>& DemoLayouts() {
  static const std::vector<DemoLayout> layouts = {
      {"Employee List.rpt", PrintEmployeeListFM,
       pageHead("PrintEmployeeListFM", "Employees and Notes", " order(\"PRE:LastName, PRE:FirstName, NOTE:Date\")",
                {{"No.", 0, 500, true}, {"Name", 600, 2200}, {"Phone", 2900, 1300}, {"Note Date", 4300, 800},
                 {"Note", 5200, 2300}}) +
           "  detail Detail at(,,7500,200)\n"
           "    string @n_5 use(?PRE:EmployeeID) at(0,0,500,200) right\n"
           "    string @s30 use(?PRE:FullName) at(600,0,2200,200)\n"
           "    string @s20 use(?PRE:Phone) at(2900,0,1300,200)\n"
           "    string @d1 use(?NOTE:Date) at(4300,0,800,200)\n"
           "    string @s20 use(?NOTE:Heading) at(5200,0,2300,200)\n"
           "end\n"},
      {"Local Earnings.rpt", PrintLocalEarningsFM,
       pageHead("PrintLocalEarningsFM", "Local Earnings " + year(),
                " filter(\"PRPL:EarningsYear = " + year() + "\") order(\"PRPL:LocalityID, PRE:LastName\")",
                {{"Locality / Employee", 0, 2700}, {"Local Wages", 3000, 1400, true}, {"Local Tax", 4600, 1400, true}}) +
           "  break ByLocality by(PRPL:LocalityID)\n"
           "    header LocalityHeader at(,,7500,300)\n"
           "      string @s5 use(?PRPL:LocalityID) at(0,50,600,200) font(\"Arial\",9,bold)\n"
           "      string @s20 use(?PRLO:LocalName) at(700,50,2500,200) font(\"Arial\",9,bold)\n"
           "    detail Detail at(,,7500,200)\n"
           "      string @s30 use(?PRE:FullName) at(200,0,2500,200)\n"
           "      string @n12.2 use(?PRPL:YTDLocalGross) at(3000,0,1400,200) right\n"
           "      string @n12.2 use(?PRPL:YTDLocalTax) at(4600,0,1400,200) right\n"
           "    footer LocalityFooter at(,,7500,300)\n"
           "      text \"Total\" at(200,0,1000,200) font(\"Arial\",9,bold)\n"
           "      string @n12.2 sum(PRPL:YTDLocalGross) reset(group) at(3000,0,1400,200) right\n"
           "      string @n12.2 sum(PRPL:YTDLocalTax) reset(group) at(4600,0,1400,200) right\n"
           "  end\n"
           "end\n"},
      {"State Earnings.rpt", PrintStateEarningsFM,
       pageHead("PrintStateEarningsFM", "State Earnings " + year(),
                " filter(\"PRPS:EarningsYear = " + year() + "\") order(\"PRPS:StateID, PRE:LastName\")",
                {{"State / Employee", 0, 2700}, {"State Wages", 3000, 1400, true}, {"State Tax", 4600, 1400, true}}) +
           "  break ByState by(PRPS:StateID)\n"
           "    header StateHeader at(,,7500,300)\n"
           "      string @s2 use(?PRPS:StateID) at(0,50,600,200) font(\"Arial\",9,bold)\n"
           "      string @s20 use(?PRS:StateName) at(700,50,2500,200) font(\"Arial\",9,bold)\n"
           "    detail Detail at(,,7500,200)\n"
           "      string @s30 use(?PRE:FullName) at(200,0,2500,200)\n"
           "      string @n12.2 use(?PRPS:YTDStateGross) at(3000,0,1400,200) right\n"
           "      string @n12.2 use(?PRPS:YTDStateTax) at(4600,0,1400,200) right\n"
           "    footer StateFooter at(,,7500,300)\n"
           "      text \"Total\" at(200,0,1000,200) font(\"Arial\",9,bold)\n"
           "      string @n12.2 sum(PRPS:YTDStateGross) reset(group) at(3000,0,1400,200) right\n"
           "      string @n12.2 sum(PRPS:YTDStateTax) reset(group) at(4600,0,1400,200) right\n"
           "  end\n"
           "end\n"},
      {"Federal Earnings.rpt", PrintFedEarningsFM,
       pageHead("PrintFedEarningsFM", "Federal Earnings " + year(),
                " filter(\"PRP:EarningsYear = " + year() + "\") order(\"PRE:LastName, PRE:FirstName\")",
                {{"Employee", 0, 2300}, {"Federal Wages", 2400, 1200, true}, {"Federal Tax", 3700, 1200, true},
                 {"Social Security", 5000, 1200, true}, {"Medicare", 6300, 1200, true}}) +
           "  detail Detail at(,,7500,200)\n"
           "    string @s30 use(?PRE:FullName) at(0,0,2300,200)\n"
           "    string @n12.2 use(?PRP:YTDFedGross) at(2400,0,1200,200) right\n"
           "    string @n12.2 use(?PRP:YTDFedTax) at(3700,0,1200,200) right\n"
           "    string @n12.2 use(?PRP:YTDSocialSecurity) at(5000,0,1200,200) right\n"
           "    string @n12.2 use(?PRP:YTDMedicare) at(6300,0,1200,200) right\n"
           "end\n"},
      {"Earnings Detail.rpt", PrintEarningsDetailFM,
       pageHead("PrintEarningsDetailFM", "Earnings Detail",
                " filter(\"PRTR:Paid = 1 AND PRTR:EmployeeID <= 3\")"
                " order(\"PRTR:EmployeeID, PRTR:CheckDate, PRTR:TransID\")",
                {{"Type", 200, 1000}, {"Job", 1300, 1000}, {"Hours", 2400, 900, true},
                 {"Amount", 3400, 1200, true}, {"Net Pay", 4700, 1200, true}}) +
           "  break ByCheck by(PRTR:TransID)\n"
           "    header CheckHeader at(,,7500,300)\n"
           "      string @s30 use(?PRE:FullName) at(0,50,2300,200) font(\"Arial\",9,bold)\n"
           "      string @s15 use(?PRTR:CheckNo) at(2400,50,1200,200)\n"
           "      string @d1 use(?PRTR:CheckDate) at(3700,50,1000,200)\n"
           "    detail Detail at(,,7500,200)\n"
           "      string @s11 use(?PRDET:DetailType) at(200,0,1000,200)\n"
           "      string @s10 use(?PRDET:JobID) at(1300,0,1000,200)\n"
           "      string @n-10.2 use(?PRDET:RegHours) at(2400,0,900,200) right\n"
           "      string @n12.2 use(?PRDET:Amount) at(3400,0,1200,200) right\n"
           "    footer CheckFooter at(,,7500,300)\n"
           "      text \"Gross\" at(200,0,1000,200)\n"
           "      string @n12.2 sum(PRDET:Amount) reset(group) at(3400,0,1200,200) right\n"
           "      string @n12.2 use(?PRTR:NetPay) at(4700,0,1200,200) right\n"
           "  end\n"
           "end\n"},
  };
  return layouts;
}

std::string DemoLayoutFolder() { return rt::joinPath(DATAPATH.clip(), "Reports"); }

bool InstallDemoLayouts(const std::string& folder, std::string& error) {
  const std::string native = rt::nativePath(folder);
  if (!rt::isFolder(native) && !rt::makeFolder(native)) {
    error = "The layout folder " + folder + " cannot be made";
    return false;
  }
  for (const DemoLayout& l : DemoLayouts())
    if (!rt::writeFileAtomic(rt::nativePath(rt::joinPath(folder, l.file)), l.text)) {
      error = "The layout " + rt::joinPath(folder, l.file) + " cannot be written";
      return false;
    }
  return true;
}

std::function<void()> SmokeDesignedLayout(std::size_t index, const std::string& pdf, std::string& error) {
  const DemoLayout& l = DemoLayouts().at(index);
  const std::string folder = DemoLayoutFolder();
  if (!rt::fileExists(rt::nativePath(rt::joinPath(folder, l.file))) && !InstallDemoLayouts(folder, error)) return {};
  // the company's folder, of any length, is not handed to the designer's globals: the layouts' folder
  // is kept relative to it
  const KeptPath kept = KeepPath(folder, FRB::REPORTSEARCHPATH.size());
  if (!kept.fits) {
    error = PathTooLongText(folder, kept, FRB::REPORTSEARCHPATH.size(), {.kind = "folder", .keeper = "the report designer"});
    return {};
  }
  FRB::REPORTSEARCHPATH = kept.kept;
  FRB::REPORTFILENAME = l.file;
  FRB::REPORTEDITACTION = 0;
  FRB::USESAVEDDEVMODE = 0;
  return [procedure = l.procedure, pdf] {
    DesignedPdfInstead() = pdf;
    procedure();
    DesignedPdfInstead().clear();
  };
}

}  // namespace cvnpr
