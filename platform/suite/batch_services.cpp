#include "platform/suite/batch_services.h"

#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/rt/files.h"
#include "platform/rt/ini.h"
#include "platform/rt/strings.h"

void EXTRACTIMAGEFILE() {
  const std::string file = IMG.FileName.clip();
  PDFFILENAME = rt::fileExists(rt::nativePath(file)) ? file : std::string();
}

void STOREIMAGEFILE() {}
