// The kinds of a locality's own schedule lines besides its brackets (PRTAXITM rows of its LocalID,
// TableID 0, by PRTI:Type), each by the name a clerk knows it by and the figures it keeps, labelled as
// the kind means them. The units that read them say what they do: `locals` (exclusion steps, married
// lines), `local_amounts` (the flat amounts a period, a month, a year), `local_credit` (the residence
// credit). State Setup's locality form offers these kinds by name and nothing else.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace suite::pay {

struct LocalLineKind {
  std::uint8_t type;      // PRTI:Type
  const char* name;       // "Amount a month"
  // What each figure of the line means for this kind, as its entry is labelled; null: the kind keeps
  // nothing there.
  const char* minimum;    // PRTI:Minimum
  const char* rate;       // PRTI:Rate (a percent)
  const char* amount;     // PRTI:Amount
  const char* baseTax;    // PRTI:BaseTax
  bool amountIsPercent;   // the Amount is a percent (the residence credit's limit), 0 to 100
  bool one;               // a locality keeps one line of the kind at most
  const char* note;       // what the kind does, in a sentence
};

// Every kind, in the order a clerk is offered them.
std::span<const LocalLineKind> localLineKinds();
// The kind of `type`; null when a locality's line of that type is read by nothing (0, the brackets, is
// not one of these).
const LocalLineKind* localLineKindOf(int type);

// The line in PRTI as one of the locality's own (TableID 0, a LocalID) rather than a table's.
bool taxLineIsLocality();

}  // namespace suite::pay
