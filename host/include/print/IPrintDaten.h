#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "host/include/Api.h"

// How the host's print engine, and the print classes through it, see one payload block. The plug-in implements these.
namespace norv::plugin2::iface {

class INutzdatenblock;
class IPrintParameter;
class ITaxFunctions;

/// One occurrence of a field. The views live as long as the identifier.
class NORV_API IPrintIdentifier {
 public:
  static constexpr std::int32_t kNoQualifier = -2;

  /// "/FV/Aufst_aller_vertr_Unt/Einz/E3300201"
  virtual std::string_view getPfad() const = 0;
  /// The repetition at each level of the path, from 1; never empty.
  virtual std::span<const std::int32_t> getIndizes() const = 0;
  /// The sub-area (Untersachbereich), or kNoQualifier.
  virtual std::int32_t getQualifier() const = 0;
  virtual std::string_view getDefaultText() const = 0;

 protected:
  ~IPrintIdentifier() = default;
};

/// Walks the values of a block, starting on the first.
class NORV_API IPrintDatenIterator {
 public:
  virtual ~IPrintDatenIterator() = default;
  /// Whether the iterator stands on a value. The other operations need one.
  virtual bool hasNext() const = 0;
  virtual void next() = 0;
  /// The block's own identifier. The engine keeps it beyond the iterator's life, for as long as it prints the block.
  virtual const IPrintIdentifier* getIdentifier() const = 0;
  virtual std::string getWert() const = 0;
};

/// The values of one block and what the metadata say about their fields. Used on the print run's thread only.
/// Identifiers passed in must be the plug-in's own. Where there is no value or no metadata, a text is empty.
class NORV_API IPrintDaten {
 public:
  virtual ~IPrintDaten() = default;

  virtual std::string getWert(const IPrintIdentifier& identifier) const = 0;
  /// What the block's data-return part holds for the field.
  virtual std::string getKivoWert(const IPrintIdentifier& identifier) const = 0;
  virtual bool hasKivoDaten() const = 0;
  virtual std::unique_ptr<IPrintDatenIterator> getIterator() const = 0;
  /// Puts into `iterator` one that stands on the first occurrence of the path. False, and `iterator` untouched, when
  /// that has no value.
  virtual bool findIdentifier(std::string_view path, std::unique_ptr<IPrintDatenIterator>& iterator) const = 0;
  virtual bool hasWert(std::string_view path) const = 0;
  /// False when no field, or more than one, has the name.
  virtual bool getPfadNameZuFeldname(std::string_view name, std::string& path) const = 0;
  /// The value of the field's first occurrence. Throws a PrintException when the name leads to no path.
  virtual std::string getWertZuFeldname(std::string_view name) const = 0;

  /// The path with its indices.
  virtual std::string getFeldPfad(const IPrintIdentifier& identifier) const = 0;
  /// "GeldBetragMitCent", "Datum", ...
  virtual std::string getFeldtyp(const IPrintIdentifier& identifier) const = 0;
  virtual std::string getFormat(const IPrintIdentifier& identifier) const = 0;
  virtual std::string getSonderdruck(const IPrintIdentifier& identifier) const = 0;
  /// -1 for a field that is no number, 0 for a path without metadata.
  virtual int getNachkommastellen(const IPrintIdentifier& identifier) const = 0;
  /// The field's Sachbereich.
  virtual std::string getSbKzErstwert(const IPrintIdentifier& identifier) const = 0;
  /// The field's Kennzahl.
  virtual std::string getSbKzZweitwert(const IPrintIdentifier& identifier) const = 0;
  /// While the flag is not 0, no field has a Sachbereich or a Kennzahl.
  virtual void setOhneMetaInfo(int flag) = 0;
  /// The display text of an enumeration's key; the value itself when there is none.
  virtual std::string getEnumerationText(std::string_view path, std::string_view value) const = 0;

  /// Whether an identifier has one index for each level of its path, and not just two.
  virtual bool isVETRIXDV() const = 0;
  virtual bool isFlagA() const = 0;
  virtual bool isFlagB() const = 0;

  /// The engine refuses a block without print parameters, so print classes can rely on them.
  virtual const IPrintParameter* getPrintParameter() const = 0;
  /// May be null.
  virtual const ITaxFunctions* getTaxFunctions() const = 0;
  virtual const INutzdatenblock* getNutzdatenblock() const = 0;
  /// From 0.
  virtual int getBlockIndex() const = 0;
  virtual int getBlockAnzahl() const = 0;
  /// The one file that the engine writes for this block.
  virtual std::string getAusgabeDateiname() const = 0;
};

}  // namespace norv::plugin2::iface
