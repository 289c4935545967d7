// The attachment store: copies of attached files kept in the company folder, one per IMAGES row, so
// that an attachment survives the user moving or deleting the original, and removing an attachment
// removes only the copy.
//
//   IMG.* holds a row just added (IMG.FileName: the user's original)
//   STOREIMAGEFILE();      // copies it to <DATAPATH>/Attachments/00000042.pdf
//   EXTRACTIMAGEFILE();    // PDFFILENAME := that copy ("" when there is none)
//   REMOVEIMAGEFILE();     // removes the copy (misc_services.h); the original is never touched
#pragma once

#include <cstdint>
#include <string>

// The file named in IMG.FileName stored for the row IMG.RecordID; false (with the runtime's error
// set) when the file is missing, a folder or unreadable, or the copy could not be written.
bool STOREIMAGEFILE();
// PDFFILENAME := the stored copy of the row in IMG (blank when none); true when there is one.
bool EXTRACTIMAGEFILE();

namespace suite {
// The folder of stored copies: DATAPATH (else the current folder) + "/Attachments".
std::string AttachmentFolder();
// The stored copy of a row: the folder, the record id as eight digits, the original's extension.
std::string StoredAttachmentPath(std::uint32_t recordID, const std::string& originalName);
// Removes the stored copy of the row in IMG (nothing else); true when one was removed.
bool RemoveStoredAttachment();
}  // namespace suite
