#include "platform/suite/pickers.h"

#include "platform/data/tables.h"
#include "platform/data/globals.h"
#include "platform/framework/browse.h"
#include "platform/framework/queue_list.h"
#include "platform/ui/message.h"
#include "platform/ui/template.h"

CVN_WINDOW_TEMPLATES(suite_pickers, "platform$pickers", R"TPL(
# The sibling modules' generic picker: a code and its description (the columns are the table's).
window SIBLINGPICKER "Select" at(0,0,260,200) font("Segoe UI",9) resize alrt(F7)
  list at(4,4,252,170) use(?List) vscroll format("60L(2)|M~Code~@s12@180L(2)|M~Description~@s40@")
  button "&Select" at(4,180,50,16) use(?Select)
  button "Close" at(206,180,50,16) use(?Close) std(close)
end

# The same list as a window of its own, with the table's form behind Insert, Change and Delete.
window SIBLINGLIST "Select" at(0,0,260,200) font("Segoe UI",9) resize alrt(F7,Insert)
  list at(4,4,252,170) use(?List) vscroll format("60L(2)|M~Code~@s12@180L(2)|M~Description~@s40@")
  button "&Select" at(4,180,44,16) use(?Select)
  button "&Insert" at(52,180,44,16) use(?Insert)
  button "&Change" at(100,180,44,16) use(?Change)
  button "&Delete" at(148,180,44,16) use(?Delete)
  button "Close" at(206,180,50,16) use(?Close) std(close)
end

# The jobs whose names begin with a typed text (SELECTJOBBYNAME).
window SELECTJOBBYNAME "Select a Job" at(0,0,220,130) font("Segoe UI",9)
  list at(4,4,212,104) use(?List) format("200L(2)|M~Job~@s60@")
  button "&Select" at(4,112,50,14) use(?Select) default
  button "Close" at(166,112,50,14) use(?Close)
end
)TPL")

namespace suite {

namespace {

// The list format of a picker's columns.
std::string pickerFormat(const SiblingPicker& p) {
  auto column = [](int width, char justify, const std::string& header, const std::string& picture) {
    return std::to_string(width) + justify + "(2)|M~" + header + "~" + picture + "@";
  };
  std::string f = column(p.codeWidth, 'L', p.codeHeader, p.codePicture.empty() ? "@s12" : p.codePicture) +
                  column(p.textWidth, 'L', p.textHeader, "@s40");
  for (const SiblingColumn& c : p.more) f += column(c.width, c.justify, c.header, c.picture);
  return f;
}

void runPicker(const SiblingPicker& p, const std::string& rangeField, std::function<std::string()> rangeLimit) {
  (void)suite_pickers_templates();
  fw::WindowDesc d;
  d.procedure = p.procedure;
  d.templateFile = "platform$pickers";
  d.label = p.update ? "SIBLINGLIST" : "SIBLINGPICKER";
  d.ok.clear();
  d.cancel.clear();
  d.files = {p.table};
  if (p.update) d.procedures[1] = p.update;
  struct PickerWindow : fw::WindowManager {
    using fw::WindowManager::WindowManager;
    const SiblingPicker* picker = nullptr;
    std::string rangeField;
    std::function<std::string()> rangeLimit;
    std::unique_ptr<fw::BrowseClass> list;
    int Init() override {
      // The code the caller left in the buffer is where the list opens.
      std::vector<unsigned char> callerRow(picker->table->record(), picker->table->record() + picker->table->recordSize());
      const bool picking = GLOBALREQUEST == fw::SelectRecord;
      int rc = WindowManager::Init();
      if (rc != fw::Level::Benign) return rc;
      ui::Window& w = W();
      w.caption = picking || picker->listCaption.empty() ? picker->caption : picker->listCaption;
      list = std::make_unique<fw::BrowseClass>(
          *this, *picker->table, fw::BrowseDesc{.updateProcedure = picker->update ? 1 : 0, .stripe = true});
      list->AddSortOrder(picker->key);
      list->AddLocator(std::make_unique<fw::StepLocatorClass>("", picker->codeField));
      list->AddField(picker->codeField);
      if (picker->textValue) list->AddField(rt::Ref::closure([this] { return rt::Value(picker->textValue()); }));
      else list->AddField(picker->textField);
      for (const SiblingColumn& c : picker->more) {
        if (c.value) list->AddField(rt::Ref::closure([&c] { return rt::Value(c.value()); }));
        else list->AddField(c.field);
      }
      if (!rangeField.empty() && rangeLimit)
        list->AddRange(rangeField, rt::Ref::closure([this] { return rt::Value(rangeLimit()); }));
      list->Init();
      // Browsing, the update buttons take the hidden Select button's place.
      if (picker->update && !picking)
        for (const char* use : {"?Insert", "?Change", "?Delete"})
          if (const int b = w.feq(use)) w[b].x -= 48;
      // A list opened from the menus opens at its top; a picker on the caller's row.
      if (picker->update && !picking) {
        list->ResetFromFile();
      } else {
        std::copy(callerRow.begin(), callerRow.end(), picker->table->record());
        list->ResetFromBuffer();
      }
      w.setFocus(list->ListControl);
      return rc;
    }
    // The table's columns, the window as wide as they need: before it opens, so that this is the width
    // it is designed with and a place kept narrower (before the columns were there, or dragged so)
    // never leaves the last columns and their headings beyond its edge.
    void Open() override {
      ui::Window& w = W();
      ui::Control& lc = w[w.feq("?List")];
      lc.format = ui::ListFormat::parse(pickerFormat(*picker));
      long width = 16 + picker->codeWidth + picker->textWidth;
      for (const SiblingColumn& c : picker->more) width += c.width;
      if (width > lc.width) {
        const long grow = width - lc.width;
        lc.width = width;
        w.width += grow;
        if (const int close = w.feq("?Close")) w[close].x += grow;
      }
      WindowManager::Open();
    }
    int TakeAccepted() override {
      const int f = Field();
      if (f && list && (f == list->InsertControl || f == list->ChangeControl || f == list->DeleteControl) &&
          picker->refusal) {
        if (const std::string why = picker->refusal(); !why.empty()) {
          ui::Beep(ui::Sound::Exclamation);
          ui::Message(why, "Access Denied", ui::Icon::Exclamation);
          return fw::Level::Notify;
        }
      }
      return WindowManager::TakeAccepted();
    }
  };
  PickerWindow wm(std::move(d));
  wm.picker = &p;
  wm.rangeField = rangeField;
  wm.rangeLimit = std::move(rangeLimit);
  wm.Run();
}

}  // namespace

void RunSiblingPicker(const SiblingPicker& p, const std::string& rangeField, std::function<std::string()> rangeLimit) {
  runPicker(p, rangeField, std::move(rangeLimit));
}

}  // namespace suite

void BROWSEAPVENDOR() {
  suite::RunSiblingPicker({"BROWSEAPVENDOR", "Select a Vendor", &APV.file(), &APV.KEYVENDORID, "APV:VendorID",
                           "Vendor ID", "@n_8", "APV:Name", "Name"});
}
void BROWSEAPBATCH() {
  suite::RunSiblingPicker({"BROWSEAPBATCH", "Select an AP Invoice Batch", &APB.file(), &APB.KEYBATCHID,
                           "APB:BatchID", "Batch ID", "@n_6", "APB:Description", "Description"});
}
void SELECTAPBATCH() {
  suite::RunSiblingPicker({"SELECTAPBATCH", "Select a Batch", &APB.file(), &APB.KEYBATCHID, "APB:BatchID",
                           "Batch ID", "@n_6", "APB:Description", "Description"});
}
void BROWSEJCCODE() {
  suite::RunSiblingPicker({"BROWSEJCCODE", "Select a Cost Code", &JCD.file(), &JCD.KEYCOSTCODE, "JCD:CostCode",
                           "Cost Code", "@s10", "JCD:Description", "Description"});
}

void BROWSEARCUST() {
  suite::RunSiblingPicker({"BROWSEARCUST", "Select a Customer", &ARC.file(), &ARC.KEYCUSTOMERID, "ARC:CustomerID",
                           "Customer", "@n_8", "ARC:CustomerName", "Name"});
}

void SELECTJOBBYNAME() {
  (void)suite_pickers_templates();
  fw::WindowDesc d;
  d.procedure = "SELECTJOBBYNAME";
  d.templateFile = "platform$pickers";
  d.label = "SELECTJOBBYNAME";
  d.ok.clear();
  d.cancel.clear();
  struct JobNameWindow : fw::WindowManager {
    using fw::WindowManager::WindowManager;
    fw::QueueListClass list;
    int Init() override {
      const int rc = WindowManager::Init();
      if (rc != fw::Level::Benign) return rc;
      // near the entry the job was typed in: x in the whole part, y in thousandths
      const double at = GLO.INCREMENT;
      if (at > 0) {
        W().x = static_cast<long>(at);
        W().y = static_cast<long>((at - static_cast<double>(W().x)) * 1000.0 + 0.5);
      }
      list.Init(*this, Feq("?List"));
      for (long i = 1; i <= RXQUEUE.records(); ++i) {
        fw::QueueRow& r = list.Add();
        r.fields = {RXQUEUE.row(i).Text.clip()};
        r.id = i;
      }
      list.Display();
      if (list.Records() > 0) list.SelectRow(1);
      W().setFocus(Feq("?List"));
      return rc;
    }
    int TakeAccepted() override {
      const int f = Field();
      if (f == Feq("?Select")) {
        if (const fw::QueueRow* r = list.Current(); r && !r->fields.empty()) {
          RXQUEUE->Text = r->fields[0];
          SetResponse(fw::RequestCompleted);
        }
        return fw::Level::Notify;
      }
      if (f == Feq("?Close")) {
        RXQUEUE->Text = "";
        SetResponse(fw::RequestCancelled);
        return fw::Level::Notify;
      }
      return WindowManager::TakeAccepted();
    }
  };
  RXQUEUE->Text = "";
  JobNameWindow wm(std::move(d));
  wm.Run();
  if (GLOBALRESPONSE != fw::RequestCompleted) RXQUEUE->Text = "";
}
