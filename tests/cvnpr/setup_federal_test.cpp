// The federal settings: the settings file's round trip and failure paths, the form's field rules,
// audit rows and update, and the bracket lines of a federal table edited in place.
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cvnpr/checks/demo_year.h"
#include "cvnpr/setup/federal_file.h"
#include "cvnpr/setup/published_year.h"
#include "cvnpr/setup/setup.h"
#include "platform/data/globals.h"
#include "platform/data/setup_rules.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"
#include "platform/rt/files.h"
#include "platform/rt/ini.h"
#include "platform/rt/launch.h"
#include "platform/ui/events.h"
#include "platform/ui/headless.h"
#include "tests/data/local_http_server.h"
#include "tests/fixtures/company.h"

namespace {

using namespace cvnpr;

testing_http::Reply reply(int status, std::string body) {
  testing_http::Reply r;
  r.status = status;
  r.body = std::move(body);
  return r;
}

class FederalTest : public ::testing::Test {
 protected:
  testfx::Company co;
  std::uint16_t single = 0, married = 0;

  void SetUp() override {
    ASSERT_TRUE(co.ok());
    data::resetGlobals();
    data::EnsureSetupRules();
    USERID = "ABC";
    DATAPATH = co.folder();
    for (db::File* f : {&SYS.file(), &PRTT.file(), &PRTI.file(), &GLM.file(), &USL.file()}) ASSERT_TRUE(co.open(*f));
    SetFederalTaxFolder(co.folder());
    SetFederalTaxServer("file://" + co.folder() + "/no-server");
    FederalTaxQueue.free();
    MOD = {};
    db::clear(SYS);
    SYS.CompanyName = "Test Co";
    SYS.FedTaxID = "11-111";
    SYS.EXEMPTIONAMT = 4300;
    SYS.SSRATE = 6.2;
    SYS.SSRATE2 = 6.2;
    SYS.SSLIMIT = 168600;
    SYS.MCRATE = 1.45;
    SYS.MCADDITIONALRATE = 0.9;
    SYS.MCADDITIONALTHRESHOLD = 200000;
    SYS.FEDUNEMPRATE = 0.6;
    SYS.FEDUNEMPLIMIT = 7000;
    SYS.SINGLESTDDEDUCTION = 14600;
    SYS.MARRIEDSTDDEDUCTION = 29200;
    SYS.NONRESIDENTALIENAMOUNT = 8250;
    ASSERT_TRUE(db::add(SYS)) << rt::error();
    single = addTable("US", "Single", {{0, 0}, {6000, 10}, {17600, 12}});
    married = addTable("US", "Married", {{0, 0}, {16300, 10}});
    GLOBALREQUEST = 0;
  }
  void TearDown() override {
    SetFederalTaxServer("");
    SetFederalTaxFolder("");
    FederalTaxQueue.free();
    data::resetGlobals();
  }

  std::uint16_t addTable(const char* state, const char* name, std::vector<std::pair<int, double>> lines) {
    db::clear(PRTT);
    EXPECT_TRUE(db::primeAutoNumber(PRTT.KEYTABLEID));
    PRTT.StateID = state;
    PRTT.TableName = name;
    EXPECT_TRUE(db::add(PRTT)) << rt::error();
    const std::uint16_t id = PRTT.TableID;
    for (auto [minimum, rate] : lines) addLine(id, minimum, rate);
    return id;
  }
  static void addLine(std::uint16_t table, int minimum, double rate) {
    db::clear(PRTI);
    EXPECT_TRUE(db::primeAutoNumber(PRTI.KEYRECORDID));
    PRTI.TableID = table;
    PRTI.Minimum = minimum;
    PRTI.Rate = rate;
    EXPECT_TRUE(db::add(PRTI)) << rt::error();
  }
  static std::vector<std::string> linesOf(std::uint16_t table) {
    std::vector<std::string> out;
    db::clear(PRTI);
    PRTI.TableID = table;
    if (db::set(PRTI.KEYTABLEID, 1))
      while (db::next(PRTI) && PRTI.TableID == table)
        out.push_back(PRTI.Minimum.value().toString() + "@" + rt::Decimal::fromDouble(PRTI.Rate, 4).toString());
    return out;
  }
  static void readCompany() {
    db::clear(SYS);
    ASSERT_TRUE(db::set(SYS.file()));
    ASSERT_TRUE(db::next(SYS));
  }
  static std::vector<std::string> logTexts() {
    std::vector<std::string> out;
    db::clear(USL);
    if (db::set(USL.file()))
      while (db::next(USL)) out.push_back(USL.Area.clip() + ": " + USL.Text.clip());
    return out;
  }
  // The settings file exported from the company as it stands.
  // An exported file with more sections after its own: its last line "Entry Count" moved to the end
  // and counting the settings of every section.
  static std::string withSections(const std::string& exportedFile, const std::string& added) {
    std::string text;
    int settings = 0;
    std::istringstream in(exportedFile + added);
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.rfind("Entry Count=", 0) == 0) continue;
      if (!line.empty() && line.front() != '[' && line.front() != ';') ++settings;
      text += line + "\r\n";
    }
    return text + "Entry Count=" + std::to_string(settings) + "\r\n";
  }
  std::string exported() {
    readCompany();
    const std::string path = ExportFederalTaxValues(rt::date(1, 1, 2026));
    EXPECT_FALSE(path.empty());
    std::string text;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
      char buf[4096];
      std::size_t n;
      while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
      std::fclose(f);
    }
    rt::removeFile(path);
    return text;
  }
  static std::string replaced(std::string text, const std::string& line, const std::string& with) {
    auto at = text.find(line);
    if (at != std::string::npos) text.replace(at, text.find("\r\n", at) - at, with);
    return text;
  }
  // The update check on `body` served from the folder `server`, with an earlier row in the list and an
  // earlier effective date: the reason it gives ("" when the file is taken).
  static std::string checkServed(const std::string& server, const std::string& body) {
    EXPECT_TRUE(rt::writeFileAtomic(server + "/FedTax.ini", body));
    FederalTaxQueue.free();
    FederalTaxQueue->FTQDESCRIPTION = "earlier row";
    FederalTaxQueue.add();
    MOD.TABLEEFFECTIVEDATE = 77;
    readCompany();
    std::string reason;
    CheckFederalTaxUpdate(&reason);
    return reason;
  }
  // A file edited by hand as the publisher would: its last line counts its entries again.
  static std::string sealed(const std::string& text) {
    std::string out;
    int entries = 0;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.empty() || line.rfind("Entry Count=", 0) == 0) continue;
      if (line.find('=') != std::string::npos) ++entries;
      out += line + "\r\n";
    }
    return out + "Entry Count=" + std::to_string(entries) + "\r\n";
  }
};

TEST_F(FederalTest, ExportedFileFetchedBackShowsNoDifference) {
  const std::string file = exported();
  EXPECT_NE(file.find("Social Security Wage Limit=168600\r\n"), std::string::npos) << file;
  EXPECT_NE(file.find("Single Table Rate 3=12\r\n"), std::string::npos) << file;
  EXPECT_NE(file.find("Effective Date=January 1, 2026\r\n"), std::string::npos) << file;
  testing_http::LocalHttpServer server([&](const std::string& path) -> testing_http::Reply {
    if (path == "/zlink.cv") return reply(200, "1");
    if (path == "/FedTax.ini") return reply(200, file);
    return reply(404, "none");
  });
  SetFederalTaxServer(server.url(""));
  readCompany();
  std::string reason;
  EXPECT_FALSE(CheckFederalTaxUpdate(&reason)) << reason;
  EXPECT_EQ(FederalTaxQueue.records(), 13 + 2 * 5);
  EXPECT_EQ(MOD.TABLEEFFECTIVEDATE, rt::date(1, 1, 2026));
  FederalTaxQueue.get(4);
  EXPECT_EQ(FederalTaxQueue->FTQDESCRIPTION.clip(), "Social Security Wage Limit");
  EXPECT_EQ(FederalTaxQueue->FTQCURRENT.clip(), "   168,600");
  FederalTaxQueue.get(2);
  EXPECT_EQ(FederalTaxQueue->FTQUPDATED.clip(), "6.200%");
  FederalTaxQueue.get(19);
  EXPECT_EQ(FederalTaxQueue->FTQDESCRIPTION.clip(), "Single Table Rate 3");
  EXPECT_EQ(FederalTaxQueue->FTQUPDATED.clip(), "12.0000%");
  EXPECT_EQ(FederalTaxQueue->FTQUPDATEDFC, -1);
}

// Whatever arrives that is not a settings file leaves the list, the date and the company alone.
TEST_F(FederalTest, FilesThatAreNotSettingsFilesChangeNothing) {
  const std::string good = exported();
  struct Case {
    const char* name;
    int probeStatus, fileStatus;
    std::string body;
    bool reason;   // a reason is given (the probe arrived)
  };
  const std::vector<Case> cases = {
      {"no connection", 404, 200, good, false},
      {"file missing", 200, 404, "", true},
      {"empty file", 200, 200, "", true},
      {"error page", 200, 200, "<html><body>Service Unavailable</body></html>", true},
      {"other format", 200, 200, "[Other]\r\nMedicare Rate=1.45\r\n", true},
      {"cut short", 200, 200, good.substr(0, good.find("Medicare Rate")), true},
      {"letters for numbers", 200, 200, replaced(good, "Medicare Rate=", "Medicare Rate=1.4S"), true},
      {"rate its field cannot hold", 200, 200,
       replaced(good, "Social Security Accrual Rate=", "Social Security Accrual Rate=620"), true},
      {"negative threshold", 200, 200,
       replaced(good, "Additional Medicare Threshold=", "Additional Medicare Threshold=-5"), true},
      {"bracket minimum beyond nine digits", 200, 200,
       replaced(good, "Single Table Minimum 2=", "Single Table Minimum 2=1000000000"), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_http::LocalHttpServer server([&](const std::string& path) -> testing_http::Reply {
      if (path == "/zlink.cv") return reply(c.probeStatus, "1");
      if (path == "/FedTax.ini") return reply(c.fileStatus, c.body);
      return reply(404, "");
    });
    SetFederalTaxServer(server.url(""));
    FederalTaxQueue.free();
    FederalTaxQueue->FTQDESCRIPTION = "earlier row";
    FederalTaxQueue.add();
    MOD.TABLEEFFECTIVEDATE = 77;
    readCompany();
    std::string reason;
    EXPECT_FALSE(CheckFederalTaxUpdate(&reason));
    EXPECT_EQ(!reason.empty(), c.reason) << reason;
    ASSERT_EQ(FederalTaxQueue.records(), 1);
    EXPECT_EQ(MOD.TABLEEFFECTIVEDATE, 77);
  }
  readCompany();
  EXPECT_EQ(SYS.MCRATE.value().toString(), "1.45");
  EXPECT_EQ(linesOf(single).size(), 3u);
}

// Values a settings file must not bring in: each file is refused whole with its line named, and the
// list, the effective date and the company stay as they were; well-formed files at the edges are taken.
TEST_F(FederalTest, ValuesOutOfRangeAndBracketListsOutOfPlaceRefuseTheWholeFile) {
  const std::string good = exported();
  const std::string server = co.folder() + "/server";
  ASSERT_TRUE(rt::makeFolder(server));
  ASSERT_TRUE(rt::writeFileAtomic(server + "/zlink.cv", "1"));
  SetFederalTaxServer("file://" + server);
  auto with = [&](const std::string& key, const std::string& value) { return replaced(good, key + "=", key + "=" + value); };
  struct Case {
    std::string body, said;   // said: "" when the file is taken
  };
  const std::vector<Case> cases = {
      {with("Single Table Rate 2", "99999999999"), "\"Single Table Rate 2=99999999999\": the value must lie between 0 and 100"},
      {with("Married Table Rate 2", "-10"), "\"Married Table Rate 2=-10\""},
      {with("Medicare Rate", "-1.45"), "\"Medicare Rate=-1.45\": the value must lie between 0 and 99.999"},
      {with("Additional Medicare Rate", "150"), "\"Additional Medicare Rate=150\": the value must lie between 0 and 100"},
      {with("Personal Exemption Amount", "-4300"), "\"Personal Exemption Amount=-4300\""},
      {with("Effective Date Code", "-5"), "\"Effective Date Code=-5\""},
      {with("Effective Date Code", "99999999999"), "\"Effective Date Code=99999999999\""},
      {with("Medicare Rate", ""), "no value for \"Medicare Rate\""},
      {replaced(good, "Single Table Rate 2=", ""), "no value for \"Single Table Rate 2\""},
      // a head-of-household or Step 2 table is optional, and read as strictly as the others when carried
      {good + "Head of Household Table Minimum 1=0\r\nHead of Household Table Rate 1=-10\r\n",
       "\"Head of Household Table Rate 1=-10\""},
      {good + "Single Step 2 Table Minimum 2=8050\r\nSingle Step 2 Table Rate 2=10\r\n",
       "\"Single Step 2 Table Minimum 2=8050\" but no value for \"Single Step 2 Table Minimum 1\""},
      {good + "Married Step 2 Table Minimum 1=0\r\nMarried Step 2 Table Rate 1=0\r\n", ""},
      {good + "Single Table Rate 4=22\r\n", "\"Single Table Rate 4=22\" but no value for \"Single Table Minimum 4\""},
      {good + "Single Table Minimum 5=50000\r\nSingle Table Rate 5=22\r\n",
       "\"Single Table Minimum 5=50000\" but no value for \"Single Table Minimum 4\""},
      {with("Single Table Minimum 3", "5000"), "\"Single Table Minimum 3=5000\", which is not above the minimum of line 2"},
      // what the difference list carries (decimal(15,4)) or the field keeps is refused, never cut
      {with("Social Security Wage Limit", "1000000000000"),
       "\"Social Security Wage Limit=1000000000000\": the value must lie between 0 and 99999999999.99"},
      {with("Medicare Rate", "1.4555"), "\"Medicare Rate=1.4555\": the value has more decimal places than the 3 places"},
      {with("Single Table Minimum 2", "6000.5"), "\"Single Table Minimum 2=6000.5\": the value has more decimal places than the whole number"},
      {with("Married Table Rate 2", "10.12345"), "\"Married Table Rate 2=10.12345\": the value has more decimal places than the 4 places"},
      // every line a setting the program knows, once
      {good + "Single Table Minimun 4=50000\r\n", "\"Single Table Minimun 4=50000\": that is no federal setting"},
      {good + "Medicare Rate=1.45\r\n", "\"Medicare Rate=1.45\": \"Medicare Rate\" is on its line"},
      {good + "Single Table Rate 3\r\n", "\"Single Table Rate 3\": that is no setting"},
      {good + "Married Table Minimum 21=900000\r\nMarried Table Rate 21=40\r\n",
       "\"Married Table Minimum 21=900000\": a table takes at most 20 lines"},
      {with("Married Table Minimum 2", "0"), "\"Married Table Minimum 2=0\", which is not above"},
      {good, ""},
      {with("Single Table Rate 3", "100") + "Single Table Minimum 4=50000\r\nSingle Table Rate 4=0\r\n", ""},
      {replaced(with("Medicare Rate", "0"), "Social Security Wage Limit=", ""), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    const std::string reason = checkServed(server, sealed(c.body));
    if (c.said.empty()) {
      EXPECT_EQ(reason, "");
      EXPECT_EQ(MOD.TABLEEFFECTIVEDATE, rt::date(1, 1, 2026));
      EXPECT_GE(FederalTaxQueue.records(), 13 + 2 * 5);
      continue;
    }
    EXPECT_NE(reason.find(c.said), std::string::npos) << reason;
    EXPECT_EQ(FederalTaxQueue.records(), 1);
    EXPECT_EQ(MOD.TABLEEFFECTIVEDATE, 77);
  }
  readCompany();
  EXPECT_EQ(SYS.MCRATE.value().toString(), "1.45");
  EXPECT_EQ(linesOf(single).size(), 3u);
}

// A settings file cut after any of its lines (the update server's answer broken off) is refused whole,
// the line it ends with named, and the list, the effective date and the company stay as they were;
// only the whole file is taken. The shipped file of the year, with all six tables, cut at each line.
TEST_F(FederalTest, AFileCutAtAnyLineIsRefusedWhole) {
  const std::string whole = PublishedFederalSettings(2026);
  const std::string server = co.folder() + "/server";
  ASSERT_TRUE(rt::makeFolder(server));
  ASSERT_TRUE(rt::writeFileAtomic(server + "/zlink.cv", "1"));
  SetFederalTaxServer("file://" + server);
  std::vector<std::size_t> ends;   // where each line ends (after its new line)
  for (std::size_t at = whole.find('\n'); at != std::string::npos; at = whole.find('\n', at + 1)) ends.push_back(at + 1);
  ASSERT_GT(ends.size(), 100u);
  for (std::size_t cut = 0; cut <= ends.size(); ++cut) {
    const std::string body = cut < ends.size() ? whole.substr(0, ends[cut]) : whole;
    const bool complete = cut + 1 >= ends.size();   // the last line kept: the whole file
    SCOPED_TRACE("cut after line " + std::to_string(cut + 1));
    const std::string reason = checkServed(server, body);
    if (complete) {
      EXPECT_EQ(reason, "");
      EXPECT_EQ(MOD.TABLEEFFECTIVEDATE, rt::date(1, 1, 2026));
      continue;
    }
    // the first line, the section's name alone, is no settings file; any other is named
    std::string lastLine = body.substr(0, body.size() - 1);
    lastLine = lastLine.substr(lastLine.rfind('\n') + 1);
    EXPECT_NE(reason.find(cut == 0 ? std::string("is not a federal tax update file")
                                   : "ends with its line " + std::to_string(cut + 1) + ", \"" + lastLine + "\""),
              std::string::npos)
        << reason;
    EXPECT_EQ(FederalTaxQueue.records(), 1);
    EXPECT_EQ(MOD.TABLEEFFECTIVEDATE, 77);
  }
  readCompany();
  EXPECT_EQ(SYS.SSLIMIT.value().toString(), "168600");
  EXPECT_EQ(linesOf(single).size(), 3u);
}

// A file with new figures: the form shows the update, the comparison window proceeds, and OK stores the
// company values and the new lines together; the head-of-household table the file carries takes its
// lines as the others do, a 'US' table of another name keeps its lines.
TEST_F(FederalTest, UpdateAppliedWithTheFormAndOnlyOnOk) {
  const std::uint16_t other = addTable("US", "Nonresident", {{0, 0}, {9000, 10}});
  const std::uint16_t head = addTable("US", "Head of Household", {{0, 0}, {15550, 10}});
  std::string file = exported();
  file = replaced(file, "Social Security Wage Limit=", "Social Security Wage Limit=176100");
  file = replaced(file, "Single Table Minimum 2=", "Single Table Minimum 2=6400");
  file = replaced(file, "Head of Household Table Minimum 2=", "Head of Household Table Minimum 2=15600");
  file = sealed(file + "Single Table Minimum 4=50000\r\nSingle Table Rate 4=22\r\n");
  testing_http::LocalHttpServer server([&](const std::string& path) -> testing_http::Reply {
    if (path == "/zlink.cv") return reply(200, "1");
    if (path == "/FedTax.ini") return reply(200, file);
    return reply(404, "");
  });
  SetFederalTaxServer(server.url(""));
  for (bool ok : {false, true}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    ui::Script s;
    auto on = s.on("UpdatePRFed");
    on.expect("?AutoUpdate", "Tax Table Update Available!  Click Here to Update...").press("?AutoUpdate");
    s.on("UpdatePRFedBrowseDownload").press("Proceed");
    s.answer("Process Complete", "OK");
    s.on("UpdatePRFed").expect("?SYS:SSLIMIT", " 176,100").expect("?AutoUpdate", "Automatic Update").press(ok ? "OK" : "Cancel");
    if (!ok) s.answer("Confirm Cancel", "&Yes");   // the applied update is a change
    s.run([] { UpdatePRFed(); });
    ASSERT_TRUE(s.ok()) << s.failure();
    readCompany();
    EXPECT_EQ(SYS.SSLIMIT.value().toString(), ok ? "176100" : "168600");
    // A line of minimum 0 and rate 0 is never written by an update.
    const std::vector<std::string> applied = {"6400@10", "17600@12", "50000@22"};
    const std::vector<std::string> before = {"0@0", "6000@10", "17600@12"};
    EXPECT_EQ(linesOf(single), ok ? applied : before);
    EXPECT_EQ(linesOf(married).size(), ok ? 1u : 2u);
    const std::vector<std::string> headApplied = {"15600@10"}, headBefore = {"0@0", "15550@10"};
    EXPECT_EQ(linesOf(head), ok ? headApplied : headBefore);
    EXPECT_EQ(linesOf(other).size(), 2u);
  }
}

// OK of an applied update stores the company values and the lines in one transaction: one that cannot
// open, or whose commit fails, stores neither and the form stays open.
TEST_F(FederalTest, AnUpdateThatCannotOpenOrCommitItsTransactionStoresNothing) {
  std::string file = exported();
  file = replaced(file, "Social Security Wage Limit=", "Social Security Wage Limit=176100");
  file = replaced(file, "Single Table Minimum 2=", "Single Table Minimum 2=6400");
  testing_http::LocalHttpServer server([&](const std::string& path) -> testing_http::Reply {
    if (path == "/zlink.cv") return reply(200, "1");
    if (path == "/FedTax.ini") return reply(200, file);
    return reply(404, "");
  });
  SetFederalTaxServer(server.url(""));
  for (const bool atCommit : {false, true}) {
    SCOPED_TRACE(atCommit ? "commit failed" : "not opened");
    ui::Script s;
    s.on("UpdatePRFed").press("?AutoUpdate");
    s.on("UpdatePRFedBrowseDownload").press("Proceed");
    s.answer("Process Complete", "OK");
    s.on("UpdatePRFed").press("OK").press("Cancel").answer("Confirm Cancel", "&Yes");
    if (atCommit) db::induceCommitFailures(1);
    else db::induceBeginFailures(1);
    s.run([] { UpdatePRFed(); });
    db::induceBeginFailures(0);
    db::induceCommitFailures(0);
    ASSERT_TRUE(s.ok()) << s.failure();
    // the form's commit stores its row and lines with what its lists wrote
    EXPECT_TRUE(s.shown(atCommit ? "The form could not be saved: No space left on device."
                                 : "Saving the federal settings with their tax table lines could not start"));
    readCompany();
    EXPECT_EQ(SYS.SSLIMIT.value().toString(), "168600");
    EXPECT_EQ(linesOf(single), (std::vector<std::string>{"0@0", "6000@10", "17600@12"}));
  }
}

// Automatic Update fetches the file again at each press and offers only what it took then: a file
// damaged since the form opened (its button lit by the good one), or a list another window left from
// an earlier good file, is not offered; the damaged file is said as refused, its line named, and
// nothing changes.
TEST_F(FederalTest, AutomaticUpdateReadsTheFileAgainAndSaysARefusedOne) {
  const std::string good = replaced(exported(), "Social Security Wage Limit=", "Social Security Wage Limit=176100");
  const std::string cut = good.substr(0, good.find("Single Table Rate 2="));   // broken off after "Single Table Minimum 2=6000"
  std::atomic<int> goodFetches{0};
  testing_http::LocalHttpServer server([&](const std::string& path) -> testing_http::Reply {
    if (path == "/zlink.cv") return reply(200, "1");
    if (path == "/FedTax.ini") return reply(200, goodFetches-- > 0 ? good : cut);
    return reply(404, "");
  });
  SetFederalTaxServer(server.url(""));
  for (const bool atOpening : {true, false}) {
    SCOPED_TRACE(atOpening ? "good when the form opened" : "good for another window before");
    FederalTaxQueue.free();
    goodFetches = 1;
    if (!atOpening) {
      readCompany();
      ASSERT_TRUE(CheckFederalTaxUpdate());   // the list of the good file, left in the process
      ASSERT_GT(FederalTaxQueue.records(), 0);
    }
    ui::Script s;
    s.on("UpdatePRFed")
        .expect("?AutoUpdate", atOpening ? "Tax Table Update Available!  Click Here to Update..." : "Automatic Update")
        .press("?AutoUpdate");
    s.answer("Update Refused", "OK");
    s.on("UpdatePRFed").expect("?AutoUpdate", "Automatic Update").press("Cancel");
    s.run([] { UpdatePRFed(); });
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_TRUE(s.shown("The federal tax update file ends with its line 19, \"Single Table Minimum 2=6000\", without its "
                        "last line \"Entry Count=\": it was not received whole.|The file was refused: your federal tax "
                        "settings have not been changed."));
    readCompany();
    EXPECT_EQ(SYS.SSLIMIT.value().toString(), "168600");
    EXPECT_EQ(linesOf(single), (std::vector<std::string>{"0@0", "6000@10", "17600@12"}));
  }
}

// A company without its "Married" table gets it made by the update, with the file's lines.
TEST_F(FederalTest, UpdateMakesAMissingFederalTable) {
  const std::string file = exported();
  db::clear(PRTT);
  PRTT.TableID = married;
  ASSERT_TRUE(db::get(PRTT.KEYTABLEID) && db::del(PRTT));
  testing_http::LocalHttpServer server([&](const std::string& path) -> testing_http::Reply {
    if (path == "/zlink.cv") return reply(200, "1");
    if (path == "/FedTax.ini") return reply(200, file);
    return reply(404, "");
  });
  SetFederalTaxServer(server.url(""));
  ui::Script s;
  s.on("UpdatePRFed")
      .expect("?AutoUpdate", "Tax Table Update Available!  Click Here to Update...")
      .press("?AutoUpdate");
  s.on("UpdatePRFedBrowseDownload").press("Proceed");
  s.answer("Process Complete", "OK");
  s.on("UpdatePRFed").press("OK");
  s.run([] { UpdatePRFed(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  std::uint16_t made = 0;
  db::clear(PRTT);
  PRTT.StateID = "US";
  if (db::set(PRTT.KEYSTATEID, PRTT.KEYSTATEID))
    while (db::next(PRTT) && PRTT.StateID.clip() == "US")
      if (PRTT.TableName.clip() == "Married") made = PRTT.TableID;
  ASSERT_NE(made, 0);
  EXPECT_EQ(linesOf(made), std::vector<std::string>{"16300@10"});
  EXPECT_EQ(linesOf(single), (std::vector<std::string>{"6000@10", "17600@12"}));
}

// A settings file whose year has a second edition ("Federal Taxes Edition 2", from 1 August): the
// difference list names the later edition's rows by its day, the update keeps its lines as tables of
// their own in force from that day beside the first edition's, and the export writes it back in its
// section. A later file without the edition removes its tables; an employee on one of them moves to
// the first edition's table of its name.
TEST_F(FederalTest, AYearOfTwoEditionsIsKeptEditionByEdition) {
  ASSERT_TRUE(co.open(PRE.file()));
  ASSERT_TRUE(co.addEmployee(7, "Smith", "Ann"));
  const long aug1 = rt::date(8, 1, 2026);
  const std::string first = exported();
  const std::string twoEditions = withSections(
      first, "[Federal Taxes Edition 2]\r\nEffective Date=August 1, 2026\r\nEffective Date Code=" + std::to_string(aug1) +
      "\r\nSingle Table Minimum 1=0\r\nSingle Table Rate 1=0\r\nSingle Table Minimum 2=6000\r\nSingle Table Rate 2=10\r\n"
      "Single Table Minimum 3=17600\r\nSingle Table Rate 3=11\r\nMarried Table Minimum 1=0\r\nMarried Table Rate 1=0\r\n"
      "Married Table Minimum 2=16300\r\nMarried Table Rate 2=9\r\n");
  std::string served = twoEditions;
  testing_http::LocalHttpServer server([&](const std::string& path) -> testing_http::Reply {
    if (path == "/zlink.cv") return reply(200, "1");
    if (path == "/FedTax.ini") return reply(200, served);
    return reply(404, "");
  });
  SetFederalTaxServer(server.url(""));
  readCompany();
  std::string reason;
  ASSERT_TRUE(CheckFederalTaxUpdate(&reason)) << reason;
  EXPECT_EQ(FederalTaxQueueEditions, std::vector<long>{aug1});
  bool listed = false;
  for (long i = 1; i <= FederalTaxQueue.records(); ++i) {
    FederalTaxQueue.get(i);
    if (FederalTaxQueue->FTQDESCRIPTION.clip() != "From 08/01/2026: Single Table Rate 3") continue;
    listed = true;
    EXPECT_EQ(FederalTaxQueue->FTQCURRENT.clip(), "0");
    EXPECT_EQ(FederalTaxQueue->FTQUPDATED.clip(), "11.0000%");
  }
  EXPECT_TRUE(listed);
  auto update = [&] {
    ui::Script s;
    s.on("UpdatePRFed").press("?AutoUpdate");
    s.on("UpdatePRFedBrowseDownload").press("Proceed");
    s.answer("Process Complete", "OK");
    s.on("UpdatePRFed").press("OK");
    s.run([] { UpdatePRFed(); });
    EXPECT_TRUE(s.ok()) << s.failure();
  };
  // The federal tables of the company: "name@day" each with its lines.
  auto tables = [] {
    std::vector<std::pair<std::string, std::uint16_t>> out;
    db::clear(PRTT);
    PRTT.StateID = "US";
    if (db::set(PRTT.KEYSTATEID, PRTT.KEYSTATEID))
      while (db::next(PRTT) && PRTT.StateID.clip() == "US")
        out.emplace_back(PRTT.TableName.clip() + "@" + std::to_string(long(PRTT.EffectiveDate)), PRTT.TableID);
    return out;
  };
  update();
  std::uint16_t singleAugust = 0, marriedAugust = 0;
  for (const auto& [name, id] : tables()) {
    if (name == "Single@" + std::to_string(aug1)) singleAugust = id;
    if (name == "Married@" + std::to_string(aug1)) marriedAugust = id;
  }
  ASSERT_NE(singleAugust, 0);
  ASSERT_NE(marriedAugust, 0);
  EXPECT_EQ(tables().size(), 4u);
  EXPECT_EQ(linesOf(single), (std::vector<std::string>{"6000@10", "17600@12"}));
  EXPECT_EQ(linesOf(singleAugust), (std::vector<std::string>{"6000@10", "17600@11"}));
  EXPECT_EQ(linesOf(marriedAugust), std::vector<std::string>{"16300@9"});
  // The export writes each edition in its own section, and reads back as the file did.
  const std::string again = exported();
  const std::string path = co.folder() + "/FedTax-again.ini";
  {
    std::ofstream out(path, std::ios::binary);
    out << again;
  }
  EXPECT_EQ(rt::getIni("Federal Taxes Edition 2", "Effective Date Code", "", path), std::to_string(aug1));
  EXPECT_EQ(rt::getIni("Federal Taxes Edition 2", "Single Table Rate 2", "", path), "11");
  EXPECT_EQ(rt::getIni("Federal Taxes", "Single Table Rate 2", "", path), "12");
  FederalTaxFile read;
  ASSERT_TRUE(ReadFederalTaxFile(path, read, reason)) << reason;
  ASSERT_EQ(read.editions.size(), 1u);
  EXPECT_EQ(read.editions[0].effectiveDate, aug1);
  // A year of one edition again: the August tables go, the employee on one takes the first Single.
  PRE.EmployeeID = 7;
  ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
  PRE.TaxTable = singleAugust;
  ASSERT_TRUE(db::put(PRE.file()));
  served = first;
  update();
  EXPECT_EQ(tables().size(), 2u);
  EXPECT_TRUE(linesOf(singleAugust).empty());
  PRE.EmployeeID = 7;
  ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
  EXPECT_EQ(PRE.TaxTable, single);
}

// A later edition is its year's tables only, dated after the edition before it, carrying the tables the
// first section carries, numbered from 2 without a gap; anything else refuses the whole file, the line
// and its section named.
TEST_F(FederalTest, ALaterEditionOutOfPlaceRefusesTheFile) {
  const std::string first = exported();
  const std::string day = std::to_string(rt::date(8, 1, 2026));
  const std::string lines =
      "Single Table Minimum 1=0\r\nSingle Table Rate 1=0\r\nMarried Table Minimum 1=0\r\nMarried Table Rate 1=0\r\n";
  const struct {
    std::string added;
    const char* reason;
  } cases[] = {
      {"[Federal Taxes Edition 2]\r\nEffective Date Code=" + day + "\r\nMedicare Rate=1.5\r\n" + lines,
       "holds \"Medicare Rate=1.5\": an edition carries only its withholding tables"},
      {"[Federal Taxes Edition 2]\r\nEffective Date Code=82184\r\n" + lines,
       "holds \"Effective Date Code=82184\", which is not after"},
      {"[Federal Taxes Edition 3]\r\nEffective Date Code=" + day + "\r\n" + lines,
       "holds \"[Federal Taxes Edition 3]\" but no section \"Federal Taxes Edition 2\" before it"},
      {"[Federal Taxes Edition 2]\r\nEffective Date Code=" + day + "\r\nSingle Table Minimum 1=0\r\nSingle Table Rate 1=0\r\n",
       "no withholding table lines of \"Married\" in its section \"Federal Taxes Edition 2\""},
      {"[Federal Taxes Edition 2]\r\nEffective Date Code=" + day + "\r\n" + lines +
           "Head of Household Table Minimum 1=0\r\nHead of Household Table Rate 1=0\r\n",
       "does not carry the table \"Head of Household\" as its first section does"},
      {"[Federal Taxes Edition 2]\r\n" + lines, "no value for \"Effective Date Code\" in its section"},
  };
  const std::string path = co.folder() + "/FedTax-editions.ini";
  for (const auto& c : cases) {
    {
      std::ofstream out(path, std::ios::binary);
      out << withSections(first, c.added);
    }
    rt::clearIniCache();
    FederalTaxFile read;
    std::string reason;
    EXPECT_FALSE(ReadFederalTaxFile(path, read, reason)) << c.reason;
    EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
  }
}

// An export after an update applied on the form (not yet stored) writes the updated lines with the
// updated company values, not the stored lines.
TEST_F(FederalTest, ExportAfterAnAppliedUpdateWritesItsLines) {
  rt::RecordingLauncher launcher;
  rt::ScopedLauncher scoped(launcher);
  std::string file = exported();
  file = replaced(file, "Social Security Wage Limit=", "Social Security Wage Limit=176100");
  file = replaced(file, "Single Table Minimum 2=", "Single Table Minimum 2=6400");
  testing_http::LocalHttpServer server([&](const std::string& path) -> testing_http::Reply {
    if (path == "/zlink.cv") return reply(200, "1");
    if (path == "/FedTax.ini") return reply(200, file);
    return reply(404, "");
  });
  SetFederalTaxServer(server.url(""));
  ui::Script s;
  s.on("UpdatePRFed").press("?AutoUpdate");
  s.on("UpdatePRFedBrowseDownload").press("Proceed");
  s.answer("Process Complete", "OK");
  s.on("UpdatePRFed").key(ui::Key::Ctrl + ui::Key::Alt + ui::Key::Letter('T')).answer("Confirm", "&Yes");
  s.date(rt::date(1, 1, 2027));
  s.on("UpdatePRFed").press("Cancel").answer("Confirm Cancel", "&Yes");
  s.run([] { UpdatePRFed(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  const std::string path = co.folder() + "/FedTax.ini";
  EXPECT_EQ(rt::getIni("Federal Taxes", "Social Security Wage Limit", "", path), "176100");
  EXPECT_EQ(rt::getIni("Federal Taxes", "Single Table Minimum 1", "", path), "6400");
  EXPECT_EQ(rt::getIni("Federal Taxes", "Single Table Rate 1", "", path), "10");
  EXPECT_EQ(rt::getIni("Federal Taxes", "Single Table Minimum 3", "", path), "");
  EXPECT_EQ(linesOf(single).size(), 3u);   // Cancel stored nothing
}

// A wage limit with cents, shown by the form as a whole number, is stored with its cents by OK.
TEST_F(FederalTest, UpdateKeepsCentsTheFormShowsAsWholeNumbers) {
  std::string file = exported();
  file = replaced(file, "Unemployment Wage Limit=", "Unemployment Wage Limit=7000.4");
  file = replaced(file, "Medicare Rate=", "Medicare Rate=1.5");
  testing_http::LocalHttpServer server([&](const std::string& path) -> testing_http::Reply {
    if (path == "/zlink.cv") return reply(200, "1");
    if (path == "/FedTax.ini") return reply(200, file);
    return reply(404, "");
  });
  SetFederalTaxServer(server.url(""));
  ui::Script s;
  s.on("UpdatePRFed").press("?AutoUpdate");
  s.on("UpdatePRFedBrowseDownload").press("Proceed");
  s.answer("Process Complete", "OK");
  s.on("UpdatePRFed").press("OK");
  s.run([] { UpdatePRFed(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  readCompany();
  EXPECT_EQ(SYS.FEDUNEMPLIMIT.value().toString(), "7000.4");
  EXPECT_EQ(SYS.MCRATE.value().toString(), "1.5");
}

// Tables not yet in force ask first; No keeps the comparison open, Yes applies.
TEST_F(FederalTest, UpdateNotYetEffectiveAsksFirst) {
  std::string file = exported();
  file = replaced(file, "Effective Date Code=", "Effective Date Code=" + std::to_string(rt::today() + 1));
  file = replaced(file, "Medicare Rate=", "Medicare Rate=1.5");
  testing_http::LocalHttpServer server([&](const std::string& path) -> testing_http::Reply {
    if (path == "/zlink.cv") return reply(200, "1");
    if (path == "/FedTax.ini") return reply(200, file);
    return reply(404, "");
  });
  SetFederalTaxServer(server.url(""));
  ui::Script s;
  s.on("UpdatePRFed").press("?AutoUpdate");
  s.on("UpdatePRFedBrowseDownload").press("Proceed").answer("Updated Tables Not Yet Effective", "&No");
  s.on("UpdatePRFedBrowseDownload").press("Proceed").answer("Updated Tables Not Yet Effective", "&Yes");
  s.answer("Process Complete", "OK");
  s.on("UpdatePRFed").press("OK");
  s.run([] { UpdatePRFed(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("The updated tax tables will not be effective until "));
  readCompany();
  EXPECT_EQ(SYS.MCRATE.value().toString(), "1.5");
}

// Ctrl+Alt+T writes the file with the date chosen in the calendar and opens it.
TEST_F(FederalTest, ExportFromTheForm) {
  rt::RecordingLauncher launcher;
  rt::ScopedLauncher scoped(launcher);
  const long day = rt::date(1, 1, 2027);
  ui::Script s;
  s.on("UpdatePRFed").key(ui::Key::Ctrl + ui::Key::Alt + ui::Key::Letter('T')).answer("Confirm", "&Yes");
  s.date(day);
  s.on("UpdatePRFed").press("Cancel");
  s.run([] { UpdatePRFed(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  const std::string path = co.folder() + "/FedTax.ini";
  ASSERT_TRUE(rt::fileExists(path));
  EXPECT_EQ(rt::getIni("Federal Taxes", "Effective Date Code", "", path), std::to_string(day));
  EXPECT_EQ(rt::getIni("Federal Taxes", "Married Table Rate 2", "", path), "10");
  ASSERT_EQ(launcher.requests().size(), 1u);
  EXPECT_EQ(launcher.requests()[0].file, path);
}

TEST_F(FederalTest, OpeningRepairsAndAuditRows) {
  db::clear(SYS);
  ASSERT_TRUE(db::set(SYS.file()) && db::next(SYS));
  SYS.SSLIMIT = 27200;
  ASSERT_TRUE(db::put(SYS));
  GLO.LOGUSERACTIVITY = 2;
  ui::Script s;
  s.on("UpdatePRFed")
      .expect("?SYS:SSLIMIT", " 127,200")
      .type("?SYS:FedTaxID", "22-222")
      .type("?SYS:MCADDITIONALRATE", "1.5")
      .check("?SYS:ROUNDFEDERALTAX")
      .type("?SYS:SSRATE", "6.3")
      .press("OK");
  s.run([] { UpdatePRFed(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  readCompany();
  EXPECT_EQ(SYS.SSLIMIT.value().toString(), "127200");
  EXPECT_EQ(SYS.MCADDITIONALRATE.value().toString(), "1.5");
  EXPECT_EQ(logTexts(), (std::vector<std::string>{
                            "Setup Payroll Federal Taxes: Changed Federal Tax ID from 11-111 to 22-222",
                            "Setup Payroll Federal Taxes: Changed Social Security Accrual Rate (Employer) from 6.2 to 6.3",
                            "Setup Payroll Federal Taxes: Turned on 'Round Federal Tax to the Nearest Dollar'",
                        }));
  // Unchanged and with the log off: no rows.
  GLO.LOGUSERACTIVITY = 0;
  ui::Script s2;
  s2.on("UpdatePRFed").type("?SYS:FedTaxID", "33-333").press("OK");
  s2.run([] { UpdatePRFed(); });
  ASSERT_TRUE(s2.ok()) << s2.failure();
  EXPECT_EQ(logTexts().size(), 3u);
}

// A number the field cannot hold is refused with a message; the entry keeps the text typed, to be mended.
TEST_F(FederalTest, NumbersBeyondTheFieldAreRefused) {
  ui::Script s;
  s.on("UpdatePRFed").type("?SYS:SSRATE", "150").answer("Value Out of Range", "OK");
  s.on("UpdatePRFed").expect("?SYS:SSRATE", "150").expectFocus("?SYS:SSRATE").type("?SYS:SSRATE", "6.3")
      .type("?SYS:MCADDITIONALTHRESHOLD", "-5").answer("Value Out of Range", "OK")
      .expectFocus("?SYS:MCADDITIONALTHRESHOLD").type("?SYS:MCADDITIONALTHRESHOLD", "200000");
  // the three wage limits share their prompt: each is named with its group
  s.on("UpdatePRFed").type("?SYS:SSLIMIT", "12345678").answer("Value Out of Range", "OK").type("?SYS:SSLIMIT", "184500")
      .type("?SYS:MCLIMIT", "1234567890").answer("Value Out of Range", "OK").type("?SYS:MCLIMIT", "0")
      .type("?SYS:FEDUNEMPLIMIT", "12345678").answer("Value Out of Range", "OK").type("?SYS:FEDUNEMPLIMIT", "7000")
      .press("OK");
  s.run([] { UpdatePRFed(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  // @n7.3~%~b shows "99.999%" at most and no sign
  EXPECT_TRUE(s.shown("The value 150 is out of range for Accrual Rate (Employer).|It must lie between 0.000% and 99.999%."));
  EXPECT_TRUE(s.shown("The value -5 is out of range for Wage Min. for Additional MC."));
  // @n8b shows "999,999"; @n9b "9,999,999"
  EXPECT_TRUE(s.shown("The value 12345678 is out of range for Wage Limit (Social Security).|It must lie between 0 and 999,999."));
  EXPECT_TRUE(s.shown("The value 1234567890 is out of range for Wage Limit (Medicare).|It must lie between 0 and 9,999,999."));
  EXPECT_TRUE(s.shown("The value 12345678 is out of range for Wage Limit (Unemployment)."));
  EXPECT_EQ(s.messages().size(), 5u);   // each refusal once
  readCompany();
  EXPECT_EQ(SYS.SSRATE.value().toString(), "6.3");
  EXPECT_EQ(long(SYS.MCADDITIONALTHRESHOLD), 200000);
  EXPECT_EQ(SYS.SSLIMIT.value().toString(), "184500");
  EXPECT_EQ(SYS.FEDUNEMPLIMIT.value().toString(), "7000");
}

// A table of each of the six kinds (Single, Married, Head of Household, each also with Form W-4 Step 2
// checked) is the most the list takes: a seventh is refused.
TEST_F(FederalTest, RailroadLabelsAndTheTableGuard) {
  for (const char* name : {"Head of Household", "Single Step 2", "Married Step 2", "Head of Household Step 2"})
    addTable("US", name, {{0, 0}});
  ui::Script s;
  s.on("UpdatePRFed")
      .check("?SYS:PAYROLLTYPE")
      .expect("?SSGroup", "Tier I")
      .expect("?UnempGroup", "Railroad Unemployment (RUIA)")
      .expect("?UnempLimitPrompt", "Monthly Wage Limit")
      .check("?SYS:PAYROLLTYPE", false)
      .expect("?SSGroup", "Social Security")
      .press("&Insert")
      .answer("Cannot Add Tax Table", "OK");
  s.on("UpdatePRFed").press("Cancel");
  s.run([] { UpdatePRFed(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("A federal table of each kind (Single, Married, Head of Household, and each with Step 2 checked)"));
}

// The company's industry (printed on the OSHA summary) is kept in the federal settings' "General
// Information"; the railroad rows below it keep the form's bottom row under them.
TEST_F(FederalTest, TheIndustryIsKeptWithTheCompany) {
  ui::Script s;
  s.on("UpdatePRFed")
      .type("?SYS:IndustryDescription", "Commercial construction")
      .type("?SYS:SIC", "1542")
      .type("?SYS:NAICS", "236220")
      .check("?SYS:PAYROLLTYPE")
      .expectState("?Tier2Group", true, true)
      .check("?SYS:PAYROLLTYPE", false)
      .press("OK");
  s.run([] { UpdatePRFed(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  db::clear(SYS);
  ASSERT_TRUE(db::set(SYS.file()) && db::next(SYS));
  EXPECT_EQ(SYS.IndustryDescription.clip(), "Commercial construction");
  EXPECT_EQ(SYS.SIC.clip(), "1542");
  EXPECT_EQ(SYS.NAICS.clip(), "236220");
}

// The bracket lines of a federal table: insert with Tab through the columns (Tab from the last
// column stores the line and opens the next), a duplicate minimum refused, change, delete at once.
TEST_F(FederalTest, BracketLinesEditedInPlace) {
  db::clear(PRTT);
  PRTT.TableID = married;
  ASSERT_TRUE(db::get(PRTT.KEYTABLEID));
  ui::Script s;
  auto on = s.on("UpdatePRFedTax");
  on.press("&Insert").type("?EIP:Minimum", "30000").key(ui::Key::Tab).type("?EIP:Rate", "22").key(ui::Key::Tab);
  on.type("?EIP:Minimum", "16300").key(ui::Key::Tab).type("?EIP:Rate", "15").key(ui::Key::Enter);
  s.answer("Duplicate Minimum", "OK");
  on.key(ui::Key::Esc, "?EIP:Minimum");
  on.choose("?List", 1).press("&Change").type("?EIP:Rate", "1").key(ui::Key::Down, "?EIP:Rate");
  on.type("?EIP:Rate", "11").key(ui::Key::Enter);
  on.choose("?List", 3).press("&Delete").press("OK");
  GLOBALREQUEST = 2;
  s.run([] { UpdatePRFedTax(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("already exists"));
  EXPECT_EQ(linesOf(married), (std::vector<std::string>{"0@1", "16300@11"}));
}

// A line's minimum wider than its field (nine whole digits at most) is refused naming the column, and
// the line is not stored; the text typed stays in the column to be mended.
TEST_F(FederalTest, ALineMinimumWiderThanItsFieldIsRefused) {
  db::clear(PRTT);
  PRTT.TableID = married;
  ASSERT_TRUE(db::get(PRTT.KEYTABLEID));
  const std::vector<std::string> before = linesOf(married);
  ui::Script s;
  auto on = s.on("UpdatePRFedTax");
  on.press("&Insert").type("?EIP:Minimum", "1234567890").answer("Value Out of Range", "OK").key(ui::Key::Tab)
      .expectFocus("?EIP:Minimum").expect("?EIP:Minimum", "1234567890");
  on.key(ui::Key::Esc, "?EIP:Minimum").press("OK");
  GLOBALREQUEST = 2;
  s.run([] { UpdatePRFedTax(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  // the column's @n-8 shows "999,999" at most, and a line's minimum is not below 0
  EXPECT_TRUE(s.shown("The value 1234567890 is out of range for Minimum.|It must lie between 0 and 999,999."));
  EXPECT_EQ(s.messages().size(), 1u);
  EXPECT_EQ(linesOf(married), before);
}

// A federal table still numbered 0 goes alone: the lines numbered 0 are the localities'.
TEST_F(FederalTest, DeletingATableNumberedZeroKeepsLocalityLines) {
  db::clear(PRTT);
  PRTT.StateID = "US";
  PRTT.TableName = "Single";
  ASSERT_TRUE(db::add(PRTT)) << rt::error();
  db::clear(PRTI);
  ASSERT_TRUE(db::primeAutoNumber(PRTI.KEYRECORDID));
  PRTI.LocalID = "SLC";
  PRTI.Rate = 1;
  ASSERT_TRUE(db::add(PRTI)) << rt::error();
  db::clear(PRTT);
  PRTT.TableID = 0;
  ASSERT_TRUE(db::get(PRTT.KEYTABLEID));
  ui::Script s;
  s.answer("Confirm Delete", "&Yes");
  GLOBALREQUEST = 3;
  s.run([] { UpdatePRFedTax(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(GLOBALRESPONSE, 1);
  db::clear(PRTT);
  PRTT.TableID = 0;
  EXPECT_FALSE(db::get(PRTT.KEYTABLEID));
  EXPECT_EQ(linesOf(0).size(), 1u);
}

// A head of household table keeps the standard deduction its form was given (the withholding
// worksheet's line 1g); a negative one is refused with the entry named, and the form stays open.
TEST_F(FederalTest, ATableKeepsItsStandardDeduction) {
  ui::Script s;
  s.on("UpdatePRFedTax")
      .pick("?PRTT:TableName", "Head of Household")
      .type("?PRTT:StDedAmt", "-1")
      .press("OK")
      .answer("Invalid Amount", "OK");
  s.on("UpdatePRFedTax").type("?PRTT:StDedAmt", "8600").press("OK");
  GLOBALREQUEST = 1;
  s.run([] { UpdatePRFedTax(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("The Standard Deduction cannot be negative."));
  db::clear(PRTT);
  PRTT.StateID = "US";
  std::string kept;
  if (db::set(PRTT.KEYSTATEID, PRTT.KEYSTATEID))
    while (db::next(PRTT) && PRTT.StateID.clip() == "US")
      if (PRTT.TableName.clip() == "Head of Household") kept = PRTT.StDedAmt.value().toString(2);
  EXPECT_EQ(kept, "8600.00");
}

TEST_F(FederalTest, NewTableNeedsAName) {
  rt::RecordingLauncher launcher;
  rt::ScopedLauncher scoped(launcher);
  HELPNAME = co.folder() + "/help/cvn.chm";
  ui::Script s;
  s.on("UpdatePRFedTax").press("Help").press("OK");
  s.answer("No Table Name Selected", "OK");
  s.on("UpdatePRFedTax").pick("?PRTT:TableName", "Single").press("OK");
  GLOBALREQUEST = 1;
  s.run([] { UpdatePRFedTax(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("Please select a table name."));
  ASSERT_EQ(launcher.requests().size(), 1u);
  EXPECT_EQ(launcher.requests()[0].file, "file://" + co.folder() +
                                             "/help/html/SU_PR_Federal_Tax_Tables.htm#su_spftt_insert_or_change_a_federal_tax_table_screen");
  db::clear(PRTT);
  PRTT.StateID = "US";
  int tables = 0;
  if (db::set(PRTT.KEYSTATEID, PRTT.KEYSTATEID))
    while (db::next(PRTT) && PRTT.StateID.clip() == "US") ++tables;
  EXPECT_EQ(tables, 3);
}

// A company keeping its federal figures by year: the form's rate entries are the current year's row
// (it says which year); what is typed there is stored in that row, where posting reads it, and in the
// company record.
TEST_F(FederalTest, TheRatesEditedAreTheCurrentYears) {
  ASSERT_TRUE(co.open(PRFY.file()));
  rt::setTestClock(rt::date(3, 2, 2026), rt::makeTime(9, 0));
  struct ClockBack {
    ~ClockBack() { rt::clearTestClock(); }
  } clockBack;
  db::clear(PRFY.file());
  PRFY.Year = 2026;
  PRFY.SSRate = 6.2;
  PRFY.SSRate2 = 6.2;
  PRFY.SSLimit = 184500;
  PRFY.MCRate = 1.45;
  PRFY.FedUnempRate = 6.0;
  PRFY.FedUnempCredit = 5.4;
  PRFY.FedUnempLimit = 7000;
  PRFY.AllowanceAmount = 4300;
  PRFY.NonresidentAlien = 16100;
  ASSERT_TRUE(db::add(PRFY.file()));
  ui::Script s;
  s.on("UpdatePRFed")
      .expect("?RatesYear", "Rates, wage limits and withholding amounts of 2026")
      .expect("?SYS:SSLIMIT", " 184,500")
      .expect("?SYS:FEDUNEMPRATE", " 0.600%")
      .type("?SYS:SSRATE2", "7")
      .type("?SYS:NONRESIDENTALIENAMOUNT", "10000")
      .press("OK");
  s.run([] { UpdatePRFed(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  PRFY.Year = 2026;
  ASSERT_TRUE(db::get(PRFY.KEYYEAR));
  EXPECT_EQ(PRFY.SSRate2.value().toString(3), "7.000");
  EXPECT_EQ(PRFY.SSRate.value().toString(3), "6.200");
  EXPECT_EQ(PRFY.FedUnempRate.value().toString(3), "6.000");   // the rate paid 0.6 plus the year's credit 5.4
  EXPECT_EQ(PRFY.NonresidentAlien.value().toString(0), "10000");
  readCompany();
  EXPECT_EQ(SYS.SSRATE2.value().toString(3), "7.000");
}

// The settings file the program ships for 2026, applied through Federal Tax Setup to a company keeping
// the year's published row, leaves the year's withholding worksheet amounts as published: one allowance
// of a Form W-4 from 2019 or earlier 4,300, the nonresident alien amounts 16,100 and 11,800 (the file
// and the row carry the same figures; the update never sets them to nothing).
TEST_F(FederalTest, TheShippedFileKeepsTheYearsWorksheetAmounts) {
  ASSERT_TRUE(co.open(PRFY.file()));
  rt::setTestClock(rt::date(3, 2, 2026), rt::makeTime(9, 0));
  struct ClockBack {
    ~ClockBack() { rt::clearTestClock(); }
  } clockBack;
  std::string error;
  ASSERT_TRUE(AddDemoSetupRows(PublishedFederalYearRow(2026), error)) << error;
  const std::string file = PublishedFederalSettings(2026);
  testing_http::LocalHttpServer server([&](const std::string& path) -> testing_http::Reply {
    if (path == "/zlink.cv") return reply(200, "1");
    if (path == "/FedTax.ini") return reply(200, file);
    return reply(404, "");
  });
  SetFederalTaxServer(server.url(""));
  ui::Script s;
  s.on("UpdatePRFed").press("?AutoUpdate");
  s.on("UpdatePRFedBrowseDownload").press("Proceed");
  s.answer("Process Complete", "OK");
  s.on("UpdatePRFed").expect("?AutoUpdate", "Automatic Update").press("OK");
  s.run([] { UpdatePRFed(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  db::clear(PRFY.file());
  PRFY.Year = 2026;
  ASSERT_TRUE(db::get(PRFY.KEYYEAR));
  EXPECT_EQ(PRFY.AllowanceAmount.value().toString(0), "4300");
  EXPECT_EQ(PRFY.NonresidentAlien.value().toString(0), "16100");
  EXPECT_EQ(PRFY.NonresidentAlienOldW4.value().toString(0), "11800");
  EXPECT_EQ(PRFY.SSLimit.value().toString(0), "184500");
  // the tables took the file's lines: single from 7,500 at 10 %
  EXPECT_EQ(linesOf(single), (std::vector<std::string>{"7500@10", "19900@12", "57900@22", "113200@24", "209275@32",
                                                       "263725@35", "648100@37"}));
}

// The annual percentage method schedules of Publication 15-T, as the publication builds them from the
// year's tax rate schedule: each bracket over the standard deduction less Worksheet 1A's line 1g; the
// Form W-4 Step 2 (checkbox) schedule over half the deduction with half of each bracket, to the whole
// dollar. `brackets` are the rate schedule's bracket tops (10 % to the first, ...), the lines' rates
// 0, 10, 12, 22, 24, 32, 35, 37.
std::vector<std::string> fedPublishedSchedule(long standardDeduction, long line1g, std::vector<long> brackets,
                                              bool step2) {
  const rt::Decimal half = rt::Decimal::fromRaw(5, 1);
  const rt::Decimal base = step2 ? rt::Decimal(standardDeduction) * half : rt::Decimal(standardDeduction - line1g);
  const double rates[] = {0, 10, 12, 22, 24, 32, 35, 37};
  std::vector<std::string> out = {"0@0"};
  out.push_back(base.round(0).toString() + "@10");
  for (std::size_t i = 0; i < brackets.size(); ++i) {
    const rt::Decimal b = step2 ? rt::Decimal(brackets[i]) * half : rt::Decimal(brackets[i]);
    out.push_back((base + b).round(0).toString() + "@" + rt::Decimal::fromDouble(rates[i + 2], 4).toString());
  }
  return out;
}

// A field of a setup row as AddDemoSetupRows reads it ("TABLE Field=Value | ..."); "" when absent.
std::string fedRowField(const std::string& row, const std::string& field) {
  const std::size_t at = row.find(" " + field + "=");
  if (at == std::string::npos) return "";
  const std::size_t from = at + field.size() + 2, end = row.find(" |", from);
  return row.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

// The construction, held to the tables the 2021 edition prints (its percentage method tables for
// automated payroll: married filing jointly whole, single to the lines at hand) from 2021's rate schedule
// (Rev. Proc. 2020-45) and standard deductions (25,100 / 12,550); then the shipped 2026 file's six
// schedules, with their line 1g, built the same way from 2026's (Rev. Proc. 2025-32: standard deductions
// 32,200 / 16,100 / 24,150), and the demonstration year's federal tables, written apart, the same.
TEST_F(FederalTest, TheShippedSchedulesAreThePublicationsConstruction) {
  auto prefix = [](std::vector<std::string> v, std::size_t n) { return std::vector<std::string>(v.begin(), v.begin() + n); };
  const std::vector<long> married2021 = {19900, 81050, 172750, 329850, 418850, 628300};
  const std::vector<long> single2021 = {9950, 40525, 86375, 164925, 209425, 523600};
  auto lines = [](std::initializer_list<long> minimums) {
    std::vector<std::string> out;
    const char* rates[] = {"0", "10", "12", "22", "24", "32", "35", "37"};
    std::size_t i = 0;
    for (long m : minimums) out.push_back(std::to_string(m) + "@" + rates[i++]);
    return out;
  };
  EXPECT_EQ(fedPublishedSchedule(25100, 12900, married2021, false),
            lines({0, 12200, 32100, 93250, 184950, 342050, 431050, 640500}));
  EXPECT_EQ(fedPublishedSchedule(25100, 12900, married2021, true),
            lines({0, 12550, 22500, 53075, 98925, 177475, 221975, 326700}));
  EXPECT_EQ(prefix(fedPublishedSchedule(12550, 8600, single2021, false), 7),
            lines({0, 3950, 13900, 44475, 90325, 168875, 213375}));
  EXPECT_EQ(prefix(fedPublishedSchedule(12550, 8600, single2021, true), 5), lines({0, 6275, 11250, 26538, 49463}));

  const std::string path = co.folder() + "/FedTax.ini";
  ASSERT_TRUE(rt::writeFileAtomic(path, PublishedFederalSettings(2026)));
  FederalTaxFile file;
  std::string reason;
  ASSERT_TRUE(ReadFederalTaxFile(path, file, reason)) << reason;
  const std::vector<long> married = {24800, 100800, 211400, 403550, 512450, 768700};
  const std::vector<long> single = {12400, 50400, 105700, 201775, 256225, 640600};
  const std::vector<long> head = {17700, 67450, 105700, 201750, 256200, 640600};
  struct Schedule {
    const char* name;
    long standardDeduction, line1g;
    const std::vector<long>* brackets;
    bool step2;
  };
  const Schedule schedules[] = {{"Single", 16100, 8600, &single, false},
                                {"Married", 32200, 12900, &married, false},
                                {"Head of Household", 24150, 8600, &head, false},
                                {"Single Step 2", 16100, 0, &single, true},
                                {"Married Step 2", 32200, 0, &married, true},
                                {"Head of Household Step 2", 24150, 0, &head, true}};
  std::map<std::string, std::string> demoNames;                   // table number -> name
  std::map<std::string, std::vector<std::string>> demoLines;       // name -> lines
  std::map<std::string, std::string> demoLine1g;                   // name -> standard deduction field
  std::istringstream demo(DemoYearFederalSetupText());
  for (std::string row; std::getline(demo, row);) {
    if (row.rfind("PRTAXTBL ", 0) == 0 && fedRowField(row, "StateID") == "US") {
      demoNames[fedRowField(row, "TableID")] = fedRowField(row, "TableName");
      demoLine1g[fedRowField(row, "TableName")] = fedRowField(row, "StDedAmt");
    } else if (row.rfind("PRTAXITM ", 0) == 0 && demoNames.count(fedRowField(row, "TableID"))) {
      demoLines[demoNames[fedRowField(row, "TableID")]].push_back(fedRowField(row, "Minimum") + "@" +
                                                                  fedRowField(row, "Rate"));
    }
  }
  for (const Schedule& k : schedules) {
    EXPECT_EQ(demoLines[k.name], fedPublishedSchedule(k.standardDeduction, k.line1g, *k.brackets, k.step2)) << k.name;
    EXPECT_EQ(demoLine1g[k.name], k.line1g ? std::to_string(k.line1g) : "") << k.name;
    std::vector<std::string> shipped;
    for (int n = 1;; ++n) {
      const rt::Decimal* minimum = file.find(std::string(k.name) + " Table Minimum " + std::to_string(n));
      const rt::Decimal* rate = file.find(std::string(k.name) + " Table Rate " + std::to_string(n));
      if (!minimum || !rate) break;
      shipped.push_back(minimum->toString() + "@" + rate->toString());
    }
    EXPECT_EQ(shipped, fedPublishedSchedule(k.standardDeduction, k.line1g, *k.brackets, k.step2)) << k.name;
    const rt::Decimal* line1g = file.find(std::string(k.name) + " Table Worksheet Adjustment");
    ASSERT_NE(line1g, nullptr) << k.name;
    EXPECT_EQ(line1g->toString(), std::to_string(k.line1g)) << k.name;
  }
}

}  // namespace

// The form's year entry: a clerk in December types next year, sees its figures start from this year's
// row (said on the form), edits them, looks at another year and comes back to the edits; OK adds the
// new year's row and leaves the other years' rows as they were.
// The form on 12/15/26, the year rows' table open.
class FederalYearForm : public FederalTest, public ::testing::WithParamInterface<ui::Script::Mode> {
 protected:
  void SetUp() override {
    FederalTest::SetUp();
    ASSERT_TRUE(co.open(PRFY.file()));
    rt::setTestClock(rt::date(12, 15, 2026), rt::makeTime(9, 0));
  }
  void TearDown() override {
    rt::clearTestClock();
    FederalTest::TearDown();
  }
  static void addYear(int year, int ssLimit) {
    db::clear(PRFY.file());
    PRFY.Year = static_cast<std::uint16_t>(year);
    PRFY.SSRate = 6.2;
    PRFY.SSRate2 = 6.2;
    PRFY.SSLimit = ssLimit;
    PRFY.MCRate = 1.45;
    PRFY.FedUnempRate = 6.0;
    PRFY.FedUnempCredit = 5.4;
    PRFY.FedUnempLimit = 7000;
    PRFY.AllowanceAmount = 4300;
    ASSERT_TRUE(db::add(PRFY.file())) << rt::error();
  }
  static bool readYear(int year) {
    db::clear(PRFY.file());
    PRFY.Year = static_cast<std::uint16_t>(year);
    return db::get(PRFY.KEYYEAR);
  }
};

TEST_P(FederalYearForm, TheYearEntryChoosesTheRowEditedAndOkAddsANewYear) {
  addYear(2025, 176100);
  addYear(2026, 184500);
  const std::string picture = rt::joinPath(co.folder(), "federal_tax_setup_2027.png");
  ui::Script s(GetParam());
  auto w = s.on("UpdatePRFed");
  w.expect("?RatesYear", "Rates, wage limits and withholding amounts of 2026")
      .expect("?SYS:SSLIMIT", " 184,500")
      .type("?FiguresYear", "2027")
      .expect("?RatesYear", "Rates, wage limits and withholding amounts of 2027 (new: copied from 2026, added by OK)")
      .expect("?SYS:SSLIMIT", " 184,500")
      .expect("?SYS:FEDUNEMPRATE", " 0.600%")
      .type("?SYS:SSRATE2", "7")
      .type("?SYS:SSLIMIT", "190000")
      .type("?FiguresYear", "2025")
      .expect("?RatesYear", "Rates, wage limits and withholding amounts of 2025")
      .expect("?SYS:SSLIMIT", " 176,100")
      .expect("?SYS:SSRATE2", " 6.200%")
      .type("?FiguresYear", "2027")
      .expect("?SYS:SSLIMIT", " 190,000")
      .expect("?SYS:SSRATE2", " 7.000%")
      .expectWhole("?RatesYear");
  if (GetParam() == ui::Script::Mode::Qt) w.snapshot(picture);
  w.press("OK");
  s.run([] { UpdatePRFed(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  ASSERT_TRUE(readYear(2027));
  EXPECT_EQ(PRFY.SSRate2.value().toString(3), "7.000");
  EXPECT_EQ(PRFY.SSRate.value().toString(3), "6.200");
  EXPECT_EQ(PRFY.SSLimit.value().toString(0), "190000");
  EXPECT_EQ(PRFY.FedUnempRate.value().toString(3), "6.000");   // 2026's gross rate and credit carried over
  EXPECT_EQ(PRFY.FedUnempCredit.value().toString(3), "5.400");
  for (auto [year, limit] : {std::pair{2025, "176100"}, std::pair{2026, "184500"}}) {
    ASSERT_TRUE(readYear(year));
    EXPECT_EQ(PRFY.SSRate2.value().toString(3), "6.200") << year;
    EXPECT_EQ(PRFY.SSLimit.value().toString(0), limit) << year;
  }
}

// Figures typed for this year are kept when the clerk moves to next year, which starts from them; OK
// stores both years' rows.
TEST_P(FederalYearForm, EditsOfEachYearShownAreStoredByOk) {
  addYear(2026, 184500);
  ui::Script s(GetParam());
  s.on("UpdatePRFed")
      .type("?SYS:SSRATE2", "6.5")
      .type("?FiguresYear", "2027")
      .expect("?SYS:SSRATE2", " 6.500%")
      .type("?SYS:SSLIMIT", "190000")
      .press("OK");
  s.run([] { UpdatePRFed(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  ASSERT_TRUE(readYear(2026));
  EXPECT_EQ(PRFY.SSRate2.value().toString(3), "6.500");
  EXPECT_EQ(PRFY.SSLimit.value().toString(0), "184500");
  ASSERT_TRUE(readYear(2027));
  EXPECT_EQ(PRFY.SSRate2.value().toString(3), "6.500");
  EXPECT_EQ(PRFY.SSLimit.value().toString(0), "190000");
}

// A year outside the payroll years is refused with a message and the shown year stays.
TEST_P(FederalYearForm, AYearOutOfRangeIsRefused) {
  addYear(2026, 184500);
  ui::Script s(GetParam());
  s.on("UpdatePRFed")
      .type("?FiguresYear", "1890")
      .answer("Federal Tax Setup", "OK")
      .expect("?FiguresYear", "2026")
      .expect("?RatesYear", "Rates, wage limits and withholding amounts of 2026")
      .press("Cancel");
  s.run([] { UpdatePRFed(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(db::records(PRFY.file()), 1);
}

// A company keeping no year rows edits the company record's figures: the year entry is hidden.
TEST_P(FederalYearForm, NoYearRowsHidesTheYearEntry) {
  ui::Script s(GetParam());
  s.on("UpdatePRFed")
      .expectState("?FiguresYear", false, true)
      .expect("?RatesYear",
              "Rates, wage limits and withholding amounts of the company record (no payroll year's figures are kept)")
      .press("Cancel");
  s.run([] { UpdatePRFed(); });
  ASSERT_TRUE(s.ok()) << s.failure();
}

INSTANTIATE_TEST_SUITE_P(Modes, FederalYearForm, ::testing::Values(ui::Script::Mode::Headless, ui::Script::Mode::Qt),
                         [](const auto& info) { return info.param == ui::Script::Mode::Qt ? "Qt" : "Headless"; });
