#include "platform/rt/launch.h"

#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/rt/files.h"

extern char** environ;

namespace rt {

namespace {

Launcher& systemLauncher() {
  static SystemLauncher instance;
  return instance;
}

ServiceSlot<Launcher> g_launcher(systemLauncher);

std::string_view trimBlanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\0')) s.remove_suffix(1);
  return s;
}

// A word that names a file the Windows way ("c:\x", "..\y", "\\server\share") goes through the path
// helper; other words (options, plain names) stay as they are.
bool looksLikeWindowsPath(std::string_view w) {
  if (w.find('\\') != std::string_view::npos) return true;
  return w.size() >= 2 && std::isalpha(static_cast<unsigned char>(w[0])) && w[1] == ':';
}

// Reaps a started child in the background so that it leaves no zombie behind.
void reapLater(pid_t pid) {
  std::thread([pid] {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
}

// Waits up to ms milliseconds for pid to end. True with its status when it ended.
bool waitFor(pid_t pid, int ms, int& status) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  for (;;) {
    const pid_t r = waitpid(pid, &status, WNOHANG);
    if (r == pid) return true;
    if (r < 0 && errno != EINTR) {  // not our child any more: nothing to report
      status = 0;
      return true;
    }
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

// Starts argv[0] (searched on PATH when it has no "/") with stdin from /dev/null. Answers 0 or errno.
int spawn(const std::vector<std::string>& args, const std::string& folder, pid_t& pid) {
  if (args.empty()) return ENOENT;
  std::vector<char*> argv;
  argv.reserve(args.size() + 1);
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return rc;
}

int resultForSpawnError(int e, bool document) {
  switch (e) {
    case ENOMEM:
    case EAGAIN:
      return launchResult::OutOfMemory;
    case EACCES:
    case EPERM:
      return launchResult::AccessDenied;
    case ENOENT:
    case ENOTDIR:
      // A missing opener means nothing can open the document; a missing program is a missing file.
      return document ? launchResult::NoAssociation : launchResult::FileNotFound;
    default:
      return document ? launchResult::NoAssociation : launchResult::FileNotFound;
  }
}

bool isDirectory(const std::string& p) {
  struct stat st{};
  return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// 2 when the file is missing in an existing folder, 3 when its folder is missing, 0 when it exists.
int checkExists(const std::string& path) {
  struct stat st{};
  if (::stat(path.c_str(), &st) == 0) return 0;
  const auto slash = path.find_last_of('/');
  if (slash != std::string::npos && slash > 0 && !isDirectory(path.substr(0, slash)))
    return launchResult::PathNotFound;
  return launchResult::FileNotFound;
}

int openWithOpener(const std::string& document, const std::string& folder) {
  std::vector<std::string> args;
  if (const char* env = std::getenv("CVN_LAUNCH_COMMAND"); env && !trimBlanks(env).empty())
    args = splitCommandLine(env);
  else
    args = {"xdg-open"};
  if (args.empty()) return launchResult::NoAssociation;
  bool placed = false;
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "%1" || args[i] == "%f") {
      args[i] = document;
      placed = true;
    }
  }
  if (!placed) args.push_back(document);

  pid_t pid = 0;
  if (int e = spawn(args, folder, pid); e != 0) return resultForSpawnError(e, true);
  int status = 0;
  if (!waitFor(pid, SystemLauncher::kOpenerWaitMs, status)) {
    // Still running: the opener handed the document to a program that stays open. That is success.
    reapLater(pid);
    return launchResult::Ok;
  }
  if (WIFEXITED(status)) {
    switch (WEXITSTATUS(status)) {
      case 0:
        return launchResult::Ok;
      case 2:  // the opener's "file does not exist"
        return launchResult::FileNotFound;
      default:  // no tool or no action for this kind of file
        return launchResult::NoAssociation;
    }
  }
  return launchResult::NoAssociation;
}

}  // namespace

std::vector<std::string> splitCommandLine(std::string_view line) {
  std::vector<std::string> out;
  std::string word;
  bool inWord = false, quoted = false;
  for (char c : line) {
    if (c == '"') {
      quoted = !quoted;
      inWord = true;
      continue;
    }
    if (!quoted && (c == ' ' || c == '\t')) {
      if (inWord) out.push_back(std::move(word));
      word.clear();
      inWord = false;
      continue;
    }
    word.push_back(c);
    inWord = true;
  }
  if (inWord) out.push_back(std::move(word));
  return out;
}

int SystemLauncher::launch(const LaunchRequest& request) {
  const std::string_view file = trimBlanks(request.file);
  if (file.empty()) return launchResult::FileNotFound;
  std::string folder;
  if (!trimBlanks(request.folder).empty()) {
    folder = nativePath(trimBlanks(request.folder));
    if (!isDirectory(folder)) return launchResult::PathNotFound;
  }

  if (trimBlanks(request.parameters).empty()) {
    const std::string document = nativePath(file);
    if (int missing = checkExists(document); missing != 0) return missing;
    return openWithOpener(document, folder);
  }

  // A program with parameters: started and not waited for.
  std::vector<std::string> args;
  const bool hasFolderPart = file.find('/') != std::string_view::npos || looksLikeWindowsPath(file);
  args.push_back(hasFolderPart ? nativePath(file) : std::string(file));
  if (hasFolderPart) {
    if (int missing = checkExists(args[0]); missing != 0) return missing;
  }
  for (auto& w : splitCommandLine(request.parameters))
    args.push_back(looksLikeWindowsPath(w) ? nativePath(w) : std::move(w));
  pid_t pid = 0;
  if (int e = spawn(args, folder, pid); e != 0) return resultForSpawnError(e, false);
  reapLater(pid);
  return launchResult::Ok;
}

int RecordingLauncher::launch(const LaunchRequest& request) {
  requests_.record(request);
  std::lock_guard lock(mutex_);
  return result_;
}

void RecordingLauncher::setResult(int result) {
  std::lock_guard lock(mutex_);
  result_ = result;
}

std::vector<LaunchRequest> RecordingLauncher::requests() const { return requests_.calls(); }

void RecordingLauncher::clear() { requests_.clear(); }

Launcher& launcher() { return *g_launcher.get(); }

Launcher* setLauncher(Launcher* l) { return g_launcher.set(l); }

int openDocument(std::string_view file) {
  LaunchRequest r;
  r.file = std::string(file);
  return launcher().launch(r);
}

int runProgram(std::string_view program, std::string_view parameters, std::string_view folder) {
  LaunchRequest r;
  r.file = std::string(program);
  r.parameters = std::string(parameters);
  r.folder = std::string(folder);
  return launcher().launch(r);
}

}  // namespace rt
