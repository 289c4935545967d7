#include "host/password_input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <iostream>
#include <thread>

namespace host {

namespace {

std::string noTerminalWhy() {
  return "There is no terminal to ask the password on: give it in a file only you may read, "
         "--password-file FILE (and --new-password-file FILE for a password being chosen).";
}

// One line read from the terminal with its echo off; false when the terminal cannot be used.
bool readHiddenLine(int tty, const std::string& prompt, Secret& out) {
  if (::write(tty, prompt.data(), prompt.size()) < 0) return false;
  termios kept{};
  const bool isTerminal = ::tcgetattr(tty, &kept) == 0;
  if (isTerminal) {
    termios quiet = kept;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    quiet.c_lflag |= ECHONL;
    ::tcsetattr(tty, TCSAFLUSH, &quiet);
  }
  std::string line;
  char c = 0;
  bool ended = false;
  for (;;) {
    const ssize_t n = ::read(tty, &c, 1);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    if (c == '\n') {
      ended = true;
      break;
    }
    line += c;
  }
  if (isTerminal) ::tcsetattr(tty, TCSAFLUSH, &kept);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  out = Secret(std::move(line));
  return ended || !out.empty();
}

// A wait said as one line where nothing can be redrawn (the terminal, standard error): why and until
// when as it begins, its end once it has come.
bool sayWaitOnALine(const PasswordQuestion& q, const std::function<void(const std::string&)>& say) {
  say((q.note.empty() ? std::string() : q.note + "  ") + waitText(q.until, std::time(nullptr)) + " .. ");
  sleepUntil(q.until);
  say(std::string(kWaitEnded) + "\n");
  return true;
}

}  // namespace

std::string waitText(long long until, long long now) {
  const std::time_t at = static_cast<std::time_t>(until);
  std::tm local{};
  char clock[16] = "";
  if (::localtime_r(&at, &local)) std::strftime(clock, sizeof clock, "%H:%M:%S", &local);
  const long long left = std::max(0LL, until - now);
  return "This try waits until " + std::string(clock) + " (" + std::to_string(left) + (left == 1 ? " second)." : " seconds).");
}

void sleepUntil(long long until) {
  for (;;) {
    const auto now = std::chrono::system_clock::now();
    const auto end = std::chrono::system_clock::time_point(std::chrono::seconds(until));
    if (now >= end) return;
    std::this_thread::sleep_for(std::min<std::chrono::system_clock::duration>(end - now, std::chrono::seconds(1)));
  }
}

std::string passwordPrompt(const PasswordQuestion& q, bool again) {
  if (again) return "The same password again: ";
  switch (q.ask) {
    case PasswordAsk::SignOn: return "Password of " + q.user + ": ";
    case PasswordAsk::Set: return "A password for " + q.user + " (at least " + std::to_string(kPasswordMinLength) + " characters): ";
    case PasswordAsk::Change:
      return "A new password for " + q.user + " (at least " + std::to_string(kPasswordMinLength) + " characters): ";
    case PasswordAsk::FirstOf:
      return "A first password for " + q.user + ", which " + q.user + " changes at the first sign-on: ";
    case PasswordAsk::Wait: break;
  }
  return "Password: ";
}

PasswordSource terminalPasswords() {
  return [](const PasswordQuestion& q, std::string& user, Secret& password, std::string& why) {
    user = q.user;
    const int tty = ::open("/dev/tty", O_RDWR | O_CLOEXEC | O_NOCTTY);
    if (tty < 0 && q.ask == PasswordAsk::Wait)   // said where the program's messages go
      return sayWaitOnALine(q, [](const std::string& text) { std::cerr << text << std::flush; });
    if (tty < 0) {
      why = noTerminalWhy();
      return false;
    }
    auto say = [tty](const std::string& text) { (void)!::write(tty, text.data(), text.size()); };
    if (q.ask == PasswordAsk::Wait) {
      const bool waited = sayWaitOnALine(q, say);
      ::close(tty);
      return waited;
    }
    if (!q.note.empty()) say(q.note + "\n");
    bool ok = false;
    for (int tries = 0; tries < 3 && !ok; ++tries) {
      if (!readHiddenLine(tty, passwordPrompt(q, false), password)) break;
      if (q.ask == PasswordAsk::SignOn) {
        ok = true;
        break;
      }
      if (const std::string refused = passwordRefusal(password); !refused.empty()) {
        say(refused + "\n");
        continue;
      }
      Secret again;
      if (!readHiddenLine(tty, passwordPrompt(q, true), again)) break;
      if (again == password) ok = true;
      else say("The two passwords differ.\n");
    }
    ::close(tty);
    if (!ok) {
      password.clear();
      why = "No password was given.";
    }
    return ok;
  };
}

bool readPasswordFile(const std::string& path, Secret& out, std::string& why) {
  // What the name is, looked at before anything is opened: opening a fifo waits for a writer.
  struct stat named {};
  if (::stat(path.c_str(), &named) != 0) {
    why = "The password file \"" + path + "\" cannot be read: " + std::strerror(errno) + ".";
    return false;
  }
  auto notAFile = [&] {
    why = "The password file \"" + path + "\" is not a file (a fifo, a device or a folder): a password file is a file "
          "only you may read.";
    return false;
  };
  if (!S_ISREG(named.st_mode)) return notAFile();
  if (named.st_uid != ::geteuid() || (named.st_mode & 077) != 0) {
    char mode[8];
    std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(named.st_mode & 07777));
    why = "The password file \"" + path + "\" is refused: " +
          (named.st_uid != ::geteuid() ? std::string("it belongs to another user")
                                       : std::string("others may read or change it (mode ") + mode + ")") +
          ".  A password file belongs to you and only you may read it: chmod 600 \"" + path + "\".";
    return false;
  }
  // Opened without waiting, and then the same file as looked at (not another put in its place since).
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    why = "The password file \"" + path + "\" cannot be read: " + std::strerror(errno) + ".";
    return false;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_dev != named.st_dev || st.st_ino != named.st_ino ||
      st.st_uid != ::geteuid() || (st.st_mode & 077) != 0) {
    ::close(fd);
    why = "The password file \"" + path + "\" was replaced as it was opened: nothing was read from it.";
    return false;
  }
  std::string text;
  char buf[256];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    text.append(buf, static_cast<std::size_t>(n));
    if (text.size() > 4096) break;
  }
  ::explicit_bzero(buf, sizeof buf);
  ::close(fd);
  const std::size_t end = text.find_first_of("\r\n");
  Secret line(end == std::string::npos ? text : text.substr(0, end));
  Secret(std::move(text)).clear();
  if (line.empty()) {
    why = "The password file \"" + path + "\" holds no password on its first line.";
    return false;
  }
  out = std::move(line);
  return true;
}

PasswordSource filePasswords(const std::string& ownFile, const std::string& newFile) {
  return [ownFile, newFile](const PasswordQuestion& q, std::string& user, Secret& password, std::string& why) {
    user = q.user;
    if (q.ask == PasswordAsk::Wait)   // a script's run says it where its messages go
      return sayWaitOnALine(q, [](const std::string& text) { std::cerr << text << std::flush; });
    const bool chosen = q.ask == PasswordAsk::Change || q.ask == PasswordAsk::FirstOf;
    const std::string& file = chosen ? newFile : ownFile;
    if (file.empty()) {
      why = q.ask == PasswordAsk::FirstOf
                ? "The first password of " + q.user + " is given in a file only you may read, --new-password-file FILE, "
                  "or typed on a terminal."
                : q.ask == PasswordAsk::Change
                      ? q.user + " chooses a new password first: give it in a file only you may read, --new-password-file "
                                 "FILE, or sign on at a terminal or at the desktop."
                      : noTerminalWhy();
      return false;
    }
    if (q.again) {   // a file gives one answer: asked again, it has none
      why = q.note;
      return false;
    }
    if (!readPasswordFile(file, password, why)) return false;
    if (q.ask != PasswordAsk::SignOn)
      if (const std::string refused = passwordRefusal(password); !refused.empty()) {
        why = refused + " (the password file \"" + file + "\")";
        password.clear();
        return false;
      }
    return true;
  };
}

}  // namespace host
