#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "host/include/print/BaseObject.h"

namespace norv::print2 {

using AttributeMap = std::map<std::string, std::string, std::less<>>;

/// The name under which an element's text counts as one of its parameters.
constexpr std::string_view getXD_TAG_ATTRIBUTE_textbody() { return "textbody"; }

/// One element of the print template.
class NORV_API XMLConfigObject : public BaseObject {
 public:
  using List = std::vector<std::shared_ptr<XMLConfigObject>>;

  explicit XMLConfigObject(std::string_view elementName) : name_(elementName) {}
  /// The element with its attributes, as a start tag.
  std::string dump() const override;

  /// Binds an attribute to two members of this object. An integer must be a whole decimal number to count as found.
  void addAttributeParameter(std::string_view name, std::string& target, bool& found);
  void addAttributeParameter(std::string_view name, std::int32_t& target, bool& found);
  /// Fills the bound members from the attributes. For an attribute that is absent, only `found` is cleared.
  void parseInternalParameterMap();
  /// Also runs parseInternalParameterMap.
  void setAttributeMap(AttributeMap attributes);
  const AttributeMap& getAttributeMap() const { return attributes_; }

  /// Empty when the attribute is absent.
  const std::string& getParameterAsString(std::string_view name) const;
  /// `fallback` when the attribute is absent or no such number.
  std::int32_t getParameterAsInt(std::string_view name, std::int32_t fallback) const;
  double getParameterAsDouble(std::string_view name, double fallback) const;
  /// Whether the attribute is "ja".
  bool getParameterAsBool(std::string_view name) const { return getParameterAsString(name) == "ja"; }

  /// The element's name.
  const std::string& getName() const { return name_; }
  void setName(std::string_view name) { name_ = name; }
  const std::string& getText() const { return text_; }
  /// Makes one blank of each run of white space, and drops those at the ends: a template may wrap and indent its texts.
  void setText(std::string_view text);
  void setTextDirect(std::string_view text) { text_ = text; }

  const List& getChildren() const { return children_; }
  void addChild(std::shared_ptr<XMLConfigObject> child) { children_.push_back(std::move(child)); }
  const List& getReferences() const { return references_; }
  void addReference(std::shared_ptr<XMLConfigObject> reference) { references_.push_back(std::move(reference)); }

  /// The engine keeps the element's line in the template here, and its column in the second number.
  std::int32_t getIntWert() const { return intWert_; }
  void setIntWert(std::int32_t value) { intWert_ = value; }
  std::int32_t getIntWert2() const { return intWert2_; }
  void setIntWert2(std::int32_t value) { intWert2_ = value; }

 private:
  struct Parameter {
    std::string name;
    std::variant<std::string*, std::int32_t*> target;
    bool* found;
  };

  const std::string* findParameter(std::string_view name) const;

  std::string name_;
  std::string text_;
  AttributeMap attributes_;
  List children_;
  List references_;
  std::vector<Parameter> parameters_;
  std::int32_t intWert_ = 0;
  std::int32_t intWert2_ = 0;
};

/// An element that may carry the attribute "name".
class NORV_API XDBase : public XMLConfigObject {
 public:
  explicit XDBase(std::string_view elementName);

  const std::string& getNameAttribute() const { return nameAttribute_; }

 private:
  std::string nameAttribute_;
  bool hasNameAttribute_ = false;
};

}  // namespace norv::print2
