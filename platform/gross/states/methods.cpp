// The registered state methods: one line a state, in the order of the codes; every other state is
// figured by the common method.
#include "platform/gross/states/methods.h"

#include "platform/gross/states/alabama.h"
#include "platform/gross/states/arkansas.h"
#include "platform/gross/states/california.h"
#include "platform/gross/states/colorado.h"
#include "platform/gross/states/common.h"
#include "platform/gross/states/connecticut.h"
#include "platform/gross/states/georgia.h"
#include "platform/gross/states/illinois.h"
#include "platform/gross/states/indiana.h"
#include "platform/gross/states/iowa.h"
#include "platform/gross/states/maine.h"
#include "platform/gross/states/maryland.h"
#include "platform/gross/states/massachusetts.h"
#include "platform/gross/states/mississippi.h"
#include "platform/gross/states/missouri.h"
#include "platform/gross/states/nebraska.h"
#include "platform/gross/states/new_jersey.h"
#include "platform/gross/states/new_mexico.h"
#include "platform/gross/states/oregon.h"
#include "platform/gross/states/new_york.h"
#include "platform/gross/states/south_carolina.h"
#include "platform/gross/states/utah.h"
#include "platform/gross/states/virginia.h"
#include "platform/gross/states/wisconsin.h"
#include "platform/rt/strings.h"

namespace suite::pay {

const std::vector<StateMethod>& stateMethods() {
  static const std::vector<StateMethod> methods = {
      {"AL", &alabamaTax, kAlabamaLineKinds},
      {"AR", &arkansasTax, kArkansasLineKinds},
      {"CA", &californiaTax, kCaliforniaLineKinds},
      {"CO", &coloradoTax},
      {"CT", &connecticutTax},
      {"GA", &georgiaTax, kGeorgiaLineKinds},
      {"IA", &iowaTax},
      {"IL", &illinoisTax},
      {"IN", &indianaTax},
      {"MA", &massachusettsTax, kMassachusettsLineKinds},
      {"MD", &marylandTax, kMarylandLineKinds},
      {"ME", &maineTax, kMaineLineKinds},
      {"MO", &missouriTax},
      {"MS", &mississippiTax},
      {"NE", &nebraskaTax, kNebraskaLineKinds},
      {"NJ", &newJerseyTax, kNewJerseyLineKinds},
      {"NM", &newMexicoTax, kNewMexicoLineKinds},
      {"NY", &newYorkTax, {}, &newYorkPeriodAllowanceOf},
      {"OR", &oregonTax, kOregonLineKinds},
      {"SC", &southCarolinaTax},
      {"UT", &utahTax},
      {"VA", &virginiaTax, kVirginiaLineKinds},
      {"WI", &wisconsinTax, kWisconsinLineKinds},
  };
  return methods;
}

std::span<const StateLineKind> stateLineKinds(std::string_view state) {
  const StateMethod* m = stateMethodOf(state);
  return m ? m->lineKinds : std::span<const StateLineKind>{};
}

std::string stateLineKindName(std::string_view state, std::uint8_t type) {
  for (const StateLineKind& k : stateLineKinds(state))
    if (k.type == type) return k.name;
  return {};
}

const StateMethod& stateMethod(std::string_view state) {
  static const StateMethod common{"", &stateCommonTax};
  const StateMethod* own = stateMethodOf(state);
  return own ? *own : common;
}

const StateMethod* stateMethodOf(std::string_view state) {
  const std::string id = rt::upper(rt::clip(state));
  for (const StateMethod& m : stateMethods())
    if (id == m.state) return &m;
  return nullptr;
}

}  // namespace suite::pay
