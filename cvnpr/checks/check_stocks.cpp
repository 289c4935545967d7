// The check stocks: each stock's layout as data (report template, bands per row, the bands the
// company options change) and the few values a stock works out per row.
#include <string>
#include <vector>

#include "cvnpr/checks/check_layout.h"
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
