#include "comp/norvtav2/print/fixations/UStK71Vorbereitung.h"

#include "comp/norvtav2/print/fixations/BaseFixation2.h"
#include "comp/norvtav2/print/fixations/ErklVorbereitung.h"
#include "util/Conversions.h"
#include "util/Version.h"

namespace norv::ustk71 {
namespace {

using namespace print2;

struct MitwirkungFeld {
  std::string_view variable;
  std::string_view path;
};

constexpr MitwirkungFeld kMitwirkung[] = {
    {"export.mitwirkung.nachname", "/USt2A/Mitwirk/Bearb/E3002501"},
    {"export.mitwirkung.vorname", "/USt2A/Mitwirk/Bearb/E3002502"},
    {"export.mitwirkung.strasse", "/USt2A/Mitwirk/Adr/E3002503"},
    {"export.mitwirkung.ort", "/USt2A/Mitwirk/Adr/E3002504"},
    {"export.mitwirkung.mandantennummer", "/USt2A/Mitwirk/Kanzlei/E3002506"},
    {"export.mitwirkung.freitext", "/USt2A/Mitwirk/Kontakt/E3002508"},
    {"export.mitwirkung.bearbeiterk", "/USt2A/Mitwirk/Kanzlei/E3002509"},
};

void requireYear(std::string_view zeitraum) {
  if (util::tryToInt(zeitraum)) return;
  logLine(LogLevel::error, "Ohne eine Jahreszahl im Feld Zeitraum kann die Erklaerung nicht gedruckt werden");
  throw boost::bad_lexical_cast();
}

bool hasBerater(const iface::IPrintDaten& daten) {
  std::unique_ptr<iface::IPrintDatenIterator> field;
  return daten.findIdentifier("/USt2A/Mitwirk/Mitwirk_Erkl/E3002602", field) && field->getWert() == "1";
}

std::string_view chooseDokumenttyp(const iface::IPrintParameter& parameter, bool berater) {
  if (parameter.isOhneDokumenttyp()) return {};
  if (berater) return dokumenttyp::kFZD;
  return parameter.getSteuerfall().isMitSendAuthVersendet() ? dokumenttyp::kFZDoMStB : dokumenttyp::kKE;
}

}  // namespace

void UStK71Vorbereitung::fixate(FormatState& state, const std::vector<std::string>& exportNames,
                                const SimplyTypedMap& klassenVariablen, SimplyTypedMap& exports) {
  const DataSetService service = getDataSetService(state);
  if (!service) return;
  if (const Variables globals = getVariables(state, variable_scope_t::global)) {
    globals->setStringVariable(var::kPluginName, "pruvan_2024");
    globals->setStringVariable(var::kPluginVersion, util::createProductVersion()->toString());
  }
  iface::IPrintDaten* daten = accessPrintDaten(*service);
  if (!daten) return;
  const auto* erklaerung = businesslogic::blockAs<tav2::TAVErklDaten>(*daten, businesslogic::kUnexpectedBlock);
  if (!erklaerung) return;
  requireYear(erklaerung->getZeitraum());

  const bool berater = hasBerater(*daten);
  if (berater) exports.setStringVariable("export.mitwirkung.berater", readText(klassenVariablen, "mitwirkung.berater"));
  exports.setStringVariable("export.block103031.beschreibung.zusatz",
                            berater ? "" : readText(klassenVariablen, "block103031_beschreibung_zusatz"));
  exports.setStringVariable(var::kDokumentTyp, chooseDokumenttyp(*daten->getPrintParameter(), berater));
  if (isFZDoderKEeU(exports)) daten->setOhneMetaInfo(1);
  exportMitwirkung(state, exports);

  ErklVorbereitung().fixate(state, exportNames, klassenVariablen, exports);
}

void UStK71Vorbereitung::exportMitwirkung(FormatState& state, SimplyTypedMap& exports) const {
  const bool atEnd = isFZDoderKEeU(exports);
  bool exported = false;
  for (const auto& [variable, path] : kMitwirkung) {
    exported |=
        exportDataField(state, path, exports, util::concat(variable, atEnd ? ".ende" : ""), /*optional=*/true, "");
  }
  if (atEnd && (exported || readText(exports, var::kDokumentTyp) == dokumenttyp::kFZD)) {
    exports.setStringVariable("export.mitwirkung.ende", kJa);
  }
}

}  // namespace norv::ustk71
