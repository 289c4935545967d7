#include "platform/db/read_text.h"

namespace db {

std::string ReadText::orderBy(const Order& order, bool backward) const {
  std::string s = " ORDER BY ";
  for (const OrderTerm& ot : order.terms) {
    s += term(ot.field, ot.nocase);
    s += (ot.descending != backward) ? " DESC, " : ", ";
  }
  s += backward ? "_pos DESC" : "_pos";
  return s + " LIMIT " + mark + "1";
}

std::string ReadText::ranges(const std::vector<RangeTerm>& ranges, int& next, const OrderTerm* past,
                             bool greater) const {
  std::string s;
  next = 2;
  int open = 0;  // the alternative whose terms are being written
  for (const RangeTerm& r : ranges) {
    const std::string c = (r.alternative ? alternativeMark : "") + term(r.field, r.nocase);
    const bool passed = r.alternative == 0 && past && past->field == r.field && past->nocase == r.nocase;
    const std::string low = (passed && greater ? passedMark : "") + c, high = (passed && !greater ? passedMark : "") + c;
    const std::string between =
        low + " >= " + mark + std::to_string(next) + " AND " + high + " <= " + mark + std::to_string(next + 1);
    if (r.alternative == 0) s += " AND " + between;
    else if (open == 0) s += " AND ((" + between;
    else if (open != r.alternative) s += ") OR (" + between;
    else s += " AND " + between;
    open = r.alternative;
    next += 2;
  }
  if (open != 0) s += "))";
  return s;
}

const OrderTerm* ReadText::pastTerm(const Order& order, int level, int boundTerms, bool backward, bool& greater) {
  if (level < 0 || level >= boundTerms || level >= static_cast<int>(order.terms.size())) return nullptr;
  const OrderTerm& ot = order.terms[static_cast<std::size_t>(level)];
  greater = ot.descending == backward;
  return &ot;
}

std::string ReadText::level(const Order& order, const Bound& from, int level, int boundTerms, bool backward,
                            int first, bool& posTerm) const {
  std::string s;
  posTerm = false;
  for (int i = 0; i < level; ++i) {
    const OrderTerm& ot = order.terms[static_cast<std::size_t>(i)];
    s += " AND " + term(ot.field, ot.nocase) + " = " + mark + std::to_string(first + i);
  }
  if (level == boundTerms) {
    // Rows equal on every bound term: all of them for an inclusive bound, else those after its position.
    if (!from.inclusive) {
      s += std::string(backward ? " AND _pos < " : " AND _pos > ") + mark + std::to_string(first + level);
      posTerm = true;
    }
  } else {
    const OrderTerm& ot = order.terms[static_cast<std::size_t>(level)];
    const bool greater = ot.descending == backward;
    s += " AND " + term(ot.field, ot.nocase) + (greater ? " > " : " < ") + mark + std::to_string(first + level);
  }
  return s;
}

std::string ReadText::rowsPast(const Order& order, bool backward, int first) const {
  std::string terms, values;
  int n = first;
  for (const OrderTerm& ot : order.terms) {
    if (ot.descending) return {};
    terms += term(ot.field, ot.nocase) + ", ";
    values += mark + std::to_string(n++) + ", ";
  }
  return " AND (" + terms + "_pos) " + (backward ? "<" : ">") + " (" + values + mark + std::to_string(n) + ")";
}

std::string ReadText::byKey(const KeyDesc& k, int terms) const {
  std::string s;
  for (int i = 0; i < terms; ++i)
    s += " AND " + term(k.components[static_cast<std::size_t>(i)].field, k.nocase) + " = " + mark + std::to_string(i + 1);
  s += " ORDER BY ";
  for (const KeyComponent& c : k.components) s += term(c.field, k.nocase) + (c.descending ? " DESC, " : ", ");
  return s + "_pos LIMIT 1";
}

}  // namespace db
