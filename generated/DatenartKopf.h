/*
 * Holds the fixed header data of the K71 declaration for 2024, from which the validator's getWert
 * answers without building the metadata.
 */
#pragma once

#include "rules/metadata/Tabellen.h"

namespace norv_k71_2024 {

// Designated initialisers must keep the order in which DatenartKopf declares its members.
// branchUrsprung is not set here and keeps its default.
inline constexpr sivrelrules_54_0::DatenartKopf kDatenartKopf{
    .laufzeitVersion = "54.0.1",
    .dezimaltrenner = ',',
    .datenart = "K71",
    .vz = 2024,
    .vzJahr = 2024,
    .appVersion = "2024",
    .anwendung = "norv",
    .version = "7.0",
    .vzBasiert = true,
    .eXMLRootElementName = "K71",
    .eXMLSchemaSpecificationVersion = "2.0",
    .dvlNamespace = "http://www.norv.example/sivrel/sivrelerklaerung/ust/k71/v2024",
    .anhaengeVersion = "1",
    .anhaengeNamespace = "http://www.norv.example/sivrel/anhaenge/complex/v1",
    .vetrixDV = true,
};

}  // namespace norv_k71_2024
