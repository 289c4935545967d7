#include "cvnpr/yearend/w2_errors.h"

#include <algorithm>

namespace cvnpr {

void W2ErrorList::Free() {
  std::lock_guard<std::mutex> g(lock_);
  rows_.clear();
  tested_ = 0;
  from_.clear();
  title_ = kW2ErrorsTitle;
}

void W2ErrorList::SetRun(unsigned long recordsTested, std::string generatedFrom, std::string title) {
  std::lock_guard<std::mutex> g(lock_);
  tested_ = recordsTested;
  from_ = std::move(generatedFrom);
  title_ = std::move(title);
}

std::string W2ErrorList::Title() const {
  std::lock_guard<std::mutex> g(lock_);
  return title_;
}

std::string W2ErrorList::GeneratedFrom() const {
  std::lock_guard<std::mutex> g(lock_);
  return from_;
}

unsigned long W2ErrorList::RecordsTested() const {
  std::lock_guard<std::mutex> g(lock_);
  return tested_;
}

void W2ErrorList::Add(W2ErrorEntry e) {
  std::lock_guard<std::mutex> g(lock_);
  e.ERRNUM = static_cast<std::uint32_t>(rows_.size() + 1);
  rows_.push_back(std::move(e));
}

long W2ErrorList::Records() const {
  std::lock_guard<std::mutex> g(lock_);
  return static_cast<long>(rows_.size());
}

bool W2ErrorList::AnyRefused() const {
  std::lock_guard<std::mutex> g(lock_);
  return std::any_of(rows_.begin(), rows_.end(), [](const W2ErrorEntry& e) { return e.refused; });
}

std::vector<W2ErrorEntry> W2ErrorList::Rows() const {
  std::lock_guard<std::mutex> g(lock_);
  return rows_;
}

W2ErrorList& W2ErrorQueue() {
  static W2ErrorList list;
  return list;
}

}  // namespace cvnpr
