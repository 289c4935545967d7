#include "tests/fixtures/test_folder.h"
#include "tests/framework/fixture.h"

#include <unistd.h>

CVN_DEFINE_BUFFER(FWEMP, FWE)
CVN_DEFINE_BUFFER(FWDEPT, FWD)
CVN_DEFINE_BUFFER(FWLINE, FWL)
CVN_DEFINE_BUFFER(FWNOTE, FWN)
CVN_DEFINE_BUFFER(FWMISSING, FWM)

namespace fwtest {

FormTrace& trace() {
  static FormTrace t;
  return t;
}

void FrameworkTest::SetUp() {
  relations_ = fw::declaredRelations();
  std::string tmpl = (std::filesystem::temp_directory_path() / "cvn_fw_XXXXXX").string();
  ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
  dir_ = tmpl;
  db::Dictionary dict{&FWEMP_desc(), &FWDEPT_desc(), &FWLINE_desc(), &FWNOTE_desc()};
  db_ = db::Database::open(dir_.string(), dict);
  ASSERT_TRUE(db_) << rt::error();
  db::Database::setCurrent(db_);
  for (db::File* f : {&FWE.file(), &FWD.file(), &FWL.file(), &FWN.file()}) ASSERT_TRUE(db::open(*f)) << rt::error();
  trace() = FormTrace();
  GLOBALREQUEST = GLOBALRESPONSE = 0;
}

void FrameworkTest::TearDown() {
  fw::forgetRelationsAfter(relations_);
  for (db::File* f : {&FWE.file(), &FWD.file(), &FWL.file(), &FWN.file()})
    if (f->isOpen()) db::close(*f);
  db::Database::setCurrent(nullptr);
  db_.reset();
  std::error_code ec;
  testfx::RemoveTestFolder(dir_);
}

bool FrameworkTest::addEmp(unsigned id, const char* last, const char* first, int status, const char* dept) {
  db::clear(FWE);
  FWE.EmployeeID = id;
  FWE.LastName = last;
  FWE.FirstName = first;
  FWE.Status = static_cast<std::uint8_t>(status);
  FWE.DeptCode = dept;
  return db::add(FWE);
}

bool FrameworkTest::addDept(const char* code, const char* name) {
  db::clear(FWD);
  FWD.Code = code;
  FWD.Name = name;
  return db::add(FWD);
}

bool FrameworkTest::addLine(unsigned emp, unsigned line, const char* amount) {
  db::clear(FWL);
  FWL.EmployeeID = emp;
  FWL.Line = line;
  rt::Decimal a;
  rt::Decimal::parse(amount, a);
  FWL.Amount = a;
  return db::add(FWL);
}

bool FrameworkTest::getEmp(unsigned id) {
  FWE.EmployeeID = id;
  return db::get(FWE.KEYEMPLOYEEID);
}

}  // namespace fwtest
