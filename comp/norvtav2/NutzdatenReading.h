#pragma once

#include <cstddef>
#include <string_view>

#include "comp/norvtav2/data/TAVDaten.h"
#include "host/include/HostServices.h"
#include "host/include/Request.h"
#include "rules/xml/IXMLReader.h"
#include "util/ResultCode.h"

namespace norv::tav2 {

/// Reads the data object's envelope and, on success only, hands it the blocks as a TAVNutzdatenListe. With
/// `erklaerung` they are TAVEErklDaten, else plain TAVDaten. Every failure is logged; a null reader is one.
ResultCode readNutzdaten(iface::IHostObject* host, iface::IDataObject& data, const rules::IXMLReader* reader,
                         bool erklaerung);

/// Reads the content of one "Nutzdaten" element into the block, which keeps what it got before a failure.
/// `blockNumber` counts from 1. Only with `erklaerung` are return data and private identification numbers kept.
ResultCode readXml(iface::IHostObject* host, std::string_view payload, std::size_t blockNumber,
                   const rules::IXMLReader& reader, TAVDaten& block, bool erklaerung);

}  // namespace norv::tav2
