// The Canadian federal settings and the union wage tables picker.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "cvnpr/setup/setup.h"
#include "platform/data/globals.h"
#include "platform/data/setup_rules.h"
#include "platform/rt/errors.h"
#include "platform/ui/events.h"
#include "platform/ui/headless.h"
#include "tests/fixtures/company.h"

namespace {

class CanadaTest : public ::testing::Test {
 protected:
  testfx::Company co;
  void SetUp() override {
    ASSERT_TRUE(co.ok());
    data::resetGlobals();
    data::EnsureSetupRules();
    for (db::File* f : {&SYS.file(), &PRTT.file(), &PRTI.file(), &GLM.file(), &PRUT.file(), &PRUH.file()})
      ASSERT_TRUE(co.open(*f));
    db::clear(SYS);
    SYS.CompanyName = "Maple Co";
    ASSERT_TRUE(db::add(SYS));
    GLOBALREQUEST = 0;
  }
  void TearDown() override { data::resetGlobals(); }
  static std::string stored() {
    db::clear(SYS);
    EXPECT_TRUE(db::set(SYS.file()) && db::next(SYS));
    return SYS.CANEMPCREDIT.value().toString() + " " + SYS.SSRATE.value().toString();
  }
  static int rows(db::File& f) {
    int n = 0;
    db::clear(f);
    if (db::set(f))
      while (db::next(f)) ++n;
    return n;
  }
};

// The "Canada Federal" table is made once; the employment amount defaults to 1161 and is stored only

// The CPP base rate, the CPP2 rate and the additional maximum earnings are typed on the form and stored
// with OK, through the Qt widgets as well (the window saved as a picture).
TEST_F(CanadaTest, SecondAdditionalContributionStoredWithOk) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  for (ui::Script::Mode mode : {ui::Script::Mode::Headless, ui::Script::Mode::Qt}) {
    SCOPED_TRACE(mode == ui::Script::Mode::Qt ? "Qt" : "Headless");
    ui::Script s(mode);
    ui::Script::On form = s.on("UpdatePRFedCanada");
    form.type("?SYS:CPPBASERATE", "4.95").type("?SYS:CPP2RATE", "4").type("?SYS:CPP2LIMIT", "85000")
        .expectWhole("?SYS:CPP2LIMIT:Prompt").expectWhole("?SYS:CPPBASERATE:Prompt");
    if (mode == ui::Script::Mode::Qt)
      form.snapshot((std::filesystem::temp_directory_path() / "cvn_canada_federal_settings.png").string());
    form.press("OK");
    s.run([] { UpdatePRFedCanada(); });
    ASSERT_TRUE(s.ok()) << s.failure();
    db::clear(SYS);
    ASSERT_TRUE(db::set(SYS.file()) && db::next(SYS));
    EXPECT_EQ(SYS.CPPBASERATE.value().toString(3) + " " + SYS.CPP2RATE.value().toString(3) + " " +
                  SYS.CPP2LIMIT.value().toString(2),
              "4.950 4.000 85000.00");
    SYS.CPPBASERATE = 0;
    SYS.CPP2RATE = 0;
    SYS.CPP2LIMIT = 0;
    ASSERT_TRUE(db::put(SYS));
  }
}

// with OK; a bracket line goes with the form's Cancel (asked to confirm).
TEST_F(CanadaTest, TableMadeOnceAndDefaultsStoredWithOk) {
  ui::Script s;
  s.on("UpdatePRFedCanada").expect("?SYS:CANEMPCREDIT", "    1,161").press("&Insert").type("?EIP:Minimum", "0")
      .key(ui::Key::Tab).type("?EIP:Rate", "15").key(ui::Key::Tab).key(ui::Key::Esc, "?EIP:Minimum").press("Cancel")
      .answer("Confirm Cancel", "&Yes");
  s.run([] { UpdatePRFedCanada(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(stored(), "0 0");
  EXPECT_EQ(rows(PRTT.file()), 1);
  EXPECT_EQ(rows(PRTI.file()), 0);
  ui::Script s2;
  s2.on("UpdatePRFedCanada").type("?SYS:SSRATE", "5.95").key(ui::Key::F10);
  s2.run([] { UpdatePRFedCanada(); });
  ASSERT_TRUE(s2.ok()) << s2.failure();
  EXPECT_EQ(stored(), "1161 5.95");
  EXPECT_EQ(rows(PRTT.file()), 1);
  EXPECT_EQ(PRTT.TableName.clip(), "Canada Federal");
}

// A bracket line's minimum wider than its column (@n-8 shows "999,999" at most; a minimum is not below 0)
// is refused naming the column and the range it takes, once: Tab on the refused text says nothing again; Esc leaves the line
// unstored.
TEST_F(CanadaTest, ALineMinimumWiderThanItsFieldIsRefused) {
  ui::Script s;
  s.on("UpdatePRFedCanada").press("&Insert").type("?EIP:Minimum", "1234567890")
      .answer("Value Out of Range", "OK").key(ui::Key::Tab).expect("?EIP:Minimum", "1234567890").key(ui::Key::Esc, "?EIP:Minimum")
      .press("Cancel").answer("Confirm Cancel", "&Yes");
  s.run([] { UpdatePRFedCanada(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("The value 1234567890 is out of range for Minimum.|It must lie between 0 and 999,999."));
  EXPECT_EQ(s.messages().size(), 2u);   // the refusal, then Confirm Cancel
  EXPECT_EQ(rows(PRTI.file()), 0);
}

TEST_F(CanadaTest, UnionTablesPickerShowsJobTablesOnRequest) {
  for (int i = 1; i <= 3; ++i) {
    db::clear(PRUT);
    PRUT.TableID = static_cast<std::uint16_t>(i);
    PRUT.Description = "Table " + std::to_string(i);
    if (i == 2) PRUT.JobID = "J100";
    ASSERT_TRUE(db::add(PRUT));
  }
  ui::Script s;
  s.on("BrowsePRUnTabl").choose("?List", 2).press("&Select");
  GLOBALREQUEST = 4;
  s.run([] { BrowsePRUnTabl(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(GLOBALRESPONSE, 1);
  EXPECT_EQ(int(PRUT.TableID), 3);   // table 2 belongs to a job
  ui::Script s2;
  s2.on("BrowsePRUnTabl").check("?IncludeJob").choose("?List", 2).press("&Select");
  GLOBALREQUEST = 4;
  s2.run([] { BrowsePRUnTabl(); });
  ASSERT_TRUE(s2.ok()) << s2.failure();
  EXPECT_EQ(int(PRUT.TableID), 2);
}

}  // namespace
