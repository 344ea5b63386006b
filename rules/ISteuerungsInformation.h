#pragma once

#include <string>

namespace sivrelrules_54_0 {

/// A payload's control data, filled by the payload reader.
class ISteuerungsInformation {
 public:
  virtual ~ISteuerungsInformation() = default;

  virtual std::string getArt() const = 0;
  virtual std::string getVersion() const = 0;
  virtual std::string getAnhaengeVersion() const = 0;
  virtual void setArt(std::string art) = 0;
  virtual void setVersion(std::string version) = 0;
  virtual void setAnhaengeVersion(std::string version) = 0;
};

}  // namespace sivrelrules_54_0
