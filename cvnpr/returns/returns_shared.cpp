// The values and services the federal return worksheets share.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "cvnpr/returns/returns.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/framework/file_manager.h"
#include "platform/report/engine.h"
#include "platform/rt/errors.h"
#include "platform/rt/files.h"
#include "platform/rt/ini.h"
#include "platform/rt/safefiles.h"
#include "platform/rt/strings.h"

namespace cvnpr {

using rt::Decimal;

ReturnCommon& ReturnFigures() {
  static ReturnCommon figures;
  return figures;
}

std::string FillReturnHeader() {
  fw::access(SYS.file()).Open();
  db::clear(SYS.file());
  const bool found = db::set(SYS.file()) && db::next(SYS.file());
  if (!found) db::clear(SYS.file());
  ReturnCommon& c = ReturnFigures();
  c.MODCOMPANYNAME = SYS.CompanyName.clip();
  c.MODTRADENAME = "";
  c.MODADDRESS = SYS.Address1.clip();
  c.MODADDRESS2 = SYS.Address2.clip();
  c.MODCITY = SYS.City.clip();
  c.MODSTATE = SYS.State.clip();
  c.MODZIP = SYS.Zip.clip();
  c.MODEMPLOYERID = SYS.FedTaxID.clip();
  std::string phone = SYS.Phone.clip();
  fw::access(SYS.file()).Close();
  return phone.substr(0, 14);
}

void PrintReturnHeader(report::Report& r) {
  const ReturnCommon& c = ReturnFigures();
  r.setValue("MODCOMPANYNAME", c.MODCOMPANYNAME.clip());
  r.setValue("MODTRADENAME", c.MODTRADENAME.clip());
  r.setValue("MODADDRESS", c.MODADDRESS.clip());
  r.setValue("MODADDRESS2", c.MODADDRESS2.clip());
  r.setValue("MODCITY", c.MODCITY.clip());
  r.setValue("MODSTATE", c.MODSTATE.clip());
  r.setValue("MODZIP", c.MODZIP.clip());
  r.setValue("MODEMPLOYERID", c.MODEMPLOYERID.clip());
}

std::string EmployerIdDigits(const std::string& typed) {
  std::string digits;
  for (char c : rt::clip(typed))
    if (c >= '0' && c <= '9') digits += c;
  return digits;
}

std::string RefuseRefundAccount(const std::string& line, const std::string& routing, const std::string& accountType,
                                const std::string& account) {
  const auto digits = [](const std::string& t) {
    return !t.empty() && std::all_of(t.begin(), t.end(), [](unsigned char ch) { return ch >= '0' && ch <= '9'; });
  };
  if (routing.empty() || account.empty() || rt::trim(accountType).empty())
    return "A refund is paid by direct deposit only: lines " + line + "c to " + line +
           "e need the routing number, the type of account|and the account number.";
  if (routing.size() != 9 || !digits(routing)) return "Line " + line + "c, the routing number, must be nine digits.";
  if (accountType != "C" && accountType != "S") return "Line " + line + "d, the type of account, must be checking or savings.";
  if (!digits(account) || account.size() > 17)
    return "Line " + line + "e, the account number, must be digits only (up to 17).";
  return "";
}

Decimal PaycheckLiability() {
  return PRTR.Federal.value() + PRTR.SSWithheld.value() + PRTR.SSAccrued.value() + PRTR.MCWithheld.value() +
         PRTR.MCAccrued.value();
}

bool PaycheckCounts() { return PRTR.Paid == 1 && long(PRTR.CheckDate) > 0; }

ReturnPaycheck PaycheckOf() {
  ReturnPaycheck p;
  p.checkDate = PRTR.CheckDate;
  p.federal = PRTR.Federal.value();
  p.ssWithheld = PRTR.SSWithheld.value();
  p.mcWithheld = PRTR.MCWithheld.value();
  p.ssWages = PRTR.SSWages.value();
  p.mcWages = PRTR.MCWages.value();
  return p;
}

ShareRates ShareRatesOf(const ReturnRates& r) {
  return ShareRates{r.socialSecurity, r.employeeSocialSecurity, r.medicare, r.employeeMedicare};
}

std::map<long, Decimal> PaydayLiabilities(const std::vector<ReturnPaycheck>& checks, const ShareRates& r) {
  struct Day {
    Decimal withheld, ssWages, mcWages;
  };
  std::map<long, Day> days;
  for (const ReturnPaycheck& p : checks) {
    Day& d = days[p.checkDate];
    d.withheld += p.federal + p.ssWithheld + p.mcWithheld;
    d.ssWages += p.ssWages;
    d.mcWages += p.mcWages;
  }
  const auto employer = [&r](const Decimal& ss, const Decimal& mc) {
    return (ss * r.ss).round(2) - (ss * r.ssEmployee).round(2) + (mc * r.mc).round(2) - (mc * r.mcEmployee).round(2);
  };
  std::map<long, Decimal> out;
  Decimal ss, mc, before;
  for (const auto& [date, d] : days) {
    ss += d.ssWages;
    mc += d.mcWages;
    const Decimal through = employer(ss, mc);
    out[date] = d.withheld + through - before;
    before = through;
  }
  return out;
}

Decimal EmployeeFractionsOfCents(const Decimal& withheld, const Decimal& ssWages, const Decimal& ssTips,
                                 const Decimal& mcWages, const Decimal& additionalTax, const ShareRates& r) {
  return withheld - (ssWages * r.ssEmployee).round(2) - (ssTips * r.ssEmployee).round(2) -
         (mcWages * r.mcEmployee).round(2) - additionalTax;
}

std::optional<ReturnRates> ReturnRatesOf(int year) {
  const std::optional<FederalYear> y = FederalYearFigures(year);
  if (!y) return std::nullopt;
  ReturnRates r;
  r.year = *y;
  r.socialSecurity = (y->SSRate + y->SSRate2) / Decimal(100);
  r.medicare = y->MCRate * Decimal(2) / Decimal(100);
  r.additionalMedicare = y->MCAdditionalRate / Decimal(100);
  r.employeeSocialSecurity = y->SSRate2 / Decimal(100);
  r.employeeMedicare = y->MCRate / Decimal(100);
  return r;
}

std::string ReturnRateText(const Decimal& fraction) {
  std::string t = fraction.round(3).toString(3);
  if (t.rfind("0.", 0) == 0) t.erase(0, 1);
  return t;
}

std::string FormsIniFile() { return rt::joinPath(DATAPATH.clip(), "forms.ini"); }

bool WriteFormsSection(const std::string& section, const std::vector<std::pair<std::string, std::string>>& keys) {
  const std::string file = FormsIniFile();
  for (const auto& [key, value] : keys)
    if (!rt::putIni(section, key, value, file)) return false;
  return true;
}

std::string FormsAmount(const Decimal& v) { return v.toString(2); }

Decimal FormsAmountOf(const std::string& text) {
  Decimal d;
  if (!Decimal::parse(rt::trim(text), d)) return Decimal(0);
  return d;
}

// ---- the worksheet figures file ------------------------------------------------------------------

namespace {

std::string retJsonQuote(const std::string& cp1252) {
  const std::string utf8 = rt::toUtf8(rt::clip(cp1252));
  std::string out = "\"";
  for (unsigned char c : utf8) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out + "\"";
}

}  // namespace

FiguresJson& FiguresJson::text(const std::string& key, const std::string& value) {
  items_.emplace_back(key, retJsonQuote(value));
  return *this;
}

FiguresJson& FiguresJson::number(const std::string& key, long long value) {
  items_.emplace_back(key, std::to_string(value));
  return *this;
}

FiguresJson& FiguresJson::amount(const std::string& key, const Decimal& value, int places) {
  items_.emplace_back(key, value.toString(places));
  return *this;
}

FiguresJson& FiguresJson::flag(const std::string& key, bool value) {
  items_.emplace_back(key, value ? "true" : "false");
  return *this;
}

FiguresJson& FiguresJson::row(const std::string& key, const FiguresJson& value) {
  items_.emplace_back(key, value.line());
  return *this;
}

FiguresJson& FiguresJson::object(const std::string& key, const FiguresJson& value) {
  items_.emplace_back(key, "\x01" + value.dump(0));   // marked: nested, indented when dumped
  return *this;
}

std::string FiguresJson::dump(int indent) const {
  const std::string pad(static_cast<std::size_t>(indent + 2), ' ');
  std::string out = "{";
  bool first = true;
  for (const auto& [key, value] : items_) {
    out += first ? "\n" : ",\n";
    first = false;
    out += pad + retJsonQuote(key) + ": ";
    if (!value.empty() && value[0] == '\x01') {
      // re-indent the nested object
      std::string nested = value.substr(1);
      std::string shifted;
      for (char c : nested) {
        shifted += c;
        if (c == '\n') shifted += pad;
      }
      out += shifted;
    } else {
      out += value;
    }
  }
  out += first ? "}" : "\n" + std::string(static_cast<std::size_t>(indent), ' ') + "}";
  return out;
}

std::string FiguresJson::line() const {
  std::string out = "{";
  for (const auto& [key, value] : items_) {
    if (out.size() > 1) out += ", ";
    out += retJsonQuote(key) + ": " + (!value.empty() && value[0] == '\x01' ? value.substr(1) : value);
  }
  return out + "}";
}

bool FiguresJson::write(const std::string& path, std::string& error) const {
  if (rt::writeOwnerOnlyFile(rt::nativePath(path), dump(0) + "\n")) return true;
  error = "the file " + path + " cannot be written: " + std::strerror(errno);
  return false;
}

}  // namespace cvnpr
