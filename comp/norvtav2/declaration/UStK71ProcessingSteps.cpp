/*
 * Sets up the chain of steps that a request passes through. The constructor puts envelope checks
 * first, then a loop with the steps for a single block, then a last enrichment. Inside a block,
 * checks and validation stand before the enrichments that build on them, and the order in which
 * steps are added is the order that counts. Two of the choices depend on the year in the
 * validator's metadata.
 */
#include "comp/norvtav2/declaration/UStK71ProcessingSteps.h"

#include <memory>
#include <vector>

#include "comp/norvtav2/declaration/UStK71Ordnungsmerkmal.h"
#include "comp/norvtav2/steps/BlockChecks.h"
#include "comp/norvtav2/steps/Enrichments.h"
#include "comp/norvtav2/steps/EnvelopeChecks.h"
#include "comp/norvtav2/steps/HeaderDataChecks.h"
#include "comp/norvtav2/steps/TavValidator.h"
#include "rules/metadata/MetaKeys.h"
#include "util/Conversions.h"
#include "util/Utf8.h"

namespace norv::ustk71 {
namespace {

using namespace tav2;

constexpr std::string_view kYearWithAuthenticationField = "2021";
constexpr std::int32_t kLastYearWithoutFixedMarks = 2021;

std::unique_ptr<ErklProcessingSteps> makeHeaderDataChecks(const DataProcessingInfo& info) {
  auto steps = std::make_unique<ErklProcessingSteps>("Spezielle Vorsatz-Checks fuer die USt K71");
  steps->add<CheckErklEmpfaenger>(info);
  steps->add<CheckRueckuebermittlungE>();
  steps->add<CheckSchluesselRueckuebermittlungE>();
  return steps;
}

// The TeleNummer has to come first: UStK71Ordnungsmerkmal puts it into the order key and answers
// an empty text without it.
std::unique_ptr<ErklProcessingSteps> makeHeaderDataEnrichments(const rules::IMetaDatenartVZApp& meta) {
  auto steps = std::make_unique<ErklProcessingSteps>("Anreicherungen für die USt K71");
  steps->add<AnreichernTeleNummer>(/*asField=*/true);
  steps->add<AnreichernErklOrdnungsbegriff>(std::make_unique<UStK71Ordnungsmerkmal>(meta), /*asField=*/true);
  return steps;
}

std::unique_ptr<NutzdatenProcessingSteps> makeBlockSteps(const rules::IERValidator& validator,
                                                         const DataProcessingInfo& info) {
  const rules::IMetaDatenartVZApp& meta = *validator.getMetaDatenartVZApp();
  // Taken from the metadata and not from the payload, so all blocks of an envelope get the same
  // steps.
  const std::string year = util::digitsOnly(rules::metaValue(meta, rules::keys::kVZ));

  auto steps = std::make_unique<NutzdatenProcessingSteps>();
  steps->add<CheckNdhZusatzInfo>();
  steps->add<CheckKivoDaten>();
  // Compared as text for this one year; in earlier and later years the step is left out.
  if (year == kYearWithAuthenticationField) steps->add<CheckAuthentification>(makeIdentifier("E3000013", meta));
  steps->add<ErklProcessingStepAdapter>(makeHeaderDataChecks(info));
  steps->add<CheckEingefuegtKennzeichen>(meta);
  // Stands before TavValidator so that the field is already filled when the rules run.
  steps->add<AnreichernContent>(&TAVDaten::getEmpfaenger, makeIdentifier("Bundesfinanzamtsnummer", meta));
  steps->add<TavValidator>(validator, std::vector<std::int32_t>{NORV_RELEASE_DATE_EXEMPT_MANUFACTURERS});
  steps->add<AnreichernMappingInfos>(meta);
  steps->add<ErklProcessingStepAdapter>(makeHeaderDataEnrichments(meta));
  // Applies from 2022 on: 2021 adds nothing, 2024 adds both marks. They come after TavValidator,
  // so its rules run before the marks are set.
  if (util::toInt(year) > kLastYearWithoutFixedMarks) {
    steps->add<AnreichernFixedContent>("X", makeIdentifier("Informationsteil", meta));
    steps->add<AnreichernFixedContent>("X", makeIdentifier("HinweisUStBescheid", meta));
  }
  return steps;
}

}  // namespace

UStK71ProcessingSteps::UStK71ProcessingSteps(const rules::IERValidator& validator, const DataProcessingInfo& info) {
  steps_.add<CheckMaxNumSammeldaten>(info);
  steps_.add<CheckNutzdatenTickets>();
  steps_.add<CheckPrintWriteAccess>();
  // The block steps are built once, here, and handed to the loop, which owns them from then on.
  steps_.add<LoopNutzdaten>(makeBlockSteps(validator, info));
  steps_.add<AnreichernEmpfaenger>();
}

}  // namespace norv::ustk71
