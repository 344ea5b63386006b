/*
 * Connects the levels of the step tree: a loop takes a request apart into blocks and runs one
 * block step on each, and an adapter lets a step for declarations stand where a block step is
 * expected. Codes travel back up unchanged or combined to the gravest.
 */
#include "comp/norvtav2/steps/ProcessingSteps.h"

#include "comp/norvtav2/Progress.h"
#include "comp/norvtav2/data/TAVNutzdatenListe.h"

namespace norv::tav2 {

ResultCode ErklProcessingStepAdapter::process(const ProcessingOptions& options, TAVDaten& block,
                                              const ProcessingContext& context, IResultList& results) {
  auto* erklaerung = dynamic_cast<TAVErklDaten*>(&block);
  if (!erklaerung) {
    return fail(NORV_GLOBAL_ILLEGAL_STATE,
                "Inkonsistenter Zustand: Es liegen keine Erklaerungssteuerdaten zur Validierung vor");
  }
  return step_->process(options, *erklaerung, context, results);
}

ResultCode LoopNutzdaten::process(IRequest& request, const ProcessingContext& context, IResultList& results) {
  const TAVNutzdatenListe* blocks = TAVNutzdatenListe::from(request.getNutzdaten());
  if (!blocks) return failWithoutNutzdatenListe();

  const ProcessingOptions& options = request.getOptions();
  const Progress progress(context.host, iface::ProgressPhase::processing, blocks->getAnzahl());
  ResultCode code = NORV_OK;
  // A finding in one block does not keep the next from being processed; a hard error does. The
  // progress is finished in both cases.
  for (std::size_t i = 0; i < blocks->getAnzahl() && isOk(code); ++i) {
    progress.report(i);
    code = combine(code, step_->process(options, blocks->getNutzdatenblock(i), context, results));
  }
  progress.finish();
  return code;
}

}  // namespace norv::tav2
