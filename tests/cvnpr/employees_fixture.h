// A small company for the employee master's window tests: the signed-on user "ABC" with every right,
// the INI folder in the company folder, the call logs of the stand-in services emptied, and a
// stand-in employee form that records its calls.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cvnpr/employees/employee_delete.h"
#include "cvnpr/employees/employee_form.h"
#include "cvnpr/employees/employees.h"
#include "cvnpr/exports.h"
#include "platform/data/globals.h"
#include "platform/data/sendto.h"
#include "platform/rt/errors.h"
#include "platform/rt/ini.h"
#include "platform/suite/misc_services.h"
#include "platform/ui/headless.h"
#include "tests/fixtures/company.h"

namespace emptest {

struct FormCall {
  int request;
  int employee;
  long duplicates;   // rows of DuplicateCheckQueue when the form was called
};

class EmployeesTest : public ::testing::Test {
 protected:
  testfx::Company co;
  std::vector<FormCall> formCalls;

  void SetUp() override {
    ASSERT_TRUE(co.ok());
    data::resetGlobals();
    INIPATH = co.folder();
    USERID = "ABC";
    ASSERT_TRUE(co.addUser("ABC")) << rt::error();
    suite::clearMiscCalls();
    data::clearSendToCalls();
    cvnpr::DuplicateCheckQueue.free();
    GLOBALREQUEST = 0;
    GLOBALRESPONSE = 0;
  }
  void TearDown() override {
    cvnpr::RegisterExport("UpdatePREmp", "", UpdatePREmp);   // the real form again
    suite::setMiscHandler({});
    data::resetGlobals();
  }

  bool addEmp(int id, const char* last, const char* first, int status = 1,
              const std::function<void(PREMP_Record&)>& more = {}) {
    return co.addEmployee(static_cast<std::uint16_t>(id), last, first, static_cast<std::uint8_t>(status), more);
  }
  static void terminated(PREMP_Record& e) { e.TerminationDate = 80000; }

  // A stand-in employee form: records the request; completes a delete as the form does (the row with
  // everything that goes with it, his attachments among them).
  void installForm() {
    cvnpr::RegisterExport("UpdatePREmp", "", [this] {
      formCalls.push_back({GLOBALREQUEST, PRE.EmployeeID, cvnpr::DuplicateCheckQueue.records()});
      if (GLOBALREQUEST == 3) {
        GLOBALRESPONSE = cvnpr::DeleteEmployeeWhole() ? 1 : 2;
      } else {
        GLOBALRESPONSE = 2;
      }
    });
  }

  // A row of the table as it stands now (its own read, the buffer restored).
  bool employeeExists(int id, std::uint8_t* status = nullptr) {
    PREMP_Record keep = PRE.record();
    PRE.EmployeeID = static_cast<std::uint16_t>(id);
    bool ok = db::get(PRE.KEYEMPLOYEEID);
    if (ok && status) *status = PRE.Status;
    PRE.record() = keep;
    return ok;
  }

  // The rows the list sent to the clipboard last (Send To), one text per row: the name column.
  static std::vector<std::string> sentNames() {
    std::vector<std::string> names;
    auto calls = data::sendToCalls();
    if (calls.empty()) return names;
    const std::string& t = calls.back().text;
    std::size_t p = t.find("\r\n", t.find("\r\n") + 2) + 2;   // after the title and the headers
    while (p < t.size()) {
      std::size_t e = t.find("\r\n", p);
      names.push_back(t.substr(p, t.find('\t', p) - p));
      p = e + 2;
    }
    return names;
  }
};

}  // namespace emptest
