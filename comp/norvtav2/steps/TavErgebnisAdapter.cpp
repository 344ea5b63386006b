/*
 * Turns errors and hints about a field into result entries and passes them to the host's result
 * list. An entry joins the field's identifier with what the metadata and the block know about it:
 * its line on the form, its indices and the values that tell repeated containers apart. The
 * adapter counts what it passes on. It works on one block and keeps references to it, the metadata
 * and the result list, so these must outlive it.
 */
#include "comp/norvtav2/steps/TavErgebnisAdapter.h"

#include "rules/formats/FormalErrors.h"
#include "rules/metadata/MetaKeys.h"
#include "util/Conversions.h"
#include "util/Strings.h"

namespace norv::tav2 {
namespace {

namespace keys = rules::keys;
using rules::findMetaValue;
using rules::metaValue;

// The first child with the name wins. Null entries in the list are skipped, and a parent without a
// list has no children.
const rules::IMetaContainer* findChild(const rules::IMetaEntity& parent, std::string_view name) {
  if (const rules::ContainerListe* children = findMetaValue(parent, keys::kContainerListe)) {
    for (const rules::IMetaContainer* child : *children) {
      if (child && metaValue(*child, keys::kName) == name) return child;
    }
  }
  return nullptr;
}

// The containers that the path leads through, outermost first, as far as the metadata know them.
std::vector<const rules::IMetaContainer*> containersAround(std::string_view path, const rules::IMetaEntity& meta) {
  std::vector<std::string> segments = util::split(path, "/");
  // A leading slash gives an empty segment, which would match no container and end the walk at
  // once.
  std::erase(segments, "");
  std::vector<const rules::IMetaContainer*> containers;
  // The last segment is the field itself and is left out: /A/B/C looks up A in the metadata, then
  // B in A. Written as a sum, the condition also holds for an empty path, where subtracting from
  // the size would wrap around.
  for (std::size_t level = 0; level + 1 < segments.size(); ++level) {
    const rules::IMetaContainer* container = findChild(level == 0 ? meta : *containers.back(), segments[level]);
    // Stopping at the first unknown container keeps the list unbroken, so that its last element is
    // the parent of the next segment.
    if (!container) break;
    containers.push_back(container);
  }
  return containers;
}

}  // namespace

TavErgebnisAdapter::TavErgebnisAdapter(const iface::ProcessingOptions& options, const TAVDaten& block,
                                       const rules::IMetaDatenartVZApp& meta, iface::IResultList& results)
    : block_(block),
      erklaerung_(dynamic_cast<const TAVErklDaten*>(&block)),
      meta_(meta),
      results_(results),
      indexedFieldNames_(namesFieldsByPath(meta)),
      testCase_(options.testCase) {}

void TavErgebnisAdapter::addHinweis(std::string_view origin, std::string_view key, const rules::IIdentifier* field,
                                    std::string_view message) {
  results_.addHint(makeEntry(origin, key, TAVIdentifier(field), message));
  ++hintCount_;
}

void TavErgebnisAdapter::addFehler(std::string_view origin, std::string_view key, const rules::IIdentifier* field,
                                   std::string_view message) {
  addFehlerEintrag(makeEntry(origin, key, TAVIdentifier(field), message));
}

void TavErgebnisAdapter::addFehlerEintrag(iface::ResultEntry entry) {
  // In a test case this one error is dropped before it is counted, so neither the list nor the
  // error count shows it.
  if (testCase_ && entry.key == rules::errorkey::kTestIDNummer) return;
  results_.addError(std::move(entry));
  ++errorCount_;
}

iface::ResultEntry TavErgebnisAdapter::makeEntry(std::string_view origin, std::string_view key,
                                                 const TAVIdentifier& field, std::string_view message) const {
  return {
      .ticket = block_.getNutzdatenTicket(),
      .field = indexedFieldNames_ ? toIndexedPath(field) : getLastPathSegment(field),
      .lastIndex = util::toString(field.getIndices().back()),
      .firstIndex = util::toString(shownIndex(field.getIndices().front())),
      .formLine = formLine(field),
      .context = indexFieldContext(field),
      .rootIndex = rootIndexText(field),
      .privateKennnummer = erklaerung_ ? erklaerung_->getPrivateKennnummer(field) : std::string(),
      .origin = std::string(origin),
      .key = std::string(key),
      .message = std::string(message),
  };
}

std::string TavErgebnisAdapter::formLine(const TAVIdentifier& field) const {
  const rules::IMetaFeld* feld = rules::findFeld(meta_, field.getName());
  const std::string* line = feld ? findMetaValue(*feld, keys::kVordruckZeilennummer) : nullptr;
  // A line number of 0 is treated like a missing one and gives an empty text.
  return line && *line != "0" ? *line : std::string();
}

std::vector<std::pair<std::string, std::string>> TavErgebnisAdapter::indexFieldContext(
    const TAVIdentifier& field) const {
  std::vector<std::pair<std::string, std::string>> context;
  for (const rules::IMetaContainer* container : containersAround(field.getName(), meta_)) {
    const auto* indexFields = findMetaValue(*container, keys::kIndexFields);
    // The entry may be missing or hold a null pointer; both mean that the container has no index
    // fields.
    if (!indexFields || !*indexFields) continue;

    for (const rules::IMetaFeld* indexField : **indexFields) {
      // The index field is read in the occurrence that belongs to the reported field, so that an
      // error in a later repetition shows that repetition's values.
      const TAVIdentifier occurrence = occurrenceBeside(field, metaValue(*indexField, keys::kPfadName));
      const std::string& name = metaValue(*indexField, keys::kName);
      // The block's own value comes first, then the substitute from the metadata. With neither,
      // the index field is left out of the context, so the context can be shorter than the list of
      // index fields.
      if (std::string value = block_.getWert(&occurrence); !value.empty()) {
        context.emplace_back(name, std::move(value));
      } else if (const std::string* substitute = findMetaValue(*indexField, keys::kSValue)) {
        context.emplace_back(name, *substitute);
      }
    }
  }
  return context;
}

}  // namespace norv::tav2
