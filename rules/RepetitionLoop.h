#pragma once

#include <cstdint>
#include <string>

#include "rules/IterationState.h"
#include "rules/LayerSpec.h"

namespace sivrelrules_54_0 {

class FieldReference;
class IndexRegistry;
class RtInternalIdentifier;

/// Decides which index combinations a RepetitionLoop hands out.
class CombinationFilter {
 public:
  virtual ~CombinationFilter() = default;
  virtual bool accept(const IterationState& state) const = 0;
};

/// Runs through the index combinations between a start and an end vector like an odometer; level 0 is the root.
/// A level that starts with kRunningSemanticIndex runs through the fixed key instead, if there is one.
/// A level that the loop does not have throws std::runtime_error.
class RepetitionLoop {
 public:
  /// Borrows its loop.
  class Iterator {
   public:
    bool hasNext() const { return valid_; }
    /// The state it stands at; then it moves on. Throws std::runtime_error at the end.
    IterationState next();

   private:
    friend class RepetitionLoop;
    friend class FieldListLoop;

    explicit Iterator(const RepetitionLoop& loop);

    bool advance(std::size_t level, bool fresh);
    bool advanceNumber(std::size_t level, bool fresh);
    bool advanceKeys(std::size_t level, bool fresh);
    bool exists(std::size_t level) const;

    const RepetitionLoop* loop_;
    IndexVector current_;
    std::string currentKey_;
    bool valid_;
  };

  static constexpr Index kNoLevel = -1;

  /// With a registry, which it borrows, the loop skips what does not exist, though never a level's first index.
  RepetitionLoop(IndexVector start, IndexVector end, IndexRegistry* indexRegistry = nullptr,
                 Index registryLevel = kNoLevel);
  RepetitionLoop(IndexVector start, IndexVector end, std::string fixedKey);

  Iterator begin() const { return Iterator(*this); }
  /// The start, if the loop yields nothing.
  IterationState firstState() const;

  const IndexVector& getStart() const { return start_; }
  const IndexVector& getEnd() const { return end_; }
  LayerSpec getLevel(std::size_t level) const { return {indexAt(start_, level), indexAt(end_, level)}; }
  Index getRegistryLevel() const { return registryLevel_; }
  std::size_t levelCount() const { return start_.size(); }

  /// The product of end - start + 1 over all levels, clamped to 32 bits.
  std::int32_t combinationCount() const;
  /// Whether it has so many combinations that asking the registry pays.
  bool exceedsLimit() const;
  void useRegistryIfLarge(IndexRegistry* indexRegistry);

  /// Fixes the levels from 1 on; kAnyIndex leaves one open. Stops with false at an index outside its level's range.
  bool restrictTo(const IndexVector& indices);
  /// Lowers the end of a range, at most to its start. True if `maximum` lay below the end.
  bool clipEnd(std::size_t level, Index maximum);
  void setStart(std::size_t level, Index index) { indexAt(start_, level) = index; }
  void setEnd(std::size_t level, Index index) { indexAt(end_, level) = index; }
  void setFixedKey(std::string key) { fixedKey_ = std::move(key); }
  /// Borrows both. The states that the filter sees have `parent` as their parent.
  void setFilter(const CombinationFilter* filter, const IterationState* parent);

 private:
  IndexVector start_;
  IndexVector end_;
  IndexRegistry* indexRegistry_;
  Index registryLevel_;
  Index semanticLevel_ = kNoLevel;
  std::string fixedKey_;
  const CombinationFilter* filter_ = nullptr;
  const IterationState* filterParent_ = nullptr;
};

/// The loop over the layers at the state, whose key becomes the fixed key.
RepetitionLoop loopForReference(const FieldReference& reference, const IterationState& state);
RepetitionLoop loopForIdentifier(const RtInternalIdentifier& identifier, const IterationState& state);

}  // namespace sivrelrules_54_0
