// The payment notice of a payables payment: the company's template filled with the payment's values
// and one detail line per invoice it paid.
#include <algorithm>
#include <string>
#include <vector>

#include "cvnpr/email/email.h"
#include "platform/data/globals.h"
#include "platform/data/tables/ledger.h"
#include "platform/data/tables/payables.h"
#include "platform/rt/picture.h"
#include "platform/rt/strings.h"
#include "platform/suite/edit_currency.h"

namespace cvnpr {
namespace {

struct VnInvoice {
  std::string number;
  long date = 0;
  rt::Decimal paid;
  std::string type;
};

std::string vnDate(long day) { return day ? rt::trim(rt::format(static_cast<long long>(day), "@d01")) : std::string(); }

}  // namespace

std::string VendorPaymentNotice(const EmailTemplate& t) {
  const std::uint32_t ledgerId = GLT.RecordID;
  const std::string check = GLT.CheckNo.clip();
  // The invoices the payment paid: its invoice-payment rows (by check number) that name its ledger
  // line, in invoice number and date order.
  std::vector<VnInvoice> invoices;
  bool creditCard = false;
  db::clear(APIP.file());
  APIP.CheckNumber = check;
  if (!check.empty() && db::set(APIP.KEYCHECKNUMBER, APIP.KEYCHECKNUMBER))
    while (db::next(APIP.file()) && APIP.CheckNumber.clip() == check) {
      if (APIP.GLTransID != ledgerId) continue;
      creditCard = APIP.PaymentType == 3;
      const APINVPMT_Record pay = APIP.record();
      API.InvoiceID = pay.InvoiceID;
      if (!db::get(API.KEYINVOICEID)) db::clear(API.file());
      invoices.push_back({API.InvoiceNumber.clip(), long(API.InvoiceDate), pay.AmountPaid.value(), API.InvoiceType.clip()});
    }
  std::stable_sort(invoices.begin(), invoices.end(), [](const VnInvoice& a, const VnInvoice& b) {
    return a.number != b.number ? a.number < b.number : a.date < b.date;
  });
  const std::string method = check.rfind("EFT", 0) == 0 ? "Electronic Funds Transfer"
                             : creditCard                 ? "credit card"
                                                          : "check number " + check;
  std::vector<std::string> values = {APV.ContactName.clip(),
                                     APV.Name.clip(),
                                     method,
                                     EDITCURRENCY(GLT.Amount.value(), "Amount", ""),
                                     vnDate(GLT.Date),
                                     "",
                                     "",
                                     "",
                                     COMPANYNAME.clip()};
  for (std::string& v : values) v = v.substr(0, 50);
  auto fill = [&](const std::string& text) { return FillEmailPlaceholders(text, values); };
  std::string s = APV.ContactName.clip().empty() && t.part[0].find("{ContactName}") != std::string::npos
                      ? std::string("To whom it may concern:")
                      : fill(t.part[0]);
  s += "\r\n\r\n" + rt::clip(fill(t.part[1])) + "\r\n";
  for (const VnInvoice& i : invoices) {
    values[5] = i.number.substr(0, 50);
    values[6] = vnDate(i.date);
    values[7] = EDITCURRENCY(i.paid, "Amount", "");
    s += "\r\n" + fill(i.type == "T" ? t.part[2] : t.part[3]);
  }
  s += "\r\n\r\n" + fill(t.part[4]);
  s += "\r\n\r\n" + fill(t.part[5]);
  return s.substr(0, 3000);
}

}  // namespace cvnpr
