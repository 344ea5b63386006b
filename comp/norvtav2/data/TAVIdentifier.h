#pragma once

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "comp/norvtav2/Namespaces.h"
#include "host/include/print/IPrintDaten.h"
#include "rules/IIdentifier.h"
#include "rules/Index.h"
#include "rules/metadata/IMetaEntity.h"

namespace norv::tav2 {

using rules::Index;
using rules::IndexVector;

/// One occurrence of a field: its path, the repetition at each level of the path, and the root index.
///
/// There is always at least one index: whatever would leave none throws std::invalid_argument. Copies share the text
/// of the path.
class TAVIdentifier final : public rules::IIdentifier, public iface::IPrintIdentifier {
 public:
  enum class IndexCount { two, onePerLevel };

  /// The empty path with the indices {1, 1}.
  TAVIdentifier() : TAVIdentifier("", IndexCount::two) {}
  TAVIdentifier(std::string_view path, IndexVector indices, Index rootIndex = rules::kNoRootIndex);
  /// The first occurrence: every index is 1.
  TAVIdentifier(std::string_view path, IndexCount count);
  /// Another occurrence of the same field. Allocates nothing.
  TAVIdentifier(const TAVIdentifier& field, const IndexVector& indices, Index rootIndex);
  explicit TAVIdentifier(const rules::IIdentifier& other);
  /// Null gives the default identifier.
  explicit TAVIdentifier(const rules::IIdentifier* other)
      : TAVIdentifier(other ? TAVIdentifier(*other) : TAVIdentifier()) {}

  TAVIdentifier& operator=(const rules::IIdentifier& other) { return *this = TAVIdentifier(other); }

  const std::string& getName() const override { return *path_; }
  const IndexVector& getIndices() const override { return indices_; }
  Index getRootIndex() const override { return rootIndex_; }
  std::unique_ptr<rules::IIdentifier> clone() const override { return std::make_unique<TAVIdentifier>(*this); }

  std::string_view getPfad() const override { return *path_; }
  std::span<const Index> getIndizes() const override { return {indices_.data(), indices_.size()}; }
  Index getQualifier() const override { return rootIndex_; }
  std::string_view getDefaultText() const override { return "DEFAULT"; }

  /// Orders identifiers of any implementation by path, then root index, then indices.
  struct Less {
    using is_transparent = void;

    template <class Left, class Right>
    bool operator()(const Left& left, const Right& right) const {
      if (&left.getName() != &right.getName()) {
        if (const int order = left.getName().compare(right.getName()); order != 0) return order < 0;
      }
      if (left.getRootIndex() != right.getRootIndex()) return left.getRootIndex() < right.getRootIndex();
      return left.getIndices() < right.getIndices();
    }
  };

  bool operator<(const rules::IIdentifier& other) const { return Less()(*this, other); }
  bool operator==(const rules::IIdentifier& other) const;
  bool operator==(const TAVIdentifier& other) const { return *this == static_cast<const rules::IIdentifier&>(other); }

 private:
  std::shared_ptr<const std::string> path_;
  IndexVector indices_;
  Index rootIndex_;
};

/// Throws std::invalid_argument when there is no index.
void requireIndices(const IndexVector& indices);

/// The number of "/" in the path.
inline std::size_t countLevels(std::string_view path) { return std::count(path.begin(), path.end(), '/'); }

/// The declaration's "VETRIXDV": whether fields go by their path with its indices, and not by their name alone.
bool namesFieldsByPath(const rules::IMetaDatenartVZApp& meta);

/// The path of the field with this name. Throws std::runtime_error when the metadata know none.
std::string getPfadName(std::string_view feldName, const rules::IMetaDatenartVZApp& meta);

/// The first occurrence of the field with this name. Throws as getPfadName.
TAVIdentifier makeIdentifier(std::string_view feldName, const rules::IMetaDatenartVZApp& meta);

/// The field at `path` in the repetitions that `neighbour` stands in: its indices, with 1 for the field itself.
TAVIdentifier occurrenceBeside(const rules::IIdentifier& neighbour, std::string_view path);

/// "/USt2A[1]/Allg[1]/E3002203[1]"; a level for which there is no index gets "*".
std::string toIndexedPath(const rules::IIdentifier& identifier);

/// The last segment with the first and the last index, and a root index if there is one: "E3002203/1.2@3".
std::string toShortText(const rules::IIdentifier& identifier);

/// "Vorsatz" for "/Vorsatz/StNr"; empty for a path of one segment.
std::string getFirstPathSegment(const rules::IIdentifier& identifier);
std::string getLastPathSegment(const rules::IIdentifier& identifier);

/// An index as texts for the host show it: the unknown index is 0.
constexpr Index shownIndex(Index index) { return index == rules::kUnknownIndex ? 0 : index; }

/// A root index as texts for the host show it; empty when there is none.
std::string rootIndexText(const rules::IIdentifier& identifier);

}  // namespace norv::tav2
