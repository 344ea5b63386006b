/*
 * Turns raw payload values into the text printed for a field and the text for the box beside its
 * Kennzahl. A caller asks FormatterRegistry for the formatter that matches the field's format name
 * and then calls format(), which reads the value from the field and hands it to the virtual
 * print(). The overrides of print() choose a branch by the field's format or type and build both
 * texts, partly with the helpers at the top. Template texts come from variables in the state,
 * conversions and enumeration texts from the host's print data, which may be absent.
 */
#include "comp/norvtav2/print/Formatters.h"

#include <utility>

#include "comp/norvtav2/print/PrintVariables.h"
#include "host/include/print/PrintRequest.h"
#include "util/DecimalText.h"
#include "util/Punycode.h"
#include "util/Strings.h"
#include "util/Unicode.h"
#include "util/Utf8.h"

namespace norv::print2::businesslogic::formatter {
namespace {

using util::concat;
using util::digitsOnly;
using util::takeLeft;
using util::takeRight;

constexpr std::string_view kJaText = "k_true_drucktext";
constexpr std::string_view kNeinText = "k_false_drucktext";

/// "123456" gives "12/34/56".
std::string formatArea(std::string_view value) {
  // takeRight cuts what it returns off the string, so the square metres must be taken first and
  // the ares second; what remains is the hectares. Padding to five digits leaves at least one
  // digit for them: "123" becomes "00123" and prints as "0/01/23".
  std::string hectares = util::padLeft(value, 5, '0');
  const std::string squareMetres = takeRight(hectares, 2);
  const std::string ares = takeRight(hectares, 2);
  return concat(hectares, '/', ares, '/', squareMetres);
}

/// "-5" gives "-0,05".
std::string withTwoDecimals(std::string_view number) {
  // A comma shows that the decimals are already marked, so "12,5" is not read as hundredths.
  if (util::contains(number, ",")) return std::string(number);
  const std::size_t signLength = number.starts_with('-') || number.starts_with('+') ? 1 : 0;
  // The sign is set aside so that the zeros go behind it: "-5" is padded as "005", split into "0"
  // and "05", and gets its sign back. An empty number becomes "000" and thus "0,00".
  std::string units = util::padLeft(number.substr(signLength), 3, '0');
  const std::string hundredths = takeRight(units, 2);
  return concat(number.substr(0, signLength), units, ',', hundredths);
}

// Points count as decimal separators and become commas before the check, so "1234.50" is treated
// like "1234,50". Text that is not a decimal number is returned with its own points. An empty
// value skips the check, and only a count of two decimals changes digits before they are grouped.
std::string formatNumber(std::string_view value, int nachkommastellen) {
  const std::string number = util::replaceAll(value, ".", ",");
  if (!number.empty() && !util::isDecimal(number)) return std::string(value);
  return util::groupThousands(nachkommastellen == 2 ? withTwoDecimals(number) : number);
}

/// The value within the text of a global variable; the bare value when that is empty.
std::string inGlobalText(const FieldContext& context, std::string_view variable, const std::string& value) {
  const std::string text = readText(context.state, variable_scope_t::global, variable);
  return text.empty() ? value : util::replaceAll(text, "${wert}", value);
}

/// The fields whose Kennzahl holds only the part of a range that lies in the assessment year.
bool isClippedToYear(std::string_view kennung) {
  return kennung.ends_with("/0500703") || kennung.ends_with("/0501903") || kennung.ends_with("/0503903");
}

/// "0107202330062024" gives "01013006" for 2024.
std::string clipToYear(std::string digits, std::string_view year) {
  // Each takeLeft shortens the string, so these four calls must keep the order of the digits: day
  // and month, year, then the same for the end. The caller makes sure that at least 16 digits are
  // there.
  const std::string start = takeLeft(digits, 4);
  const std::string startYear = takeLeft(digits, 4);
  const std::string end = takeLeft(digits, 4);
  const std::string endYear = takeLeft(digits, 4);
  // The years compare correctly as text because they have four digits each. A range wholly before
  // or after the year has no part in it; one from 2023 to 2025 covers all of 2024 and gives
  // "01013112".
  if ((startYear < year && endYear < year) || (startYear > year && endYear > year)) return "keinWert";
  return concat(startYear < year ? "0101" : start, endYear > year ? "3112" : end);
}

using Conversion = ResultCode (iface::ITaxFunctions::*)(std::string_view, std::string&) const;

// Calls the given conversion on the host's tax functions. Missing print data, missing functions
// and any result but NORV_OK all give nothing, so the caller chooses the fallback.
std::optional<std::string> convertByHost(Conversion conversion, std::string_view value, const FieldContext& context) {
  const iface::ITaxFunctions* functions = context.printDaten ? context.printDaten->getTaxFunctions() : nullptr;
  std::string display;
  if (!functions || (functions->*conversion)(value, display) != NORV_OK) return std::nullopt;
  return display;
}

std::string decodeEMail(const std::string& address, std::string_view kennung) {
  std::string decoded;
  if (!util::utf8str::emailToUnicode(address, decoded)) {
    logLine(LogLevel::error, "VordefiniertFormatter: Dekodierung von E-Mail-Addresse \"", address, "\" in Feld ",
            kennung, " fehlgeschlagen.");
  } else if (!util::checkAllowedCharacters(decoded, /*useTable=*/true)) {
    logLine(LogLevel::warning, "VordefiniertFormatter: Die E-Mail-Addresse \"", address, "\" in Feld ", kennung,
            " wird nicht dekodiert gedruckt, weil die dekodierte Zeichenfolge Zeichen ausserhalb von VDM-ZulZeich "
            "beinhaltet.");
    // The decoded form would contain characters that the check rejects, so the address is printed
    // still encoded.
    return address;
  }
  return decoded;
}

}  // namespace

// The result is assigned only after print() has returned. The box text is overwritten only if the
// formatter supplies one; otherwise the caller's string keeps its content.
void Formatter::format(std::string& result, const FieldContext& context, std::string* kennzahlWert) const {
  Printed printed = print(context.field.getWertText(), context);
  result = std::move(printed.text);
  if (kennzahlWert && printed.kennzahlWert) *kennzahlWert = std::move(*printed.kennzahlWert);
}

Formatter::Printed DefaultFormatter::print(const std::string& value, const FieldContext&) const {
  return {value, value};
}

Formatter::Printed ZahlFormatter::print(const std::string& value, const FieldContext& context) const {
  const std::string& format = context.field.getFormat();
  // A year must not reach the grouping, which would turn "2024" into "2.024". It supplies no box
  // text either.
  if (format == "JJJJ") return {value, std::nullopt};
  const std::string text =
      format == "ha/a/m" ? formatArea(value) : formatNumber(value, context.field.getNachkommastellen());
  return {text, text};
}

Formatter::Printed JaFormatter::print(const std::string& value, const FieldContext& context) const {
  return {inGlobalText(context, kJaText, value), inGlobalText(context, "k_true_kennzahltext", value)};
}

Formatter::Printed JaNeinFormatter::print(const std::string& value, const FieldContext& context) const {
  // The field's "jaWert" decides what counts as yes. If it is "true", the value "false" prints
  // "Nein", while the box gets the template's text for no. Values other than these two words use
  // the template's text in both places.
  const bool isJa = value == readText(context.state, variable_scope_t::local, "jaWert");
  const std::string text = inGlobalText(context, isJa ? kJaText : kNeinText, value);
  if (value == "true" || value == "false") return {isJa ? "Ja" : "Nein", text};
  return {text, text};
}

Formatter::Printed DatumFormatter::print(const std::string& value, const FieldContext& context) const {
  const std::string& format = context.field.getFormat();
  if (format == "MM") {
    // "03" becomes "03.2024" for the assessment year 2024, in the field and in the box alike.
    const std::string text = concat(value, '.', context.veranlagungszeitraum);
    return {text, text};
  }
  // The value already ends in a point, so the year can follow directly: "24.12." prints as
  // "24.12.2024", and the box gets "2412".
  if (format == "TT.MM.") return {value + context.veranlagungszeitraum, digitsOnly(value)};
  if (format != "TTMM" && format != "JJJJMMTT") return {value, digitsOnly(value)};
  // A value shorter than its format cannot be split into day, month and year, so it is printed
  // unchanged.
  if (util::utf8Length(value) < format.size()) return {value, ""};

  std::string rest = value;
  if (format == "TTMM") {
    // The day is taken in a statement of its own because C++ does not fix the order in which
    // arguments are evaluated; two takeLeft calls within one concat could swap day and month.
    const std::string day = takeLeft(rest, 2);
    return {concat(day, '.', takeLeft(rest, 2), '.'), ""};
  }
  const std::string year = takeLeft(rest, 4);
  const std::string month = takeLeft(rest, 2);
  return {concat(takeLeft(rest, 2), '.', month, '.', year), ""};
}

Formatter::Printed DatumBereichFormatter::print(const std::string& value, const FieldContext& context) const {
  const std::string digits = digitsOnly(value);
  // Clipping needs two complete dates, which means 21 bytes with at least 16 digits among them.
  // Shorter ranges, such as those without years, go to the box with all their digits.
  const bool hasBothYears = value.size() == std::string_view("TT.MM.JJJJ-TT.MM.JJJJ").size() &&
                            digits.size() >= std::string_view("TTMMJJJJTTMMJJJJ").size();
  if (!hasBothYears || !isClippedToYear(context.field.getKennung())) return {value, digits};
  return {value, clipToYear(digits, context.veranlagungszeitraum)};
}

Formatter::Printed VordefiniertFormatter::print(const std::string& value, const FieldContext& context) const {
  const std::string& type = context.field.getFeldformat();
  const std::string& kennung = context.field.getKennung();
  if (type.empty()) {
    logLine(LogLevel::error, "Illegales Feldformat für VordefiniertFormatter: ", kennung);
    return {value, ""};
  }
  if (type == "DATUM_MMJJ" || type == "DATUM_TTMMJJ") return {value, digitsOnly(value)};
  if (type == "EMail") return {decodeEMail(value, kennung), value};
  if (type == "Steuernummer") {
    return {convertByHost(&iface::ITaxFunctions::formatSteuernummer, value, context).value_or(value), value};
  }
  if (type == "EinheitswertAktenzeichen") {
    // A failed conversion is logged and then falls through to the last return, which prints the
    // value unchanged. Types without a branch of their own, such as "IBAN", end there too.
    if (auto text = convertByHost(&iface::ITaxFunctions::convertToBescheidEWAz, value, context)) return {*text, value};
    logLine(LogLevel::error, "VordefiniertFormatter: convertToBescheidEWAz fehlgeschlagen bei Feld ", kennung);
  }
  return {value, value};
}

Formatter::Printed EnumerationFormatter::print(const std::string& value, const FieldContext& context) const {
  // Only the presence of the variable counts, not its content. The box gets the key in either
  // case.
  const Variables local = context.state.getVariables(variable_scope_t::local);
  if (!context.printDaten || !local || !local->hasVariable("oberflaechenwertDrucken")) return {value, value};
  return {context.printDaten->getEnumerationText(context.field.getKennung(), value), value};
}

const FormatterRegistry& FormatterRegistry::getInstance() {
  static const FormatterRegistry registry;
  return registry;
}

const Formatter& FormatterRegistry::getFormatter(std::string_view feldformat) const {
  // The names must match the field formats exactly, and those that VordefiniertFormatter treats
  // specially must also agree with the strings in its print(). The pointers refer to members of
  // this registry, so the returned reference is valid as long as the registry is.
  const std::pair<std::string_view, const Formatter*> formatters[] = {
      {"String", &string_},
      {"NichtAbgeschlosseneEnumeration", &string_},
      {"Bundessteuernummer", &string_},
      {"WirtschaftsIdentifikationsnummer", &string_},
      {"Zahl", &zahl_},
      {"GeldBetragMitCent", &geldMitCent_},
      {"GeldBetragOhneCent", &geldOhneCent_},
      {"Ja", &ja_},
      {"JaNein", &jaNein_},
      {"Datum", &datum_},
      {"DatumBereich", &datumBereich_},
      {"Enumeration", &enumeration_},
      {"EMail", &vordefiniert_},
      {"IDNr", &vordefiniert_},
      {"EinheitswertAktenzeichen", &vordefiniert_},
      {"IBAN", &vordefiniert_},
      {"BIC", &vordefiniert_},
      {"Steuernummer", &vordefiniert_},
      {"Bundesfinanzamtsnummer", &vordefiniert_},
      {"Länderkürzel", &vordefiniert_},
      {"Laenderkuerzel", &vordefiniert_},
      {"UStIdNr", &vordefiniert_},
      {"DATUM_MMJJ", &vordefiniert_},
      {"DATUM_TTMMJJ", &vordefiniert_},
  };
  for (const auto& [name, formatter] : formatters) {
    if (name == feldformat) return *formatter;
  }
  logLine(LogLevel::error, "Unbekanntes Feldformat: ", feldformat, ". Es wird das Feldformat 'String' verwendet.");
  return string_;
}

}  // namespace norv::print2::businesslogic::formatter
