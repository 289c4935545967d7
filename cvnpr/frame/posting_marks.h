// The posting marks the sessions of a company hold while they post (PostingMark, "Paychecks" for
// instance): a posting waits until no other session of the company, of any user, holds one.
// platform/data/sessions.h keeps the marks.
#pragma once

#include <string_view>

namespace cvnpr {

// Another session of the company (COMPANYID) holds a posting mark: "Another Posting In Process" names
// the user and the mark, and true is answered. False when no one else is posting; with `claim` not
// blank this session then holds the mark `claim`, taken in the same step as the search, so that two
// sessions never both go on. Marks left by sessions that have ended are cleared and the user is told.
// When the marks cannot be read and written (another program keeps the company busy), the user is
// told and true is answered.
bool AnotherPostingInProcess(std::string_view claim = {});

// Sets (blank: clears) the user's own posting mark: this session's and the user's NETUSER row's.
// 0, or the runtime's error code with the error set (35 when the user's NETUSER row is missing).
int WriteOwnPostingMark(std::string_view mark);

}  // namespace cvnpr
