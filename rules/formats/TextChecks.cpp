/*
 * Measures texts in code points and reports at most one length error, the lower limit before the
 * upper, and compares texts without regard to ASCII case.
 */
#include "rules/formats/TextChecks.h"

#include "rules/FormalErrorReporting.h"
#include "rules/formats/FormalErrors.h"
#include "rules/formats/IFormatDefinition.h"
#include "rules/values/Strings.h"
#include "rules/values/Utf8.h"

namespace sivrelrules_54_0 {

PruefStatus checkLength(std::string_view text, std::int32_t minLaenge, std::int32_t maxLaenge,
                        const PruefKontext& kontext) {
  const std::int32_t length = countUtf8CodePoints(text);
  if (length < minLaenge) {
    return reportCatalogueError(errorkey::kStringZuKurz, FormalError::kStringZuKurz, kontext,
                                {{"<minLength>", concat(minLaenge)}});
  }
  // A maximum of 0 would otherwise reject every text that is not empty, so only a positive one
  // counts.
  if (maxLaenge > 0 && length > maxLaenge) {
    return reportCatalogueError(errorkey::kStringZuLang, FormalError::kStringZuLang, kontext,
                                {{"<maxLength>", concat(maxLaenge)}});
  }
  return PruefStatus::gueltig;
}

int compareIgnoringCase(std::string_view a, std::string_view b) { return compareResult(toUpper(a), toUpper(b)); }

}  // namespace sivrelrules_54_0
