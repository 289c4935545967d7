#include "cvnpr/frame/posting_marks.h"

#include <string>
#include <vector>

#include "platform/data/globals.h"
#include "platform/data/sessions.h"
#include "platform/data/tables.h"
#include "platform/framework/changes.h"
#include "platform/rt/errors.h"
#include "platform/rt/strings.h"
#include "platform/ui/message.h"

namespace cvnpr {

bool AnotherPostingInProcess(std::string_view claim) {
  data::PostingMarkHolder holder;
  std::vector<data::ClearedPostingMark> cleared;
  const data::MarkSearch found = data::FindOtherPostingMark(claim, holder, cleared);
  data::TellClearedPostingMarks(cleared);
  if (found == data::MarkSearch::Clear) return false;
  if (found == data::MarkSearch::Busy) {
    if (fw::StoreOutage()) {
      fw::TellOutage("The posting marks of the company cannot be checked");
      return true;
    }
    ui::Message("The posting marks of the company cannot be checked right now (" + fw::ChangesFailureReason() +
                    ").|Please try again in a moment.",
                "Another Posting In Process", ui::Icon::Information, ui::Button::Ok);
    return true;
  }
  // The holder by first name and initial ("Ann C."); a user whose row has no first name (or who is no
  // longer a user) by the user id.
  USR.UserID = holder.user;
  if (!db::get(USR.KEYUSERID)) db::clear(USR.file());
  const std::string first = USR.FirstName.clip(), last = USR.LastName.clip();
  const std::string who = first.empty() ? holder.user : last.empty() ? first : first + " " + last.substr(0, 1) + ".";
  // The mark of a check run says what its holder does in the clerk's words.
  if (holder.mark == "Paychecks")
    ui::Message("Right now " + who + " is printing checks.  You may " + (claim == "Paychecks" ? "print checks" : "post") +
                    " when their check run is complete.",
                "Another Posting In Process", ui::Icon::Information, ui::Button::Ok);
  else
    ui::Message("Right now " + who + " is posting " + holder.mark + ".  You may post when their posting process is complete.",
                "Another Posting In Process", ui::Icon::Information, ui::Button::Ok);
  return true;
}

int WriteOwnPostingMark(std::string_view mark) { return data::WriteOwnPostingMark(mark); }

namespace {

// Why the mark could not be written, in words for the user.
std::string markFailureReason() {
  if (rt::errorCode() == rt::err::RecordNotFound) return "this user has no network user row for the company";
  return fw::ChangesFailureReason();
}

}  // namespace

bool TakeOwnPostingMark(std::string_view mark) {
  if (WriteOwnPostingMark(mark) == 0) return true;
  const std::string why = markFailureReason();
  const bool outage = fw::StoreOutage();
  // The session's part of the mark may have been written: it goes again (later, when the company's
  // server cannot be reached now).
  rt::ErrorState e = rt::saveError();
  if (WriteOwnPostingMark("") != 0 && outage) data::ClearOwnPostingMarkLater(mark);
  rt::restoreError(e);
  if (outage) {
    fw::TellOutage("Your posting mark \"" + std::string(mark) + "\" could not be saved", "Nothing was posted.",
                   "Posting Mark Not Saved");
    return false;
  }
  ui::Message("Your posting mark \"" + std::string(mark) + "\" could not be saved: " + why +
                  ".|Nothing was posted.  Please try again.",
              "Posting Mark Not Saved", ui::Icon::Exclamation, ui::Button::Ok);
  return false;
}

void ReleaseOwnPostingMark(std::string_view mark) {
  if (WriteOwnPostingMark("") == 0) return;
  // The company's server cannot be reached (restarted while the posting ran): the mark is cleared by
  // itself once it can be, and the outage is said once for the posting, not again for the mark.
  if (fw::StoreOutage()) {
    data::ClearOwnPostingMarkLater(mark);
    fw::TellOutage("Your posting mark \"" + std::string(mark) + "\" could not be cleared",
                   "It is cleared by itself as soon as the company's server can be reached again.",
                   "Posting Mark Not Cleared");
    return;
  }
  ui::Message("Your posting mark \"" + std::string(mark) + "\" could not be cleared: " + markFailureReason() +
                  ".|Other users of the company cannot post until it is cleared.",
              "Posting Mark Not Cleared", ui::Icon::Exclamation, ui::Button::Ok);
}

}  // namespace cvnpr
