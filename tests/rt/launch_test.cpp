#include "platform/rt/launch.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/rt/files.h"
#include "tests/fixtures/test_folder.h"

namespace fs = std::filesystem;

namespace {

std::string readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// What a started program writes into the FIFO p: waits until the program has opened it and closed it
// again. Only a program that never starts meets the minute's limit; the reader is then let go and the
// answer is empty.
std::optional<std::string> readFromProgram(const fs::path& p) {
  auto text = std::async(std::launch::async, [p] { return readAll(p); });
  if (text.wait_for(std::chrono::minutes(1)) == std::future_status::ready) return text.get();
  const int fd = ::open(p.c_str(), O_WRONLY | O_NONBLOCK);  // a writer that leaves at once ends the read
  if (fd >= 0) ::close(fd);
  text.wait();
  return std::nullopt;
}

class SystemLauncherTest : public ::testing::Test {
protected:
  void SetUp() override {
    std::string tmpl = (std::filesystem::temp_directory_path() / "cvn-launch-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
    out_ = dir_ / "args";
    // An opener that writes its arguments, one a line, into the FIFO args: it waits there until the
    // test reads them.
    ASSERT_EQ(::mkfifo(out_.c_str(), 0600), 0);
    script_ = dir_ / "opener.sh";
    std::ofstream(script_) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << out_.string() << "'\n";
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
    testfx::RemoveTestFolder(dir_);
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
  auto args = std::async(std::launch::async, [this] { return readFromProgram(out_); });  // the opener is let go
  EXPECT_EQ(launcher_.launch(r), rt::launchResult::Ok);
  EXPECT_EQ(args.get(), "--view\n" + document_.string() + "\n");
}

TEST_F(SystemLauncherTest, AWindowsNameGoesThroughThePathHelper) {
  rt::setDriveRoot(dir_.string());
  fs::create_directories(dir_ / "drive_c" / "reports");
  std::ofstream(dir_ / "drive_c" / "reports" / "pay.pdf") << "%PDF";
  setenv("CVN_LAUNCH_COMMAND", script_.c_str(), 1);
  rt::LaunchRequest r;
  r.file = "C:\\reports\\pay.pdf";
  auto args = std::async(std::launch::async, [this] { return readFromProgram(out_); });
  EXPECT_EQ(launcher_.launch(r), rt::launchResult::Ok);
  EXPECT_EQ(args.get(), rt::nativePath("C:\\reports\\pay.pdf") + "\n");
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
  // The program waits at its FIFO until the test reads it: launch must answer before that.
  auto launched = std::async(std::launch::async, [&] { return launcher_.launch(r); });
  const bool answered = launched.wait_for(std::chrono::minutes(1)) == std::future_status::ready;
  EXPECT_TRUE(answered) << "launch waited for the program to end";
  EXPECT_EQ(readFromProgram(out_), "first\nsecond word\n" + rt::nativePath("C:\\data\\out.txt") + "\n");
  EXPECT_EQ(launched.get(), rt::launchResult::Ok);

  rt::LaunchRequest missing;
  missing.file = (dir_ / "no-program").string();
  missing.parameters = "x";
  EXPECT_EQ(launcher_.launch(missing), rt::launchResult::FileNotFound);
}
