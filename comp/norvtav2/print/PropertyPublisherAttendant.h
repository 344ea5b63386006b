#pragma once

#include <string>
#include <string_view>

#include "host/include/print/IteratorAttendant.h"

namespace norv::print2 {

/// Publishes the properties of each field as local variables: under their own names or, when the component's
/// "exportModus" is "MAPPING", as "feld.kennung", "feld.wert", "feld.index.2" and so on.
class PropertyPublisherAttendant : public IteratorAttendant {
 public:
  void beginIteration(FormatState& state, const Instance& instance) override;
  void beginFeld(FormatState& state, const Instance& instance, const DataField& field) override;

  /// The name of the property's variable. False when none is known.
  virtual bool publishProperty(std::string_view property, std::string& variable) const;

 private:
  enum class ExportMode { passThrough = 1, mapping = 2 };

  ExportMode mode_ = ExportMode::passThrough;
};

}  // namespace norv::print2
