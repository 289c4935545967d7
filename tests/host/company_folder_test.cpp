// The company folder as the desktop meets it, the whole host running on Qt's offscreen platform in a
// child process while an event filter plays the person: a folder that holds no company is made one
// only after the person said so, and a company this user may only read opens read-only with its
// message and status line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "host/app.h"
#include "host/company.h"
#include "host/session.h"
#include "tests/fixtures/test_folder.h"
#include "tests/host/host_test_util.h"

namespace {

namespace fs = std::filesystem;

// Answers every message box as a person would: its caption and text go to standard error; the
// buttons named in `answers` are pressed in turn on the boxes captioned `caption` (the first of them
// is pictured into `png`), every other box takes its default button.
class FolderPerson : public QObject {
 public:
  FolderPerson(std::string caption, std::deque<QString> answers, std::string png)
      : caption_(std::move(caption)), answers_(std::move(answers)), png_(std::move(png)) {}
  bool eventFilter(QObject* o, QEvent* e) override {
    auto* box = qobject_cast<QMessageBox*>(o);
    // the new company's window: pictured, then OK with every entry left blank; the password window of
    // its first user: the password typed twice, then OK
    if (e->type() == QEvent::Show && !box && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow() &&
        (static_cast<QWidget*>(o)->windowTitle() == "New Company" || static_cast<QWidget*>(o)->windowTitle() == "Password")) {
      QPointer<QWidget> window(static_cast<QWidget*>(o));
      QTimer::singleShot(0, this, [this, window] {
        if (!window) return;
        for (QLineEdit* entry : window->findChildren<QLineEdit*>())
          if (entry->echoMode() == QLineEdit::Password && entry->isVisible()) typeInto(entry, hosttest::kTestPassword);
        pressOk(window);
      });
      return false;
    }
    if (e->type() != QEvent::Show || !box) return false;
    QPointer<QMessageBox> shown(box);
    QTimer::singleShot(0, this, [this, shown] {
      if (shown) answer(shown);
    });
    return false;
  }

 private:
  std::string caption_;
  std::deque<QString> answers_;
  std::string png_;

  // Typed as a person types: key by key, so the window's model takes it.
  static void typeInto(QLineEdit* entry, const char* text) {
    entry->setFocus();
    for (const char* c = text; *c; ++c) {
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(*c)));
      QCoreApplication::sendEvent(entry, &press);
    }
  }

  void pressOk(QWidget* window) {
    std::cerr << "window: " << window->windowTitle().toStdString() << std::endl;
    if (!windowPng_.empty()) window->grab().save(QString::fromStdString(windowPng_), "PNG");
    for (QPushButton* b : window->findChildren<QPushButton*>())
      if (b->text().remove('&') == "OK") {
        b->click();
        return;
      }
    std::cerr << "no OK button" << std::endl;
  }

 public:
  std::string windowPng_;

 private:
  void answer(QMessageBox* box) {
    std::cerr << "message: " << box->windowTitle().toStdString() << ": " << box->text().toStdString() << std::endl;
    if (box->windowTitle().toStdString() == caption_ && !answers_.empty()) {
      if (!png_.empty()) box->grab().save(QString::fromStdString(png_), "PNG");
      png_.clear();
      const QString wanted = answers_.front();
      answers_.pop_front();
      for (QAbstractButton* b : box->buttons())
        if (b->text().remove('&') == wanted) {
          b->click();
          return;
        }
      std::cerr << "no button " << wanted.toStdString() << std::endl;
    }
    if (QPushButton* b = box->defaultButton()) b->click();
    else box->accept();
  }
};

int runFolderHost(std::vector<std::string> args) {
  args.insert(args.begin(), "cvnhost");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  return host::runHost(static_cast<int>(args.size()), argv.data(), std::cout, std::cerr);
}

// Whether a PNG file holds a picture (said in the child's output, which the test reads).
const char* pictured(const std::string& png) { return QImage(QString::fromStdString(png)).isNull() ? "missing" : "saved"; }

// The child: the desktop started on a folder that is not there, the question answered No, then on that
// folder made empty, answered Yes; after each run, its exit code and what is there. (A child runs the test
// anew, with temporary folders of its own: what the test checks, the child says.)
[[noreturn]] void desktopOnAFolderWithoutACompany(const std::string& folder, const std::string& questionPng,
                                                  const std::string& mainPng) {
  alarm(120);
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  int qargc = 1;
  char arg0[] = "cvnhost";
  char* qargv[] = {arg0, nullptr};
  QApplication app(qargc, qargv);
  FolderPerson person("New Company", {"No", "Yes"}, questionPng);
  person.windowPng_ = fs::path(questionPng).parent_path() / "new-company.png";
  app.installEventFilter(&person);
  for (const char* run : {"first", "second"}) {
    const int rc = runFolderHost({folder, "--snapshot", mainPng});
    std::cerr << run << ": rc=" << rc << " made=" << (fs::exists(folder) ? "folder" : "nothing")
              << (fs::exists(folder + "/company.db") ? " and company" : "") << std::endl;
    fs::create_directories(folder);  // the second time, an empty folder of the person's own
  }
  std::cerr << "question " << pictured(questionPng) << " as " << questionPng << ", main window " << pictured(mainPng)
            << " as " << mainPng << std::endl;
  std::fflush(nullptr);
  testfx::RemoveTestFolder(fs::path(folder).parent_path());  // the child's own temporary folder
  _exit(0);
}

TEST(HostCompanyFolder, TheDesktopAsksBeforeItMakesACompanyInAFolderThatHoldsNone) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  hosttest::TempFolder tmp;
  const std::string folder = tmp / "Acme Bulders";
  EXPECT_EXIT(desktopOnAFolderWithoutACompany(folder, tmp / "question.png", tmp / "main.png"), ::testing::ExitedWithCode(0),
              "message: New Company: There is no company folder \"[^\"]*/Acme Bulders\".\n"
              "The folder will be made, with a new company in it: its name, address and states are asked next.  "
              "Make the new company\\?"
              ".*No company was made in \"[^\"]*/Acme Bulders\"\\."
              ".*first: rc=1 made=nothing"
              ".*message: New Company: The folder \"[^\"]*/Acme Bulders\" holds no company.\n"
              "A new company will be made in it: its name, address and states are asked next.  Make the new company\\?"
              ".*window: New Company"
              ".*second: rc=0 made=folder and company"
              ".*question saved as .*, main window saved as ");
}

// The child: the desktop started on a folder that cannot be opened (it holds a company's file and a
// server's connection file, or its name is too long), every message answered with its default button.
[[noreturn]] void desktopOnAFolderRefused(const std::string& folder) {
  alarm(120);
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  int qargc = 1;
  char arg0[] = "cvnhost";
  char* qargv[] = {arg0, nullptr};
  QApplication app(qargc, qargv);
  FolderPerson person("", {}, "");
  app.installEventFilter(&person);
  const int rc = runFolderHost({folder});
  std::cerr << "rc=" << rc << std::endl;
  std::fflush(nullptr);
  _exit(0);
}

// A folder that holds both a company's file and a server's connection file cannot be opened: it is not
// clear which company is meant. The desktop says so in a message a person sees, and every mode says
// it in plain words (not the runtime's "Invalid Record Declaration").
TEST(HostCompanyFolder, AFolderWithBothStoresIsRefusedInPlainWordsOnTheDesktopToo) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  hosttest::TempFolder tmp;
  const std::string folder = tmp / "acme";
  {
    host::Company co;
    std::string error;
    ASSERT_TRUE(co.open(folder, error)) << error;
  }
  std::FILE* server = std::fopen((folder + "/company.server").c_str(), "w");
  ASSERT_NE(server, nullptr);
  std::fputs("host=db1\ndbname=acme\n", server);
  std::fclose(server);
  const std::string plain = "The company in \"" + folder + "\" cannot be opened: The folder " + folder +
                            " holds both company.db and company.server: it is not clear which company is meant.";
  std::ostringstream out, err;
  std::vector<std::string> args{"cvnhost", "--report", folder};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  EXPECT_EQ(host::runHost(static_cast<int>(args.size()), argv.data(), out, err), 1);
  EXPECT_EQ(err.str().rfind(plain, 0), 0u) << err.str();
  EXPECT_EQ(err.str().find("Invalid Record Declaration"), std::string::npos) << err.str();
  EXPECT_EXIT(desktopOnAFolderRefused(folder), ::testing::ExitedWithCode(0),
              "message: Company Not Opened: The company in \"[^\"]*/acme\" cannot be opened: The folder [^ ]*/acme holds "
              "both company.db and company.server: it is not clear which company is meant.*rc=1");
}

// A folder whose name is longer than the program keeps is refused at the desktop before the new
// company's question, naming its length; nothing is made.
TEST(HostCompanyFolder, AFolderTooLongIsRefusedBeforeTheNewCompanyQuestion) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  hosttest::TempFolder tmp;
  std::string folder = tmp.path();
  while (folder.size() < 251) folder += "/" + std::string(std::min<std::size_t>(40, 251 - folder.size()), 'y');
  folder.resize(251);
  EXPECT_EXIT(desktopOnAFolderRefused(folder), ::testing::ExitedWithCode(0),
              "message: Company Not Opened: The company folder \"[^\"]*\" is 251 characters long.*rc=1");
  EXPECT_FALSE(fs::exists(folder));
}

// The child, as an ordinary user (the superuser may write anything): the desktop on the company; then
// whether anything of the company was written.
[[noreturn]] void desktopOnAReadOnlyCompany(const hosttest::TempFolder& tmp, const std::string& folder,
                                            const std::string& mainPng) {
  alarm(120);
  const auto before = fs::last_write_time(folder + "/company.db");
  if (!hosttest::becomeOtherUser(tmp)) _exit(9);
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  int qargc = 1;
  char arg0[] = "cvnhost";
  char* qargv[] = {arg0, nullptr};
  QApplication app(qargc, qargv);
  FolderPerson person("", {}, "");
  app.installEventFilter(&person);
  const int rc = runFolderHost({folder, "--snapshot", mainPng});
  std::cerr << "rc=" << rc << ", company.db " << (fs::last_write_time(folder + "/company.db") == before ? "as it was" : "written")
            << (fs::exists(folder + "/company.db-wal") ? ", a log left" : "") << ", main window " << pictured(mainPng)
            << " as " << mainPng << std::endl;
  std::fflush(nullptr);
  _exit(rc);
}

// A company whose folder and file this user may read but not write opens on the desktop: the message
// says it is read-only, the status line keeps saying so, and nothing is written to it.
TEST(HostCompanyFolder, ACompanyThisUserCannotWriteOpensReadOnlyOnTheDesktop) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  hosttest::TempFolder tmp(hosttest::TempFolder::ForOtherUser{});
  const std::string folder = tmp / "acme";
  {
    host::Company co;
    std::string error;
    ASSERT_TRUE(co.open(folder, error)) << error;
    ASSERT_TRUE(host::signOn(co, "ADM", error)) << error;
    host::signOff();
  }
  const auto all = fs::perms::owner_all | fs::perms::group_all | fs::perms::others_all;
  const auto readAndEnter = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                            fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
  for (const char* own : {"ini", "appdata", "shots"}) {  // the user's own folders, written as that user
    testfx::RemoveTestFolder(tmp / own, tmp.path());
    fs::create_directories(tmp / own);
    fs::permissions(tmp / own, all);
  }
  fs::permissions(folder + "/company.db", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  fs::permissions(folder, readAndEnter);
  fs::permissions(tmp.path(), readAndEnter);
  EXPECT_EXIT(desktopOnAReadOnlyCompany(tmp, folder, tmp / "shots/main.png"), ::testing::ExitedWithCode(0),
              "read-only for this user: it can be looked at, but nothing can be saved\\."
              ".*message: Payroll: This company is read-only for you: you can look at it, but nothing can be saved\\."
              ".*rc=0, company.db as it was, main window saved as ");
  fs::permissions(tmp.path(), all);
  fs::permissions(folder, fs::perms::owner_all);
}

}  // namespace
