// The check stocks: each stock's layout as data (report template, bands per row, the bands the
// company options change) and the few values a stock works out per row.
#include <algorithm>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "cvnpr/checks/check_layout.h"
#include "cvnpr/checks/paycheck_run.h"
#include "platform/data/tables.h"
#include "platform/report/engine.h"
#include "platform/rt/strings.h"

namespace cvnpr {
namespace {

rt::Value stockField(const std::string& name) { return PRCP.file().fieldRef(name).get(); }
rt::Decimal stockDecimal(const std::string& name) { return stockField(name).toDecimal(); }

// The kind of a pay line: regular or overtime. Run lines are described "Regular ..." and "Overtime
// ..."; hand-check lines carry "R" and "O" alone. Anything else (vacation, sick, other pay, the
// totals) is neither.
char stockPayKind(const std::string& definition) {
  const std::string d = rt::clip(definition);
  if (d == "R" || d.rfind("Reg", 0) == 0) return 'R';
  if (d == "O" || d.rfind("Ove", 0) == 0) return 'O';
  return ' ';
}

// 9000 and 9000M: regular and overtime earnings and rates from pay lines 1 to 6; the multi-rate stub
// shows lines 1 to 5 split into regular and overtime hours and earnings with their rate.
void stock9000Values(const CheckLayoutRow&, report::Report& r) {
  rt::Decimal reg, ovt;
  for (int n = 1; n <= 6; ++n) {
    const std::string i = std::to_string(n);
    const char kind = stockPayKind(stockField("RateDefinition" + i).toString());
    const rt::Decimal pay = stockDecimal("Pay" + i);
    const rt::Decimal hours = stockDecimal("Hours" + i);
    const rt::Decimal regPay = kind == 'R' ? pay : rt::Decimal(), ovtPay = kind == 'O' ? pay : rt::Decimal();
    reg += regPay;
    ovt += ovtPay;
    if (n > 5) continue;
    r.setValue("REGEARNINGS" + i, regPay);
    r.setValue("OVTEARNINGS" + i, ovtPay);
    r.setValue("REGHOURS" + i, kind == 'R' ? hours : rt::Decimal());
    r.setValue("OVTHOURS" + i, kind == 'O' ? hours : rt::Decimal());
    r.setValue("RATE" + i, kind == ' ' ? rt::Decimal() : stockDecimal("Rate" + i));
  }
  r.setValue("REGEARNINGS", reg);
  r.setValue("OVTEARNINGS", ovt);
  const rt::Decimal regHours = PRCP.RegularHoursWTD.value(), ovtHours = PRCP.OvertimeHoursWTD.value();
  r.setValue("LOC:REGRATE", !reg.isZero() && !regHours.isZero() ? (reg / regHours).round(2) : rt::Decimal());
  r.setValue("LOC:OVTRATE", !ovt.isZero() && !ovtHours.isZero() ? (ovt / ovtHours).round(2) : rt::Decimal());
}

// 9001: "Premium" over the premium rate of employees who have one.
void stock9001Values(const CheckLayoutRow&, report::Report& r) {
  r.setValue("PREMIUM", PRE.PremiumRate == 0 ? std::string() : std::string("Premium"));
}

// ---- Laser stock: one check and two stubs a page, the check at the top, in the middle or at the
// bottom; the "Magnetic" codes print on blank stock with the company and bank block and the MICR line.

// "9085", "9039" or "9099": the family of a laser code ("" for none).
std::string laserFamily(const std::string& format) {
  static const char* const top[] = {"9085", "9085M", "9209", "9209M", "Magnetic", "Magnetic-M"};
  static const char* const middle[] = {"9039", "9039L", "9039M", "Magnetic-C", "MagneticMC"};
  static const char* const bottom[] = {"9099", "9099M", "Magnetic-B", "MagneticMB"};
  for (const char* c : top)
    if (format == c) return "9085";
  for (const char* c : middle)
    if (format == c) return "9039";
  for (const char* c : bottom)
    if (format == c) return "9099";
  return {};
}

bool laserMultiRate(const std::string& format) {
  return format == "9085M" || format == "9209M" || format == "Magnetic-M" || format == "9039M" ||
         format == "MagneticMC" || format == "9099M" || format == "MagneticMB";
}

// Every control named name (or, with prefix, whose name begins with it) in the given bands
// (none given: in every band).
template <class Fn>
void laserEachNamed(report::Report& r, const std::string& name, bool prefix, const std::vector<std::string>& bands,
                    Fn fn) {
  const report::ReportTemplate& t = r.layout();
  for (const report::Control& c : t.controls) {
    const std::string n = rt::upper(c.name);
    if (!(prefix ? n.rfind(name, 0) == 0 : n == name)) continue;
    const std::string band = rt::upper(t.bands[static_cast<std::size_t>(c.band)].name);
    if (!bands.empty() && std::find(bands.begin(), bands.end(), band) == bands.end()) continue;
    fn(c);
  }
}

void laserSetup(const CheckLayoutRow& row, report::Report& r) {
  const PaycheckRunState& run = PaycheckRun();
  const bool magnetic = row.format.find("Magnetic") != std::string::npos;
  // check numbers: the plain ones only; the voucher of the top family keeps its number on blank paper
  if (SYS.OmitCheckNumbers != 0) {
    std::vector<std::string> bands = {"CHECK9085", "VOIDCHECK9085", "CHECK9039", "CHECKVANTREL9039",
                                      "VOIDCHECK9039", "CHECK9099", "VOIDCHECK9099"};
    if (rt::clip(run.VoucherPaper) != "Blank") bands.push_back("DDEPCHECK9085");
    laserEachNamed(r, "CHECKNUMBER", false, bands, [&](const report::Control& c) { r.hide(c.number); });
  }
  if (row.pass == "Vouchers" && rt::clip(run.VoucherPaper) == "Blank")
    laserEachNamed(r, "STUBCONAME", false, {}, [&](const report::Control& c) { r.unhide(c.number); });
  if (row.format.compare(0, 4, "9209") == 0) {
    // the 9209 stock: the top family's fields higher up
    auto moveY = [&](const std::string& band, const std::string& use, int y) {
      const report::ReportTemplate& t = r.layout();
      const int b = t.findBand(band);
      if (b < 0) return;
      for (int ci : t.bands[static_cast<std::size_t>(b)].controls) {
        const report::Control& c = t.controls[static_cast<std::size_t>(ci)];
        if ((use[0] == '=' ? c.text == use.substr(1) : rt::upper(c.use) == rt::upper(use)) &&
            rt::upper(c.name).rfind("MAG", 0) != 0)
          r.setY(c.number, y);
      }
    };
    for (const char* band : {"CHECK9085", "VOIDCHECK9085", "DDEPCHECK9085"}) {
      moveY(band, "PRCP:CheckNumber", 70);
      moveY(band, "PRCP:CheckDate", 750);
      moveY(band, "PRCP:NetPayWTD", 750);
    }
    moveY("CHECK9085", "PRCP:NetAmountInWords", 1198);
    moveY("VOIDCHECK9085", "=VOID**VOID**VOID**VOID**", 938);
    moveY("DDEPCHECK9085", "=Non-Negotiable Direct Deposit Voucher For:", 1198);
  }
  // A paycheck run prints at the height its windows chose (Print Paychecks stores its choice before
  // each print action; the reprint window's choice serves the reprint only); the other jobs at the
  // company's stored height.
  const int height = SYS.LaserPrintHeight;
  if (!DECIMALVARIABLE.value().isZero() && height <= 2) PaycheckRun().PrintHeight = height == 0 ? "Normal" : height == 1 ? "Higher" : "Lower";
  if (magnetic) {
    laserEachNamed(r, "MAG", true, {}, [&](const report::Control& c) { r.unhide(c.number); });
    laserEachNamed(r, "CHECKNUMBER", false, {"CHECK9085", "CHECK9039", "CHECK9099"},
                   [&](const report::Control& c) { r.hide(c.number); });
    laserEachNamed(r, "STUBCONAME", false, {}, [&](const report::Control& c) { r.unhide(c.number); });
  }
  if (laserFamily(row.format) == "9099")
    for (const char* band : {"STUB", "PREMIUMSTUB", "MULTIRATESTUB"}) r.setHeight(r.find(band), 3250);
}

// The non-taxable column of the laser stubs: non-taxable pay and earned-income-credit payments.
void laserValues(const CheckLayoutRow&, report::Report& r) {
  const rt::Decimal eic = PRCP.EICWTD.value(), nonTax = PRCP.NonTaxableWTD.value();
  r.setValue("NT_EIC_WK", nonTax + eic);
  r.setValue("NT_EIC_YD", PRCP.NonTaxableYTD.value() + PRCP.EICYTD.value());
  r.setValue("NT_EIC_LABEL", std::string(eic.isZero()         ? "Non-Taxable"
                                         : nonTax.isZero()    ? "EIC Payments"
                                                              : "Non-Tax/EIC"));
}

// ---- Two-stub stock: one check and two stubs a sheet, in the frame of the laser layouts.

// The non-taxable column's caption and figures of the two-stub stubs.
void twoStubValues(const CheckLayoutRow&, report::Report& r) {
  const rt::Decimal eic = PRCP.EICWTD.value(), nonTax = PRCP.NonTaxableWTD.value();
  r.setValue("NT_EIC_WK", nonTax + eic);
  r.setValue("NT_EIC_YD", PRCP.NonTaxableYTD.value() + PRCP.EICYTD.value());
  r.setValue("NT_EIC_LABEL", std::string(eic.isZero() ? "NON-TAX" : nonTax.isZero() ? "EIC PMTS" : "NON-TAX/EIC"));
}

// order: the row's bands with "S" for the stub.
CheckLayoutDesc twoStubLayout(const char* procedure, const char* label, const char* plain, const char* multi,
                              std::vector<std::string> order) {
  CheckLayoutDesc d;
  d.procedure = procedure;
  d.label = label;
  d.formats = {plain, multi};
  d.userLog = true;
  d.printHeightSpace = true;
  d.pageBreakBand = true;
  d.railroadCaption = true;
  d.rateBands = {"MULTIRATESTUB"};
  d.rowValues = twoStubValues;
  const std::string multiCode = multi;
  d.rowBands = [order, multiCode](const CheckLayoutRow& row) {
    const std::string stub = row.format == multiCode ? "MULTIRATESTUB" : row.trackPremium ? "PREMIUMSTUB" : "STUB";
    std::vector<std::string> bands = order;
    for (std::string& b : bands)
      if (b == "S") b = stub;
    return bands;
  };
  return d;
}

// ---- 9085(NGN): the stub lists the check's pay by ledger account and its deductions with totals.

// A check number as stamped ("DD500", "7001") and as printed ("DD00500", "07001") compare equal.
std::string ngnCheckKey(const std::string& number) {
  const std::string n = rt::clip(number);
  std::size_t digits = 0;
  while (digits < n.size() && !(n[digits] >= '0' && n[digits] <= '9')) ++digits;
  std::size_t first = n.find_first_not_of('0', digits);
  return n.substr(0, digits) + (first == std::string::npos ? std::string() : n.substr(first));
}

// The stub's employee line on 9085(NGN): "(id) name", and the full social security number after two
// blanks whenever the company shows numbers on checks at all; the employee's own choice and the
// masked form play no part. The alignment sample keeps its line.
std::string ngnEmployeeLine(const CheckLayoutRow& row) {
  std::string line = PRCP.EmpNameNumberSSN.clip();
  if (row.mode == 1) return line;
  static const std::regex tail("  (?:[0-9]{3}|XXX)-(?:[0-9]{2}|XX)-[0-9]{4}$");
  line = std::regex_replace(line, tail, "");
  if (SYS.SSNOnCheck != 0) {
    std::string n = std::to_string(std::abs(static_cast<long long>(PRE.SSN)));
    if (n.size() < 9) n = std::string(9 - n.size(), '0') + n;
    line += "  " + n.substr(0, 3) + "-" + n.substr(3, 2) + "-" + n.substr(5);
  }
  return line.substr(0, std::min<std::size_t>(50, line.size()));
}

void ngnValues(const CheckLayoutRow& row, report::Report& r) {
  r.setValue("NAMENUMBERSSN", ngnEmployeeLine(row));
  for (int n = 1; n <= 12; ++n) {
    const std::string i = std::to_string(n);
    r.setValue("PTQDESC" + i, std::string());
    r.setValue("PTQAMOUNT" + i, rt::Decimal());
    r.setValue("DEDNAME" + i, std::string());
    r.setValue("DEDWK" + i, rt::Decimal());
  }
  // Deductions: the row's slots in their order, those without a current amount left out; the total
  // counts the deductions beyond the slots too.
  int line = 0;
  rt::Decimal deductions = PRCP.OtherDeductionsWTD.value();
  for (int n = 1; n <= 12; ++n) {
    const rt::Decimal wtd = stockDecimal("Deduction" + std::to_string(n) + "WTD");
    if (wtd.isZero()) continue;
    deductions += wtd;
    ++line;
    r.setValue("DEDNAME" + std::to_string(line), stockField("DeductionName" + std::to_string(n)).toString());
    r.setValue("DEDWK" + std::to_string(line), wtd);
  }
  if (line >= 1 && line <= 10) {
    r.setValue("DEDNAME" + std::to_string(line + 1), std::string("Total:"));
    r.setValue("DEDWK" + std::to_string(line + 1), deductions);
  }
  // Pay by ledger account: the detail lines of the run's transactions paid by this check, in the
  // order read (a hand check or the alignment check shows none).
  if (row.mode != 0) return;
  // the tables read here, opened for the row when the run has not opened them
  struct NgnTables {
    std::vector<db::File*> opened;
    NgnTables() {
      for (db::File* f : {&PRTR.file(), &PRDET.file(), &GLM.file()})
        if (!f->isOpen() && db::open(*f)) opened.push_back(f);
    }
    ~NgnTables() {
      for (db::File* f : opened) db::close(*f);
    }
  } tables;
  struct PayType {
    std::string account;
    rt::Decimal amount;
  };
  std::vector<PayType> list;
  std::vector<long> transactions;
  const std::string key = ngnCheckKey(PRCP.CheckNumber.clip());
  PRTR.EmployeeID = PRCP.EmployeeID;
  if (db::set(PRTR.KEYEMPLOYEEID, PRTR.KEYEMPLOYEEID))
    while (db::next(PRTR.file()) && PRTR.EmployeeID == PRCP.EmployeeID)
      if (PRTR.Paid == 2 && !PRTR.Voided && long(PRTR.CheckDate) == long(PRCP.CheckDate) &&
          ngnCheckKey(PRTR.CheckNo.clip()) == key)
        transactions.push_back(PRTR.TransID);
  for (long t : transactions) {
    PRDET.TransID = static_cast<std::int32_t>(t);
    if (db::set(PRDET.KEYTRANSID, PRDET.KEYTRANSID))
      while (db::next(PRDET.file()) && PRDET.TransID == t) list.push_back({PRDET.GLAccount.clip(), PRDET.Amount.value()});
  }
  rt::Decimal total;
  for (std::size_t i = 0; i < list.size(); ++i) {
    total += list[i].amount;
    if (i >= 12) continue;
    GLM.Account = list[i].account;
    // an account missing from the ledger shows its number
    const std::string description = db::get(GLM.KEYACCOUNT) ? GLM.Description.clip() : list[i].account;
    r.setValue("PTQDESC" + std::to_string(i + 1), description);
    r.setValue("PTQAMOUNT" + std::to_string(i + 1), list[i].amount);
  }
  if (!list.empty() && list.size() <= 11) {
    r.setValue("PTQDESC" + std::to_string(list.size() + 1), std::string("Total:"));
    r.setValue("PTQAMOUNT" + std::to_string(list.size() + 1), total);
  }
}

CheckLayoutDesc ngnLayout() {
  CheckLayoutDesc d;
  d.procedure = "PrintPRCkNigeria";
  d.label = "P433$REPORT";
  d.formats = {"9085(NGN)"};
  d.printHeightSpace = true;
  d.pageBreakBand = true;
  d.netPayPicture = "n$21.2";
  d.netPayBands = {"CHECK", "VOIDCHECK", "DDEPCHECK", "STUB"};
  d.rowValues = ngnValues;
  d.rowBands = [](const CheckLayoutRow&) { return std::vector<std::string>{"FACE", "STUB", "SEPARATOR", "STUB"}; };
  return d;
}

CheckLayoutDesc laserLayout() {
  CheckLayoutDesc d;
  d.procedure = "PrintPRLaser";
  d.label = "P322$REPORT";
  d.formats = {"9085", "9085M", "9209", "9209M", "Magnetic", "Magnetic-M", "9039", "9039L", "9039M", "Magnetic-C",
               "MagneticMC", "9099", "9099M", "Magnetic-B", "MagneticMB"};
  d.userLog = true;
  d.printHeightSpace = true;
  d.pageBreakBand = true;
  d.railroadCaption = true;
  d.checkNumberBands = {};  // by name in the set-up: the magnetic blocks keep theirs
  d.netPayPicture = "n$19.2";
  d.netPayBands = {"CHECK9085", "VOIDCHECK9085", "DDEPCHECK9085", "CHECK9039", "CHECKVANTREL9039",
                   "VOIDCHECK9039", "DDEPCHECK9039", "CHECK9099", "VOIDCHECK9099", "DDEPCHECK9099"};
  d.rateBands = {"MULTIRATESTUB"};
  d.setup = laserSetup;
  d.rowValues = laserValues;
  d.faceBand = [](const CheckLayoutRow& row) {
    const std::string family = laserFamily(row.format);
    if (row.face == "CHECK" && row.format == "9039L") return std::string("CHECKVANTREL9039");
    return row.face + family;
  };
  d.rowBands = [](const CheckLayoutRow& row) {
    const std::string family = laserFamily(row.format);
    const std::string stub = laserMultiRate(row.format) ? "MULTIRATESTUB" : row.trackPremium ? "PREMIUMSTUB" : "STUB";
    if (family == "9085") return std::vector<std::string>{"FACE", stub, "SEPARATOR", stub};
    if (family == "9039") return std::vector<std::string>{stub, "FACE", "SEPARATOR", stub};
    return std::vector<std::string>{stub, "SEPARATOR", stub, "FACE"};
  };
  return d;
}

// "9022M", "9025M": a multi-rate code has "M" after the stock's four digits.
bool stockMultiRate(const std::string& format) { return format.size() >= 5 && format[4] == 'M'; }

std::vector<CheckLayoutDesc> stockLayouts() {
  std::vector<CheckLayoutDesc> all;
  {
    CheckLayoutDesc d;
    d.procedure = "PrintPR9000";
    d.label = "P70$REPORT";
    d.formats = {"9000", "9000M"};
    d.stubBands = [](const CheckLayoutRow& row) {
      return std::vector<std::string>{row.format == "9000M" ? "MULTIRATESTUB" : "STUB"};
    };
    d.rowValues = stock9000Values;
    all.push_back(d);
  }
  {
    CheckLayoutDesc d;
    d.procedure = "PrintPR9001";
    d.label = "P89$REPORT";
    d.formats = {"9001"};
    d.ssnBands = {"STUB"};
    d.rowValues = stock9001Values;
    all.push_back(d);
  }
  {
    CheckLayoutDesc d;
    d.procedure = "PrintPR9002";
    d.label = "P108$REPORT";
    d.formats = {"9002"};
    d.checkFirst = true;
    all.push_back(d);
  }
  {
    CheckLayoutDesc d;
    d.procedure = "PrintPR9004M";
    d.label = "P185$REPORT";
    d.formats = {"9004M"};
    d.rateBands = {"STUB"};
    all.push_back(d);
  }
  {
    CheckLayoutDesc d;
    d.procedure = "PrintPR9020";
    d.label = "P127$REPORT";
    d.formats = {"9020"};
    d.stubBands = [](const CheckLayoutRow& row) {
      return std::vector<std::string>{row.trackPremium ? "PREMIUMSTUB" : "STUB"};
    };
    all.push_back(d);
  }
  {
    CheckLayoutDesc d;
    d.procedure = "PrintPR9022";
    d.label = "P146$REPORT";
    d.formats = {"9022", "9022M", "9025", "9025M"};
    d.checkFirst = true;
    d.checkNumberBands = {"CHECK", "VOIDCHECK", "CHECK9025", "VOIDCHECK9025"};
    d.netPayBands = {"CHECK", "VOIDCHECK", "DDEPCHECK", "CHECK9025", "VOIDCHECK9025", "DDEPCHECK9025"};
    d.faceBand = [](const CheckLayoutRow& row) { return row.format.rfind("9022", 0) == 0 ? row.face : row.face + "9025"; };
    d.stubBands = [](const CheckLayoutRow& row) {
      return std::vector<std::string>{stockMultiRate(row.format) ? "MULTIRATESTUB"
                                      : row.trackPremium         ? "PREMIUMSTUB"
                                                                 : "STUB"};
    };
    all.push_back(d);
  }
  {
    CheckLayoutDesc d;
    d.procedure = "PrintPR9024";
    d.label = "P165$REPORT";
    d.formats = {"9024", "9024M"};
    d.railroadCaption = true;
    d.rateBands = {"MULTIRATESTUB"};
    d.stubBands = [](const CheckLayoutRow& row) {
      return std::vector<std::string>{row.format == "9024M" ? "MULTIRATESTUB" : row.trackPremium ? "PREMIUMSTUB" : "STUB"};
    };
    all.push_back(d);
  }
  {
    CheckLayoutDesc d;
    d.procedure = "PrintPRCkCustom";
    d.label = "P258$REPORT";
    d.formats = {"Custom"};
    d.checkFirst = true;
    d.stubBands = [](const CheckLayoutRow& row) {
      return row.trackPremium ? std::vector<std::string>{"PREMIUMSTUB", "PREMIUMBOTTOMSTUB"}
                              : std::vector<std::string>{"STUB", "BOTTOMSTUB"};
    };
    all.push_back(d);
  }
  all.push_back(laserLayout());
  all.push_back(ngnLayout());
  all.push_back(twoStubLayout("PrintPR9099b", "P383$REPORT", "9099(b)", "9099M(b)", {"S", "SEPARATOR", "S", "FACE"}));
  all.push_back(twoStubLayout("PrintPR9085b", "P364$REPORT", "9085(b)", "9085M(b)", {"FACE", "S", "SEPARATOR", "S"}));
  all.push_back(twoStubLayout("PrintPR9039b", "P345$REPORT", "9039(b)", "9039M(b)", {"S", "FACE", "SEPARATOR", "S"}));
  return all;
}

}  // namespace

const CheckLayoutDesc* FindCheckLayout(const std::string& format) {
  static const std::vector<CheckLayoutDesc> layouts = stockLayouts();
  const std::string f = rt::clip(format);
  for (const CheckLayoutDesc& d : layouts)
    for (const std::string& code : d.formats)
      if (code == f) return &d;
  return nullptr;
}

}  // namespace cvnpr
