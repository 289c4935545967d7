// Sending e-mail through an SMTP server: the mail server named in section "Email" of "CVSetup.ini"
// ("Server", "Port", "AuthUser", "AuthPassword", "SSL", "TLS"), messages with file attachments.
//
//   data::MailServer server = data::mailServerFromIni(INIPATH.clip() + "\\CVSetup.ini");
//   data::MailMessage m{.from = "pay@x.com", .to = "ann@x.com", .toName = "Ann", .subject = "Proof",
//                       .body = "Attached.", .attachments = {"/tmp/proof.pdf"}};
//   std::string error;
//   if (!data::sendMail(server, m, error)) ...
//
// The message is MIME: a text part (UTF-8, from the Windows-1252 strings) and one base64 part per
// attachment (application/pdf for .pdf, else application/octet-stream). "SSL" 1 connects with
// implicit TLS (smtps), "TLS" 1 asks for STARTTLS; both 0: plain SMTP.
#pragma once

#include <string>
#include <string_view>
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

}  // namespace data
