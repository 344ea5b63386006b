/*
 * Pairs a text with the empty and invalid flags of FlaggedValue. The flags are set by the creator
 * and not derived from the text, whereas hasValue looks at the text alone. So empty() and
 * invalid() compare equal, and only their flags tell them apart.
 */
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "rules/values/TAVValue.h"

namespace sivrelrules_54_0 {

/// A UTF-8 text. Comparisons look at its bytes, not at the flags.
class TAVString final : public FlaggedValue {
 public:
  explicit TAVString(std::string text, ValueFlags flags = {}) : FlaggedValue(flags), text_(std::move(text)) {}

  static TAVString empty() { return TAVString({}, {.empty = true}); }
  static TAVString invalid() { return TAVString({}, {.invalid = true}); }

  static TAVString concat(const TAVString& a, const TAVString& b) {
    return TAVString(a.text_ + b.text_,
                     {.empty = a.isEmpty() && b.isEmpty(), .invalid = a.isInvalid() || b.isInvalid()});
  }
  static TAVString concat(const TAVString& a, std::string_view text) {
    // Flagging an empty addition keeps empty() joined with "" empty.
    return concat(a, TAVString(std::string(text), {.empty = text.empty()}));
  }

  const std::string& getText() const { return text_; }
  bool hasValue() const override { return !text_.empty(); }

  friend bool operator==(const TAVString& a, const TAVString& b) { return a.text_ == b.text_; }
  friend bool operator<(const TAVString& a, const TAVString& b) { return a.text_ < b.text_; }

 private:
  std::string text_;
};

}  // namespace sivrelrules_54_0
