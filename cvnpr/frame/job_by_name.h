// Choosing a job by the first letters of its name, where an entry expects a job number.
//
//   std::string id;
//   switch (cvnpr::JobByName(typed, entryPosition, id)) {
//     case cvnpr::JobNameMatch::Chosen: ...     // id holds the job number
//     case cvnpr::JobNameMatch::Cancelled: ...  // the user closed the job list without a choice
//     case cvnpr::JobNameMatch::None: ...       // no open, active job's name begins so: look the id up
//   }
//
// The jobs are read in name order from the first name beginning with the typed text's first letter
// until a name's first letter passes it; a job that is not closed and is active and whose name begins
// with the typed text (upper case, over the typed length) is a match, listed in RXQUEUE as
// "<job id> - <job name>". One match is taken at once; several go to SELECTJOBBYNAME (the entry's
// position in GLO:INCREMENT), whose answer is the first JOBIDLEN characters of the RXQUEUE buffer (with no length
// set, the text before " - ").
#pragma once

#include <string>
#include <string_view>

namespace cvnpr {

enum class JobNameMatch { None, Chosen, Cancelled };

JobNameMatch JobByName(std::string_view typed, double position, std::string& jobID);

}  // namespace cvnpr
