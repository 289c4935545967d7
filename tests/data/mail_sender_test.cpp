// The mail sender against a real SMTP server on the loopback address: STARTTLS with a login, a
// refused login, a connection dropped mid-message, an attachment that vanished.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/data/mail.h"
#include "tests/cvnpr/smtp_sink.h"
#include "tests/fixtures/smtp_server.h"
#include "tests/fixtures/test_folder.h"

namespace {

// Waits until the sender has finished n messages (a minute at most) and takes their outcomes.
std::vector<data::MailSender::Outcome> mailOutcomes(data::MailSender& s, std::size_t n) {
  std::vector<data::MailSender::Outcome> out;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (out.size() < n && std::chrono::steady_clock::now() < until) {
    for (auto& o : s.TakeFinished()) out.push_back(std::move(o));
    if (out.size() < n) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return out;
}

struct MailFiles {
  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              ("cvn-mail-" + std::to_string(::getpid()));
  MailFiles() { std::filesystem::create_directories(dir); }
  ~MailFiles() {
    std::error_code ec;
    testfx::RemoveTestFolder(dir);
    data::setMailCaFile("");
  }
  std::string write(const std::string& name, const std::string& bytes) {
    std::ofstream(dir / name, std::ios::binary) << bytes;
    return (dir / name).string();
  }
};

data::MailMessage mailTo(const std::string& to, const std::string& subject, std::vector<std::string> files = {}) {
  return {.from = "office@example.com", .fromName = "Office", .to = to, .toName = "Ann Lee", .subject = subject,
          .body = "Your voucher is attached.", .attachments = std::move(files)};
}

}  // namespace

TEST(MailSender, SendsOverStartTlsWithALoginAndTheServerReadsBackEachAttachment) {
  testfx::SmtpServer server({.tls = true, .user = "pay", .password = "s3cret"});
  ASSERT_TRUE(server.ready()) << server.failure();
  MailFiles files;
  data::setMailCaFile(server.caFile());
  const std::string pdf1 = files.write("Voucher #DD500.pdf", std::string("%PDF-1.4\n\x01\x02\xff binary", 20));
  const std::string pdf2 = files.write("Voucher #DD501.pdf", "%PDF-1.4\nsecond");
  data::MailServer s{.host = "127.0.0.1", .port = server.port(), .user = "pay", .password = "s3cret", .tls = true};
  data::MailSender sender;
  sender.Send(s, mailTo("ann@example.com", "Voucher one", {pdf1}), 1);
  sender.Send(s, mailTo("bob@example.com", "Voucher two", {pdf2}), 2);
  auto done = mailOutcomes(sender, 2);
  ASSERT_EQ(done.size(), 2u);
  for (const auto& o : done) EXPECT_TRUE(o.sent) << o.error;
  EXPECT_EQ(sender.Pending(), 0u);
  auto got = server.waitForMessages(2);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].mailFrom, "office@example.com");
  EXPECT_EQ(got[0].rcptTo, std::vector<std::string>{"ann@example.com"});
  EXPECT_EQ(got[0].subject, "Voucher one");
  EXPECT_EQ(got[0].to, "Ann Lee <ann@example.com>");
  EXPECT_NE(got[0].body.find("Your voucher is attached."), std::string::npos);
  EXPECT_EQ(got[0].attachments["Voucher #DD500.pdf"], std::string("%PDF-1.4\n\x01\x02\xff binary", 20));
  EXPECT_EQ(got[1].attachments["Voucher #DD501.pdf"], "%PDF-1.4\nsecond");
}

TEST(MailSender, FailuresComeBackWithTheServersAnswerAndNothingIsCountedAsSent) {
  testfx::SmtpServer server({.tls = true, .user = "pay", .password = "s3cret"});
  ASSERT_TRUE(server.ready()) << server.failure();
  MailFiles files;
  data::setMailCaFile(server.caFile());
  const std::string gone = files.write("Voucher #1.pdf", "%PDF");
  std::filesystem::remove(gone);
  data::MailServer wrong{.host = "127.0.0.1", .port = server.port(), .user = "pay", .password = "nope", .tls = true};
  data::MailServer right = wrong;
  right.password = "s3cret";
  data::MailSender sender;
  sender.Send(wrong, mailTo("ann@example.com", "Refused"), 1);
  sender.Send(right, mailTo("ann@example.com", "Vanished", {gone}), 2);
  sender.Send(right, mailTo("ann@example.com", "Goes"), 3);
  auto done = mailOutcomes(sender, 3);
  ASSERT_EQ(done.size(), 3u);
  EXPECT_FALSE(done[0].sent);
  EXPECT_EQ(done[0].error.rfind("535", 0), 0u) << done[0].error;   // the server's own answer first
  EXPECT_FALSE(done[1].sent);
  EXPECT_NE(done[1].error.find("The attachment cannot be read"), std::string::npos) << done[1].error;
  EXPECT_TRUE(done[2].sent) << done[2].error;
  auto got = server.waitForMessages(1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].subject, "Goes");
}

TEST(MailSender, AConnectionDroppedMidMessageIsAFailureAndTheNextMessageStillGoes) {
  testfx::SmtpSink sink;
  sink.dropDuringData();
  data::MailServer s;
  s.host = "127.0.0.1";
  s.port = sink.port();
  data::MailSender sender;
  sender.Send(s, mailTo("ann@example.com", "Dropped"), 1);
  sender.Send(s, mailTo("ann@example.com", "After"), 2);
  auto done = mailOutcomes(sender, 2);
  ASSERT_EQ(done.size(), 2u);
  EXPECT_FALSE(done[0].sent);
  EXPECT_FALSE(done[0].error.empty());
  EXPECT_TRUE(done[1].sent) << done[1].error;
  ASSERT_EQ(sink.messages().size(), 1u);
  EXPECT_NE(sink.messages()[0].find("Subject: After"), std::string::npos);
}
