#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "comp/norvtav2/Namespaces.h"
#include "host/include/PluginServices.h"

namespace norv::tav2 {

/// A plug-in's option table: "isBetaVersion" is "false", whatever `options` say, and then come the others in order.
iface::OptionList makeOptionTable(iface::OptionList options);

/// How many blocks an envelope may hold: 1 without the option. Throws boost::bad_lexical_cast when it is no number.
std::uint32_t getAllowMultipleData(const iface::OptionList& options);

/// The options that processing reads. Of two equal keys the first counts.
class DataProcessingInfo {
 public:
  explicit DataProcessingInfo(iface::OptionList options) : options_(std::move(options)) {}

  const iface::OptionList& getOptions() const { return options_; }
  std::uint32_t getAllowMultipleData() const { return tav2::getAllowMultipleData(options_); }
  /// The kind of recipient that a block header must name; 'F', a tax office, without the option.
  char getValidReceiver() const;
  /// 0, and not found, when the option is absent or no unsigned number.
  std::uint32_t getIntOption(std::string_view key, bool& found) const;

 private:
  iface::OptionList options_;
};

}  // namespace norv::tav2
