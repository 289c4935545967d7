// Federal Tax Setup's Automatic Update on a company made from nothing, on the embedded store and on a
// server, from the federal settings file the program ships cut after each of its lines (an update
// server's answer broken off): every cut file is refused, the line it ends with named, and nothing is
// written; only the whole file is applied, whole (the wage limit and every table it carries, the last
// brackets of Head of Household and the Form W-4 Step 2 tables included).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cvnpr/setup/federal_file.h"
#include "cvnpr/setup/published_year.h"
#include "cvnpr/setup/setup.h"
#include "host/session.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/rt/datetime.h"
#include "platform/rt/files.h"
#include "platform/ui/headless.h"
#include "tests/host/new_company_week.h"

namespace {

class HostFederalFileCut : public hosttest::NewCompanyStores {
 protected:
  HostFederalFileCut() : hosttest::NewCompanyStores("Bluegrass Builders") {}
};

HOSTTEST_ON_BOTH_STORES(HostFederalFileCut);

// The company's Social Security wage limit and, for each federal table as stored, its number of lines
// and its top bracket ("Single:8/648100@37").
std::string fedCutStored() {
  db::OpenTables t({&SYS.file(), &PRTT.file(), &PRTI.file()});
  db::clear(SYS.file());
  std::string out = db::set(SYS.file()) && db::next(SYS.file()) ? SYS.SSLIMIT.value().toString() : "no company";
  for (const std::string& name : cvnpr::FederalTableNames()) {
    const std::uint16_t table = hosttest::newCompanyTable("US", name.c_str());
    int lines = 0;
    std::string top;
    db::clear(PRTI.file());
    PRTI.TableID = table;
    if (table && db::set(PRTI.KEYTABLEID, PRTI.KEYTABLEID))
      while (db::next(PRTI.file()) && PRTI.TableID == table) {
        ++lines;
        top = PRTI.Minimum.value().toString() + "@" + rt::Decimal::fromDouble(PRTI.Rate, 0).toString();
      }
    out += " " + name + ":" + std::to_string(lines) + "/" + top;
  }
  return out;
}

// Takes the last line of a federal table away.
void fedCutDropTopLine(const char* table) {
  db::OpenTables t({&PRTT.file(), &PRTI.file()});
  const std::uint16_t id = hosttest::newCompanyTable("US", table);
  ASSERT_NE(id, 0) << table;
  db::clear(PRTI.file());
  PRTI.TableID = id;
  long long last = 0;
  if (db::set(PRTI.KEYTABLEID, PRTI.KEYTABLEID))
    while (db::next(PRTI.file()) && PRTI.TableID == id) last = db::position(PRTI.file());
  ASSERT_TRUE(db::getPosition(PRTI.file(), last));
  ASSERT_TRUE(db::del(PRTI.file()));
}

}  // namespace

TEST_P(HostFederalFileCut, EveryCutIsRefusedWithItsLineAndOnlyTheWholeFileIsApplied) {
  hosttest::NewCompanyClockBack clockBack;
  rt::setTestClock(rt::date(3, 6, 2026), rt::makeTime(9, 0));
  const hosttest::HostRun made = hosttest::runHost({"--new-company", folder_, "--name", "Bluegrass Builders, Inc.",
                                                    "--state", "KY", "--federal-id", "61-7654321", "--states", "KY=1"});
  ASSERT_EQ(made.rc, 0) << made.out << made.err;
  host::Session session;
  std::string error;
  ASSERT_TRUE(session.start(hosttest::options({folder_}), error)) << error;
  ASSERT_EQ(fedCutStored(), "184500 Single:8/648100@37 Married:8/788000@37 Head of Household:8/656150@37 "
                            "Single Step 2:8/328350@37 Married Step 2:8/400450@37 Head of Household Step 2:8/332375@37");
  // The company's figures before the update: an older wage limit, two tables short of their top bracket.
  {
    db::OpenTables t({&SYS.file()});
    db::clear(SYS.file());
    ASSERT_TRUE(db::set(SYS.file()) && db::next(SYS.file()));
    SYS.SSLIMIT = 176100;
    ASSERT_TRUE(db::put(SYS.file()));
  }
  ASSERT_NO_FATAL_FAILURE(fedCutDropTopLine("Head of Household"));
  ASSERT_NO_FATAL_FAILURE(fedCutDropTopLine("Single Step 2"));
  const std::string before = "176100 Single:8/648100@37 Married:8/788000@37 Head of Household:7/271750@35 "
                             "Single Step 2:7/136163@35 Married Step 2:8/400450@37 Head of Household Step 2:8/332375@37";
  ASSERT_EQ(fedCutStored(), before);
  // The update writes no line from 0 at 0 % (a bracket that withholds nothing): each table has 7.
  const std::string applied = "184500 Single:7/648100@37 Married:7/788000@37 Head of Household:7/656150@37 "
                              "Single Step 2:7/328350@37 Married Step 2:7/400450@37 Head of Household Step 2:7/332375@37";

  const std::string whole = cvnpr::PublishedFederalSettings(2026);
  const std::string file = folder_ + "/FedTax/FedTax.ini";
  std::vector<std::size_t> ends;   // where each line ends (after its new line)
  for (std::size_t at = whole.find('\n'); at != std::string::npos; at = whole.find('\n', at + 1)) ends.push_back(at + 1);
  ASSERT_EQ(ends.size(), 119u);   // the section's name, 117 settings and the count of them
  for (std::size_t cut = 1; cut < ends.size(); ++cut) {
    SCOPED_TRACE("cut after line " + std::to_string(cut + 1));
    const bool complete = cut + 1 == ends.size();
    const std::string body = whole.substr(0, ends[cut]);
    ASSERT_TRUE(rt::writeFileAtomic(file, body));
    cvnpr::FederalTaxQueue.free();
    ui::Script s;
    auto form = s.on("UpdatePRFed");
    form.press("?AutoUpdate");
    if (complete) {
      s.on("UpdatePRFedBrowseDownload").press("Proceed");
      s.answer("Process Complete", "OK");
      s.on("UpdatePRFed").press("OK");
    } else {
      s.answer("Update Refused", "OK");
      s.on("UpdatePRFed").press("Cancel");
    }
    s.run([] { UpdatePRFed(); });
    ASSERT_TRUE(s.ok()) << s.failure();
    if (complete) {
      EXPECT_EQ(fedCutStored(), applied);
      continue;
    }
    std::string lastLine = body.substr(0, body.size() - 1);
    lastLine = lastLine.substr(lastLine.rfind('\n') + 1);
    EXPECT_TRUE(s.shown("ends with its line " + std::to_string(cut + 1) + ", \"" + lastLine + "\""))
        << (s.messages().empty() ? std::string("no message") : s.messages().back().text);
    EXPECT_EQ(fedCutStored(), before);
  }
  session.stop();
}
