/*
 * Runs the rules of the declaration for one validation. Regeln.inc is expanded into a sorted
 * table, from which a binary search cuts the errors, the hints or both for one list. alleRegeln
 * picks the kind; Driver then runs the root list first and after it the list of each section that
 * it finds in the declaration, handing every rule the controller and the repetition that it runs
 * for.
 */
#include "generated/R_norv_k71_2024.h"

#include <algorithm>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>

#include "generated/Meta_norv_k71_2024.h"
#include "generated/Position.h"
#include "rules/ValidationParameters.h"
#include "rules/values/Strings.h"

namespace norv_k71_2024 {

using namespace sivrelrules_54_0;

namespace {

using enum Section;

// The rules of the root list belong to no section, and always run.
constexpr std::optional<Section> root;

struct Regel {
  std::optional<Section> list;
  Regelart kind;
  std::string_view name;
  void (R_norv_k71_2024::*method)(RuntimeController&, const IndexVector&) const;
};

constexpr Regel kRegeln[] = {
#define REGEL(list, kind, name) {list, Regelart::kind, #name, &R_norv_k71_2024::name},
#include "generated/Regeln.inc"
#undef REGEL
};

// An empty optional sorts before every section, so the root rules stand first. Within a list the
// kind decides; rules equal in both keep their order from Regeln.inc.
constexpr bool runsInEarlierList(const Regel& a, const Regel& b) {
  return a.list != b.list ? a.list < b.list : a.kind < b.kind;
}

static_assert(std::ranges::is_sorted(kRegeln, runsInEarlierList), "Regeln.inc: list by list, errors before hints");

using Regelliste = std::span<const Regel>;

// For alle the span reaches from the first error to the last hint of the list, which works because
// the two kinds stand side by side. For hinweise both bounds use that one kind. Without a matching
// rule the bounds meet and the span is empty.
constexpr Regelliste regelliste(std::optional<Section> list, Regelart kind) {
  const Regel first{.list = list, .kind = kind == Regelart::alle ? Regelart::fehler : kind};
  const Regel last{.list = list, .kind = kind == Regelart::alle ? Regelart::hinweise : kind};
  return {std::ranges::lower_bound(kRegeln, first, runsInEarlierList),
          std::ranges::upper_bound(kRegeln, last, runsInEarlierList)};
}

// One pass over the rules, for one validation.
class Driver {
 public:
  Driver(const R_norv_k71_2024& rules, RuntimeController& controller) : rules_(rules), controller_(controller) {}

  void runFehlerRegeln() const { run(Regelart::fehler); }
  void runHinweisRegeln() const { run(Regelart::hinweise); }
  void runAlleRegelarten() const { run(Regelart::alle); }

 private:
  void run(Regelart kind) const {
    runRegelliste(regelliste(root, kind), kAnyIndex);
    for (const Section section : {USt2A, UN, FV, Vorsatz}) runAbschnitt(nameOf(section), regelliste(section, kind));
  }

  // No section of this declaration repeats, so only its first repetition is looked for.
  void runAbschnitt(std::string_view name, Regelliste regeln) const {
    if (mayHold(controller_.containerExists(name, 1, kAnyIndex))) runRegelliste(regeln, 1);
  }

  void runRegelliste(Regelliste regeln, Index repetition) const {
    const IndexVector section{repetition};
    for (const Regel& regel : regeln) {
      const ValidationLogger::Timestamp start = controller_.getTimestamp();
      (rules_.*regel.method)(controller_, section);
      // An exception that leaves a rule skips this entry and all rules after it.
      controller_.logRuleDuration(regel.name, repetition, start);
    }
  }

  const R_norv_k71_2024& rules_;
  RuntimeController& controller_;
};

}  // namespace

void R_norv_k71_2024::alleRegeln(RuntimeController& controller, const ValidationParameters& parameter) const {
  const Driver driver(*this, controller);
  switch (parameter.regelart) {
    case Regelart::fehler: return driver.runFehlerRegeln();
    case Regelart::hinweise: return driver.runHinweisRegeln();
    case Regelart::keine: return;
    case Regelart::alle: return driver.runAlleRegelarten();
  }
  // Reached only by a value outside the four enumerators above, such as one cast from an integer.
  throw std::runtime_error(
      concat("Regelart ", static_cast<std::int32_t>(parameter.regelart), " wird nicht unterstuetzt."));
}

Number R_norv_k71_2024::vz() const { return Number(TAVRationalNumber(meta_->getMetaDataValidierung()->getVZ())); }

}  // namespace norv_k71_2024
