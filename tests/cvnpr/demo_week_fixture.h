// The demonstration year with its open batch of the week ending 1/02/27, as the gross-to-net tests of a
// real week use it: user ABC of company DEMO signed on, the clock at 12/30/26 9:00, Foster and his
// timesheet of the batch found; posted() posts the batch through Payroll Processing's posting and
// answers Foster's check of the week.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "cvnpr/checks/demo_year.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/rt/datetime.h"
#include "platform/suite/posting.h"
#include "tests/fixtures/company.h"
#include "tests/fixtures/demo_year.h"

class DemoWeekFixture : public ::testing::Test {
 protected:
  // Makes the company with `tables` open (besides those every such test reads).
  void OpenDemoWeek(std::initializer_list<const char*> tables) {
    data::resetGlobals();
    std::string error;
    ASSERT_TRUE(testfx::DemoYearCompany(co_, error)) << error;
    ASSERT_TRUE(cvnpr::AddDemoYearOpenBatch(batch_, error)) << error;
    for (const char* t : {"PREMP", "PRTRANS", "PRTIMHD", "PRTIMDET", "SYSTEMS", "USERFILE", "NETUSER", "PRBATCH"})
      ASSERT_TRUE(co_->open(t)) << t;
    for (const char* t : tables) ASSERT_TRUE(co_->open(t)) << t;
    DATAPATH = co_->folder();
    INIPATH = co_->folder();
    CONTROLPATH = co_->folder();
    USERID = "ABC";
    GNAME = "ABC";
    COMPANYID = "DEMO";
    EXECPR = 1;
    db::clear(NET.file());
    NET.UserID = "ABC";
    NET.CompanyID = "DEMO";
    NET.ActiveCompany = "DEMO";
    ASSERT_TRUE(db::add(NET.file()));
    rt::setTestClock(rt::date(12, 30, 2026), rt::makeTime(9, 0));
    db::clear(PRE.file());
    if (db::set(PRE.file()))
      while (db::next(PRE.file()))
        if (PRE.LastName.clip() == "Foster") foster_ = PRE.EmployeeID;
    ASSERT_NE(foster_, 0);
    PRTH.BatchID = std::to_string(batch_);
    PRTH.EmployeeID = foster_;
    ASSERT_TRUE(db::get(PRTH.KEYBATCHEMPLOYEE));
    timesheet_ = PRTH.TimesheetID;
  }
  void TearDown() override {
    rt::clearTestClock();
    co_.reset();
    data::resetGlobals();
  }
  PRTRANS_Record posted() {
    TAGQUE.free();
    TAGQUE->TAGPTR = batch_;
    TAGQUE.add();
    POSTTYPE = data::PostPayrollBatches;
    POSTINGCONTROL();
    TAGQUE.free();
    EXPECT_EQ(POSTTYPE, data::PostDone);
    PRTRANS_Record found{};
    PRTR.EmployeeID = foster_;
    if (db::set(PRTR.KEYEMPLOYEEID, PRTR.KEYEMPLOYEEID))
      while (db::next(PRTR.file()) && PRTR.EmployeeID == foster_)
        if (long(PRTR.PeriodEndDate) == rt::date(1, 2, 2027)) found = PRTR.record();
    return found;
  }

  std::unique_ptr<testfx::Company> co_;
  std::uint16_t batch_ = 0, foster_ = 0;
  std::uint32_t timesheet_ = 0;
};
