// A company that took Missouri's carried localities before their tax base was changed from gross pay
// to the Missouri wages (the first issue of the 2026 file): State Setup's Automatic Update, pressed by a
// clerk on the Qt widgets, names Kansas City and St. Louis and what each takes, takes the new base into
// both, and keeps what the clerk changed herself (her name for Kansas City, the rate she keyed for St.
// Louis), saying so; a week posted after it is taxed on the Missouri wages. On both stores.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "cvnpr/setup/new_company.h"
#include "cvnpr/setup/setup.h"
#include "host/session.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/gross/posted_locals.h"
#include "platform/rt/datetime.h"
#include "platform/ui/headless.h"
#include "tests/host/host_test_util.h"
#include "tests/host/new_company_week.h"

namespace {

class HostLocalityUpdate : public hosttest::NewCompanyStores {
 protected:
  HostLocalityUpdate() : hosttest::NewCompanyStores("Show Me Builders") {}
};

HOSTTEST_ON_BOTH_STORES(HostLocalityUpdate);

// "tax base rate..." of a locality as stored.
std::string localityHeld(const char* id) {
  db::clear(PRLO.file());
  PRLO.LocalID = id;
  if (!db::get(PRLO.KEYLOCALID)) return "none";
  std::string out = PRLO.LocalName.clip() + " " + PRLO.TaxBase.clip();
  db::clear(PRTI.file());
  PRTI.LocalID = id;
  if (db::set(PRTI.KEYLOCALID, PRTI.KEYLOCALID))
    while (db::next(PRTI.file()) && PRTI.LocalID.clip() == id) out += " " + rt::Decimal::fromDouble(PRTI.Rate, 4).toString();
  return out;
}

// The employee's posted check: "local tax (each locality's tax)".
std::string postedLocals(std::uint16_t employee) {
  hosttest::findCheckOf(employee);
  std::string out = PRTR.Local.value().toString(2) + " (";
  bool first = true;
  const std::int32_t trans = PRTR.TransID;
  db::clear(PRDET.file());
  PRDET.TransID = trans;
  if (db::set(PRDET.KEYTRANSID, PRDET.KEYTRANSID))
    while (db::next(PRDET.file()) && PRDET.TransID == trans)
      for (const suite::pay::PostedLineLocality& l : suite::pay::postedLineLocalities(PRDET.record())) {
        out += (first ? "" : ", ") + l.id + " " + l.tax.toString(2);
        first = false;
      }
  return out + ")";
}

}  // namespace

TEST_P(HostLocalityUpdate, AChangedBaseReachesTheCompanyThatTookTheLocalitiesAndTheClerksOwnStays) {
  hosttest::NewCompanyClockBack clockBack;
  const long end = rt::date(3, 13, 2026);
  rt::setTestClock(end - 1, rt::makeTime(9, 0));
  const hosttest::HostRun made = hosttest::runHost({"--new-company", folder_, "--name", "Show Me Builders", "--state", "MO",
                                                    "--federal-id", "43-7654321", "--states", "MO=33",
                                                    "--locals", "MO=Kansas City, MO=St. Louis"});
  ASSERT_EQ(made.rc, 0) << made.out << made.err;

  host::Session session;
  std::string error;
  ASSERT_TRUE(session.start(hosttest::options({folder_}), error)) << error;
  {
    db::OpenTables t({&PRE.file(), &PRES.file(), &PRTT.file(), &PRB.file(), &PRTH.file(), &PRTD.file(), &PRS.file(),
                      &PRD.file(), &PRED.file(), &PRLO.file(), &PRTI.file()});
    // The two cities as the first issue of the 2026 file gave them (on gross pay), with what the clerk
    // changed since: her own name for Kansas City, and St. Louis's rate keyed as 1.25 %.
    for (const char* id : {"KCMO", "STL"}) {
      db::clear(PRLO.file());
      PRLO.LocalID = id;
      ASSERT_TRUE(db::get(PRLO.KEYLOCALID)) << id;
      EXPECT_EQ(PRLO.TaxBase.clip(), "W");   // a new company takes the Missouri wages
      PRLO.TaxBase = "G";
      if (std::string(id) == "KCMO") PRLO.LocalName = "KC Earnings Tax";
      ASSERT_TRUE(db::put(PRLO.file()));
    }
    db::clear(PRTI.file());
    PRTI.LocalID = "STL";
    ASSERT_TRUE(db::set(PRTI.KEYLOCALID, PRTI.KEYLOCALID) && db::next(PRTI.file()) && PRTI.LocalID.clip() == "STL");
    PRTI.Rate = 1.25;
    ASSERT_TRUE(db::put(PRTI.file()));
    ASSERT_EQ(localityHeld("KCMO") + "/" + localityHeld("STL"), "KC Earnings Tax G 1/St. Louis G 1.25");

    // State Setup's Automatic Update on Missouri, through the widgets.
    db::clear(PRS.file());
    PRS.StateID = "MO";
    ASSERT_TRUE(db::get(PRS.KEYSTATEID));
    ASSERT_EQ(cvnpr::CarriedStateUpdateYear("MO", error), 2026) << error;
    EXPECT_FALSE(cvnpr::CarriedStateUpdateOffersTables("MO", 2026));
    const std::filesystem::path pictures = std::filesystem::current_path() / "cvn_locality_update";
    std::filesystem::create_directories(pictures);
    ui::Script s(ui::Script::Mode::Qt);
    s.on("UpdatePRState")
        .expect("?StateUpdate", "Locality Update Available!")
        .expectWhole("?StateUpdate")
        .snapshot((pictures / (std::string(GetParam() == hosttest::Store::Sqlite ? "sqlite" : "server") + "_offered.png")).string())
        .press("?StateUpdate")
        .answer("Confirm", "&No")   // asked first: nothing taken
        .expect("?StateUpdate", "Locality Update Available!")
        .press("?StateUpdate")
        .answer("Confirm", "&Yes")
        .answer("Process Complete", "OK")
        .expect("?StateUpdate", "Automatic Update")
        .tab("?LocalTab")
        .choose("?LocalList", 1)
        .press("?LocalChange");
    // Kansas City's form: the Missouri wages its base, the clerk's name of it
    s.on("UpdatePRLocal")
        .expect("?PRLO:LocalName", "KC Earnings Tax")
        .snapshot((pictures / (std::string(GetParam() == hosttest::Store::Sqlite ? "sqlite" : "server") + "_taken.png")).string())
        .press("Cancel");
    s.on("UpdatePRState").press("OK");
    s.run([] {
      std::vector<db::File*> opened;
      for (db::File* f : {&PRS.file(), &PRTT.file(), &PRTI.file(), &PRSW.file(), &PRSL.file(), &PRLO.file(), &GLM.file(),
                          &APV.file(), &APB.file(), &PRES.file(), &PRTD.file(), &USL.file()})
        if (!f->isOpen() && db::open(*f)) opened.push_back(f);
      db::clear(PRS.file());
      PRS.StateID = "MO";
      db::get(PRS.KEYSTATEID);
      GLOBALREQUEST = 2;
      UpdatePRState();
      for (db::File* f : opened) db::close(*f);
    });
    ASSERT_TRUE(s.ok()) << s.failure();
    // the question names the state's tables as they are and each locality with what it takes and keeps
    const std::string changes =
        "KC Earnings Tax (KCMO): Tax Base State Wages (was Gross Pay); St. Louis (STL): Tax Base State Wages (was Gross "
        "Pay); kept as the company's own: the bracket from 0.00 at 1.2500 % (the program carries the bracket from 0.00 "
        "at 1.0000 %)";
    EXPECT_TRUE(s.shown("Update the carried localities of MO to the figures published for 2026?|" + changes +
                        ".|The effective date for the updated localities is January 1, 2026.|The state's tables and "
                        "amounts, and localities of your own, are kept."));
    EXPECT_FALSE(s.shown("Update the tax tables of MO"));
    EXPECT_TRUE(s.shown("The localities of MO published for 2026 were taken: " + changes +
                        ".|The state's tables and amounts are as they were."));
    EXPECT_EQ(localityHeld("KCMO") + "/" + localityHeld("STL"), "KC Earnings Tax W 1/St. Louis W 1.25");
    db::clear(PRS.file());
    PRS.StateID = "MO";
    ASSERT_TRUE(db::get(PRS.KEYSTATEID));
    EXPECT_EQ(cvnpr::CarriedStateUpdateYear("MO", error), 0) << error;   // taken: nothing more offered

    // the company's own unemployment rate, as its clerk enters it
    PRS.UnempEmployerRate = 2.0;
    ASSERT_TRUE(db::put(PRS.file()));
    // A week of two employees, one at the Kansas City job and one at St. Louis's, each with a health plan
    // under section 125 of 205.00 a week.
    db::clear(PRD.file());
    PRD.DedNumber = 1;
    PRD.Description = "Health";
    PRD.Type = "Flat Amount";
    PRD.LimitBase = "Deduction";
    PRD.ExemptFedTax = PRD.ExemptStateTax = PRD.ExemptSS = PRD.ExemptMC = 1;
    PRD.Section125 = 1;
    ASSERT_TRUE(db::add(PRD.file()));
    for (const auto& [id, last, city] : {std::tuple{std::uint16_t(6), "Royal", "KCMO"}, std::tuple{std::uint16_t(7), "Louis", "STL"}}) {
      ASSERT_NO_FATAL_FAILURE(hosttest::addHourlyEmployee({.id = id, .first = "Lee", .last = last,
                                                           .ssn = static_cast<std::int32_t>(400700000 + id), .state = "MO",
                                                           .rate = 50, .county = city}));
      db::clear(PRED.file());
      ASSERT_TRUE(db::primeAutoNumber(PRED.KEYRECORDID));
      PRED.EmployeeID = id;
      PRED.DedNumber = 1;
      PRED.Priority = static_cast<std::uint16_t>(id * 10 + 1);
      PRED.Rate = 205;
      ASSERT_TRUE(db::add(PRED.file()));
    }
    ASSERT_NO_FATAL_FAILURE(hosttest::addWeekBatch("Week ending 3/13/2026"));
    ASSERT_NO_FATAL_FAILURE(hosttest::enterWeeks(PRB.BatchID, end, {6, 7}));
  }
  ASSERT_NO_FATAL_FAILURE(hosttest::postFirstBatch());
  db::OpenTables t({&PRTR.file(), &PRDET.file()});
  // 40 hours at 50.00 = 2,000.00; the health plan under section 125 is no Missouri wage, nor earnings
  // (RSMo 92.113): 2,000.00 - 205.00 = 1,795.00. Kansas City 1 %: 17.95 (20.00 on the gross pay the
  // company kept before the update). St. Louis at the 1.25 % its clerk keyed: 1,795.00 x 1.25 % =
  // 22.4375: 22.44.
  EXPECT_EQ(postedLocals(6), "17.95 (KCMO 17.95)");
  EXPECT_EQ(postedLocals(7), "22.44 (STL 22.44)");
  session.stop();
}
