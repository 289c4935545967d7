#include "cvnpr/frame/posting_notice.h"

#include <string>

#include "platform/data/globals.h"
#include "platform/rt/files.h"
#include "platform/rt/ini.h"
#include "platform/rt/strings.h"

namespace cvnpr {

void WritePostingAlert(std::string_view value) {
  std::string file = rt::nativePath(CONTROLPATH.clip());
  if (!file.empty() && file.back() != '/') file += '/';
  rt::putIni(COMPANYID.view(), "Posting Alert", value, file + "NetNotify.ini");
}

}  // namespace cvnpr
