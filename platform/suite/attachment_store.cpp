#include "platform/suite/attachment_store.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <vector>

#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/rt/errors.h"
#include "platform/rt/files.h"
#include "platform/rt/safefiles.h"

namespace suite {
namespace {

std::string eightDigitId(std::uint32_t recordID) {
  char id[16];
  std::snprintf(id, sizeof id, "%08u", static_cast<unsigned>(recordID));
  return id;
}

// Stores the file of the row in IMG under its record id. `shared` maps the originals this batch
// stored already to their copies: a second row of one file gets a link to the first copy.
bool storeOneAttachment(std::map<std::string, std::string>* shared) {
  // a name kept relative to the company folder (a file inside it: an ID card's logo) is read there
  const std::string original = rt::nativePath(AttachmentOriginalName(IMG.FileName.clip()));
  const std::string copy = StoredAttachmentPath(IMG.RecordID, original);
  // A second row of a file the batch stored already is a link to that copy; the original was looked
  // at when it was stored.
  if (shared) {
    auto it = shared->find(original);
    if (it != shared->end()) {
      if (::link(it->second.c_str(), copy.c_str()) == 0) return true;
      if (errno == EEXIST && rt::removeFile(copy) && ::link(it->second.c_str(), copy.c_str()) == 0) return true;
    }
  }
  if (original.empty() || !rt::fileExists(original) || rt::isFolder(original)) {
    rt::setError(2);
    return false;
  }
  std::ifstream probe(original, std::ios::binary);
  if (!probe) {
    rt::setError(5);
    return false;
  }
  probe.close();
  // A folder or copy that cannot be made keeps the system's reason ("No space left on device").
  if (!rt::makeOwnerOnlyFolder(AttachmentFolder())) return false;
  if (!rt::copyOwnerOnlyFile(original, copy)) {
    // What was written of it is no copy.
    const rt::ErrorState e = rt::saveError();
    rt::removeFile(copy);
    rt::restoreError(e);
    return false;
  }
  if (shared) (*shared)[original] = copy;
  return true;
}

// The rows of the range "first:last" in IMG.IDRange that have a file and no stored copy yet.
bool storeAttachmentRange(const std::string& range) {
  const std::size_t colon = range.find(':');
  const unsigned long first = std::strtoul(range.substr(0, colon).c_str(), nullptr, 10);
  const unsigned long last =
      colon == std::string::npos ? first : std::strtoul(range.substr(colon + 1).c_str(), nullptr, 10);
  const IMAGES_Record saved = IMG.record();
  bool ok = true;
  int firstError = 0;
  std::map<std::string, std::string> shared;
  struct RangeRow {
    std::uint32_t id;
    std::string name;
  };
  std::vector<RangeRow> rows;
  IMG.RecordID = static_cast<std::uint32_t>(first);
  if (first != 0 && db::set(IMG.KEYRECORDID, IMG.KEYRECORDID))
    while (db::next(IMG.file()) && IMG.RecordID <= last)
      if (!IMG.FileName.clip().empty()) rows.push_back({IMG.RecordID, IMG.FileName.clip()});
  for (const RangeRow& r : rows) {
    const std::string copy = StoredAttachmentPath(r.id, r.name);
    if (rt::fileExists(copy)) continue;
    IMG.RecordID = r.id;
    IMG.FileName = r.name;
    if (!storeOneAttachment(&shared)) {
      if (ok) firstError = rt::errorCode();
      ok = false;
    }
  }
  IMG.record() = saved;
  if (!ok) rt::setError(firstError);
  return ok;
}

}  // namespace

std::string AttachmentFolder() {
  std::string base = DATAPATH.clip();
  if (base.empty()) base = rt::currentFolder();
  return rt::joinPath(rt::nativePath(base), "Attachments");
}

std::string StoredAttachmentPath(std::uint32_t recordID, const std::string& originalName) {
  return rt::joinPath(AttachmentFolder(), eightDigitId(recordID) + rt::extensionOf(rt::nativePath(originalName)));
}

std::string ExtractedImagePath(std::uint32_t recordID, const std::string& originalName) {
  std::string folder = APPDATAFOLDER.clip().empty() ? rt::privateTempFolder()
                                                    : rt::nativePath(rt::joinPath(APPDATAFOLDER.clip(), "Tessaly")) + "/";
  std::string ext = rt::extensionOf(rt::nativePath(originalName));
  if (ext.empty()) ext = ".pdf";
  return folder + eightDigitId(recordID) + ext;
}

namespace {

// `path` below `folder` (both as the machine names them): the name below it, or blank when it does
// not lie inside it.
std::string attachmentNameBelow(const std::string& path, std::string folder) {
  while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
  if (folder.empty()) return {};
  folder = rt::nativePath(folder);
  const std::string native = rt::nativePath(path);
  if (native.size() > folder.size() + 1 && native.compare(0, folder.size(), folder) == 0 &&
      (native[folder.size()] == '/' || folder == "/"))
    return native.substr(folder == "/" ? 1 : folder.size() + 1);
  return {};
}

}  // namespace

AttachmentKeptName KeepAttachmentName(const std::string& path) {
  AttachmentKeptName k;
  k.kept = rt::clip(path);
  if (std::string below = attachmentNameBelow(k.kept, DATAPATH.clip()); !below.empty()) {
    k.kept = below;
  } else if (std::string own = attachmentNameBelow(k.kept, APPDATAFOLDER.clip()); !own.empty()) {
    k.kept = kAttachmentAppDataMark + own;
  }
  k.fits = k.kept.size() <= IMG.FileName.size();
  return k;
}

std::string AttachmentNameTooLongText(const std::string& path, const std::string& keeper) {
  return "The file " + path + " is " + std::to_string(path.size()) + " characters long, and " + keeper +
         " keeps at most " + std::to_string(IMG.FileName.size()) + " characters of its file's name.";
}

std::string AttachmentOriginalName(const std::string& kept) {
  const std::string name = rt::clip(kept);
  const std::string mark = kAttachmentAppDataMark;
  if (name.size() > mark.size() && name.compare(0, mark.size(), mark) == 0)
    return APPDATAFOLDER.blank() ? name : rt::joinPath(APPDATAFOLDER.clip(), name.substr(mark.size()));
  if (name.empty() || name[0] == '/' || name[0] == '\\' || name.find(':') != std::string::npos || DATAPATH.blank())
    return name;
  return rt::joinPath(DATAPATH.clip(), name);
}

bool RemoveStoredAttachment() {
  const std::string copy = StoredAttachmentPath(IMG.RecordID, IMG.FileName.clip());
  // The original is the user's: a row whose name points into the store itself is left alone too.
  if (rt::nativePath(AttachmentOriginalName(IMG.FileName.clip())) == copy) return false;
  return rt::removeFile(copy);
}

}  // namespace suite

bool STOREIMAGEFILE() {
  const std::string range = IMG.IDRange.clip();
  if (!range.empty() && IMG.FileName.clip().empty()) return suite::storeAttachmentRange(range);
  return suite::storeOneAttachment(nullptr);
}

bool EXTRACTIMAGEFILE() {
  PDFFILENAME.clear();
  const std::string copy = suite::StoredAttachmentPath(IMG.RecordID, IMG.FileName.clip());
  if (!rt::fileExists(copy)) return false;
  const std::string out = suite::ExtractedImagePath(IMG.RecordID, IMG.FileName.clip());
  if (!rt::makeOwnerOnlyFolder(rt::folderOf(out)) || !rt::copyOwnerOnlyFile(copy, out)) return false;
  PDFFILENAME = out;
  return true;
}
