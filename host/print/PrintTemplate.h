#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "host/include/print/FormatConditionalAssignmentPredicate.h"
#include "host/include/print/IteratorAttendant.h"
#include "host/include/print/ObjectFactory.h"
#include "host/print/Budget.h"
#include "host/print/TemplateParser.h"

namespace norv::print2::engine {

/// What an element inside a "vorlage" draws.
enum class ElementClass {
  text,
  freeText,
  row,
  tableRow,
  column,
  cell,
  rectangle,
  line,
  separator,
  flowArea,
  document,
  /// An XMLHaruBaseXMLConfigObject of the plug-in's.
  external
};

/// A parsed template whose references all lead somewhere and whose classes all exist, whether or not a print would
/// reach them. Everything here throws RenderError.
class PrintTemplate {
 public:
  struct Registration {
    ElementClass elementClass;
    const XDBase* registrierklasse;
  };

  /// The factory must outlive the template.
  PrintTemplate(std::string_view text, const ObjectFactory& factory);

  /// The children of "fixierungen" that have the name.
  std::vector<const XDBase*> getFixierungen(std::string_view name) const;
  const XDBase& getLaufdaten() const { return *laufdaten_; }
  /// What the element's "vorlageRef" names; null when it has none.
  const XDBase* findVorlage(const XDBase& element) const;
  const Registration& getRegistration(const XDBase& element) const;
  /// The one object of the class that a "bedingung" names, if that is not one of the host's.
  FormatConditionalAssignmentPredicate& getCondition(const XDBase& bedingung) const;
  /// New attendants, in the order in which they are to be called.
  std::vector<BaseIntrusivePtr<IteratorAttendant>> createAttendants(Budget& budget) const;

  /// A new object of the class that the attribute names.
  template <class T>
  BaseIntrusivePtr<T> create(const XDBase& element, std::string_view attribute) const {
    const std::string& className = element.getParameterAsString(attribute);
    const BaseIntrusivePtr<BaseObject> object = factory_.create(className);
    if (!object) throw templateError(element, "Die Klasse \"", className, "\" ist unbekannt");
    if (auto typed = boost::dynamic_pointer_cast<T>(object)) return typed;
    throw templateError(element, "Die Klasse \"", className, "\" ist hier nicht verwendbar");
  }

 private:
  void readSection(const XDBase& section);
  void registerElement(const XDBase& registrierklasse);
  void resolve(const XDBase& element);

  const ObjectFactory& factory_;
  std::shared_ptr<const XDBase> root_;
  const XDBase* konfiguration_ = nullptr;
  const XDBase* fixierungen_ = nullptr;
  const XDBase* laufdaten_ = nullptr;
  // The keys are views into the tree.
  std::map<std::string_view, const XDBase*> vorlagen_;
  std::map<std::string_view, Registration> registrations_;
  std::map<std::string_view, BaseIntrusivePtr<FormatConditionalAssignmentPredicate>> conditions_;
};

}  // namespace norv::print2::engine
