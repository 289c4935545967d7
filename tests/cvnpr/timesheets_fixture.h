// A company for the timesheet tests: user "ABC" with every right, batch 3 ending Saturday 14 March
// 2015, and helpers that add timesheet headers and lines.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "cvnpr/exports.h"
#include "cvnpr/timesheets/timesheet_save.h"
#include "cvnpr/timesheets/timesheets.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/framework/file_manager.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"
#include "tests/fixtures/company.h"

namespace tstest {

inline const long kEnd = rt::date(3, 14, 2015);   // a Saturday

class TimesheetTest : public ::testing::Test {
 protected:
  testfx::Company co;

  // Opens a new timesheet of batch 3 on the calling (script's) thread.
  static void openNew() {
    fw::access(PRB.file()).Open();
    PRB.BatchID = 3;
    db::get(PRB.KEYBATCHID);
    GLOBALREQUEST = 1;
    UpdatePRTimHd();
    fw::access(PRB.file()).Close();
  }

  void SetUp() override {
    ASSERT_TRUE(co.ok());
    data::resetGlobals();
    INIPATH = co.folder();
    DATAPATH = co.folder();
    USERID = "ABC";
    EXECPR = 1;
    TRACKPREMIUM = 1;
    ASSERT_TRUE(co.addUser("ABC", 1, 1, "11111111111111111111", [](USERFILE_Record& u) { u.ShowPayAmounts = 1; }));
    for (const char* t : {"PRBATCH", "PRTIMHD", "PRTIMDET", "PRTIMHDJ", "PREMPD", "PRDED", "USERLOG", "EXPIRE", "GLMASTER", "SYSTEMS"})
      ASSERT_TRUE(co.open(t)) << t;
    ASSERT_TRUE(addBatch(3));
    cvnpr::PERIODENDDATE = kEnd;
    cvnpr::RepeatInsert = 0;
    cvnpr::RecalcTotals = 0;
    GLOBALREQUEST = 0;
    GLOBALRESPONSE = 0;
  }
  void TearDown() override {
    for (const char* n : {"UpdatePRTimDetDaily", "UpdatePRTimDetSalary", "UpdatePRTempQ", "UpdatePRTempQ14", "BrowsePREmp"})
      cvnpr::RegisterExport(n, "", {});
    cvnpr::SetTimesheetSaveWait(5);
    cvnpr::PERIODENDDATE = 0;
    cvnpr::ALLOWOVERTIME = 0;
    data::resetGlobals();
  }

  bool addBatch(int id) {
    db::clear(PRB.file());
    PRB.BatchID = static_cast<std::uint16_t>(id);
    PRB.Description = "Week " + std::to_string(id);
    PRB.LastInputOrder = 10;
    return db::add(PRB.file());
  }
  bool addHeader(unsigned long id, int employee, const char* batch = "3", const char* type = "T") {
    db::clear(PRTH.file());
    PRTH.TimesheetID = id;
    PRTH.EmployeeID = static_cast<std::uint16_t>(employee);
    PRTH.BatchID = batch;
    PRTH.EndDate = kEnd;
    PRTH.Type = type;
    return db::add(PRTH.file());
  }
  // A line of `kind` on timesheet `ts` dated `date`, regular/overtime hours and the regular rate.
  bool addLine(unsigned long ts, int kind, long date, const char* reg, const char* ovt = "0", double rate = 0,
               const char* amount = "0", const char* detailType = "G/L Account", const char* job = "") {
    db::clear(PRTD.file());
    if (!db::primeAutoNumber(PRTD.KEYDETAILID)) return false;
    PRTD.TimesheetID = static_cast<std::int32_t>(ts);
    PRTD.EmployeeID = 7;
    PRTD.RecordType = static_cast<std::uint8_t>(kind);
    PRTD.Date = date;
    PRTD.DetailType = detailType;
    PRTD.JobID = job;
    PRTD.GLAccount = "5000";
    rt::Decimal v;
    rt::Decimal::parse(reg, v);
    PRTD.RegHours = v;
    rt::Decimal::parse(ovt, v);
    PRTD.OvtHours = v;
    rt::Decimal::parse(amount, v);
    PRTD.Amount = v;
    PRTD.RegRate = rate;
    PRTD.OvtRate = rate * 1.5;
    return db::add(PRTD.file());
  }
  // The timesheet's lines in key order, as (kind, date, regular hours, amount) text.
  std::vector<std::string> linesOf(unsigned long ts) {
    std::vector<std::string> out;
    db::clear(PRTD.file());
    PRTD.TimesheetID = static_cast<std::int32_t>(ts);
    if (!db::set(PRTD.KEYTIMESHEETID, PRTD.KEYTIMESHEETID)) return out;
    while (db::next(PRTD.file()) && PRTD.TimesheetID == static_cast<std::int32_t>(ts))
      out.push_back(std::to_string(int(PRTD.RecordType)) + " " + std::to_string(static_cast<long>(PRTD.Date) - kEnd) + " " +
                    PRTD.RegHours.value().toString(2) + " " + PRTD.Amount.value().toString(2));
    return out;
  }
};

}  // namespace tstest
