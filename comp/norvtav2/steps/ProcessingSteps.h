#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "comp/norvtav2/Logging.h"
#include "comp/norvtav2/data/TAVErklDaten.h"
#include "host/include/Request.h"
#include "host/include/ResultList.h"
#include "host/include/TaxNumberDefinitions.h"
#include "util/ResultCode.h"

// Processing is a tree of steps that is built for one call and runs on its thread. The tree catches no exception.
namespace norv::tav2 {

using iface::IRequest;
using iface::IResultList;
using iface::ProcessingOptions;

/// Whether processing goes on. Findings do not stop it; every other code but 0 is a hard error.
constexpr bool isOk(ResultCode code) {
  return code == NORV_OK || code == NORV_GLOBAL_PRUEF_FEHLER || code == NORV_GLOBAL_HINWEISE;
}

/// The graver of two codes: the first hard error, then plausibility errors, then hints, then 0.
constexpr ResultCode combine(ResultCode previous, ResultCode next) {
  if (!isOk(previous) || next == NORV_OK) return previous;
  return previous == NORV_GLOBAL_PRUEF_FEHLER && next == NORV_GLOBAL_HINWEISE ? previous : next;
}

/// What the host lends to one process call.
struct ProcessingContext {
  iface::IHostObject* host;
  const iface::ITaxNumberDefinitions& definitions;
};

/// A step that works on `Subject`; the three kinds follow.
template <class... Subject>
class IStep {
 public:
  virtual ~IStep() = default;
  virtual ResultCode process(Subject&... subject, const ProcessingContext& context, IResultList& results) = 0;
  /// How many steps, from this one down, are of the class with this `typeid(...).name()`. Lists do not count.
  virtual int countSteps(std::string_view typeName) const { return typeName == typeid(*this).name() ? 1 : 0; }
};

using IProcessingStep = IStep<IRequest>;
using INutzdatenProcessingStep = IStep<const ProcessingOptions, TAVDaten>;
using IErklProcessingStep = IStep<const ProcessingOptions, TAVErklDaten>;

/// Runs its steps in order until one ends with a hard error. With a name it logs its beginning and its end.
template <class... Subject>
class Composite final : public IStep<Subject...> {
 public:
  explicit Composite(std::string_view name = {}) : name_(name) {}

  /// Appends a step made of the arguments.
  template <class Step, class... Arguments>
  void add(Arguments&&... arguments) {
    steps_.push_back(std::make_unique<Step>(std::forward<Arguments>(arguments)...));
  }

  ResultCode process(Subject&... subject, const ProcessingContext& context, IResultList& results) override {
    if (!name_.empty()) logLine(LogLevel::progress, "Beginne Verarbeitung von ", name_);
    ResultCode code = NORV_OK;
    for (const auto& step : steps_) {
      code = combine(code, step->process(subject..., context, results));
      if (!isOk(code)) break;
    }
    if (!name_.empty()) logLine(LogLevel::progress, "Beende Verarbeitung von ", name_);
    return code;
  }

  int countSteps(std::string_view typeName) const override {
    int count = 0;
    for (const auto& step : steps_) count += step->countSteps(typeName);
    return count;
  }

 private:
  std::string name_;
  std::vector<std::unique_ptr<IStep<Subject...>>> steps_;
};

using ProcessingSteps = Composite<IRequest>;
using NutzdatenProcessingSteps = Composite<const ProcessingOptions, TAVDaten>;
using ErklProcessingSteps = Composite<const ProcessingOptions, TAVErklDaten>;

/// Runs a declaration step on a block, which must be a declaration.
class ErklProcessingStepAdapter final : public INutzdatenProcessingStep {
 public:
  explicit ErklProcessingStepAdapter(std::unique_ptr<IErklProcessingStep> step) : step_(std::move(step)) {}

  ResultCode process(const ProcessingOptions& options, TAVDaten& block, const ProcessingContext& context,
                     IResultList& results) override;
  int countSteps(std::string_view typeName) const override {
    return step_->countSteps(typeName) + IStep::countSteps(typeName);
  }

 private:
  std::unique_ptr<IErklProcessingStep> step_;
};

/// Runs a block step on one block after the other, until one ends with a hard error, and reports the progress.
class LoopNutzdaten final : public IProcessingStep {
 public:
  explicit LoopNutzdaten(std::unique_ptr<INutzdatenProcessingStep> step) : step_(std::move(step)) {}

  ResultCode process(IRequest& request, const ProcessingContext& context, IResultList& results) override;
  int countSteps(std::string_view typeName) const override {
    return step_->countSteps(typeName) + IStep::countSteps(typeName);
  }

 private:
  std::unique_ptr<INutzdatenProcessingStep> step_;
};

}  // namespace norv::tav2
