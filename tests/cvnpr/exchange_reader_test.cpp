// The import file reader: field lists, cutting comma, tab and fixed-position lines, the conversions
// (numbers with the decimal shift, hours, times of day, the date formats, cost codes), the decoding of
// files, and the code translation rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cvnpr/exchange/import_reader.h"
#include "cvnpr/exchange/translation.h"
#include "platform/data/globals.h"
#include "platform/data/tables/payroll_setup.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"
#include "platform/rt/files.h"
#include "tests/fixtures/company.h"

namespace {

using namespace cvnpr::exchange;

std::vector<std::string> Texts(const CutLine& cut) {
  std::vector<std::string> out;
  for (const LineField& f : cut.fields) out.push_back(f.text);
  return out;
}

TEST(ExchangeReader, FieldListsLoadAndStore) {
  const FieldList list = LoadFieldList("E05D08v04");
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].code, 'E');
  EXPECT_EQ(list[1].length, 8);
  EXPECT_EQ(list[2].code, 'v');
  EXPECT_EQ(StoreFieldList(list), "E05D08v04");
  // A trailing partial entry and trailing blanks do not count; 43 entries fit 130 characters.
  EXPECT_EQ(LoadFieldList("E05D0   ").size(), 1u);
  const std::string long17 = StoreFieldList(FieldList(17, FieldEntry{'R', 7}));
  EXPECT_EQ(long17.size(), 51u);
  EXPECT_EQ(FieldListPart(long17, 1, 50).substr(48), "R0");
  EXPECT_EQ(FieldListPart(long17, 51, 50), "7" + std::string(49, ' '));
  EXPECT_EQ(StoreFieldList(LoadFieldList(FieldListPart(long17, 1, 50) + FieldListPart(long17, 51, 50))), long17);
}

TEST(ExchangeReader, CutsLines) {
  struct Case {
    const char* what;
    std::string line;
    LineFormat format;
    std::string list;
    std::vector<std::string> fields;
    int missingFrom;
    std::string extra;
  };
  const std::vector<Case> cases = {
      {"quoted comma field", "7,\"Smith, J\",8.00", LineFormat::Comma, "E00500R00", {"7", "Smith, J", "8.00"}, -1, ""},
      {"doubled quotes read as one quote", "\"a \"\"b\"\" c\",x", LineFormat::Comma, "500U00", {"a \"b\" c", "x"}, -1, ""},
      {"doubled quote before a blank", "\"5\"\" |\"", LineFormat::Comma, "500", {"5\" |"}, -1, ""},
      {"last field needs no delimiter", "1,2,3", LineFormat::Comma, "E00R00O00", {"1", "2", "3"}, -1, ""},
      {"empty fields keep their places", "1,,3,", LineFormat::Comma, "E00R00O00P00", {"1", "", "3", ""}, -1, ""},
      {"short line: missing fields", "1,2", LineFormat::Comma, "E00R00O00P00", {"1", "2", "", ""}, 2, ""},
      {"long line: extra fields", "1,2,3,4", LineFormat::Comma, "E00R00", {"1", "2"}, -1, "3,4"},
      {"trailing delimiters are no extra field", "1,2,,", LineFormat::Comma, "E00R00", {"1", "2"}, -1, ""},
      {"tab fields, quotes dropped", "7\t\"Smith, J\"\t8", LineFormat::Tab, "E00500R00", {"7", "Smith, J", "8"}, -1, ""},
      {"fixed positions", "12345010520260000012345", LineFormat::Fixed, "C05D08$10",
       {"12345", "01052026", "0000012345"}, -1, ""},
      {"fixed line longer than its layout", "AB123XYZ", LineFormat::Fixed, "E02R03", {"AB", "123"}, -1, "XYZ"},
      {"fixed line shorter than its layout", "AB1", LineFormat::Fixed, "E02R03O02", {"AB", "1", ""}, -1, ""},
      {"unclosed quote takes the rest", "1,\"abc", LineFormat::Comma, "E00500", {"1", "abc"}, -1, ""},
  };
  for (const Case& c : cases) {
    const CutLine cut = CutImportLine(c.line, c.format, LoadFieldList(c.list));
    EXPECT_EQ(Texts(cut), c.fields) << c.what;
    EXPECT_EQ(cut.missingFrom, c.missingFrom) << c.what;
    EXPECT_EQ(cut.extra, c.extra) << c.what;
  }
}

TEST(ExchangeReader, ReadsNumbersHoursAndTimes) {
  struct Num { const char* text; int shift; const char* value; ValueStatus status; };
  for (const Num& n : std::vector<Num>{{"850", 2, "8.5", ValueStatus::Ok},
                                       {"12345", 2, "123.45", ValueStatus::Ok},
                                       {"12345", 0, "12345", ValueStatus::Ok},
                                       {"8.00", 0, "8", ValueStatus::Ok},
                                       {" -5.25 ", 0, "-5.25", ValueStatus::Ok},
                                       {"$1,234.50", 0, "1234.5", ValueStatus::Ok},
                                       {"1.005", 0, "1.01", ValueStatus::Ok},
                                       {"", 0, "0", ValueStatus::Blank},
                                       {"12a", 0, "0", ValueStatus::Invalid},
                                       {"1.2.3", 0, "0", ValueStatus::Invalid},
                                       // A comma only groups thousands: a decimal comma is no number.
                                       {"1,234", 0, "1234", ValueStatus::Ok},
                                       {"12,345,678.9", 0, "12345678.9", ValueStatus::Ok},
                                       {"8,5", 0, "0", ValueStatus::Invalid},
                                       {"12,50", 0, "0", ValueStatus::Invalid},
                                       {"1,2345", 0, "0", ValueStatus::Invalid},
                                       {"1234,567", 0, "0", ValueStatus::Invalid},
                                       {"1,234,56", 0, "0", ValueStatus::Invalid},
                                       {"1,23.5", 0, "0", ValueStatus::Invalid},
                                       {"1.234,5", 0, "0", ValueStatus::Invalid},
                                       {"99999999999999999999999999999999", 0, "0", ValueStatus::Invalid}}) {
    rt::Decimal v;
    const ValueStatus st = ReadNumber(n.text, v);
    EXPECT_EQ(st, n.status) << n.text;
    EXPECT_EQ(ShiftDecimal(v, n.shift).toString(), n.value) << n.text;
  }
  struct Hrs { const char* text; int shift; const char* value; ValueStatus status; };
  for (const Hrs& h : std::vector<Hrs>{{"8:30", 0, "8.5", ValueStatus::Ok},
                                       {"850", 2, "8.5", ValueStatus::Ok},
                                       {"7:20", 0, "7.33", ValueStatus::Ok},
                                       {"8:75", 0, "0", ValueStatus::Invalid},
                                       {"8,5", 0, "0", ValueStatus::Invalid},
                                       {"eight", 0, "0", ValueStatus::Invalid}}) {
    rt::Decimal v;
    EXPECT_EQ(ReadHours(h.text, h.shift, v), h.status) << h.text;
    EXPECT_EQ(v.toString(), h.value) << h.text;
  }
  struct Clock { const char* text; int h, m; ValueStatus status; };
  for (const Clock& c : std::vector<Clock>{{"7:00 A", 7, 0, ValueStatus::Ok},
                                           {"3:30 P", 15, 30, ValueStatus::Ok},
                                           {"3:30pm", 15, 30, ValueStatus::Ok},
                                           {"12:15 P", 12, 15, ValueStatus::Ok},
                                           {"12:15 A", 0, 15, ValueStatus::Ok},
                                           {"15:45", 15, 45, ValueStatus::Ok},
                                           {"0730", 7, 30, ValueStatus::Ok},
                                           {"25:00", 0, 0, ValueStatus::Invalid},
                                           {"13:00 P", 0, 0, ValueStatus::Invalid},
                                           {"noon", 0, 0, ValueStatus::Invalid}}) {
    long t = -1;
    EXPECT_EQ(ReadClockTime(c.text, t), c.status) << c.text;
    if (c.status == ValueStatus::Ok) {
      EXPECT_EQ(t, rt::makeTime(c.h, c.m)) << c.text;
    }
  }
}

TEST(ExchangeReader, ReadsEveryDateFormat) {
  struct D { const char* text; const char* format; int m, d, y; ValueStatus status; };
  const std::vector<D> cases = {
      {"03/15/26", "MM/DD/YY", 3, 15, 2026, ValueStatus::Ok},
      {"03-15-26", "MM-DD-YY", 3, 15, 2026, ValueStatus::Ok},
      {"031526", "MMDDYY", 3, 15, 2026, ValueStatus::Ok},
      {"1/5/2017", "MM/DD/YYYY", 1, 5, 2017, ValueStatus::Ok},
      {"12/05/16", "MM/DD/YYYY", 12, 5, 2016, ValueStatus::Ok},
      {"03-15-2026", "MM-DD-YYYY", 3, 15, 2026, ValueStatus::Ok},
      {"03152026", "MMDDYYYY", 3, 15, 2026, ValueStatus::Ok},
      {"15/03/26", "DD/MM/YY", 3, 15, 2026, ValueStatus::Ok},
      {"15-03-26", "DD-MM-YY", 3, 15, 2026, ValueStatus::Ok},
      {"150326", "DDMMYY", 3, 15, 2026, ValueStatus::Ok},
      {"15/03/2026", "DD/MM/YYYY", 3, 15, 2026, ValueStatus::Ok},
      {"15-03-2026", "DD-MM-YYYY", 3, 15, 2026, ValueStatus::Ok},
      {"31122016", "DDMMYYYY", 12, 31, 2016, ValueStatus::Ok},
      {"20260315", "YYYYMMDD", 3, 15, 2026, ValueStatus::Ok},
      {"02/29/2024", "MM/DD/YYYY", 2, 29, 2024, ValueStatus::Ok},
      {"02/30/2026", "MM/DD/YYYY", 0, 0, 0, ValueStatus::Invalid},
      {"02/29/2026", "MM/DD/YYYY", 0, 0, 0, ValueStatus::Invalid},
      {"13/01/2026", "MM/DD/YYYY", 0, 0, 0, ValueStatus::Invalid},
      {"2026-03-15", "MM/DD/YYYY", 0, 0, 0, ValueStatus::Invalid},
      {"3/x/2026", "MM/DD/YYYY", 0, 0, 0, ValueStatus::Invalid},
      {"", "MM/DD/YYYY", 0, 0, 0, ValueStatus::Blank},
      {"03/15/2026", "", 0, 0, 0, ValueStatus::Blank},
  };
  for (const D& c : cases) {
    long date = -1;
    EXPECT_EQ(ReadImportDate(c.text, c.format, date), c.status) << c.text << " " << c.format;
    EXPECT_EQ(date, c.status == ValueStatus::Ok ? rt::date(c.m, c.d, c.y) : 0) << c.text << " " << c.format;
  }
  EXPECT_EQ(DateFormatTexts().size(), 13u);
  EXPECT_EQ(DateFormatTexts().back(), "YYYYMMDD");
}

TEST(ExchangeReader, NormalisesCostCodes) {
  for (auto [in, out] : std::vector<std::pair<const char*, const char*>>{
           {"105", "00105L"}, {"105L", "00105L"}, {"10500", "10500L"}, {"10500M", "10500M"}, {"", ""}})
    EXPECT_EQ(NormaliseCostCode(in, 5), out) << in;
}

TEST(ExchangeReader, DecodesFiles) {
  struct F { const char* what; std::string bytes; std::vector<std::string> lines; std::string problem; };
  const std::string utf16 = std::string("\xFF\xFE", 2) + std::string("A\0,\0\xFC\0\n\0B\0", 10);
  const std::vector<F> cases = {
      {"line ends and blank lines", "a,1\r\n\r\n  \nb,2", {"a,1", "b,2"}, ""},
      {"UTF-8 with its mark", "\xEF\xBB\xBFM\xC3\xBCller", {"M\xFCller"}, ""},
      {"UTF-8 without a mark", "M\xC3\xBCller", {"M\xFCller"}, ""},
      {"Windows-1252", "M\xFCller", {"M\xFCller"}, ""},
      {"UTF-16 with its mark", utf16, {"A,\xFC", "B"}, ""},
      {"empty", "", {}, "The import file is empty."},
      {"only blank lines", "\r\n \r\n", {}, "The import file is empty."},
      {"binary", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\x01\0", 20), {}, "The import file is not a text file."},
  };
  for (const F& c : cases) {
    ImportFile file;
    EXPECT_EQ(DecodeImportText(c.bytes, file), c.problem.empty()) << c.what;
    std::vector<std::string> lines;
    for (const ImportLine& l : file.lines) lines.push_back(l.text);
    EXPECT_EQ(lines, c.lines) << c.what;
    EXPECT_EQ(file.problem, c.problem) << c.what;
  }
  ImportFile file;
  ASSERT_TRUE(DecodeImportText("a\n\nb\n", file));
  EXPECT_EQ(file.lines[1].number, 3);   // numbered as the file numbers its lines
}

TEST(ExchangeReader, ReadsThroughTheWorkFile) {
  testfx::Company co;
  ASSERT_TRUE(co.ok());
  DATAPATH = co.folder();
  const std::string source = co.folder() + "/clock.csv";
  ASSERT_TRUE(rt::writeFileAtomic(source, "7,8.00\n"));
  ImportFile file;
  ASSERT_TRUE(ReadImportFile(source, file));
  ASSERT_EQ(file.lines.size(), 1u);
  std::string copy;
  ASSERT_TRUE(rt::readFile(ImportWorkFile(), copy));
  EXPECT_EQ(copy, "7,8.00\n");
  EXPECT_FALSE(ReadImportFile(co.folder() + "/none.csv", file));
  EXPECT_EQ(file.problem, "Import file not found: " + co.folder() + "/none.csv");
}

TEST(ExchangeReader, TranslatesCodesPerDefinition) {
  testfx::Company co;
  ASSERT_TRUE(co.ok());
  ASSERT_TRUE(co.open("PRTIMX"));
  struct Row { std::uint32_t limit; const char* code; const char* type; const char* a; const char* b; };
  const std::string longCode(35, 'L');   // longer than the line's 30 characters: never matches
  for (const Row& r : std::vector<Row>{{1, "NORTH", "Job", "J100", "00105L"},
                                       {1, "SHOP", "G/L Account", "6100-000-12", ""},
                                       {1, "DOZER", "Equipment", "D9", "FUEL"},
                                       {1, "TWICE", "Job", "J100", "00105L"},
                                       {1, "TWICE", "Equipment", "D9", "FUEL"},
                                       {2, "NORTH", "G/L Account", "5000", ""},
                                       {1, "ODD", "Other", "", ""},
                                       {1, longCode.c_str(), "Job", "J1", "1L"}}) {
    db::clear(PRTX.file());
    ASSERT_TRUE(db::primeAutoNumber(PRTX.KEYRECORDID));
    PRTX.PRLimitID = r.limit, PRTX.ImportCode = r.code, PRTX.Type = r.type;
    if (std::string(r.type) == "Job") PRTX.JobID = r.a, PRTX.CostCode = r.b;
    if (std::string(r.type) == "G/L Account") PRTX.GLAccount = r.a;
    if (std::string(r.type) == "Equipment") PRTX.EquipmentID = r.a, PRTX.Category = r.b;
    ASSERT_TRUE(db::add(PRTX.file())) << rt::errorCode() << " " << rt::error();
  }
  using R = CodeTranslation::Result;
  struct Case { std::uint32_t limit; std::string code; R result; int type; std::string a, b, error; };
  const std::vector<Case> cases = {
      {1, "NORTH", R::Translated, 1, "J100", "00105L", ""},
      {2, "NORTH", R::Translated, 2, "5000", "", ""},
      {1, "SHOP", R::Translated, 2, "6100-000-1", "", ""},   // the line's account holds 10 characters
      {1, "DOZER", R::Translated, 3, "D9", "FUEL", ""},
      {1, "TWICE", R::Translated, 3, "D9", "FUEL", ""},       // the later row in key order stands
      {3, "NORTH", R::Unknown, 0, "", "", "Unknown Import Code:NORTH"},
      {1, "ODD", R::BadTable, 0, "", "", "Bad Table, Import Code:ODD"},
      {1, std::string(30, 'L'), R::Unknown, 0, "", "", "Unknown Import Code:" + std::string(30, 'L')},
      {1, std::string(30, 'B'), R::Unknown, 0, "", "", "Unknown Import Code:" + std::string(30, 'B')},
  };
  for (const Case& c : cases) {
    const CodeTranslation t = TranslateImportCode(c.limit, c.code);
    EXPECT_EQ(t.result, c.result) << c.code;
    EXPECT_EQ(t.distributionType, c.type) << c.code;
    const std::string a = c.type == 1 ? t.jobID : c.type == 2 ? t.account : t.equipmentID;
    const std::string b = c.type == 1 ? t.costCode : c.type == 3 ? t.category : "";
    EXPECT_EQ(a, c.a) << c.code;
    EXPECT_EQ(b, c.b) << c.code;
    EXPECT_EQ(TranslationErrorText(t, c.code), c.error) << c.code;
  }
  // "Bad Table, Import Code:" with a 30-character code keeps 27 of its characters.
  CodeTranslation bad;
  bad.result = R::BadTable;
  EXPECT_EQ(TranslationErrorText(bad, std::string(30, 'X')).size(), 50u);
}

}  // namespace
