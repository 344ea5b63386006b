#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "comp/norvtav2/steps/ProcessingSteps.h"
#include "rules/metadata/IMetaEntity.h"

// The steps that add what a sender does not supply.
namespace norv::tav2 {

/// Copies a text of the block, trimmed, into a field, unless nothing is left of it.
class AnreichernContent final : public INutzdatenProcessingStep {
 public:
  using Source = const std::string& (TAVDaten::*)() const;

  AnreichernContent(Source source, TAVIdentifier target) : source_(source), target_(std::move(target)) {}
  ResultCode process(const ProcessingOptions&, TAVDaten& block, const ProcessingContext&, IResultList&) override;

 private:
  Source source_;
  TAVIdentifier target_;
};

/// Puts a value into a field, unless the value is empty.
class AnreichernFixedContent final : public INutzdatenProcessingStep {
 public:
  AnreichernFixedContent(std::string_view value, TAVIdentifier target) : value_(value), target_(std::move(target)) {}
  ResultCode process(const ProcessingOptions&, TAVDaten& block, const ProcessingContext&, IResultList&) override;

 private:
  std::string value_;
  TAVIdentifier target_;
};

/// Names the rule set in the block header's additional information: "#!K71_2024_7.0".
class AnreichernMappingInfos final : public INutzdatenProcessingStep {
 public:
  /// Throws std::runtime_error for a rule set without an eXML schema version.
  explicit AnreichernMappingInfos(const rules::IMetaDatenartVZApp& meta);
  ResultCode process(const ProcessingOptions&, TAVDaten& block, const ProcessingContext&, IResultList&) override;

 private:
  std::string info_;
};

/// Gives the declaration three random characters by which it can be asked after, and tells them to the host.
class AnreichernTeleNummer final : public IErklProcessingStep {
 public:
  /// With `asField` they also go into the payload.
  explicit AnreichernTeleNummer(bool asField) : asField_(asField) {}
  ResultCode process(const ProcessingOptions&, TAVErklDaten& block, const ProcessingContext& context,
                     IResultList& results) override;

 private:
  bool asField_;
};

/// Makes the order key under which a taxpayer without a tax number is filed.
class IErklOrdnungsbegriff {
 public:
  virtual ~IErklOrdnungsbegriff() = default;
  /// Thirteen characters; anything else counts as a failure.
  virtual std::string build(const ProcessingOptions& options, const TAVErklDaten& block,
                            const ProcessingContext& context) const = 0;
};

/// Gives a newly registered taxpayer's declaration its order key, if it is about to be sent and has no errors. The
/// host is told the key of every block, an empty one too.
class AnreichernErklOrdnungsbegriff final : public IErklProcessingStep {
 public:
  /// With `asField` the key goes into a field of its own, else into the tax number's.
  AnreichernErklOrdnungsbegriff(std::unique_ptr<IErklOrdnungsbegriff> builder, bool asField)
      : builder_(std::move(builder)), asField_(asField) {}
  ResultCode process(const ProcessingOptions& options, TAVErklDaten& block, const ProcessingContext& context,
                     IResultList& results) override;

 private:
  std::unique_ptr<IErklOrdnungsbegriff> builder_;
  bool asField_;
};

/// Addresses the envelope to the state of the first block's recipient.
class AnreichernEmpfaenger final : public IProcessingStep {
 public:
  ResultCode process(IRequest& request, const ProcessingContext& context, IResultList&) override;
};

}  // namespace norv::tav2
