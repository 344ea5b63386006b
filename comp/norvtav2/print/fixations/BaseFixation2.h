#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "comp/norvtav2/print/PrintVariables.h"
#include "host/include/print/FormatFixationExternalClass.h"
#include "host/include/print/PrintRequest.h"

namespace norv::print2::businesslogic {

/// Exports the variables that documents of all kinds have. It keeps no state: `klassenVariablen` are the template's
/// texts for the fixation class, `globals` the render state's, and what goes into `exports` becomes global afterwards.
class BaseFixation2 : public FormatFixationExternalClass {
 public:
  /// The class variables that hold the texts of the signature block: the long ones are for a taxpayer who wants the
  /// notice electronically.
  struct SignatureTexts {
    std::string_view authenticatedLong;
    std::string_view authenticatedShort;
    std::string_view paperLong;
    std::string_view paperShort;
    std::string_view signatureLine;
  };

  /// One sender: the number in its variables' names, its heading, and the paths or names of the fields that describe
  /// it.
  struct Absender {
    int nummer = 1;
    std::string_view ueberschrift;
    /// The surname last.
    std::vector<std::string_view> namen;
    std::string_view strasse;
    std::string_view hausnummer;
    std::string_view plz;
    std::string_view ort;
    /// Stands in for a missing street.
    std::string_view postfach;
    std::string_view telefon;
    std::string_view email;
  };
  enum class NameOrder { asListed, surnameFirst };

  /// Runs the exporters that need no further argument. Throws PrintException when the state lacks its data or its
  /// global variables.
  void fixate(FormatState& state, const std::vector<std::string>& exportNames, const SimplyTypedMap& klassenVariablen,
              SimplyTypedMap& exports) override;
  void finishFixation() override {}

  // Modes and markers. The two that write to `globals` keep what an earlier fixation has put there.
  virtual void exportSigniert(FormatStateVariables& globals, const iface::IPrintDaten* daten) const;
  virtual void exportOperatingMode(const FormatState& state, FormatStateVariables& globals) const;
  /// Whether the case is sent with authentication. Throws PrintException for null.
  virtual bool exportVersandart(const iface::IPrintDaten* daten) const;
  virtual void exportTestfall(const DataSetServiceNoRVDataImpl& service, SimplyTypedMap& exports) const;
  virtual void exportDruckmodus(PrintMode mode, SimplyTypedMap& exports) const;
  /// For a derived class's own variables of a client's print.
  virtual void exportZusatzA(FormatStateVariables& /*globals*/) const {}
  /// The same for a server's.
  virtual void exportZusatzB(FormatStateVariables& /*globals*/) const {}

  // Facts about the case, in CaseExporters.cpp.
  virtual void exportProgrammversion(const iface::IPrintDaten& daten, const FormatStateVariables& globals,
                                     SimplyTypedMap& exports) const;
  /// "43, 2, 4, 0" gives "43.2.4".
  virtual std::string stripDezimalteil(std::string_view version) const;
  virtual std::string stripCheckPrefix(std::string_view name) const;
  virtual void exportHashcode(std::string_view hashcode, SimplyTypedMap& exports) const;
  virtual void exportUebermittlungszeitpunkt(const iface::IPrintDaten* daten, SimplyTypedMap& exports) const;
  void exportFinanzamtname(const iface::IPrintDaten* daten, SimplyTypedMap& exports) const;
  void exportUnterfallart(std::string_view unterfallart, SimplyTypedMap& exports) const;
  /// A name to suggest to the user; the print itself goes to IPrintDaten::getAusgabeDateiname.
  void exportAusgabeDateiname(const iface::IPrintParameter& parameter, std::string_view zeitraum, std::string_view id,
                              SimplyTypedMap& exports) const;
  /// Needs the document type in `exports`.
  virtual void exportDokumentTyp(bool authenticated, bool notice, const SignatureTexts& texts,
                                 const SimplyTypedMap& klassenVariablen, SimplyTypedMap& exports) const;
  /// False, and nothing exported, when there is no converter or it fails.
  virtual bool exportSteuernummer(const iface::ITaxFunctions* converter, std::string_view steuernummer,
                                  const SimplyTypedMap& klassenVariablen, SimplyTypedMap& exports,
                                  std::string_view variable) const;
  /// "März 2024" for the period "3". Always true; throws boost::bad_lexical_cast for a period that is no number.
  virtual bool exportVeranlagungszeitraum(SimplyTypedMap& exports, std::string_view variable, std::string_view year,
                                          std::string_view period) const;

  // Values of fields, in FieldExporters.cpp.
  /// The fields that the class variable `list` names, each under its path.
  virtual void exportFeldvariablen(FormatState& state, const SimplyTypedMap& klassenVariablen, SimplyTypedMap& exports,
                                   std::string_view list, bool optional) const;
  /// In a debug print only: the fields "prefix.1", "prefix.2", ..., each under the name in its property `prefix`.
  virtual void exportFeldwerte(const FormatState& state, SimplyTypedMap& exports, std::string_view prefix) const;
  virtual void exportSteuernamen(const DataSetServiceNoRVDataImpl& service, const SimplyTypedMap& klassenVariablen,
                                 SimplyTypedMap& exports) const;
  // These three are false, and export nothing, without a data-set service; the last also without its data.
  virtual bool exportAbsender(FormatState& state, const SimplyTypedMap& klassenVariablen, SimplyTypedMap& exports,
                              Absender absender, NameOrder order) const;
  virtual bool exportAbsenderKurz(FormatState& state, const SimplyTypedMap& klassenVariablen, SimplyTypedMap& exports,
                                  const Absender& absender) const;
  bool exportAbsenderAusDaten(const FormatState& state, const SimplyTypedMap& klassenVariablen, SimplyTypedMap& exports,
                              const Absender& absender) const;
};

/// The engine prints no block without print parameters, so there always is one.
inline const iface::Steuerfall& steuerfallOf(const iface::IPrintDaten& daten) {
  return daten.getPrintParameter()->getSteuerfall();
}

/// The block as the plug-in's class; null, with `complaint` in the log, when it is of another.
template <class Block>
const Block* blockAs(const iface::IPrintDaten& daten, std::string_view complaint) {
  const auto* block = dynamic_cast<const Block*>(daten.getNutzdatenblock());
  if (!block) logLine(LogLevel::error, complaint);
  return block;
}

inline constexpr std::string_view kUnexpectedBlock = "Steuerfalldaten liegen nicht im erwarteten Format vor";

}  // namespace norv::print2::businesslogic
