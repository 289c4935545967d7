// The rows of a table kept under paychecks (detail lines, deduction rows) of a chosen set of paychecks,
// read in a few reads of the table's transaction key instead of one read per paycheck: the chosen
// numbers in runs of close numbers, up to 32 runs to one read (the store leaves out the rows between
// the runs from the key alone), a group of runs spanning at most a few times the paychecks it reads.
// A group of one run (a year's paychecks, numbered one after the other) is read as that range alone.
//
//   cvnpr::ReadTransactionRuns(PRDET, PRDET.KEYTRANSID, numbers, {"TransID", "State"}, [&] { ... PRDET ... });
//
// `numbers` sorted and without repeats; `each` sees the rows of those paychecks only, in the key's
// order (then `orderText`'s, when given), each in the buffer (with only `fields` read when fields are
// given). The buffer is given back as it was.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/db/file.h"
#include "platform/db/view.h"
#include "platform/rt/value.h"

namespace cvnpr {

template <class Buffer>
void ReadTransactionRuns(Buffer& buffer, const db::Key& key, const std::vector<long>& numbers,
                         const std::vector<std::string>& fields, const std::function<void()>& each,
                         const std::string& orderText = {}) {
  if (numbers.empty()) return;
  std::vector<std::pair<long, long>> runs;
  for (long t : numbers)
    if (!runs.empty() && t - runs.back().second <= 4) runs.back().second = t;
    else runs.emplace_back(t, t);
  constexpr std::size_t kRunsPerRead = 32;
  const auto keep = buffer.record();
  auto readGroup = [&](const std::vector<std::pair<long, long>>& group) {
    db::clear(buffer.file());
    db::View v(buffer.file());
    v.setOrder(key);
    if (!orderText.empty()) v.setOrder(orderText);
    v.setRange("TransID", rt::Value(static_cast<long long>(group.front().first)),
               rt::Value(static_cast<long long>(group.back().second)));
    // a group of several runs: always as many alternatives, so that every such group's read is the
    // same statement; a group of one run is that range alone (the store then tests no alternatives
    // on each row of it)
    for (std::size_t k = 0; group.size() > 1 && k < kRunsPerRead; ++k) {
      const auto& run = group[std::min(k, group.size() - 1)];
      v.setRange("TransID", rt::Value(static_cast<long long>(run.first)), rt::Value(static_cast<long long>(run.second)),
                 static_cast<int>(k) + 1);
    }
    if (!fields.empty()) v.setReadFields(fields);
    if (v.open())
      while (v.next())
        if (std::binary_search(numbers.begin(), numbers.end(), static_cast<long>(buffer.TransID))) each();
  };
  std::vector<std::pair<long, long>> group;
  long inGroup = 0;
  for (const auto& run : runs) {
    const long count = run.second - run.first + 1;
    if (!group.empty() &&
        (group.size() == kRunsPerRead || run.second - group.front().first + 1 > 16 * (inGroup + count) + 1024)) {
      readGroup(group);
      group.clear(), inGroup = 0;
    }
    group.push_back(run);
    inGroup += count;
  }
  if (!group.empty()) readGroup(group);
  buffer.record() = keep;
}

}  // namespace cvnpr
