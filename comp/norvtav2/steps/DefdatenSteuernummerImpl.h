#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "comp/norvtav2/Namespaces.h"
#include "host/include/TaxNumberDefinitions.h"
#include "rules/formats/verifiers/IDefdatenSteuernummer.h"

// The host's tax-number definitions in the form that the verifiers ask for.
namespace norv::tav2 {

class FormatierungImpl final : public rules::IFormatierung {
 public:
  void load(int land, const iface::ITaxNumberDefinitions& host) { format_ = host.getFormat(land); }

  int getLaenge1() const override { return format_.length1; }
  int getLaenge2() const override { return format_.length2; }
  int getLaenge3() const override { return format_.length3; }
  int getLaenge4() const override { return format_.length4; }
  const std::string& getPraefix() const override { return format_.prefix; }
  const std::string& getTrenner1() const override { return format_.separator1; }
  const std::string& getTrenner2() const override { return format_.separator2; }
  const std::string& getTrenner3() const override { return format_.separator3; }

 private:
  iface::TaxNumberFormat format_;
};

class PruefziffernverfahrenDefinitionImpl final : public rules::IPruefziffernverfahrenDefinition {
 public:
  void load(int land, int finanzamt, int bezirk, const iface::ITaxNumberDefinitions& host) {
    method_ = host.getCheckDigitMethod(land, finanzamt, bezirk);
  }

  const std::string& getBezeichnung() const override { return method_.name; }
  const std::vector<int>& getFaktoren() const override { return method_.factors; }
  const std::vector<int>& getZweiteZahlenliste() const override { return method_.secondList; }

 private:
  iface::CheckDigitMethod method_;
};

/// Serves one validation run. Every call asks the host, and overwrites what the same getter pointed to before.
class DefdatenSteuernummerImpl final : public rules::IDefdatenSteuernummer {
 public:
  explicit DefdatenSteuernummerImpl(const iface::ITaxNumberDefinitions& host) : host_(host) {}

  const FormatierungImpl* getFormatierung(int land) const override {
    formatierung_.load(land, host_);
    return &formatierung_;
  }
  const PruefziffernverfahrenDefinitionImpl* getPruefziffernverfahren(int land, int finanzamt,
                                                                      int bezirk) const override {
    verfahren_.load(land, finanzamt, bezirk, host_);
    return &verfahren_;
  }
  const rules::Negativmuster* getNegativmuster(int land) const override {
    negativmuster_ = host_.getNegativePatterns(land);
    return &negativmuster_;
  }

  bool isGueltigeBufaNr(int finanzamt) const override { return host_.isTaxOffice(finanzamt); }
  std::string getLandwert(int key) const override { return host_.getStateCode(key); }
  bool isGueltigesLaenderkuerzel(std::string_view kuerzel) const override { return host_.isStateCode(kuerzel); }
  bool isGueltigesEwAzFinanzamt(int finanzamt) const override { return host_.isUnitValueTaxOffice(finanzamt); }

 private:
  const iface::ITaxNumberDefinitions& host_;
  mutable FormatierungImpl formatierung_;
  mutable PruefziffernverfahrenDefinitionImpl verfahren_;
  mutable rules::Negativmuster negativmuster_;
};

}  // namespace norv::tav2
