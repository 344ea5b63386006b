#pragma once

#include "rules/IValidatorIntern.h"
#include "rules/Index.h"

namespace norv_k71_2024 {

class Meta_norv_k71_2024;
class Number;

/// The plausibility rules of the K71 declaration for 2024. Keeps no state, so all runs share one.
class R_norv_k71_2024 final : public sivrelrules_54_0::IValidatorIntern {
 public:
  /// Borrows the metadata.
  explicit R_norv_k71_2024(const Meta_norv_k71_2024* meta) : meta_(meta) {}

  void prepare(sivrelrules_54_0::RuntimeController& /*controller*/) const override {}

  /// In the order of Regeln.inc. Throws std::runtime_error for an unknown rule kind.
  void alleRegeln(sivrelrules_54_0::RuntimeController& controller,
                  const sivrelrules_54_0::ValidationParameters& parameter) const override;

  // One method for each rule, defined in sections/. `section` holds the repetition of the section that it runs for.
#define REGEL(list, kind, name) \
  void name(sivrelrules_54_0::RuntimeController& controller, const sivrelrules_54_0::IndexVector& section) const;
#include "generated/Regeln.inc"
#undef REGEL

 private:
  /// The year of the declaration.
  Number vz() const;

  const Meta_norv_k71_2024* meta_;
};

}  // namespace norv_k71_2024
