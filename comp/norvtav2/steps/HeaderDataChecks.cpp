/*
 * Validates the recipient, the return channel, its key and the authentication field of a block.
 * Two ways of reporting are used: a finding is filed under the block's ticket and yields the code
 * for plausibility errors, which lets later steps run, while a hard error is logged and ends
 * processing. The check for declarations first looks for findings of its own and hands over to the
 * general recipient check only if there are none. Services for keys and manufacturers are
 * requested from the host at the time of the check, and the host need not offer them.
 */
#include "comp/norvtav2/steps/HeaderDataChecks.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "util/Base64.h"
#include "util/Conversions.h"
#include "util/Strings.h"

namespace norv::tav2 {
namespace {

using iface::ErrorNumber;
using util::trim;

constexpr std::size_t kTaxOfficeDigits = 4;
// Separates the two meanings of the key element by length: up to five characters are a
// manufacturer's id, six or more are a Base64 key.
constexpr std::size_t kMaxHerstellerIdLength = 5;
constexpr std::int32_t kHerstellerWithChannelPk = 200;

// Files the finding and returns the code that isOk accepts, so a caller can return this result
// directly without stopping the steps that follow.
ResultCode addErrorNumber(IResultList& results, const TAVDaten& block, ErrorNumber number) {
  results.addErrorNumber(block.getNutzdatenTicket(), number);
  return NORV_GLOBAL_PRUEF_FEHLER;
}

ResultCode failForKind(char required, std::string_view meaning) {
  return fail(NORV_GLOBAL_NUTZDATENHEADER_EMPFAENGER_NICHT_KORREKT,
              "Als Empfaenger id im NutzdatenHeader ist der Wert '", required, "' (fuer ", meaning, ") anzugeben");
}

ResultCode checkTaxOffice(std::string_view recipient, std::string_view kind,
                          const iface::ITaxNumberDefinitions& definitions) {
  // The kind is tested before the number, so a recipient with the wrong kind is reported for its
  // kind even if its number is unknown too.
  if (kind != "F") return failForKind('F', "Finanzamtsnummer");
  const std::optional<std::int32_t> number = util::tryToInt(recipient);
  // A text that is not a number leaves the optional empty and ends in the same error as an unknown
  // office.
  if (number && definitions.isTaxOffice(*number)) return NORV_OK;
  return fail(NORV_GLOBAL_BUFANR_UNBEKANNT, "Empfaenger im NutzdatenHeader enthaelt ungueltige Bundesfinanzamtnummer");
}

ResultCode checkState(std::string_view recipient, std::string_view kind,
                      const iface::ITaxNumberDefinitions& definitions) {
  if (kind != "L") return failForKind('L', "Landeskuerzel");
  if (definitions.isStateCode(recipient)) return NORV_OK;
  return fail(NORV_GLOBAL_EWAZ_LANDESKUERZEL_UNBEKANNT,
              "Der Empfaenger im NutzdatenHeader enthaelt ein ungueltiges Landeskuerzel");
}

// A fixed recipient is addressed with kind L, like a state, but is compared with one given text
// instead of being looked up.
ResultCode checkFixedRecipient(std::string_view recipient, std::string_view kind, std::string_view required) {
  if (kind != "L") return failForKind('L', "Landeskuerzel");
  if (recipient == required) return NORV_OK;
  return fail(NORV_GLOBAL_NUTZDATENHEADER_EMPFAENGER_NICHT_KORREKT, "Als Empfaenger im NutzdatenHeader ist der Wert '",
              required, "' anzugeben");
}

ResultCode failForKey(ResultCode code) {
  return fail(code, "Das Element <SchluesselRueckuebermittlung> enthaelt keinen gueltigen oeffentlichen Schluessel");
}

ResultCode failForEncoding(std::string_view reason) {
  return fail(NORV_GLOBAL_OEFFENTLICHER_SCHLUESSEL_UNGUELTIG,
              "Die Daten im Element <SchluesselRueckuebermittlung> liegen nicht in einer gueltigen Base64-Kodierung "
              "vor: ",
              reason);
}

ResultCode checkPublicKey(std::string_view base64, iface::IHostObject* host) {
  const auto keyCheck = iface::requestService<iface::IPublicKeyCheck>(host);
  // A host without this service lets the key pass with a warning. This differs from the
  // manufacturer check below, where a missing service is an error.
  if (!keyCheck) {
    logLine(LogLevel::warning,
            "Das Element <SchluesselRueckuebermittlung> kann mit der vorliegenden Version des NoRV-Kerns nicht "
            "geprueft werden");
    return NORV_OK;
  }
  std::string key;
  try {
    // Lenient: a character outside the alphabet only spoils its group, and the key check judges the bytes.
    key = util::base64Decode(base64);
  } catch (const std::runtime_error& error) {
    return failForEncoding(error.what());
  }
  const ResultCode code = keyCheck->check(key);
  // The code of the key check is passed on as it is, so the caller learns the particular reason
  // while the log shows the general text.
  return code == NORV_OK ? code : failForKey(code);
}

// Both the manufacturer whom the key names and the one who sends must have deposited a key.
ResultCode checkHerstellerKey(std::string_view named, std::string_view sending, iface::IHostObject* host) {
  const auto hersteller = iface::requestService<iface::IHersteller>(host);
  // Loading switches the one service object to another manufacturer, so each id must be loaded
  // directly before its property is asked. The lambda may stand before the null test because it is
  // called only in the branch where the service exists.
  const auto hasKey = [&hersteller](std::string_view id) {
    hersteller->load(id);
    return hersteller->hasProperty(iface::HerstellerProperty::hasReturnChannelKey);
  };
  if (!hersteller) {
    logLine(LogLevel::note, "Das Interface 'IHersteller' wird vom vorliegenden NoRV-Kern nicht angeboten");
  } else if (hasKey(named) && hasKey(sending)) {
    return NORV_OK;
  }
  return failForKey(NORV_GLOBAL_OEFFENTLICHER_SCHLUESSEL_UNGUELTIG);
}

}  // namespace

ResultCode CheckEmpfaenger::process(const ProcessingOptions&, TAVDaten& block, const ProcessingContext& context,
                                    IResultList&) {
  return check(block.getTrimmedEmpfaenger(), block.getTrimmedEmpfaengerId(), context.definitions);
}

ResultCode CheckEmpfaenger::check(std::string_view recipient, std::string_view kind,
                                  const iface::ITaxNumberDefinitions& definitions) const {
  // The cases are the kinds that the option can ask for, not the kind in the header: C and O both
  // demand an L there. X and an unknown kind accept the block without looking at it.
  switch (expectedKind_) {
    case 'C': return checkFixedRecipient(recipient, kind, "CS");
    case 'O': return checkFixedRecipient(recipient, kind, "OP");
    case 'F': return checkTaxOffice(recipient, kind, definitions);
    case 'L': return checkState(recipient, kind, definitions);
    case 'X':
      logLine(LogLevel::progress, "Die Pruefung des Elements <Empfaenger> in den Nutzdaten ist deaktiviert");
      return NORV_OK;
    default:
      logLine(LogLevel::warning, "Interner Fehler: Unbekannter Empfaengertyp im NutzdatenHeader erwartet");
      return NORV_OK;
  }
}

ResultCode CheckErklEmpfaenger::process(const ProcessingOptions&, TAVErklDaten& block, const ProcessingContext& context,
                                        IResultList& results) {
  const std::string recipient = block.getTrimmedEmpfaenger();
  const std::string kind = block.getTrimmedEmpfaengerId();

  ResultCode code = NORV_OK;
  // This finding and the next are independent: an empty recipient of kind F with a tax number that
  // names an office is filed under both numbers.
  if (recipient.empty() || kind == "L") code = addErrorNumber(results, block, ErrorNumber::noTaxOfficeAsRecipient);
  if (block.getOrdNrArt() == "S" && kind == "F") {
    const std::string taxOffice = trim(block.getStNr()).substr(0, kTaxOfficeDigits);
    // The length is tested as well, since a tax number cut to 92 would otherwise match a recipient
    // 92. A tax number beginning with 9203 needs the recipient 9203.
    if (taxOffice.size() < kTaxOfficeDigits || taxOffice != recipient) {
      code = addErrorNumber(results, block, ErrorNumber::taxNumberOfOtherOffice);
    }
  }
  // A finding skips the general check, which could turn the same mistake into a hard error. With F
  // expected, a recipient of kind L would end processing there instead of staying a finding.
  return code != NORV_OK ? code : checkEmpfaenger_.check(recipient, kind, context.definitions);
}

ResultCode CheckRueckuebermittlungE::process(const ProcessingOptions& options, TAVErklDaten& block,
                                             const ProcessingContext&, IResultList& results) {
  const std::string& channel = block.getArtRueckuebermittlung();
  // Notice 1 requires INTERNET; another value, or none, requires an empty channel. The comparison
  // is exact, so surrounding blanks count as a difference.
  if (channel == (block.getBescheid() == "1" ? "INTERNET" : "")) return NORV_OK;
  // The channel PK is accepted from this one manufacturer whatever the notice element says. The
  // fallback of -1 cannot equal the id, so an unreadable id does not qualify.
  if (channel == "PK" && util::toInt(options.transferData.herstellerId, -1) == kHerstellerWithChannelPk) return NORV_OK;

  logLine(LogLevel::error,
          "Falls eine Bescheidabholung gewünscht ist, darf das Element <ArtRueckuebermittlung> nur den Wert "
          "\"INTERNET\" enthalten, andernfalls darf es nicht angegeben werden");
  return addErrorNumber(results, block, ErrorNumber::returnChannelInconsistent);
}

ResultCode CheckSchluesselRueckuebermittlungE::process(const ProcessingOptions& options, TAVErklDaten& block,
                                                       const ProcessingContext& context, IResultList&) {
  const std::string key = trim(block.getSchluesselRueckuebermittlung());
  // With notice 2, or without a key, nothing is checked, not even the form of a key that was
  // given.
  if (block.getBescheid() == "2" || key.empty()) return NORV_OK;
  if (key.size() > kMaxHerstellerIdLength) return checkPublicKey(key, context.host);
  return checkHerstellerKey(key, options.transferData.herstellerId, context.host);
}

ResultCode CheckAuthentification::process(const ProcessingOptions& options, TAVDaten& block, const ProcessingContext&,
                                          IResultList& results) {
  const bool filled = !trim(block.getWert(&field_)).empty();
  // Both sides are truth values, so the two good cases fall together: filled and authenticated, or
  // empty and not authenticated. A field of blanks counts as empty.
  if (filled == options.transferData.authenticated) return NORV_OK;
  return addErrorNumber(results, block,
                        filled ? ErrorNumber::authenticationFieldGiven : ErrorNumber::authenticationFieldMissing);
}

}  // namespace norv::tav2
