// Changes made in one transaction or not at all: a company another writer holds past the wait, and a
// commit that fails.
#include <future>
#include <thread>

#include "platform/framework/changes.h"
#include "tests/framework/fixture.h"

namespace {

class ChangesTest : public fwtest::FrameworkTest {
 protected:
  void TearDown() override {
    db::induceBeginFailures(0);
    db::induceCommitFailures(0);
    FrameworkTest::TearDown();
  }
};

TEST_F(ChangesTest, WorkThatCannotOpenItsTransactionIsRefusedWithOneMessage) {
  std::promise<void> holding, release;
  std::shared_future<void> released = release.get_future().share();
  std::thread holder([&] {
    ASSERT_TRUE(db::open(FWE));
    ASSERT_TRUE(db::beginTransaction({&FWE.file()}, 1));
    holding.set_value();
    released.wait();
    db::rollback();
    db::close(FWE);
  });
  holding.get_future().wait();
  ui::Script s;
  bool began = true;
  s.run([&] { began = fw::BeginChanges({&FWE.file()}, 0.2, "The import"); });
  release.set_value();
  holder.join();
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_FALSE(began);
  EXPECT_FALSE(db::inTransaction());
  ASSERT_EQ(s.messages().size(), 1u);
  EXPECT_EQ(s.messages()[0].caption, "File Logout Failed");
  EXPECT_EQ(s.messages()[0].text,
            "The import could not start: another user or program is saving in this company at the moment.|"
            "Nothing was changed.  Please try again.");

  // Work that must not be left undone offers to try again.
  db::induceBeginFailures(1);
  ui::Script again;
  again.answer("File Logout Failed", "&Retry");
  again.run([&] { began = fw::BeginChanges({&FWE.file()}, 0.2, "The undo", "It stays undone.", true); });
  ASSERT_TRUE(again.ok()) << again.failure();
  EXPECT_TRUE(again.shown("The undo could not start: another user or program is saving in this company at the "
                          "moment.|It stays undone."));
  EXPECT_TRUE(began);
  EXPECT_TRUE(db::rollback());
}

TEST_F(ChangesTest, AFailedCommitKeepsNothingAndSaysWhy) {
  ui::Script s;
  bool committed = true;
  s.run([&] {
    ASSERT_TRUE(fw::BeginChanges({&FWE.file()}, 1, "The import"));
    ASSERT_TRUE(addEmp(1, "Kept", "Not"));
    db::induceCommitFailures(1);
    committed = fw::CommitChanges("The import", "The file stays to be imported.");
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_FALSE(committed);
  EXPECT_FALSE(db::inTransaction());
  EXPECT_EQ(count(FWE), 0);
  ASSERT_EQ(s.messages().size(), 1u);
  EXPECT_EQ(s.messages()[0].caption, "Changes Not Saved");
  EXPECT_EQ(s.messages()[0].text,
            "The import could not be saved: No space left on device.|Nothing of it was kept.  The file stays to be "
            "imported.");
}

}  // namespace
