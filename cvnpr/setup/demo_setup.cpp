// The demo company's payroll setup: the federal settings with the year's federal figures, the
// withholding lines of the federal tables, a few states with their tables, a province, and the
// ledger accounts, payables vendors and batches the setup forms look up. Rows already there stay.
#include "cvnpr/setup/setup.h"
#include "cvnpr/setup/setup_codes.h"

#include <vector>

#include "platform/data/setup_rules.h"
#include "platform/data/tables.h"
#include "platform/rt/errors.h"

namespace cvnpr {
namespace {

struct DemoLine {
  int minimum;
  double rate;
};

bool demoOpen(std::vector<db::File*>& opened, db::File& f) {
  if (f.isOpen()) return true;
  if (!db::open(f)) return false;
  opened.push_back(&f);
  return true;
}

// The table of owner and name (made when missing), with lines when it has none.
// `standard`: a federal table's standard deduction (the withholding worksheet's line 1g).
bool demoTable(const char* owner, const char* name, const std::vector<DemoLine>& lines, std::uint16_t* id = nullptr,
               long standard = 0) {
  db::clear(PRTT);
  PRTT.StateID = owner;
  bool found = false;
  if (db::set(PRTT.KEYSTATEID, PRTT.KEYSTATEID))
    while (db::next(PRTT) && PRTT.StateID.clip() == owner)
      if (PRTT.TableName.clip() == name && PRTT.TableID != 0) {
        found = true;
        break;
      }
  if (!found) {
    db::clear(PRTT);
    if (!db::primeAutoNumber(PRTT.KEYTABLEID)) return false;
    PRTT.StateID = owner;
    PRTT.TableName = name;
    PRTT.StDedAmt = rt::Decimal(standard);
    if (!db::add(PRTT)) return false;
  } else if (standard != 0 && PRTT.StDedAmt.value().isZero()) {
    PRTT.StDedAmt = rt::Decimal(standard);
    if (!db::put(PRTT)) return false;
  }
  const std::uint16_t table = PRTT.TableID;
  if (id) *id = table;
  db::clear(PRTI);
  PRTI.TableID = table;
  if (db::set(PRTI.KEYTABLEID, 1) && db::next(PRTI) && PRTI.TableID == table) return true;
  for (const DemoLine& l : lines) {
    db::clear(PRTI);
    if (!db::primeAutoNumber(PRTI.KEYRECORDID)) return false;
    PRTI.TableID = table;
    PRTI.Minimum = l.minimum;
    PRTI.Rate = l.rate;
    if (!db::add(PRTI)) return false;
  }
  return true;
}

bool demoState(const char* id, const char* name, double unempEmployer, bool withholding) {
  db::clear(PRS);
  PRS.StateID = id;
  if (db::get(PRS.KEYSTATEID)) return true;
  db::clear(PRS);
  if (!db::primeAutoNumber(PRS.KEYRECORDID)) return false;
  PRS.StateID = id;
  PRS.StateName = name;
  PRS.Tax = withholding ? 1 : 0;
  PRS.TaxBase = "G";
  PRS.StandardDed = "A";
  PRS.Exemptions = "G";
  PRS.Cumulative = 1;
  PRS.FUTACredit = 5.4;
  PRS.WithholdingAccount = "2140";
  PRS.UnempEmployerAcct = "2150";
  PRS.UnempEmployerRate = unempEmployer;
  PRS.UnempWageLimit = 50000;
  PRS.WCEmployerAcct = "2160";
  PRS.TaxVendorID = 2;
  PRS.TaxBatch = 1;
  return db::add(PRS);
}

}  // namespace

bool FillDemoSetup() {
  data::EnsureSetupRules();
  std::vector<db::File*> opened;
  struct Closer {
    std::vector<db::File*>& files;
    ~Closer() {
      for (db::File* f : files) db::close(*f);
    }
  } closer{opened};
  for (db::File* f : {&SYS.file(), &PRTT.file(), &PRTI.file(), &PRS.file(), &PRSW.file(), &GLM.file(), &APV.file(),
                      &APB.file()})
    if (!demoOpen(opened, *f)) return false;

  // The company record: its federal settings when it has none yet.
  db::clear(SYS);
  const bool hasCompany = db::set(SYS.file()) && db::next(SYS);
  if (!hasCompany) {
    db::clear(SYS);
    SYS.CompanyName = "Demo Construction Co.";
    SYS.City = "Provo";
    SYS.State = "UT";
    SYS.PayrollState = "UT";
  }
  if (SYS.SSRATE.value().isZero()) {
    SYS.FedTaxID = "87-1234567";
    SYS.FederalTax = "2100";
    SYS.EXEMPTIONAMT = 4300;
    SYS.SSDeduct = "2110";
    SYS.SSAccrual = "2110";
    SYS.SSRATE = 6.2;
    SYS.SSRATE2 = 6.2;
    SYS.SSLIMIT = 184500;
    SYS.MCDeduct = "2120";
    SYS.MCAccrual = "2120";
    SYS.MCRATE = 1.45;
    SYS.MCADDITIONALRATE = 0.9;
    SYS.MCADDITIONALTHRESHOLD = 200000;
    SYS.FedUnempAcct = "2130";
    SYS.FEDUNEMPRATE = 0.6;
    SYS.FEDUNEMPLIMIT = 7000;
    SYS.SINGLESTDDEDUCTION = 16100;
    SYS.MARRIEDSTDDEDUCTION = 32200;
    if (!(hasCompany ? db::put(SYS) : db::add(SYS))) return false;
  }

  // Annual percentage-method brackets (standard withholding) of the two federal tables, with the
  // amounts a Form W-4 from 2020 or later takes off first (IRS Publication 15-T (2026), Worksheet 1A
  // line 1g).
  if (!demoTable("US", "Single",
                 {{0, 0}, {7500, 10}, {19900, 12}, {57900, 22}, {113200, 24}, {209275, 32}, {263725, 35}, {648100, 37}},
                 nullptr, 8600) ||
      !demoTable("US", "Married",
                 {{0, 0}, {19300, 10}, {44100, 12}, {120100, 22}, {230700, 24}, {422850, 32}, {531750, 35}, {788000, 37}},
                 nullptr, 12900))
    return false;

  // A few states and a province with their tables and rates.
  if (!demoState("UT", "Utah", 1.2, true) || !demoState("ID", "Idaho", 0.973, true) ||
      !demoState("NV", "Nevada", 2.95, false) || !demoState("ON", "Ontario", 0, true))
    return false;
  if (!demoTable("ID", "Single", {{0, 0}, {4811, 5.3}}) || !demoTable("ID", "Married", {{0, 0}, {9622, 5.3}}) ||
      !demoTable("ON", "Ontario", {{0, 5.05}, {52886, 9.15}, {105775, 11.16}, {150000, 12.16}, {220000, 13.16}}) ||
      !demoTable("CF", "Canada Federal", {{0, 14}, {57375, 20.5}, {114750, 26}, {177882, 29}, {253414, 33}}))
    return false;
  for (auto [code, employer] : std::vector<std::pair<const char*, double>>{{"5403", 7.25}, {"5645", 9.8}, {"8810", 0.45}}) {
    db::clear(PRSW);
    PRSW.StateID = "UT";
    PRSW.WCID = code;
    if (db::get(PRSW.KEYSTATEWCID)) continue;
    db::clear(PRSW);
    PRSW.StateID = "UT";
    PRSW.WCID = code;
    PRSW.EmployerRate = employer;
    if (!db::add(PRSW)) return false;
  }

  // What the lookups choose from.
  const std::pair<const char*, const char*> accounts[] = {
      {"1000", "Cash - Operating"},          {"2100", "Federal Withholding Payable"},
      {"2110", "Social Security Payable"},   {"2120", "Medicare Payable"},
      {"2130", "Federal Unemployment Payable"}, {"2140", "State Withholding Payable"},
      {"2150", "State Unemployment Payable"}, {"2160", "Workers Compensation Payable"},
      {"6100", "Payroll Tax Expense"},       {"6110", "Workers Compensation Expense"}};
  for (auto [account, description] : accounts) {
    db::clear(GLM);
    GLM.Account = account;
    if (db::get(GLM.KEYACCOUNT)) continue;
    db::clear(GLM);
    GLM.Account = account;
    GLM.Description = description;
    if (!db::add(GLM)) return false;
  }
  const std::pair<unsigned, const char*> vendors[] = {
      {1, "Internal Revenue Service"}, {2, "Utah State Tax Commission"}, {3, "Dept. of Workforce Services"},
      {4, "Workers Comp Fund"}};
  for (auto [vendor, name] : vendors) {
    db::clear(APV);
    APV.VendorID = vendor;
    if (db::get(APV.KEYVENDORID)) continue;
    db::clear(APV);
    APV.VendorID = vendor;
    APV.Name = name;
    if (!db::add(APV)) return false;
  }
  const std::pair<unsigned, const char*> batches[] = {{1, "Payroll Taxes"}, {2, "Insurance"}};
  for (auto [batch, description] : batches) {
    db::clear(APB);
    APB.BatchID = static_cast<std::uint16_t>(batch);
    if (db::get(APB.KEYBATCHID)) continue;
    db::clear(APB);
    APB.BatchID = static_cast<std::uint16_t>(batch);
    APB.Description = description;
    if (!db::add(APB)) return false;
  }
  return FillDemoCodes();
}

}  // namespace cvnpr
