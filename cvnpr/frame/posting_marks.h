// The marks the users of a company set in NETUSER while they post (PostingMark, "Paychecks" for
// instance): a posting waits until no other user of the company carries one.
#pragma once

namespace cvnpr {

// Another user of the company (COMPANYID) carries a posting mark: "Another Posting In Process" names
// the user and the mark, and true is answered. False when no one else is posting.
bool AnotherPostingInProcess();

}  // namespace cvnpr
