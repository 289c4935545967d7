// The withholding tax tables of states: the table form per state (Connecticut, Oklahoma, Oregon,
// Utah), lines of each kind, a cancelled new table, and the tax table lookup.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "cvnpr/setup/setup.h"
#include "platform/data/globals.h"
#include "platform/data/setup_rules.h"
#include "platform/rt/errors.h"
#include "platform/ui/events.h"
#include "platform/ui/headless.h"
#include "tests/fixtures/company.h"

namespace {

class TaxTableTest : public ::testing::Test {
 protected:
  testfx::Company co;

  void SetUp() override {
    ASSERT_TRUE(co.ok());
    data::resetGlobals();
    data::EnsureSetupRules();
    USERID = "ABC";
    for (db::File* f : {&PRS.file(), &PRTT.file(), &PRTI.file()}) ASSERT_TRUE(co.open(*f));
    GLOBALREQUEST = 0;
    GLOBALRESPONSE = 0;
  }
  void TearDown() override { data::resetGlobals(); }

  // The state in the PRSTATE buffer, as the state form holds it.
  static void state(const char* code, const char* standardDed = "A") {
    db::clear(PRS);
    PRS.StateID = code;
    PRS.StandardDed = standardDed;
  }
  static std::uint16_t addTable(const char* owner, const char* name) {
    db::clear(PRTT);
    EXPECT_TRUE(db::primeAutoNumber(PRTT.KEYTABLEID));
    PRTT.StateID = owner;
    PRTT.TableName = name;
    EXPECT_TRUE(db::add(PRTT)) << rt::error();
    return PRTT.TableID;
  }
  static void readTable(std::uint16_t id) {
    db::clear(PRTT);
    PRTT.TableID = id;
    ASSERT_TRUE(db::get(PRTT.KEYTABLEID));
  }
  // "minimum/rate/type/amount" of every line of a table.
  static std::vector<std::string> lines(std::uint16_t table) {
    std::vector<std::string> out;
    db::clear(PRTI);
    PRTI.TableID = table;
    if (db::set(PRTI.KEYTABLEID, 1))
      while (db::next(PRTI) && PRTI.TableID == table)
        out.push_back(PRTI.Minimum.value().toString() + "/" + rt::Decimal::fromDouble(PRTI.Rate, 4).toString() + "/" +
                      std::to_string(PRTI.Type) + "/" + PRTI.Amount.value().toString());
    return out;
  }
  static int tablesOf(const char* owner) {
    int n = 0;
    db::clear(PRTT);
    PRTT.StateID = owner;
    if (db::set(PRTT.KEYSTATEID, PRTT.KEYSTATEID))
      while (db::next(PRTT) && PRTT.StateID.clip() == owner) ++n;
    return n;
  }
};

// Connecticut: exemptions, credits, phase-out add-backs and benefit recaptures in their own windows,
// each line of its own kind, and a bracket added afterwards is a bracket again.
TEST_F(TaxTableTest, ConnecticutLinesKeepTheirKind) {
  state("CT");
  const std::uint16_t id = addTable("CT", "Filing Status A");
  ui::Script s;
  s.on("UpdatePRTaxTbl").radio("?FilingB").tab("?TableTab").press("Edit Exemptions");
  s.on("UpdateCTExemptions").press("&Insert").type("?EIP:Minimum", "24000").key(ui::Key::Tab).type("?EIP:Rate", "15000")
      .key(ui::Key::Tab).key(ui::Key::Esc, "?EIP:Minimum").press("Close");
  s.on("UpdatePRTaxTbl").press("Edit Personal Tax Credits");
  s.on("UpdateCTCredits").press("&Insert").type("?EIP:Minimum", "15000").key(ui::Key::Tab).type("?EIP:Rate", "0.75")
      .key(ui::Key::Enter).key(ui::Key::Esc, "?EIP:Minimum").press("Close");
  s.on("UpdatePRTaxTbl").press("Edit Phase-Out Add-Backs");
  s.on("UpdateCTAddBacks").press("&Insert").type("?EIP:Minimum", "56500").key(ui::Key::Tab).type("?EIP:Rate", "25")
      .key(ui::Key::Enter).key(ui::Key::Esc, "?EIP:Minimum").press("Close");
  s.on("UpdatePRTaxTbl").press("Edit Benefit Recaptures");
  s.on("UpdateCTRecaptures").press("&Insert").type("?EIP:Minimum", "105000").key(ui::Key::Tab).type("?EIP:Rate", "37.5")
      .key(ui::Key::Enter).key(ui::Key::Esc, "?EIP:Minimum").press("Close");
  s.on("UpdatePRTaxTbl").tab("?TableTab").press("&Insert").type("?EIP:Minimum", "10000").key(ui::Key::Tab)
      .type("?EIP:Rate", "3").key(ui::Key::Enter).press("OK");
  readTable(id);
  GLOBALREQUEST = 2;
  s.run([] { UpdatePRTaxTbl(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(lines(id), (std::vector<std::string>{"10000/3/0/0", "15000/0.75/2/0", "24000/15000/1/0", "56500/25/3/0",
                                                 "105000/37.5/4/0"}));
  readTable(id);
  EXPECT_EQ(PRTT.CTFilingStatus.clip(), "B");
}

// On the Qt widgets, as a clerk keys them: a Connecticut table's add-back and recapture lines in their
// own lists, and an Oregon table's allowance wage amounts on its first tab (pictures of each window).
TEST_F(TaxTableTest, ConnecticutAndOregonAdditionsOnTheQtWidgets) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const std::filesystem::path dir = std::filesystem::temp_directory_path();
  const std::uint16_t ct = addTable("CT", "Filing Status F");
  const std::uint16_t ore = addTable("OR", "Single");
  ui::Script s(ui::Script::Mode::Qt);
  s.on("UpdatePRTaxTbl").tab("?TableTab").press("Edit Phase-Out Add-Backs");
  s.on("UpdateCTAddBacks").press("&Insert").type("?EIP:Minimum", "56500").key(ui::Key::Tab).type("?EIP:Rate", "25")
      .key(ui::Key::Enter).key(ui::Key::Esc, "?EIP:Minimum").snapshot((dir / "cvn_ct_addbacks_qt.png").string())
      .press("Close");
  s.on("UpdatePRTaxTbl").press("Edit Benefit Recaptures");
  s.on("UpdateCTRecaptures").press("&Insert").type("?EIP:Minimum", "105000").key(ui::Key::Tab).type("?EIP:Rate", "50")
      .key(ui::Key::Enter).key(ui::Key::Esc, "?EIP:Minimum").press("Close");
  s.on("UpdatePRTaxTbl").snapshot((dir / "cvn_ct_table_qt.png").string()).press("OK");
  s.on("UpdatePRTaxTbl").type("?PRTT:AllowanceCreditWages", "50000").type("?PRTT:AllowanceWageLimit", "100000")
      .snapshot((dir / "cvn_or_table_qt.png").string()).press("OK");
  s.run([ct, ore] {
    // On the procedure's thread, whose files and buffers the form reads.
    std::vector<db::File*> opened;
    for (db::File* f : {&PRS.file(), &PRTT.file(), &PRTI.file()})
      if (!f->isOpen() && db::open(*f)) opened.push_back(f);
    for (const auto& [code, id] : {std::pair{"CT", ct}, std::pair{"OR", ore}}) {
      state(code);
      readTable(id);
      GLOBALREQUEST = 2;
      UpdatePRTaxTbl();
    }
    for (db::File* f : opened) db::close(*f);
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(lines(ct), (std::vector<std::string>{"56500/25/3/0", "105000/50/4/0"}));
  readTable(ore);
  EXPECT_EQ(PRTT.AllowanceCreditWages.value().toString(), "50000");
  EXPECT_EQ(PRTT.AllowanceWageLimit.value().toString(), "100000");
}

// Oklahoma: the settings window edits the table's buffer, stored with the table's OK only.
TEST_F(TaxTableTest, OklahomaSettingsGoWithTheTable) {
  state("OK");
  const std::uint16_t id = addTable("OK", "Single");
  for (bool ok : {false, true}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    ui::Script s;
    s.on("UpdatePRTaxTbl").press("Additional Oklahoma Calculations");
    s.on("UpdateOKSpecial").radio("?OKMarried").type("?PRTT:AddTableMaximum", "12000")
        .type("?PRTT:AddPercentOverMax", "4750").answer("Value Out of Range", "OK");   // beyond 999.99
    s.on("UpdateOKSpecial").type("?PRTT:AddPercentOverMax", "4.75").press("OK");
    s.on("UpdatePRTaxTbl").press(ok ? "OK" : "Cancel");
    if (!ok) s.answer("Confirm Cancel", "&Yes");
    readTable(id);
    GLOBALREQUEST = 2;
    s.run([] { UpdatePRTaxTbl(); });
    ASSERT_TRUE(s.ok()) << s.failure();
    readTable(id);
    EXPECT_EQ(PRTT.FederalMaritalStatus.clip(), ok ? "M" : "");
    EXPECT_EQ(PRTT.AddTableMaximum.value().toString(), ok ? "12000" : "0");
    EXPECT_EQ(PRTT.AddPercentOverMax.value().toString(), ok ? "4.75" : "0");
  }
}

// Oregon: lines go through the line form; the choice of federal deduction is stored as 10000, 0 or
// the amount typed; the allowance wage amounts are kept with the table, a negative one refused.
TEST_F(TaxTableTest, OregonLinesStoreTheFederalDeduction) {
  state("OR");
  const std::uint16_t id = addTable("OR", "Single");
  ui::Script s;
  s.on("UpdatePRTaxTbl").tab("?TableTab");
  struct Case {
    const char* minimum;
    const char* radio;
  } cases[] = {{"0", "?FedLimitAll"}, {"3650", "?FedLimitAmount"}, {"9200", "?FedLimitNone"}};
  for (const Case& c : cases) {
    s.on("UpdatePRTaxTbl").press("?ORInsert");
    s.on("UpdatePRTaxItm").type("?PRTI:Minimum", c.minimum).type("?PRTI:Rate", "4.75").radio(c.radio)
        .type("?PRTI:Amount", "150000").answer("Value Out of Range", "OK");   // more than the field holds
    s.on("UpdatePRTaxItm").type("?PRTI:Amount", "1500").press("&OK");
  }
  s.on("UpdatePRTaxTbl").tab("?GeneralTab").type("?PRTT:AllowanceCreditWages", "50000")
      .type("?PRTT:AllowanceWageLimit", "-1").press("OK").answer("Invalid Amount", "OK");
  s.on("UpdatePRTaxTbl").type("?PRTT:AllowanceWageLimit", "100000").press("OK");
  readTable(id);
  GLOBALREQUEST = 2;
  s.run([] { UpdatePRTaxTbl(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("It must lie between 0.00 and 99,999.99."));   // decimal(7,2) under @n10.2b, which shows no sign
  EXPECT_EQ(lines(id), (std::vector<std::string>{"0/4.75/0/10000", "3650/4.75/0/1500", "9200/4.75/0/0"}));
  EXPECT_TRUE(s.shown("No Allowances above Wages of cannot be less than 0"));
  readTable(id);
  EXPECT_EQ(PRTT.AllowanceCreditWages.value().toString(), "50000");
  EXPECT_EQ(PRTT.AllowanceWageLimit.value().toString(), "100000");
}

// The bracket line form keeps the table's own tax on the line's minimum (the "$X" of "$X plus Y %"),
// on the Qt widgets as a clerk keys Oregon's 11,400 line (678 plus 8.75 %): a tax below 0 and one wider
// than the entry holds are refused naming it; the line reopens with it (picture of the form).
TEST_F(TaxTableTest, TheLineFormKeepsTheTaxOnTheMinimum) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const std::filesystem::path dir = std::filesystem::temp_directory_path();
  state("OR");
  const std::uint16_t id = addTable("OR", "Single");
  ui::Script s(ui::Script::Mode::Qt);
  s.on("UpdatePRTaxTbl").tab("?TableTab").press("?ORInsert");
  s.on("UpdatePRTaxItm").type("?PRTI:Minimum", "11400").type("?PRTI:Rate", "8.75").type("?PRTI:BaseTax", "-678")
      .radio("?FedLimitAmount").type("?PRTI:Amount", "8750").press("&OK").answer("Invalid Amount", "OK");
  s.on("UpdatePRTaxItm").type("?PRTI:BaseTax", "12345678901").answer("Value Out of Range", "OK");
  s.on("UpdatePRTaxItm").type("?PRTI:BaseTax", "678").snapshot((dir / "cvn_tax_line_base_qt.png").string()).press("&OK");
  s.on("UpdatePRTaxTbl").snapshot((dir / "cvn_or_lines_qt.png").string()).press("OK");
  s.run([id] {
    std::vector<db::File*> opened;
    for (db::File* f : {&PRS.file(), &PRTT.file(), &PRTI.file()})
      if (!f->isOpen() && db::open(*f)) opened.push_back(f);
    state("OR");
    readTable(id);
    GLOBALREQUEST = 2;
    UpdatePRTaxTbl();
    for (db::File* f : opened) db::close(*f);
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("The line's Tax on the Minimum cannot be less than 0."));
  EXPECT_TRUE(s.shown("is out of range for Tax on the minimum"));
  EXPECT_EQ(lines(id), (std::vector<std::string>{"11400/8.75/0/8750"}));
  db::clear(PRTI);
  PRTI.TableID = id;
  ASSERT_TRUE(db::set(PRTI.KEYTABLEID, 1) && db::next(PRTI));
  EXPECT_EQ(PRTI.BaseTax.value().toString(2), "678.00");
}

// A New York table on the Qt widgets: its bracket list edits the tax on each minimum in place beside
// the minimum and the rate, and its whole-amount lines have their own list (pictures of both).
TEST_F(TaxTableTest, NewYorkLinesOnTheQtWidgets) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const std::filesystem::path dir = std::filesystem::temp_directory_path();
  const std::uint16_t id = addTable("NY", "Single");
  ui::Script s(ui::Script::Mode::Qt);
  s.on("UpdatePRTaxTbl").tab("?TableTab").press("&Insert").type("?EIP:Minimum", "0").key(ui::Key::Tab)
      .type("?EIP:Rate", "3.9").key(ui::Key::Enter);
  s.on("UpdatePRTaxTbl").press("&Insert").type("?EIP:Minimum", "8500").key(ui::Key::Tab).type("?EIP:Rate", "4.4")
      .key(ui::Key::Tab).type("?EIP:BaseTax", "332").key(ui::Key::Enter);
  s.on("UpdatePRTaxTbl").press("Edit Whole-Amount Lines");
  s.on("UpdateNYWholeAmounts").press("&Insert").type("?EIP:Minimum", "1077550").key(ui::Key::Tab)
      .type("?EIP:Rate", "10.45").key(ui::Key::Enter).key(ui::Key::Esc, "?EIP:Minimum")
      .snapshot((dir / "cvn_ny_whole_qt.png").string()).press("Close");
  s.on("UpdatePRTaxTbl").snapshot((dir / "cvn_ny_table_qt.png").string()).press("OK");
  s.run([id] {
    std::vector<db::File*> opened;
    for (db::File* f : {&PRS.file(), &PRTT.file(), &PRTI.file()})
      if (!f->isOpen() && db::open(*f)) opened.push_back(f);
    state("NY");
    readTable(id);
    GLOBALREQUEST = 2;
    UpdatePRTaxTbl();
    for (db::File* f : opened) db::close(*f);
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(lines(id), (std::vector<std::string>{"0/3.9/0/0", "8500/4.4/0/0", "1077550/10.45/8/0"}));
  std::vector<std::string> bases;
  db::clear(PRTI);
  PRTI.TableID = id;
  if (db::set(PRTI.KEYTABLEID, 1))
    while (db::next(PRTI) && PRTI.TableID == id) bases.push_back(PRTI.BaseTax.value().toString(2));
  EXPECT_EQ(bases, (std::vector<std::string>{"0.00", "332.00", "0.00"}));
}

// The lines of a state's own kinds on the Qt widgets, as a clerk keys them: "Edit Other Lines" lists
// every figure of each (its kind by name, minimum, rate, amount, tax on the minimum) beside the
// brackets, which show none of them. The kind is chosen by name among those New Jersey's method reads
// (its rate tables' brackets), a new line starting as the first; a line of a type no method reads (a
// type 77 line of zeros) shows as such and is refused until a kind is chosen; a negative minimum is
// refused (the range a line takes, said where it is typed), so is a second line the same in every figure; a kept line's
// figures change in place. Colorado's method reads no lines of its own: the list adds none (pictures
// of the list and of both forms).
TEST_F(TaxTableTest, TheStatesOwnLinesOnTheQtWidgets) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const std::filesystem::path dir = std::filesystem::temp_directory_path();
  const std::uint16_t id = addTable("NJ", "Single");
  const std::uint16_t ore = addTable("CO", "Single");
  // a bracket, a carried line of Rate B's brackets (type 101) and a type 77 line of zeros
  for (const auto& [type, minimum, rate] : {std::tuple{0, 0, 1.4}, std::tuple{101, 20000, 1.75}, std::tuple{77, 0, 0.0}}) {
    db::clear(PRTI);
    ASSERT_TRUE(db::primeAutoNumber(PRTI.KEYRECORDID));
    PRTI.TableID = id;
    PRTI.Type = static_cast<std::uint8_t>(type);
    PRTI.Minimum = minimum;
    PRTI.Rate = rate;
    PRTI.Amount = type == 101 ? rt::Decimal(1500) : rt::Decimal(0);
    ASSERT_TRUE(db::add(PRTI)) << rt::error();
  }
  ui::Script s(ui::Script::Mode::Qt);
  s.on("UpdatePRTaxTbl").tab("?TableTab").snapshot((dir / "cvn_own_table_qt.png").string()).press("Edit Other Lines");
  s.on("UpdateStateOwnLines")
      .expectRows("?List", {"Type 77 (read by no method)|0|0.0000|0.00|0.00", "Rate B bracket|20,000|1.7500|1,500.00|0.00"})
      .choose("?List", 1).press("&Change").key(ui::Key::Enter).answer("Invalid Type", "OK");
  s.on("UpdateStateOwnLines").key(ui::Key::Esc, "?EIP:Type").choose("?List", 1).press("&Delete");
  s.on("UpdateStateOwnLines").press("&Insert").expect("?EIP:Type", "Rate A bracket").pick("?EIP:Type", "Rate C bracket")
      .snapshot((dir / "cvn_own_lines_kind_qt.png").string()).key(ui::Key::Tab).type("?EIP:Minimum", "-5").key(ui::Key::Enter).answer("Value Out of Range", "OK");
  s.on("UpdateStateOwnLines").type("?EIP:Minimum", "100000").key(ui::Key::Tab).type("?EIP:Rate", "2.45")
      .key(ui::Key::Enter).key(ui::Key::Esc, "?EIP:Type");
  s.on("UpdateStateOwnLines").press("&Insert").pick("?EIP:Type", "Rate B bracket").key(ui::Key::Tab)
      .type("?EIP:Minimum", "20000").key(ui::Key::Tab).type("?EIP:Rate", "1.75").key(ui::Key::Tab)
      .type("?EIP:Amount", "1500").key(ui::Key::Enter).answer("Duplicate Line", "OK");
  s.on("UpdateStateOwnLines").key(ui::Key::Esc, "?EIP:Type");
  s.on("UpdateStateOwnLines").choose("?List", 1).press("&Change").key(ui::Key::Tab).key(ui::Key::Tab).key(ui::Key::Tab)
      .type("?EIP:Amount", "2400.50").key(ui::Key::Tab).type("?EIP:BaseTax", "85.25").key(ui::Key::Enter)
      .key(ui::Key::Esc, "?EIP:Type").snapshot((dir / "cvn_own_lines_qt.png").string()).press("Close");
  s.on("UpdatePRTaxTbl").press("OK");
  s.on("UpdatePRTaxTbl").tab("?TableTab").snapshot((dir / "cvn_own_co_table_qt.png").string()).press("Edit Other Lines");
  s.on("UpdateStateOwnLines").press("&Insert").answer("Other Lines", "OK");
  s.on("UpdateStateOwnLines").expectRows("?List", {}).press("Close");
  s.on("UpdatePRTaxTbl").press("OK");
  s.run([id, ore] {
    std::vector<db::File*> opened;
    for (db::File* f : {&PRS.file(), &PRTT.file(), &PRTI.file()})
      if (!f->isOpen() && db::open(*f)) opened.push_back(f);
    for (const auto& [code, table] : {std::pair{"NJ", id}, std::pair{"CO", ore}}) {
      state(code);
      readTable(table);
      GLOBALREQUEST = 2;
      UpdatePRTaxTbl();
    }
    for (db::File* f : opened) db::close(*f);
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("Choose the kind of the line from the list: the withholding method of New Jersey reads lines of "
                      "these kinds: Rate A bracket, Rate B bracket, Rate C bracket, Rate D bracket, Rate E bracket."));
  EXPECT_TRUE(s.shown("The value -5 is out of range for Minimum.|It must lie between 0 and "));
  EXPECT_TRUE(s.shown("A line of type 101 with the same minimum, rate, amount and tax on the minimum already exists in "
                      "this table."));
  EXPECT_TRUE(s.shown("No line can be added: the withholding method of Colorado reads no lines of its own kinds."));
  EXPECT_EQ(lines(id), (std::vector<std::string>{"0/1.4/0/0", "20000/1.75/101/2400.5", "100000/2.45/102/0"}));
  std::vector<std::string> bases;
  db::clear(PRTI);
  PRTI.TableID = id;
  if (db::set(PRTI.KEYTABLEID, 1))
    while (db::next(PRTI) && PRTI.TableID == id) bases.push_back(PRTI.BaseTax.value().toString(2));
  EXPECT_EQ(bases, (std::vector<std::string>{"0.00", "85.25", "0.00"}));
}

// A table only viewed (a clerk without the right to change setup) opens its lines' lists to read: no
// line inserted by the Insert key, every change button off, nothing stored.
TEST_F(TaxTableTest, AViewedTablesLinesAreOnlyShown) {
  state("CT");
  const std::uint16_t id = addTable("CT", "Single");
  ui::Script s;
  s.on("UpdatePRTaxTbl").tab("?TableTab").press("Edit Other Lines");
  s.on("UpdateStateOwnLines").expectState("?Insert", true, false).expectState("?Change", true, false)
      .expectState("?Delete", true, false).key(ui::Key::Insert).press("Close");
  s.on("UpdatePRTaxTbl").press("?CTExemptions");
  s.on("UpdateCTExemptions").expectState("?Insert", true, false).key(ui::Key::Insert).press("Close");
  s.on("UpdatePRTaxTbl").close();
  readTable(id);
  GLOBALREQUEST = fw::ViewRecord;
  s.run([] { UpdatePRTaxTbl(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(lines(id).empty());
}

// Utah keeps its figures on the formula tab; a new table cancelled takes its lines along.
TEST_F(TaxTableTest, UtahFormulaAndACancelledNewTable) {
  state("UT");
  const std::uint16_t id = addTable("UT", "Single");
  ui::Script s;
  s.on("UpdatePRTaxTbl").tab("?FormulaTab").type("?UTGAPercent1", "4550").answer("Value Out of Range", "OK");
  s.on("UpdatePRTaxTbl").type("?UTGAPercent1", "4.55").type("?UTExemption2", "900").press("OK");
  readTable(id);
  GLOBALREQUEST = 2;
  s.run([] { UpdatePRTaxTbl(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  readTable(id);
  EXPECT_EQ(PRTT.GAPercent1.value().toString(), "4.55");
  EXPECT_EQ(PRTT.Exemption2.value().toString(), "900");

  state("CA", "P");
  ui::Script s2;
  s2.on("UpdatePRTaxTbl").type("?PRTT:TableName", "Head of Household").type("?PRTT:StDedRate", "2.5")
      .tab("?TableTab").press("&Insert").type("?EIP:Minimum", "0").key(ui::Key::Tab).type("?EIP:Rate", "1.1")
      .key(ui::Key::Enter).press("Cancel").answer("Confirm Cancel", "&Yes");
  db::clear(PRTT);
  PRTT.StateID = "CA";
  GLOBALREQUEST = 1;
  s2.run([] { UpdatePRTaxTbl(); });
  ASSERT_TRUE(s2.ok()) << s2.failure();
  EXPECT_EQ(tablesOf("CA"), 0);
  const std::uint16_t next = addTable("CA", "Probe");
  for (std::uint16_t t = id + 1; t < next; ++t) EXPECT_TRUE(lines(t).empty()) << "table " << t;
}

// A table still numbered 0 goes alone: the lines numbered 0 are the localities'.
TEST_F(TaxTableTest, DeletingATableNumberedZeroKeepsLocalityLines) {
  state("UT");
  db::clear(PRTT);
  PRTT.StateID = "UT";
  PRTT.TableName = "Single";
  ASSERT_TRUE(db::add(PRTT));
  db::clear(PRTI);
  ASSERT_TRUE(db::primeAutoNumber(PRTI.KEYRECORDID));
  PRTI.LocalID = "SLC";
  PRTI.Rate = 1;
  ASSERT_TRUE(db::add(PRTI));
  ui::Script s;
  s.answer("Confirm Delete", "&Yes");
  GLOBALREQUEST = 3;
  s.run([] { UpdatePRTaxTbl(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(GLOBALRESPONSE, 1);
  EXPECT_EQ(tablesOf("UT"), 0);
  EXPECT_EQ(lines(0).size(), 1u);
}

TEST_F(TaxTableTest, LookupListsTheOwnersTables) {
  addTable("US", "Single");
  addTable("US", "Married");
  addTable("CA", "Single");
  struct Case {
    const char* filter;
    int row;
    int response;
    const char* picked;
  } cases[] = {{"US", 2, 1, "Married"}, {"CA", 1, 1, "Single"}, {"ZZ", 0, 2, ""}, {"US x", 0, 2, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.filter);
    REPORTFILTER = c.filter;
    db::clear(PRTT);
    ui::Script s;
    if (c.row) s.on("BrowsePRTaxTabl").choose("?List", c.row).press("&Select");
    else s.on("BrowsePRTaxTabl").press("Close");
    GLOBALREQUEST = 4;
    s.run([] { BrowsePRTaxTabl(); });
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_EQ(GLOBALRESPONSE, c.response);
    if (c.row) {
      EXPECT_EQ(PRTT.TableName.clip(), c.picked);
    }
  }
}

// A table's lines keyed as a clerk keys them on the Qt widgets: the minimum, Tab into the line's rate
// (its "0.0000%" selected whole, so the digits typed replace it), the rate, Enter. The bracket lines
// and the whole-amount lines of New York's table, each an in-place editor of its own list.
TEST_F(TaxTableTest, TheRateTabbedIntoTakesTheDigitsTyped) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const std::filesystem::path dir = std::filesystem::temp_directory_path();
  const std::uint16_t co = addTable("CO", "Single");
  const std::uint16_t ny = addTable("NY", "Single");
  auto form = [](const char* code, std::uint16_t id) {
    return [code, id] {
      std::vector<db::File*> opened;
      for (db::File* f : {&PRS.file(), &PRTT.file(), &PRTI.file()})
        if (!f->isOpen() && db::open(*f)) opened.push_back(f);
      state(code);
      readTable(id);
      GLOBALREQUEST = 2;
      UpdatePRTaxTbl();
      for (db::File* f : opened) db::close(*f);
    };
  };
  {
    ui::Script s(ui::Script::Mode::Qt);
    s.on("UpdatePRTaxTbl").tab("?TableTab").press("&Insert").type("?EIP:Minimum", "70000").key(ui::Key::Tab)
        .snapshot((dir / "cvn_line_rate_tabbed_qt.png").string())
        .key('6').key(ui::Key::Enter).press("OK");
    s.run(form("CO", co));
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_FALSE(s.shown("is not a number"));
  }
  {
    ui::Script s(ui::Script::Mode::Qt);
    s.on("UpdatePRTaxTbl").tab("?TableTab").press("Edit Whole-Amount Lines");
    s.on("UpdateNYWholeAmounts").press("&Insert").type("?EIP:Minimum", "1077550").key(ui::Key::Tab)
        .key('1').key('0').key(ui::Key::Enter).key(ui::Key::Esc, "?EIP:Minimum").press("Close");
    s.on("UpdatePRTaxTbl").press("OK");
    s.run(form("NY", ny));
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_FALSE(s.shown("is not a number"));
  }
  EXPECT_EQ(lines(co), (std::vector<std::string>{"70000/6/0/0"}));
  EXPECT_EQ(lines(ny), (std::vector<std::string>{"1077550/10/8/0"}));
}

}  // namespace
