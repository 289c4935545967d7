// The text of the statements that read rows in an order, the same for both stores but for how a
// parameter is marked ("$" or "?" before its number) and how a field reads in a comparison (`term`:
// the store's column expression of the field, of its upper-case form for a term that ignores case).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/db/backend.h"

namespace db {

struct ReadText {
  const char* mark;
  std::function<std::string(int field, bool nocase)> term;
  // Written before each term of a range alternative: the embedded store's "+" keeps its planner from
  // reading the alternatives by other indexes and sorting all they hold, so the read stays a walk in
  // the order's own index that stops when the batch is full.
  const char* alternativeMark = "";
  // Written before the side of a range that the next term's condition of a continued read passes
  // already (the bound lies in the range): the embedded store's planner then starts its index walk
  // at the continuation instead of the range's start, so each batch of a long range reads its own
  // rows and not every row before them. The side stays as a condition.
  const char* passedMark = "";

  // " ORDER BY <the order's terms>, _pos LIMIT <mark>1"; backward turns every direction.
  std::string orderBy(const Order& order, bool backward) const;
  // " AND c >= <mark>2 AND c <= <mark>3" and so on, two parameters a range from 2 on, the
  // alternatives as " AND ((..) OR (..))"; `next` receives the first parameter after them.
  // `past`: the order term a continuation level reads past (`greater`: upwards), whose range side
  // below (or above) it gets `passedMark`.
  std::string ranges(const std::vector<RangeTerm>& ranges, int& next, const OrderTerm* past = nullptr,
                     bool greater = true) const;
  // The term a level of a continued read reads past and its direction; null at the bound's own level.
  static const OrderTerm* pastTerm(const Order& order, int level, int boundTerms, bool backward, bool& greater);
  // The conditions of one level of a read that continues from `from`: the first `level` order terms
  // equal to the bound's, then (below the bound's own level) the next term past the bound's value, or
  // (at the bound's level, `boundTerms`, for a bound that is not inclusive) the position past the
  // bound's. Their values are parameters from `first` on; `posTerm` tells whether the bound's position
  // is parameter first + level.
  std::string level(const Order& order, const Bound& from, int level, int boundTerms, bool backward, int first,
                    bool& posTerm) const;
  // A read that continues past a bound on every term, in an order without descending terms, as one
  // comparison of the terms and the position together: " AND (<terms>, _pos) > (<mark>first, ...)"
  // (< backward), the values from `first` on and the position last. The same rows as every level in
  // turn, in one statement; empty when the order has a descending term.
  std::string rowsPast(const Order& order, bool backward, int first) const;
  // " AND <the key's first `terms` terms> = <mark>1 ... ORDER BY <the key's terms>, _pos LIMIT 1".
  std::string byKey(const KeyDesc& k, int terms) const;
};

}  // namespace db
