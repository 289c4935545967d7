#pragma once
// Bridges from the runtime's values to the window layer: a use variable from an rt::Ref (a variable,
// record field or queue column), list rows from an rt::QueueView.
#include <memory>

#include "platform/rt/queue.h"
#include "platform/rt/value.h"
#include "platform/ui/control.h"

namespace ui {

// A binding through an rt::Ref: the control shows the value and stores into it through the Ref's
// conversions (Decimal rounding, fixed-string padding, dates as day counts).
inline Binding bindRef(rt::Ref r) {
  bool numeric = r.get().isNumber();
  Binding b([r] { return r.get().toString(); },
            [r, numeric](std::string_view s) {
              if (numeric) r.set(rt::numberFromText(s));
              else r.set(rt::Value(s));
            },
            numeric);
  rt::Decimal low, high;
  if (numeric && r.bounds(low, high)) b.limits(low.toString(), high.toString());
  return b;
}
template <class T>
Binding bindValue(T& var) {
  return bindRef(rt::Ref::of(var));
}

// List rows over a queue: row fields 1.. are the view's columns 0.. (the list format's #n# numbers).
inline std::shared_ptr<RowSource> rowsOfQueue(const rt::QueueView& q) {
  return rowsFrom([&q] { return q.records(); },
                  [&q](long row, int field) { return q.read(row, field - 1).toString(); });
}

}  // namespace ui
