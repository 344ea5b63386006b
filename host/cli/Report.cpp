/*
 * Renders the outcome of one file, either as lines of text or as a JSON object on a single line.
 * Both forms start from the same result code and results. The text adds explanations and a verdict
 * for people, while the JSON carries the plain codes along with the tele number and order key,
 * which the text leaves out.
 */
#include "host/cli/Report.h"

#include <nlohmann/json.hpp>

#include "host/Services.h"
#include "util/Concat.h"

namespace norv::host::cli {
namespace {

using iface::ErrorNumber;

std::string_view nameOf(Severity severity) { return severity == Severity::error ? "error" : "hint"; }

/// German, like the messages of the findings beside it.
std::string_view explain(ErrorNumber number) {
  // A number without a case of its own gets the general sentence at the end, so the report never
  // lacks an explanation.
  switch (number) {
    case ErrorNumber::taxNumberOfOtherOffice:
      return "Die Steuernummer beginnt nicht mit der Nummer des Finanzamts, das der NutzdatenHeader als Empfaenger "
             "nennt.";
    case ErrorNumber::returnChannelInconsistent:
      return "ArtRueckuebermittlung muss INTERNET lauten, wenn der Bescheid elektronisch abgeholt werden soll, und "
             "andernfalls fehlen.";
    case ErrorNumber::noTaxOfficeAsRecipient: return "Der NutzdatenHeader nennt kein Finanzamt als Empfaenger.";
    case ErrorNumber::authenticationFieldGiven:
      return "Ein Feld ist ausgefüllt, das nur bei authentifizierter Übermittlung zulässig ist.";
    case ErrorNumber::authenticationFieldMissing:
      return "Ein Feld fehlt, das bei authentifizierter Übermittlung anzugeben ist.";
  }
  return "Die Kopfdaten sind fehlerhaft.";
}

std::string_view verdictOf(ResultCode code) {
  switch (code) {
    case NORV_OK: return "accepted";
    case NORV_GLOBAL_HINWEISE: return "accepted with hints";
    case NORV_GLOBAL_PRUEF_FEHLER: return "rejected";
    // Covers every code that is not a verdict of the check, such as an unreadable file.
    default: return "failed";
  }
}

}  // namespace

std::string describeCode(ResultCode code) { return util::concat(util::resultCodeName(code), " (", code, ')'); }

std::string toText(std::string_view file, ResultCode code, const Results& results) {
  std::string text;
  // The file name leads each line, so that lines stay attributable when several files are
  // reported. The closing line break is added after toOneLine has handled the content.
  const auto addLine = [&](const auto&... parts) { text += toOneLine(util::concat(file, ": ", parts...)) + '\n'; };
  for (const ErrorNumber number : results.errorNumbers) {
    addLine("error ", static_cast<int>(number), ": ", explain(number));
  }
  for (const Finding& finding : results.findings) {
    addLine(nameOf(finding.severity), ' ', finding.key, finding.formLine.empty() ? "" : ", form line ",
            finding.formLine, ", ", finding.field, ": ", finding.message);
  }
  // Comes last and is there even without findings, so every report has at least one line.
  addLine(verdictOf(code), ": ", describeCode(code));
  return text;
}

std::string toJson(std::string_view file, ResultCode code, const Results& results) {
  using Json = nlohmann::ordered_json;
  // Made an array explicitly, so that a file without findings shows [] and not null.
  Json findings = Json::array();
  for (const Finding& finding : results.findings) {
    findings.push_back({{"severity", nameOf(finding.severity)},
                        {"origin", finding.origin},
                        {"key", finding.key},
                        {"field", finding.field},
                        {"line", finding.formLine},
                        {"message", finding.message}});
  }
  // The ordered type keeps the keys in the order in which they are added here.
  Json report{{"file", file}, {"code", code}, {"name", util::resultCodeName(code)}};
  report["findings"] = std::move(findings);
  report["errorNumbers"] = results.errorNumbers;
  report["teleNumber"] = results.teleNumber;
  report["orderKey"] = results.orderKey;
  // An indent of -1 keeps everything on one line. Bytes that are not valid UTF-8 are replaced,
  // because the default handler would throw and the report would be lost; umlauts stay readable
  // instead of being escaped.
  return report.dump(/*indent=*/-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace) + '\n';
}

}  // namespace norv::host::cli
