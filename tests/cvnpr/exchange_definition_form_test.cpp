// The timesheet import definition form and the form of one code translation: the field list edited,
// moved and stored; translations added one after another, each field looked up where it is entered;
// the built-in definitions' fixed layout; a deleted definition takes its translations along.
#include "cvnpr/exchange/translation.h"
#include "platform/db/file.h"
#include "platform/ui/headless.h"
#include "tests/cvnpr/exchange_fixture.h"

namespace extest {
namespace {

using namespace cvnpr::exchange;

long Translations(std::uint32_t limit) {
  long n = 0;
  db::set(PRTX.file());
  while (db::next(PRTX.file())) n += PRTX.PRLimitID == limit;
  return n;
}

TEST_F(ImportTest, DefinitionFormEditsItsFieldsAndTranslations) {
  for (const auto& [id, closed] : {std::pair{"J100", 0}, std::pair{"J200", 1}}) {
    JCH.JobID = id;
    if (!db::get(JCH.KEYJOBID)) {
      db::clear(JCH.file());
      JCH.JobID = id;
      ASSERT_TRUE(db::add(JCH.file()));
    }
    JCH.Closed = static_cast<std::uint8_t>(closed);
    JCH.Active = 1;
    ASSERT_TRUE(db::put(JCH.file()));
  }
  // A new fixed-position definition: three fields with their start columns, moved about; a new entry
  // starts as "Unused".
  ui::Script s;
  s.on("UpdateTimeImport")
      .type("?PRLIM:ReportTitle", "Yard clock")
      .radio("?FixedFormat")
      .press("?InsertField");
  s.on("UpdateTimeImportItem").pick("?FQFIELD", "Employee ID").type("?FQLENGTH", "5").press("&OK");
  s.on("UpdateTimeImport").press("?InsertField");
  s.on("UpdateTimeImportItem").pick("?FQFIELD", "Date").type("?FQLENGTH", "8").press("&OK");
  s.on("UpdateTimeImport").key(ui::Key::Insert);
  s.on("UpdateTimeImportItem").pick("?FQFIELD", "Hours").type("?FQLENGTH", "4").press("&OK");
  s.on("UpdateTimeImport")
      .expectRows("?FieldList", {"1|Employee ID|5|1", "2|Date|8|6", "3|Hours|4|14"})
      .choose("?FieldList", 3)
      .press("?MoveTop")
      .expectRows("?FieldList", {"1|Hours|4|1", "2|Employee ID|5|5", "3|Date|8|10"})
      .press("?MoveUp")
      .expectRows("?FieldList", {"1|Hours|4|1", "2|Employee ID|5|5", "3|Date|8|10"})
      .press("?MoveBottom")
      .expectRows("?FieldList", {"1|Employee ID|5|1", "2|Date|8|6", "3|Hours|4|14"})
      .press("?InsertField");
  s.on("UpdateTimeImportItem").expect("?FQFIELD", "Unused").press("&OK");
  s.on("UpdateTimeImport")
      .expectRow("?FieldList", 4, "4|Unused|0|18")
      .choose("?FieldList", 4)
      .press("?DeleteField")
      .press("?OK");
  GLOBALREQUEST = 1;
  s.run([] { cvnpr::UpdateTimeImport(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  db::clear(PRLIM.file());
  ASSERT_TRUE(db::set(PRLIM.file()) && db::next(PRLIM.file()));
  EXPECT_EQ(PRLIM.Report.clip(), kTimesheetImportReport);
  EXPECT_EQ(PRLIM.ReportType.clip(), "F");
  EXPECT_EQ(PRLIM.NameFrom.clip(), "E05D08v04");
  const std::uint32_t id = PRLIM.LimitID;

  // Translations in a series: a closed job is refused, a code of five characters becomes a labour
  // code, an equipment id not found opens the picker, OK wants the category; Cancel ends the series.
  const long before = Translations(id);
  ui::Script t;
  t.on("UpdateTimeImport").expectRows("?FieldList", {"1|Employee ID|5|1", "2|Date|8|6", "3|Hours|4|14"})
      .press("?InsertTranslation");
  t.on("UpdateTranslateTable")
      .type("?PRTX:ImportCode", "NORTH")
      .pick("?PRTX:Type", "Job")
      .expectState("?PRTX:EquipmentID", false, true)
      .type("?PRTX:JobID", "J200")
      .answer("Job is Closed", "OK")
      .expect("?PRTX:JobID", "")
      .type("?PRTX:JobID", "J100")
      .type("?PRTX:CostCode", "00105")
      .expect("?PRTX:CostCode", "00105L")
      .press("?OK");
  t.on("UpdateTranslateTable")
      .type("?PRTX:ImportCode", "YARD")
      .pick("?PRTX:Type", "Equipment")
      .type("?PRTX:EquipmentID", "D7");
  t.on("BROWSEEQHEADER").choose("?List", 1).press("?Select");
  t.on("UpdateTranslateTable")
      .expect("?PRTX:EquipmentID", "D9")
      .expect("?DISTRIBUTION1", "Dozer")
      .press("?OK")
      .expectFocus("?PRTX:Category")
      .type("?PRTX:Category", "FUEL")
      .press("?OK");
  t.on("UpdateTranslateTable").press("?Cancel");
  t.on("UpdateTimeImport").expectRow("?TranslateList", 0, std::to_string(before + 2)).press("?OK");
  GLOBALREQUEST = 2;
  t.run([] { cvnpr::UpdateTimeImport(); });
  ASSERT_TRUE(t.ok()) << t.failure();
  EXPECT_TRUE(t.shown("Job J200 is closed to new transactions, please select a different Job ID."));
  EXPECT_EQ(Translations(id), before + 2);
  EXPECT_EQ(TranslateImportCode(id, "NORTH").costCode, "00105L");
  EXPECT_EQ(TranslateImportCode(id, "YARD").category, "FUEL");
  EXPECT_EQ(TranslateInsertAgain(), 0);

  // Deleted, the definition takes its translations along: a later one under its number starts clean.
  ui::Script d;
  d.answer("Confirm Delete", "&Yes");
  PRLIM.LimitID = id;
  ASSERT_TRUE(db::get(PRLIM.KEYLIMITID));
  GLOBALREQUEST = 3;
  d.run([] { cvnpr::UpdateTimeImport(); });
  ASSERT_TRUE(d.ok()) << d.failure();
  EXPECT_EQ(db::records(PRLIM.file()), 0);
  EXPECT_EQ(Translations(id), 0);
}

// A built-in definition keeps its layout (only the header flag and translations change); a list of 43
// fields refuses a 44th instead of losing it when saved.
TEST_F(ImportTest, DefinitionFormKeepsBuiltInLayoutsAndRefusesA44thField) {
  EnsureBuiltInImportTypes();
  PRLIM.Report = kTimesheetImportReport;
  PRLIM.ReportTitle = kOwnExportTitle;
  ASSERT_TRUE(db::get(PRLIM.KEYREPORT));
  ui::Script s;
  s.on("UpdateTimeImport")
      .expectRow("?FieldList", 0, "31")
      .expectState("?PRLIM:ReportTitle", true, false)
      .expectState("?PRLIM:JobFrom", true, false)
      .expectState("?InsertField", true, false)
      .expectState("?InsertTranslation", true, true)
      .check("?PRLIM:Quarter")
      .press("?OK");
  GLOBALREQUEST = 2;
  s.run([] { cvnpr::UpdateTimeImport(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  ASSERT_TRUE(db::get(PRLIM.KEYREPORT));
  EXPECT_EQ(PRLIM.Quarter, 1);
  EXPECT_EQ(StoredTimesheetFieldList().substr(0, 93), std::string(kOwnExportNameFrom) + kOwnExportNameTo);

  PRLIM.ReportTitle = "Full";
  std::string full;
  for (int i = 0; i < 43; ++i) full += "G00";
  StoreTimesheetFieldList(full);
  ASSERT_TRUE(db::put(PRLIM.file()));
  ui::Script f;
  f.on("UpdateTimeImport").expectRow("?FieldList", 0, "43").press("?InsertField");
  f.answer("Field List Full", "&Ok");
  f.on("UpdateTimeImport").expectRow("?FieldList", 0, "43").press("?OK");
  GLOBALREQUEST = 2;
  f.run([] { cvnpr::UpdateTimeImport(); });
  ASSERT_TRUE(f.ok()) << f.failure();
  EXPECT_TRUE(f.shown("A field list holds at most 43 fields."));
  ASSERT_TRUE(db::get(PRLIM.KEYLIMITID));
  EXPECT_EQ(StoredTimesheetFieldList(), full + " ");
}

}  // namespace
}  // namespace extest
