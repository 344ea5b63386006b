/*
 * Carries three independent texts from whoever sets them to whoever reads them. Each is empty
 * until it is set, a setter replaces the earlier text by moving the new one in, and a getter
 * returns a copy. No text is checked against another.
 */
#pragma once

#include <string>
#include <utility>

#include "comp/norvtav2/Namespaces.h"
#include "rules/ISteuerungsInformation.h"

namespace norv::tav2 {

/// What the payload reader finds out about a payload as a whole.
class TavSteuerungsInformation final : public rules::ISteuerungsInformation {
 public:
  std::string getArt() const override { return art_; }
  void setArt(std::string art) override { art_ = std::move(art); }
  std::string getVersion() const override { return version_; }
  void setVersion(std::string version) override { version_ = std::move(version); }
  std::string getAnhaengeVersion() const override { return anhaengeVersion_; }
  void setAnhaengeVersion(std::string version) override { anhaengeVersion_ = std::move(version); }

 private:
  std::string art_;
  std::string version_;
  std::string anhaengeVersion_;
};

}  // namespace norv::tav2
