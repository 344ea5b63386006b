#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "comp/norvtav2/data/TAVDaten.h"
#include "host/include/print/IPrintDaten.h"
#include "rules/IERValidator.h"
#include "rules/metadata/MetaKeys.h"

namespace norv::tav2 {

/// One payload block as the print engine sees it. Borrows all that it is given.
class PrintDaten final : public iface::IPrintDaten {
 public:
  using Identifier = iface::IPrintIdentifier;

  /// Brings the block into print order, and it stays so. Without a validator no field has metadata.
  PrintDaten(TAVDaten& block, int blockIndex, int blockAnzahl, const rules::IERValidator* validator,
             const iface::IPrintParameter* printParameter, std::string ausgabeDateiname,
             const iface::ITaxFunctions* taxFunctions);

  std::string getWert(const Identifier& identifier) const override;
  std::string getKivoWert(const Identifier& identifier) const override;
  bool hasKivoDaten() const override { return block_.getKivoDaten().getAnzahlWerte() > 0; }
  std::unique_ptr<iface::IPrintDatenIterator> getIterator() const override { return block_.createPrintDatenIterator(); }
  bool findIdentifier(std::string_view path, std::unique_ptr<iface::IPrintDatenIterator>& iterator) const override;
  bool hasWert(std::string_view path) const override { return findFirst(path) != block_.getWerte().end(); }
  bool getPfadNameZuFeldname(std::string_view name, std::string& path) const override;
  /// Throws AbortPrintException.
  std::string getWertZuFeldname(std::string_view name) const override;

  std::string getFeldPfad(const Identifier& identifier) const override;
  std::string getFeldtyp(const Identifier& identifier) const override;
  std::string getFormat(const Identifier& identifier) const override;
  std::string getSonderdruck(const Identifier& identifier) const override;
  int getNachkommastellen(const Identifier& identifier) const override;
  std::string getSbKzErstwert(const Identifier& identifier) const override { return getSbKz(identifier).first; }
  std::string getSbKzZweitwert(const Identifier& identifier) const override { return getSbKz(identifier).second; }
  void setOhneMetaInfo(int flag) override { ohneMetaInfo_ = flag != 0; }
  std::string getEnumerationText(std::string_view path, std::string_view value) const override;

  bool isVETRIXDV() const override { return meta_ && namesFieldsByPath(*meta_); }
  bool isFlagA() const override { return false; }
  bool isFlagB() const override { return false; }

  const iface::IPrintParameter* getPrintParameter() const override { return printParameter_; }
  const iface::ITaxFunctions* getTaxFunctions() const override { return taxFunctions_; }
  const iface::INutzdatenblock* getNutzdatenblock() const override { return &block_; }
  int getBlockIndex() const override { return blockIndex_; }
  int getBlockAnzahl() const override { return blockAnzahl_; }
  std::string getAusgabeDateiname() const override { return ausgabeDateiname_; }

  static std::string_view getIdentifierPfad(const Identifier& identifier) { return identifier.getPfad(); }

 private:
  ValueTable::const_iterator findFirst(std::string_view path) const;
  /// Null, with a warning in the log, when there is none.
  const rules::IMetaFeld* findMetaFeld(std::string_view path) const;
  std::string getMetaText(const Identifier& identifier, rules::MetaKey<std::string> key) const;
  std::pair<std::string, std::string> getSbKz(const Identifier& identifier) const;

  const TAVDaten& block_;
  int blockIndex_;
  int blockAnzahl_;
  const rules::IMetaDatenartVZApp* meta_;
  const iface::IPrintParameter* printParameter_;
  const iface::ITaxFunctions* taxFunctions_;
  std::string ausgabeDateiname_;
  bool ohneMetaInfo_ = false;
};

}  // namespace norv::tav2
