#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "rules/xml/IXMLWriter.h"

namespace sivrelrules_54_0 {

class IMetaDatenartVZApp;
class EXMLWriterInternal;

/// Writes what EXMLReader reads, as one line: within each group the fields, then the sub-groups, both in the order of
/// the metadata; the attachments behind the root element. Leaves out transient fields, and refuses unknown fields and
/// repetitions that are not numbered 1 to n.
class EXMLWriter final : public IXMLWriter {
 public:
  /// Borrows `meta`, and reads its layout on the first write. Throws std::invalid_argument unless it is a "VETRIXDV"
  /// model.
  explicit EXMLWriter(const IMetaDatenartVZApp* meta);
  ~EXMLWriter() override;

  std::string write(const IDaten* daten, const std::map<std::string, std::string>* zusatzDaten,
                    const IKivoDaten* kivoDaten, const XMLWriterModus& parameter, ILogger* logger) const override;

 private:
  const IMetaDatenartVZApp& meta_;
  mutable std::once_flag internalMade_;
  mutable std::unique_ptr<const EXMLWriterInternal> internal_;
};

}  // namespace sivrelrules_54_0
