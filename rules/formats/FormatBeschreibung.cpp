/*
 * Turns a constant format record into the object that checks, converts and compares a field's
 * values. createFormatDefinition hands the variant to std::visit, which calls the Factory overload
 * for the alternative it holds. Free text and the three kinds of enumeration all end in
 * FormatDefinitionString, whose constructors tell them apart.
 */
#include "rules/formats/FormatBeschreibung.h"

#include "rules/formats/FormatDefinitionJaNein.h"
#include "rules/formats/FormatDefinitionString.h"
#include "rules/formats/FormatDefinitionVordefiniert.h"
#include "rules/formats/FormatDefinitionZahl.h"
#include "rules/formats/dates/FormatDefinitionDatumBereich.h"
#include "rules/metadata/MetaDatenartVZApp.h"

namespace sivrelrules_54_0 {
namespace {

using std::make_unique;

// A further record type in the variant needs an overload here, or the std::visit call does not
// compile.
struct Factory {
  using Result = std::unique_ptr<IFormatDefinition>;

  Result operator()(const ZahlBeschreibung& b) const { return make_unique<FormatDefinitionZahl>(b); }
  Result operator()(const TextBeschreibung& b) const { return make_unique<FormatDefinitionString>(b); }
  Result operator()(const DatumBeschreibung& b) const { return make_unique<FormatDefinitionDatum>(b); }
  Result operator()(const DatumBereichBeschreibung& b) const { return make_unique<FormatDefinitionDatumBereich>(b); }
  Result operator()(const JaBeschreibung& b) const { return make_unique<FormatDefinitionJa>(b); }
  Result operator()(const JaNeinBeschreibung& b) const { return make_unique<FormatDefinitionJaNein>(b); }
  Result operator()(const VordefiniertBeschreibung& b) const { return make_unique<FormatDefinitionVordefiniert>(b); }
  Result operator()(const EnumerationBeschreibung& b) const { return make_unique<FormatDefinitionString>(b); }
  Result operator()(const OffeneEnumerationBeschreibung& b) const { return make_unique<FormatDefinitionString>(b); }
  Result operator()(const TabellenEnumerationBeschreibung& b) const {
    // The cache pointer is dereferenced here, so the cache must exist by now. It must also outlive
    // the format, which keeps a pointer to its table.
    return make_unique<FormatDefinitionString>(b, *metadaten.getTableCache());
  }

  // A reference is enough, because the Factory lives only for the one visit.
  const MetaDatenartVZApp& metadaten;
};

}  // namespace

std::unique_ptr<IFormatDefinition> createFormatDefinition(const FormatBeschreibung& beschreibung,
                                                          const MetaDatenartVZApp& metadaten) {
  return std::visit(Factory{metadaten}, beschreibung);
}

}  // namespace sivrelrules_54_0
