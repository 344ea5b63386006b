/*
 * Runs one validation of a block and condenses the findings into a single result code. process
 * first takes over a test date from the host's settings, then looks for empty containers if the
 * schema version asks for it, and then hands the block to the rule set; a failure in either of the
 * earlier steps ends the run before the rules are checked. Findings of the rules go through
 * TavErgebnisAdapter, which counts them, while empty containers are written straight to the result
 * list and counted apart. The final code rests on the sum of both error counts.
 */
#include "comp/norvtav2/steps/TavValidator.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "comp/norvtav2/data/TAVDatenWrapper.h"
#include "comp/norvtav2/steps/DefdatenSteuernummerImpl.h"
#include "comp/norvtav2/steps/EntryWalk.h"
#include "comp/norvtav2/steps/TavErgebnisAdapter.h"
#include "rules/ValidationParameters.h"
#include "rules/metadata/MetaKeys.h"
#include "util/Conversions.h"
#include "util/Utf8.h"

namespace norv::tav2 {
namespace {

// Version 1 of the eXML schemas allowed empty containers.
bool forbidsEmptyContexts(const rules::IMetaDatenartVZApp& meta) {
  const std::string* version = rules::findMetaValue(meta, rules::keys::kEXMLSchemaSpecificationVersion);
  // Metadata without a version counts as allowing empty containers, so the check stays off instead
  // of failing the run.
  if (!version) {
    logLine(LogLevel::progress, "Keine E-XML Schemaversion angegeben, Pruefung auf leere Kontexte inaktiv");
    return false;
  }
  // "1.1" turns the check off and "2.0" turns it on. The dot belongs to the prefix: without it,
  // "10.0" would count as version 1.
  const bool forbids = !version->starts_with("1.");
  logLine(LogLevel::progress, "E-XML Schemaversion ", *version, ", Pruefung auf leere Kontexte ",
          forbids ? "aktiv" : "inaktiv");
  return forbids;
}

// Without hints the choice is fehler, whether or not the data is to be sent. With hints, sending
// selects alle, and not sending selects hinweise alone.
rules::Regelart regelartFor(const ProcessingOptions& options) {
  if (!options.hints) return rules::Regelart::fehler;
  return options.send ? rules::Regelart::alle : rules::Regelart::hinweise;
}

// YYYYMMDD or YYYYMMDDhhmmss. Throws std::logic_error for anything else.
rules::DateTime parseTestDate(std::string_view text) {
  constexpr std::size_t kDateLength = 8;
  constexpr std::size_t kDateTimeLength = 14;
  if ((text.size() != kDateLength && text.size() != kDateTimeLength) || util::digitsOnly(text) != text) {
    throw std::invalid_argument("Erwartet wird JJJJMMTT oder JJJJMMTThhmmss");
  }
  // A part that starts beyond the end of the text counts as 0, so "20240229" yields 00:00:00,
  // while "20240229143005" yields 14:30:05.
  const auto number = [text](std::size_t start, std::size_t digits = 2) {
    return start < text.size() ? util::toInt(text.substr(start, digits)) : 0;
  };
  const int hour = number(8), minute = number(10), second = number(12);
  if (hour > 23 || minute > 59 || second > 59) throw std::out_of_range("Die Uhrzeit ist ungueltig");
  return {rules::Date(number(0, 4), number(4), number(6)), boost::posix_time::time_duration(hour, minute, second)};
}

// Leaves `pruefDatum` alone unless the host's settings hold a test date.
ResultCode applyTestDate(const ProcessingOptions& options, iface::IHostObject* host, rules::DateTime& pruefDatum) {
  const iface::ISettings* settings = iface::requestService<iface::ISettings>(host);
  if (!settings) return NORV_OK;
  const std::optional<std::string> text = settings->getText(iface::kSettingTestDate);
  // A setting that is unknown is logged, one that is merely empty is not; both leave the date as
  // it is.
  if (!text) logLine(LogLevel::note, "Die Einstellung '", iface::kSettingTestDate, "' ist unbekannt.");
  if (!text || text->empty()) return NORV_OK;

  // Checked only once a test date is known to be set, so production cases pass as long as the
  // setting is empty or absent.
  if (!options.testCase) {
    return fail(NORV_GLOBAL_ECHTFALL_NICHT_ERLAUBT,
                "Wenn in den Einstellungen ein Test-Datum gesetzt ist, darf kein Echtfall übergeben werden.");
  }
  try {
    pruefDatum = parseTestDate(*text);
    return NORV_OK;
  } catch (const std::logic_error& error) {
    // Both exceptions that parseTestDate throws itself, invalid_argument and out_of_range, derive
    // from std::logic_error and so end up here as a result code.
    return fail(NORV_GLOBAL_EINSTELLUNG_WERT_UNGUELTIG, "Fehler beim Auswerten des Test-Datums '", *text,
                "': ", error.what());
  }
}

// To the payload reader a container without children looks like a field, so the block has an entry for it.
ResultCode reportEmptyContexts(const TAVDaten& block, const rules::IMetaDatenartVZApp& meta, IResultList& results,
                               std::int32_t& count) {
  const auto isContainer = [&meta](std::string_view path) { return rules::findContainer(meta, path) != nullptr; };
  return walkEntries(block, isContainer, [&](const rules::IIdentifier& identifier, bool container) {
    if (!container) return;
    const std::string name = block.getFeldname(&identifier);
    const std::string message = util::concat("Der Kontext '", name, "' ist leer.");
    // Bypasses the adapter, so its error counter does not see this entry; count carries the number
    // back to process instead.
    results.addError({.ticket = block.getNutzdatenTicket(),
                      .field = name,
                      .firstIndex = util::toString(identifier.getIndices().front()),
                      .origin = std::string(rules::kFormalePruefung),
                      .key = "kontextLeer",
                      .message = message});
    logLine(LogLevel::note, message);
    ++count;
  });
}

// Declarations have a wrapper type of their own, so the cast has to be tried before falling back
// to the general one.
std::unique_ptr<const TAVDaten> wrap(const TAVDaten& block, const rules::IMetaDatenartVZApp& meta) {
  if (const auto* erklaerung = dynamic_cast<const TAVErklDaten*>(&block)) {
    return std::make_unique<TAVErklDatenWrapper>(*erklaerung, meta);
  }
  return std::make_unique<TAVDatenWrapper>(block, meta);
}

// Errors take precedence: 2 errors and 3 hints give NORV_GLOBAL_PRUEF_FEHLER, and the hints are
// not mentioned in the log.
ResultCode verdict(std::int32_t errors, std::int32_t hints) {
  if (errors > 0) {
    logLine(LogLevel::note, "Es wurden ", errors, " Plausibilisierungsfehler gefunden");
    return NORV_GLOBAL_PRUEF_FEHLER;
  }
  if (hints > 0) {
    logLine(LogLevel::note, "Es wurden ", hints, " Hinweise gefunden");
    return NORV_GLOBAL_HINWEISE;
  }
  logLine(LogLevel::progress, "Beende Validierung: Keine Fehler gefunden");
  return NORV_OK;
}

}  // namespace

// Whether empty containers are checked is decided here once for all runs. Asking a validator that
// builds its metadata on first use, as the K71 one does, makes it build them now.
TavValidator::TavValidator(const rules::IERValidator& validator, std::vector<std::int32_t> exemptManufacturers)
    : validator_(validator), checksEmptyContexts_(forbidsEmptyContexts(*validator.getMetaDatenartVZApp())) {
  logLine(LogLevel::progress, "Pruefung auf leere Kontexte explizit ",
          checksEmptyContexts_ ? "aktiviert" : "deaktiviert");
  conditions_[CheckFreigabedatumPruefen::kName] =
      std::make_unique<CheckFreigabedatumPruefen>(std::move(exemptManufacturers));
}

ResultCode TavValidator::process(const ProcessingOptions& options, TAVDaten& block, const ProcessingContext& context,
                                 IResultList& results) {
  TavLoggerAdapter logger(context.host);
  const DefdatenSteuernummerImpl defdaten(context.definitions);
  // The parameters point to defdaten, which therefore has to live until checkAll has returned.
  rules::ValidationParameters parameters{.defdatenSteuernummer = &defdaten, .regelart = regelartFor(options)};
  if (const ResultCode code = applyTestDate(options, context.host, parameters.pruefDatum); code != NORV_OK) return code;

  const rules::IMetaDatenartVZApp& meta = *validator_.getMetaDatenartVZApp();
  std::int32_t emptyContexts = 0;
  std::unique_ptr<const TAVDaten> wrapper;
  if (checksEmptyContexts_) {
    if (const ResultCode code = reportEmptyContexts(block, meta, results, emptyContexts); code != NORV_OK) return code;
    wrapper = wrap(block, meta);
  }

  // The adapter keeps a reference to the wrapper or the block, so the wrapper is declared before
  // it and destroyed after it. The rules themselves are still given the block, not the wrapper.
  TavErgebnisAdapter ergebnis(options, wrapper ? *wrapper : block, meta, results);
  rules::ApplikationsBedingungen conditions;
  for (const auto& [name, condition] : conditions_) {
    // The condition objects belong to the step and are pointed at this run's objects, among them
    // the local adapter. Runs on the same step must therefore not overlap, and each has to set the
    // context anew.
    condition->setContext(&options, &block, &context, &ergebnis);
    conditions.emplace(name, condition.get());
  }

  try {
    validator_.checkAll(&block, conditions, &ergebnis, parameters, &logger);
  } catch (const std::exception& error) {
    return fail(NORV_GLOBAL_INTERNER_FEHLER, "Aufruf des Validators scheiterte: ", error.what());
  }
  return verdict(ergebnis.getFehlerAnzahl() + emptyContexts, ergebnis.getHinweisAnzahl());
}

}  // namespace norv::tav2
