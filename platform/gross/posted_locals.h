// The localities of a posted detail line (PRDETAIL), read back one way: its first, second and third
// locality (`Locality`, `Locality2`, `Locality3`), each with its tax on the line (`LocWith`, `Loc2With`,
// `Loc3With`) and the line's local wages, which every locality of the line taxes alike (`LocWages`; the
// second's and third's `Loc2Wages`, `Loc3Wages`, which lines posted before they were kept leave 0).
// Posting's yearly local rows, a locality's year so far, the local quarter-end report and the
// withholding registers read a line's localities through it.
#pragma once

#include <string>
#include <vector>

#include "platform/rt/decimal.h"

struct PRDETAIL_Record;

namespace suite::pay {

struct PostedLineLocality {
  std::string id;  // as stored (clipped)
  rt::Decimal wages, tax;
};

// The line's localities in slot order, blank slots left out and a locality named twice counted once
// (its taxes added, its wages once).
std::vector<PostedLineLocality> postedLineLocalities(const PRDETAIL_Record& line);

// The line's tax of all its localities.
rt::Decimal postedLineLocalTax(const PRDETAIL_Record& line);

}  // namespace suite::pay
