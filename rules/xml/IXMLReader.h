#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sivrelrules_54_0 {

class IDaten;
class IKivoDaten;
class ILogger;
class ISteuerungsInformation;

/// The element of the attachments, which stands beside the payload's root.
inline constexpr std::string_view kAnhaenge = "Anhaenge";

/// Where the payload reader puts what it reads. All borrowed; the identifiers that they receive are temporaries.
struct EXMLLeseKontext {
  ISteuerungsInformation* steuerung = nullptr;            ///< Required: art, version and the attachments' version.
  IDaten* daten = nullptr;                                ///< Required: the field values.
  std::map<std::string, std::string>* textMap = nullptr;  ///< The block's text map; EXMLReader leaves it alone.
  IDaten* aliasDaten = nullptr;                           ///< The fields' "alias" attributes.
  IKivoDaten* kivoDaten = nullptr;                        ///< The data-return ids and references.
};

/// Faults of a payload that did not stop the reading, as (code, text), in document order.
using XMLFehlerListe = std::vector<std::pair<std::string, std::string>>;

/// Reads the payload of one block. May be called on several threads at once.
class IXMLReader {
 public:
  virtual ~IXMLReader() = default;

  /// Parses `xml` into `ziele` and appends to `fehler`; `logger` is required. Throws std::runtime_error for an empty
  /// text and XMLException for one that cannot be read to its end; the targets keep what they received until then.
  virtual void read(std::string_view xml, const EXMLLeseKontext& ziele, ILogger* logger,
                    XMLFehlerListe& fehler) const = 0;
};

}  // namespace sivrelrules_54_0
