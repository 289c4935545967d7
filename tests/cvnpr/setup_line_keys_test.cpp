// A tax table's lines keyed as a clerk keys them on the Qt widgets: the minimum, Tab into the line's
// rate (its "0.0000%" selected whole, so the digits typed replace it), the rate, Enter. The bracket
// lines of a table and the whole-amount lines of New York's, each an in-place editor of its own list.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "cvnpr/setup/setup.h"
#include "platform/data/globals.h"
#include "platform/data/setup_rules.h"
#include "platform/rt/errors.h"
#include "platform/ui/events.h"
#include "platform/ui/headless.h"
#include "tests/fixtures/company.h"

namespace {

class TaxLineKeys : public ::testing::Test {
 protected:
  testfx::Company co;

  void SetUp() override {
    ASSERT_TRUE(co.ok());
    data::resetGlobals();
    data::EnsureSetupRules();
    USERID = "ABC";
    for (db::File* f : {&PRS.file(), &PRTT.file(), &PRTI.file()}) ASSERT_TRUE(co.open(*f));
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
  }
  void TearDown() override { data::resetGlobals(); }

  static std::uint16_t lineKeysTable(const char* owner, const char* name) {
    db::clear(PRTT);
    EXPECT_TRUE(db::primeAutoNumber(PRTT.KEYTABLEID));
    PRTT.StateID = owner;
    PRTT.TableName = name;
    EXPECT_TRUE(db::add(PRTT)) << rt::error();
    return PRTT.TableID;
  }
  // "minimum/rate" of every line of a table.
  static std::vector<std::string> lineKeysLines(std::uint16_t table) {
    std::vector<std::string> out;
    db::clear(PRTI);
    PRTI.TableID = table;
    if (db::set(PRTI.KEYTABLEID, 1))
      while (db::next(PRTI) && PRTI.TableID == table)
        out.push_back(PRTI.Minimum.value().toString() + "/" + rt::Decimal::fromDouble(PRTI.Rate, 4).toString());
    return out;
  }
  // The table form of a state's table, as State Setup opens it.
  static void lineKeysForm(const char* owner, std::uint16_t id) {
    std::vector<db::File*> opened;
    for (db::File* f : {&PRS.file(), &PRTT.file(), &PRTI.file()})
      if (!f->isOpen() && db::open(*f)) opened.push_back(f);
    db::clear(PRS);
    PRS.StateID = owner;
    PRS.StandardDed = "A";
    db::clear(PRTT);
    PRTT.TableID = id;
    if (db::get(PRTT.KEYTABLEID)) {
      GLOBALREQUEST = 2;
      UpdatePRTaxTbl();
    }
    for (db::File* f : opened) db::close(*f);
  }
};

TEST_F(TaxLineKeys, TheRateTabbedIntoTakesTheDigitsTyped) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path();
  const std::uint16_t co = lineKeysTable("CO", "Single");
  const std::uint16_t ny = lineKeysTable("NY", "Single");
  {
    ui::Script s(ui::Script::Mode::Qt);
    s.on("UpdatePRTaxTbl").tab("?TableTab").press("&Insert").type("?EIP:Minimum", "70000").key(ui::Key::Tab)
        .snapshot((dir / "cvn_line_rate_tabbed_qt.png").string())
        .key('6').key(ui::Key::Enter).press("OK");
    s.run([co] { lineKeysForm("CO", co); });
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_FALSE(s.shown("is not a number"));
  }
  {
    ui::Script s(ui::Script::Mode::Qt);
    s.on("UpdatePRTaxTbl").tab("?TableTab").press("Edit Whole-Amount Lines");
    s.on("UpdateNYWholeAmounts").press("&Insert").type("?EIP:Minimum", "1077550").key(ui::Key::Tab)
        .key('1').key('0').key(ui::Key::Enter).key(ui::Key::Esc, "?EIP:Minimum").press("Close");
    s.on("UpdatePRTaxTbl").press("OK");
    s.run([ny] { lineKeysForm("NY", ny); });
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_FALSE(s.shown("is not a number"));
  }
  EXPECT_EQ(lineKeysLines(co), (std::vector<std::string>{"70000/6"}));
  EXPECT_EQ(lineKeysLines(ny), (std::vector<std::string>{"1077550/10"}));
}

}  // namespace
