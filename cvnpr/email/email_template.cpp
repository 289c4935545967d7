// The payment-notice template: its six parts kept as NOTES rows, the merge fields and how they are
// filled, and the form that edits the parts with a live sample.
#include <string>
#include <vector>

#include "cvnpr/email/email.h"
#include "cvnpr/frame/window_frame.h"
#include "platform/data/globals.h"
#include "platform/data/tables/suite.h"
#include "platform/framework/file_manager.h"
#include "platform/framework/queue_list.h"
#include "platform/rt/datetime.h"
#include "platform/rt/picture.h"
#include "platform/rt/strings.h"
#include "platform/ui/message.h"
#include "platform/ui/rtbind.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnprcheck_email);

namespace cvnpr {
namespace {

const EmailTemplatePart kTplParts[6] = {
    {"Greeting", "Greeting:", 100, "To whom it may concern:"},
    {"Message1", "Message Before Detail:", 500,
     "This email is to inform you that {VendorName} has been issued a payment in the amount of {PayAmount} by "
     "{PayMethod} dated {PayDate}.\r\nThis payment covers the following invoice(s):"},
    {"TradeDetail", "Trade Invoice Detail:", 500, "Invoice #{InvoiceNumber} dated {InvoiceDate} - {InvoiceAmount}"},
    {"SubDetail", "Subcontract Invoice Detail:", 500, "Invoice #{InvoiceNumber} dated {InvoiceDate} - {InvoiceAmount}"},
    {"Message2", "Message After Detaill:", 500, "If you have any questions, please contact us."},
    {"Message3", "Signature:", 500, "Regards,\r\n{CompanyName}"},
};

std::string tplDate(long day) { return rt::trim(rt::format(static_cast<long long>(day), "@d01")); }

bool tplFind(const char* key) {
  db::clear(NOTE.file());
  NOTE.Filename = "APEmail";
  NOTE.EntityID = key;
  return db::set(NOTE.KEYENTITYID, NOTE.KEYENTITYID) && db::next(NOTE.file()) &&
         NOTE.Filename.clip() == "APEmail" && NOTE.EntityID.clip() == key;
}

}  // namespace

const EmailTemplatePart* EmailTemplateParts() { return kTplParts; }

EmailTemplate EmailTemplateDefaults() {
  EmailTemplate t;
  for (int i = 0; i < 6; ++i) t.part[i] = kTplParts[i].byDefault;
  return t;
}

EmailTemplate ReadEmailTemplate() {
  fw::access(NOTE.file()).Open();
  EmailTemplate t = EmailTemplateDefaults();
  for (int i = 0; i < 6; ++i)
    if (tplFind(kTplParts[i].key)) t.part[i] = NOTE.Note.clip().substr(0, kTplParts[i].length);
  fw::access(NOTE.file()).Close();
  return t;
}

bool SaveEmailTemplate(const EmailTemplate& t) {
  fw::access(NOTE.file()).Open();
  bool ok = true;
  for (int i = 0; i < 6; ++i) {
    const std::string text = t.part[i].substr(0, kTplParts[i].length);
    if (tplFind(kTplParts[i].key)) {
      NOTE.Note = text;
      if (!db::put(NOTE.file())) {
        ui::Message(rt::clip(rt::error()) + " Saving Notes", "", ui::Icon::None, ui::Button::Ok);
        ok = false;
      }
      continue;
    }
    db::clear(NOTE.file());
    fw::access(NOTE.file()).PrimeRecord(false);
    NOTE.Filename = "APEmail";
    NOTE.EntityID = kTplParts[i].key;
    NOTE.Note = text;
    // A part that cannot be added is said too: the template would silently keep its old text.
    if (!db::add(NOTE.file())) {
      ui::Message(rt::clip(rt::error()) + " Saving Notes", "", ui::Icon::None, ui::Button::Ok);
      ok = false;
    }
  }
  fw::access(NOTE.file()).Close();
  return ok;
}

std::vector<EmailPlaceholder>& EmailPlaceholders() {
  static std::vector<EmailPlaceholder> table;
  return table;
}

void BuildEmailPlaceholders() {
  const long today = rt::today();
  EmailPlaceholders() = {
      {"Contact Name", "{ContactName}", "Jordan"},
      {"Vendor Name", "{VendorName}", "ABC Supply Company"},
      {"Payment Method", "{PayMethod}", "check number 551487"},
      {"Payment Amount", "{PayAmount}", "$2,500.00"},
      {"Payment Date", "{PayDate}", tplDate(today)},
      {"Invoice Number", "{InvoiceNumber}", "885472"},
      {"Invoice Date", "{InvoiceDate}", tplDate(today - 15)},
      {"Invoice Amount", "{InvoiceAmount}", "$1,250.00"},
      {"Company Name", "{CompanyName}", COMPANYNAME.clip()},
  };
}

std::vector<std::string> EmailSampleValues() {
  std::vector<std::string> v;
  for (const EmailPlaceholder& p : EmailPlaceholders()) v.push_back(p.sample);
  return v;
}

std::string FillEmailPlaceholders(std::string text, const std::vector<std::string>& values) {
  const std::vector<EmailPlaceholder>& table = EmailPlaceholders();
  for (std::size_t i = 0; i < table.size() && i < values.size(); ++i) {
    const std::string code = rt::clip(table[i].code);
    const std::string value = rt::clip(values[i]).substr(0, 50);
    if (code.empty()) continue;
    // The search goes on after the value put in, so a value holding its own code ends.
    for (std::size_t at = text.find(code); at != std::string::npos; at = text.find(code, at + value.size()))
      text = text.substr(0, at) + value + text.substr(at + code.size(), 500);
  }
  return text;
}

std::string EmailTemplateSample(const EmailTemplate& t) {
  const std::vector<std::string> v = EmailSampleValues();
  std::string s = rt::clip(FillEmailPlaceholders(t.part[0], v));
  s += "\r\n\r\n" + FillEmailPlaceholders(t.part[1], v);
  s = rt::clip(s) + "\r\n\r\n" + FillEmailPlaceholders(t.part[2], v);
  s = rt::clip(s) + "\r\n" + FillEmailPlaceholders(t.part[3], v);
  s = rt::clip(s) + "\r\n\r\n" + FillEmailPlaceholders(t.part[4], v);
  s = rt::clip(s) + "\r\n\r\n" + FillEmailPlaceholders(t.part[5], v);
  return s.substr(0, 2000);
}

unsigned char& TemplateSaved() {
  static unsigned char saved = 0;
  return saved;
}

namespace {

const char* const kTplUses[6] = {"?LOC:Greeting", "?LOC:Message1", "?LOC:TradeDetail",
                                 "?LOC:SubDetail", "?LOC:Message2", "?LOC:Message3"};

class EmailTemplateForm : public FramedWindow {
 public:
  EmailTemplateForm()
      : FramedWindow(fw::WindowDesc{.procedure = "UpdateEmailStandardMessage", .files = {&NOTE.file()}, .ok = "",
                                    .cancel = "?Cancel"}) {}

  EmailTemplate t = ReadEmailTemplate();
  std::string Sample;
  int current = -1;   // the part that last had the focus
  fw::QueueListClass fields;
  int fFields = 0;

  int Init() override {
    SetWindow(ui::loadWindow(cvnprcheck_email_templates(), "UPDATEEMAILSTANDARDMESSAGE$WINDOW"));
    ui::Window& w = W();
    for (int i = 0; i < 6; ++i) w.bindUse(kTplUses[i], ui::bind(t.part[i]));
    w.bindUse("?Sample", ui::bind(Sample));
    fFields = w.feq("?MergeFields");
    fields.Init(*this, fFields);
    const int rc = FramedWindow::Init();
    if (rc != fw::Level::Benign) return rc;
    w.procedure = "UpdateEmailStandardMessage";
    // The merge fields are there whichever window opened the form.
    if (EmailPlaceholders().empty()) BuildEmailPlaceholders();
    long n = 0;
    for (const EmailPlaceholder& p : EmailPlaceholders()) {
      fw::QueueRow& r = fields.Add();
      r.id = ++n;
      r.fields = {p.name};
    }
    fields.Display();
    ShowSample();
    frame.Open(*this, {fFields, w.feq("?OK")});
    return rc;
  }

  void ShowSample() {
    Sample = EmailTemplateSample(t);
    W().display(W().feq("?Sample"));
  }

  int PartOf(int feq) {
    for (int i = 0; i < 6; ++i)
      if (feq == W().feq(kTplUses[i])) return i;
    return -1;
  }

  // The chosen merge field goes into the current part in place of its selection (at its cursor).
  void InsertField() {
    const long i = fields.CurrentId() - 1;
    if (current < 0 || i < 0 || i >= static_cast<long>(EmailPlaceholders().size())) return;
    ui::Window& w = W();
    const int f = w.feq(kTplUses[current]);
    w.update(f);
    std::string& part = t.part[current];
    // selStart is 1-based (0: the cursor is not known, the field goes at the end); selEnd 0: no selection.
    const long start = w[f].selStart, end = w[f].selEnd;
    std::size_t from = start > 0 ? static_cast<std::size_t>(start - 1) : part.size();
    if (from > part.size()) from = part.size();
    std::size_t to = end >= start && end > 0 ? static_cast<std::size_t>(end) : from;
    if (to > part.size()) to = part.size();
    part = (part.substr(0, from) + EmailPlaceholders()[static_cast<std::size_t>(i)].code + part.substr(to))
               .substr(0, kTplParts[current].length);
    w.display(f);
    ShowSample();
  }

  int TakeSelected() override {
    const int p = PartOf(Field());
    if (p >= 0) current = p;
    return FramedWindow::TakeSelected();
  }

  int TakeNewSelection() override {
    const int rc = FramedWindow::TakeNewSelection();
    if (Field() == fFields) InsertField();
    return rc;
  }

  int TakeAccepted() override {
    ui::Window& w = W();
    const int f = Field();
    if (PartOf(f) >= 0) {
      Update();
      ShowSample();
      return FramedWindow::TakeAccepted();
    }
    if (f == w.feq("?RestoreDefault")) {
      t = EmailTemplateDefaults();
      w.display();
      ShowSample();
      return fw::Level::Notify;
    }
    if (f == w.feq("?OK")) {
      Update();
      SaveEmailTemplate(t);
      TemplateSaved() = 1;
      SetResponse(fw::RequestCompleted);
      return fw::Level::Notify;
    }
    return FramedWindow::TakeAccepted();
  }
};

}  // namespace

void UpdateEmailStandardMessage() {
  EmailTemplateForm f;
  f.Run();
}

}  // namespace cvnpr
