#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "rules/metadata/MetaElement.h"
#include "rules/metadata/MetaEntity.h"

namespace sivrelrules_54_0 {

class DarstellungsOptionen;
class IIdentifier;
class MetaDatenartVZApp;

/// What "Validierung" answers in place of true when it lacks the tax-number definitions to check the value.
enum class ValidType { notChecked = 0 };

/// A field of the declaration. MetaDatenartVZApp builds and owns it; afterwards any number of threads may ask.
///
/// getWertParams takes parameters for these keys:
/// - "Validierung": a value (std::string) and optionally an IDefdatenSteuernummer pointer. Answers true or
///   ValidType::notChecked, and throws std::runtime_error when the value does not fit the format.
/// - "MinLaenge", "MaxLaenge": optionally a DarstellungsInformation, for the length of a presented date or check box.
/// - "Annotation": the annotation's key.
class MetaFeld final : public IMetaFeld {
 public:
  /// Borrows all it is given. `index` is the number of the row.
  MetaFeld(const MetaDatenartVZApp& app, const FeldTabelle& zeile, std::int32_t index, const IFormatDefinition& format);
  MetaFeld(const MetaFeld&) = delete;
  MetaFeld& operator=(const MetaFeld&) = delete;

  /// Places the field in its container. To be called once, before any key is asked for.
  void vervollstaendige(const MetaElement& container);

  const Schluessel& getSchluessel() const override { return entity().getSchluessel(); }
  const std::string& getName() const override { return metaValue(entity(), keys::kName); }
  const boost::any& getWert(std::string_view key) const override;
  boost::any getWertParams(std::string_view key, const MetaParameter& parameter) const override;

  const SbKzEintrag& getSbKzEintrag(const IndexListe& indices, std::string_view indexWert) const override;
  const std::string& getSbKzZweitwert(const IndexListe& indices, std::string_view indexWert) const override {
    return getSbKzEintrag(indices, indexWert).second;
  }

  std::string convertSteuernummer(std::string_view wert, const DarstellungsInformation* darstellung, bool toDisplay,
                                  const IDefdatenSteuernummer* defdaten) const override;

  const IFormatDefinition* getFormatDefinition() const { return element_.format; }
  const MetaElement& getElement() const { return element_; }

 private:
  /// Made on first use: a run works with the MetaElement, and asks few fields for a key.
  const MetaEntity& entity() const;
  MetaEntity makeEntity() const;

  std::optional<IndexListe> sbKzKey(const IndexListe& indices, std::string_view indexWert) const;

  boost::any validiere(const MetaParameter& parameter) const;
  boost::any laenge(MetaKey<int> key, const MetaParameter& parameter) const;
  int darstellungsLaenge(MetaKey<int> key, const DarstellungsOptionen& optionen) const;
  DarstellungsOptionen optionenOf(const DarstellungsInformation& darstellung) const;
  /// The message of the formal error, if the value has one.
  std::optional<std::string> findFehler(std::string_view wert, const IIdentifier& identifier,
                                        const DarstellungsOptionen& optionen,
                                        const IDefdatenSteuernummer* defdaten) const;

  const MetaDatenartVZApp& app_;
  const FeldTabelle& zeile_;
  std::int32_t index_;
  MetaElement element_;
  mutable std::once_flag entityMade_;
  mutable std::optional<MetaEntity> entity_;
};

}  // namespace sivrelrules_54_0
