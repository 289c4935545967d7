// A new company's administrator fills in, from the main window's menus, what the sibling modules
// keep and a first payroll needs (company information, a fiscal year, ledger accounts, a job and its
// cost code, a piece of equipment and its cost category), on the embedded store and on a server; the federal setup then opens.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "host/main_window.h"
#include "host/session.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/rt/datetime.h"
#include "platform/ui/headless.h"
#include "tests/host/host_test_util.h"
#include "tests/host/stores_fixture.h"

namespace {

class HostStandins : public hosttest::StoresFolder {
 protected:
  HostStandins() : StoresFolder("acme") {}
};

HOSTTEST_ON_BOTH_STORES(HostStandins);

TEST_P(HostStandins, ANewCompanysAdministratorFillsWhatTheSiblingModulesKeep) {
  host::Session session;
  std::string error;
  ASSERT_TRUE(session.start(hosttest::options({folder_}), error)) << error;
  ui::Script s;
  s.on("Main").press("&Company Information");
  s.on("UpdateCompanyInfo").type("?SYS:CompanyName", "Acme Builders").type("?SYS:FedTaxID", "12-3456789").press("OK");
  s.on("Main").press("&Fiscal Years and Periods");
  s.on("BrowseFiscalPeriods").press("&Insert");
  s.on("AddFiscalYear").type("?FiscalYear", "2027").press("OK");
  s.on("BrowseFiscalPeriods").expectRows("?List", {"12|December 2027"}).press("Close");
  s.on("Main").press("&Ledger Accounts");
  s.on("BrowseGLAccounts").press("&Insert");
  s.on("UpdateGLAccount").type("?GLM:Account", "1000").type("?GLM:Description", "Payroll Checking")
      .pick("?GLM:AccountType", "Asset").press("OK");
  s.on("BrowseGLAccounts").press("&Insert");
  s.on("UpdateGLAccount").type("?GLM:Account", "1000").type("?GLM:Description", "Again").press("OK")
      .answer("Duplicate Account", "OK").press("Cancel").answer("Confirm Cancel", "&Yes");
  s.on("BrowseGLAccounts").expectRows("?List", {"1000|Payroll Checking|Asset"}).press("Close");
  s.on("Main").press("&Jobs");
  s.on("BrowseJobs").press("&Insert");
  s.on("UpdateJob").type("?JCH:JobID", "J100").type("?JCH:JobName", "Main Street School").press("OK");
  s.on("BrowseJobs").press("Close");
  s.on("Main").press("Job &Cost Codes");
  s.on("BrowseJobCostCodes").press("&Insert");
  s.on("UpdateJobCostCode").type("?JCC:JobID", "J100").type("?JCC:CostCode", "01000L").type("?JCC:Description", "Framing")
      .press("OK");
  s.on("BrowseJobCostCodes").expectRows("?List", {"J100|01000L|Framing|"}).press("Close");
  s.on("Main").press("&Equipment");
  s.on("BrowseEquipment").press("&Insert");
  s.on("UpdateEquipment").type("?EQH:EquipmentID", "EX1").type("?EQH:Description", "Excavator")
      .type("?EQH:ChargeRate", "85").press("OK");
  s.on("BrowseEquipment").press("Close");
  s.on("Main").press("Equipment Cost Categories");
  s.on("BrowseEquipmentCategories").press("&Insert");
  s.on("UpdateEquipmentCategory").type("?EQC:EquipmentID", "EX1").type("?EQC:CostCategory", "FUEL")
      .type("?EquipCategoryName", "Fuel").press("OK");
  s.on("BrowseEquipmentCategories").expectRows("?List", {"EX1|FUEL|Fuel|H"}).press("Close");
  s.on("Main").press("&Federal Tax Setup");
  s.on("UpdatePRFed").press("Cancel");
  s.on("Main").press("E&xit");
  s.run([] { host::runMainWindow(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(s.stepsLeft(), 0u);
  for (const auto& m : s.messages())
    if (m.caption != "Duplicate Account" && m.caption != "Confirm Cancel") ADD_FAILURE() << m.caption << ": " << m.text;

  db::OpenTables t({&SYS.file(), &GLF.file(), &GLM.file(), &JCH.file(), &EQH.file(), &JCC.file(), &EQC.file(),
                    &EQD.file()});
  ASSERT_EQ(db::records(SYS.file()), 1);
  ASSERT_TRUE(db::set(SYS.file()) && db::next(SYS.file()));
  EXPECT_EQ(SYS.CompanyName.clip(), "Acme Builders");
  EXPECT_EQ(db::records(GLF.file()), 12);
  GLF.FiscalPeriod = 2;
  ASSERT_TRUE(db::get(GLF.KEYFISCALPERIODUP));
  EXPECT_EQ(long(GLF.EndDate), rt::date(2, 28, 2027));
  EXPECT_EQ(db::records(GLM.file()), 1);
  EXPECT_EQ(db::records(JCH.file()), 1);
  EXPECT_EQ(db::records(EQH.file()), 1);
  EXPECT_EQ(db::records(JCC.file()), 1);
  EXPECT_EQ(db::records(EQC.file()), 1);
  EQD.CategoryID = "FUEL";
  ASSERT_TRUE(db::get(EQD.KEYCATEGORYID));
  EXPECT_EQ(EQD.Description.clip(), "Fuel");
}

}  // namespace
