#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "comp/norvtav2/data/TAVDaten.h"
#include "host/include/Nutzdaten.h"
#include "util/ResultCode.h"

namespace norv::tav2 {

/// The blocks of one envelope, in its order.
class TAVNutzdatenListe final : public iface::INutzdaten {
 public:
  /// What the host kept, if it is such a list; else null.
  static TAVNutzdatenListe* from(iface::INutzdaten* nutzdaten) { return dynamic_cast<TAVNutzdatenListe*>(nutzdaten); }

  void add(std::unique_ptr<TAVDaten> block) { blocks_.push_back(std::move(block)); }
  std::size_t getAnzahl() const { return blocks_.size(); }
  /// Counted from 0. Throws std::out_of_range.
  TAVDaten& getNutzdatenblock(std::size_t index) const;

  void dump() const override;

 private:
  std::vector<std::unique_ptr<TAVDaten>> blocks_;
};

/// Ends an operation that needs a list and was given none.
[[nodiscard]] ResultCode failWithoutNutzdatenListe();

}  // namespace norv::tav2
