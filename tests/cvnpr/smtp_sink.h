// A tiny SMTP server on the loopback address for tests: it takes one message (or a few), answers
// every command with success, and keeps what was sent after DATA. With dropDuringData it hangs up
// once in the middle of the next message's data (a connection lost mid-message). Tests of a real
// conversation (TLS, login, a refused login) use tests/fixtures/smtp_server.h instead.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testfx {

class SmtpSink {
 public:
  SmtpSink() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(fd_, 4);
    socklen_t n = sizeof a;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &n);
    port_ = ntohs(a.sin_port);
    thread_ = std::thread([this] { serve(); });
  }
  ~SmtpSink() {
    stop_ = true;
    ::shutdown(fd_, SHUT_RDWR);
    ::close(fd_);
    if (thread_.joinable()) thread_.join();
  }
  int port() const { return port_; }
  // The next message's connection is closed once part of its data arrived.
  void dropDuringData() { drop_ = true; }
  std::vector<std::string> messages() const {
    std::lock_guard lk(m_);
    return messages_;
  }
  std::vector<std::string> commands() const {
    std::lock_guard lk(m_);
    return commands_;
  }

 private:
  void serve() {
    while (!stop_) {
      int c = ::accept(fd_, nullptr, nullptr);
      if (c < 0) return;
      session(c);
      ::close(c);
    }
  }
  static void say(int c, const std::string& s) { (void)!::write(c, s.data(), s.size()); }
  void session(int c) {
    say(c, "220 sink ESMTP\r\n");
    std::string buf;
    bool data = false;
    std::string message;
    char chunk[4096];
    for (;;) {
      ssize_t n = ::read(c, chunk, sizeof chunk);
      if (n <= 0) return;
      buf.append(chunk, static_cast<std::size_t>(n));
      for (;;) {
        if (data) {
          if (!buf.empty() && drop_.exchange(false)) return;
          std::size_t end = buf.find("\r\n.\r\n");
          if (end == std::string::npos) break;
          message += buf.substr(0, end + 2);
          buf.erase(0, end + 5);
          {
            std::lock_guard lk(m_);
            messages_.push_back(message);
          }
          message.clear();
          data = false;
          say(c, "250 queued\r\n");
          continue;
        }
        std::size_t eol = buf.find("\r\n");
        if (eol == std::string::npos) break;
        std::string line = buf.substr(0, eol);
        buf.erase(0, eol + 2);
        {
          std::lock_guard lk(m_);
          commands_.push_back(line);
        }
        std::string verb = line.substr(0, 4);
        for (char& ch : verb) ch = static_cast<char>(toupper(static_cast<unsigned char>(ch)));
        if (verb == "EHLO") say(c, "250-sink\r\n250 OK\r\n");
        else if (verb == "DATA") {
          data = true;
          say(c, "354 go on\r\n");
        } else if (verb == "QUIT") {
          say(c, "221 bye\r\n");
          return;
        } else {
          say(c, "250 OK\r\n");
        }
      }
    }
  }
  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<bool> drop_{false};
  std::thread thread_;
  mutable std::mutex m_;
  std::vector<std::string> messages_, commands_;
};

}  // namespace testfx
