// File and folder names in a company kept in a long folder (a clerk's "Documents/<Company Name LLC>/
// Payroll/company", 150 characters and more whatever the temporary folder): each place where a name is
// chosen, typed, kept or opened. A name inside the company folder is kept relative to it and opened
// whole; one outside that does not fit its field is refused with its length and the width, never cut;
// a file that is missing is named whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "cvnpr/batches/batch_work.h"
#include "cvnpr/checks/paycheck_run.h"
#include "cvnpr/compliance/compliance.h"
#include "cvnpr/compliance/compliance_run.h"
#include "cvnpr/email/email.h"
#include "cvnpr/exchange/check_import.h"
#include "cvnpr/exchange/timesheet_import.h"
#include "cvnpr/frame/shell_services.h"
#include "cvnpr/railroad/board.h"
#include "cvnpr/yearend/w2_file.h"
#include "cvnpr/yearend/w2_forms.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/framework/file_manager.h"
#include "platform/rt/datetime.h"
#include "platform/rt/files.h"
#include "platform/rt/ini.h"
#include "platform/rt/launch.h"
#include "platform/ui/headless.h"
#include "tests/cvnpr/exchange_fixture.h"

namespace {

// A company folder of exactly the cap's length below `base`, in a clerk's words where there is room
// ("<base>/Documents/ccc... Company Name LLC/Payroll/company"); "" when `base` leaves no room.
std::string LongCompanyFolder(const std::string& base) {
  const std::size_t cap = data::kCompanyFolderCap;
  const std::string head = base + "/Documents/", tail = " Company Name LLC/Payroll/company";
  if (head.size() + 1 + tail.size() <= cap) return head + std::string(cap - head.size() - tail.size(), 'c') + tail;
  if (base.size() + 2 <= cap) return base + "/" + std::string(cap - base.size() - 1, 'c');
  return {};
}

// The places, each a scenario on the fixture below.
class LongFolderPlaces;
struct lfPlace {
  const char* name;
  void (*run)(LongFolderPlaces&);
};

class LongFolderPlaces : public extest::ImportTest, public ::testing::WithParamInterface<lfPlace> {
 public:
  using ImportTest::co;
  std::string company;   // DATAPATH: inside the test's folder, as long as a company folder may be (250)

  void SetUp() override {
    ImportTest::SetUp();
    // exactly as long as the program opens a company folder, figured from the cap and the test's own
    // folder (the temporary folder's length) rather than from fixed lengths
    company = LongCompanyFolder(co.folder());
    if (company.empty())
      GTEST_SKIP() << "the test's folder " << co.folder() << " leaves no room for a company folder below it";
    ASSERT_EQ(company.size(), data::kCompanyFolderCap);
    std::filesystem::create_directories(company + "/Imports");
    DATAPATH = company;
    for (db::File* f : {&LL.file(), &USR.file(), &PRHCD.file(), &PRFY.file()}) ASSERT_TRUE(co.open(*f));
    GLO.PRINTPREVIEW = 1;
  }
  void TearDown() override {
    rt::clearTestClock();
    cvnpr::ErrQ().Free();
    cvnpr::InUseBatchToClear = 0;
    ImportTest::TearDown();
  }

  // A file written in the company folder (`name` relative to it); answers its whole name.
  std::string inCompany(const std::string& name, const std::string& text) {
    const std::string path = company + "/" + name;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  // The setting titled `title` into the PRLIMITS buffer.
  static bool setting(const std::string& title) {
    fw::access(PRLIM.file()).Open();
    db::clear(PRLIM.file());
    bool found = false;
    if (db::set(PRLIM.file()))
      while (!found && db::next(PRLIM.file())) found = PRLIM.ReportTitle.clip() == title;
    fw::access(PRLIM.file()).Close();
    return found;
  }
  // A new setting row of `report` titled `title`, shaped by `more`; answers its id.
  static unsigned long addSetting(const char* report, const char* title, const std::function<void()>& more) {
    fw::access(PRLIM.file()).Open();
    db::clear(PRLIM.file());
    EXPECT_TRUE(db::primeAutoNumber(PRLIM.KEYLIMITID));
    PRLIM.Report = report;
    PRLIM.ReportTitle = title;
    PRLIM.UserID = "ABC";
    more();
    EXPECT_TRUE(db::add(PRLIM.file())) << rt::error();
    const unsigned long id = PRLIM.LimitID;
    fw::access(PRLIM.file()).Close();
    return id;
  }
};

constexpr const char* kLfClock = "7,03/02/2026,8,J100,105\n8,03/03/2026,6,,\n";

// ---- the timesheet import ----------------------------------------------------------------------------

// The definition form's "...": the file chosen in the company folder is shown whole and kept relative.
// Before: the first 60 characters of the path were kept, a file that does not exist.
void lfTimesheetFileChosen(LongFolderPlaces& t) {
  const std::string file = t.inCompany("Imports/clock.csv", kLfClock);
  ui::Script s;
  s.on("UpdateTimeImport").type("?PRLIM:ReportTitle", "Chosen").press("?LookupFile").file(file);
  s.on("UpdateTimeImport").expect("?PRLIM:W2Filename", file).press("?OK");
  s.run([] {
    GLOBALREQUEST = fw::InsertRecord;
    cvnpr::UpdateTimeImport();
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  ASSERT_TRUE(t.setting("Chosen"));
  EXPECT_EQ(PRLIM.W2Filename.clip(), "Imports/clock.csv");
}

// The same file typed whole into the entry. Before: the entry took 60 characters of it.
void lfTimesheetFileTyped(LongFolderPlaces& t) {
  const std::string file = t.inCompany("Imports/clock.csv", kLfClock);
  ui::Script s;
  s.on("UpdateTimeImport").type("?PRLIM:ReportTitle", "Typed").type("?PRLIM:W2Filename", file).press("?OK");
  s.run([] {
    GLOBALREQUEST = fw::InsertRecord;
    cvnpr::UpdateTimeImport();
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  ASSERT_TRUE(t.setting("Typed"));
  EXPECT_EQ(PRLIM.W2Filename.clip(), "Imports/clock.csv");
}

// A file outside the company folder longer than the definition keeps: refused where it is chosen and
// where it is typed, naming its length and the width; nothing kept. Before: kept cut, without a word.
void lfTimesheetFileRefused(LongFolderPlaces& t) {
  const std::string outside = t.co.folder() + "/elsewhere/" + std::string(60, 'o') + ".csv";
  ui::Script s;
  s.on("UpdateTimeImport")
      .type("?PRLIM:ReportTitle", "Refused")
      .press("?LookupFile")
      .file(outside)
      .type("?PRLIM:W2Filename", outside)
      .expectFocus("?PRLIM:W2Filename")
      .type("?PRLIM:W2Filename", "")
      .press("?OK");
  s.run([] {
    GLOBALREQUEST = fw::InsertRecord;
    cvnpr::UpdateTimeImport();
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  const std::string said = "The file " + outside + " is " + std::to_string(outside.size()) +
                           " characters long, and an import definition keeps at most 60 characters of its file.";
  int times = 0;
  for (const ui::MessageRequest& m : s.messages()) times += m.text.find(said) != std::string::npos;
  EXPECT_EQ(times, 2);
  ASSERT_TRUE(t.setting("Refused"));
  EXPECT_EQ(PRLIM.W2Filename.clip(), "");
}

// The import window: a stored file that is missing is named whole; the one chosen instead is kept
// relative and read. Before: the chosen file was kept cut and the preview could not read it.
void lfTimesheetPreview(LongFolderPlaces& t) {
  const std::string file = t.inCompany("Imports/clock.csv", kLfClock);
  t.addSetting(cvnpr::exchange::kTimesheetImportReport, "Clock", [] {
    PRLIM.ReportType = "C";
    PRLIM.JobFrom = "MM/DD/YYYY";
    PRLIM.W2Filename = "gone.csv";
    cvnpr::exchange::StoreTimesheetFieldList("E00D00R00100200");
  });
  cvnpr::InUseBatchToClear = 3;
  ui::Script s;
  s.on("ImportTimeBrowse").choose("?Definitions", 3).press("?Preview");
  s.answer("Select New Filename", "&Yes").file(file);
  s.on("ImportTimeBrowse").expectRow("?PreviewList", 0, "2").close();
  s.run([] { cvnpr::ImportTimeBrowse(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("The selected import file, " + t.company + "/gone.csv does not exist."));
  ASSERT_TRUE(t.setting("Clock"));
  EXPECT_EQ(PRLIM.W2Filename.clip(), "Imports/clock.csv");
}

// ---- the hand-check import ---------------------------------------------------------------------------

// The definition form: the header file (60) and the detail file (100) chosen in the company folder.
// Before: each kept cut to its width.
void lfHandcheckFilesChosen(LongFolderPlaces& t) {
  const std::string header = t.inCompany("Imports/checks.txt", "13\t7\t\t03/02/2026\t50\n");
  const std::string detail = t.inCompany("Imports/" + std::string(70, 'd') + ".txt", "13\tT\t50\n");
  ui::Script s;
  s.on("UpdateCheckImport").type("?PRLIM:ReportTitle", "Bureau").press("?LookupHeaderFile").file(header);
  s.on("UpdateCheckImport").tab("?DetailTab").press("?LookupDetailFile").file(detail);
  s.on("UpdateCheckImport").expect("?PRLIM:W2Filename", header).expect("?PRLIM:Filename", detail).press("?OK");
  s.run([] {
    GLOBALREQUEST = fw::InsertRecord;
    cvnpr::UpdateCheckImport();
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  ASSERT_TRUE(t.setting("Bureau"));
  EXPECT_EQ(PRLIM.W2Filename.clip(), "Imports/checks.txt");
  EXPECT_EQ(PRLIM.Filename.clip(), "Imports/" + std::string(70, 'd') + ".txt");
}

// The import window: the detail file is missing (named whole), another is chosen, kept relative and
// read with its header file. Before: the chosen file was kept cut, and read as missing.
void lfHandcheckPreview(LongFolderPlaces& t) {
  rt::setTestClock(rt::date(3, 10, 2026), 0);
  t.inCompany("Imports/checks.txt", "13\t7\t\t03/02/2026\t50\n");
  const std::string detail = t.inCompany("Imports/" + std::string(70, 'd') + ".txt", "13\tT\t50\n");
  t.addSetting(cvnpr::kHandcheckImport, "Bureau", [] {
    PRLIM.Quarter = 2;
    PRLIM.ReportType = "T";
    PRLIM.JobFrom = "MM/DD/YYYY";
    PRLIM.FieldList = "I00E00X00K00$00";
    PRLIM.NameFrom = "I00@00A00";
    PRLIM.W2Filename = "Imports/checks.txt";
    PRLIM.Filename = "gone.txt";
  });
  ui::Script s;
  s.on("ImportCheckBrowse").press("&Preview");
  s.answer("Detail File Not Found", "&Yes").file(detail);
  s.on("ImportCheckBrowse").expectRow("?PreviewList", 0, "1").close();
  s.run([] {
    fw::access(PRB.file()).Open();
    PRB.BatchID = 3;
    db::get(PRB.KEYBATCHID);
    cvnpr::ImportCheckBrowse();
    fw::access(PRB.file()).Close();
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("The selected handcheck detail import file, " + t.company + "/gone.txt does not exist."));
  ASSERT_TRUE(t.setting("Bureau"));
  EXPECT_EQ(PRLIM.Filename.clip(), "Imports/" + std::string(70, 'd') + ".txt");
}

// ---- the W-2 file ------------------------------------------------------------------------------------

// The form proposes the company folder whole and keeps it relative to itself. Before: the entry showed
// the first 60 characters of the folder (no such folder), and that was what a save kept.
void lfW2FolderProposed(LongFolderPlaces& t) {
  const std::string name = "W2Report" + std::to_string(rt::year(rt::today())) + ".txt";
  ui::Script s;
  s.on("BrowseW2Limits").press("?Insert");
  s.on("UpdateW2Limits")
      .type("?PRLIM:ReportTitle", "Electronic")
      .tab("?TabPrinting")
      .check("?PRLIM:IncludeGL")
      .expect("?Folder", t.company)
      .expect("?FileName", name)
      .press("&OK");
  s.on("BrowseW2Limits").press("Close");
  s.run(BrowseW2Limits);
  ASSERT_TRUE(s.ok()) << s.failure();
  ASSERT_TRUE(t.setting("Electronic"));
  EXPECT_EQ(PRLIM.W2Filename.clip(), ".^" + name);
}

// A stored setting without a folder ("^name", or an older bare name without "^"): refused as one
// without a folder, nothing written in the folder the program runs in. Before: the file was written
// there, under its bare name; the older bare name was taken for a folder and said to name no file.
void lfW2FileWithoutFolder(LongFolderPlaces& t) {
  const std::string stray = rt::currentFolder() + "/W2-no-folder.txt";
  for (const char* stored : {"^W2-no-folder.txt", "W2-no-folder.txt"}) {
    SCOPED_TRACE(stored);
    const std::string title = std::string("No folder ") + stored;
    REPORTFILTER = std::to_string(t.addSetting("W2", title.c_str(), [stored] {
      PRLIM.W2Year = 2026;
      PRLIM.W2Filename = stored;
      PRLIM.EFilePIN = "AB12CD34";
    }));
    ui::Script s;
    s.autoOk(true);
    s.run(PrintW2Mag);
    const bool written = rt::fileExists(stray);
    rt::removeFile(stray);
    EXPECT_TRUE(s.shown("The W-2 setting names no folder for the electronic file (W2-no-folder.txt)."));
    EXPECT_FALSE(written);
  }
}

// ---- the railroad settings ---------------------------------------------------------------------------

// The file printed on the Board's form, chosen and typed in the company folder: kept relative.
// Before: the first 60 characters were kept.
void lfRailroadFile(LongFolderPlaces& t) {
  const std::string file = t.inCompany("Imports/rrb-upload.txt", "");
  ui::Script s;
  s.on("BrowseRRLimits").press("?Insert");
  s.on("UpdateRRLimits")
      .type("?PRLIM:ReportTitle", "Chosen")
      .radio("?TypeBA3")
      .press("?LookupFile")
      .file(file);
  s.on("UpdateRRLimits").expect("?PRLIM:W2Filename", file).press("?OK");
  s.on("BrowseRRLimits").press("?Insert");
  s.on("UpdateRRLimits")
      .type("?PRLIM:ReportTitle", "Typed")
      .radio("?TypeBA3")
      .type("?PRLIM:W2Filename", file)
      .press("?OK");
  s.on("BrowseRRLimits").press("?Close");
  s.run(cvnpr::BrowseRRLimits);
  ASSERT_TRUE(s.ok()) << s.failure();
  for (const char* title : {"Chosen", "Typed"}) {
    ASSERT_TRUE(t.setting(title)) << title;
    EXPECT_EQ(PRLIM.W2Filename.clip(), "Imports/rrb-upload.txt") << title;
  }
}

// ---- the certified payroll's data-transfer folder -----------------------------------------------------

// Chosen in the company folder: kept relative. Before: refused as longer than the setting keeps.
void lfCertifiedFolderChosen(LongFolderPlaces& t) {
  std::filesystem::create_directories(t.company + "/transfer");
  rt::setTestClock(rt::date(6, 10, 2017), 1);
  t.addSetting("Certified", "Weekly", [] {
    PRLIM.ReportType = "C";
    PRLIM.DateFrom = rt::date(6, 10, 2017);
    PRLIM.DateTo = rt::date(6, 10, 2017);
    PRLIM.Material = 1;
  });
  ASSERT_TRUE(t.setting("Weekly"));
  ui::Script s;
  s.on("UpdateCertifiedLimits").press("?ExportFolder").file(t.company + "/transfer").press("?OK");
  s.run([] {
    fw::access(PRLIM.file()).Open();
    fw::access(LL.file()).Open();
    GLOBALREQUEST = fw::ChangeRecord;
    UpdateCertifiedLimits();
    fw::access(LL.file()).Close();
    fw::access(PRLIM.file()).Close();
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.messages().empty()) << s.messages()[0].text;
  ASSERT_TRUE(t.setting("Weekly"));
  EXPECT_EQ(PRLIM.W2Filename.clip(), "transfer");
}

// A stored folder the run cannot write in (one kept cut before these mends): named whole before the
// report, and no file promised. Before: the run went on and, once the report went out, said the file
// "could not be written in" the cut folder.
void lfCertifiedFolderMissing(LongFolderPlaces& t) {
  const std::string cut = (t.company + "/transfer").substr(0, 60);
  rt::setTestClock(rt::date(6, 10, 2017), 1);
  REPORTFILTER = std::to_string(t.addSetting("Certified", "Cut", [&] {
    PRLIM.ReportType = "C";
    PRLIM.DateFrom = rt::date(6, 10, 2017);
    PRLIM.DateTo = rt::date(6, 10, 2017);
    PRLIM.Material = 1;
    PRLIM.W2Filename = cut;
  }));
  ui::Script s;
  s.autoOk(true);
  s.run(PRINTCERTSERVER);
  EXPECT_TRUE(s.shown("The folder " + cut + " does not exist.|The certified payroll file is not written"));
  EXPECT_FALSE(s.shown("could not be written"));
}

// ---- the voucher e-mail run --------------------------------------------------------------------------

// A voucher that vanished from the company folder: the Result column names the file by its name.
// Before: the whole path, which passed the column's 255 characters and was cut.
void lfEmailResult(LongFolderPlaces& t) {
  for (db::File* f : {&EML.file(), &IMG.file()}) t.co.open(*f);
  // the sender: the signed-on user's address
  USR.UserID = "ABC";
  ASSERT_TRUE(db::get(USR.KEYUSERID));
  USR.FirstName = "Pat", USR.LastName = "Office", USR.Email = "pat@example.com";
  ASSERT_TRUE(db::put(USR.file()));
  const std::string ini = t.co.folder() + "/CVSetup.ini";
  rt::putIni("Email", "Server", "127.0.0.1", ini);   // never reached: the attachment is read first
  rt::putIni("Email", "Port", "9", ini);
  APPDATAFOLDER = t.co.folder();
  COMPANYNAME = "Tessaly Builders";
  const std::string vanished = t.company + "/Vouchers/" + std::string(80, 'v') + "/Voucher #DD502.pdf";
  cvnpr::PaycheckRun() = cvnpr::PaycheckRunState{};
  cvnpr::EmailQueueRow q;
  q.EQOK = 1;
  q.EQOK_FLAG = 2;
  q.EQEMPLOYEEID = 7;
  q.EQEMPLOYEENAME = "Jo Smith";
  q.EQFIRSTNAME = "Jo";
  q.EQADDRESS = "jo@example.com";
  q.EQPROBLEM = "Valid";
  q.EQPDFFILENAME = vanished;
  q.EQPAGERANGE = "1";
  q.EQPASSWORD = 1;
  q.EQENDDATE = 80000;
  cvnpr::PaycheckRun().EmailQueue.push_back(q);
  REPORTFILTER = "Paychecks";
  ui::Script s;
  s.on("EmailVouchers").press("Send Email");
  s.answer("Email Sending", "OK");   // the vanished file
  s.answer("Email Sending", "OK");   // the run's summary
  s.on("EmailVouchers")
      .expectRow("?List", 1,
                 "||7|Jo Smith|jo@example.com|Valid|Not sent: The attachment cannot be read: Voucher #DD502.pdf")
      .press("Close");
  s.run([] { cvnpr::EmailVouchers(); });
  EXPECT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("The attachment cannot be read: " + vanished));   // the message names it whole
  cvnpr::PaycheckRun() = cvnpr::PaycheckRunState{};
}

// ---- the reports' PDF names and the viewer -----------------------------------------------------------

// The names the reports write their PDFs under in the company folder, and the name the viewer is told
// to open: whole. Before: PDFFILENAME kept 250 characters ("...\\Statement of Compl", "...\\State
// Quarter En"), and the viewer was handed 255 ("...OklahomaUI.t": "File not found").
void lfReportPdfNames(LongFolderPlaces& t) {
  for (const char* member : {"PrintCompliance347", "PrintOSHAForm300"}) {
    const cvnpr::ComplianceMember* m = cvnpr::FindComplianceMember(member);
    ASSERT_NE(m, nullptr) << member;
    PDFFILENAME = cvnpr::CompliancePdfName(*m);
    EXPECT_EQ(PDFFILENAME.clip(), t.company + "/" + std::string(m->pdfName)) << member;
  }
  rt::RecordingLauncher launcher;
  rt::ScopedLauncher scope(launcher);
  const std::string file = t.company + "/State Files/" + std::string(30, 'q') + "/OklahomaUI.txt";
  cvnpr::ShellOpenDocument(nullptr, file);
  ASSERT_EQ(launcher.requests().size(), 1u);
  EXPECT_EQ(launcher.requests()[0].file, file);
}

void PrintTo(const lfPlace& p, std::ostream* os) { *os << p.name; }

const lfPlace kLfPlaces[] = {
    {"TimesheetFileChosen", lfTimesheetFileChosen},
    {"TimesheetFileTyped", lfTimesheetFileTyped},
    {"TimesheetFileRefused", lfTimesheetFileRefused},
    {"TimesheetPreview", lfTimesheetPreview},
    {"HandcheckFilesChosen", lfHandcheckFilesChosen},
    {"HandcheckPreview", lfHandcheckPreview},
    {"W2FolderProposed", lfW2FolderProposed},
    {"W2FileWithoutFolder", lfW2FileWithoutFolder},
    {"RailroadFile", lfRailroadFile},
    {"CertifiedFolderChosen", lfCertifiedFolderChosen},
    {"CertifiedFolderMissing", lfCertifiedFolderMissing},
    {"EmailResult", lfEmailResult},
    {"ReportPdfNames", lfReportPdfNames},
};

TEST_P(LongFolderPlaces, NamesAreKeptWholeOrRelativeNeverCut) { GetParam().run(*this); }

INSTANTIATE_TEST_SUITE_P(Places, LongFolderPlaces, ::testing::ValuesIn(kLfPlaces),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
