#include "comp/norvtav2/NutzdatenWriting.h"

#include <stdexcept>

#include "comp/norvtav2/Logging.h"
#include "comp/norvtav2/Progress.h"
#include "host/include/Request.h"
#include "rules/Exceptions.h"
#include "rules/metadata/MetaKeys.h"

namespace norv::tav2 {
namespace {

ResultCode failToWritePayload(std::string_view reason) {
  return fail(NORV_GLOBAL_INTERNER_FEHLER, "Fehler beim Erstellen der Nutzdaten: ", reason);
}

}  // namespace

ResultCode writeNutzdaten(iface::IHostObject* host, const rules::IMetaDatenartVZApp& meta,
                          const TAVNutzdatenListe* blocks, std::string& output, bool erklaerung) {
  output.clear();
  if (!blocks || blocks->getAnzahl() == 0) return failWithoutNutzdatenListe();

  const Progress progress(host, iface::ProgressPhase::writing, blocks->getAnzahl());
  const rules::IXMLWriter* payloadWriter = getXmlWriter(meta);
  if (!payloadWriter) return fail(NORV_GLOBAL_INTERNER_FEHLER, "XML-Writer konnte nicht gefunden werden");

  for (std::size_t i = 0; i < blocks->getAnzahl(); ++i) {
    progress.report(i);
    const ResultCode code =
        writeNutzdatenblock(host, *payloadWriter, blocks->getNutzdatenblock(i), output, erklaerung, {});
    if (code != NORV_OK) return code;
  }
  progress.finish();
  return NORV_OK;
}

ResultCode writeNutzdatenblock(iface::IHostObject* host, const rules::IXMLWriter& payloadWriter, const TAVDaten& block,
                               std::string& output, bool erklaerung, const rules::XMLWriterModus& modus) {
  util::xml::XmlStreamWriter writer(output, "UTF-8", /*indent=*/true);
  writer.setDefaultNamespace(iface::kEnvelopeNamespace);
  writer.setDefaultNamespaceDeclared(true);

  writer.writeStartElement("Nutzdatenblock");
  writeNutzdatenHeader(block, writer);
  writer.writeStartElement("Nutzdaten");
  try {
    TavLoggerAdapter logger(host);
    const TAVKivoDaten* kivoDaten = erklaerung ? &block.getKivoDaten() : nullptr;
    writer.writeRaw(payloadWriter.write(&block, &block.getTextMap(), kivoDaten, modus, &logger));
  } catch (const rules::XMLException& error) {
    return failToWritePayload(error.getMessage());
  } catch (const std::invalid_argument& error) {
    // The input is to blame: an unknown field, or a gap between repetitions.
    return failToWritePayload(error.what());
  }
  writer.writeEndDocument();
  return NORV_OK;
}

void writeNutzdatenHeader(const TAVDaten& block, util::xml::XmlStreamWriter& writer) {
  writer.writeStartElement("NutzdatenHeader");
  writer.writeAttribute("version", block.getVersion());
  writer.writeTextElement("NutzdatenTicket", block.getNutzdatenTicket());

  writer.writeStartElement("Empfaenger");
  writer.writeAttribute("id", block.getEmpfaengerId());
  writer.writeCharacters(block.getEmpfaenger());
  writer.writeEndElement();

  if (!block.getHerstellerProduktName().empty() || !block.getHerstellerProduktVersion().empty()) {
    writer.writeStartElement("Hersteller");
    writer.writeTextElementIfNotEmpty("ProduktName", block.getHerstellerProduktName());
    writer.writeTextElementIfNotEmpty("ProduktVersion", block.getHerstellerProduktVersion());
    writer.writeEndElement();
  }
  writer.writeTextElementIfNotEmpty("DatenLieferant", block.getDatenLieferant());

  if (!block.getZusatzInfos().empty()) {
    writer.writeStartElement("Zusatz");
    for (const std::string& info : block.getZusatzInfos()) writer.writeTextElement("Info", info);
    writer.writeEndElement();
  }
  writer.writeEndElement();
}

const rules::IXMLWriter* getXmlWriter(const rules::IMetaDatenartVZApp& meta) {
  const auto* writer = rules::findMetaValue(meta, rules::keys::kXMLWriter);
  return writer ? *writer : nullptr;
}

}  // namespace norv::tav2
