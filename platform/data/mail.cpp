#include "platform/data/mail.h"

#include <curl/curl.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <ctime>
#include <fstream>
#include <random>
#include <sstream>

#include "platform/rt/files.h"
#include "platform/rt/ini.h"
#include "platform/rt/strings.h"

namespace data {

namespace {

std::string mailTrim(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\0')) --e;
  return std::string(s.substr(b, e - b));
}

// Windows-1252 to UTF-8 for the parts of the message.
std::string mailUtf8(std::string_view s) {
  static const char16_t high[32] = {0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D,   0x017D, 0x8F,
                                    0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};
  std::string out;
  for (unsigned char c : s) {
    char32_t u = c >= 0x80 && c < 0xA0 ? high[c - 0x80] : c;
    if (u < 0x80) {
      out += static_cast<char>(u);
    } else if (u < 0x800) {
      out += static_cast<char>(0xC0 | (u >> 6));
      out += static_cast<char>(0x80 | (u & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (u >> 12));
      out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (u & 0x3F));
    }
  }
  return out;
}

std::string mailBase64(std::string_view data, bool wrap) {
  static const char* tbl = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  std::size_t line = 0;
  for (std::size_t i = 0; i < data.size(); i += 3) {
    unsigned n = static_cast<unsigned char>(data[i]) << 16;
    if (i + 1 < data.size()) n |= static_cast<unsigned char>(data[i + 1]) << 8;
    if (i + 2 < data.size()) n |= static_cast<unsigned char>(data[i + 2]);
    out += tbl[(n >> 18) & 63];
    out += tbl[(n >> 12) & 63];
    out += i + 1 < data.size() ? tbl[(n >> 6) & 63] : '=';
    out += i + 2 < data.size() ? tbl[n & 63] : '=';
    line += 4;
    if (wrap && line >= 76) {
      out += "\r\n";
      line = 0;
    }
  }
  if (wrap && line) out += "\r\n";
  return out;
}

// A header text: plain when it is 7-bit, else an encoded word.
std::string mailHeaderText(std::string_view s) {
  std::string u = mailUtf8(s);
  bool plain = true;
  for (unsigned char c : u)
    if (c >= 0x80 || c == '\r' || c == '\n') plain = false;
  if (plain) return u;
  return "=?UTF-8?B?" + mailBase64(u, false) + "?=";
}

std::string mailAddress(std::string_view name, std::string_view address) {
  std::string a = mailTrim(address);
  std::string n = mailTrim(name);
  if (n.empty()) return "<" + a + ">";
  return mailHeaderText(n) + " <" + a + ">";
}

std::vector<std::string> mailRecipients(std::string_view list) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : list) {
    if (c == ';' || c == ',') {
      if (!mailTrim(cur).empty()) out.push_back(mailTrim(cur));
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!mailTrim(cur).empty()) out.push_back(mailTrim(cur));
  return out;
}

std::string mailBaseName(std::string_view path) {
  std::size_t p = path.find_last_of("/\\");
  return std::string(p == std::string_view::npos ? path : path.substr(p + 1));
}

struct MailUpload {
  const std::string* text;
  std::size_t pos = 0;
};

size_t mailRead(char* buf, size_t size, size_t n, void* user) {
  auto* u = static_cast<MailUpload*>(user);
  std::size_t room = size * n, left = u->text->size() - u->pos, take = room < left ? room : left;
  std::memcpy(buf, u->text->data() + u->pos, take);
  u->pos += take;
  return take;
}

}  // namespace

MailServer mailServerFromIni(std::string_view iniFile) {
  MailServer s;
  s.host = mailTrim(rt::getIni("Email", "Server", "", iniFile));
  std::string port = mailTrim(rt::getIni("Email", "Port", "25", iniFile));
  s.port = port.empty() ? 25 : std::atoi(port.c_str());
  if (s.port <= 0 || s.port > 65535) s.port = 25;
  s.user = mailTrim(rt::getIni("Email", "AuthUser", "", iniFile));
  s.password = mailTrim(rt::getIni("Email", "AuthPassword", "", iniFile));
  s.ssl = std::atoi(rt::getIni("Email", "SSL", "0", iniFile).c_str()) != 0;
  s.tls = std::atoi(rt::getIni("Email", "TLS", "0", iniFile).c_str()) != 0;
  return s;
}

std::string buildMailMessage(const MailMessage& m, std::string& error) {
  std::ostringstream o;
  std::mt19937_64 rng(std::random_device{}());
  std::string boundary = "=_cvn_" + std::to_string(rng());
  char date[64];
  std::time_t now = std::time(nullptr);
  std::tm tmv{};
  gmtime_r(&now, &tmv);
  std::strftime(date, sizeof date, "%a, %d %b %Y %H:%M:%S +0000", &tmv);
  o << "Date: " << date << "\r\n";
  o << "From: " << mailAddress(m.fromName, m.from) << "\r\n";
  std::string toLine;
  for (const std::string& r : mailRecipients(m.to)) {
    if (!toLine.empty()) toLine += ", ";
    toLine += toLine.empty() && mailRecipients(m.to).size() == 1 ? mailAddress(m.toName, r) : "<" + r + ">";
  }
  o << "To: " << toLine << "\r\n";
  o << "Subject: " << mailHeaderText(mailTrim(m.subject)) << "\r\n";
  o << "MIME-Version: 1.0\r\n";
  o << "Content-Type: multipart/mixed; boundary=\"" << boundary << "\"\r\n\r\n";
  o << "--" << boundary << "\r\n";
  o << "Content-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n\r\n";
  o << mailBase64(mailUtf8(mailTrim(m.body)), true);
  for (const std::string& a : m.attachments) {
    std::ifstream in(rt::nativePath(mailTrim(a)), std::ios::binary);
    if (!in) {
      error = "The attachment cannot be read: " + mailTrim(a);
      return {};
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string name = mailBaseName(mailTrim(a));
    std::string lower = rt::lower(name);
    bool pdf = lower.size() > 4 && lower.compare(lower.size() - 4, 4, ".pdf") == 0;
    o << "--" << boundary << "\r\n";
    o << "Content-Type: " << (pdf ? "application/pdf" : "application/octet-stream") << "; name=\""
      << mailHeaderText(name) << "\"\r\n";
    o << "Content-Transfer-Encoding: base64\r\n";
    o << "Content-Disposition: attachment; filename=\"" << mailHeaderText(name) << "\"\r\n\r\n";
    o << mailBase64(bytes, true);
  }
  o << "--" << boundary << "--\r\n";
  return o.str();
}

namespace {

std::mutex g_mailCaMutex;
std::string g_mailCaFile;

std::string mailCaFile() {
  std::lock_guard lk(g_mailCaMutex);
  return g_mailCaFile;
}

// Keeps the server's last answer line ("535 5.7.8 ...") of a transfer.
int mailDebug(CURL*, curl_infotype type, char* data, size_t size, void* user) {
  if (type != CURLINFO_HEADER_IN) return 0;
  std::string line(data, size);
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
  if (!line.empty()) *static_cast<std::string*>(user) = line;
  return 0;
}

// One message over the handle (made when null, reset and reused after, so that its connection to
// the same server is used again).
int mailProgress(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return stop && static_cast<const std::atomic<bool>*>(stop)->load() ? 1 : 0;
}

bool mailTransfer(CURL*& c, const MailServer& server, const MailMessage& m, std::string& error,
                  const std::atomic<bool>* stop = nullptr) {
  error.clear();
  if (server.host.empty()) {
    error = "No mail server is set up (section \"Email\", key \"Server\").";
    return false;
  }
  std::vector<std::string> to = mailRecipients(m.to);
  if (to.empty()) {
    error = "The message has no recipient.";
    return false;
  }
  std::string text = buildMailMessage(m, error);
  if (!error.empty()) return false;

  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  if (!c) c = curl_easy_init();
  else curl_easy_reset(c);
  if (!c) {
    error = "The mail transfer could not be started.";
    return false;
  }
  std::string url = std::string(server.ssl ? "smtps://" : "smtp://") + server.host + ":" + std::to_string(server.port);
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  if (server.tls) curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
  const std::string ca = mailCaFile();
  if (!ca.empty()) curl_easy_setopt(c, CURLOPT_CAINFO, ca.c_str());
  if (!server.user.empty()) {
    curl_easy_setopt(c, CURLOPT_USERNAME, server.user.c_str());
    curl_easy_setopt(c, CURLOPT_PASSWORD, server.password.c_str());
  }
  std::string from = "<" + mailTrim(m.from.empty() ? server.user : m.from) + ">";
  curl_easy_setopt(c, CURLOPT_MAIL_FROM, from.c_str());
  curl_slist* rcpt = nullptr;
  for (const std::string& r : to) rcpt = curl_slist_append(rcpt, ("<" + r + ">").c_str());
  curl_easy_setopt(c, CURLOPT_MAIL_RCPT, rcpt);
  MailUpload up{&text};
  curl_easy_setopt(c, CURLOPT_READFUNCTION, mailRead);
  curl_easy_setopt(c, CURLOPT_READDATA, &up);
  curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, server.timeoutSeconds);
  curl_easy_setopt(c, CURLOPT_TIMEOUT, server.timeoutSeconds * 5);
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  // A sender being stopped ends the transfer at once, whatever the server does.
  curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, mailProgress);
  curl_easy_setopt(c, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(stop));
  std::string lastAnswer;
  curl_easy_setopt(c, CURLOPT_DEBUGFUNCTION, mailDebug);
  curl_easy_setopt(c, CURLOPT_DEBUGDATA, &lastAnswer);
  curl_easy_setopt(c, CURLOPT_VERBOSE, 1L);
  char errbuf[CURL_ERROR_SIZE] = {0};
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errbuf);
  CURLcode rc = curl_easy_perform(c);
  if (rc != CURLE_OK) {
    const std::string why = errbuf[0] ? std::string(errbuf) : std::string(curl_easy_strerror(rc));
    // The server's refusal says more than the transfer's error; a connection that broke has none.
    const bool refusal = !lastAnswer.empty() && (lastAnswer[0] == '4' || lastAnswer[0] == '5');
    error = refusal ? lastAnswer + " (" + why + ")" : why;
  }
  curl_slist_free_all(rcpt);
  curl_easy_setopt(c, CURLOPT_DEBUGDATA, nullptr);
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, nullptr);
  return rc == CURLE_OK;
}

}  // namespace

void setMailCaFile(std::string file) {
  std::lock_guard lk(g_mailCaMutex);
  g_mailCaFile = std::move(file);
}

bool sendMail(const MailServer& server, const MailMessage& m, std::string& error) {
  CURL* c = nullptr;
  const bool ok = mailTransfer(c, server, m, error);
  if (c) curl_easy_cleanup(c);
  return ok;
}

void MailSender::Send(const MailServer& server, const MailMessage& m, long tag) {
  std::lock_guard lk(m_);
  if (stop_) return;
  queue_.push_back(Job{server, m, tag});
  if (!thread_.joinable()) thread_ = std::thread([this] { Work(); });
  cv_.notify_one();
}

std::size_t MailSender::Pending() const {
  std::lock_guard lk(m_);
  return queue_.size() + inTransfer_ + done_.size();
}

std::vector<MailSender::Outcome> MailSender::TakeFinished() {
  std::lock_guard lk(m_);
  std::vector<Outcome> out;
  out.swap(done_);
  return out;
}

void MailSender::Kill() {
  {
    std::lock_guard lk(m_);
    stop_ = true;
    abort_ = true;
    queue_.clear();
    cv_.notify_all();
  }
  if (thread_.joinable()) thread_.join();
}

void MailSender::Work() {
  CURL* c = nullptr;
  for (;;) {
    Job job;
    {
      std::unique_lock lk(m_);
      cv_.wait(lk, [&] { return stop_ || !queue_.empty(); });
      if (stop_) break;
      job = std::move(queue_.front());
      queue_.pop_front();
      ++inTransfer_;
    }
    Outcome o;
    o.tag = job.tag;
    o.sent = mailTransfer(c, job.server, job.message, o.error, &abort_);
    o.message = std::move(job.message);
    {
      std::lock_guard lk(m_);
      --inTransfer_;
      done_.push_back(std::move(o));
    }
    if (onFinished) onFinished();
  }
  if (c) curl_easy_cleanup(c);
}

}  // namespace data
