#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "comp/norvtav2/Logging.h"
#include "host/include/print/DataSetService.h"
#include "host/include/print/FormatState.h"

// The print classes share nothing but the variables of the render state. Here are the ones that pass between two of
// them, and the ways to read them.
namespace norv::print2 {

using tav2::LogLevel;
using tav2::logLine;

/// Null where the render state has none.
using Variables = BaseIntrusivePtr<FormatStateVariables>;
using DataSetService = BaseIntrusivePtr<DataSetServiceNoRVDataImpl>;

namespace var {

// From the fixations.
inline constexpr std::string_view kPluginName = "norv.print.PluginName";
inline constexpr std::string_view kPluginVersion = "norv.print.PluginVersion";
inline constexpr std::string_view kDokumentTyp = "export.dokument.typ";
inline constexpr std::string_view kBetriebsmodus = "export.norvprint.betriebsmodus";
inline constexpr std::string_view kIstSigniert = "export.steuerfall.istSigniert";
inline constexpr std::string_view kUebermittlungsdatum = "export.meta.datenuebermittlung.datum";
inline constexpr std::string_view kVeranlagungszeitraum = "export.meta.veranlagungszeitraum";
inline constexpr std::string_view kCopyright = "export.meta.copyright";

// From the attendants.
inline constexpr std::string_view kVordruckNr = "vordrucknr";
inline constexpr std::string_view kAktuellerUsb = "untersachbereich.aktuellerUSB";
inline constexpr std::string_view kHatHilfsspalte = "mehrfachangabe.hat.hilfsspalte";
inline constexpr std::string_view kFeldKennung = "feld.kennung";
/// Followed by the level of the path, from 0.
inline constexpr std::string_view kFeldIndex = "feld.index.";

// From the template, for the fixations.
inline constexpr std::string_view kPrefixSteuernummer = "prefix.steuernummer";

}  // namespace var

inline constexpr std::string_view kJa = "ja";
inline constexpr std::string_view kNein = "nein";

/// The values of var::kDokumentTyp, which may also be empty.
namespace dokumenttyp {
inline constexpr std::string_view kFZD = "FZD";            ///< Prepared with a tax adviser.
inline constexpr std::string_view kFZDoMStB = "FZDoMStB";  ///< Sent with authentication, without an adviser.
inline constexpr std::string_view kKE = "KE";              ///< Signed on paper and handed to the tax office.
inline constexpr std::string_view kKEeU = "KEeU";
}  // namespace dokumenttyp

/// The values of var::kBetriebsmodus.
namespace betriebsmodus {
inline constexpr std::string_view kClient = "client";
inline constexpr std::string_view kServer = "server";
inline constexpr std::string_view kUnbekannt = "unbekannt";
}  // namespace betriebsmodus

/// Empty when the variable is missing.
std::string readText(const SimplyTypedMap& variables, std::string_view name);
/// Empty also when the state has no such store.
std::string readText(const FormatState& state, variable_scope_t scope, std::string_view name);
std::int32_t readInt(const SimplyTypedMap& variables, std::string_view name, std::int32_t fallback);
PrintMode readPrintMode(const SimplyTypedMap& globals);

/// Whether the document is one of those that end with the adviser's block and show no sub-areas.
bool isFZDoderKEeU(const SimplyTypedMap& variables);

// Each of these answers null, and logs an error, when it finds nothing.
Variables accessLocalVariables(const FormatState& state);
/// `consequence` ends the log line.
DataSetService findDataSetService(const FormatState& state, std::string_view consequence);
iface::IPrintDaten* accessPrintDaten(const DataSetServiceNoRVDataImpl& service);
const DataItem* accessDataItem(const DataField& field);

}  // namespace norv::print2
