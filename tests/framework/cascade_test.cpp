// Cascade deletes over more than one level: every level is checked before anything is deleted.
#include "tests/framework/fixture.h"

// A boss, its crews (deleted with it), and the crews' own dependents. Each case has tables of its
// own, because relations are declared once for the whole process.
#define CSBOSS_TABLE(FIELD, KEY) \
  FIELD(BossID, ULONG)           \
  KEY(KEYBOSS, UNIQUE | PRIMARY, BossID)
#define CSCREW_TABLE(FIELD, KEY) \
  FIELD(BossID, ULONG)           \
  FIELD(CrewID, ULONG)           \
  KEY(KEYBOSS, DUP, BossID)      \
  KEY(KEYCREW, UNIQUE, CrewID)
#define CSTOOL_TABLE(FIELD, KEY) \
  FIELD(CrewID, ULONG)           \
  FIELD(ToolID, ULONG)           \
  KEY(KEYCREW, DUP, CrewID)
CVN_TABLE(CSBOSSA, CBA, "CsBossA", CSBOSS_TABLE)
CVN_TABLE(CSCREWA, CCA, "CsCrewA", CSCREW_TABLE)
CVN_TABLE(CSTOOLA, CTA, "CsToolA", CSTOOL_TABLE)
CVN_TABLE(CSBOSSB, CBB, "CsBossB", CSBOSS_TABLE)
CVN_TABLE(CSCREWB, CCB, "CsCrewB", CSCREW_TABLE)
CVN_DEFINE_BUFFER(CSBOSSA, CBA)
CVN_DEFINE_BUFFER(CSCREWA, CCA)
CVN_DEFINE_BUFFER(CSTOOLA, CTA)
CVN_DEFINE_BUFFER(CSBOSSB, CBB)
CVN_DEFINE_BUFFER(CSCREWB, CCB)

namespace fwtest {
namespace {

class CascadeTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    for (db::File* f : files()) {
      ASSERT_TRUE(db::create(*f)) << rt::error();
      ASSERT_TRUE(db::open(*f)) << rt::error();
    }
  }
  void TearDown() override {
    for (db::File* f : files())
      if (f->isOpen()) db::close(*f);
    FrameworkTest::TearDown();
  }
  static std::vector<db::File*> files() { return {&CBA.file(), &CCA.file(), &CTA.file(), &CBB.file(), &CCB.file()}; }
  template <class Buffer>
  static void addBoss(Buffer& b, unsigned id) {
    db::clear(b);
    b.BossID = id;
    ASSERT_TRUE(db::add(b)) << rt::error();
  }
  template <class Buffer>
  static void addCrew(Buffer& c, unsigned boss, unsigned crew) {
    db::clear(c);
    c.BossID = boss;
    c.CrewID = crew;
    ASSERT_TRUE(db::add(c)) << rt::error();
  }
  // Deletes the boss through its relation manager; answers the level.
  template <class Buffer>
  static int deleteBoss(ui::Script& s, Buffer& b, unsigned id) {
    int rc = -1;
    s.run([&] {
      b.BossID = id;
      ASSERT_TRUE(db::get(b.KEYBOSS));
      rc = fw::relate(b).Delete(false);
    });
    return rc;
  }
};

TEST_F(CascadeTest, ARestrictedRowTwoLevelsDownRefusesTheWholeDelete) {
  fw::declareRelation(CSBOSSA_desc(), []() -> db::File& { return CCA; }, "KEYBOSS", fw::DeleteRule::Cascade);
  fw::declareRelation(CSCREWA_desc(), []() -> db::File& { return CTA; }, "KEYCREW", fw::DeleteRule::Restrict);
  addBoss(CBA, 1);
  addCrew(CCA, 1, 10);  // no tools: free to go
  addCrew(CCA, 1, 11);  // holds a tool: may not go
  addCrew(CCA, 1, 12);
  db::clear(CTA);
  CTA.CrewID = 11;
  ASSERT_TRUE(db::add(CTA));
  addBoss(CBA, 2);
  addCrew(CCA, 2, 20);

  ui::Script s;
  EXPECT_EQ(deleteBoss(s, CBA, 1), fw::Level::Notify);
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("This record cannot be deleted while related CsToolA records exist."));
  EXPECT_EQ(count(CBA), 2);
  EXPECT_EQ(count(CCA), 4);  // crew 10, checked before the tool was found, is still there
  EXPECT_EQ(count(CTA), 1);

  ui::Script again;
  EXPECT_EQ(deleteBoss(again, CBA, 2), fw::Level::Benign);
  ASSERT_TRUE(again.ok()) << again.failure();
  EXPECT_EQ(count(CBA), 1);
  EXPECT_EQ(count(CCA), 3);
}

TEST_F(CascadeTest, AGrandchildTableThatCannotBeOpenedRefusesTheWholeDelete) {
  fw::declareRelation(CSBOSSB_desc(), []() -> db::File& { return CCB; }, "KEYBOSS", fw::DeleteRule::Cascade);
  fw::declareRelation(CSCREWB_desc(), []() -> db::File& { return FWM; }, "KEYID", fw::DeleteRule::Cascade, {"CrewID"});
  addBoss(CBB, 1);
  addCrew(CCB, 1, 10);
  ui::Script s;
  EXPECT_EQ(deleteBoss(s, CBB, 1), fw::Level::Notify);
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("ACCESS:FWMISSING.UseFile() failed"));
  EXPECT_EQ(count(CBB), 1);
  EXPECT_EQ(count(CCB), 1);
}

}  // namespace
}  // namespace fwtest
