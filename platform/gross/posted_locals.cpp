// The localities of a posted detail line (posted_locals.h).
#include "platform/gross/posted_locals.h"

#include "platform/data/tables.h"

namespace suite::pay {

std::vector<PostedLineLocality> postedLineLocalities(const PRDETAIL_Record& line) {
  const rt::Decimal lineWages = line.LocWages.value();
  const struct {
    std::string id;
    rt::Decimal wages, tax;
  } slots[] = {{line.Locality.clip(), lineWages, line.LocWith.value()},
               {line.Locality2.clip(), line.Loc2Wages.value().isZero() ? lineWages : line.Loc2Wages.value(),
                line.Loc2With.value()},
               {line.Locality3.clip(), line.Loc3Wages.value().isZero() ? lineWages : line.Loc3Wages.value(),
                line.Loc3With.value()}};
  std::vector<PostedLineLocality> out;
  for (const auto& s : slots) {
    if (s.id.empty()) continue;
    bool merged = false;
    for (PostedLineLocality& o : out)
      if (o.id == s.id) o.tax += s.tax, merged = true;
    if (!merged) out.push_back({s.id, s.wages, s.tax});
  }
  return out;
}

rt::Decimal postedLineLocalTax(const PRDETAIL_Record& line) {
  return line.LocWith.value() + line.Loc2With.value() + line.Loc3With.value();
}

}  // namespace suite::pay
