#pragma once

#include <vector>

#include "host/include/print/XMLConfigObject.h"

// The element of the running data that an attendant's hook is called for. Borrowed for the length of the hook.
namespace norv::print2 {

class NORV_API FormatTemplate {
 public:
  explicit FormatTemplate(const XDBase& element) : element_(&element) {}
  virtual ~FormatTemplate();

  const XDBase& getConfigObject() const { return *element_; }

 private:
  const XDBase* element_;
};

/// An element that holds others, as a "mehrfachangabe" holds its "angabe" elements.
class NORV_API FormatTemplateGroup final : public FormatTemplate {
 public:
  using FormatTemplate::FormatTemplate;

  /// The element's children that are XDBase objects, in the template's order.
  std::vector<FormatTemplate> getMembers() const;
};

class NORV_API FormatTemplateInstanceAbstract {
 public:
  virtual ~FormatTemplateInstanceAbstract();
  virtual const FormatTemplate& getTemplate() const = 0;
};

/// Its template is a FormatTemplateGroup when the element has children.
class NORV_API FormatTemplateInstance final : public FormatTemplateInstanceAbstract {
 public:
  explicit FormatTemplateInstance(const XDBase& element) : single_(element), group_(element) {}

  const FormatTemplate& getTemplate() const override;

 private:
  FormatTemplate single_;
  FormatTemplateGroup group_;
};

}  // namespace norv::print2
