/*
 * Provides the conditions that the host itself evaluates, looked up by class name and called
 * through one common signature. The painter asks here first and turns to the template's own
 * conditions only when the lookup gives null. Most read the attributes and variables alone, but
 * one also writes a variable and so gives a different answer the next time.
 */
#include "host/print/HostConditions.h"

#include "host/api/print/ParseNumber.h"

namespace norv::print2::engine {
namespace {

std::string valueOfVarname(const Attributes& bedingung, const FormatContext& context, Budget& budget) {
  // A varname of "x" is expanded as "${x}", by the same rules as any other text of the template.
  return expand(util::concat("${", bedingung.getText("varname"), '}'), bedingung.getElement(), context, budget);
}

bool istWahr(const Attributes&, FormatState&, FormatContext&, Budget&) { return true; }

bool istGesetzt(const Attributes& bedingung, FormatState&, FormatContext& context, Budget& budget) {
  // Judged by the expanded text, so a variable that holds an empty text counts as not set.
  return !valueOfVarname(bedingung, context, budget).empty();
}

bool variablenWert(const Attributes& bedingung, FormatState&, FormatContext& context, Budget& budget) {
  return valueOfVarname(bedingung, context, budget) == bedingung.getText("varstringwert");
}

bool einmaligWahr(const Attributes& bedingung, FormatState& state, FormatContext&, Budget&) {
  const std::string_view lock = bedingung.getText("sperrVariable");
  if (lock.empty()) throw bedingung.invalid("sperrVariable");
  const auto scope = bedingung.getChoice<variable_scope_t>(
      "sperrBereich", {{"global", variable_scope_t::global}, {"lokal", variable_scope_t::local}});
  // The lock is looked for in the block variables of the chosen range, global unless stated. The
  // first evaluation sets it and answers true; later ones answer false as long as it exists.
  // Evaluating is therefore not repeatable.
  const auto variables = state.getBlockVariables(scope.value_or(variable_scope_t::global));
  if (variables->hasVariable(lock)) return false;
  variables->setStringVariable(lock, "ja");
  return true;
}

bool arithmetisch(const Attributes& bedingung, FormatState&, FormatContext&, Budget&) {
  const auto first = parseNumber<double>(bedingung.getText("wert1"));
  const auto second = parseNumber<double>(bedingung.getText("wert2"));
  const auto result = bedingung.getChoice<bool>("operation", {{"kleiner", first < second},
                                                              {"kleinerGleich", first <= second},
                                                              {"gleich", first == second},
                                                              {"ungleich", first != second},
                                                              {"groesserGleich", first >= second},
                                                              {"groesser", first > second}});
  if (!result) throw bedingung.invalid("operation");
  // An empty optional compares as less than any number and equal to another empty one. Without
  // this check an unreadable wert1 would be "kleiner" than 5.
  return first && second && *result;
}

}  // namespace

HostCondition findHostCondition(std::string_view className) {
  static constexpr std::pair<std::string_view, HostCondition> kConditions[] = {
      {"Bedingung_istWahr", istWahr},
      {"Bedingung_istGesetzt", istGesetzt},
      {"Bedingung_variablenWert", variablenWert},
      {"Bedingung_einmaligWahr", einmaligWahr},
      {"Bedingung_arithmetisch", arithmetisch},
  };
  for (const auto& [name, condition] : kConditions) {
    if (name == className) return condition;
  }
  return nullptr;
}

}  // namespace norv::print2::engine
