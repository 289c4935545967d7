// The states' insurance programs as stub deductions (check_print.h: AddProgramEntries).
#include <algorithm>
#include <map>
#include <tuple>

#include "cvnpr/checks/check_print.h"
#include "cvnpr/setup/state_programs.h"
#include "platform/data/tables.h"
#include "platform/framework/open_files.h"
#include "platform/rt/strings.h"

namespace cvnpr::checkprint {
namespace {

using rt::Decimal;

// A program's entry number: 100 + its place among the company's programs by state and sequence (a code
// the company no longer keeps comes after them, by its name).
int cpgEntryId(const std::string& state, const std::string& code) {
  if (rt::upper(code) == "SDI") return 4;   // a state's disability setting of before: the stub's "SDI" as ever
  const fw::OpenFiles open({&PRSP.file()});
  const PRSTPROG_Record keep = PRSP.record();
  std::vector<std::tuple<std::string, int, std::string>> kept;
  db::clear(PRSP.file());
  if (db::set(PRSP.KEYSTATECODE))
    while (db::next(PRSP.file())) {
      const std::tuple<std::string, int, std::string> p{PRSP.StateID.clip(), int(PRSP.Sequence), rt::upper(PRSP.Code.clip())};
      if (std::none_of(kept.begin(), kept.end(), [&](const auto& k) { return std::get<0>(k) == std::get<0>(p) && std::get<2>(k) == std::get<2>(p); }))
        kept.push_back(p);
    }
  PRSP.record() = keep;
  std::sort(kept.begin(), kept.end());
  for (std::size_t i = 0; i < kept.size(); ++i)
    if (std::get<0>(kept[i]) == state && std::get<2>(kept[i]) == rt::upper(code)) return 100 + static_cast<int>(i);
  int hash = 0;
  for (char c : state + code) hash = (hash * 31 + static_cast<unsigned char>(c)) % 9000;
  return 1000 + hash;
}

// The program's name on the stub, at most the six characters its deduction column holds: the company's
// StubName of the code (its latest edition that gives one), else the one the program's carried figures
// give it, else the code.
std::string cpgStubName(const std::string& state, const std::string& code) {
  if (rt::upper(code) == "SDI") return "SDI";
  std::string name;
  {
    const fw::OpenFiles open({&PRSP.file()});
    const PRSTPROG_Record keep = PRSP.record();
    db::clear(PRSP.file());
    PRSP.StateID = state;
    if (db::set(PRSP.KEYSTATECODE, PRSP.KEYSTATECODE))
      while (db::next(PRSP.file()) && PRSP.StateID.clip() == state)
        if (rt::equalNoCase(PRSP.Code.clip(), code) && !PRSP.StubName.clip().empty()) name = PRSP.StubName.clip();
    PRSP.record() = keep;
  }
  if (name.empty()) name = CarriedProgramStubName(state, code);
  return name.empty() ? code : name;
}

DeductionEntry& cpgEntry(std::vector<DeductionEntry>& dq, int id, const std::string& name) {
  for (auto& d : dq)
    if (d.type == "P" && d.id == id) return d;
  dq.push_back({"P", id, name, Decimal(), Decimal()});
  return dq.back();
}

}  // namespace

void AddProgramEntries(std::vector<DeductionEntry>& dq, std::int32_t trans, const Decimal& disability, bool current,
                       Decimal* placed) {
  const fw::OpenFiles open({&PRTP.file()});
  const PRTRPROG_Record keep = PRTP.record();
  std::vector<PRTRPROG_Record> rows;
  db::clear(PRTP.file());
  PRTP.TransID = trans;
  if (db::set(PRTP.KEYTRANSID, PRTP.KEYTRANSID))
    while (db::next(PRTP.file()) && PRTP.TransID == trans) rows.push_back(PRTP.record());
  PRTP.record() = keep;
  Decimal programs;
  for (const PRTRPROG_Record& r : rows) {
    if (r.Employee.value().isZero()) continue;
    DeductionEntry& e = cpgEntry(dq, cpgEntryId(r.StateID.clip(), r.Code.clip()), cpgStubName(r.StateID.clip(), r.Code.clip()));
    (current ? e.wtd : e.ytd) += r.Employee.value();
    programs += r.Employee.value();
  }
  const Decimal rest = disability - programs;
  if (!rest.isZero()) (current ? cpgEntry(dq, 4, "SDI").wtd : cpgEntry(dq, 4, "SDI").ytd) += rest;
  if (placed) *placed += disability;
}

void AddYearProgramEntries(std::vector<DeductionEntry>& dq, std::uint16_t employee, const std::string& state,
                           std::uint16_t year, const Decimal* disability) {
  const fw::OpenFiles open({&PRPG.file()});
  const PRPRIORPROG_Record keep = PRPG.record();
  std::vector<std::pair<std::string, Decimal>> years;
  db::clear(PRPG.file());
  PRPG.EmployeeID = employee;
  PRPG.StateID = state;
  PRPG.EarningsYear = year;
  if (db::set(PRPG.KEYEMPLOYEESTATEYEAR, 3))
    while (db::next(PRPG.file()) && PRPG.EmployeeID == employee && PRPG.StateID.clip() == state && PRPG.EarningsYear == year)
      years.emplace_back(PRPG.Code.clip(), PRPG.YTDEmployee.value());
  PRPG.record() = keep;
  Decimal programs;
  for (const auto& [code, amount] : years) {
    if (amount.isZero()) continue;
    cpgEntry(dq, cpgEntryId(state, code), cpgStubName(state, code)).ytd += amount;
    programs += amount;
  }
  if (!disability) return;
  if (const Decimal rest = *disability - programs; !rest.isZero()) cpgEntry(dq, 4, "SDI").ytd += rest;
}

}  // namespace cvnpr::checkprint
