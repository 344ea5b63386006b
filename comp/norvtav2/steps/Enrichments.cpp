/*
 * Steps that fill in data before a request goes out: fields of a block, entries in its header and
 * the address of the envelope. Values that depend only on the rule set are computed once in a
 * constructor, while those that depend on a block are made in its process call. Numbers and keys
 * made here go into the block and also to the result list, filed under the block's ticket. A step
 * that cannot do its work logs and returns a hard error, which ends the run of its list.
 */
#include "comp/norvtav2/steps/Enrichments.h"

#include <stdexcept>

#include "comp/norvtav2/data/TAVNutzdatenListe.h"
#include "comp/norvtav2/steps/BlockChecks.h"
#include "rules/metadata/MetaKeys.h"
#include "util/Conversions.h"
#include "util/Random.h"
#include "util/Strings.h"

namespace norv::tav2 {
namespace {

// Counts what the block already holds, before the step adds its own entry: a block with nine
// entries passes and ends with ten, one with ten is refused.
constexpr std::size_t kMaxSuppliedZusatzInfos = 9;
constexpr std::size_t kTeleNummerLength = 3;
constexpr std::size_t kOrdnungsbegriffLength = 13;
constexpr std::size_t kStateDigits = 2;

std::string makeMappingInfo(const rules::IMetaDatenartVZApp& meta) {
  using namespace rules::keys;
  using rules::findMetaValue;
  using rules::metaValue;

  const std::string* schemaVersion = findMetaValue(meta, kEXMLSchemaSpecificationVersion);
  if (!schemaVersion || schemaVersion->empty()) {
    throw std::runtime_error("Interner Fehler: Mapping-Infos sollen nur fuer eXML-Datenarten angereichert werden");
  }
  // The middle part is the year for rule sets organised by year, otherwise the application
  // version; a missing flag counts as false. Data type K71, year 2024 and version 7.0 give
  // K71_2024_7.0 after the mark, and a non-empty branch origin appends _branch.
  const bool* byYear = findMetaValue(meta, kVZbasiert);
  return util::concat(kMappingInfoMark, metaValue(meta, kDatenart), '_',
                      metaValue(meta, byYear && *byYear ? kVZ : kAppVersion), '_', metaValue(meta, kVersion),
                      metaValue(meta, kBranchUrsprung).empty() ? "" : "_branch");
}

void setHeaderField(TAVDaten& block, std::string_view path, std::string value) {
  const TAVIdentifier field(path, TAVIdentifier::IndexCount::two);
  block.addWert(&field, std::move(value));
}

}  // namespace

ResultCode AnreichernContent::process(const ProcessingOptions&, TAVDaten& block, const ProcessingContext&,
                                      IResultList&) {
  std::string value = util::trim((block.*source_)());
  if (!value.empty()) block.addWert(&target_, std::move(value));
  return NORV_OK;
}

ResultCode AnreichernFixedContent::process(const ProcessingOptions&, TAVDaten& block, const ProcessingContext&,
                                           IResultList&) {
  if (!value_.empty()) block.addWert(&target_, value_);
  return NORV_OK;
}

// The text is built here, so a rule set without a schema version throws while the steps are being
// put together and not during processing.
AnreichernMappingInfos::AnreichernMappingInfos(const rules::IMetaDatenartVZApp& meta) : info_(makeMappingInfo(meta)) {}

ResultCode AnreichernMappingInfos::process(const ProcessingOptions&, TAVDaten& block, const ProcessingContext&,
                                           IResultList&) {
  if (block.getZusatzInfos().size() > kMaxSuppliedZusatzInfos) {
    return fail(NORV_IO_READER_SCHEMA_VALIDIERUNGSFEHLER, "Fuer diese Datenartversion sind hoechstens ",
                kMaxSuppliedZusatzInfos, " Elemente im Zusatz-Info-Element erlaubt");
  }
  block.addZusatzInfo(info_);
  return NORV_OK;
}

ResultCode AnreichernTeleNummer::process(const ProcessingOptions&, TAVErklDaten& block,
                                         const ProcessingContext& context, IResultList& results) {
  logLine(LogLevel::progress, "Telenummer wird generiert");
  // The excluded words are handed to the generator, so that the three characters come from its
  // choice and not from a filter here. The same number then goes to the block, the host and, if
  // asked for, the payload.
  const std::string number = util::Random().randomString(kTeleNummerLength, context.definitions.getExcludedWords());
  block.setTeleNummer(number);
  results.setTeleNummer(block.getNutzdatenTicket(), number);
  if (asField_) setHeaderField(block, "/Vorsatz/TeleNummer", number);
  return NORV_OK;
}

ResultCode AnreichernErklOrdnungsbegriff::process(const ProcessingOptions& options, TAVErklDaten& block,
                                                  const ProcessingContext& context, IResultList& results) {
  // Stays empty unless the key is really built. An empty key is still written to the block and
  // reported below, so a mere validation run takes the same path as a send.
  std::string key;
  if (block.getOrdNrArt() == "O") {
    logLine(LogLevel::note, "Neuaufnahme einer Erklaerungssteuer");
    // Errors found by earlier steps suppress the key, so this step has to run after the checks
    // whose findings should count.
    if (options.send && !results.hasErrors()) {
      key = builder_->build(options, block, context);
      if (key.size() != kOrdnungsbegriffLength) {
        return fail(NORV_GLOBAL_INTERNER_FEHLER, "Ordnungsmerkmal wurde nicht generiert");
      }
    }
    if (asField_) {
      setHeaderField(block, "/Vorsatz/Ordnungsbegriff", key);
    } else {
      block.setStNr(key);
    }
  }
  results.setOrdnungsbegriff(block.getNutzdatenTicket(), key);
  return NORV_OK;
}

ResultCode AnreichernEmpfaenger::process(IRequest& request, const ProcessingContext& context, IResultList&) {
  const TAVNutzdatenListe* blocks = TAVNutzdatenListe::from(request.getNutzdaten());
  // The test for zero blocks also protects the access to block 0 below.
  if (!blocks || blocks->getAnzahl() == 0) return fail(NORV_GLOBAL_INTERNER_FEHLER, "Es liegen keine Nutzdaten vor");

  const TAVDaten& block = blocks->getNutzdatenblock(0);
  std::string recipient = block.getTrimmedEmpfaenger();
  // For a tax office the first two digits select the state: recipient 9203 gives 92, which is
  // looked up as a state code. Another kind of recipient is passed on unchanged, and the envelope
  // is marked L in both cases.
  if (block.getTrimmedEmpfaengerId() == "F") {
    recipient = context.definitions.getStateCode(util::toInt(recipient.substr(0, kStateDigits), 0));
  }
  request.getOptions().transferHeader = {.empfaenger = std::move(recipient), .empfaengerId = "L"};
  return NORV_OK;
}

}  // namespace norv::tav2
