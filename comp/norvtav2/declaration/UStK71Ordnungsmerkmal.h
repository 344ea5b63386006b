#pragma once

#include <string>

#include "comp/norvtav2/steps/Enrichments.h"
#include "rules/metadata/IMetaEntity.h"

namespace norv::ustk71 {

/// The order key: the tax office, four letters of the entrepreneur's name, the year without its century, and the
/// "TeleNummer", as in "9181MLLR24A7K". Logs each part that is missing, and then answers the empty text.
class UStK71Ordnungsmerkmal final : public tav2::IErklOrdnungsbegriff {
 public:
  explicit UStK71Ordnungsmerkmal(const rules::IMetaDatenartVZApp& meta) : meta_(meta) {}

  std::string build(const iface::ProcessingOptions&, const tav2::TAVErklDaten& block,
                    const tav2::ProcessingContext&) const override;

 private:
  const rules::IMetaDatenartVZApp& meta_;
};

}  // namespace norv::ustk71
