#include "platform/suite/attachment_store.h"

#include <cstdio>
#include <fstream>

#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/rt/errors.h"
#include "platform/rt/files.h"

namespace suite {

std::string AttachmentFolder() {
  std::string base = DATAPATH.clip();
  if (base.empty()) base = rt::currentFolder();
  return rt::nativePath(base) + "/Attachments";
}

std::string StoredAttachmentPath(std::uint32_t recordID, const std::string& originalName) {
  char id[16];
  std::snprintf(id, sizeof id, "%08u", static_cast<unsigned>(recordID));
  return AttachmentFolder() + "/" + id + rt::extensionOf(rt::nativePath(originalName));
}

bool RemoveStoredAttachment() {
  const std::string copy = StoredAttachmentPath(IMG.RecordID, IMG.FileName.clip());
  // The original is the user's: a row whose name points into the store itself is left alone too.
  if (rt::nativePath(IMG.FileName.clip()) == copy) return false;
  return rt::removeFile(copy);
}

}  // namespace suite

bool STOREIMAGEFILE() {
  const std::string original = rt::nativePath(IMG.FileName.clip());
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
  if (!rt::makeFolder(suite::AttachmentFolder())) {
    rt::setError(5);
    return false;
  }
  if (!rt::copyFile(original, suite::StoredAttachmentPath(IMG.RecordID, original))) {
    rt::setError(5);
    return false;
  }
  return true;
}

bool EXTRACTIMAGEFILE() {
  const std::string copy = suite::StoredAttachmentPath(IMG.RecordID, IMG.FileName.clip());
  if (rt::fileExists(copy)) {
    PDFFILENAME = copy;
    return true;
  }
  PDFFILENAME.clear();
  return false;
}
