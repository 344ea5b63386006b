/*
 * Replaces the placeholders of a message by indices, names and values from the state and the data.
 * expandMessage cuts the text at "$" and hands every second part to expandToken, which picks the
 * notation by how the token begins: an index, the key of the repetition or a field reference.
 * Nothing is caught here except a failed conversion of a key, so an exception ends the whole
 * expansion; reportEvaluationError then falls back to the raw text, while reportFinding passes it
 * on.
 */
#include <algorithm>
#include <charconv>

#include "rules/Exceptions.h"
#include "rules/FieldLoop.h"
#include "rules/MainValidatorController.h"
#include "rules/RunState.h"
#include "rules/ValidationParameters.h"
#include "rules/formats/FormatDefinitionString.h"
#include "rules/metadata/IMetaDataValidierung.h"
#include "rules/values/Pattern.h"
#include "rules/values/Strings.h"

namespace sivrelrules_54_0 {

namespace {

constexpr std::string_view kKeyPrefix = "index(";
constexpr std::string_view kValueSuffix = ".Wert";
constexpr std::string_view kCategoryMark = "->";

std::string personLabel(Index index) {
  switch (index) {
    case 1: return "steuerpflichtige Person/Ehemann/Person A";
    case 2: return "Ehefrau/Person B";
    // Other indices stand for no person and leave the placeholder empty.
    default: return {};
  }
}

// A reference may denote many occurrences, but a placeholder has room for one, so the first stands
// for all.
RtInternalIdentifier firstOccurrence(std::string_view reference, const IterationState& state) {
  return FieldLoop(parseFieldReference(reference), state).firstIdentifier();
}

}  // namespace

std::string MainValidatorController::expandMessage(std::string_view message, const IterationState& state) const {
  std::vector<std::string> parts = split(message, '$');
  // Plain text lies at even positions, tokens at odd ones: "Zeile $#0$ fehlt" splits into "Zeile
  // ", "#0" and " fehlt". After an unpaired "$", the rest of the text is taken for a token.
  for (std::size_t i = 1; i < parts.size(); i += 2) parts[i] = expandToken(parts[i], state);
  return join(parts, "");
}

std::string MainValidatorController::expandToken(std::string_view token, const IterationState& state) const {
  // Tested before the trim, so that only "$$" stands for a dollar sign and a token of blanks does
  // not.
  if (token.empty()) return "$";
  token = trim(token, " ");
  if (token.starts_with('#')) return expandIndexToken(token.substr(1), state);
  if (token.starts_with(kKeyPrefix)) return expandKeyToken(token.substr(kKeyPrefix.size()), state);
  return expandFieldToken(token, state);
}

std::string MainValidatorController::expandIndexToken(std::string_view token, const IterationState& state) const {
  if (token == "LfdNr.AnlageNBez") return personLabel(state.getIndex(1));
  if (token == "Usb") return runState_.getUsbRegistry().externalText(state.getIndex(0));

  static const Pattern shifted(R"(\d+[+-]\d+)");
  if (shifted.matches(token)) {
    // The sign stays with the number, so the shift can be negative. At the last index 4, "0+1"
    // gives 5, and "0-9" gives 0 because the result is cut off there.
    const std::int64_t shift = stringToLong(token.substr(token.find_first_of("+-")));
    return concat(std::max<std::int64_t>(state.getLastIndex() + shift, 0));
  }

  Index layer = 0;
  const char* end = token.data() + token.size();
  // Demands that the number fills the whole token; anything else is read as a field reference
  // below. Layers are counted behind the root, so "2" reads position 3 of the state.
  if (const auto [stop, error] = std::from_chars(token.data(), end, layer); stop == end && error == std::errc()) {
    return concat(state.getIndex(static_cast<std::size_t>(layer) + 1));
  }

  const Index index = lastLayerIndex(runState_.resolveIdentifier(firstOccurrence(token, state)));
  return index == kUnknownIndex ? "?" : concat(index);
}

std::string MainValidatorController::expandKeyToken(std::string_view token, const IterationState& state) const {
  const MetaElement& field = required(metadata_.findElement(token.substr(0, token.find(')'))), "index field");
  std::string_view key = state.getSemanticKey();
  if (key.empty()) {
    // Without a key in the state, it is read from the index field itself, at the state's indices
    // without the root and with 1 as the last. For three entries in maxIndices, the state {1, 2,
    // 5} gives {2, 5} and then {2, 5, 1}.
    IndexVector indices = subRange(state.getIndices(), 1, field.maxIndices.size());
    indices.push_back(1);
    key = runState_.getValue({field.name, indices});
  }
  if (key.empty()) return {};

  if (token.ends_with(kValueSuffix)) {
    try {
      return required(field.feld, "index field")
          .convertSteuernummer(key, &parameters_.darstellungsInformation, true, parameters_.defdatenSteuernummer);
    } catch (const FormalUngueltigException&) {
      // A key that cannot be converted costs only this placeholder, not the finding.
      return {};
    }
  }
  const std::size_t mark = token.find(kCategoryMark);
  if (mark == token.npos) return std::string(key);
  const auto* format = dynamic_cast<const FormatDefinitionString*>(field.format);
  return required(format, "enumeration").getSpaltenwert(key, token.substr(mark + kCategoryMark.size()));
}

std::string MainValidatorController::expandFieldToken(std::string_view token, const IterationState& state) const {
  if (token.ends_with(kValueSuffix)) {
    // Cut off before parsing, as the suffix is no part of the reference.
    token.remove_suffix(kValueSuffix.size());
    const RtInternalIdentifier identifier = firstOccurrence(token, state);
    const std::string_view text = runState_.getText(identifier);
    const IFormatDefinition* format = getFormatDefinition(identifier.getName());
    // An empty text is shown as the null value of the field's format, if it has one.
    return text.empty() && format ? format->getNullwert(metadata_, parameters_.darstellungsInformation)
                                  : std::string(text);
  }
  const RtInternalIdentifier identifier = firstOccurrence(token, state);
  // Unlike the suffix above, the mark stays in the token, so the parser sees the category too.
  if (token.find(kCategoryMark) != token.npos) return std::string(runState_.getValue(identifier));
  const RtExternalIdentifier external = reportedIdentifier(identifier);
  // Puts the "$" back around the name. An expanded message must therefore not be expanded again,
  // or the name would be taken for a token.
  return concat('$', runState_.getDaten()->getFeldname(&external), '$');
}

}  // namespace sivrelrules_54_0
