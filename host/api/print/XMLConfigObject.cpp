/*
 * Holds the attributes and body text of a configuration element and delivers them in two ways.
 * Classes can register variables under attribute names, which setAttributeMap then fills, or
 * callers can ask for a parameter by name. Both ways go through findParameter. Registration must
 * therefore come before the attributes are set.
 */
#include "host/include/print/XMLConfigObject.h"

#include "host/api/print/ParseNumber.h"

namespace norv::print2 {

std::string XMLConfigObject::dump() const {
  std::string tag = "<" + name_;
  for (const auto& [name, value] : attributes_) tag.append(" ").append(name).append("=\"").append(value).append("\"");
  return tag + ">";
}

void XMLConfigObject::addAttributeParameter(std::string_view name, std::string& target, bool& found) {
  // The addresses are kept, so target and flag must stay in place for as long as attributes can be
  // set.
  parameters_.push_back({std::string(name), &target, &found});
}

void XMLConfigObject::addAttributeParameter(std::string_view name, std::int32_t& target, bool& found) {
  parameters_.push_back({std::string(name), &target, &found});
}

void XMLConfigObject::parseInternalParameterMap() {
  for (const Parameter& parameter : parameters_) {
    const std::string* value = findParameter(parameter.name);
    *parameter.found = value != nullptr;
    if (!value) continue;
    // Text is copied as it is. A number that does not parse counts as not found, and its target
    // keeps the earlier value, such as a default.
    if (const auto* text = std::get_if<std::string*>(&parameter.target)) {
      **text = *value;
    } else if (const auto number = parseNumber<std::int32_t>(*value)) {
      *std::get<std::int32_t*>(parameter.target) = *number;
    } else {
      *parameter.found = false;
    }
  }
}

void XMLConfigObject::setAttributeMap(AttributeMap attributes) {
  attributes_ = std::move(attributes);
  // A parameter registered for the body text gets what setText has stored by now; a later setText
  // does not update it.
  parseInternalParameterMap();
}

void XMLConfigObject::setText(std::string_view text) {
  std::string collapsed;
  bool gap = false;
  for (const char c : text) {
    const bool isSpace = c == ' ' || c == '\t' || c == '\r' || c == '\n';
    // A gap turns into one space only when another character follows, and never at the start, so "
    // a \n b " becomes "a b".
    if (!isSpace && gap && !collapsed.empty()) collapsed += ' ';
    if (!isSpace) collapsed += c;
    gap = isSpace;
  }
  text_ = std::move(collapsed);
}

const std::string* XMLConfigObject::findParameter(std::string_view name) const {
  // An attribute takes precedence over body text of the same name. Empty body text counts as
  // absent, whereas an empty attribute is found.
  if (const auto found = attributes_.find(name); found != attributes_.end()) return &found->second;
  return name == getXD_TAG_ATTRIBUTE_textbody() && !text_.empty() ? &text_ : nullptr;
}

const std::string& XMLConfigObject::getParameterAsString(std::string_view name) const {
  // Static, because the function returns a reference that must outlive the call.
  static const std::string kAbsent;
  const std::string* value = findParameter(name);
  return value ? *value : kAbsent;
}

std::int32_t XMLConfigObject::getParameterAsInt(std::string_view name, std::int32_t fallback) const {
  // An absent parameter arrives here as an empty string, which is no number, so it gets the
  // fallback just as malformed text does.
  return parseNumber<std::int32_t>(getParameterAsString(name)).value_or(fallback);
}

double XMLConfigObject::getParameterAsDouble(std::string_view name, double fallback) const {
  return parseNumber<double>(getParameterAsString(name)).value_or(fallback);
}

XDBase::XDBase(std::string_view elementName) : XMLConfigObject(elementName) {
  addAttributeParameter("name", nameAttribute_, hasNameAttribute_);
}

}  // namespace norv::print2
