// A small company for the payroll batch tests: user ABC signed on with every right, a company
// record, a few employees, and builders for batches, entries and lines.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "cvnpr/batches/batch_work.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/rt/datetime.h"
#include "platform/suite/misc_services.h"
#include "platform/suite/posting.h"
#include "tests/fixtures/company.h"
#include "tests/fixtures/office_printer.h"

class BatchFixture : public ::testing::Test {
  public:
  BatchFixture() = default;
  // A test that becomes another user hands him the company (testfx::Company::ReachableBy).
  explicit BatchFixture(testfx::Company::ReachableBy user) : co(user) {}
  testfx::Company co;
  long end = rt::date(3, 13, 2026);  // a Friday
  // The office prints on a printer (the paycheck run asks for check stock and plain paper); a test of
  // a machine without one puts its own printers in place.
  testfx::ScopedOfficePrinter officePrinter;

  void SetUp() override {
    ASSERT_TRUE(co.ok());
    data::resetGlobals();
    INIPATH = co.folder();
    DATAPATH = co.folder();
    CONTROLPATH = co.folder();
    USERID = "ABC";
    GNAME = "ABC";
    COMPANYID = "TEST";
    EXECPR = 0;
    TAGQUE.free();
    cvnpr::RefreshBatchLists = 0;
    cvnpr::InUseBatchToClear = 0;
    suite::clearPostingCalls();
    suite::setPostingFailure(0);
    ASSERT_TRUE(co.addUser("ABC", 1, 1, "11111111111111111111", [](USERFILE_Record& u) {
      u.ShowPayAmounts = 1;
      u.PostPayroll = 1;
      u.EnterHandchecks = 1;
      u.EnterVoids = 1;
      u.FirstName = "Ann";
      u.LastName = "Clerk";
    }));
    ASSERT_TRUE(co.addUser("XYZ", 1, 1, "11111111111111111111", [](USERFILE_Record& u) {
      u.FirstName = "Xavier";
      u.LastName = "Young";
    }));
    for (db::File* f : {&NET.file(), &SYS.file(), &PRB.file(), &PRTH.file(), &PRTD.file(), &PRTHJ.file(), &JCH.file(),
                        &PRTR.file(), &PRDET.file(), &ARIC.file(), &APB.file(), &PRO.file(), &PLG.file(), &PRHCD.file(),
                        &NOTE.file(), &IMG.file(), &PRS.file(), &PRED.file(), &EQB.file(), &CTRL.file(), &PRTH1.file(),
                        &PRTDA.file(), &PRTR1.file(), &USL.file(), &PRE.file(), &USR.file()})
      ASSERT_TRUE(co.open(*f));
    addNetUser("ABC", "");
    db::clear(SYS.file());
    SYS.CompanyName = "Tessaly Builders";
    ASSERT_TRUE(db::add(SYS.file()));
    ASSERT_TRUE(co.addEmployee(7, "Smith", "Ann"));
    ASSERT_TRUE(co.addEmployee(8, "Brown", "Bob"));
    ASSERT_TRUE(co.addEmployee(9, "Adams", "Cid"));
    for (const char* job : {"1001", "1002"}) {
      db::clear(JCH.file());
      JCH.JobID = job;
      JCH.JobName = std::string("Job ") + job;
      ASSERT_TRUE(db::add(JCH.file()));
    }
  }
  void TearDown() override {
    suite::setPostingFailure(0);
    db::induceBeginFailures(0);
    db::induceCommitFailures(0);
  }

  void addEmployee9Executive() {
    PRE.EmployeeID = 9;
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    PRE.Executive = 1;
    ASSERT_TRUE(db::put(PRE.file()));
  }
  void addNetUser(const char* user, const char* mark, const char* company = "TEST") {
    db::clear(NET.file());
    NET.UserID = user;
    NET.CompanyID = company;
    NET.ActiveCompany = company;
    NET.PostingMark = mark;
    ASSERT_TRUE(db::add(NET.file()));
  }
  void addBatch(std::uint16_t id, long sort = 0, const std::function<void(PRBATCH_Record&)>& more = {}) {
    db::clear(PRB.file());
    PRB.BatchID = id;
    PRB.UserID = "ABC";
    PRB.Description = "Batch " + std::to_string(id);
    PRB.SortID = static_cast<std::uint32_t>(sort ? sort : id * 10);
    if (more) more(PRB.record());
    ASSERT_TRUE(db::add(PRB.file()));
  }
  unsigned long addEntry(std::uint16_t batch, std::uint16_t employee, long endDate, const char* type = "T") {
    db::clear(PRTH.file());
    EXPECT_TRUE(db::primeAutoNumber(PRTH.KEYTIMESHEETID));
    PRTH.BatchID = std::to_string(batch);
    PRTH.EmployeeID = employee;
    PRTH.EndDate = endDate;
    PRTH.Type = type;
    EXPECT_TRUE(db::add(PRTH.file()));
    return PRTH.TimesheetID;
  }
  unsigned long addLine(unsigned long ts, std::uint16_t employee, long date, int recordType = 1, const char* job = "") {
    db::clear(PRTD.file());
    EXPECT_TRUE(db::primeAutoNumber(PRTD.KEYDETAILID));
    PRTD.TimesheetID = static_cast<std::int32_t>(ts);
    PRTD.EmployeeID = employee;
    PRTD.RecordType = static_cast<std::uint8_t>(recordType);
    PRTD.Date = date;
    if (*job) {
      PRTD.DetailType = "Job";
      PRTD.JobID = job;
    }
    PRTD.RegHours = rt::Decimal(8);
    EXPECT_TRUE(db::add(PRTD.file()));
    return PRTD.DetailID;
  }
  // Links the job lines of a timesheet to job timesheet headers, as the timesheet form does.
  void linkJobs(unsigned long ts) {
    PRTH.TimesheetID = static_cast<std::uint32_t>(ts);
    ASSERT_TRUE(db::get(PRTH.KEYTIMESHEETID));
    cvnpr::RebuildJobTimesheetHeaders();
  }
  long entriesOf(long batch) {
    long n = 0;
    if (db::set(PRTH1.file()))
      while (db::next(PRTH1.file())) n += cvnpr::BatchNumber(PRTH1.BatchID.view()) == batch;
    return n;
  }
  PRBATCH_Record batch(std::uint16_t id) {
    PRB.BatchID = id;
    EXPECT_TRUE(db::get(PRB.KEYBATCHID));
    return PRB.record();
  }
  std::vector<long> tags() {
    std::vector<long> t;
    for (long i = 1; i <= TAGQUE.records(); ++i) t.push_back(TAGQUE.row(i).TAGPTR);
    return t;
  }
  bool postedAnything() {
    for (const auto& c : suite::postingCalls())
      if (c.entry == "POSTINGCONTROL") return true;
    return false;
  }
};
