#include "platform/suite/misc_services.h"

#include "platform/data/globals.h"
#include "platform/data/sendto.h"
#include "platform/data/tables.h"
#include "platform/rt/call_log.h"
#include "platform/rt/service_slot.h"
#include "platform/suite/clipboard.h"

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

void REMOVEIMAGEFILE() { suite::record({"REMOVEIMAGEFILE", IMG.FileName.clip(), IMG.RecordID}); }
