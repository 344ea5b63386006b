#include "rules/CheckCommand.h"

#include <algorithm>

#include "rules/Exceptions.h"
#include "rules/FeldWerteIteratorWrapper.h"
#include "rules/FormalErrorReporting.h"
#include "rules/formats/FormalErrorCatalogue.h"
#include "rules/formats/FormatDefinitionString.h"
#include "rules/metadata/MetaKeys.h"
#include "rules/values/Paths.h"
#include "rules/values/Strings.h"
#include "rules/values/Utf8.h"

namespace sivrelrules_54_0 {

namespace {

constexpr std::int32_t kMaxWertLaenge = 99999;

/// The value of what is present and has nothing more to say.
constexpr char kPresent[] = "X";

std::string errorText(FormalError id) { return formalErrorTextById(id); }

/// The text of an error in the index of a group between the first level and the last.
std::string groupErrorText(FormalError id, const IIdentifier& identifier, std::size_t level) {
  const std::string text = replaceAll(errorText(id), "<groupName>", groupPath(identifier.getName(), level));
  return replaceAll(text, "<groupIndexSpecified>", concat(identifier.getIndices()[level]));
}

bool isOhnePruefung(const IFormatDefinition& format) {
  return format.getTyp() == FormatTyp::text && static_cast<const FormatDefinitionString&>(format).isOhnePruefung();
}

}  // namespace

CheckCommand::CheckCommand(const IValidatorIntern* regeln, const ValidationParameters& parameter,
                           const IMetaDataValidierung* metaValidierung, ILogger* logger)
    : logger_(logger),
      parameter_(parameter),
      regeln_(required(regeln, "rules")),
      meta_(required(metaValidierung, "metadata")),
      darstellungsOptionen_(meta_.getDezimalTrenner(), parameter_.darstellungsInformation, meta_.getVeranlagungsjahr()),
      runState_(meta_, parameter_, darstellungsOptionen_),
      zeichenPruefer_(meta_.getErlaubteZeichen(), meta_.getErlaubteSequenzen(), meta_.isLegalCharCheckDeaktiviert()),
      formaleFehlerMelden_(parameter_.regelart == Regelart::fehler || parameter_.regelart == Regelart::alle),
      containerHabenWerte_(!meta_.isHModell()) {}

void CheckCommand::checkFieldValues(IErgebnis& ergebnis) {
  if (logger_.isDebugEnabled()) logger_.debug("Starte die formale Pruefung");
  const auto start = logger_.startZeitmessung();

  for (FeldWerteIteratorWrapper werte(logger_, required(runState_.getDaten(), "data").getIterator()); werte.isGueltig();
       werte.weiterschalten()) {
    const IIdentifier& identifier = werte.getAktuellesElement();
    const MetaElement* element = meta_.findElement(identifier.getName());
    if (element && element->isFeld()) {
      checkField({identifier, *element, ergebnis}, werte);
    } else if (element && containerHabenWerte_) {
      collectContainerValue({identifier, *element, ergebnis}, werte);
    } else {
      runState_.recordUnknown(&identifier);
    }
  }
  storeCollectedValues();
  runState_.processInvalid();
  reportUnknownFields(ergebnis);

  logger_.logZeitmessung("Die formale Pruefung benoetigt ", start);
}

// An occurrence that cannot exist is absent for the rules; one with a bad value is invalid.
void CheckCommand::checkField(const Entry& entry, const FeldWerteIteratorWrapper& werte) {
  if (!checkIndexBounds(entry) || !checkUsb(entry)) return;
  if (logger_.isTraceEnabled()) logger_.trace("Field == " + runState_.getDaten()->getFeldname(&entry.identifier));

  const IFormatDefinition& format = required(entry.element.format, "format definition");
  if (isOhnePruefung(format)) return collectValue(entry, kPresent, kPresent);

  std::string wert = werte.getAktuellerWert();
  const PruefStatus verdict = checkValue(entry, wert);
  if (verdict == PruefStatus::formalerFehler) return runState_.markInvalid(&entry.identifier);
  if (verdict == PruefStatus::testIDNummer) ++tolerierteFehler_;
  std::string internalText = format.convert(wert, darstellungsOptionen_, false, parameter_.defdatenSteuernummer);
  collectValue(entry, std::move(wert), std::move(internalText));
}

bool CheckCommand::checkIndexBounds(const Entry& entry) const {
  return checkIndexCount(entry) && checkIndexLowerBounds(entry) && checkIndexUpperBounds(entry);
}

bool CheckCommand::checkIndexCount(const Entry& entry) const {
  const std::size_t given = entry.identifier.getIndices().size();
  const std::size_t expected = entry.element.maxIndices.size();
  if (given == expected) return true;
  std::string text =
      replaceAll(errorText(FormalError::kFalscheAnzahlIndices), "<fieldPathName>", entry.identifier.getName());
  text = replaceAll(text, "<numberOfIndicesSpecified>", concat(given));
  text = replaceAll(text, "<numberOfIndicesExpected>", concat(expected));
  return failLogged(entry, errorkey::kFalscheAnzahlIndices, text);
}

bool CheckCommand::checkIndexLowerBounds(const Entry& entry) const {
  const IndexVector& indices = entry.identifier.getIndices();
  for (std::size_t level = 0; level < indices.size(); ++level) {
    if (indices[level] >= 1) continue;
    if (level == 0) return fail(entry, errorkey::kZuKleineLfdNummer, errorText(FormalError::kZuKleineLfdNummer));
    if (level + 1 == indices.size())
      return fail(entry, errorkey::kZuKleineZeile, errorText(FormalError::kZuKleineZeile));
    return fail(entry, errorkey::kZuKleineKontextnummer,
                groupErrorText(FormalError::kZuKleineKontextnummer, entry.identifier, level));
  }
  return true;
}

bool CheckCommand::checkIndexUpperBounds(const Entry& entry) const {
  const IndexVector& indices = entry.identifier.getIndices();
  for (std::size_t level = 0; level < indices.size(); ++level) {
    const Index maximum = entry.element.maxIndices[level];
    if (indices[level] <= maximum) continue;
    if (level == 0) return failLogged(entry, errorkey::kZuGrosseLfdNummer, errorText(FormalError::kZuGrosseLfdNummer));
    if (level + 1 == indices.size())
      return failLogged(entry, errorkey::kZuGrosseZeile, errorText(FormalError::kZuGrosseZeile));
    const std::string text = groupErrorText(FormalError::kZuGrosseKontextnummer, entry.identifier, level);
    return failLogged(entry, errorkey::kZuGrosseKontextnummer, replaceAll(text, "<maxGroupIndex>", concat(maximum)));
  }
  return true;
}

bool CheckCommand::checkUsb(const Entry& entry) const {
  const Index root = entry.identifier.getRootIndex();
  if (!entry.element.hasSubAreas()) {
    return root == kNoRootIndex ||
           failLogged(entry, errorkey::kUsbAngegebenBeiMaxUsbNull, errorText(FormalError::kUsbAngegebenBeiMaxUsbNull));
  }
  if (root == kNoRootIndex)
    return failLogged(entry, errorkey::kKeinUsbAngegeben, errorText(FormalError::kKeinUsbAngegeben));
  if (root < 1) return fail(entry, errorkey::kZuKleinerUsb, errorText(FormalError::kZuKleinerUsb));
  return root <= entry.element.maxUsb ||
         failLogged(entry, errorkey::kZuGrosserUsb, errorText(FormalError::kZuGrosserUsb));
}

// Also turns each CR LF of the value into LF.
PruefStatus CheckCommand::checkValue(const Entry& entry, std::string& wert) const {
  const auto refuse = [&](std::string_view key, FormalError id) {
    failLogged(entry, key, errorText(id));
    return PruefStatus::formalerFehler;
  };
  if (wert.size() > kMaxWertLaenge && countUtf8CodePoints(wert) > kMaxWertLaenge)
    return refuse(errorkey::kWertZuLang, FormalError::kWertZuLang);
  if (wert.find('\r') != wert.npos) wert = replaceAll(wert, "\r\n", "\n");

  const IFormatDefinition& format = *entry.element.format;
  if (wert.empty()) return refuse(errorkey::kFeldLeer, FormalError::kFeldLeer);
  if (!isLegalValue(wert, format))
    return refuse(errorkey::kZeichenNichtImZeichensatz, FormalError::kZeichenNichtImZeichensatz);
  if (startsWithBlank(wert)) return refuse(errorkey::kFuehrendesBlank, FormalError::kFuehrendesBlank);
  if (endsWithBlank(wert)) return refuse(errorkey::kNachfolgendesBlank, FormalError::kNachfolgendesBlank);

  const PruefKontext kontext(wert, &entry.identifier, &entry.ergebnis, !formaleFehlerMelden_, &darstellungsOptionen_,
                             parameter_.defdatenSteuernummer, &logger_, runState_.getDaten());
  return format.validate(kontext, &meta_);
}

bool CheckCommand::isLegalValue(std::string_view wert, const IFormatDefinition& format) const {
  if (darstellungsOptionen_.isKonvertiereEnumerationen()) {
    const auto* feldtyp = boost::any_cast<std::string>(&format.getParameter(keys::kFeldtyp));
    if (feldtyp && *feldtyp == "Enumeration") return true;  // Presentation texts may hold any character.
  }
  return zeichenPruefer_.test(wert);
}

bool CheckCommand::fail(const Entry& entry, std::string_view key, std::string_view text) const {
  addFormalError(entry.ergebnis, entry.identifier, key, text);
  return false;
}

bool CheckCommand::failLogged(const Entry& entry, std::string_view key, std::string_view text) const {
  addFormalErrorLogged(entry.ergebnis, entry.identifier, key, text);
  return false;
}

void CheckCommand::addFormalError(IErgebnis& ergebnis, const IIdentifier& identifier, std::string_view key,
                                  std::string_view text) const {
  if (!formaleFehlerMelden_) return;
  reportFormalError(&ergebnis, key, &identifier, fillFieldName(text, runState_.getDaten(), &identifier), false);
}

void CheckCommand::addFormalErrorLogged(IErgebnis& ergebnis, const IIdentifier& identifier, std::string_view key,
                                        std::string_view text) const {
  if (formaleFehlerMelden_ && logger_.isInfoEnabled()) {
    logger_.info(
        concat("Feld <", runState_.getDaten()->getFeldname(&identifier), "> hat formalen Fehler ", key, ": ", text));
  }
  addFormalError(ergebnis, identifier, key, text);
}

void CheckCommand::collectValue(const Entry& entry, std::string text, std::string internalText) {
  RtInternalIdentifier identifier(entry.element.name, entry.identifier.getIndices(), entry.identifier.getRootIndex());
  if (entry.element.isFeld() && entry.element.hasSubAreas()) {
    if (!collectedInSubAreas_.insert(identifier).second) return;
    runState_.getUsbRegistry().registerOccurrence(identifier, internalText);
  }
  collected_.push_back({std::move(identifier), std::move(text), std::move(internalText)});
}

void CheckCommand::collectContainerValue(const Entry& entry, const FeldWerteIteratorWrapper& werte) {
  if (!checkIndexBounds(entry)) return;
  if (const std::string wert = werte.getAktuellerWert(); !wert.empty()) collectValue(entry, wert, wert);
}

void CheckCommand::storeCollectedValues() {
  // The order decides only which repetition a repeated key selects, and how left-over sub-areas are numbered.
  if (meta_.hatIndexFelder() || !collectedInSubAreas_.empty()) {
    std::ranges::stable_sort(collected_, std::less(), &CollectedValue::identifier);
    collected_.erase(std::ranges::unique(collected_, {}, &CollectedValue::identifier).begin(), collected_.end());
  }

  runState_.reserve(2 * collected_.size());  // with room for the containers
  for (auto& [identifier, text, internalText] : collected_) {
    identifier.setRootIndex(runState_.getUsbRegistry().internalRootIndex(identifier));
    runState_.addValue(identifier, std::move(text), std::move(internalText));
  }
  if (containerHabenWerte_) {
    for (CollectedValue& value : collected_) markContainersPresent(std::move(value.identifier));
  }
  collected_.clear();
  runState_.completeValues();
}

void CheckCommand::markContainersPresent(RtInternalIdentifier identifier) {
  for (const MetaElement* container = meta_.getElement(identifier.getName()).parent; container;
       container = container->parent) {
    identifier = identifier.enclosedBy(container->name);
    if (runState_.hasValue(identifier)) return;
    runState_.addValue(identifier, kPresent, kPresent);
  }
}

void CheckCommand::reportUnknownFields(IErgebnis& ergebnis) const {
  for (const auto& [name, first] : runState_.getUnknownFields()) {
    const RtExternalIdentifier anywhere(name, IndexVector(first.getIndices().size(), kAnyIndex),
                                        first.getRootIndex() == kNoRootIndex ? kNoRootIndex : kAnyIndex);
    addFormalErrorLogged(ergebnis, anywhere, errorkey::kFeldUnbekannt, errorText(FormalError::kFeldUnbekannt));
  }
}

}  // namespace sivrelrules_54_0
