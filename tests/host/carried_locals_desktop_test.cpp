// State Setup's Local Taxes tab offers the localities the program carries for the state by name, on
// the Qt widgets from the main window's menus of a company made from nothing: Michigan's cities are
// listed, one is added with no figure typed, its rates and lines as published, and it leaves the list
// of those still to add; one added in a change cancelled goes with it; a state without carried
// localities says so. Pictures of the windows are kept
// in the folder "cvn_carried_locals_desktop" beside the test program's run, for a look by eye.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "host/main_window.h"
#include "host/session.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/rt/decimal.h"
#include "platform/ui/headless.h"
#include "tests/host/host_test_util.h"

namespace {

namespace fs = std::filesystem;

std::string carriedPicture(const char* name) {
  const fs::path folder = fs::current_path() / "cvn_carried_locals_desktop";
  fs::create_directories(folder);
  return (folder / (std::string(name) + ".png")).string();
}

// A company made from nothing with `states` in the folder `name` of `tmp`, signed on in `session`.
void carriedLocalsCompany(hosttest::TempFolder& tmp, const char* name, const char* states, host::Session& session) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const std::string folder = tmp / name;
  const hosttest::HostRun made = hosttest::runHost({"--new-company", folder, "--states", states});
  ASSERT_EQ(made.rc, 0) << made.out << made.err;
  std::string error;
  ASSERT_TRUE(session.start(hosttest::options({folder}), error)) << error;
}

// The locality's own lines as stored (TableID 0), "type minimum rate", in order.
std::vector<std::string> carriedLocalsLines(const char* id) {
  std::vector<std::string> lines;
  db::clear(PRTI.file());
  PRTI.LocalID = id;
  if (db::set(PRTI.KEYLOCALID, PRTI.KEYLOCALID))
    while (db::next(PRTI.file()) && PRTI.LocalID.clip() == id)
      if (PRTI.TableID == 0)
        lines.push_back(std::to_string(int(PRTI.Type)) + " " + PRTI.Minimum.value().toString() + " " +
                        rt::Decimal::fromDouble(double(PRTI.Rate), 4).toString());
  std::sort(lines.begin(), lines.end());
  return lines;
}

TEST(HostCarriedLocalsDesktop, StateSetupAddsACarriedCityByNameOnTheWidgets) {
  hosttest::TempFolder tmp;
  host::Session session;
  ASSERT_NO_FATAL_FAILURE(carriedLocalsCompany(tmp, "Great Lakes", "MI, TX", session));
  ui::Script s(ui::Script::Mode::Qt);
  s.on("Main").press("&State Setup");
  // the states by code: MI, TX
  s.on("BrowsePRState").choose("?List", 1).press("&Change");
  s.on("UpdatePRState").expect("?PRS:StateName", "Michigan").tab("Local Taxes").expectRows("?LocalList", {})
      .press("?LocalCarried");
  // Michigan's cities in the file's order: Detroit's two first, then Albion's
  s.on("CarriedLocalities")
      .expectRows("?List", {"DETR|Detroit Res|01/01/2026", "DETN|Detroit Nonres|01/01/2026", "ALBR|Albion Res"})
      // the highlighted city's publication whole under the list, the longest of the state's too
      .expect("?Publication", "Published in: Michigan Department of Treasury, cities that levy an income tax; City of "
                              "Detroit, Form 5469 and withholding guide, list for 2023, in force in 2026.")
      .expectWhole("?Publication").choose("?List", 3)
      .expect("?Publication", "Published in: Michigan Department of Treasury, cities that levy an income tax; City of "
                              "Grand Rapids Income Tax Department, Michigan Cities Imposing an Income Tax (exemption "
                              "amounts), list for 2023 (exemption amounts of tax year 2016), in force in 2026.")
      .expectWhole("?Publication").snapshot(carriedPicture("01_carried_localities")).choose("?List", 1).press("&Add")
      .expectRows("?List", {"DETN|Detroit Nonres", "ALBR|Albion Res"}).snapshot(carriedPicture("02_detroit_added"))
      .press("Close");
  s.on("UpdatePRState").expectRows("?LocalList", {"DETR|Detroit Res"}).snapshot(carriedPicture("03_local_taxes"))
      .press("OK");
  // one added and the state's change cancelled: it goes with the Cancel
  s.on("BrowsePRState").choose("?List", 1).press("&Change");
  s.on("UpdatePRState").tab("Local Taxes").press("?LocalCarried");
  s.on("CarriedLocalities").choose("?List", 1).press("&Add").press("Close");
  s.on("UpdatePRState").expectRows("?LocalList", {"DETR|Detroit Res", "DETN|Detroit Nonres"}).press("Cancel")
      .answer("Confirm Cancel", "&Yes");
  s.on("BrowsePRState").choose("?List", 2).press("&Change");
  s.on("UpdatePRState").tab("Local Taxes").press("?LocalCarried").answer("Carried Localities", "OK").press("Cancel");
  s.on("BrowsePRState").press("Close");
  s.on("Main").press("E&xit");
  s.run([] { host::runMainWindow(); });
  std::string said;
  for (const std::string& t : s.transcript()) said += t + "\n";
  ASSERT_TRUE(s.ok()) << s.failure() << "\n" << said;
  EXPECT_TRUE(s.shown("The program carries no locality of Texas")) << said;

  // Detroit as published: 2.4 % from the first dollar, 600 an exemption, the chart's local tax account.
  db::OpenTables t({&PRLO.file(), &PRTI.file()});
  PRLO.LocalID = "DETR";
  ASSERT_TRUE(db::get(PRLO.KEYLOCALID));
  EXPECT_EQ(PRLO.StateID.clip(), "MI");
  EXPECT_EQ(PRLO.LocalName.clip(), "Detroit Res");
  EXPECT_EQ(PRLO.WithholdingAccount.clip(), "2180");
  EXPECT_EQ(PRLO.ExemptionAmount.value().toString(), "600");
  // on the Michigan wages (the compensation of the federal return)
  EXPECT_EQ(PRLO.TaxBase.clip(), "W");
  // its lines: the rate, and its rule for a resident working in another taxing city (type 9), taking
  // off at most its non-resident rate
  EXPECT_EQ(carriedLocalsLines("DETR"), (std::vector<std::string>{"0 0 2.4", "9 0 1.2"}));
  PRLO.LocalID = "DETN";
  EXPECT_FALSE(db::get(PRLO.KEYLOCALID));
  session.stop();
}

// Kentucky's counties whose fee changes rate above a year's wages are offered with the state's cities:
// Kenton County added by name keeps its rate and both of its steps by the year's wages.
TEST(HostCarriedLocalsDesktop, KentonCountyIsAddedWithItsStepsByTheYearsWages) {
  hosttest::TempFolder tmp;
  host::Session session;
  ASSERT_NO_FATAL_FAILURE(carriedLocalsCompany(tmp, "Northern Kentucky", "KY", session));
  ui::Script s(ui::Script::Mode::Qt);
  s.on("Main").press("&State Setup");
  s.on("BrowsePRState").choose("?List", 1).press("&Change");
  s.on("UpdatePRState").tab("Local Taxes").press("?LocalCarried");
  // the file's order: Lexington-Fayette, Louisville's two, then Kenton and Campbell counties
  s.on("CarriedLocalities")
      .expectRows("?List", {"LEXFC|Lexington-Fayette", "LOUR|Louisville Resident", "LOUN|Louisville Nonres",
                            "KENCO|Kenton County|01/01/2026", "CAMCO|Campbell County|01/01/2026"})
      .choose("?List", 4)
      .expect("?Publication", "Published in: Kenton County Fiscal Court, Code of Ordinances section 110.03 "
                              "(occupational license fee); Kenton County, Occupational License, the code as in force "
                              "in 2026, the wage base of 2026.")
      .snapshot(carriedPicture("04_kenton_county"))
      .choose("?List", 5).expectWhole("?Publication")   // Campbell County's, the state's longest, whole
      .choose("?List", 4).press("&Add").press("Close");
  s.on("UpdatePRState").expectRows("?LocalList", {"KENCO|Kenton County"}).press("OK");
  s.on("BrowsePRState").press("Close");
  s.on("Main").press("E&xit");
  s.run([] { host::runMainWindow(); });
  ASSERT_TRUE(s.ok()) << s.failure();

  db::OpenTables t({&PRLO.file(), &PRTI.file()});
  EXPECT_EQ(carriedLocalsLines("KENCO"), (std::vector<std::string>{"0 0 0.9097", "8 184500 0", "8 92250 0.1097"}));
  session.stop();
}

}  // namespace
