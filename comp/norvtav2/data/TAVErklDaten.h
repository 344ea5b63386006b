#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "comp/norvtav2/data/TAVDaten.h"

namespace norv::tav2 {

class PrivateKennnummerFehler : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A payload block that holds a declaration, with the header data under "/Vorsatzdat/Vorsatzdaten".
class TAVErklDaten : public TAVDaten {
 public:
  TAVErklDaten() = default;

  std::string getFeldname(const rules::IIdentifier* identifier) const override;
  void dump() const override;

  // The declaration's header data ("Vorsatz"). They are field values like all others; an absent one is empty.
  std::string getUnterfallart() const { return getVorsatz("Unterfallart"); }
  std::string getOrdNrArt() const { return getVorsatz("OrdNrArt"); }
  std::string getVorgang() const { return getVorsatz("Vorgang"); }
  virtual std::string getStNr() const { return getVorsatz("StNr"); }
  std::string getID() const { return getVorsatz("ID"); }
  std::string getIDEhefrau() const { return getVorsatz("IDEhefrau"); }
  std::string getZeitraum() const { return getVorsatz("Zeitraum"); }
  std::string getErstelldatum() const { return getVorsatz("Erstelldatum"); }
  std::string getErstellzeit() const { return getVorsatz("Erstellzeit"); }
  std::string getAbsName() const { return getVorsatz("AbsName"); }
  std::string getAbsStr() const { return getVorsatz("AbsStr"); }
  std::string getAbsPlz() const { return getVorsatz("AbsPlz"); }
  std::string getAbsOrt() const { return getVorsatz("AbsOrt"); }

  void setUnterfallart(std::string wert) { setVorsatz("Unterfallart", std::move(wert)); }
  void setOrdNrArt(std::string wert) { setVorsatz("OrdNrArt", std::move(wert)); }
  void setVorgang(std::string wert) { setVorsatz("Vorgang", std::move(wert)); }
  void setStNr(std::string wert) { setVorsatz("StNr", std::move(wert)); }
  void setID(std::string wert) { setVorsatz("ID", std::move(wert)); }
  void setIDEhefrau(std::string wert) { setVorsatz("IDEhefrau", std::move(wert)); }
  void setZeitraum(std::string wert) { setVorsatz("Zeitraum", std::move(wert)); }
  void setErstelldatum(std::string wert) { setVorsatz("Erstelldatum", std::move(wert)); }
  void setErstellzeit(std::string wert) { setVorsatz("Erstellzeit", std::move(wert)); }
  void setAbsName(std::string wert) { setVorsatz("AbsName", std::move(wert)); }
  void setAbsStr(std::string wert) { setVorsatz("AbsStr", std::move(wert)); }
  void setAbsPlz(std::string wert) { setVorsatz("AbsPlz", std::move(wert)); }
  void setAbsOrt(std::string wert) { setVorsatz("AbsOrt", std::move(wert)); }

  // Kept beside the values: reading copies the first five out of the header data, an enrichment makes the last.
  const std::string& getCopyright() const { return erklTexts_.copyright; }
  const std::string& getBescheid() const { return erklTexts_.bescheid; }
  const std::string& getArtRueckuebermittlung() const { return erklTexts_.artRueckuebermittlung; }
  const std::string& getAdresseRueckuebermittlung() const { return erklTexts_.adresseRueckuebermittlung; }
  const std::string& getSchluesselRueckuebermittlung() const { return erklTexts_.schluesselRueckuebermittlung; }
  const std::string& getTeleNummer() const { return erklTexts_.teleNummer; }

  void setCopyright(std::string text) { erklTexts_.copyright = std::move(text); }
  void setBescheid(std::string text) { erklTexts_.bescheid = std::move(text); }
  void setArtRueckuebermittlung(std::string text) { erklTexts_.artRueckuebermittlung = std::move(text); }
  void setAdresseRueckuebermittlung(std::string text) { erklTexts_.adresseRueckuebermittlung = std::move(text); }
  void setSchluesselRueckuebermittlung(std::string text) { erklTexts_.schluesselRueckuebermittlung = std::move(text); }
  void setTeleNummer(std::string text) { erklTexts_.teleNummer = std::move(text); }

  /// The sender's own number for a field, which findings hand back; empty when there is none.
  virtual std::string getPrivateKennnummer(const rules::IIdentifier& identifier) const {
    return privateKennnummern_.get(&identifier);
  }
  /// Throws PrivateKennnummerFehler when the field has one already.
  void addPrivateKennnummer(const rules::IIdentifier& identifier, std::string kennnummer);

 protected:
  /// Leaves the private identification numbers out as well.
  TAVErklDaten(const TAVErklDaten& other, WithoutWerte tag) : TAVDaten(other, tag), erklTexts_(other.erklTexts_) {}

  std::string getVorsatz(std::string_view name) const;
  void setVorsatz(std::string_view name, std::string wert);

 private:
  virtual std::string_view dumpHeading() const;
  virtual std::string vorsatzPath(std::string_view name) const;

  struct ErklTexts {
    std::string copyright;
    std::string bescheid;
    std::string artRueckuebermittlung;
    std::string adresseRueckuebermittlung;
    std::string schluesselRueckuebermittlung;
    std::string teleNummer;
  };

  ErklTexts erklTexts_;
  ValueTable privateKennnummern_;
};

/// A declaration with its header data under "/Vorsatz". This is what reading makes of every block.
class TAVEErklDaten final : public TAVErklDaten {
 public:
  std::string getFeldname(const rules::IIdentifier* identifier) const override;
  /// The order key, unless "OrdNrArt" says that the declaration is filed under a tax number.
  std::string getStNr() const override { return getVorsatz(getOrdNrArt() == "S" ? "StNr" : "Ordnungsbegriff"); }

 private:
  std::string_view dumpHeading() const override;
  std::string vorsatzPath(std::string_view name) const override;
};

}  // namespace norv::tav2
