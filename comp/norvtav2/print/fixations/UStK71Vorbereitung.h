#pragma once

#include <string>
#include <vector>

#include "host/include/print/FormatFixationExternalClass.h"

namespace norv::ustk71 {

/// The template's fixation class. Chooses the document type, exports the adviser's block, and leaves the rest to
/// ErklVorbereitung. A document that does not go to the tax office loses its Kennzahlen here.
class UStK71Vorbereitung final : public print2::FormatFixationExternalClass {
 public:
  /// Exports nothing when the state has no declaration to print. Throws boost::bad_lexical_cast when the declaration's
  /// "Zeitraum" is no number, and as BaseFixation2::fixate.
  void fixate(print2::FormatState& state, const std::vector<std::string>& exportNames,
              const print2::SimplyTypedMap& klassenVariablen, print2::SimplyTypedMap& exports) override;
  void finishFixation() override {}

 private:
  void exportMitwirkung(print2::FormatState& state, print2::SimplyTypedMap& exports) const;
};

}  // namespace norv::ustk71
