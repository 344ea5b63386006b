#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "comp/norvtav2/data/TAVErklDaten.h"
#include "host/include/print/FormatFixationExternalClass.h"

namespace norv::print2 {

/// Exports the variables of any declaration: those of BaseFixation2, and those that come from the header data. A
/// declaration's own preparation runs it last, once it has exported the document type.
class ErklVorbereitung : public FormatFixationExternalClass {
 public:
  /// Exports nothing when the state has no declaration to print. Throws as BaseFixation2::fixate.
  void fixate(FormatState& state, const std::vector<std::string>& exportNames, const SimplyTypedMap& klassenVariablen,
              SimplyTypedMap& exports) override;
  void finishFixation() override {}

  /// What the case is filed under, as the first page and the following ones show it. False when the block is no
  /// declaration.
  static bool exportSteuernummerOderOrdnungsbegriff(const iface::IPrintDaten& daten,
                                                    const SimplyTypedMap& klassenVariablen, SimplyTypedMap& exports);
  /// The adviser's.
  static void exportTelefonnummer(const DataSetServiceNoRVDataImpl& service, const SimplyTypedMap& klassenVariablen,
                                  SimplyTypedMap& exports);
  static void exportZeitraum(std::string_view zeitraum, SimplyTypedMap& exports);
  static void exportAusgabedatei(const iface::IPrintParameter& parameter, const tav2::TAVErklDaten& erklaerung,
                                 SimplyTypedMap& exports);
  /// False, and `value` untouched, when the field has none.
  static bool getDatenWert(const FormatState& state, std::string_view name, std::string& value);
};

}  // namespace norv::print2
