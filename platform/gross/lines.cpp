// The pay lines' earnings, and the timesheet line as the posting reads it.
#include "platform/gross/lines.h"

#include "platform/data/tables.h"
#include "platform/gross/deductions.h"
#include "platform/gross/figures.h"

namespace suite::pay {

using rt::Decimal;

long employeePayPeriods() {
  return PRE.PayPeriods.value().toInt() > 0 ? long(PRE.PayPeriods.value().toInt()) : 52;
}

void lineEarnings(const EntryInput& in, PayResult& r, std::vector<DedCalc>* oneTime) {
  const long periods = employeePayPeriods();
  for (const PayLine& l : in.lines) {
    switch (l.recordType) {
      case 1:
      case 2: {
        const double reg = l.regRate != 0 ? l.regRate : double(PRE.RegularRate);
        const double ovt = l.ovtRate != 0 ? l.ovtRate : double(PRE.OvertimeRate);
        const double prm = l.premiumRate != 0 ? l.premiumRate : double(PRE.PremiumRate);
        PayLineOut o;
        o.regRate = reg;
        o.ovtRate = ovt;
        o.premiumRate = prm;
        o.reg = figureMoney(l.regHours * Decimal::fromDouble(reg, 6));
        o.ovt = figureMoney(l.ovtHours * Decimal::fromDouble(ovt, 6));
        o.premium = figureMoney(l.premiumHours * Decimal::fromDouble(prm, 6));
        // A hand check's line states its pay: the amount, whatever its hours and rates give (a
        // user who may not see rates enters the amount alone). The regular earnings take what the
        // overtime and premium earnings leave of it.
        if (l.recordType == 2 && !l.amount.isZero() && l.amount != o.reg + o.ovt + o.premium) {
          if ((o.ovt + o.premium).sign() != 0 && o.ovt + o.premium <= l.amount) {
            o.reg = l.amount - o.ovt - o.premium;
          } else {
            o.reg = l.amount;
            o.ovt = o.premium = Decimal();
          }
        }
        r.lines.push_back(o);
        r.regHours += l.regHours;
        r.ovtHours += l.ovtHours;
        r.premiumHours += l.premiumHours;
        r.regEarnings += o.reg;
        r.ovtEarnings += o.ovt;
        r.premiumEarnings += o.premium;
        break;
      }
      case 6: {
        PayLineOut o;
        o.amount = !l.amount.isZero() ? l.amount : figureMoney(PRE.YearlySalary.value() / Decimal(periods));
        r.lines.push_back(o);
        r.regEarnings += o.amount;
        // The hours the salary was entered with are the check's hours, as an hourly line's are.
        r.regHours += l.regHours;
        r.ovtHours += l.ovtHours;
        r.premiumHours += l.premiumHours;
        break;
      }
      case 3:
      case 4: {
        PayLineOut o;
        o.amount = l.amount;
        r.lines.push_back(o);
        if (l.recordType == 4 || l.nonTaxable) r.nonTaxPay += l.amount;
        else r.otherPay += l.amount;
        break;
      }
      case 5: {
        r.lines.push_back(PayLineOut{});
        if (oneTime) oneTime->push_back(fixedDeduction(l.dedNumber, l.amount));
        break;
      }
      default:
        r.lines.push_back(PayLineOut{});
        break;
    }
  }
  r.gross = r.regEarnings + r.ovtEarnings + r.premiumEarnings + r.otherPay;
}

PayLine timesheetPayLine() {
  PayLine l;
  l.recordType = PRTD.RecordType;
  l.regHours = PRTD.RegHours.value();
  l.ovtHours = PRTD.OvtHours.value();
  l.premiumHours = PRTD.PremiumHours.value();
  l.amount = PRTD.Amount.value();
  l.regRate = PRTD.RegRate;
  l.ovtRate = PRTD.OvtRate;
  l.premiumRate = PRTD.PremiumRate;
  l.nonTaxable = PRTD.NonTaxable != 0;
  l.dedNumber = PRTD.DedNumber;
  l.wcId = PRTD.WCID.clip();
  l.wcState = PRTD.WCState.clip();
  l.liabId = PRTD.LiabID.clip();
  l.lbState = PRTD.LBState.clip();
  l.unempState = PRTD.UnempState.clip();
  l.certId = PRTD.CertID.clip();
  l.frTable = PRTD.FRTable;
  l.noFringes = PRTD.NoFringes != 0;
  l.sutaWithheld = PRTD.SUTAWithheld.value();
  l.wcWithheld = PRTD.WCWithheld.value();
  l.lbWithheld = PRTD.LBWithheld.value();
  return l;
}

}  // namespace suite::pay
