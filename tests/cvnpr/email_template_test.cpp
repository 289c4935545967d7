// The payment-notice template: its parts kept as notes with their defaults, the merge fields filled
// in, and the form that inserts merge fields and saves or discards the parts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "cvnpr/email/email.h"
#include "platform/data/globals.h"
#include "platform/data/tables/suite.h"
#include "platform/ui/headless.h"
#include "tests/fixtures/company.h"

namespace {

class EmailTemplateTest : public ::testing::Test {
 protected:
  testfx::Company co;
  void SetUp() override {
    ASSERT_TRUE(co.ok());
    data::resetGlobals();
    COMPANYNAME = "Tessaly Builders";
    ASSERT_TRUE(co.open(NOTE.file()));
    cvnpr::BuildEmailPlaceholders();
    cvnpr::TemplateSaved() = 0;
  }
  void TearDown() override {
    cvnpr::EmailPlaceholders().clear();
    data::resetGlobals();
  }
  static std::string stored(const char* key) {
    NOTE.Filename = "APEmail";
    NOTE.EntityID = key;
    if (!db::set(NOTE.KEYENTITYID, NOTE.KEYENTITYID) || !db::next(NOTE.file()) || NOTE.EntityID.clip() != key)
      return "(none)";
    return NOTE.Note.clip();
  }
};

TEST_F(EmailTemplateTest, MergeFieldsAreFilledInTableOrder) {
  std::vector<std::string> v = cvnpr::EmailSampleValues();
  ASSERT_EQ(v.size(), 9u);
  v[1] = "Acme {VendorName} Inc";   // a value holding its own code is put in once
  struct Case {
    const char* text;
    const char* filled;
  };
  const Case cases[] = {
      {"", ""},
      {"{VendorName} and {VendorName}", "Acme {VendorName} Inc and Acme {VendorName} Inc"},
      {"Paid {PayAmount} by {PayMethod}", "Paid $2,500.00 by check number 551487"},
      {"{Unknown} stays", "{Unknown} stays"},
      {"{CompanyName}", "Tessaly Builders"},
  };
  for (const Case& c : cases) EXPECT_EQ(cvnpr::FillEmailPlaceholders(c.text, v), c.filled) << c.text;
  // With no rows stored the defaults make the sample.
  const std::string sample = cvnpr::EmailTemplateSample(cvnpr::ReadEmailTemplate());
  EXPECT_EQ(sample.rfind("To whom it may concern:\r\n\r\nThis email is to inform you that ABC Supply Company "
                         "has been issued a payment in the amount of $2,500.00 by check number 551487",
                         0),
            0u)
      << sample;
  EXPECT_NE(sample.find("\r\n\r\nRegards,\r\nTessaly Builders"), std::string::npos) << sample;
}

// Merge fields go into the part that last had the focus; OK saves the parts as notes (a second save
// changes the rows in place); Restore Default Message and Cancel leave what is stored alone.
class EmailTemplateForm : public EmailTemplateTest, public ::testing::WithParamInterface<ui::Script::Mode> {};

TEST_P(EmailTemplateForm, InsertsMergeFieldsAndSavesOrDiscards) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const std::string picture = (std::filesystem::current_path() / "cvn_email_template.png").string();
  ui::Script s(GetParam());
  s.on("UpdateEmailStandardMessage").snapshot(picture).type("?LOC:Greeting", "Hello ").press("?LOC:Greeting")
      .choose("?MergeFields", 2).expect("?LOC:Greeting", "Hello{VendorName}").press("&OK");
  s.run([] { cvnpr::UpdateEmailStandardMessage(); });
  EXPECT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(cvnpr::TemplateSaved(), 1);
  EXPECT_EQ(stored("Greeting"), "Hello{VendorName}");
  EXPECT_EQ(stored("Message2"), "If you have any questions, please contact us.");
  EXPECT_EQ(db::records(NOTE.file()), 6u);

  cvnpr::TemplateSaved() = 0;
  ui::Script again(GetParam());
  again.on("UpdateEmailStandardMessage").press("Restore Default Message").expect("?LOC:Greeting", "To whom it may concern:")
      .press("Cancel");
  again.run([] { cvnpr::UpdateEmailStandardMessage(); });
  EXPECT_TRUE(again.ok()) << again.failure();
  EXPECT_EQ(cvnpr::TemplateSaved(), 0);
  EXPECT_EQ(stored("Greeting"), "Hello{VendorName}");

  cvnpr::EmailTemplate t = cvnpr::ReadEmailTemplate();
  EXPECT_EQ(t.part[0], "Hello{VendorName}");
  t.part[0] = "Dear {ContactName},";
  ASSERT_TRUE(cvnpr::SaveEmailTemplate(t));
  EXPECT_EQ(db::records(NOTE.file()), 6u);
  EXPECT_EQ(stored("Greeting"), "Dear {ContactName},");
}

INSTANTIATE_TEST_SUITE_P(Modes, EmailTemplateForm, ::testing::Values(ui::Script::Mode::Headless, ui::Script::Mode::Qt),
                         [](const auto& info) { return info.param == ui::Script::Mode::Qt ? "Qt" : "Headless"; });

}  // namespace
