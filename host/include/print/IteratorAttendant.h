#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "host/include/print/DataField.h"
#include "host/include/print/FormatState.h"
#include "host/include/print/FormatTemplate.h"

namespace norv::print2 {

/// A "komponente" of the template's configuration.
class NORV_API XMLConfigComponent : public BaseObject {
 public:
  const std::string& getName() const { return name_; }
  void setName(std::string_view name) { name_ = name; }
  std::int32_t getIntWert() const { return intWert_; }
  void setIntWert(std::int32_t value) { intWert_ = value; }

  /// The component's "variable" elements. Never null: an empty map is made when there is none.
  BaseIntrusivePtr<SimplyTypedMap> getParameters();
  void setParameters(BaseIntrusivePtr<SimplyTypedMap> parameters) { parameters_ = std::move(parameters); }

 private:
  std::string name_;
  BaseIntrusivePtr<SimplyTypedMap> parameters_;
  std::int32_t intWert_ = 0;
};

/// A "hinweistext" of the running data.
struct Hinweistext {
  std::string_view ueberschrift;
  std::string_view text;
};

/// Called back while the engine walks the running data, after the fixation classes have run. The attendants are
/// created anew for each payload block, and each hook goes to all of them in the order of "benutzeKomponenten".
///
/// An element without a value in it is passed over without any hook. For every other the engine opens a scope, puts
/// the element's attributes and text variables into it, calls registerContext with it and then the pair of hooks
/// below; between the two it walks what the element holds:
///
///     laufdaten             beginIteration
///     vordruck              beginVordruck, once for each copy of the form
///     block                 beginScope
///     wiederholungsblock    beginMZIBereich, once for each repetition
///     mehrspaltenbereich    beginElementB
///     mehrfachangabe        beginMehrfachangabe
///     feld, angabe          beginFeld, inside beginUntersachbereich when the value has a sub-area
///     statischerinhalt      beginElementA
///     hinweistext           beginElementC
///     vorlagentrigger       beginElementD
///
/// A field is drawn between its two hooks. The headings above it are drawn only then, so beginFeld may still complete
/// the texts of the contexts registered before it.
class NORV_API IteratorAttendant : public XMLConfigComponent {
 public:
  using Instance = FormatTemplateInstanceAbstract;

  ~IteratorAttendant() override;

  virtual void beginIteration(FormatState&, const Instance&) {}
  virtual void endIteration(FormatState&, const Instance&) {}
  virtual void beginScope(FormatState&, const Instance&) {}
  virtual void endScope(FormatState&, const Instance&) {}
  virtual void beginFeld(FormatState&, const Instance&, const DataField&) {}
  virtual void endFeld(FormatState&, const Instance&, const DataField&) {}
  virtual void beginElementA(FormatState&, const Instance&) {}
  virtual void endElementA(FormatState&, const Instance&) {}
  virtual void beginElementB(FormatState&, const Instance&) {}
  virtual void endElementB(FormatState&, const Instance&) {}
  virtual void beginVordruck(FormatState&, const Instance&, int /*formNumber*/) {}
  virtual void endVordruck(FormatState&, const Instance&, int /*formNumber*/) {}
  virtual void beginUntersachbereich(FormatState&, const Instance&, int /*number*/) {}
  virtual void endUntersachbereich(FormatState&, const Instance&, int /*number*/) {}
  virtual void beginMZIBereich(FormatState&, const Instance&, int /*index*/) {}
  virtual void endMZIBereich(FormatState&, const Instance&, int /*index*/) {}
  virtual void beginElementC(Hinweistext) {}
  virtual void endElementC(Hinweistext) {}
  virtual void beginElementD(FormatState&, const Instance&) {}
  virtual void endElementD(FormatState&, const Instance&) {}
  virtual void beginMehrfachangabe(FormatState&, const Instance&) {}
  virtual void endMehrfachangabe(FormatState&, const Instance&) {}
  virtual void registerContext(FormatState&, const BaseIntrusivePtr<FormatContext>&) {}
};

}  // namespace norv::print2
