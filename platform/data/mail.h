// Sending e-mail through an SMTP server: the mail server named in section "Email" of "CVSetup.ini"
// ("Server", "Port", "AuthUser", "AuthPassword", "SSL", "TLS"), messages with file attachments.
//
//   data::MailServer server = data::mailServerFromIni(rt::joinPath(INIPATH.clip(), "CVSetup.ini"));
//   data::MailMessage m{.from = "pay@x.com", .to = "ann@x.com", .toName = "Ann", .subject = "Proof",
//                       .body = "Attached.", .attachments = {"/tmp/proof.pdf"}};
//   std::string error;
//   if (!data::sendMail(server, m, error)) ...
//
// The message is MIME: a text part (UTF-8, from the Windows-1252 strings) and one base64 part per
// attachment (application/pdf for .pdf, else application/octet-stream). "SSL" 1 connects with
// implicit TLS (smtps), "TLS" 1 asks for STARTTLS; both 0: plain SMTP.
//
// A failed transfer is described by the server's own answer when it gave one ("535 5.7.8 Bad
// credentials (Login denied)"), else by the transfer's error.
//
// MailSender sends on a thread of its own, so a window stays responsive while messages go out:
//
//   data::MailSender sender;
//   sender.onFinished = [&w] { w.post(kMailEvent); };  // wakes the window (any thread)
//   sender.Send(server, message, rowId);                // queued; Pending() counts it until taken
//   for (auto& done : sender.TakeFinished()) ...        // on the window's thread: sent or the error
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace data {

struct MailServer {
  std::string host;
  int port = 25;
  std::string user, password;
  bool ssl = false, tls = false;
  long timeoutSeconds = 60;
};

// The settings of section "Email" of the INI file (Windows-style names go through the path helper).
MailServer mailServerFromIni(std::string_view iniFile);

struct MailMessage {
  std::string from, fromName;
  std::string to, toName;       // to may list several addresses separated by ";" or ","
  std::string subject, body;
  std::vector<std::string> attachments;   // file names
};

// The message as sent (headers, text and attachments), for the transfer and for tests.
std::string buildMailMessage(const MailMessage& m, std::string& error);

// Sends through the server; false with the reason in error (no server named, no recipient, an
// attachment that cannot be read, the server's refusal).
bool sendMail(const MailServer& server, const MailMessage& m, std::string& error);

// The certificate authorities a secured connection trusts: "" (the default) is the system's store;
// a file of PEM certificates replaces it for the whole process (a company's own mail server, tests).
void setMailCaFile(std::string file);

class MailSender {
 public:
  struct Outcome {
    long tag = 0;            // the caller's key of the message
    MailMessage message;
    bool sent = false;
    std::string error;       // why it was not sent
  };
  MailSender() = default;
  MailSender(const MailSender&) = delete;
  MailSender& operator=(const MailSender&) = delete;
  ~MailSender() { Kill(); }

  // Queues the message; the sender's thread sends the queue in order, one connection reused while
  // the server stays the same.
  void Send(const MailServer& server, const MailMessage& m, long tag);
  // Messages queued or in transfer whose outcome has not been taken yet.
  std::size_t Pending() const;
  // The outcomes finished since the last call, in the order they finished.
  std::vector<Outcome> TakeFinished();
  // Stops: the message in transfer is broken off, the queued ones are dropped unsent. Waits for the
  // thread.
  void Kill();
  // Called on the sender's thread after each message (sent or not); set before the first Send.
  std::function<void()> onFinished;

 private:
  struct Job {
    MailServer server;
    MailMessage message;
    long tag = 0;
  };
  void Work();
  mutable std::mutex m_;
  std::condition_variable cv_;
  std::deque<Job> queue_;
  std::vector<Outcome> done_;
  std::size_t inTransfer_ = 0;
  bool stop_ = false;
  std::atomic<bool> abort_{false};
  std::thread thread_;
};

}  // namespace data
