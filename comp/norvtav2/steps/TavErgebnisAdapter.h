#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "comp/norvtav2/data/TAVErklDaten.h"
#include "host/include/Request.h"
#include "host/include/ResultList.h"
#include "rules/IErgebnis.h"
#include "rules/metadata/IMetaEntity.h"

namespace norv::tav2 {

/// Turns the findings of one validation run into entries of the host's result list, and counts them. Borrows all
/// that it is given. Information is dropped, and so is, in a test case, the error that an identification number is
/// one for tests.
class TavErgebnisAdapter final : public rules::IErgebnis {
 public:
  TavErgebnisAdapter(const iface::ProcessingOptions& options, const TAVDaten& block,
                     const rules::IMetaDatenartVZApp& meta, iface::IResultList& results);

  void addInfo(std::string_view, std::string_view, const rules::IIdentifier*, std::string_view) override {}
  void addHinweis(std::string_view origin, std::string_view key, const rules::IIdentifier* field,
                  std::string_view message) override;
  void addFehler(std::string_view origin, std::string_view key, const rules::IIdentifier* field,
                 std::string_view message) override;
  /// As addFehler, for an entry that is complete already.
  void addFehlerEintrag(iface::ResultEntry entry);

  // The host's entries have no place for a further text.
  void addHinweis(std::string_view origin, std::string_view key, const rules::IIdentifier* field,
                  std::string_view message, std::string_view /*detail*/) {
    addHinweis(origin, key, field, message);
  }
  void addFehler(std::string_view origin, std::string_view key, const rules::IIdentifier* field,
                 std::string_view message, std::string_view /*detail*/) {
    addFehler(origin, key, field, message);
  }

  std::int32_t getFehlerAnzahl() const override { return errorCount_; }
  std::int32_t getHinweisAnzahl() const { return hintCount_; }

 private:
  iface::ResultEntry makeEntry(std::string_view origin, std::string_view key, const TAVIdentifier& field,
                               std::string_view message) const;
  std::string formLine(const TAVIdentifier& field) const;
  std::vector<std::pair<std::string, std::string>> indexFieldContext(const TAVIdentifier& field) const;

  const TAVDaten& block_;
  const TAVErklDaten* erklaerung_;  ///< The block, if it is a declaration.
  const rules::IMetaDatenartVZApp& meta_;
  iface::IResultList& results_;
  bool indexedFieldNames_;
  bool testCase_;
  std::int32_t errorCount_ = 0;
  std::int32_t hintCount_ = 0;
};

}  // namespace norv::tav2
