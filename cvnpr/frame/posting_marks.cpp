#include "cvnpr/frame/posting_marks.h"

#include <string>

#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/rt/strings.h"
#include "platform/ui/message.h"

namespace cvnpr {

bool AnotherPostingInProcess() {
  if (db::set(NET.file()))
    while (db::next(NET.file())) {
      if (NET.UserID.clip() == USERID.clip()) continue;
      if (rt::upper(NET.ActiveCompany.clip()) != rt::upper(COMPANYID.clip())) continue;
      if (NET.PostingMark.clip().empty()) continue;
      USR.UserID = NET.UserID.clip();
      if (!db::get(USR.KEYUSERID)) db::clear(USR.file());
      const std::string last = USR.LastName.clip();
      ui::Message("Right now " + USR.FirstName.clip() + " " + (last.empty() ? std::string() : last.substr(0, 1)) +
                      ". is posting " + NET.PostingMark.clip() +
                      ".  You may post when their posting process is complete.",
                  "Another Posting In Process", ui::Icon::Information, ui::Button::Ok);
      return true;
    }
  return false;
}

}  // namespace cvnpr
