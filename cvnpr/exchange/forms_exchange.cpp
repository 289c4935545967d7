// The forms program exchange (ExportAatrixData): the command file "config.ini" and the data file of
// one saved form run, written into the forms program's data folder.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "cvnpr/exchange/exchange_exports.h"
#include "cvnpr/frame/shell_services.h"
#include "cvnpr/frame/user_rights.h"
#include "platform/data/globals.h"
#include "platform/data/tables/employee.h"
#include "platform/data/tables/payroll_activity.h"
#include "platform/data/tables/suite.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"
#include "platform/rt/files.h"
#include "platform/rt/ini.h"
#include "platform/rt/picture.h"
#include "platform/rt/safefiles.h"
#include "platform/rt/strings.h"
#include "platform/ui/driver.h"
#include "platform/ui/message.h"

namespace cvnpr {

namespace {

using rt::Decimal;

constexpr const char* kFxStates[51] = {"AK", "AL", "AR", "AZ", "CA", "CO", "CT", "DC", "DE", "FL", "GA", "HI", "IA",
                                       "ID", "IL", "IN", "KS", "KY", "LA", "MA", "MD", "ME", "MI", "MN", "MO", "MS",
                                       "MT", "NC", "ND", "NE", "NH", "NJ", "NM", "NV", "NY", "OH", "OK", "OR", "PA",
                                       "RI", "SC", "SD", "TN", "TX", "UT", "VA", "VT", "WA", "WI", "WV", "WY"};
constexpr const char* kFxKindText[8] = {"",
                                        " State Withholding Emp",
                                        " State Unemployment Co",
                                        " State Unemployment Emp",
                                        " State Disability Ins Co",
                                        " State Disability Ins Emp",
                                        " State Workers Comp Co",
                                        " State Workers Comp Emp"};

int fxStatePosition(std::string_view state) {
  for (int i = 0; i < 51; ++i)
    if (state == kFxStates[i]) return i + 1;
  return 0;
}

std::string fxIniFile() { return rt::joinPath(INIPATH.clip(), kFormsProgramIni); }

std::string fxDate(long day) { return day > 0 ? rt::format(static_cast<long long>(day), "@d02") : std::string(); }
// Amounts with two places, empty when zero; written whole however wide (never cut or starred).
std::string fxAmount(const Decimal& v) { return v == Decimal() ? std::string() : v.round(2).toString(2); }

std::string fxJoin(const std::vector<std::string>& fields) {
  std::string s;
  for (std::size_t i = 0; i < fields.size(); ++i) s += (i ? "\t" : "") + fields[i];
  return s + "\r\n";
}

// A file of the forms program's folders as that program reads them (its own files name folders the
// Windows way): the folder, "\\" and the name.
std::string fxFolderFile(const std::string& folder, std::string_view name) {
  std::string f = rt::clip(folder);
  if (!f.empty() && f.back() != '\\' && f.back() != '/') f += "\\";
  return f + std::string(name);
}

}  // namespace

std::string FormsProgramPath() { return rt::getIni(kFormsProgramSection, "AatrixPath", kFormsProgramDefaultPath, fxIniFile()); }
std::string FormsProgramDataPath() {
  return rt::getIni(kFormsProgramSection, "AatrixDataPath", kFormsProgramDefaultDataPath, fxIniFile());
}

unsigned FormsItemCode(int kind, std::string_view state) {
  const int pos = fxStatePosition(state);
  auto except = [&](std::initializer_list<std::pair<const char*, unsigned>> list) -> unsigned {
    for (const auto& [s, code] : list)
      if (state == s) return code;
    return 0;
  };
  switch (kind) {
    case 1: {
      if (!pos) return 9099;
      static const std::string noTax = "AK FL NH NV SD TN TX WA WY";
      if (noTax.find(std::string(state)) != std::string::npos) return 9000u + pos;
      unsigned n = 0;
      for (int i = 0; i < pos; ++i)
        if (noTax.find(kFxStates[i]) == std::string::npos) ++n;
      return 1000u + n;
    }
    case 2: return pos ? 1042u + pos : 9199;
    case 3:
      if (unsigned c = except({{"AK", 1099}, {"AL", 1100}, {"NJ", 1094}, {"NY", 1102}, {"PA", 1101}})) return c;
      return pos ? 9200u + pos : 9299;
    case 4:
      if (unsigned c = except({{"NJ", 1096}, {"NY", 1103}})) return c;
      return pos ? 9400u + pos : 9499;
    case 5:
      if (unsigned c = except({{"CA", 1095}, {"NJ", 1097}, {"NY", 1102}, {"RI", 1098}})) return c;
      return pos ? 9300u + pos : 9399;
    case 6:
      if (unsigned c = except({{"WY", 2043}})) return c;
      return pos ? 9500u + pos : 9599;
    case 7: return pos ? 9600u + pos : 9699;
  }
  return 0;
}

FormsPeriod FormsRunPeriod() {
  FormsPeriod p;
  const std::string kind = PRLIM.AccountFrom.clip(), period = PRLIM.JobFrom.clip();
  const int year = PRLIM.FPFrom;
  if (kind == "One Year") {
    p = {rt::date(1, 1, year), rt::date(12, 31, year), "", "", true};
  } else if (kind == "One Quarter") {
    const char q = period.empty() ? ' ' : period[0];
    if (q >= '1' && q <= '4') {
      const int m = (q - '1') * 3 + 1;
      p = {rt::date(m, 1, year), rt::date(m + 3, 1, year) - 1, std::string(1, q), "", true};
    }
  } else if (kind == "One Month") {
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (int m = 1; m <= 12; ++m)
      if (period.substr(0, 3) == months[m - 1]) p = {rt::date(m, 1, year), rt::date(m + 1, 1, year) - 1, "", std::to_string(m), true};
  } else if (kind == "Daily") {
    p = {long(PRLIM.CheckDateFrom), long(PRLIM.CheckDateFrom), "", "", true};
  } else if (kind == "Date Range") {
    p = {long(PRLIM.DateFrom), long(PRLIM.DateTo), "", "", true};
  }
  return p;
}

FormsExchangeResult WriteFormsExchangeFiles() { return WriteFormsExchangeFiles(FormsProgramDataPath()); }

FormsExchangeResult WriteFormsExchangeFiles(const std::string& folder) {
  FormsExchangeResult r;
  const std::string dataPath = rt::clip(folder);
  db::clear(SYS.file());
  if (db::set(SYS.file())) db::next(SYS.file());
  const SYSTEMS_Record& c = SYS.record();
  const std::string taxId = c.FedTaxID.clip();
  // The command lines. The data file is named alike in the DATA line and on disk.
  const std::string type = PRLIM.ReportType.clip();
  std::string config;
  const bool normal = type != "H" && type != "P";
  config += fxJoin({"MODE", type == "H" ? "History" : type == "P" ? "Draft" : "Normal"});
  if (normal) {
    config += fxJoin({"FORM", PRLIM.NameFrom.clip()});
    config += fxJoin({"DATA", fxFolderFile(dataPath, "AtrixData.auf")});
  }
  config += fxJoin({"COMPANY", taxId});
  config += fxJoin({"COMPANYDIR", fxFolderFile(dataPath, "Companies\\" + taxId)});
  config += fxJoin({"VENDOR", "ATX000"});

  const FormsPeriod period = FormsRunPeriod();
  if (!period.known) {
    r.error = "The run's period \"" + PRLIM.AccountFrom.clip() + "\" is not one the export knows.";
    return r;
  }
  long py = 0;
  int pm = 0, pd = 0;
  rt::civilOf(period.last, py, pm, pd);
  std::string data, items, rest;
  data += fxJoin({"VER", "1.8", c.CompanyName.clip(), "Tessaly, rev. " + rt::format(Decimal(), "@n4.1")});
  data += fxJoin({"DAT", std::to_string(py), period.quarter, period.month, fxDate(period.first), fxDate(period.last)});
  {
    std::vector<std::string> f(35);
    f[0] = "CMP";
    f[1] = c.CompanyName.clip();
    f[3] = c.Address1.clip();
    f[4] = c.Address2.clip();
    f[5] = c.City.clip();
    f[6] = c.State.clip();
    f[9] = c.Zip.clip();
    f[16] = c.Phone.clip();
    f[20] = taxId;
    rest += fxJoin(f);
  }
  std::vector<unsigned> defined;
  if (db::set(PRE.KEYEMPLOYEEID))
    while (db::next(PRE.file())) {
      const PREMP_Record e = PRE.record();
      bool first = true;
      PRTR.EmployeeID = e.EmployeeID;
      if (!db::set(PRTR.KEYEMPLOYEEID, PRTR.KEYEMPLOYEEID)) continue;
      while (db::next(PRTR.file()) && PRTR.EmployeeID == e.EmployeeID) {
        const long check = long(PRTR.CheckDate);
        if (PRTR.Paid == 0 || check < period.first || check > period.last) continue;
        if (first) {
          first = false;
          std::vector<std::string> f(50);
          f[0] = "EMP";
          f[1] = e.FirstName.clip();
          f[2] = e.Middle.clip();
          f[3] = e.LastName.clip();
          f[5] = rt::format(static_cast<long long>(std::max(0L, long(e.SSN))), "@n09");
          f[6] = e.Address1.clip();
          f[7] = e.City.clip();
          f[10] = e.State.clip();
          f[11] = e.Zip.clip();
          f[22] = e.Sex.view() == std::string_view("Female") ? "X" : "";
          f[24] = fxDate(long(e.HireDate));
          f[25] = fxDate(long(e.TerminationDate));
          f[27] = fxDate(long(e.BirthDate));
          // The employee form stores "Hourly" and "Salary"; the one-letter codes are read too.
          std::string payType = e.PayType.clip();
          if (payType == "Hourly") payType = "H";
          if (payType == "Salary") payType = "S";
          if (payType == "H" || payType == "S") {
            f[28] = fxAmount(payType == "H" ? Decimal::fromDouble(e.RegularRate, 2) : e.YearlySalary.value());
            f[30] = payType;
          }
          f[29] = e.FedExempt.value().round(0).toString();
          f[33] = e.UnempState.clip();
          f[37] = e.Phone.clip();
          f[39] = e.WComp.clip();
          f[41] = e.UnempState.clip();
          f[42] = e.TaxTable == 2 ? "Married" : "Single";
          f[43] = std::to_string(e.EmployeeID);
          f[44] = e.W213a ? "X" : "";
          f[45] = e.W213b ? "X" : "";
          f[46] = e.W213c ? "X" : "";
          f[47] = e.DirectDeposit != 0 ? "X" : "";
          f[48] = e.Address2.clip();
          rest += fxJoin(f);
        }
        const PRTRANS_Record t = PRTR.record();
        {
          std::vector<std::string> f(21);
          f[0] = "GEN";
          f[1] = fxDate(check);
          f[2] = fxAmount(t.GrossPay.value());
          f[4] = fxAmount(t.NetPay.value());
          f[5] = fxAmount(t.SSWages.value());
          f[6] = fxAmount(t.SSWithheld.value());
          f[7] = fxAmount(t.MCWages.value());
          f[8] = fxAmount(t.MCWithheld.value());
          f[9] = fxAmount(t.FedWages.value());
          f[10] = fxAmount(t.Federal.value());
          f[11] = fxAmount(t.FUTAWages.value());
          f[17] = fxAmount(t.FedUnemp.value());
          f[18] = fxAmount(t.FUTAWages.value());
          f[20] = fxDate(long(t.PeriodEndDate));
          rest += fxJoin(f);
        }
        PRDET.TransID = t.TransID;
        if (!db::set(PRDET.KEYTRANSID, PRDET.KEYTRANSID)) continue;
        while (db::next(PRDET.file()) && long(PRDET.TransID) == long(t.TransID)) {
          const PRDETAIL_Record& d = PRDET.record();
          // The seven item amounts in the item table's order; the posting keeps no employer disability
          // amount per line, so that kind never has one.
          const struct {
            Decimal amount;
            std::string state;
          } kinds[8] = {{},
                        {d.StateWith.value(), std::string(d.State.view())},
                        {d.StateUnempAccr.value(), std::string(d.UnempState.view())},
                        {d.StateUnempWith.value(), std::string(d.UnempState.view())},
                        {Decimal(), std::string(d.State.view())},
                        {d.SDIWithheld.value(), std::string(d.State.view())},
                        {d.WCEmplr.value(), std::string(d.WCState.view())},
                        {d.WCEmple.value(), std::string(d.WCState.view())}};
          for (int k = 1; k <= 7; ++k) {
            if (kinds[k].amount == Decimal()) continue;
            const std::string& state = kinds[k].state;
            const unsigned code = FormsItemCode(k, state);
            if (std::find(defined.begin(), defined.end(), code) == defined.end()) {
              defined.push_back(code);
              items += fxJoin({"PIM", (state + kFxKindText[k]).substr(0, 80), std::to_string(code), d.Description.clip(),
                               code < 9000 ? rt::format(static_cast<long long>(code), "@n04") : "", state, "F", ""});
            }
            std::vector<std::string> f(13);
            f[0] = k <= 5 ? "ESI" : "ELI";
            f[1] = state;
            f[2] = fxDate(check);
            f[3] = std::to_string(code);
            if (k <= 5) f[4] = fxAmount(d.Amount.value());
            f[5] = fxAmount(d.Amount.value());
            f[7] = fxAmount(kinds[k].amount);
            f[12] = fxDate(long(t.PeriodEndDate));
            rest += fxJoin(f);
          }
        }
      }
    }
  if (defined.empty()) {
    r.noData = true;
  }
  // "config.ini" is written first, as the forms program's command, whatever the data holds.
  const std::string work = rt::nativePath(rt::joinPath(DATAPATH.clip(), "Import.txt"));
  const std::string dataWork = rt::nativePath(rt::joinPath(DATAPATH.clip(), "Aatrix.txt"));
  if (!rt::isFolder(rt::nativePath(dataPath))) {
    r.error = "The forms program's data folder " + dataPath + " does not exist.";
    return r;
  }
  auto place = [&](const std::string& workFile, const std::string& text, std::string_view name) {
    const std::string target = fxFolderFile(dataPath, name);
    if (rt::writeOwnerOnlyFile(workFile, text) && rt::copyOwnerOnlyFile(workFile, rt::nativePath(target))) return true;
    r.error = "The file " + target + " could not be written.|" + rt::clip(rt::error());
    return false;
  };
  if (!place(work, config, "config.ini")) return r;
  rt::removeFile(work);
  if (r.noData) return r;
  if (!place(dataWork, data + items + rest, "AtrixData.auf")) return r;
  r.dataFile = fxFolderFile(dataPath, "AtrixData.auf");
  r.written = true;
  return r;
}

void ExportAatrixData() {
  if (!cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts)) return;
  FormsExchangeResult r;
  {
    ui::WaitCursor busy;
    PRLIM.LimitID = PRLIM.LimitID;
    db::get(PRLIM.KEYLIMITID);
    r = WriteFormsExchangeFiles();
  }
  if (r.noData) {
    ui::Message("There are no checks in the date range you selected.", "No Data Found", ui::Icon::Information,
                ui::Button::Ok);
    return;
  }
  if (!r.written) {
    ui::Message(r.error, "Export Not Written", ui::Icon::Exclamation, ui::Button::Ok);
    return;
  }
  // The forms program is not part of this system: its data file is shown with the desktop's program
  // for text files, as when the program is missing.
  ui::Message("Aatrix Software must be installed correctly to view this form.|Notepad will display the data in the "
              "proper Aatrix format.",
              "Aatrix Form is Unavailable", ui::Icon::Information, ui::Button::Ok);
  ShellOpenDocument(nullptr, r.dataFile);
}

}  // namespace cvnpr
