#pragma once

#include <string>
#include <string_view>

#include "rules/metadata/MetaDatenartVZApp.h"

namespace norv_k71_2024 {

/// The metadata of the K71 declaration for 2024, with its payload reader and writer and its allowed characters.
class Meta_norv_k71_2024 final : public sivrelrules_54_0::IMetaDatenartVZApp {
 public:
  Meta_norv_k71_2024();

  const Schluessel& getSchluessel() const override { return meta_.getSchluessel(); }
  const std::string& getName() const override { return meta_.getName(); }
  const boost::any& getWert(std::string_view key) const override { return meta_.getWert(key); }
  boost::any getWertParams(std::string_view key, const sivrelrules_54_0::MetaParameter& parameter) const override {
    return meta_.getWertParams(key, parameter);
  }
  const sivrelrules_54_0::IMetaFeld* getMetaFeld(std::string_view name) const override {
    return meta_.getMetaFeld(name);
  }
  const sivrelrules_54_0::IMetaContainer* getMetaContainer(std::string_view pfad) const override {
    return meta_.getMetaContainer(pfad);
  }

  const sivrelrules_54_0::IMetaDataValidierung* getMetaDataValidierung() const {
    return meta_.getMetaDataValidierung();
  }

 private:
  sivrelrules_54_0::MetaDatenartVZApp meta_;
};

/// The one instance: built by the first call, from whatever thread, and kept until the library is unloaded.
const Meta_norv_k71_2024* getMetaInstanz();

}  // namespace norv_k71_2024
