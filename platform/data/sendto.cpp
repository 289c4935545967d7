#include "platform/data/sendto.h"

#include <cstdio>

#include "platform/report/pagefile.h"
#include "platform/report/render.h"
#include "platform/rt/call_log.h"
#include "platform/rt/files.h"
#include "platform/rt/picture.h"
#include "platform/rt/safefiles.h"
#include "platform/rt/service_slot.h"
#include "platform/rt/strings.h"
#include "platform/ui/control.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/message.h"

namespace data {
namespace {

rt::CallLog<SendToCall>& log() {
  static rt::CallLog<SendToCall> calls;
  return calls;
}
rt::HookSlot<ClipboardWriter>& clipboardWriter() {
  static rt::HookSlot<ClipboardWriter> w;
  return w;
}

void record(SendToCall call) { log().record(std::move(call)); }

std::string trimmed(std::string s) { return rt::clip(rt::left(s)); }

// The text as printed pages: a fixed-pitch font, 60 lines a page, long lines cut at the margin.
bool printText(const std::string& title, const std::string& text, std::string& spooled, std::string& error) {
  constexpr int kLinesPerPage = 60, kLineHeight = 160, kTop = 500, kLeft = 500;
  std::vector<std::string> lines;
  for (std::size_t p = 0; p < text.size();) {
    std::size_t e = text.find("\r\n", p);
    if (e == std::string::npos) e = text.size();
    std::string line = text.substr(p, e - p);
    for (char& c : line)
      if (c == '\t') c = ' ';
    lines.push_back(std::move(line));
    p = e + 2;
  }
  report::PageList pages;
  report::PageNamer namer = report::defaultPageNamer();
  for (std::size_t first = 0; first < lines.size() || pages.empty(); first += kLinesPerPage) {
    report::Page page;
    std::uint16_t font = page.fontIndex({"Courier New", 80, 0});
    for (std::size_t i = first; i < lines.size() && i < first + kLinesPerPage; ++i) {
      report::PageItem item;
      item.kind = report::ItemKind::Text;
      item.x = kLeft;
      item.y = kTop + static_cast<int>(i - first) * kLineHeight;
      item.w = page.width - 2 * kLeft;
      item.h = kLineHeight;
      item.font = font;
      item.text = lines[i];
      page.items.push_back(std::move(item));
    }
    std::string file = namer(static_cast<int>(pages.size()) + 1);
    if (!report::writePageFile(file, page, error)) return false;
    pages.push_back({file, page.width, page.height});
    if (lines.empty()) break;
  }
  report::PrintJob job;
  job.jobName = title.empty() ? "List" : title;
  bool ok = report::printPages(pages, job, error, &spooled);
  for (const auto& p : pages) rt::removeFile(p.file);
  return ok;
}

}  // namespace

std::string sendToText(const ui::Control& list, const SendToRequest& request, long* rowCount) {
  ui::ListFormat fmt = request.Format.empty() ? list.format : ui::ListFormat::parse(request.Format);
  std::string out;
  if (!rt::clip(request.Header).empty()) out += rt::clip(request.Header) + "\r\n";
  for (std::size_t c = 0; c < fmt.columns.size(); ++c) {
    if (c) out += '\t';
    out += fmt.columns[c].header;
  }
  out += "\r\n";
  auto line = [&](auto cell) {
    for (std::size_t c = 0; c < fmt.columns.size(); ++c) {
      if (c) out += '\t';
      const ui::ListColumn& col = fmt.columns[c];
      std::string v = cell(col.field > 0 ? col.field : static_cast<int>(c) + 1);
      out += trimmed(col.picture.empty() ? v : rt::format(std::string_view(v), col.picture));
    }
    out += "\r\n";
  };
  long rows = 0;
  if (request.Rows) {
    while (request.Rows->next()) {
      ++rows;
      line([&](int field) { return request.Rows->cell(field); });
    }
  } else {
    rows = list.rows ? list.rows->rows() : 0;
    for (long r = 1; r <= rows; ++r) line([&](int field) { return list.rows->cell(r, field); });
  }
  if (rowCount) *rowCount = rows;
  return out;
}

std::vector<SendToCall> sendToCalls() { return log().calls(); }

void clearSendToCalls() { log().clear(); }

ClipboardWriter setSendToClipboard(ClipboardWriter writer) { return clipboardWriter().set(std::move(writer)); }

}  // namespace data

long SendTo_Window(const ui::Control& list, int /*flags*/, const data::SendToRequest& request, int /*requestType*/) {
  data::SendToCall call;
  call.header = rt::clip(request.Header);
  call.text = data::sendToText(list, request, &call.rows);
  switch (ui::Popup("Copy to &Clipboard|Save to &Text File...|&Print")) {
    case 1: {
      call.target = data::SendToTarget::Clipboard;
      if (data::ClipboardWriter w = data::clipboardWriter().get()) w(call.text);
      call.ok = true;
      break;
    }
    case 2: {
      std::string file = "List.txt";
      if (!ui::FileDialog("Save List Contents", file, "Text Files|*.txt|All Files|*.*", ui::FileFlag::Save)) break;
      call.target = data::SendToTarget::TextFile;
      call.file = file;
      call.ok = rt::writeOwnerOnlyFile(rt::nativePath(file), call.text);   // payroll data: owner only
      if (!call.ok) ui::Message("The file " + file + " could not be written.", "Send To", ui::Icon::Exclamation);
      break;
    }
    case 3: {
      call.target = data::SendToTarget::Printer;
      std::string error;
      call.ok = data::printText(call.header, call.text, call.file, error);
      if (!call.ok) ui::Message("The list could not be printed: " + error, "Send To", ui::Icon::Exclamation);
      break;
    }
    default: break;
  }
  bool ok = call.ok;
  data::record(std::move(call));
  return ok ? 1 : 0;
}
