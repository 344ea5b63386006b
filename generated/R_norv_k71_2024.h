#pragma once

#include "rules/IValidatorIntern.h"

namespace norv_k71_2024 {

class Meta_norv_k71_2024;

/// The plausibility rules of the K71 declaration for 2024. Keeps no state, so all runs share one.
class R_norv_k71_2024 final : public sivrelrules_54_0::IValidatorIntern {
 public:
  /// Borrows the metadata.
  explicit R_norv_k71_2024(const Meta_norv_k71_2024* meta) : meta_(meta) {}

  void prepare(sivrelrules_54_0::RuntimeController& /*controller*/) const override {}
  void alleRegeln(sivrelrules_54_0::RuntimeController& controller,
                  const sivrelrules_54_0::ValidationParameters& parameter) const override;

 private:
  const Meta_norv_k71_2024* meta_;
};

}  // namespace norv_k71_2024
