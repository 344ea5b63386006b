#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "comp/norvtav2/data/TAVKivoDaten.h"
#include "comp/norvtav2/data/ValueTable.h"
#include "host/include/Nutzdaten.h"
#include "host/include/print/IPrintDaten.h"
#include "rules/IDaten.h"

namespace norv::tav2 {

using TAVDatenIterator = ValueIterator<rules::IDatenIterator, iface::IPrintDatenIterator>;

/// One payload block: the texts of its header, and its field values.
class TAVDaten : public rules::IDaten, public iface::INutzdatenblock {
 public:
  using TextMap = std::map<std::string, std::string>;

  TAVDaten() = default;
  /// A block whose field names begin with the place of its payload in the envelope. `blockNumber` counts from 1.
  explicit TAVDaten(std::size_t blockNumber);

  std::string getWert(const rules::IIdentifier* identifier) const override { return werte_.get(identifier); }
  std::string getFeldname(const rules::IIdentifier* identifier) const override;
  std::unique_ptr<rules::IDatenIterator> getIterator() const override;
  /// Replaces a value that is there already.
  void addWert(const rules::IIdentifier* identifier, std::string wert) override;
  /// Keeps a value that is there already, and then answers false.
  bool insertWert(const rules::IIdentifier& identifier, std::string wert) {
    return werte_.insert(identifier, std::move(wert));
  }
  virtual std::unique_ptr<iface::IPrintDatenIterator> createPrintDatenIterator() const;
  const ValueTable& getWerte() const { return werte_; }
  void setWerte(ValueTable werte) { werte_ = std::move(werte); }

  /// Logs which fields have a value, but not the values.
  virtual void dump() const;

  const TAVKivoDaten& getKivoDaten() const { return kivoDaten_; }
  TAVKivoDaten& getKivoDaten() { return kivoDaten_; }
  void setKivoDaten(TAVKivoDaten kivoDaten) { kivoDaten_ = std::move(kivoDaten); }

  // The block header.
  const std::string& getNutzdatenTicket() const override { return texts_.ticket; }
  const std::string& getVersion() const { return texts_.version; }
  const std::string& getEmpfaengerId() const { return texts_.empfaengerId; }
  const std::string& getEmpfaenger() const { return texts_.empfaenger; }
  const std::string& getHerstellerProduktName() const { return texts_.produktName; }
  const std::string& getHerstellerProduktVersion() const { return texts_.produktVersion; }
  const std::string& getDatenLieferant() const { return texts_.datenLieferant; }
  const std::vector<std::string>& getZusatzInfos() const { return texts_.zusatzInfos; }
  /// The recipient and its kind as they are checked and used. Only writing hands back the white space around them.
  std::string getTrimmedEmpfaenger() const;
  std::string getTrimmedEmpfaengerId() const;

  void setNutzdatenTicket(std::string text) { texts_.ticket = std::move(text); }
  void setVersion(std::string text) { texts_.version = std::move(text); }
  void setEmpfaengerId(std::string text) { texts_.empfaengerId = std::move(text); }
  void setEmpfaenger(std::string text) { texts_.empfaenger = std::move(text); }
  void setHerstellerProduktName(std::string text) { texts_.produktName = std::move(text); }
  void setHerstellerProduktVersion(std::string text) { texts_.produktVersion = std::move(text); }
  void setDatenLieferant(std::string text) { texts_.datenLieferant = std::move(text); }
  void addZusatzInfo(std::string text) { texts_.zusatzInfos.push_back(std::move(text)); }

  // What the payload reader reported about the payload.
  const std::string& getNutzdatenVersion() const { return texts_.nutzdatenVersion; }
  const std::string& getArt() const { return texts_.art; }
  const std::string& getAnhaengeVersion() const { return texts_.anhaengeVersion; }
  const TextMap& getTextMap() const { return texts_.textMap; }

  void setNutzdatenVersion(std::string text) { texts_.nutzdatenVersion = std::move(text); }
  void setArt(std::string text) { texts_.art = std::move(text); }
  void setAnhaengeVersion(std::string text) { texts_.anhaengeVersion = std::move(text); }
  /// Exchanges the two maps.
  void setTextMap(TextMap& textMap) { texts_.textMap.swap(textMap); }

 protected:
  /// Selects a copy that leaves the field values out, for a wrapper that reads them from the original.
  struct WithoutWerte {};
  TAVDaten(const TAVDaten& other, WithoutWerte) : texts_(other.texts_), kivoDaten_(other.kivoDaten_) {}

 private:
  struct Texts {
    std::string blockPath;
    std::string ticket;
    std::string version;
    std::string empfaengerId;
    std::string empfaenger;
    std::string produktName;
    std::string produktVersion;
    std::string datenLieferant;
    std::vector<std::string> zusatzInfos;
    std::string nutzdatenVersion;
    std::string art;
    std::string anhaengeVersion;
    TextMap textMap;
  };

  Texts texts_;
  ValueTable werte_;
  TAVKivoDaten kivoDaten_;
};

}  // namespace norv::tav2
