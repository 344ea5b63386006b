/*
 * Turns rows of the field table into the references and positions that the rules work with. For
 * each field, maxIndicesOf derives the highest index at every level of its path, and both the
 * reference and the first position are built from that. The prepared fields and the section
 * references are built once, on first use, and never change afterwards, so references to them stay
 * valid.
 */
#include "generated/Fields.h"

#include <algorithm>
#include <array>

#include "generated/ContainerTabelle.h"
#include "generated/FeldTabelle.h"

namespace norv_k71_2024 {

using namespace sivrelrules_54_0;

namespace {

// In the order of Section, whose value is the index here. nameOf cuts off the leading slash.
constexpr std::string_view kSectionPaths[] = {"/USt2A", "/UN", "/FV", "/Vorsatz"};

// The root, then one entry for each element of the path.
IndexVector maxIndicesOf(const FeldTabelle& field) {
  // For a path "/A/B/F" the loop looks up "/A" and "/A/B", and the field adds its own maxZeile,
  // which makes four entries with the root. Each container on the path needs a row in
  // kContainerTabelle, because the result of the search is dereferenced at once.
  IndexVector maxima{kNoRootIndex};
  for (std::size_t end = field.pfad.find('/', 1); end != std::string_view::npos; end = field.pfad.find('/', end + 1)) {
    maxima.push_back(
        std::ranges::find(kContainerTabelle, field.pfad.substr(0, end), &ContainerTabelle::pfad)->maxOccurs);
  }
  maxima.push_back(field.maxZeile);
  return maxima;
}

FieldReference buildReference(InternedName name, const IndexVector& maxIndices, Repetitions repetitions) {
  FieldReferenceBuilder builder;
  builder.name(name).setFlag(true).firstIndex(kNoRootIndex);
  for (std::size_t level = 1; level < maxIndices.size(); ++level) {
    // With maxima of 1 and 5 below the root, current gives the range 1 to 1 and then the current
    // index, while all gives 1 to 1 and 1 to 5.
    if (maxIndices[level] > 1 && repetitions == Repetitions::current) {
      builder.index(kCurrentIndex);
    } else {
      builder.indexRange(1, maxIndices[level]);
    }
  }
  return builder.build();
}

IterationState firstPositionWithin(IndexVector indices) {
  // The root entry keeps its value; only the levels below it start at 1.
  std::fill(indices.begin() + 1, indices.end(), 1);
  return IterationState(std::move(indices));
}

struct PreparedField {
  explicit PreparedField(const FeldTabelle& field)
      : maxIndices(maxIndicesOf(field)),
        firstPosition(firstPositionWithin(maxIndices)),
        reference(buildReference(field.uniqueName, maxIndices, Repetitions::current)) {}

  // Must stay the first member, since the other two are initialised from it.
  IndexVector maxIndices;
  IterationState firstPosition;
  FieldReference reference;
};

const PreparedField& prepared(FieldRow row) {
  // Built in the order of the table, so the row's number is its index.
  static const std::vector<PreparedField> all(std::begin(kFeldTabelle), std::end(kFeldTabelle));
  return all[static_cast<std::size_t>(row)];
}

}  // namespace

const FieldReference& Field::reference() const { return prepared(row_).reference; }

const IterationState& Field::firstPosition() const { return prepared(row_).firstPosition; }

const IndexVector& Field::maxIndices() const { return prepared(row_).maxIndices; }

std::vector<FieldReference> buildReferences(Repetitions repetitions, std::span<const FieldRow> rows) {
  std::vector<FieldReference> references;
  references.reserve(rows.size());
  for (const FieldRow row : rows) {
    const PreparedField& field = prepared(row);
    references.push_back(buildReference(field.reference.getName(), field.maxIndices, repetitions));
  }
  return references;
}

std::string_view nameOf(Section section) { return kSectionPaths[static_cast<std::size_t>(section)].substr(1); }

const FieldReference& referenceOf(Section section) {
  static const auto all = [] {
    std::array<FieldReference, std::size(kSectionPaths)> references;
    std::ranges::transform(kSectionPaths, references.begin(), [](std::string_view path) {
      return FieldReferenceBuilder().name(path).setFlag(false).firstIndex(kNoRootIndex).index(1).build();
    });
    return references;
  }();
  return all[static_cast<std::size_t>(section)];
}

}  // namespace norv_k71_2024
