#pragma once

#include <map>
#include <unordered_set>

#include "rules/Hash.h"

namespace sivrelrules_54_0 {

/// Remembers which repetitions repeat each other's row, so that a rule compares all pairs only once.
class RepetitionNotUniqueErrorCache {
 public:
  void add(const IndexVector& a, const IndexVector& b) {
    repeats_[a].insert({a, b});
    repeats_[b].insert({a, b});
  }
  bool contains(const IndexVector& repetition) const { return repeats_.contains(repetition); }

  bool isBuilt() const { return built_; }
  void setBuilt(bool built = true) { built_ = built; }
  void clear() { *this = {}; }

 private:
  std::map<IndexVector, std::unordered_set<IndexVector, IndexVectorHash>> repeats_;
  bool built_ = false;
};

}  // namespace sivrelrules_54_0
