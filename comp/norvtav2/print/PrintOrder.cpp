#include "comp/norvtav2/print/PrintOrder.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <tuple>
#include <vector>

#include "comp/norvtav2/Logging.h"
#include "rules/metadata/MetaKeys.h"
#include "util/Conversions.h"

namespace norv::tav2 {
namespace {

namespace keys = rules::keys;
using rules::findMetaValue;
using rules::metaValue;

constexpr Index kUnranked = std::numeric_limits<Index>::max();

using Ranks = std::map<std::string, Index>;
/// By the indices down to a container, or to a field.
using IndexValues = std::map<IndexVector, std::string>;

struct Repetition {
  std::string indexValue;
  Index number = 0;
};

struct ContainerSortInfo {
  std::string indexFieldPath;
  std::size_t containerDepth = 0;
  std::string substituteValue;
  IndexValues indexValues;
  Ranks ranks;
  std::map<IndexVector, Repetition> repetitions;
};

/// By the container's path.
using SortInfos = std::map<std::string, ContainerSortInfo, std::less<>>;

/// Equal values share the first of their places.
Ranks ranksOf(const std::vector<std::string>& ordered) {
  Ranks ranks;
  Index place = 0;
  for (const std::string& value : ordered) ranks.try_emplace(value, ++place);
  return ranks;
}

/// Numbers are ordered by their value, and what is none is left out.
std::vector<std::string> sorted(const IndexValues& indexValues, bool numbers) {
  std::vector<std::string> values;
  for (const auto& [indices, value] : indexValues) values.push_back(value);
  if (!numbers) {
    std::ranges::sort(values);
    return values;
  }
  std::erase_if(values, [](const std::string& value) { return !util::tryToInt(value); });
  std::ranges::stable_sort(values, {}, [](const std::string& value) { return util::toInt(value); });
  return values;
}

void recordSortInfo(const std::string& containerPath, const rules::IMetaFeld& indexField, const ValueTable& werte,
                    SortInfos& infos) {
  ContainerSortInfo info{.indexFieldPath = metaValue(indexField, keys::kPfadName),
                         .containerDepth = countLevels(containerPath)};
  if (const std::string* substitute = findMetaValue(indexField, keys::kSValue)) info.substituteValue = *substitute;
  // Whatever their qualifier: an earlier print may have given them one.
  for (const auto& [identifier, value] : werte) {
    if (identifier.getName() == info.indexFieldPath) info.indexValues.try_emplace(identifier.getIndices(), value);
  }

  const std::string& type = metaValue(indexField, keys::kFeldtyp);
  if (type != "Enumeration") {
    info.ranks = ranksOf(sorted(info.indexValues, type == "Zahl"));
  } else if (const auto* enumeration = findMetaValue(indexField, keys::kEnumerationWerte)) {
    info.ranks = ranksOf(*enumeration);
  } else {
    return;
  }
  infos.try_emplace(containerPath, std::move(info));
}

void visitContainer(const std::string& path, const rules::IMetaDatenartVZApp& meta, const ValueTable& werte,
                    SortInfos& infos) {
  const rules::IMetaContainer* container = rules::findContainer(meta, path);
  if (!container) {
    logLine(LogLevel::error, "Unerwarteter Fehler: MetaContainer für Kontext ", path, " ist NULL.");
    return;
  }
  const rules::FelderListe* indexFields = metaValue(*container, keys::kIndexFields);
  if (indexFields && !indexFields->empty()) recordSortInfo(path, *indexFields->front(), werte, infos);

  for (const rules::IMetaContainer* child : metaValue(*container, keys::kContainerListe)) {
    if (child) {
      visitContainer(metaValue(*child, keys::kPfadName), meta, werte, infos);
    } else {
      logLine(LogLevel::error, "Unerwarteter Fehler: MetaContainer in Kontext ", path, " ist NULL.");
    }
  }
}

SortInfos collectSortInfos(const rules::IMetaDatenartVZApp& meta, const ValueTable& werte) {
  SortInfos infos;
  const rules::ContainerListe& containers = metaValue(meta, keys::kContainerListe);
  for (std::size_t i = 0; i < containers.size(); ++i) {
    if (containers[i]) {
      visitContainer(metaValue(*containers[i], keys::kPfadName), meta, werte, infos);
    } else {
      logLine(LogLevel::error, "Unerwarteter Fehler: MetaContainer[", i, "] ist NULL.");
    }
  }
  return infos;
}

/// Calls `visit(info, indices of the repetition)` for each sorted container around the field, the outermost first.
template <class Visit>
void forEachSortedContainer(const TAVIdentifier& field, SortInfos& infos, Visit visit) {
  const std::string_view path = field.getName();
  const IndexVector& indices = field.getIndices();
  for (std::size_t end = path.find('/', 1); end != path.npos; end = path.find('/', end + 1)) {
    const auto found = infos.find(path.substr(0, end));
    if (found == infos.end() || found->second.containerDepth > indices.size()) continue;
    visit(found->second, IndexVector(indices.begin(), indices.begin() + found->second.containerDepth));
  }
}

/// Finds the repetitions and their index values. Answers the substitute values that the block lacks.
ValueTable collectRepetitions(const ValueTable& werte, SortInfos& infos) {
  ValueTable substitutes;
  for (const auto& entry : werte) {
    forEachSortedContainer(entry.first, infos, [&](ContainerSortInfo& info, IndexVector indices) {
      const auto [position, isNew] = info.repetitions.try_emplace(indices);
      if (!isNew) return;
      indices.resize(countLevels(info.indexFieldPath), 1);
      const auto [value, isAbsent] = info.indexValues.try_emplace(indices, info.substituteValue);
      if (isAbsent && !info.substituteValue.empty()) {
        substitutes.insert(TAVIdentifier(info.indexFieldPath, indices), info.substituteValue);
      }
      position->second.indexValue = value->second;
    });
  }
  return substitutes;
}

void numberRepetitions(ContainerSortInfo& info) {
  struct Place {
    IndexVector parent;
    Index rank;
    Repetition* repetition;
  };
  std::vector<Place> places;
  for (auto& [indices, repetition] : info.repetitions) {
    const auto rank = info.ranks.find(repetition.indexValue);
    places.push_back({IndexVector(indices.begin(), indices.end() - 1),
                      rank == info.ranks.end() ? kUnranked : rank->second, &repetition});
  }
  std::ranges::stable_sort(places, {}, [](const Place& place) { return std::tie(place.parent, place.rank); });

  const Place* previous = nullptr;
  for (const Place& place : places) {
    const Index firstFree = previous && previous->parent == place.parent ? previous->repetition->number + 1 : 1;
    place.repetition->number = place.rank == kUnranked ? firstFree : std::max(place.rank, firstFree);
    previous = &place;
  }
}

Index qualifierOf(const rules::IMetaFeld* feld, const IndexVector& indices, std::string_view indexValue) {
  const int* level = feld ? findMetaValue(*feld, keys::kHierarchyLevel4UsbMapping) : nullptr;
  if (!level || *level < 0) return rules::kNoRootIndex;
  if (!indexValue.empty()) return util::toInt(indexValue, rules::kNoRootIndex);
  return std::cmp_less(*level, indices.size()) ? indices[*level] : rules::kNoRootIndex;
}

TAVIdentifier renumbered(const TAVIdentifier& field, SortInfos& infos, const rules::IMetaDatenartVZApp& meta) {
  IndexVector indices = field.getIndices();
  std::string_view innermostIndexValue;
  forEachSortedContainer(field, infos, [&](const ContainerSortInfo& info, const IndexVector& asRead) {
    const auto repetition = info.repetitions.find(asRead);
    if (repetition == info.repetitions.end()) return;
    indices[info.containerDepth - 1] = repetition->second.number;
    innermostIndexValue = repetition->second.indexValue;
  });
  return {field, indices, qualifierOf(rules::findFeld(meta, field.getName()), indices, innermostIndexValue)};
}

}  // namespace

void bringIntoPrintOrder(TAVDaten& block, const rules::IMetaDatenartVZApp& meta) {
  SortInfos infos = collectSortInfos(meta, block.getWerte());
  if (infos.empty()) return;

  for (const auto& [identifier, value] : collectRepetitions(block.getWerte(), infos)) {
    block.insertWert(identifier, value);
  }
  for (auto& [path, info] : infos) numberRepetitions(info);

  ValueTable werte;
  TAVKivoDaten kivoDaten = block.getKivoDaten();
  kivoDaten.clearWerte();
  for (const auto& [asRead, value] : block.getWerte()) {
    const TAVIdentifier identifier = renumbered(asRead, infos, meta);
    werte.insert(identifier, value);
    if (std::string kivo = block.getKivoDaten().getWert(&asRead); !kivo.empty()) {
      kivoDaten.addWert(&identifier, std::move(kivo));
    }
  }
  block.setWerte(std::move(werte));
  block.setKivoDaten(std::move(kivoDaten));
}

}  // namespace norv::tav2
