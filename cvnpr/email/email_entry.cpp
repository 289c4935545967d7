// The form of one row of the e-mail queue (UpdatePREmailQ): the payee's address, the tag and, when
// messages are kept per row, the row's message.
#include <string>
#include <vector>

#include "cvnpr/email/email.h"
#include "cvnpr/frame/window_frame.h"
#include "platform/data/globals.h"
#include "platform/rt/strings.h"
#include "platform/ui/message.h"
#include "platform/ui/rtbind.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnprcheck_email);

namespace cvnpr {
namespace {

class EmailEntryForm : public FramedWindow {
 public:
  EmailEntryForm()
      : FramedWindow(fw::WindowDesc{.procedure = "UpdatePREmailQ", .files = {}, .ok = "", .cancel = "?Cancel"}) {}

  EmailQueueRow row = EmailQueueBuffer().row;
  long tagged = 0;
  std::string standardText = EmailChoices().EmailMessageText;

  int Init() override {
    SetWindow(ui::loadWindow(cvnprcheck_email_templates(), "UPDATEPREMAILQ$WINDOW"));
    ui::Window& w = W();
    tagged = row.EQOK;
    w.bindUse("?EQEmployeeName", ui::bind(row.EQEMPLOYEENAME));
    w.bindUse("?EQAddress", ui::bind(row.EQADDRESS));
    w.bindUse("?EQOK", ui::bind(tagged));
    w.bindUse("?EQEmailMessageText", ui::bind(row.EQEMAILMESSAGETEXT));
    w.bindUse("?StandardMessageText", ui::bind(standardText));
    const int rc = FramedWindow::Init();
    if (rc != fw::Level::Benign) return rc;
    w.procedure = "UpdatePREmailQ";
    const bool own = EmailChoices().MessageType != 0;
    w.setHide(w.feq("?EQEmailMessageText"), !own);
    w.setHide(w.feq("?StandardMessageText"), own);
    // A vendor's row: its name, and no tag to change here.
    if (rt::clip(REPORTFILTER.clip()) == "APChecks") {
      w[w.feq("?NamePrompt")].text = "Vendor Name";
      w.setHide(w.feq("?EQOK"), true);
      w.icon = "~AP.ico";
    }
    w.display();
    frame.Open(*this, {w.feq("?OK")});
    return rc;
  }

  void Ok() {
    ui::Window& w = W();
    Update();
    const int address = w.feq("?EQAddress");
    if (!rt::clip(row.EQADDRESS).empty()) {
      if (!EmailAddressValid(row.EQADDRESS)) {
        row.EQPROBLEM = "Invalid";
        ui::Message("Please enter a valid email address.", "Invalid Email Address", ui::Icon::Information,
                    ui::Button::Ok);
        w.select(address);
        return;
      }
      row.EQPROBLEM = "Valid";
    }
    if (tagged == 1 && (rt::clip(row.EQADDRESS).empty() || row.EQPROBLEM == "Invalid")) {
      ui::Message("Email cannot be sent without a valid email address.", "Cannot sent email", ui::Icon::Information,
                  ui::Button::Ok);
      w.select(address);
      return;
    }
    row.EQOK = static_cast<std::uint8_t>(tagged == 1);
    row.EQOK_FLAG = row.EQOK ? 2 : 1;
    row.EQEMAILMESSAGETEXT = row.EQEMAILMESSAGETEXT.substr(0, 3000);
    EmailQueueBufferState& buffer = EmailQueueBuffer();
    buffer.row = row;
    std::vector<EmailQueueRow>& q = PaycheckRun().EmailQueue;
    if (buffer.index >= 0 && buffer.index < static_cast<long>(q.size())) q[static_cast<std::size_t>(buffer.index)] = row;
    SetResponse(fw::RequestCompleted);
  }

  int TakeAccepted() override {
    if (Field() == W().feq("?OK")) {
      Ok();
      return fw::Level::Notify;
    }
    return FramedWindow::TakeAccepted();
  }
};

}  // namespace

void UpdatePREmailQ() {
  EmailEntryForm f;
  f.Run();
}

}  // namespace cvnpr
