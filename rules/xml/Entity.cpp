/*
 * Turns the values of a payload into a sorted tree of elements and prints it as XML without line
 * breaks. addChild enters one value at a time and creates the groups on its way; as each multiset
 * sorts itself, checkForGaps and write need only walk the tree. A node with an identifier is a
 * field, whose text is fetched only in write, and one without is a group. Gaps can be judged only
 * after the last addChild, since values may come in any order.
 */
#include "rules/xml/Entity.h"

#include <algorithm>
#include <stdexcept>

#include <boost/container/small_vector.hpp>

#include "rules/IDaten.h"
#include "rules/IIdentifier.h"
#include "rules/IKivoDaten.h"
#include "rules/values/Strings.h"

namespace sivrelrules_54_0 {
namespace {

enum class Place { content, attribute };

/// Empty for a character that stands for itself.
std::string_view referenceFor(char character, Place place) {
  switch (character) {
    case '&': return "&amp;";
    case '"': return "&quot;";
    case '\'': return "&apos;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '\r': return "&#13;";
    // A parser turns a raw line feed or tab in an attribute into a space, but leaves both alone in
    // content, so only attributes need the reference.
    case '\n': return place == Place::attribute ? "&#10;" : "";
    case '\t': return place == Place::attribute ? "&#9;" : "";
    default: return {};
  }
}

// Copies the stretch before each reference in one go. For "a<b", i = 1 appends "a" and "&lt;" and
// sets copied to 2; the last append adds "b".
void appendEscaped(std::string& out, std::string_view text, Place place) {
  std::size_t copied = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::string_view reference = referenceFor(text[i], place);
    if (reference.empty()) continue;
    out.append(text, copied, i - copied).append(reference);
    copied = i + 1;
  }
  out.append(text, copied);
}

/// The occurrences of one element within one group.
struct Repetitions {
  const PayloadElement* element;
  Index count = 0;
  Index highest = 1;
};

}  // namespace

std::string escapeXml(std::string_view text) {
  std::string escaped;
  appendEscaped(escaped, text, Place::content);
  return escaped;
}

std::string formatAttribute(std::string_view name, std::string_view value) {
  std::string attribute = concat(" ", name, "=\"");
  appendEscaped(attribute, value, Place::attribute);
  return attribute + '"';
}

bool EntityComparator::operator()(const Entity* a, const Entity* b) const {
  if (a->element_->isField != b->element_->isField) return a->element_->isField;
  // Elements missing from the parent's list share position -1, so different elements can compare
  // as equal here.
  if (a->element_->position != b->element_->position) return a->element_->position < b->element_->position;
  return std::ranges::lexicographical_compare(a->indices_, b->indices_);
}

void Entity::addChild(const PayloadElement& field, const IIdentifier& identifier) {
  std::size_t level = element_ ? element_->lineage.size() : 0;
  // The size is tested first, because it guards the access to lineage[level - 1]. It also refuses
  // this entity's own element as its child.
  if (element_ && (field.lineage.size() <= level || field.lineage[level - 1] != element_)) {
    throw std::invalid_argument(
        concat("Wrong call to addChild. Fullname: '", element_->pfad, "', Child: '", field.pfad, "'."));
  }
  const std::span<const Index> indices(identifier.getIndices().data(), identifier.getIndices().size());
  if (indices.size() < field.lineage.size()) {
    throw std::invalid_argument(concat("The field identifier '", field.pfad, "' has fewer indices than levels."));
  }
  Entity* group = this;
  // Each level uses up one index. From the root, a field with lineage A, B, C and indices 2, 1, 3
  // leads to group A with 2, then B with 1, and the field itself keeps 3.
  for (; field.lineage[level] != &field; ++level) {
    group = &group->findOrAddGroup(*field.lineage[level], indices.subspan(level, 1));
  }
  group->add({field, &identifier, indices.subspan(level), kinder_.get_allocator().resource()});
}

Entity& Entity::findOrAddGroup(const PayloadElement& group, std::span<const Index> indices) {
  Entity wanted(group, nullptr, indices, kinder_.get_allocator().resource());
  // Walks all siblings that compare equal to the wanted one, since groups not listed in the
  // metadata tie on position; the element's address decides.
  for (auto kind = kinder_.lower_bound(&wanted); kind != kinder_.end() && !EntityComparator()(&wanted, *kind); ++kind) {
    if ((*kind)->element_ == &group) return **kind;
  }
  return add(std::move(wanted));
}

Entity& Entity::add(Entity&& child) {
  // The hint makes insertion cheap for data that comes in order, and puts an equal sibling behind
  // the earlier ones. The node is never deleted singly; its memory goes with the resource.
  return **kinder_.insert(kinder_.end(), kinder_.get_allocator().new_object<Entity>(std::move(child)));
}

void Entity::checkForGaps() const {
  boost::container::small_vector<Repetitions, 16> elements;
  for (const Entity* kind : kinder_) {
    if (!kind->identifier_) kind->checkForGaps();
    // Searches from the back, as repetitions of an element mostly stand next to each other.
    auto seen = std::find_if(elements.rbegin(), elements.rend(),
                             [kind](const Repetitions& other) { return other.element == kind->element_; });
    Repetitions& repetitions = seen != elements.rend() ? *seen : elements.emplace_back(Repetitions{kind->element_});
    ++repetitions.count;
    // There is at least one index, because addChild refuses identifiers with too few. Repetitions
    // 1, 2 and 4 give count 3 but highest 4, which is a gap.
    repetitions.highest = std::max(repetitions.highest, kind->indices_.back());
  }
  const std::string* firstGap = nullptr;
  for (const auto& [element, count, highest] : elements) {
    if (count != highest && (!firstGap || element->pfad < *firstGap)) firstGap = &element->pfad;
  }
  if (firstGap) throw std::invalid_argument(concat("The given data contains gaps (see ", *firstGap, ")."));
}

void Entity::write(std::string& out, const Source& source, std::string_view name, std::string_view attributes) const {
  (out += '<') += name;
  if (identifier_ && source.referenzIds) {
    const std::string referenzId = source.referenzIds->getWert(identifier_);
    if (!referenzId.empty()) out += formatAttribute("referenzId", referenzId);
  }
  (out += attributes) += '>';
  if (!identifier_) {
    for (const Entity* kind : kinder_) kind->write(out, source, kind->element_->name);
  } else if (source.escapeWerte) {
    appendEscaped(out, source.daten.getWert(identifier_), Place::content);
  } else {
    out += source.daten.getWert(identifier_);
  }
  out.append("</").append(name) += '>';
}

}  // namespace sivrelrules_54_0
