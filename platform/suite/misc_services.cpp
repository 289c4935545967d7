#include "platform/suite/misc_services.h"

#include "platform/data/globals.h"
#include "platform/framework/globals.h"
#include "platform/data/sendto.h"
#include "platform/data/tables.h"
#include "platform/rt/call_log.h"
#include "platform/rt/service_slot.h"
#include "platform/suite/attachment_store.h"
#include "platform/suite/clipboard.h"
#include "platform/ui/dialogs.h"

namespace suite {
namespace {

rt::CallLog<MiscCall>& log() {
  static rt::CallLog<MiscCall> calls;
  return calls;
}
rt::HookSlot<MiscHandler>& handler() {
  static rt::HookSlot<MiscHandler> h;
  return h;
}

// Send To of the data module copies to the process clipboard.
[[maybe_unused]] const bool kClipboardInstalled = [] {
  data::setSendToClipboard([](std::string_view text) { clipboard().setText(text); });
  return true;
}();

void record(MiscCall call) {
  log().record(call);
  if (MiscHandler h = handler().get()) h(call);
}

}  // namespace

std::vector<MiscCall> miscCalls() { return log().calls(); }

void clearMiscCalls() { log().clear(); }

MiscHandler setMiscHandler(MiscHandler h) { return handler().set(std::move(h)); }

}  // namespace suite

void BROWSEENVELOPE() { suite::record({"BROWSEENVELOPE", REPORTFILTER.clip(), 0}); }

void SENDEMAILMESSAGE() { suite::record({"SENDEMAILMESSAGE", REPORTFILTER.clip(), 0}); }

void PLAYTRAINING(std::string_view topic) { suite::record({"PLAYTRAINING", rt::clip(topic), 0}); }

void REMOVEIMAGEFILE() {
  suite::record({"REMOVEIMAGEFILE", IMG.FileName.clip(), IMG.RecordID});
  suite::RemoveStoredAttachment();   // the stored copy only; the user's original stays
}

// The employee form's services of the misc module. The map, the notes print-out and the value-list,
// notes and attachment editors are the misc module's windows; these stand-ins record the call (the
// owner in JOBFIELD and REPORTFILTER, or the row's id) and answer that nothing was changed.
void DISPLAYMAP() { suite::record({"DISPLAYMAP", JOBFIELD.clip() + " " + REPORTFILTER.clip(), 0}); }
void LIMITPRINTNOTES() { suite::record({"LIMITPRINTNOTES", JOBFIELD.clip() + " " + REPORTFILTER.clip(), 0}); }
void UPDATEDROPLIST() {
  suite::record({"UPDATEDROPLIST", REPORTFILTER.clip(), 0});
  GLOBALRESPONSE = 2;
}
void UPDATENOTES() {
  suite::record({"UPDATENOTES", std::to_string(GLOBALREQUEST), NOTE.RecordID});
  GLOBALRESPONSE = 2;
}
void UPDATEIMAGES() {
  suite::record({"UPDATEIMAGES", IMG.Caption.clip(), IMG.RecordID});
  GLOBALRESPONSE = 2;
}

void OVVIEWPRTRANS() {
  suite::record({"OVVIEWPRTRANS", PRTR.CheckNo.clip(), static_cast<unsigned long>(PRTR.TransID)});
}

void READABILITYBARS() {
  const long long given = DECIMALVARIABLE.value().toInt();
  suite::record({"READABILITYBARS", std::to_string(given), 0});
  long colour = given >= 1 ? static_cast<long>(given) : ui::ColourNone;
  if (!ui::ColorDialog("Readability Bars", colour)) return;
  DECIMALVARIABLE = rt::Decimal(colour);
}
