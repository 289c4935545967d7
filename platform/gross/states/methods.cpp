// The registered state methods: one line a state, in the order of the codes.
#include "platform/gross/states/methods.h"

#include "platform/gross/states/alabama.h"
#include "platform/gross/states/arkansas.h"
#include "platform/gross/states/california.h"
#include "platform/gross/states/colorado.h"
#include "platform/gross/states/georgia.h"
#include "platform/gross/states/illinois.h"
#include "platform/gross/states/indiana.h"
#include "platform/gross/states/maine.h"
#include "platform/gross/states/maryland.h"
#include "platform/gross/states/massachusetts.h"
#include "platform/gross/states/mississippi.h"
#include "platform/gross/states/nebraska.h"
#include "platform/gross/states/new_jersey.h"
#include "platform/gross/states/new_mexico.h"
#include "platform/gross/states/new_york.h"
#include "platform/gross/states/south_carolina.h"
#include "platform/gross/states/virginia.h"
#include "platform/gross/states/wisconsin.h"
#include "platform/rt/strings.h"

namespace suite::pay {

const std::vector<StateMethod>& stateMethods() {
  static const std::vector<StateMethod> methods = {
      {"AL", &alabamaTax},
      {"AR", &arkansasTax},
      {"CA", &californiaTax},
      {"CO", &coloradoTax},
      {"GA", &georgiaTax},
      {"IL", &illinoisTax, &illinoisExemptions},
      {"IN", &indianaTax, &indianaExemptions},
      {"MA", &massachusettsTax},
      {"MD", &marylandTax},
      {"ME", &maineTax},
      {"MS", &mississippiTax},
      {"NE", &nebraskaTax},
      {"NJ", &newJerseyTax},
      {"NM", &newMexicoTax},
      {"NY", &newYorkTax},
      {"SC", &southCarolinaTax},
      {"VA", &virginiaTax},
      {"WI", &wisconsinTax},
  };
  return methods;
}

const StateMethod* stateMethodOf(std::string_view state) {
  const std::string id = rt::upper(rt::clip(state));
  for (const StateMethod& m : stateMethods())
    if (id == m.state) return &m;
  return nullptr;
}

}  // namespace suite::pay
