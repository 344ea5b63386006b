#pragma once

#include <map>
#include <string>

namespace sivrelrules_54_0 {

class IDaten;
class IKivoDaten;
class ILogger;

struct XMLWriterModus {
  std::string vorsatz;      ///< Must be empty.
  bool escapeWerte = true;  ///< Off only for values that are XML already.
};

/// Writes the payload of one block. May be called on several threads at once.
class IXMLWriter {
 public:
  virtual ~IXMLWriter() = default;

  /// The content of the block's "Nutzdaten" element, in UTF-8. `zusatzDaten` is the block's text map and must be
  /// empty or null; `kivoDaten` may be null. Throws std::invalid_argument for arguments or data that it cannot write.
  virtual std::string write(const IDaten* daten, const std::map<std::string, std::string>* zusatzDaten,
                            const IKivoDaten* kivoDaten, const XMLWriterModus& parameter, ILogger* logger) const = 0;
};

}  // namespace sivrelrules_54_0
