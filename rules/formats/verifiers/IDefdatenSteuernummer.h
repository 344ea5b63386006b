#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sivrelrules_54_0 {

/// The screen form of one Land's tax numbers: prefix, `getLaenge2` digits of the tax office, separator 1,
/// `getLaenge1` digits of the district, separator 2, `getLaenge4` digits, separator 3 and the check digit.
class IFormatierung {
 public:
  virtual ~IFormatierung() = default;

  virtual int getLaenge1() const = 0;
  virtual int getLaenge2() const = 0;
  virtual int getLaenge3() const = 0;
  virtual int getLaenge4() const = 0;
  virtual const std::string& getPraefix() const = 0;
  virtual const std::string& getTrenner1() const = 0;
  virtual const std::string& getTrenner2() const = 0;
  virtual const std::string& getTrenner3() const = 0;
};

/// One check-digit method of tax numbers.
class IPruefziffernverfahrenDefinition {
 public:
  virtual ~IPruefziffernverfahrenDefinition() = default;

  /// "11er-Verfahren", "2er-Verfahren", "modifiziertes 11er-Verfahren" or "11er-Verfahren-NRW".
  virtual const std::string& getBezeichnung() const = 0;
  /// One factor for each of the twelve digits before the check digit.
  virtual const std::vector<int>& getFaktoren() const = 0;
  /// The summands of the "2er-Verfahren"; the other methods have none.
  virtual const std::vector<int>& getZweiteZahlenliste() const = 0;
};

/// The first text of each pair is a regular expression that no valid tax number matches; the second is not read.
using Negativmuster = std::vector<std::pair<std::string, std::string>>;

/// The tax-number definitions of the Länder. A Land number is the first two digits of a thirteen-digit tax number.
///
/// What a getter points to belongs to this object and may be overwritten by the next call of the same getter, so one
/// object serves one thread at a time. A getter answers null when it has no entry.
class IDefdatenSteuernummer {
 public:
  virtual ~IDefdatenSteuernummer() = default;

  virtual const IFormatierung* getFormatierung(int land) const = 0;
  virtual bool isGueltigeBufaNr(int finanzamt) const = 0;
  /// `finanzamt` is -1 for a federal tax number, which has no tax office of its own.
  virtual const IPruefziffernverfahrenDefinition* getPruefziffernverfahren(int land, int finanzamt,
                                                                           int bezirk) const = 0;
  virtual std::string getLandwert(int key) const = 0;
  virtual const Negativmuster* getNegativmuster(int land) const = 0;
  virtual bool isGueltigesLaenderkuerzel(std::string_view kuerzel) const = 0;
  virtual bool isGueltigesEwAzFinanzamt(int finanzamt) const = 0;
};

}  // namespace sivrelrules_54_0
