// A company for the timesheet import tests: two employees (7 hourly at 20.00 in CA, 8 piecework),
// job J100 with labour and material cost codes 00105L / 00105M and a certified class, equipment D9 with
// category FUEL, account 6100, batch 3, and a comma definition whose translations live in PRTIMX.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "cvnpr/exchange/timesheet_import.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/rt/datetime.h"
#include "platform/rt/files.h"
#include "tests/fixtures/company.h"

namespace extest {

class ImportTest : public ::testing::Test {
 protected:
  testfx::Company co;
  cvnpr::exchange::TimesheetImportDefinition def;

  void SetUp() override {
    ASSERT_TRUE(co.ok());
    data::resetGlobals();
    DATAPATH = co.folder();
    INIPATH = co.folder();
    USERID = "ABC";
    ASSERT_TRUE(co.addUser("ABC"));
    COSTCODELEN = 5;
    for (const char* t : {"PREMP", "PRBATCH", "PRTIMHD", "PRTIMDET", "JCHEADER", "JCCOST", "JCWAGE", "EQHEADER", "EQCOST",
                          "GLMASTER", "PRTIMX", "PRLIMITS", "PROTHER", "PRCERT", "PRSTATE", "PRSTWC", "PRSTLIAB",
                          "SYSTEMS"})
      ASSERT_TRUE(co.open(t)) << t;
    ASSERT_TRUE(co.addEmployee(7, "Smith", "Jo", 1, [](PREMP_Record& e) {
      e.RegularRate = 20, e.OvertimeRate = 30, e.PremiumRate = 40, e.TaxState = "CA", e.ExternalID = "EXT-7";
      e.PayType = "Hourly";
    }));
    ASSERT_TRUE(co.addEmployee(8, "Piece", "Pat", 1, [](PREMP_Record& e) { e.PayType = "Piecework", e.RegularRate = 18; }));
    db::clear(JCH.file());
    JCH.JobID = "J100", JCH.JobName = "North Yard", JCH.TaxState = "NV";
    ASSERT_TRUE(db::add(JCH.file()));
    for (const char* code : {"00105L", "00105M"}) {
      db::clear(JCC.file());
      JCC.RecordID = std::string("J100      00105     ") + (code + 5);
      JCC.JobID = "J100", JCC.CostCode = code, JCC.PieceRate = 2.5;
      ASSERT_TRUE(db::add(JCC.file()));
    }
    db::clear(JCW.file());
    ASSERT_TRUE(db::primeAutoNumber(JCW.KEYRECORDID));
    JCW.JobID = "J100", JCW.CertID = "LAB", JCW.RegularRate = 35, JCW.OvertimeRate = 50;
    ASSERT_TRUE(db::add(JCW.file()));
    db::clear(EQH.file());
    EQH.EquipmentID = "D9", EQH.Description = "Dozer", EQH.ChargeRate = 100;
    ASSERT_TRUE(db::add(EQH.file()));
    db::clear(EQC.file());
    ASSERT_TRUE(db::primeAutoNumber(EQC.KEYRECORDID));
    EQC.EquipmentID = "D9", EQC.CostCategory = "FUEL";
    ASSERT_TRUE(db::add(EQC.file()));
    db::clear(GLM.file());
    GLM.Account = "6100", GLM.Description = "Shop labour";
    ASSERT_TRUE(db::add(GLM.file()));
    db::clear(PRB.file());
    PRB.BatchID = 3;
    ASSERT_TRUE(db::add(PRB.file()));
    def = cvnpr::exchange::TimesheetImportDefinition{};
    def.limitID = 1;
    def.dateFormat = "MM/DD/YYYY";
    def.file = co.folder() + "/clock.csv";
    translation(1, "NORTH YARD", "Job", "J100", "00105L");
    translation(1, "SHOP", "G/L Account", "6100", "");
  }

  void translation(std::uint32_t limit, const char* code, const char* type, const char* a, const char* b) {
    db::clear(PRTX.file());
    ASSERT_TRUE(db::primeAutoNumber(PRTX.KEYRECORDID));
    PRTX.PRLimitID = limit, PRTX.ImportCode = code, PRTX.Type = type;
    if (std::string(type) == "Job") PRTX.JobID = a, PRTX.CostCode = b;
    if (std::string(type) == "G/L Account") PRTX.GLAccount = a;
    if (std::string(type) == "Equipment") PRTX.EquipmentID = a, PRTX.Category = b;
    ASSERT_TRUE(db::add(PRTX.file()));
  }

  // Writes the file and parses it with the given field list.
  void parse(const std::string& list, const std::string& text, cvnpr::exchange::TimesheetParseResult& out) {
    def.fields = cvnpr::exchange::LoadFieldList(list);
    ASSERT_TRUE(rt::writeFileAtomic(def.file, text));
    ASSERT_TRUE(cvnpr::exchange::ParseTimesheetImport(def, out, cvnpr::ErrQ()));
  }

  static long countRows(db::File& f) { return static_cast<long>(db::records(f)); }
};

}  // namespace extest
