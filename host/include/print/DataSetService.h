#pragma once

#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "host/include/print/DataField.h"
#include "host/include/print/FormatState.h"
#include "host/include/print/IPrintDaten.h"

namespace norv::print2 {

/// Gives the print classes the data of the block being printed. The render state holds it under its service name.
class NORV_API DataSetServiceNoRVDataImpl : public BaseObject {
 public:
  using Identifiers = std::span<const plugin2::iface::IPrintIdentifier* const>;

  static constexpr std::string_view getDataSetServiceName() { return "DataSetService"; }
  /// Null when the state has no service of that name, or one of another class.
  static BaseIntrusivePtr<DataSetServiceNoRVDataImpl> of(const FormatState& state);

  /// `daten` may be null. Otherwise it outlives the service, and its values stay as they are.
  explicit DataSetServiceNoRVDataImpl(plugin2::iface::IPrintDaten* daten);

  plugin2::iface::IPrintDaten* getPrintDaten() const { return daten_; }

  /// The first occurrence of the field with that path or, without a leading "/", that name. Null when it has no value.
  virtual BaseIntrusivePtr<DataField> findDataField(std::string_view pathOrName) const;

  /// The field that the engine is at, from before its beginFeld until after its endFeld; null at other times.
  const BaseIntrusivePtr<DataField>& getCurrentDataItem() const { return current_; }
  void setCurrentDataItem(BaseIntrusivePtr<DataField> field) { current_ = std::move(field); }

  /// The occurrences of one field that have a value, ordered by their indices.
  Identifiers findOccurrences(std::string_view path) const;
  /// Those of all fields below a group, ordered by path and then by indices.
  Identifiers findOccurrencesBelow(std::string_view groupPath) const;

 private:
  plugin2::iface::IPrintDaten* daten_;
  std::vector<const plugin2::iface::IPrintIdentifier*> identifiers_;
  BaseIntrusivePtr<DataField> current_;
};

}  // namespace norv::print2
