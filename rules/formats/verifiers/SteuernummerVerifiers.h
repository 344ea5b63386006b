#pragma once

#include <string_view>

#include "rules/formats/verifiers/IFeldtypVordefiniert.h"

namespace sivrelrules_54_0 {

/// A tax number: "9181081508155" in internal form, "181/815/08155@91" on the screen. Without definitions only the
/// pattern is checked, and the conversions throw `std::runtime_error`; so does a screen value without "@".
class SteuernummerVerifier final : public IFeldtypVordefiniert {
 public:
  int check(std::string_view value, const IDefdatenSteuernummer* defdaten) const override;
  KonvertierungsErgebnis convertToIntern(std::string_view value, const IDefdatenSteuernummer* defdaten) const override;
  KonvertierungsErgebnis convertToOberflaeche(std::string_view value,
                                              const IDefdatenSteuernummer* defdaten) const override;
};

/// A federal tax number: "91160" and eight digits. Without definitions every value is valid.
class BundessteuernummerVerifier final : public IFeldtypVordefiniert {
 public:
  int check(std::string_view value, const IDefdatenSteuernummer* defdaten) const override;
};

/// The four digits of a tax office. Without definitions every value is valid.
class BundesfinanzamtsnummerVerifier final : public IFeldtypVordefiniert {
 public:
  int check(std::string_view value, const IDefdatenSteuernummer* defdaten) const override;
};

/// The abbreviation of a Land. Without definitions every value is valid.
class LaenderkuerzelVerifier final : public IFeldtypVordefiniert {
 public:
  int check(std::string_view value, const IDefdatenSteuernummer* defdaten) const override;
};

/// How the thirteen digits of a tax number begin.
enum class SteuernummerMuster {
  land,  ///< a tax office and "0"
  bund,  ///< "91160", which names no tax office
};

/// Checks a tax number in internal form against the definitions of its Land: `kValid`, also without definitions, or
/// one of the `kSteuernummer...` ids. Throws for a negative pattern or factors that cannot be used.
int pruefeSteuernummer(std::string_view value, const IDefdatenSteuernummer* defdaten, SteuernummerMuster muster,
                       bool finanzamtGueltig);

}  // namespace sivrelrules_54_0
