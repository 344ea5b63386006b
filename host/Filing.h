#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "host/Results.h"
#include "host/include/Request.h"
#include "host/include/print/PrintRequest.h"

namespace norv::host {

/// One envelope on its way through the plug-in: the input, what is asked of it, and all that comes of it.
/// Unless told otherwise it is a real case, to be sent authenticated, on which all rules run.
class Filing final : public iface::IDataObject, public iface::IRequest {
 public:
  explicit Filing(std::string envelope) : input_(std::move(envelope)) {}
  Filing(const Filing&) = delete;
  Filing& operator=(const Filing&) = delete;

  iface::ProcessingOptions& getOptions() override { return options_; }
  void markAsTestCase();
  /// Says what Session::print is to make. The print takes test marker, manufacturer and authentication from the
  /// options as they are now. Before processing, it also has the file checked for write access.
  void requestPrint(iface::PrintParameter parameter);
  void requestPrint(std::string fileName);

  Results& getResults() { return results_; }
  /// What Session::write gave: the blocks alone, or the input with them as the content of its data part.
  const std::string& getOutputXml() const { return output_; }
  std::string getOutputEnvelope() const;

  std::string_view getInputXml() const override { return input_; }
  void setDatenTeil(std::string_view content) override { datenTeil_ = content; }
  void setNutzdaten(std::unique_ptr<iface::INutzdaten> nutzdaten) override { nutzdaten_ = std::move(nutzdaten); }
  iface::INutzdaten* getNutzdaten() override { return nutzdaten_.get(); }
  void setOutputXml(std::string nutzdatenbloecke) override { output_ = std::move(nutzdatenbloecke); }
  const iface::IPrintParameter* getPrintParameter() const override { return print_ ? &*print_ : nullptr; }

 private:
  std::string input_;
  std::string_view datenTeil_ = input_;
  std::unique_ptr<iface::INutzdaten> nutzdaten_;
  iface::ProcessingOptions options_{.hints = true, .send = true, .transferData = {.authenticated = true}};
  std::optional<iface::PrintParameter> print_;
  Results results_;
  std::string output_;
};

}  // namespace norv::host
