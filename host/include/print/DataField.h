#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/include/print/IPrintDaten.h"
#include "host/include/print/SimplyTypedMap.h"

namespace norv::print2 {

/// One value of the payload with what is known about its field.
class NORV_API DataField : public BaseObject {
 public:
  struct Facts {
    /// The field's path.
    std::string kennung;
    std::string wert;
    /// The field's type: "GeldBetragMitCent", "Datum", ...
    std::string feldformat;
    /// The mask of a number or a date.
    std::string format;
    int nachkommastellen = -1;
    std::string sachbereich;
    std::string kennzahl;
    bool kivoDaten = false;
    /// The multiple-entry index: the repetition, below the form, that the value belongs to.
    std::optional<std::int32_t> mzi;
    std::optional<std::int32_t> untersachbereich;
  };

  explicit DataField(Facts facts) : facts_(std::move(facts)) {}
  ~DataField() override;

  const std::string& getKennung() const { return facts_.kennung; }
  const std::string& getWertText() const { return facts_.wert; }
  const std::string& getFeldformat() const { return facts_.feldformat; }
  const std::string& getFormat() const { return facts_.format; }
  int getNachkommastellen() const { return facts_.nachkommastellen; }
  bool hasSachbereich() const { return !facts_.sachbereich.empty(); }
  const std::string& getSachbereich() const { return facts_.sachbereich; }
  bool hasKennzahl() const { return !facts_.kennzahl.empty(); }
  const std::string& getKennzahl() const { return facts_.kennzahl; }
  bool hasKivoDaten() const { return facts_.kivoDaten; }
  std::optional<std::int32_t> getMzi() const { return facts_.mzi; }
  std::optional<std::int32_t> getUntersachbereich() const { return facts_.untersachbereich; }

 private:
  Facts facts_;
};

/// `type` says which of the three values holds.
struct DataItemProperty {
  std::string name;
  entry_type_t type = entry_type_t::text;
  std::string text;
  std::int32_t intValue = 0;
  std::uint32_t unsignedValue = 0;
};

/// A field's facts as a list of named properties.
struct NORV_API DataItem {
  std::string kennung;
  std::vector<DataItemProperty> properties;

  /// Null when there is none.
  const DataItemProperty* find(std::string_view name) const;
};

/// The names of a data item's properties. One that does not apply to a field is absent from its item.
struct DataItemSetNoRVData2 {
  static constexpr std::string_view getPropertyFeldkennung() { return "feldkennung"; }
  static constexpr std::string_view getPropertyKennzahl() { return "kennzahl"; }
  static constexpr std::string_view getPropertyKennzahl_ignoriert() { return "kennzahl_ignoriert"; }
  static constexpr std::string_view getPropertyLfdnr_vordruck() { return "lfdnr_vordruck"; }
  static constexpr std::string_view getPropertyMzi() { return "mzi"; }
  static constexpr std::string_view getPropertySachbereich() { return "sachbereich"; }
  static constexpr std::string_view getPropertySonderdruck() { return "sonderdruck"; }
  static constexpr std::string_view getPropertyUntersachbereich() { return "untersachbereich"; }
  static constexpr std::string_view getPropertyWert() { return "wert"; }
  /// In characters.
  static constexpr std::string_view getPropertyWertlaenge() { return "wertlaenge"; }
  static constexpr std::string_view getPropertyFormat() { return "format"; }
  static constexpr std::string_view getPropertyAnzahlnachkommastellen() { return "anzahlnachkommastellen"; }
  /// A prefix: the level of the path follows it, counted from 0.
  static constexpr std::string_view getPropertyIndex() { return "index"; }
  static constexpr std::string_view getPropertyFeldformat() { return "feldformat"; }
  static constexpr std::string_view getPropertyReferenzId() { return "referenzid"; }
};

/// A field that can list its properties. Every field that the engine hands out is one.
class NORV_API DataItemDataField final : public DataField {
 public:
  DataItemDataField(Facts facts, std::vector<DataItemProperty> properties);
  ~DataItemDataField() override;

  const DataItem& getEigenschaften() const { return item_; }

 private:
  DataItem item_;
};

struct NORV_API DataItemDataFieldFactory {
  /// Asks the data for all that they know about the value, at this moment.
  static BaseIntrusivePtr<DataItemDataField> createDataField(const plugin2::iface::IPrintDaten& daten,
                                                             const plugin2::iface::IPrintIdentifier& identifier);
};

}  // namespace norv::print2
