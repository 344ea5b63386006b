#pragma once

#include <exception>
#include <string>
#include <type_traits>

#include "comp/norvtav2/Logging.h"
#include "rules/IDaten.h"
#include "rules/IIdentifier.h"

namespace norv::tav2 {

/// Calls `visit(identifier, askMetadata(path))` for every entry of the data. The repetitions of a field follow each
/// other, so the metadata are asked once for them all.
///
/// Answers 0, or logs and fails at an entry without identifier and at an exception from `askMetadata`.
template <class AskMetadata, class Visit>
ResultCode walkEntries(const rules::IDaten& daten, AskMetadata askMetadata, Visit visit) {
  const std::string* askedPath = nullptr;
  std::invoke_result_t<AskMetadata, const std::string&> answer{};
  for (const auto entry = daten.getIterator(); entry->hasNext(); entry->next()) {
    const rules::IIdentifier* identifier = entry->getIdentifier();
    if (!identifier) return fail(NORV_GLOBAL_INTERNER_FEHLER, "Daten-Iterator liefert einen ungueltigen Identifier");

    const std::string& path = identifier->getName();
    try {
      if (!askedPath || *askedPath != path) answer = askMetadata(path);
      askedPath = &path;
    } catch (const std::exception& error) {
      return fail(NORV_GLOBAL_INTERNER_FEHLER, "Unerwarteter Fehler beim Zugriff auf die Meta-Informationen zu \"",
                  path, "\" : ", error.what());
    }
    visit(*identifier, answer);
  }
  return NORV_OK;
}

}  // namespace norv::tav2
