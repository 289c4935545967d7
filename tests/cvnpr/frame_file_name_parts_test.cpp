#include "cvnpr/frame/file_name_parts.h"

#include <gtest/gtest.h>

using cvnpr::FileNameParts;
namespace flag = cvnpr::fnFlag;

TEST(FileNameParts, SplitsPaths) {
  struct Case {
    const char* path;
    int folderOnly;
    const char *drive, *dir, *name, *ext;
    int flags;
  } cases[] = {
      {"C:\\reports", 1, "C:", "\\reports\\", "", "", flag::Drive | flag::Directory},
      {"C:\\reports\\pay.pdf", 0, "C:", "\\reports\\", "pay", ".pdf",
       flag::Drive | flag::Directory | flag::FileName | flag::Extension},
      {"  pay.pdf  ", 0, "", "", "pay", ".pdf", flag::FileName | flag::Extension},
      {"C:\\reports\\", 1, "C:", "\\reports\\", "", "", flag::Drive | flag::Directory},
      {"d:", 0, "d:", "", "", "", flag::Drive},
      {"..\\data\\W2 2024.v1.txt", 0, "", "..\\data\\", "W2 2024.v1", ".txt",
       flag::Directory | flag::FileName | flag::Extension},
      {"\\\\server\\share\\Voucher*.pdf", 0, "", "\\\\server\\share\\", "Voucher*", ".pdf",
       flag::Directory | flag::FileName | flag::Extension | flag::Wildcards},
      {"C:..", 0, "C:", "..\\", "", "", flag::Drive | flag::Directory},
      {"notes", 0, "", "", "notes", "", flag::FileName},
      {"/tmp/out/file.csv", 0, "", "/tmp/out/", "file", ".csv", flag::Directory | flag::FileName | flag::Extension},
      {"/srv/reports", 1, "", "/srv/reports/", "", "", flag::Directory},  // a folder of this system
      {"..", 0, "", "..\\", "", "", flag::Directory},
      {"", 1, "", "", "", "", 0},
  };
  for (const auto& c : cases) {
    FileNameParts p;
    EXPECT_EQ(p.SplitFileName(c.path, c.folderOnly), c.flags) << c.path;
    EXPECT_EQ(p.Flags, c.flags) << c.path;
    EXPECT_EQ(p.GetDrive(), c.drive) << c.path;
    EXPECT_EQ(p.GetDirectory(), c.dir) << c.path;
    EXPECT_EQ(p.GetName(), c.name) << c.path;
    EXPECT_EQ(p.Ext, c.ext) << c.path;
  }
}

TEST(FileNameParts, JoinsWhatItSplits) {
  const char* paths[] = {"C:\\reports\\pay.pdf", "pay.pdf", "\\reports\\", "d:checks.txt", "..\\a\\b\\c.tar.gz"};
  for (const char* path : paths) {
    FileNameParts p;
    p.SplitFileName(path, 0);
    EXPECT_EQ(p.MergeFileName(), path);
  }
}

TEST(FileNameParts, SettersCheckTheirPartAndKeepTheFlags) {
  FileNameParts p;
  p.SplitFileName("C:\\reports\\pay", 0);
  EXPECT_EQ(p.HasExt(), 0);

  // Extensions: "pdf" is refused and changes nothing; ".pdf" is taken; blank removes it.
  EXPECT_EQ(p.SetExt("pdf"), cvnpr::kPartRefused);
  EXPECT_EQ(p.Ext, "");
  EXPECT_EQ(p.SetExt(" .pdf "), 0);
  EXPECT_EQ(p.Ext, ".pdf");
  EXPECT_EQ(p.HasExt(), 1);
  EXPECT_TRUE(p.Flags & flag::Extension);
  EXPECT_EQ(p.MergeFileName(), "C:\\reports\\pay.pdf");
  EXPECT_EQ(p.SetExt("   "), 0);
  EXPECT_EQ(p.HasExt(), 0);
  EXPECT_FALSE(p.Flags & flag::Extension);

  // Drives: "1:" is refused, "d:" taken, blank removes the drive.
  EXPECT_EQ(p.SetDrive("1:"), cvnpr::kPartRefused);
  EXPECT_EQ(p.GetDrive(), "C:");
  EXPECT_EQ(p.SetDrive("d:"), 0);
  EXPECT_EQ(p.GetDrive(), "d:");
  EXPECT_TRUE(p.Flags & flag::Drive);
  EXPECT_EQ(p.SetDrive(""), 0);
  EXPECT_EQ(p.HasDrive(), 0);
  EXPECT_FALSE(p.Flags & flag::Drive);
  EXPECT_EQ(p.MergeFileName(), "\\reports\\pay");

  // Folders must begin with "." or "\" and end with "\".
  for (const char* bad : {"reports\\", "\\reports", "C:\\reports\\"}) {
    EXPECT_EQ(p.SetDirectory(bad), cvnpr::kPartRefused) << bad;
    EXPECT_EQ(p.GetDirectory(), "\\reports\\") << bad;
  }
  for (const char* good : {".\\", "..\\data\\", "\\reports\\", "\\"}) {
    EXPECT_EQ(p.SetDirectory(good), 0) << good;
    EXPECT_EQ(p.GetDirectory(), good);
    EXPECT_EQ(p.HasDirectory(), 1);
  }
  EXPECT_EQ(p.SetDirectory(""), 0);
  EXPECT_FALSE(p.Flags & flag::Directory);

  p.SetName("  Voucher?  ");
  EXPECT_EQ(p.GetName(), "Voucher?");
  EXPECT_TRUE(p.Flags & flag::FileName);
  EXPECT_TRUE(p.Flags & flag::Wildcards);
  p.SetName("");
  EXPECT_FALSE(p.Flags & (flag::FileName | flag::Wildcards));

  p.Clear();
  EXPECT_EQ(p.Flags, 0);
  EXPECT_EQ(p.MergeFileName(), "");
}

TEST(FileNameParts, ChangeFlagBitSetsOnlyOnOne) {
  EXPECT_EQ(cvnpr::ChangeFlagBit(0, 8, 1), 8);
  EXPECT_EQ(cvnpr::ChangeFlagBit(31, 8, 0), 23);
  EXPECT_EQ(cvnpr::ChangeFlagBit(31, 8, 2), 23);  // any value but 1 clears
}
