// The attachment store's copy of a file: one the disk cannot take keeps the system's reason for the
// message and leaves no part of a copy in the store.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/framework/changes.h"
#include "platform/rt/errors.h"
#include "platform/rt/files.h"
#include "platform/suite/attachment_store.h"
#include "tests/fixtures/test_folder.h"
#include "tests/fixtures/write_limit.h"

namespace {

namespace fs = std::filesystem;

TEST(AttachmentStore, ACopyTheDiskCannotTakeSaysWhyAndLeavesNoPartOfIt) {
  const fs::path folder = fs::temp_directory_path() / ("cvn-store-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const std::string original = (folder / "scan.pdf").string();
  { std::ofstream(original, std::ios::binary) << std::string(256 * 1024, 'x'); }
  const std::string keptPath = DATAPATH.clip();
  DATAPATH = folder.string();
  ASSERT_TRUE(rt::makeFolder(suite::AttachmentFolder()));
  IMG.RecordID = 42;
  IMG.FileName = original;
  IMG.IDRange = "";
  // The process may not write files past 16 KB: the copy fails as it would on a full disk.
  bool stored = false;
  {
    testfx::WriteLimit limit(16 * 1024);
    ASSERT_TRUE(limit.ok());
    stored = STOREIMAGEFILE();
  }
  EXPECT_FALSE(stored);
  EXPECT_EQ(rt::errorCode(), rt::err::FileSystemError);
  EXPECT_EQ(fw::ChangesFailureReason(), "File too large");
  EXPECT_FALSE(rt::fileExists(suite::StoredAttachmentPath(42, original)));
  DATAPATH = keptPath;
  testfx::RemoveTestFolder(folder);
}

}  // namespace
