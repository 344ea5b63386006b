#include "host/include/print/DataField.h"

#include <algorithm>

namespace norv::print2 {
namespace {

using plugin2::iface::IPrintIdentifier;

// The first index counts the copies of the form. Of the others, the innermost that repeats is the field's.
std::int32_t multipleEntryIndex(std::span<const std::int32_t> indices) {
  for (std::size_t level = indices.size(); level-- > 1;) {
    if (indices[level] != 1) return indices[level];
  }
  return 1;
}

std::uint32_t countCharacters(std::string_view utf8) {
  return static_cast<std::uint32_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

std::vector<DataItemProperty> listProperties(const DataField::Facts& facts, std::span<const std::int32_t> indices,
                                             const std::string& sonderdruck) {
  using Names = DataItemSetNoRVData2;
  std::vector<DataItemProperty> properties;
  const auto addText = [&](std::string_view name, const std::string& text) {
    if (!text.empty()) properties.push_back({.name = std::string(name), .text = text});
  };
  const auto addNumber = [&](std::string_view name, std::optional<std::int32_t> number) {
    if (number) properties.push_back({.name = std::string(name), .type = entry_type_t::integer, .intValue = *number});
  };

  addText(Names::getPropertyFeldkennung(), facts.kennung);
  addText(Names::getPropertyWert(), facts.wert);
  properties.push_back({.name = std::string(Names::getPropertyWertlaenge()),
                        .type = entry_type_t::unsignedInteger,
                        .unsignedValue = countCharacters(facts.wert)});
  addText(Names::getPropertyFeldformat(), facts.feldformat);
  addText(Names::getPropertyFormat(), facts.format);
  if (facts.nachkommastellen >= 0) addNumber(Names::getPropertyAnzahlnachkommastellen(), facts.nachkommastellen);
  addText(Names::getPropertySonderdruck(), sonderdruck);
  addText(Names::getPropertySachbereich(), facts.sachbereich);
  addText(Names::getPropertyKennzahl(), facts.kennzahl);
  addNumber(Names::getPropertyLfdnr_vordruck(), indices.front());
  addNumber(Names::getPropertyMzi(), facts.mzi);
  addNumber(Names::getPropertyUntersachbereich(), facts.untersachbereich);
  for (std::size_t level = 0; level < indices.size(); ++level) {
    addNumber(std::string(Names::getPropertyIndex()) + std::to_string(level), indices[level]);
  }
  return properties;
}

}  // namespace

DataField::~DataField() = default;

const DataItemProperty* DataItem::find(std::string_view name) const {
  const auto found = std::find_if(properties.begin(), properties.end(),
                                  [&](const DataItemProperty& property) { return property.name == name; });
  return found == properties.end() ? nullptr : &*found;
}

DataItemDataField::DataItemDataField(Facts facts, std::vector<DataItemProperty> properties)
    : DataField(std::move(facts)), item_{getKennung(), std::move(properties)} {}

DataItemDataField::~DataItemDataField() = default;

BaseIntrusivePtr<DataItemDataField> DataItemDataFieldFactory::createDataField(const plugin2::iface::IPrintDaten& daten,
                                                                              const IPrintIdentifier& identifier) {
  DataField::Facts facts{.kennung = std::string(identifier.getPfad()),
                         .wert = daten.getWert(identifier),
                         .feldformat = daten.getFeldtyp(identifier),
                         .format = daten.getFormat(identifier),
                         .nachkommastellen = daten.getNachkommastellen(identifier),
                         .sachbereich = daten.getSbKzErstwert(identifier),
                         .kennzahl = daten.getSbKzZweitwert(identifier),
                         .kivoDaten = daten.hasKivoDaten() && !daten.getKivoWert(identifier).empty(),
                         .mzi = multipleEntryIndex(identifier.getIndizes())};
  if (identifier.getQualifier() != IPrintIdentifier::kNoQualifier) facts.untersachbereich = identifier.getQualifier();
  auto properties = listProperties(facts, identifier.getIndizes(), daten.getSonderdruck(identifier));
  return makeObject<DataItemDataField>(std::move(facts), std::move(properties));
}

}  // namespace norv::print2
