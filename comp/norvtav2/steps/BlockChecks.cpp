#include "comp/norvtav2/steps/BlockChecks.h"

#include "comp/norvtav2/steps/EntryWalk.h"
#include "rules/metadata/MetaKeys.h"

namespace norv::tav2 {
namespace {

enum class FieldKind { unknown, supplied, inserted };

FieldKind kindOfField(const rules::IMetaDatenartVZApp& meta, std::string_view path) {
  const rules::IMetaFeld* feld = rules::findFeld(meta, path);
  if (!feld) return FieldKind::unknown;
  const std::string* mark = rules::findMetaValue(*feld, rules::keys::kEingefuegtKennzeichen);
  return mark && (*mark == "J" || *mark == "P") ? FieldKind::inserted : FieldKind::supplied;
}

}  // namespace

ResultCode CheckNdhZusatzInfo::process(const ProcessingOptions&, TAVDaten& block, const ProcessingContext&,
                                       IResultList&) {
  for (const std::string& info : block.getZusatzInfos()) {
    if (info.starts_with(kMappingInfoMark)) {
      return fail(NORV_IO_PARSE_FEHLER,
                  "In einem NutzdatenHeader beginnt der Inhalt eines Zusatz/Info-Elements mit der Zeichenfolge \"",
                  kMappingInfoMark, "\".");
    }
  }
  return NORV_OK;
}

ResultCode CheckKivoDaten::process(const ProcessingOptions&, TAVDaten& block, const ProcessingContext&, IResultList&) {
  if (block.getKivoDaten().isEmpty()) return NORV_OK;
  return fail(NORV_IO_READER_KIVO_FEHLER,
              "Fuer diese Kombination von Datenart und Testmerker duerfen keine KIVO-bezogenen Angaben gemacht werden");
}

ResultCode CheckEingefuegtKennzeichen::process(const ProcessingOptions&, TAVDaten& block, const ProcessingContext&,
                                               IResultList&) {
  ResultCode verdict = NORV_OK;
  const auto check = [&verdict](const rules::IIdentifier& identifier, FieldKind kind) {
    if (kind == FieldKind::unknown) {
      logLine(LogLevel::warning, "Unbekanntes Feld \"", identifier.getName(),
              "\" - Meta-Informationen nicht gefunden, evtl. ist der XML-Datensatz nicht korrekt aufgebaut.");
    } else if (kind == FieldKind::inserted) {
      verdict = fail(NORV_IO_READER_UNERWARTETE_ELEMENTE, "Nutzdaten enthalten das Feld \"", identifier.getName(),
                     R"(" mit dem Eingefuegt-Kennzeichen "J" oder "P")");
    }
  };
  const auto askKind = [this](std::string_view path) { return kindOfField(meta_, path); };
  const ResultCode code = walkEntries(block, askKind, check);
  return code != NORV_OK ? code : verdict;
}

}  // namespace norv::tav2
