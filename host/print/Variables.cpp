/*
 * Stores the variables that a template defines and replaces "${name}" in its texts. Definitions
 * are stored as written and expanded only on use, so a scope has to be filled before the
 * attributes of its element are read. Attributes expands the whole set once, when it is
 * constructed, and then answers lookups from that copy. The work is charged to the budget along
 * the way.
 */
#include "host/print/Variables.h"

#include "host/api/print/ParseNumber.h"

namespace norv::print2::engine {
namespace {

// Stops variables that contain themselves: sixteen template variables may be nested in each other,
// and the next one throws.
constexpr int kMaxNesting = 16;

void define(SimplyTypedMap& variables, std::string_view name, std::string_view text, Budget& budget) {
  budget.spendSmallSteps();
  budget.spendBytes(name.size() + text.size());
  variables.setTemplateVariable(name, text);
}

void defineOwnVariable(const XMLConfigObject& element, SimplyTypedMap& variables, Budget& budget) {
  const std::string& name = element.getParameterAsString("varname");
  if (name.empty()) throw templateError(element, "Das Attribut varname fehlt");
  // The element's text wins over varstringwert. Any "${" in it is kept and resolved on use,
  // against the context at that point.
  define(variables, name, element.getText().empty() ? element.getParameterAsString("varstringwert") : element.getText(),
         budget);
}

struct Expansion {
  const XMLConfigObject& element;
  const FormatContext& context;
  Budget& budget;
  std::string result;

  void append(std::string_view text, int nesting) {
    // The nested texts are charged too. The nesting limit bounds only the depth: if each of 16
    // levels used the next one twice, 65536 copies would result.
    budget.spendBytes(text.size());
    for (std::size_t start; (start = text.find("${")) != std::string_view::npos;) {
      const std::size_t end = text.find('}', start);
      if (end == std::string_view::npos) throw templateError(element, "Zu \"${\" fehlt die schliessende Klammer");
      result += text.substr(0, start);
      // In "a${x}b", start is 1 and end is 4, so the name is the one character at 3 and the rest
      // begins at 5. A name ends at the first brace and is not expanded itself.
      appendVariable(text.substr(start + 2, end - start - 2), nesting);
      text.remove_prefix(end + 1);
    }
    result += text;
  }

  void appendVariable(std::string_view name, int nesting) {
    budget.spendSmallSteps();
    const SimplyTypedEntry* variable = context.findVariable(name);
    if (!variable) return;
    if (variable->getType() != entry_type_t::templateText) {
      budget.spendBytes(variable->getText().size());
      result += variable->getText();
    } else if (nesting < kMaxNesting) {
      append(variable->getText(), nesting + 1);
    } else {
      throw templateError(element, "Die Variable ", name, " enthaelt sich selbst oder ist zu tief geschachtelt");
    }
  }
};

}  // namespace

bool isVariableDefinition(const XMLConfigObject& element) {
  return element.getName() == "variable" || element.getName() == "textvariable";
}

void defineVariables(const XMLConfigObject& element, SimplyTypedMap& variables, Budget& budget) {
  budget.spendSmallSteps(element.getChildren().size());
  for (const auto& child : element.getChildren()) {
    if (isVariableDefinition(*child)) defineOwnVariable(*child, variables, budget);
  }
}

void defineScope(const XMLConfigObject& element, FormatContext& scope, Budget& budget) {
  budget.spendSteps();
  for (const auto& [name, value] : element.getAttributeMap()) define(scope, name, value, budget);
  // An attribute that is there but empty counts as well, and defineOwnVariable then throws.
  if (element.getAttributeMap().contains("varname")) defineOwnVariable(element, scope, budget);
  defineVariables(element, scope, budget);
}

std::string expand(std::string_view text, const XMLConfigObject& element, const FormatContext& context,
                   Budget& budget) {
  Expansion expansion{element, context, budget, {}};
  expansion.append(text, 0);
  // A member of a local object is not moved implicitly on return, hence the explicit move.
  return std::move(expansion.result);
}

Attributes::Attributes(const XMLConfigObject& element, const FormatContext& context, Budget& budget)
    : element_(&element) {
  budget.spendSmallSteps(element.getAttributeMap().size());
  values_.reserve(element.getAttributeMap().size());
  for (const auto& [name, value] : element.getAttributeMap()) {
    budget.spendBytes(name.size());
    // The names are views into the element's attribute map, so the element must outlive this
    // object. The views that getText returns point to the values held here.
    values_.emplace_back(name, expand(value, element, context, budget));
  }
}

std::string_view Attributes::getText(std::string_view name) const {
  for (const auto& [key, value] : values_) {
    if (key == name) return value;
  }
  return {};
}

std::optional<double> Attributes::getNumber(std::string_view name, double min, double max) const {
  const std::string_view text = getText(name);
  // An attribute that expands to nothing, for example through an unknown variable, counts as
  // absent and not as invalid. Both limits are inclusive: by default "1000" passes and "1001"
  // throws.
  if (text.empty()) return std::nullopt;
  const auto number = parseNumber<double>(text);
  if (!number || *number < min || *number > max) throw invalid(name);
  return number;
}

// Quotes the template's own text: the expanded one might hold a taxpayer's value.
RenderError Attributes::invalid(std::string_view name) const {
  return templateError(*element_, name, "=\"", element_->getParameterAsString(name), "\" ist ungueltig");
}

}  // namespace norv::print2::engine
