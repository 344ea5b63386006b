/*
 * Takes a declaration through reading, processing, writing and printing, each as a separate call
 * on the same data object or request. Reading leaves a TAVNutzdatenListe in the data object, which
 * writing later takes from there. The validator's metadata steer reading and writing, and the
 * actual work lies in shared helpers and in UStK71ProcessingSteps.
 */
#include "comp/norvtav2/declaration/UStK71DataProcessingService.h"

#include "comp/norvtav2/NutzdatenReading.h"
#include "comp/norvtav2/NutzdatenWriting.h"
#include "comp/norvtav2/declaration/UStK71ProcessingSteps.h"
#include "comp/norvtav2/print/PrintUtils.h"
#include "comp/norvtav2/print/UStK71PrintClasses.h"
#include "rules/metadata/MetaKeys.h"

namespace norv::ustk71 {
namespace {

using tav2::TAVErklDaten;
using tav2::TAVNutzdatenListe;

// Looks five fields up by name through the metadata and stores their texts in the block's own
// header members, so that later code can use the getters instead of identifiers.
void copyHeaderTexts(TAVErklDaten& block, const rules::IMetaDatenartVZApp& meta) {
  const auto valueOf = [&](std::string_view feldName) {
    const tav2::TAVIdentifier field = tav2::makeIdentifier(feldName, meta);
    return block.getWert(&field);
  };
  block.setCopyright(valueOf("Copyright"));
  block.setBescheid(valueOf("Bescheid"));
  block.setArtRueckuebermittlung(valueOf("ArtRueckuebermittlung"));
  block.setAdresseRueckuebermittlung(valueOf("AdresseRueckuebermittlung"));
  block.setSchluesselRueckuebermittlung(valueOf("SchluesselRueckuebermittlung"));
}

}  // namespace

ResultCode UStK71DataProcessingService::read(iface::IDataObject& data) {
  const rules::IMetaDatenartVZApp& meta = *validator_.getMetaDatenartVZApp();
  const rules::IXMLReader* reader = rules::metaValue(meta, rules::keys::kXMLReader);
  if (const ResultCode code = tav2::readNutzdaten(getHost(), data, reader, /*erklaerung=*/true); code != NORV_OK) {
    return code;
  }
  // Null when the data object holds no payload or one of another type; both end in the same
  // failure code.
  const TAVNutzdatenListe* blocks = TAVNutzdatenListe::from(data.getNutzdaten());
  if (!blocks) return tav2::failWithoutNutzdatenListe();
  // Only the first block gets its header texts. There must be one, and it must be a TAVErklDaten:
  // an empty list throws std::out_of_range, another block type std::bad_cast.
  copyHeaderTexts(dynamic_cast<TAVErklDaten&>(blocks->getNutzdatenblock(0)), meta);
  return NORV_OK;
}

ResultCode UStK71DataProcessingService::process(iface::IRequest& request,
                                                const iface::ITaxNumberDefinitions& definitions,
                                                iface::IResultList& results) {
  // The steps are built anew for each call, so nothing they keep carries over to the next request.
  return UStK71ProcessingSteps(validator_, getProcessingInfo()).process(request, {getHost(), definitions}, results);
}

ResultCode UStK71DataProcessingService::write(iface::IDataObject& data) {
  std::string output;
  const ResultCode code =
      tav2::writeNutzdaten(getHost(), *validator_.getMetaDatenartVZApp(), TAVNutzdatenListe::from(data.getNutzdaten()),
                           output, /*erklaerung=*/true);
  // After a failure the data object gets no partial output.
  if (code == NORV_OK) data.setOutputXml(std::move(output));
  return code;
}

ResultCode UStK71DataProcessingService::print(iface::IDataObject& data, const iface::ITaxFunctions* taxFunctions,
                                              iface::IPdfRenderer& renderer) {
  std::string templateText;
  if (!tav2::PrintUtils::getPageDescription(getHost(), printTemplate_, templateText))
    return NORV_PRINT_DRUCKVORLAGE_NICHT_GEFUNDEN;
  // The factory and the template text are locals that live until createPdf has returned.
  print2::ObjectFactory factory;
  registerPrintClasses(factory);
  return tav2::PrintUtils::createPdf({.data = data,
                                      .renderer = renderer,
                                      .factory = factory,
                                      .taxFunctions = taxFunctions,
                                      .options = getProcessingInfo().getOptions(),
                                      .templateText = templateText,
                                      .validator = &validator_});
}

}  // namespace norv::ustk71
