/*
 * Checks the given values one by one and hands those without formal errors to the run state, where
 * the rules find them. A field passes the checks of its indices, its sub-area and its value in
 * turn, and the first fault ends its check. What passes is stored at once if order does not
 * matter; otherwise it is collected, and sorted and numbered after the last value has been seen.
 * Containers around stored values may then be marked as present, and unknown fields are reported
 * at the end.
 */
#include "rules/CheckCommand.h"

#include <algorithm>

#include "rules/Exceptions.h"
#include "rules/FeldWerteIteratorWrapper.h"
#include "rules/formats/FormalErrorCatalogue.h"
#include "rules/formats/FormatDefinitionString.h"
#include "rules/metadata/MetaKeys.h"
#include "rules/values/Paths.h"
#include "rules/values/Strings.h"
#include "rules/values/Utf8.h"

namespace sivrelrules_54_0 {

/// A formal error that the check finds by itself, without asking the field's format.
struct FormalFault {
  // A view, so the key must be text that lasts as long as the fault does.
  std::string_view key;
  FormalError id;
  // Decides only whether report also writes the fault to the log; the result gets it either way.
  bool logged = true;
};

namespace {

// Names the third value in the table below, where the faults for numbers that are too small use
// it.
constexpr bool kNotLogged = false;
constexpr FormalFault kFeldUnbekannt{errorkey::kFeldUnbekannt, FormalError::kFeldUnbekannt};
constexpr FormalFault kFalscheAnzahlIndices{errorkey::kFalscheAnzahlIndices, FormalError::kFalscheAnzahlIndices};
constexpr FormalFault kZuKleineLfdNummer{errorkey::kZuKleineLfdNummer, FormalError::kZuKleineLfdNummer, kNotLogged};
constexpr FormalFault kZuKleineKontextnummer{errorkey::kZuKleineKontextnummer, FormalError::kZuKleineKontextnummer,
                                             kNotLogged};
constexpr FormalFault kZuKleineZeile{errorkey::kZuKleineZeile, FormalError::kZuKleineZeile, kNotLogged};
constexpr FormalFault kZuGrosseLfdNummer{errorkey::kZuGrosseLfdNummer, FormalError::kZuGrosseLfdNummer};
constexpr FormalFault kZuGrosseKontextnummer{errorkey::kZuGrosseKontextnummer, FormalError::kZuGrosseKontextnummer};
constexpr FormalFault kZuGrosseZeile{errorkey::kZuGrosseZeile, FormalError::kZuGrosseZeile};
constexpr FormalFault kUsbAngegebenBeiMaxUsbNull{errorkey::kUsbAngegebenBeiMaxUsbNull,
                                                 FormalError::kUsbAngegebenBeiMaxUsbNull};
constexpr FormalFault kKeinUsbAngegeben{errorkey::kKeinUsbAngegeben, FormalError::kKeinUsbAngegeben};
constexpr FormalFault kZuKleinerUsb{errorkey::kZuKleinerUsb, FormalError::kZuKleinerUsb, kNotLogged};
constexpr FormalFault kZuGrosserUsb{errorkey::kZuGrosserUsb, FormalError::kZuGrosserUsb};
constexpr FormalFault kWertZuLang{errorkey::kWertZuLang, FormalError::kWertZuLang};
constexpr FormalFault kFeldLeer{errorkey::kFeldLeer, FormalError::kFeldLeer};
constexpr FormalFault kZeichenNichtImZeichensatz{errorkey::kZeichenNichtImZeichensatz,
                                                 FormalError::kZeichenNichtImZeichensatz};
constexpr FormalFault kFuehrendesBlank{errorkey::kFuehrendesBlank, FormalError::kFuehrendesBlank};
constexpr FormalFault kNachfolgendesBlank{errorkey::kNachfolgendesBlank, FormalError::kNachfolgendesBlank};

// Counted in code points, not in bytes.
constexpr std::int32_t kMaxWertLaenge = 99999;

/// The value of what is present and has nothing more to say.
constexpr char kPresent[] = "X";

bool isOhnePruefung(const IFormatDefinition& format) {
  // The type must be tested first: the cast is unchecked and relies on each format of type text
  // being a FormatDefinitionString.
  return format.getTyp() == FormatTyp::text && static_cast<const FormatDefinitionString&>(format).isOhnePruefung();
}

}  // namespace

// Members are initialized in the order of their declaration, whatever the order here. The class
// must therefore declare meta_ and parameter_ before darstellungsOptionen_, and that before
// runState_, since each is built from the earlier ones.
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

  // Kept from one value to the next, so that repetitions of a field need a single lookup. A name
  // that was not found leaves it null and is looked up again.
  const MetaElement* element = nullptr;
  for (FeldWerteIteratorWrapper werte(logger_, required(runState_.getDaten(), "data").getIterator()); werte.isGueltig();
       werte.weiterschalten()) {
    const IIdentifier& identifier = werte.getAktuellesElement();
    // The repetitions of a field mostly follow each other.
    if (!element || element->pfadName != identifier.getName()) element = meta_.findElement(identifier.getName());
    if (element && element->isFeld()) {
      checkField({identifier, *element, ergebnis}, werte);
    } else if (element && containerHabenWerte_) {
      collectContainerValue({identifier, *element, ergebnis}, werte);
    } else {
      // Reached by names without metadata, and by containers in a model where these have no
      // values. Nothing is reported here; reportUnknownFields does that once per name.
      runState_.recordUnknown(&identifier);
    }
  }
  // Has to wait for the end of the loop, because repeated occurrences and the numbers of sub-areas
  // can be settled only when all values are known.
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
  // The value is not even read: the field is stored as "X" in both forms, so an empty or overlong
  // one passes as well.
  if (isOhnePruefung(format)) return collectValue(entry, {kPresent, kPresent});

  // A copy, since checkValue normalizes the line ends in place and the conversion below must see
  // the result.
  std::string wert = werte.getAktuellerWert();
  const PruefStatus verdict = checkValue(entry, wert);
  if (verdict == PruefStatus::formalerFehler) return runState_.markInvalid(&entry.identifier);
  // The status is only counted; the value is converted and stored like a valid one.
  if (verdict == PruefStatus::testIDNummer) ++tolerierteFehler_;
  std::string internalText = format.convert(wert, darstellungsOptionen_, false, parameter_.defdatenSteuernummer);
  collectValue(entry, {std::move(wert), std::move(internalText)});
}

bool CheckCommand::checkIndexBounds(const Entry& entry) const {
  // The count must come first, because checkIndexUpperBounds reads maxIndices at each given level.
  // The short circuit also limits an occurrence to one index fault.
  return checkIndexCount(entry) && checkIndexLowerBounds(entry) && checkIndexUpperBounds(entry);
}

bool CheckCommand::checkIndexCount(const Entry& entry) const {
  const std::size_t given = entry.identifier.getIndices().size();
  const std::size_t expected = entry.element.maxIndices.size();
  return given == expected || fail(entry, kFalscheAnzahlIndices,
                                   {{"<fieldPathName>", entry.identifier.getName()},
                                    {"<numberOfIndicesSpecified>", concat(given)},
                                    {"<numberOfIndicesExpected>", concat(expected)}});
}

bool CheckCommand::checkIndexLowerBounds(const Entry& entry) const {
  const IndexVector& indices = entry.identifier.getIndices();
  for (std::size_t level = 0; level < indices.size(); ++level) {
    if (indices[level] >= 1) continue;
    // The first index is the Lfd-Nummer, the last one the Zeile, and those between are
    // Kontextnummern. Indices 1, 0, 2 fail at level 1, which is neither first nor last, so the
    // group is named. A single index counts as the first.
    if (level == 0) return fail(entry, kZuKleineLfdNummer);
    if (level + 1 == indices.size()) return fail(entry, kZuKleineZeile);
    return fail(entry, kZuKleineKontextnummer,
                {{"<groupName>", groupPath(entry.identifier.getName(), level)},
                 {"<groupIndexSpecified>", concat(indices[level])}});
  }
  return true;
}

bool CheckCommand::checkIndexUpperBounds(const Entry& entry) const {
  const IndexVector& indices = entry.identifier.getIndices();
  for (std::size_t level = 0; level < indices.size(); ++level) {
    // Relies on checkIndexCount having found as many maxima as indices. The maximum itself is
    // allowed: with maxima 1, 5, 99 the indices 1, 6, 1 fail at level 1, and the message shows 6
    // and 5.
    const Index maximum = entry.element.maxIndices[level];
    if (indices[level] <= maximum) continue;
    if (level == 0) return fail(entry, kZuGrosseLfdNummer);
    if (level + 1 == indices.size()) return fail(entry, kZuGrosseZeile);
    return fail(entry, kZuGrosseKontextnummer,
                {{"<groupName>", groupPath(entry.identifier.getName(), level)},
                 {"<groupIndexSpecified>", concat(indices[level])},
                 {"<maxGroupIndex>", concat(maximum)}});
  }
  return true;
}

bool CheckCommand::checkUsb(const Entry& entry) const {
  const Index root = entry.identifier.getRootIndex();
  if (!entry.element.hasSubAreas()) return root == kNoRootIndex || fail(entry, kUsbAngegebenBeiMaxUsbNull);
  // Tested before the lower bound, so that a missing sub-area is reported as missing whatever
  // number stands for it. A given one must lie between 1 and maxUsb.
  if (root == kNoRootIndex) return fail(entry, kKeinUsbAngegeben);
  if (root < 1) return fail(entry, kZuKleinerUsb);
  return root <= entry.element.maxUsb || fail(entry, kZuGrosserUsb);
}

// Also turns each CR LF of the value into LF.
PruefStatus CheckCommand::checkValue(const Entry& entry, std::string& wert) const {
  const auto refuse = [&](const FormalFault& fault) {
    fail(entry, fault);
    return PruefStatus::formalerFehler;
  };
  // A text has no more code points than bytes, so the slower count is needed only above the limit
  // in bytes. It precedes the change of line ends, hence a CR LF still counts as two.
  if (wert.size() > kMaxWertLaenge && countUtf8CodePoints(wert) > kMaxWertLaenge) return refuse(kWertZuLang);
  if (wert.find('\r') != wert.npos) wert = replaceAll(wert, "\r\n", "\n");

  const IFormatDefinition& format = *entry.element.format;
  // The order decides which fault is reported, since the first one ends the check. A value of a
  // single blank, if the character test accepts it, is reported for its leading blank.
  if (wert.empty()) return refuse(kFeldLeer);
  if (!isLegalValue(wert, format)) return refuse(kZeichenNichtImZeichensatz);
  if (startsWithBlank(wert)) return refuse(kFuehrendesBlank);
  if (endsWithBlank(wert)) return refuse(kNachfolgendesBlank);

  // The format sees only values that passed all checks above, with their line ends already
  // normalized.
  const PruefKontext kontext(wert, &entry.identifier, &entry.ergebnis, !formaleFehlerMelden_, &darstellungsOptionen_,
                             parameter_.defdatenSteuernummer, &logger_, runState_.getDaten());
  return format.validate(kontext, &meta_);
}

bool CheckCommand::isLegalValue(std::string_view wert, const IFormatDefinition& format) const {
  if (darstellungsOptionen_.isKonvertiereEnumerationen()) {
    // The pointer form of any_cast yields null instead of throwing when the parameter holds no
    // string; the value then goes through the character test like others.
    const auto* feldtyp = boost::any_cast<std::string>(&format.getParameter(keys::kFeldtyp));
    if (feldtyp && *feldtyp == "Enumeration") return true;  // Presentation texts may hold any character.
  }
  return zeichenPruefer_.test(wert);
}

// Returns false in each case, so that a check can be written as "condition || fail(...)".
bool CheckCommand::fail(const Entry& entry, const FormalFault& fault, Placeholders placeholders) const {
  report(entry.ergebnis, entry.identifier, fault, placeholders);
  return false;
}

void CheckCommand::report(IErgebnis& ergebnis, const IIdentifier& identifier, const FormalFault& fault,
                          Placeholders placeholders) const {
  const std::string text = fillPlaceholders(formalErrorTextById(fault.id), placeholders);
  if (fault.logged) return addFormalErrorLogged(ergebnis, identifier, fault.key, text);
  addFormalError(ergebnis, identifier, fault.key, text);
}

void CheckCommand::addFormalError(IErgebnis& ergebnis, const IIdentifier& identifier, std::string_view key,
                                  std::string_view text) const {
  // Suppresses only the report. The callers still treat the occurrence as absent or invalid, so
  // the rules see the same values for each Regelart.
  if (!formaleFehlerMelden_) return;
  reportFormalError(&ergebnis, key, &identifier, fillFieldName(text, runState_.getDaten(), &identifier), false);
}

void CheckCommand::addFormalErrorLogged(IErgebnis& ergebnis, const IIdentifier& identifier, std::string_view key,
                                        std::string_view text) const {
  if (formaleFehlerMelden_ && logger_.isInfoEnabled()) {
    logger_.info(
        concat("Feld <", runState_.getDaten()->getFeldname(&identifier), "> hat formalen Fehler ", key, ": ", text));
  }
  // The log entry comes on top of the normal report and does not replace it.
  addFormalError(ergebnis, identifier, key, text);
}

void CheckCommand::collectValue(const Entry& entry, StoredValue&& value) {
  RtInternalIdentifier identifier(entry.element.name, entry.identifier.getIndices(), entry.identifier.getRootIndex());
  if (entry.element.isFeld() && entry.element.hasSubAreas()) {
    // Of repeated occurrences in sub-areas the first one wins. Leaving here also keeps the later
    // ones from being registered a second time.
    if (!collectedInSubAreas_.insert(identifier).second) return;
    // Must come before the value is moved into a list or the run state below.
    runState_.getUsbRegistry().registerOccurrence(identifier, value.internal);
  }
  // The order decides only which repetition a repeated key selects, and how left-over sub-areas are numbered.
  if (meta_.hatIndexFelder() || entry.element.hasSubAreas()) {
    collected_.push_back({std::move(identifier), std::move(value)});
  } else {
    // The list keeps a pointer to the identifier that addValue returns, so that identifier must
    // stay in place while further values are added.
    stored_.push_back(&runState_.addValue(identifier, std::move(value)));
  }
}

void CheckCommand::collectContainerValue(const Entry& entry, const FeldWerteIteratorWrapper& werte) {
  if (!checkIndexBounds(entry)) return;
  // Containers have no format, so apart from the index bounds nothing is checked and the text
  // serves as both forms. An empty one is skipped, but can still be marked as present through a
  // value inside it.
  if (const std::string wert = werte.getAktuellerWert(); !wert.empty()) collectValue(entry, {wert, wert});
}

void CheckCommand::storeCollectedValues() {
  if (meta_.hatIndexFelder() || !collectedInSubAreas_.empty()) {
    // The sort brings equal occurrences together, as std::unique compares only neighbours, and
    // being stable it leaves the one given first in front. If "A" and then "B" came for the same
    // occurrence, "A" is kept.
    std::ranges::stable_sort(collected_, std::less(), &CollectedValue::identifier);
    const auto sameOccurrence = [](const auto& a, const auto& b) { return a.identifier == b.identifier; };
    collected_.erase(std::unique(collected_.begin(), collected_.end(), sameOccurrence), collected_.end());
  }
  for (auto& [identifier, value] : collected_) {
    // Replaces the given number of the sub-area by the internal one. This has to follow the sort,
    // which compares the given numbers, and the registration of all occurrences in collectValue.
    identifier.setRootIndex(runState_.getUsbRegistry().internalRootIndex(identifier));
    stored_.push_back(&runState_.addValue(identifier, std::move(value)));
  }
  collected_.clear();

  if (containerHabenWerte_) {
    // The containers added here do not go into the list, so it does not change while it is walked.
    for (const RtInternalIdentifier* identifier : stored_) markContainersPresent(*identifier);
  }
  // Follows the last addValue of the check, the ones for containers included.
  runState_.completeValues();
}

void CheckCommand::markContainersPresent(const RtInternalIdentifier& inner) {
  const MetaElement* container = meta_.getElement(inner.getName()).parent;
  if (!container) return;
  const RtInternalIdentifier identifier = inner.enclosedBy(container->name);
  // Climbs from container to container until one already has a value. Stopping there is enough:
  // that one was either added by this method, which went on to its parents, or stands in stored_
  // and gets its own turn. A second field in the same container therefore ends at once.
  if (!runState_.hasValue(identifier)) markContainersPresent(runState_.addValue(identifier, {kPresent, kPresent}));
}

void CheckCommand::reportUnknownFields(IErgebnis& ergebnis) const {
  for (const auto& [name, first] : runState_.getUnknownFields()) {
    // One report stands for all occurrences of a name, so its indices are replaced by kAnyIndex.
    // Their number, and whether there is a root index at all, follow the recorded occurrence: one
    // with two indices and no sub-area gives two times kAnyIndex and kNoRootIndex.
    const RtExternalIdentifier anywhere(name, IndexVector(first.getIndices().size(), kAnyIndex),
                                        first.getRootIndex() == kNoRootIndex ? kNoRootIndex : kAnyIndex);
    report(ergebnis, anywhere, kFeldUnbekannt);
  }
}

}  // namespace sivrelrules_54_0
