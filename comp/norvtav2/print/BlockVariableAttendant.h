#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "comp/norvtav2/Namespaces.h"
#include "host/include/print/IteratorAttendant.h"
#include "util/Regex.h"

namespace norv::print2 {

/// Completes a block's "block.text" at the block's first field: "$name.Wert$" becomes the value of that field in the
/// current repetition, and "$#/path$" the number of that group's repetition. Inserted text is never searched for
/// further references. Reads what PropertyPublisherAttendant has mapped, so it must run after that.
class BlockVariableAttendant final : public IteratorAttendant {
 public:
  BlockVariableAttendant();

  void registerContext(FormatState& state, const BaseIntrusivePtr<FormatContext>& context) override;
  /// Throws boost::bad_lexical_cast when fields go by form and sub-area, and the context lacks either number.
  void beginFeld(FormatState& state, const Instance& instance, const DataField& field) override;

  /// For data whose fields go by their name, form and sub-area. Empty when there is no such value.
  static std::string getWertFuerVariable(const iface::IPrintDaten& daten, std::string_view name, std::int32_t vordruck,
                                         std::int32_t untersachbereich);

 private:
  std::vector<BaseIntrusivePtr<FormatContext>> pending_;
  util::Regex detector_;
  util::Regex valueReference_;
  util::Regex indexReference_;
};

}  // namespace norv::print2
