#include "comp/norvtav2/services/SelectListService.h"

#include <map>
#include <vector>

#include "comp/norvtav2/Logging.h"
#include "comp/norvtav2/data/TAVIdentifier.h"
#include "rules/metadata/MetaKeys.h"
#include "util/xml/XmlStreamWriter.h"

namespace norv::tav2 {
namespace {

namespace keys = rules::keys;
using rules::findMetaValue;

constexpr std::string_view kSelectListNamespace = "http://www.norv.example/NorvXML/1.0/NorvGetAuswahlListen";

class SelectListWriter {
 public:
  explicit SelectListWriter(std::string& output) : writer_(output, "UTF-8", /*indent=*/true) {
    writer_.setDefaultNamespace(kSelectListNamespace);
  }

  void addList(std::string_view feldkennung, const std::vector<std::string>& values) {
    lists_.emplace(feldkennung, values);
  }

  void finish() {
    if (lists_.empty()) return;
    writer_.writeStartDocument();
    writer_.writeStartElement("NorvGetAuswahlListen");
    for (const auto& [feldkennung, values] : lists_) {
      writer_.writeStartElement("AuswahlListe");
      writer_.writeTextElement("Feldkennung", feldkennung);
      for (const std::string& value : values) writer_.writeTextElement("ListenElement", value);
      writer_.writeEndElement();
    }
    writer_.writeEndDocument();
  }

 private:
  util::xml::XmlStreamWriter writer_;
  std::map<std::string, std::vector<std::string>> lists_;
};

std::string_view getFeldtyp(const rules::IMetaFeld& feld) {
  const std::string* typ = findMetaValue(feld, keys::kFeldtyp);
  return typ ? *typ : std::string_view();
}

void addIfOpenEnumeration(SelectListWriter& writer, std::string_view feldkennung, const rules::IMetaFeld& feld) {
  if (getFeldtyp(feld) == "NichtAbgeschlosseneEnumeration") {
    writer.addList(feldkennung, rules::metaValue(feld, keys::kEnumerationWerte));
  }
}

// The fields of the containers below `parent`, depth first.
void collectFelder(const rules::IMetaEntity& parent, rules::FelderListe& felder) {
  const rules::ContainerListe* containers = findMetaValue(parent, keys::kContainerListe);
  if (!containers) return;
  for (const rules::IMetaContainer* container : *containers) {
    if (!container) continue;
    if (const rules::FelderListe* own = findMetaValue(*container, keys::kFelderListe)) {
      felder.insert(felder.end(), own->begin(), own->end());
    }
    collectFelder(*container, felder);
  }
}

ResultCode addOneField(SelectListWriter& writer, const rules::IMetaDatenartVZApp& meta, std::string_view field) {
  const rules::IMetaFeld* feld = rules::findFeld(meta, field);
  if (!feld) {
    logLine(LogLevel::progress, "Keine Informationen zu Feld ", field, " gefunden.");
    return NORV_GLOBAL_KEINE_DATEN_VORHANDEN;
  }
  addIfOpenEnumeration(writer, field, *feld);
  return NORV_OK;
}

ResultCode addAllFields(SelectListWriter& writer, const rules::IMetaDatenartVZApp& meta) {
  const auto namingKey = namesFieldsByPath(meta) ? keys::kPfadName : keys::kName;
  rules::FelderListe felder;
  collectFelder(meta, felder);
  for (const rules::IMetaFeld* feld : felder) {
    const std::string* feldkennung = findMetaValue(*feld, namingKey);
    if (!feldkennung) return fail(NORV_GLOBAL_INTERNER_FEHLER, "Keine Informationen zu Feld Feldkennung gefunden.");
    addIfOpenEnumeration(writer, *feldkennung, *feld);
  }
  return NORV_OK;
}

}  // namespace

ResultCode SelectListService::getSelectList(std::string_view field, std::string& output) const {
  const FunctionTrace trace(LogLevel::note, "norv::tav2::SelectListService::getSelectList");
  SelectListWriter writer(output);
  const ResultCode code = field.empty() ? addAllFields(writer, meta_) : addOneField(writer, meta_, field);
  if (code != NORV_OK) return code;
  writer.finish();

  if (!output.empty()) return NORV_OK;
  logLine(LogLevel::note, "Keine Auswahllisten-Daten fuer die angegebene Datenart-Version vorhanden.");
  return NORV_GLOBAL_KEINE_DATEN_VORHANDEN;
}

}  // namespace norv::tav2
