// Send To: the data module's service that sends the contents of a list to the clipboard, a text file
// or the printer. The user chooses the target from a popup menu ("Copy to &Clipboard", "Save to
// &Text File...", "&Print"); the text is the request's header line, a line of the column headers and
// one line per row, the columns separated by tabs, each value formatted by its column's picture.
// The rows are the ones the list control holds, or, when the request carries a row stream (a
// paged list's every row, fw::BrowseClass::StreamRows), the stream's rows, read one at a time.
//
//   data::SendToRequest req;  req.Header = "Employees";  req.Format = list.format.text;
//   req.ListControl = feq;     SendTo_Window(w[feq], 528, req, 0);
//
// Every call is recorded (data::sendToCalls()) with the target chosen and the text sent, so tests can
// check it. The clipboard goes through a writer the suite installs (the process clipboard); without
// one the text is only recorded.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ui {
class Control;
class RowStream;
}

namespace data {

struct SendToRequest {
  int Version = 2;
  std::string Header;                 // the first line: the window's title
  const void* CallingModule = nullptr;
  long Options = 0;
  std::string Format;                 // the list's column format
  int ListControl = 0;                // the list control's number
  std::shared_ptr<ui::RowStream> Rows;  // when set, the rows sent instead of the control's
};

enum class SendToTarget { None = 0, Clipboard = 1, TextFile = 2, Printer = 3 };

struct SendToCall {
  SendToTarget target = SendToTarget::None;   // None: the user dismissed the menu or the dialog
  std::string header;
  std::string text;                           // what was sent (lines end with "\r\n")
  std::string file;                           // the text file written, or the spooled print file
  long rows = 0;
  bool ok = false;                            // the target took the text
};

// The text Send To would send (header, column headers, rows), without choosing a target.
std::string sendToText(const ui::Control& list, const SendToRequest& request, long* rows = nullptr);

std::vector<SendToCall> sendToCalls();
void clearSendToCalls();

// Where "Copy to Clipboard" writes (the suite installs the process clipboard); answers the previous.
using ClipboardWriter = std::function<void(std::string_view text)>;
ClipboardWriter setSendToClipboard(ClipboardWriter writer);

}  // namespace data

// Sends the list's rows as the user chooses. flags (528 in the module's calls) and requestType are
// accepted as the callers pass them. Answers 1 when the text went somewhere, 0 otherwise; a failure
// (a file that cannot be written, a printer error) is shown to the user.
long SendTo_Window(const ui::Control& list, int flags, const data::SendToRequest& request, int requestType);
