#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "host/include/print/DataSetService.h"
#include "host/print/Painter.h"

namespace norv::print2::engine {

/// Walks the template's "laufdaten" over the values of one block, calling the attendants as IteratorAttendant
/// describes, and has the painter draw what it meets. Borrows all that it is made with; throws RenderError.
class DataWalker {
 public:
  DataWalker(const PrintTemplate& printTemplate, FormatState& state, DataSetServiceNoRVDataImpl& service,
             Painter& painter, Budget& budget);

  /// The rows of the running data. Call it once.
  std::vector<Row> walk();

 private:
  using Identifiers = DataSetServiceNoRVDataImpl::Identifiers;
  using Indices = std::vector<std::int32_t>;
  template <class... Arguments>
  using Hook = void (IteratorAttendant::*)(FormatState&, const FormatTemplateInstanceAbstract&, Arguments...);

  /// Waits until something below it is drawn, and is dropped when nothing is.
  struct Heading {
    const XDBase* element;
    BaseIntrusivePtr<FormatContext> context;
    /// Of the scope whose end drops it.
    int depth;
  };

  /// The values of one repetition are those below `path` whose indices begin with `indices`.
  struct Repetition {
    std::string_view path;
    Indices indices;
  };

  void walkElement(const XDBase& element);
  void walkChildren(const XDBase& element);
  void walkRepetitions(const XDBase& element, std::string_view path, Hook<int> begin, Hook<int> end);
  void walkTable(const XDBase& element);
  void walkTableRow(const XDBase& element);
  void walkField(const XDBase& element, const plugin2::iface::IPrintIdentifier& identifier);
  void walkStaticContent(const XDBase& element);
  void walkHinweistext(const XDBase& element);

  /// Runs `body` in a new scope for the element.
  template <class Body>
  void inScope(const XDBase& element, FormatState::ScopeKind kind, Body body);
  template <class HookType, class... Arguments>
  void call(HookType hook, const XDBase& element, const Arguments&... arguments);
  FormatContext& getContext() const { return *state_.getVariables(variable_scope_t::local); }

  bool hasValues(const XDBase& element);
  Identifiers findOccurrences(const XDBase& field) const;
  std::span<const std::int32_t> getFixedIndices(std::string_view path) const;

  void addHeading(const XDBase& element, int depth);
  /// Draws the element in the innermost scope. Outside a table row, the rows and the headings above them are final.
  void draw(const XDBase& element);
  void drawHeadings();
  void append(std::vector<Row>& rows);

  const PrintTemplate& template_;
  FormatState& state_;
  DataSetServiceNoRVDataImpl& service_;
  Painter& painter_;
  Budget& budget_;
  std::vector<BaseIntrusivePtr<IteratorAttendant>> attendants_;

  int depth_ = 0;
  bool inTableRow_ = false;
  std::vector<Repetition> repetitions_;
  std::vector<Heading> headings_;
  std::shared_ptr<const std::vector<Row>> tableHead_;
  /// Drawn, but still to go below the waiting headings.
  std::vector<Row> drawn_;
  std::vector<Row> rows_;
};

}  // namespace norv::print2::engine
