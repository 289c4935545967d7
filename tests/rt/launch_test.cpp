#include "platform/rt/launch.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "platform/rt/files.h"

namespace fs = std::filesystem;

namespace {

std::string readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Waits up to two seconds for a file written by a started program.
bool waitForFile(const fs::path& p) {
  for (int i = 0; i < 200; ++i) {
    if (fs::exists(p) && fs::file_size(p) > 0) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

class SystemLauncherTest : public ::testing::Test {
protected:
  void SetUp() override {
    char tmpl[] = "/tmp/cvn-launch-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    out_ = dir_ / "args.txt";
    // An opener that writes its arguments, one a line, to args.txt.
    script_ = dir_ / "opener.sh";
    // Written under another name and moved, so a reader never sees half of it.
    std::ofstream(script_) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << out_.string()
                           << ".tmp' && mv '" << out_.string() << ".tmp' '" << out_.string() << "'\n";
    fs::permissions(script_, fs::perms::owner_all);
    document_ = dir_ / "voucher 1.pdf";
    std::ofstream(document_) << "%PDF";
    if (const char* old = std::getenv("CVN_LAUNCH_COMMAND")) oldCommand_ = old;
  }
  void TearDown() override {
    if (oldCommand_)
      setenv("CVN_LAUNCH_COMMAND", oldCommand_->c_str(), 1);
    else
      unsetenv("CVN_LAUNCH_COMMAND");
    rt::setDriveRoot("");
    fs::remove_all(dir_);
  }

  fs::path dir_, out_, script_, document_;
  std::optional<std::string> oldCommand_;
  rt::SystemLauncher launcher_;
};

}  // namespace

TEST(LaunchCommandLine, SplitsAtBlanksAndKeepsQuotedWordsWhole) {
  struct Case {
    const char* line;
    std::vector<std::string> words;
  } cases[] = {
      {"", {}},
      {"   ", {}},
      {"xdg-open", {"xdg-open"}},
      {"  viewer  --new   %f ", {"viewer", "--new", "%f"}},
      {"\"/opt/my viewer/run\" -a \"two words\"", {"/opt/my viewer/run", "-a", "two words"}},
      {"notepad \"\"", {"notepad", ""}},
  };
  for (const auto& c : cases) EXPECT_EQ(rt::splitCommandLine(c.line), c.words) << c.line;
}

TEST(RecordingLauncherTest, RecordsRequestsAndAnswersTheChosenResult) {
  rt::RecordingLauncher recorder;
  rt::Launcher* before = &rt::launcher();
  {
    rt::ScopedLauncher scope(recorder);
    EXPECT_EQ(&rt::launcher(), &recorder);
    EXPECT_GT(rt::openDocument("C:\\Vouchers\\V1.pdf"), 32);
    recorder.setResult(rt::launchResult::NoAssociation);
    EXPECT_EQ(rt::runProgram("Notepad.exe", "C:\\out.txt", ".\\"), rt::launchResult::NoAssociation);
  }
  EXPECT_EQ(&rt::launcher(), before);

  const auto requests = recorder.requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].file, "C:\\Vouchers\\V1.pdf");
  EXPECT_EQ(requests[0].parameters, "");
  EXPECT_EQ(requests[1].file, "Notepad.exe");
  EXPECT_EQ(requests[1].parameters, "C:\\out.txt");
  EXPECT_EQ(requests[1].folder, ".\\");
  recorder.clear();
  EXPECT_TRUE(recorder.requests().empty());
}

TEST_F(SystemLauncherTest, OpensADocumentWithTheConfiguredCommand) {
  setenv("CVN_LAUNCH_COMMAND", ("\"" + script_.string() + "\" --view %f").c_str(), 1);
  rt::LaunchRequest r;
  r.file = document_.string() + "   ";  // trailing blanks are not part of the name
  EXPECT_EQ(launcher_.launch(r), rt::launchResult::Ok);
  ASSERT_TRUE(waitForFile(out_));
  EXPECT_EQ(readAll(out_), "--view\n" + document_.string() + "\n");
}

TEST_F(SystemLauncherTest, AWindowsNameGoesThroughThePathHelper) {
  rt::setDriveRoot(dir_.string());
  fs::create_directories(dir_ / "drive_c" / "reports");
  std::ofstream(dir_ / "drive_c" / "reports" / "pay.pdf") << "%PDF";
  setenv("CVN_LAUNCH_COMMAND", script_.c_str(), 1);
  rt::LaunchRequest r;
  r.file = "C:\\reports\\pay.pdf";
  EXPECT_EQ(launcher_.launch(r), rt::launchResult::Ok);
  ASSERT_TRUE(waitForFile(out_));
  EXPECT_EQ(readAll(out_), rt::nativePath("C:\\reports\\pay.pdf") + "\n");
}

TEST_F(SystemLauncherTest, FailuresAnswerTheShellCodes) {
  rt::LaunchRequest missing;
  missing.file = (dir_ / "nothing.pdf").string();
  EXPECT_EQ(launcher_.launch(missing), rt::launchResult::FileNotFound);

  rt::LaunchRequest noFolder;
  noFolder.file = (dir_ / "no-such-folder" / "x.pdf").string();
  EXPECT_EQ(launcher_.launch(noFolder), rt::launchResult::PathNotFound);

  rt::LaunchRequest blank;
  blank.file = "   ";
  EXPECT_EQ(launcher_.launch(blank), rt::launchResult::FileNotFound);

  rt::LaunchRequest doc;
  doc.file = document_.string();
  setenv("CVN_LAUNCH_COMMAND", "false", 1);  // the opener finds nothing to open it with
  EXPECT_EQ(launcher_.launch(doc), rt::launchResult::NoAssociation);
  setenv("CVN_LAUNCH_COMMAND", (dir_ / "no-opener").c_str(), 1);
  EXPECT_EQ(launcher_.launch(doc), rt::launchResult::NoAssociation);
}

TEST_F(SystemLauncherTest, RunsAProgramWithItsParametersWithoutWaiting) {
  rt::setDriveRoot(dir_.string());
  rt::LaunchRequest r;
  r.file = script_.string();
  r.parameters = "first \"second word\" C:\\data\\out.txt";
  const auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(launcher_.launch(r), rt::launchResult::Ok);
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
  ASSERT_TRUE(waitForFile(out_));
  EXPECT_EQ(readAll(out_), "first\nsecond word\n" + rt::nativePath("C:\\data\\out.txt") + "\n");

  rt::LaunchRequest missing;
  missing.file = (dir_ / "no-program").string();
  missing.parameters = "x";
  EXPECT_EQ(launcher_.launch(missing), rt::launchResult::FileNotFound);
}
