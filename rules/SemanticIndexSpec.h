#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace sivrelrules_54_0 {

class RtInternalIdentifier;

/// Selects a repetition by its content instead of its number: by a key, or by the occurrence whose value is the key.
/// Immutable, so copies share what they hold.
class SemanticIndexSpec {
 public:
  /// Selects nothing.
  SemanticIndexSpec() = default;
  explicit SemanticIndexSpec(const RtInternalIdentifier& identifier);
  explicit SemanticIndexSpec(std::string text);

  bool isNone() const { return !key_; }
  bool isIdentifier() const { return getIdentifier() != nullptr; }
  bool isText() const { return !isNone() && !isIdentifier(); }

  /// Null and empty for the other kinds.
  const RtInternalIdentifier* getIdentifier() const;
  const std::string& getText() const;

  bool operator==(const SemanticIndexSpec& other) const { return key_ == other.key_ || hasEqualKey(other); }
  /// None first, then identifiers, then texts.
  bool operator<(const SemanticIndexSpec& other) const;
  std::uint32_t hash() const { return key_ ? hashKey() : 0; }

 private:
  struct Key;

  bool hasEqualKey(const SemanticIndexSpec& other) const;
  std::uint32_t hashKey() const;

  std::shared_ptr<const Key> key_;
};

}  // namespace sivrelrules_54_0
