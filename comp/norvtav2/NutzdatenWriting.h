#pragma once

#include <string>

#include "comp/norvtav2/data/TAVNutzdatenListe.h"
#include "host/include/HostServices.h"
#include "rules/metadata/IMetaEntity.h"
#include "rules/xml/IXMLWriter.h"
#include "util/ResultCode.h"
#include "util/xml/XmlStreamWriter.h"

namespace norv::tav2 {

/// Replaces `output` by one "Nutzdatenblock" element per block, to be placed inside an envelope that declares their
/// namespace. Only with `erklaerung` are the return data written. A null list counts as an empty one, which fails.
/// Every failure is logged, and leaves `output` incomplete.
ResultCode writeNutzdaten(iface::IHostObject* host, const rules::IMetaDatenartVZApp& meta,
                          const TAVNutzdatenListe* blocks, std::string& output, bool erklaerung);

/// Appends one block.
ResultCode writeNutzdatenblock(iface::IHostObject* host, const rules::IXMLWriter& payloadWriter, const TAVDaten& block,
                               std::string& output, bool erklaerung, const rules::XMLWriterModus& modus);

/// The writer's default namespace must be the envelope's.
void writeNutzdatenHeader(const TAVDaten& block, util::xml::XmlStreamWriter& writer);

/// Null when the metadata hold none.
const rules::IXMLWriter* getXmlWriter(const rules::IMetaDatenartVZApp& meta);

}  // namespace norv::tav2
