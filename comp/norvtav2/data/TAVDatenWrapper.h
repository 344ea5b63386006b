#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "comp/norvtav2/data/TAVErklDaten.h"
#include "rules/metadata/MetaKeys.h"

namespace norv::tav2 {

/// A read-only view of a block in which every container counts as filled. The block must outlive it.
///
/// Its texts are copies. The field values are not copied but read from the block, so getWerte is empty.
template <class Block>
class BlockWrapper : public Block {
 public:
  BlockWrapper(const Block& block, const rules::IMetaDatenartVZApp& meta)
      : Block(block, typename Block::WithoutWerte()), block_(block), meta_(meta) {}

  std::string getWert(const rules::IIdentifier* identifier) const override {
    return identifier && rules::findContainer(meta_, identifier->getName()) ? "x" : block_.getWert(identifier);
  }
  void addWert(const rules::IIdentifier*, std::string) override {
    throw std::runtime_error("Die Methode 'addWert()' wird vom TAVDatenWrapper nicht unterstuetzt");
  }
  std::unique_ptr<rules::IDatenIterator> getIterator() const override { return block_.getIterator(); }
  std::unique_ptr<iface::IPrintDatenIterator> createPrintDatenIterator() const override {
    return block_.createPrintDatenIterator();
  }
  const std::string& getNutzdatenTicket() const override { return block_.getNutzdatenTicket(); }
  void dump() const override { block_.dump(); }

 protected:
  const Block& block() const { return block_; }

 private:
  const Block& block_;
  const rules::IMetaDatenartVZApp& meta_;
};

using TAVDatenWrapper = BlockWrapper<TAVDaten>;

class TAVErklDatenWrapper final : public BlockWrapper<TAVErklDaten> {
 public:
  using BlockWrapper::BlockWrapper;

  std::string getPrivateKennnummer(const rules::IIdentifier& identifier) const override {
    return block().getPrivateKennnummer(identifier);
  }
};

}  // namespace norv::tav2
