/*
 * Gives checked access to the payload blocks of a list, writes them to the log, and supplies the
 * common failure for callers whose cast to this list type gave null.
 */
#include "comp/norvtav2/data/TAVNutzdatenListe.h"

#include <stdexcept>

#include "comp/norvtav2/Logging.h"

namespace norv::tav2 {

TAVDaten& TAVNutzdatenListe::getNutzdatenblock(std::size_t index) const {
  // The vector's own subscript checks nothing; on an empty list even index 0 throws here.
  if (index >= blocks_.size()) throw std::out_of_range("invalid vector subscript");
  return *blocks_[index];
}

void TAVNutzdatenListe::dump() const {
  logLine(LogLevel::note, "TAVNutzdatenListe  Nutzdatenliste mit ", blocks_.size(), " Nutzdatensaetzen");
  // Without this level the blocks are not walked at all.
  if (!loggerFor(LogLevel::progress)) return;
  for (std::size_t i = 0; i < blocks_.size(); ++i) {
    logLine(LogLevel::progress, "TAVNutzdatenListe  - ", i + 1, ". Nutzdatensatz:");
    blocks_[i]->dump();
  }
}

ResultCode failWithoutNutzdatenListe() {
  return fail(NORV_GLOBAL_ILLEGAL_STATE, "Inkonsistenter Zustand: Nutzdaten liegen nicht im erwarteten Format vor");
}

}  // namespace norv::tav2
