#pragma once

#include <string_view>
#include <type_traits>
#include <utility>

#include <boost/any.hpp>
#include <boost/container/small_vector.hpp>

#include "rules/metadata/MetaKeys.h"

namespace sivrelrules_54_0 {

/// What a format answers to getParameter, filled by its constructor. The key decides the type of the value.
class FormatParameter {
 public:
  /// Replaces an earlier value.
  template <class Value>
  void set(MetaKey<Value> key, std::type_identity_t<Value> value) {
    slot(key) = std::move(value);
  }

  /// The empty value for a key that was not set.
  const boost::any& get(std::string_view key) const;

 private:
  boost::any& slot(std::string_view key);

  boost::container::small_vector<std::pair<std::string_view, boost::any>, 5> entries_;
};

}  // namespace sivrelrules_54_0
