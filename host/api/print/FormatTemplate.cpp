/*
 * Presents configuration objects as templates, either singly or as a group of their children.
 */
#include "host/include/print/FormatTemplate.h"

namespace norv::print2 {

FormatTemplate::~FormatTemplate() = default;

std::vector<FormatTemplate> FormatTemplateGroup::getMembers() const {
  std::vector<FormatTemplate> members;
  for (const auto& child : getConfigObject().getChildren()) {
    // Children that are not an XDBase are skipped, so there may be fewer members than children.
    if (const auto* element = dynamic_cast<const XDBase*>(child.get())) members.emplace_back(*element);
  }
  return members;
}

FormatTemplateInstanceAbstract::~FormatTemplateInstanceAbstract() = default;

const FormatTemplate& FormatTemplateInstance::getTemplate() const {
  // An object with at least one child counts as a group.
  return single_.getConfigObject().getChildren().empty() ? single_ : group_;
}

}  // namespace norv::print2
