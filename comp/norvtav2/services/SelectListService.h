#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "comp/norvtav2/services/BasePluginService.h"
#include "rules/IERValidator.h"
#include "rules/metadata/IMetaEntity.h"
#include "util/ResultCode.h"

namespace norv::tav2 {

/// Answers with the values of the open enumerations in the validator's metadata. The validator must outlive it.
class SelectListService final : public BasePluginService<iface::ISelectListService> {
 public:
  SelectListService(const rules::IERValidator& validator, std::unique_ptr<iface::IHostObject> host)
      : BasePluginService(std::move(host)), meta_(*validator.getMetaDatenartVZApp()) {}

  /// NORV_GLOBAL_KEINE_DATEN_VORHANDEN for an unknown field, and when `output` is still empty in the end.
  ResultCode getSelectList(std::string_view field, std::string& output) const override;

 private:
  const rules::IMetaDatenartVZApp& meta_;
};

}  // namespace norv::tav2
