// The attachment store: copies of attached files kept in the company folder, one per IMAGES row, so
// that an attachment survives the user moving or deleting the original, and removing an attachment
// removes only the copy.
//
//   IMG.* holds a row just added (IMG.FileName: the user's original)
//   STOREIMAGEFILE();      // copies it to <DATAPATH>/Attachments/00000042.pdf
//   EXTRACTIMAGEFILE();    // writes the copy out to <APPDATAFOLDER>\Tessaly\00000042.pdf, PDFFILENAME := it
//   REMOVEIMAGEFILE();     // removes the copy (misc_services.h); the original is never touched
//
// A batch of rows is stored at once through a range row: IMG.IDRange "first:last" (record ids) and
// no file name; STOREIMAGEFILE() then stores every row of the range that has a file and no stored
// copy yet (a row stored before keeps its copy). Rows of the batch that name one file share one
// copy (hard links, so removing one row's copy leaves the others).
#pragma once

#include <cstdint>
#include <string>

// The file named in IMG.FileName (a name relative to the company folder read there) stored for the row IMG.RecordID, or the rows of the range IMG.IDRange
// names; false (with the runtime's error set) when a file is missing, a folder or unreadable, or a
// copy could not be written (the other rows of a range are stored all the same). The IMG buffer is
// left as it was.
bool STOREIMAGEFILE();
// The stored copy of the row in IMG written out as ExtractedImagePath() (replacing a file of that
// name, readable by its owner only) and PDFFILENAME := that file; blank and false when the row has
// no stored copy or it cannot be written out.
bool EXTRACTIMAGEFILE();

namespace suite {
// The folder of stored copies: DATAPATH (else the current folder) + "/Attachments".
std::string AttachmentFolder();
// The stored copy of a row: the folder, the record id as eight digits, the original's extension.
std::string StoredAttachmentPath(std::uint32_t recordID, const std::string& originalName);
// Removes the stored copy of the row in IMG (nothing else); true when one was removed.
bool RemoveStoredAttachment();
// Where EXTRACTIMAGEFILE writes a row's document: APPDATAFOLDER + "\Tessaly\" (the process's private
// temporary folder when APPDATAFOLDER is blank) + the record id as eight digits + the original's
// extension (".pdf" when it has none).
std::string ExtractedImagePath(std::uint32_t recordID, const std::string& originalName);
// The name an IMAGES row keeps of the file `path` (IMG.FileName, 250 characters): relative to the
// company folder (DATAPATH) when the file lies inside it; else, when it lies inside the user's
// application-data folder (APPDATAFOLDER: the printed paychecks and vouchers, however long the folder
// of her documents), "<AppData>/" and the name below that folder; else the path whole. `fits` false
// when that does not fit the field (the row is then refused, saying AttachmentNameTooLongText: a cut
// name would store another file, or none).
inline constexpr const char* kAttachmentAppDataMark = "<AppData>/";
struct AttachmentKeptName {
  std::string kept;
  bool fits = false;
};
AttachmentKeptName KeepAttachmentName(const std::string& path);
// "The file <path> is N characters long, and <keeper> keeps at most 250 characters of its file's name."
std::string AttachmentNameTooLongText(const std::string& path, const std::string& keeper = "an attachment");
// The whole name of a kept one (a relative name joined with the company folder, a "<AppData>/" one
// with the application-data folder; any length).
std::string AttachmentOriginalName(const std::string& kept);
}  // namespace suite
