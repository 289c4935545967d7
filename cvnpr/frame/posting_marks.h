// The posting marks the sessions of a company hold while they post (PostingMark, "Paychecks" for
// instance): a posting waits until no other session of the company, of any user, holds one.
// platform/data/sessions.h keeps the marks.
#pragma once

#include <string_view>

namespace cvnpr {

// Another session of the company (COMPANYID) holds a posting mark: "Another Posting In Process" names
// the user (first name and initial, or the user id when the user's row has no name) and the mark, and
// true is answered. False when no one else is posting; with `claim` not
// blank this session then holds the mark `claim`, taken in the same step as the search, so that two
// sessions never both go on. Marks left by sessions that have ended are cleared and the user is told.
// When the marks cannot be read and written (another program keeps the company busy), the user is
// told and true is answered.
bool AnotherPostingInProcess(std::string_view claim = {});

// Sets (blank: clears) the user's own posting mark: this session's and the user's NETUSER row's.
// 0, or the runtime's error code with the error set (35 when the user's NETUSER row is missing).
int WriteOwnPostingMark(std::string_view mark);

// Sets the user's own posting mark for a posting about to run. When it cannot be saved the user is
// told why ("Posting Mark Not Saved"), whatever part of it was set is cleared again, and false is
// answered: the posting must not go on without its mark.
bool TakeOwnPostingMark(std::string_view mark);
// Clears the mark TakeOwnPostingMark set; a failure is told ("Posting Mark Not Cleared"). When the
// company's server cannot be reached the mark is cleared by the session's keeper once it can be
// (data::ClearOwnPostingMarkLater), and the outage is told only when it was not told already for what
// the user did (fw::TellOutage): a posting the restart stopped says so once.
void ReleaseOwnPostingMark(std::string_view mark);

// Holds the mark for a scope: taken by take(), released on every way out of the scope.
class OwnPostingMark {
 public:
  explicit OwnPostingMark(std::string_view mark) : mark_(mark) {}
  ~OwnPostingMark() {
    if (held_) ReleaseOwnPostingMark(mark_);
  }
  OwnPostingMark(const OwnPostingMark&) = delete;
  OwnPostingMark& operator=(const OwnPostingMark&) = delete;
  bool take() { return held_ = TakeOwnPostingMark(mark_); }
  // Lets the mark go before the scope ends (before telling the user what was done, say).
  void release() {
    if (held_) ReleaseOwnPostingMark(mark_);
    held_ = false;
  }

 private:
  std::string_view mark_;
  bool held_ = false;
};

}  // namespace cvnpr
