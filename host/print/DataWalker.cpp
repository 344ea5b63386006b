/*
 * Turns a template's running data into a list of rows by descending its element tree and asking
 * the service which values occur. Nested scopes set how long a heading waits, and the open
 * repetitions narrow the values seen below them. What an element draws lands in a buffer first;
 * outside a table row it becomes final, with the waiting headings flushed above it. Blocks, tables
 * and repetitions without values are left out together with their headings. Depth, repetitions and
 * headings are shared by the whole walk, so they must be raised and restored in step with the
 * scopes.
 */
#include "host/print/DataWalker.h"

#include <algorithm>
#include <set>
#include <utility>

#include "host/include/HostServices.h"

namespace norv::print2::engine {
namespace {

using plugin2::iface::IPrintIdentifier;
using ScopeKind = FormatState::ScopeKind;
using Attendant = IteratorAttendant;

constexpr std::string_view kBlockText = "block.text";
// The depth inside the scope of "laufdaten" itself, since inScope raises depth_ from 0 before it
// runs the body.
constexpr int kTopLevel = 1;

bool isField(const XMLConfigObject& element) { return element.getName() == "feld" || element.getName() == "angabe"; }

std::span<const std::int32_t> leadingIndices(const IPrintIdentifier& identifier, std::size_t count) {
  const auto indices = identifier.getIndizes();
  // Clipping to the indices present keeps a short identifier from being read past its end; it then
  // simply fails to equal a longer prefix.
  return indices.first(std::min(count, indices.size()));
}

}  // namespace

DataWalker::DataWalker(const PrintTemplate& printTemplate, FormatState& state, DataSetServiceNoRVDataImpl& service,
                       Painter& painter, Budget& budget)
    : template_(printTemplate),
      state_(state),
      service_(service),
      painter_(painter),
      budget_(budget),
      attendants_(printTemplate.createAttendants(budget)) {}

template <class Body>
void DataWalker::inScope(const XDBase& element, ScopeKind kind, Body body) {
  // The order counts: the variables are defined first, the block text is expanded while it is
  // still free of values, and only then do the attendants see the context. After the body,
  // headings deeper than the restored depth go: one added with depth 2 in a scope of depth 2 is
  // dropped when depth_ returns to 1.
  const BaseIntrusivePtr<FormatContext> context(&state_.openScope(kind));
  defineScope(element, *context, budget_);
  // Attendants put values into this text, and it cannot be expanded once it holds any.
  if (std::string text; context->hasEntry(kBlockText) && context->getStringVariable(kBlockText, text)) {
    context->setStringVariable(kBlockText, expand(text, element, *context, budget_));
  }
  for (const auto& attendant : attendants_) attendant->registerContext(state_, context);

  ++depth_;
  body();
  --depth_;
  while (!headings_.empty() && headings_.back().depth > depth_) headings_.pop_back();
  state_.closeScope();
}

template <class HookType, class... Arguments>
void DataWalker::call(HookType hook, const XDBase& element, const Arguments&... arguments) {
  budget_.spendSmallSteps(attendants_.size());
  const FormatTemplateInstance instance(element);
  for (const auto& attendant : attendants_) (*attendant.*hook)(state_, instance, arguments...);
}

std::vector<Row> DataWalker::walk() {
  const XDBase& laufdaten = template_.getLaufdaten();
  inScope(laufdaten, ScopeKind::block, [&] {
    call(&Attendant::beginIteration, laufdaten);
    walkChildren(laufdaten);
    call(&Attendant::endIteration, laufdaten);
  });
  return std::move(rows_);
}

void DataWalker::walkChildren(const XDBase& element) {
  for (const auto& child : element.getChildren()) {
    if (!isVariableDefinition(*child)) walkElement(asElement(child));
  }
}

void DataWalker::walkElement(const XDBase& element) {
  budget_.spendSteps();
  const std::string_view name = element.getName();
  if (isField(element)) {
    for (const IPrintIdentifier* identifier : findOccurrences(element)) walkField(element, *identifier);
  } else if (name == "vordruck") {
    // The joined path is a temporary that lives until the call returns. The repetitions that view
    // it are popped before that.
    walkRepetitions(element, '/' + element.getNameAttribute(), &Attendant::beginVordruck, &Attendant::endVordruck);
  } else if (name == "wiederholungsblock") {
    walkRepetitions(element, element.getParameterAsString("kontext"), &Attendant::beginMZIBereich,
                    &Attendant::endMZIBereich);
  } else if (name == "block") {
    // Asked before the scope opens, so that an empty block neither reaches the attendants nor
    // leaves a heading.
    if (!hasValues(element)) return;
    inScope(element, ScopeKind::block, [&] {
      call(&Attendant::beginScope, element);
      addHeading(element, depth_);
      walkChildren(element);
      call(&Attendant::endScope, element);
    });
  } else if (name == "mehrspaltenbereich") {
    if (hasValues(element)) walkTable(element);
  } else if (name == "mehrfachangabe") {
    if (hasValues(element)) walkTableRow(element);
  } else if (name == "statischerinhalt") {
    walkStaticContent(element);
  } else if (name == "hinweistext") {
    walkHinweistext(element);
  } else if (name == "vorlagentrigger") {
    inScope(element, ScopeKind::element, [&] {
      call(&Attendant::beginElementD, element);
      draw(element);
      call(&Attendant::endElementD, element);
    });
  } else if (name != "ueberschriftenfolge") {
    throw templateError(element, "Das Element ist in den Laufdaten nicht erlaubt");
  }
}

void DataWalker::walkRepetitions(const XDBase& element, std::string_view path, Hook<int> begin, Hook<int> end) {
  if (path.size() < 2 || !path.starts_with('/')) throw templateError(element, "Der Name oder Kontext ist ungueltig");
  // One index belongs to each slash: "/a/b" has two levels. Inside a repetition of "/a" with index
  // 2, values at (2,1), (2,1,4), (2,3) and (3,1) yield the repetitions (2,1) and (2,3), and the
  // hooks receive 1 and 3.
  const auto levels = static_cast<std::size_t>(std::ranges::count(path, '/'));
  const auto fixed = getFixedIndices(path);
  const Identifiers values = service_.findOccurrencesBelow(path);
  budget_.spendSmallSteps(values.size() + path.size());
  // The set merges the many values of one repetition into a single entry and puts the repetitions
  // in ascending order.
  std::set<Indices> found;
  for (const IPrintIdentifier* identifier : values) {
    if (!std::ranges::equal(leadingIndices(*identifier, fixed.size()), fixed)) continue;
    const auto indices = leadingIndices(*identifier, levels);
    found.emplace(indices.begin(), indices.end());
  }
  // The surplus is printed all the same: a preview must show what its findings speak of.
  if (const std::int32_t max = element.getParameterAsInt("max", 0); max > 0 && std::cmp_greater(found.size(), max)) {
    logToHost(plugin2::iface::LogLevel::warning, util::concat(path, " wiederholt sich oefter als ", max, " mal"));
  }

  for (const Indices& indices : found) {
    // Must be pushed before hasValues is asked, because the search for values reads the innermost
    // repetition from this stack.
    repetitions_.push_back({path, indices});
    if (hasValues(element)) {
      inScope(element, ScopeKind::block, [&] {
        call(begin, element, indices.back());
        addHeading(element, depth_);
        walkChildren(element);
        call(end, element, indices.back());
      });
    }
    repetitions_.pop_back();
  }
}

void DataWalker::walkTable(const XDBase& element) {
  // Kept so that rows after this table, or after it within an outer one, do not repeat its column
  // headings.
  const auto outerHead = tableHead_;
  inScope(element, ScopeKind::element, [&] {
    call(&Attendant::beginElementB, element);
    // The column headings are cells, so they come before the row that takes them in.
    for (const auto& child : element.getChildren()) {
      if (child->getName() != "ueberschriftenfolge") continue;
      for (const auto& ueberschrift : child->getChildren()) {
        // The heading is tied to the table's scope, not to its own, which closes at once. With the
        // table at depth 3, the heading's scope has depth 4 and the heading waits with depth 3.
        inScope(asElement(ueberschrift), ScopeKind::element, [&] { addHeading(asElement(ueberschrift), depth_ - 1); });
      }
    }
    addHeading(element, depth_);
    walkChildren(element);
    call(&Attendant::endElementB, element);
  });
  tableHead_ = outerHead;
}

void DataWalker::walkTableRow(const XDBase& element) {
  inScope(element, ScopeKind::element, [&] {
    call(&Attendant::beginMehrfachangabe, element);
    // While this is set, draw leaves everything in the buffer and lets cells wait in the painter.
    // It is restored before the row draws itself, so the row can take the cells in; in nested rows
    // only the outermost one makes the result final.
    const bool nested = std::exchange(inTableRow_, true);
    walkChildren(element);
    inTableRow_ = nested;
    draw(element);
    call(&Attendant::endMehrfachangabe, element);
  });
}

void DataWalker::walkField(const XDBase& element, const IPrintIdentifier& identifier) {
  const auto field = DataItemDataFieldFactory::createDataField(*service_.getPrintDaten(), identifier);
  budget_.spendSmallSteps(field->getEigenschaften().properties.size());
  budget_.spendBytes(field->getWertText().size());
  const auto subArea = field->getUntersachbereich();
  // The field stays the service's current item from before its scope opens until after that scope
  // has closed.
  service_.setCurrentDataItem(field);
  inScope(element, ScopeKind::element, [&] {
    if (subArea) call(&Attendant::beginUntersachbereich, element, *subArea);
    call(&Attendant::beginFeld, element, *field);
    draw(element);
    call(&Attendant::endFeld, element, *field);
    if (subArea) call(&Attendant::endUntersachbereich, element, *subArea);
  });
  service_.setCurrentDataItem(nullptr);
}

void DataWalker::walkStaticContent(const XDBase& element) {
  // Decided before inScope raises the depth. Directly in the running data depth_ is 1 and the
  // content is drawn at once; in a block at depth 2 it becomes a heading with depth 3 - 1 = 2,
  // which waits until the block ends. In a table row it is drawn with the row.
  const bool isHeading = depth_ > kTopLevel && !inTableRow_;
  inScope(element, ScopeKind::element, [&] {
    call(&Attendant::beginElementA, element);
    if (isHeading) {
      addHeading(element, depth_ - 1);
    } else {
      draw(element);
    }
    call(&Attendant::endElementA, element);
  });
}

void DataWalker::walkHinweistext(const XDBase& element) {
  const Hinweistext hint{element.getParameterAsString("ueberschrift"), element.getParameterAsString("text")};
  inScope(element, ScopeKind::element, [&] {
    // These two hooks take only the hint, without state or instance, so they cannot go through
    // call().
    for (const auto& attendant : attendants_) attendant->beginElementC(hint);
    draw(element);
    for (const auto& attendant : attendants_) attendant->endElementC(hint);
  });
}

bool DataWalker::hasValues(const XDBase& element) {
  budget_.spendSmallSteps();
  // Only fields count: a block that holds nothing but static content has no values. The search
  // stops at the first field with an occurrence in the current repetition.
  if (isField(element)) return !findOccurrences(element).empty();
  return std::ranges::any_of(element.getChildren(), [&](const auto& child) { return hasValues(asElement(child)); });
}

DataWalker::Identifiers DataWalker::findOccurrences(const XDBase& field) const {
  const std::string& path = field.getParameterAsString("id");
  const Identifiers all = service_.findOccurrences(path);
  const auto fixed = getFixedIndices(path);
  // Two binary searches, which need the service's list to be sorted by its indices. With fixed
  // indices (2), a list of (1,1), (2,1), (2,2), (3,1) gives the middle two. Without fixed indices
  // both prefixes are empty and the whole list is returned.
  const auto first = std::ranges::partition_point(all, [&](const IPrintIdentifier* identifier) {
    return std::ranges::lexicographical_compare(leadingIndices(*identifier, fixed.size()), fixed);
  });
  return {first, std::partition_point(first, all.end(), [&](const IPrintIdentifier* identifier) {
            return std::ranges::equal(leadingIndices(*identifier, fixed.size()), fixed);
          })};
}

// Those of the innermost repetition that the path lies in.
std::span<const std::int32_t> DataWalker::getFixedIndices(std::string_view path) const {
  for (auto repetition = repetitions_.rbegin(); repetition != repetitions_.rend(); ++repetition) {
    // The slash after the prefix keeps "/ab/x" from counting as part of "/a". The path of the
    // repetition itself does not match either. The returned span views the repetition's own
    // indices and is valid only until that is popped.
    if (path.starts_with(repetition->path) && path.substr(repetition->path.size()).starts_with('/')) {
      return repetition->indices;
    }
  }
  return {};
}

// The heading shares ownership of its context, since it may be drawn after the scope it came from
// has closed.
void DataWalker::addHeading(const XDBase& element, int depth) { headings_.push_back({&element, &getContext(), depth}); }

void DataWalker::draw(const XDBase& element) {
  painter_.draw(element, getContext(), drawn_);
  if (inTableRow_) return;
  // Checked before the headings are drawn, or a table row among them could take in cells left over
  // from this element. If nothing was drawn, the headings go on waiting.
  painter_.requireNoWaitingCells();
  if (drawn_.empty()) return;
  drawHeadings();
  append(drawn_);
}

void DataWalker::drawHeadings() {
  for (const Heading& heading : headings_) {
    std::vector<Row> rows;
    painter_.draw(*heading.element, *heading.context, rows);
    // Ties each heading row to what follows, so that no heading is left alone at the foot of a
    // page.
    for (Row& row : rows) row.keepWithNext = true;
    if (heading.element->getName() == "mehrspaltenbereich") {
      // Copied because append moves the rows away. The head's own rows are appended without a
      // table head, so none is repeated above them; the rows that follow carry it.
      const auto head = std::make_shared<const std::vector<Row>>(rows);
      tableHead_ = nullptr;
      append(rows);
      tableHead_ = head;
    } else {
      append(rows);
    }
  }
  headings_.clear();
  painter_.requireNoWaitingCells();
}

void DataWalker::append(std::vector<Row>& rows) {
  for (Row& row : rows) {
    row.tableHead = tableHead_;
    rows_.push_back(std::move(row));
  }
  rows.clear();
}

}  // namespace norv::print2::engine
