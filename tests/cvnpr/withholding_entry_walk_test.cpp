// Every entry of the employee's own that his checks' withholding takes (suite::pay::withholdingEntries):
// found in the window templates (an entry of the employee's tables that a tax unit reads and the list
// lacks is named), each driven through its form as a clerk types it (a negative amount, a count with a
// fraction, a percent of gross over 100), refused naming the entry and never stored, a value that fits
// stored; and each kept by an older company stops the posting's entry naming the employee and the
// entry. The state certificate's entries have their form's rules (GrossCertificates).
#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "cvnpr/employees/child_forms.h"
#include "platform/framework/file_manager.h"
#include "platform/gross/entry.h"
#include "platform/gross/withholding_entries.h"
#include "platform/rt/strings.h"
#include "platform/ui/template.h"
#include "tests/cvnpr/batches_fixture.h"
#include "tests/cvnpr/employees_fixture.h"
#include "tests/cvnpr/template_walk.h"
#include "tests/fixtures/source_tree.h"

namespace {

using suite::pay::WithholdingEntry;
using suite::pay::WithholdingEntryKind;

// The use name a form gives the entry: the record's field, the Form W-4's the employee form's own.
std::string walkUseOf(const WithholdingEntry& e) {
  const std::string field = e.field;
  if (field.rfind("PRW4:", 0) == 0) return "?W4:" + field.substr(5);
  return "?" + field;
}

const WithholdingEntry* walkEntryOfUse(const std::string& use) {
  for (const WithholdingEntry& e : suite::pay::withholdingEntries())
    if (rt::equalNoCase(walkUseOf(e), use)) return &e;
  return nullptr;
}

// Every numeric entry of every window whose use names a field of the employee, his state or locality
// rows or his Form W-4 that the tax units read is in the list (and the list's entries are on windows);
// the counts take whole numbers only.
TEST(WithholdingEntryWalk, EveryEntryTheTaxUnitsReadIsRuled) {
  const std::filesystem::path root = testfx::sourceRoot("platform/gross/states.cpp");
  ASSERT_FALSE(root.empty()) << "the sources were not found (CVN_SOURCE_DIR)";
  std::string units;
  for (const char* f : {"federal.cpp", "states.cpp", "locals.cpp", "canada.cpp"})
    units += testfx::fileText(root / "platform" / "gross" / f);
  for (const auto& file : std::filesystem::directory_iterator(root / "platform" / "gross" / "states"))
    if (file.path().extension() == ".cpp") units += testfx::fileText(file.path());
  std::set<std::string> shown;
  std::vector<std::string> faults;
  testfx::forEachWindowTemplate([&](const ui::TemplateFile& file, const std::string& label, ui::Window& w) {
    for (int f = 1; f <= w.count(); ++f) {
      const ui::Control& c = w[f];
      if (c.kind != ui::Kind::Entry || ui::pictureFamily(c.picture) != 'N') continue;
      const std::string use = c.use;
      const std::size_t colon = use.find(':');
      if (use.size() < 2 || colon == std::string::npos) continue;
      const std::string prefix = rt::upper(use.substr(1, colon - 1)), name = use.substr(colon + 1);
      const std::string buffer = prefix == "W4" ? "PRW4" : prefix;
      if (buffer != "PRE" && buffer != "PRES" && buffer != "PREL" && buffer != "PRW4") continue;
      const WithholdingEntry* e = walkEntryOfUse(use);
      const std::string where = file.name() + " " + label + " " + use;
      // read, but no amount nor count: the employee's number, the Form W-4's year (its own check)
      const bool noFigure = buffer + ":" + name == "PRE:EmployeeID" || buffer + ":" + name == "PRW4:FormYear";
      if (!e) {
        if (!noFigure && units.find(buffer + "." + name) != std::string::npos)
          faults.push_back(where + ": read by the tax units, not in the withholding entries");
        continue;
      }
      shown.insert(e->field);
      if (e->kind == WithholdingEntryKind::Count && c.prop("whole") != "1")
        faults.push_back(where + ": a count that would take a fraction");
    }
  });
  for (const WithholdingEntry& e : suite::pay::withholdingEntries())
    if (!shown.count(e.field)) faults.push_back(std::string(e.field) + ": on no window");
  std::string all;
  for (const std::string& f : faults) all += f + "\n";
  EXPECT_TRUE(faults.empty()) << all;
}

// ---- the forms -------------------------------------------------------------------------------------------

class WithholdingEntryForms : public emptest::EmployeesTest {
 protected:
  void SetUp() override {
    EmployeesTest::SetUp();
    for (const char* t : {"PREMP", "PRTAXTBL", "PRTAXITM", "PREMPS", "PREMPL", "PRSTATE", "PRLOCAL", "PRPRIORS",
                          "PRPRIORL", "USERDEF", "EXPIRE", "PRFRINGE", "PRPRIORF", "SYSTEMS"})
      ASSERT_TRUE(co.open(t)) << t;
    for (db::File* f : {&PRW4.file(), &PRSC.file()}) ASSERT_TRUE(co.open(*f));
    db::clear(PRTT);
    PRTT.TableID = 1;
    PRTT.StateID = "US";
    PRTT.TableName = "Single";
    ASSERT_TRUE(db::add(PRTT));
    for (const char* s : {"TX", "ON"}) {
      db::clear(PRS);
      ASSERT_TRUE(db::primeAutoNumber(PRS.KEYRECORDID));
      PRS.StateID = s;
      ASSERT_TRUE(db::add(PRS));
    }
    db::clear(PRLO);
    PRLO.LocalID = "LOC";
    PRLO.StateID = "TX";
    ASSERT_TRUE(db::add(PRLO));
    ASSERT_TRUE(addEmp(5, "Frame", "Fay", 1, [](PREMP_Record& e) {
      e.TaxTable = 1;
      e.PayPeriods = 52;
      e.TaxState = "TX";
    }));
    for (const char* s : {"TX", "ON"}) {
      db::clear(PRES);
      ASSERT_TRUE(db::primeAutoNumber(PRES.KEYRECORDID));
      PRES.EmployeeID = 5;
      PRES.StateID = s;
      ASSERT_TRUE(db::add(PRES));
    }
    db::clear(PREL);
    ASSERT_TRUE(db::primeAutoNumber(PREL.KEYRECORDID));
    PREL.EmployeeID = 5;
    PREL.LocalityID = "LOC";
    ASSERT_TRUE(db::add(PREL));
  }

  // Opens the form of the entry's table on employee 5's row, on the form's thread.
  static void openForm(const WithholdingEntry& e, bool canada) {
    const std::string field = e.field;
    PRE.EmployeeID = 5;
    db::get(PRE.KEYEMPLOYEEID);
    GLOBALREQUEST = fw::ChangeRecord;
    if (field.rfind("PRES:", 0) == 0) {
      PRES.EmployeeID = 5;
      PRES.StateID = canada ? "ON" : "TX";
      db::get(PRES.KEYEMPLOYEESTATE);
      UpdatePREmployeeStateTax();
    } else if (field.rfind("PREL:", 0) == 0) {
      PREL.EmployeeID = 5;
      PREL.LocalityID = "LOC";
      db::get(PREL.KEYEMPLOYEELOCALITY);
      UpdatePREmployeeLocalTax();
    } else {
      fw::access(PRE.file()).Open();
      UpdatePREmp();
      fw::access(PRE.file()).Close();
    }
  }

  // The entry's value as stored now (the Form W-4's in its row; 0 where the row is missing), and
  // whether a percent of gross.
  static std::pair<rt::Decimal, bool> stored(const WithholdingEntry& e, bool canada) {
    const std::string field = e.field;
    const std::string name = field.substr(field.find(':') + 1);
    db::File* f = nullptr;
    db::clear(PRE.file());
    PRE.EmployeeID = 5;
    db::get(PRE.KEYEMPLOYEEID);
    if (field.rfind("PRES:", 0) == 0) {
      PRES.EmployeeID = 5;
      PRES.StateID = canada ? "ON" : "TX";
      if (!db::get(PRES.KEYEMPLOYEESTATE)) return {};
      f = &PRES.file();
    } else if (field.rfind("PREL:", 0) == 0) {
      PREL.EmployeeID = 5;
      PREL.LocalityID = "LOC";
      if (!db::get(PREL.KEYEMPLOYEELOCALITY)) return {};
      f = &PREL.file();
    } else if (field.rfind("PRW4:", 0) == 0) {
      db::clear(PRW4.file());
      PRW4.EmployeeID = 5;
      if (!db::get(PRW4.KEYEMPLOYEEID)) return {};
      f = &PRW4.file();
    } else {
      f = &PRE.file();
    }
    const std::string type = e.percentType;
    const bool percent = !type.empty() && f->fieldRef(type.substr(type.find(':') + 1)).get().toDecimal() == rt::Decimal(1);
    return {f->fieldRef(name).get().toDecimal(), percent};
  }
};

// Each entry through its form (headless): what a check cannot be figured by is refused naming the
// entry, at the entry or at OK, and never stored; 1 typed in its place is stored.
TEST_F(WithholdingEntryForms, EachEntryRefusesWhatWouldBeWrongMoneyAndStoresWhatFits) {
  int walked = 0;
  for (const WithholdingEntry& e : suite::pay::withholdingEntries()) {
    struct Typed {
      const char* text;
      bool percent;
    };
    std::vector<Typed> typed = {{"-1", false}};
    if (e.kind == WithholdingEntryKind::Count) typed.push_back({"1.5", false});
    if (e.kind == WithholdingEntryKind::AmountOrPercent) typed.push_back({"101", true});
    const bool canada = e.country == 'C';
    for (const Typed& t : typed) {
      SCOPED_TRACE(std::string(e.field) + " " + t.text);
      COUNTRY = canada ? "Canada" : "";
      const std::string use = walkUseOf(e);
      const std::string field = e.field;
      const bool employeeForm = field.rfind("PRE:", 0) == 0 || field.rfind("PRW4:", 0) == 0;
      ui::Script s;
      auto on = s.on(employeeForm ? "UpdatePREmp" : field.rfind("PRES:", 0) == 0 ? "UpdatePREmployeeStateTax"
                                                                                  : "UpdatePREmployeeLocalTax");
      if (employeeForm) on.tab("?TabRates");
      if (t.percent) on.radio(field.rfind("PRE:", 0) == 0 ? "?AddFedPercent" : "?AddPercent");
      on.type(use, t.text).press(employeeForm ? "&OK" : "OK").type(use, "1").press(employeeForm ? "&OK" : "OK");
      s.run([&] { openForm(e, canada); });
      ASSERT_TRUE(s.ok()) << s.failure();
      EXPECT_EQ(s.stepsLeft(), 0u);   // the refused value kept the form open
      const std::vector<ui::MessageRequest> said = s.messages();
      EXPECT_TRUE(std::any_of(said.begin(), said.end(), [&](const ui::MessageRequest& m) {
        return m.text.find(suite::pay::withholdingEntryCaption(e, canada)) != std::string::npos;
      })) << (said.empty() ? std::string("nothing said") : said.front().caption + ": " + said.front().text);
      const auto [value, percent] = stored(e, canada);
      EXPECT_EQ(value, rt::Decimal(1));
      EXPECT_EQ(percent, t.percent);
      ++walked;
    }
  }
  COUNTRY.clear();
  EXPECT_GE(walked, 15);
}

// ---- the posting -----------------------------------------------------------------------------------------

class WithholdingEntryPosting : public BatchFixture {
 protected:
  void SetUp() override {
    BatchFixture::SetUp();
    for (db::File* f : {&PRTT.file(), &PRTI.file(), &PRES.file(), &PREL.file(), &PRLO.file(), &PRW4.file(),
                        &PRFY.file()})
      ASSERT_TRUE(co.open(*f));
    for (const char* s : {"ZZ", "ON"}) {
      db::clear(PRS.file());
      ASSERT_TRUE(db::primeAutoNumber(PRS.KEYRECORDID));
      PRS.StateID = s;
      ASSERT_TRUE(db::add(PRS.file()));
    }
    db::clear(PRLO.file());
    PRLO.LocalID = "LOC";
    PRLO.StateID = "ZZ";
    ASSERT_TRUE(db::add(PRLO.file()));
    PRE.EmployeeID = 7;
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    PRE.PayPeriods = 52;
    PRE.RegularRate = 25;
    PRE.FICA = 0;
    ASSERT_TRUE(db::put(PRE.file()));
    for (const char* s : {"ZZ", "ON"}) {
      db::clear(PRES.file());
      ASSERT_TRUE(db::primeAutoNumber(PRES.KEYRECORDID));
      PRES.EmployeeID = 7;
      PRES.StateID = s;
      ASSERT_TRUE(db::add(PRES.file()));
    }
    db::clear(PREL.file());
    ASSERT_TRUE(db::primeAutoNumber(PREL.KEYRECORDID));
    PREL.EmployeeID = 7;
    PREL.LocalityID = "LOC";
    ASSERT_TRUE(db::add(PREL.file()));
    db::clear(PRW4.file());
    PRW4.EmployeeID = 7;
    ASSERT_TRUE(db::add(PRW4.file()));
  }

  // Puts `value` (a percent of gross where `percent`) into the entry's kept row.
  static void keep(const WithholdingEntry& e, const rt::Decimal& value, bool percent, const char* state) {
    const std::string field = e.field;
    const std::string name = field.substr(field.find(':') + 1);
    db::File* f = &PRE.file();
    if (field.rfind("PRES:", 0) == 0) {
      PRES.EmployeeID = 7;
      PRES.StateID = state;
      ASSERT_TRUE(db::get(PRES.KEYEMPLOYEESTATE));
      f = &PRES.file();
    } else if (field.rfind("PREL:", 0) == 0) {
      PREL.EmployeeID = 7;
      PREL.LocalityID = "LOC";
      ASSERT_TRUE(db::get(PREL.KEYEMPLOYEELOCALITY));
      f = &PREL.file();
    } else if (field.rfind("PRW4:", 0) == 0) {
      PRW4.EmployeeID = 7;
      ASSERT_TRUE(db::get(PRW4.KEYEMPLOYEEID));
      f = &PRW4.file();
    } else {
      PRE.EmployeeID = 7;
      ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    }
    f->fieldRef(name).set(rt::Value(value));
    const std::string type = e.percentType;
    if (!type.empty()) f->fieldRef(type.substr(type.find(':') + 1)).set(rt::Value(rt::Decimal(percent ? 1 : 0)));
    ASSERT_TRUE(db::put(*f)) << rt::error();
  }

  std::string refusal(const char* state) {
    PRE.EmployeeID = 7;
    EXPECT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    PRE.TaxState = state;
    EXPECT_TRUE(db::put(PRE.file()));
    return missing(week(""));
  }

  // A week of 40 hours on a line of the locality LOC (and `third` beside it where given).
  suite::pay::EntryInput week(const char* third) const {
    suite::pay::EntryInput in;
    in.employee = 7;
    in.checkDate = end;
    suite::pay::PayLine l;
    l.regHours = rt::Decimal(40);
    l.locality = "LOC";
    l.locality3 = third;
    in.lines.push_back(l);
    return in;
  }
  static std::string missing(const suite::pay::EntryInput& in) {
    suite::pay::PayResult r;
    return suite::pay::computeEntry(in, r) ? std::string() : r.missing;
  }
};

// Each entry kept below 0, as a percent of gross over 100, or (a count) with a fraction stops the
// entry, naming the employee, the entry and where it is corrected; kept at 0 it passes.
TEST_F(WithholdingEntryPosting, AKeptValueNoCheckCanBeFiguredByStopsTheEntry) {
  int walked = 0;
  for (const WithholdingEntry& e : suite::pay::withholdingEntries()) {
    // a state row's entry of both countries is walked on a province too, named as the Province tab names it
    std::vector<const char*> states = {e.country == 'C' ? "ON" : "ZZ"};
    if (e.country == 'B' && std::string(e.field).rfind("PRES:", 0) == 0) states.push_back("ON");
    for (const char* state : states) {
      struct Kept {
        rt::Decimal value;
        bool percent;
      };
      std::vector<Kept> kept = {{rt::Decimal(-5), false}};
      if (e.kind == WithholdingEntryKind::AmountOrPercent) kept.push_back({rt::Decimal(150), true});
      for (const Kept& k : kept) {
        SCOPED_TRACE(std::string(e.field) + " " + k.value.toString());
        ASSERT_NO_FATAL_FAILURE(keep(e, k.value, k.percent, state));
        const std::string why = refusal(state);
        EXPECT_EQ(why.rfind("Employee 7", 0), 0u) << why;
        const bool canada = std::string(state) == "ON";
        EXPECT_NE(why.find(suite::pay::withholdingEntryCaption(e, canada)), std::string::npos) << why;
        EXPECT_NE(why.find(suite::pay::withholdingEntryWhere(e, canada)), std::string::npos) << why;
        ASSERT_NO_FATAL_FAILURE(keep(e, rt::Decimal(0), false, state));
        const std::string after = refusal(state);   // another want of a province's setup aside
        EXPECT_EQ(after.find(suite::pay::withholdingEntryCaption(e, canada)), std::string::npos) << after;
        ++walked;
      }
    }
  }
  EXPECT_GE(walked, 16);
}

// A line naming a locality State Setup does not keep stops the entry, naming the locality and where it is
// added, where it once withheld nothing for it without a word; the kept locality passes.
TEST_F(WithholdingEntryPosting, ALineNamingALocalityNotSetUpStopsTheEntry) {
  const std::string why = missing(week("GONE"));
  EXPECT_EQ(why.rfind("Employee 7", 0), 0u) << why;
  EXPECT_NE(why.find("locality GONE is not set up"), std::string::npos) << why;
  EXPECT_NE(why.find("Local Taxes"), std::string::npos) << why;
  EXPECT_EQ(refusal("ZZ").find("locality"), std::string::npos);
}

}  // namespace
