// The company's "Posting Alert" in "NetNotify.ini" of the control folder (section COMPANYID as
// stored, 5 characters), which the suite's other programs read: "1" while Print Paychecks is open
// with posting advice on, "0" when a posting starts and when Print Paychecks closes.
#pragma once

#include <string_view>

namespace cvnpr {

void WritePostingAlert(std::string_view value);

}  // namespace cvnpr
