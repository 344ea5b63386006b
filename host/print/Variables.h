#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/include/print/FormatState.h"
#include "host/print/Budget.h"

// How a template defines variables and uses them. Everything here throws RenderError.
namespace norv::print2::engine {

/// Whether the element is a "variable" or a "textvariable".
bool isVariableDefinition(const XMLConfigObject& element);
/// Puts the variables that the element's children define into the map.
void defineVariables(const XMLConfigObject& element, SimplyTypedMap& variables, Budget& budget);
/// Fills the scope of an element: with its attributes, the variables of its children and, if it has a "varname", its
/// own text.
void defineScope(const XMLConfigObject& element, FormatContext& scope, Budget& budget);

/// The text with each "${name}" replaced; an unknown name stands for nothing. Only what the template itself defined is
/// expanded in turn, never a value that came from the data or from a print class.
std::string expand(std::string_view text, const XMLConfigObject& element, const FormatContext& context, Budget& budget);

/// The attributes of an element, expanded. An empty one counts as absent.
class Attributes {
 public:
  Attributes(const XMLConfigObject& element, const FormatContext& context, Budget& budget);

  const XMLConfigObject& getElement() const { return *element_; }
  std::string_view getText(std::string_view name) const;
  bool isSet(std::string_view name) const { return getText(name) == "ja"; }
  /// A decimal number within the limits, which by default are those of a length.
  std::optional<double> getNumber(std::string_view name, double min = 0, double max = 1000) const;
  AttributeMap toMap() const { return {values_.begin(), values_.end()}; }

  /// What the attribute's word stands for. Any other word is an error.
  template <class T>
  std::optional<T> getChoice(std::string_view name, std::initializer_list<std::pair<std::string_view, T>> words) const {
    const std::string_view text = getText(name);
    if (text.empty()) return std::nullopt;
    for (const auto& [word, meaning] : words) {
      if (word == text) return meaning;
    }
    throw invalid(name);
  }

  RenderError invalid(std::string_view name) const;

 private:
  const XMLConfigObject* element_;
  std::vector<std::pair<std::string_view, std::string>> values_;
};

}  // namespace norv::print2::engine
