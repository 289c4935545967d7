// Services of the misc module that the employee master calls: the envelope or label of one record,
// an e-mail to one recipient, a training video and the removal of an attachment's stored file.
//
// They stand in for the suite's misc module and do the least each caller relies on: each records what
// it was asked (the entry point and the text of REPORTFILTER, the topic, the IMAGES row's record id
// and file) in a process-wide log that tests read. REMOVEIMAGEFILE also removes the row's stored copy
// in the attachment store (attachment_store.h), never IMG.FileName, which names the user's original.
// A desktop host may install a handler that does the real work of the others.
//
//   REPORTFILTER = "PREmp     12"; BROWSEENVELOPE();     // misc().last().text == "PREmp     12"
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

void BROWSEENVELOPE();     // REPORTFILTER: the owner type padded to 10 characters + the record number
void SENDEMAILMESSAGE();   // REPORTFILTER: the recipient line ("Email to Ann Smith <ann@x.com>")
void PLAYTRAINING(std::string_view topic);   // the training video of a topic ("PREmpEnt")
void REMOVEIMAGEFILE();    // the stored file of the IMAGES row in the calling thread's buffer
// Stand-ins of the misc module's windows the employee form opens: each records its call and changes
// nothing (the editors answer GLOBALRESPONSE 2).
void DISPLAYMAP();         // JOBFIELD: the owner type ("Employee"); the record in its buffer
void LIMITPRINTNOTES();    // JOBFIELD: the owner type; REPORTFILTER: the owner's number
void UPDATEDROPLIST();     // REPORTFILTER: the value list's name; GLOBALREQUEST: the request
void UPDATENOTES();        // the NOTES row in its buffer; GLOBALREQUEST: insert, change or delete
void UPDATEIMAGES();       // the IMAGES row in its buffer
// The payment view of the PRTRANS row in its buffer (the employee form's payment history): records
// the check number and transaction id; nothing is read back.
void OVVIEWPRTRANS();
// The readability bars' colour chooser: DECIMALVARIABLE holds the colour (0x00BBGGRR) in and out, a
// value below 1 meaning no colour; the colour dialog "Readability Bars" opens on it and a cancelled
// dialog leaves DECIMALVARIABLE as it was. Records the colour it was given.
void READABILITYBARS();

namespace suite {

struct MiscCall {
  std::string entry;   // the entry point's name ("BROWSEENVELOPE", "REMOVEIMAGEFILE", "DISPLAYMAP" ...)
  std::string text;    // REPORTFILTER (clipped), the topic, or the IMAGES row's file name (clipped)
  unsigned long recordID = 0;   // REMOVEIMAGEFILE: IMG.RecordID
  bool operator==(const MiscCall&) const = default;
};

// The process-wide log of the calls above (thread-safe), oldest first.
std::vector<MiscCall> miscCalls();
void clearMiscCalls();

// A handler run after a call is logged (the desktop's own window, mail client, player); empty = none.
using MiscHandler = std::function<void(const MiscCall&)>;
MiscHandler setMiscHandler(MiscHandler handler);   // answers the previous one

}  // namespace suite
