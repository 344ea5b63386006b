#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "host/Namespaces.h"
#include "host/include/ResultList.h"

namespace norv::host {

enum class Severity { error, hint };

struct Finding : iface::ResultEntry {
  Severity severity = Severity::error;
};

/// What processing has found and generated, in the order reported.
struct Results final : iface::IResultList {
  std::vector<Finding> findings;
  std::vector<iface::ErrorNumber> errorNumbers;
  // Of the last block.
  std::string teleNumber;
  std::string orderKey;

  void addError(iface::ResultEntry entry) override { findings.push_back({std::move(entry), Severity::error}); }
  void addHint(iface::ResultEntry entry) override { findings.push_back({std::move(entry), Severity::hint}); }
  void addErrorNumber(std::string_view, iface::ErrorNumber number) override { errorNumbers.push_back(number); }
  bool hasErrors() const override {
    return !errorNumbers.empty() || std::ranges::find(findings, Severity::error, &Finding::severity) != findings.end();
  }
  void setTeleNummer(std::string_view, std::string_view teleNummer) override { teleNumber = teleNummer; }
  void setOrdnungsbegriff(std::string_view, std::string_view ordnungsbegriff) override { orderKey = ordnungsbegriff; }
};

}  // namespace norv::host
