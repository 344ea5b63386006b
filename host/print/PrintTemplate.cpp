/*
 * Indexes a parsed template and checks it before anything is drawn. The constructor sorts the
 * sections into pointers and maps that view into the tree held by root_, then resolve goes through
 * the whole tree, follows up each "vorlageRef" and creates the condition objects. Afterwards the
 * getters just look things up, while createAttendants makes new objects on each call. Pointers and
 * references handed out stay valid no longer than the template.
 */
#include "host/print/PrintTemplate.h"

#include <algorithm>

#include "host/include/print/FormatFixationExternalClass.h"
#include "host/include/print/XMLHaruBasePlaceable.h"
#include "host/print/HostConditions.h"
#include "host/print/Variables.h"

namespace norv::print2::engine {
namespace {

constexpr std::string_view kClient = "swhersteller";
constexpr std::string_view kRendererClass = "FormatTemplateRendererIndexed";
// Counts the entry of the renderer class as well.
constexpr std::size_t kMaxComponents = 32;

constexpr std::pair<std::string_view, ElementClass> kHostElements[] = {
    {"XMLHaruDruckText", ElementClass::text},
    {"XMLHaruDruckTextFrei", ElementClass::freeText},
    {"XMLHaruDruckZeile", ElementClass::row},
    {"XMLHaruTabellenZeile", ElementClass::tableRow},
    {"XMLHaruDruckSpalteDef", ElementClass::column},
    {"XMLHaruDruckSpalte", ElementClass::cell},
    {"XMLHaruDruckRechteck", ElementClass::rectangle},
    {"XMLHaruDruckLinie", ElementClass::line},
    {"XMLHaruDruckTrennlinie", ElementClass::separator},
    {"XMLHaruLaufdatenbereich", ElementClass::flowArea},
    {"XMLHaruErstelleDokument", ElementClass::document},
};

// The client must be one whole entry of the comma-separated list; a name that merely contains it
// does not count.
bool servesThisHost(const XDBase& konfiguration) {
  std::vector<std::string> clients;
  PrintUtil_splitStringX(konfiguration.getParameterAsString("klienten"), ',', clients);
  return konfiguration.getParameterAsString("typ") == "pdf" && std::ranges::find(clients, kClient) != clients.end();
}

}  // namespace

PrintTemplate::PrintTemplate(std::string_view text, const ObjectFactory& factory)
    : factory_(factory), root_(parseTemplate(text)) {
  if (root_->getName() != "norvprint") throw templateError(*root_, "Erwartet wird <norvprint>");
  for (const auto& section : root_->getChildren()) readSection(asElement(section));
  if (!konfiguration_) throw templateError(*root_, "Es fehlt eine PDF-Konfiguration fuer \"", kClient, '"');
  if (!fixierungen_) throw templateError(*root_, "<fixierungen> fehlt");
  if (!laufdaten_) throw templateError(*root_, "<laufdaten> fehlt");
  // Comes after all sections are read, so that an element may refer to a "vorlage" that stands
  // further down.
  resolve(*root_);
}

// The first configuration that fits wins, and later ones are passed over. Several "formatvorlagen"
// sections add up and share one set of ids. A second "fixierungen" or "laufdaten" fits no branch
// and so ends in the error at the bottom.
void PrintTemplate::readSection(const XDBase& section) {
  const std::string& name = section.getName();
  if (name == "registrierklasse") {
    registerElement(section);
  } else if (name == "konfigurationen") {
    for (const auto& child : section.getChildren()) {
      if (!konfiguration_ && servesThisHost(asElement(child))) konfiguration_ = &asElement(child);
    }
  } else if (name == "fixierungen" && !fixierungen_) {
    fixierungen_ = &section;
  } else if (name == "laufdaten" && !laufdaten_) {
    laufdaten_ = &section;
  } else if (name == "formatvorlagen") {
    for (const auto& child : section.getChildren()) {
      const std::string& id = child->getParameterAsString("id");
      if (id.empty() || !vorlagen_.emplace(id, &asElement(child)).second) {
        throw templateError(*child, "Die id \"", id, "\" ist leer oder doppelt");
      }
    }
  } else {
    throw templateError(section, "Das Element ist hier nicht erlaubt");
  }
}

void PrintTemplate::registerElement(const XDBase& registrierklasse) {
  Registration registration{ElementClass::external, &registrierklasse};
  for (const auto& [className, elementClass] : kHostElements) {
    if (className == registrierklasse.getParameterAsString("klassenname")) registration.elementClass = elementClass;
  }
  // The object is dropped at once. Creating it proves that the factory knows the class and that it
  // has the right type, so a wrong name fails here and not halfway through a print.
  if (registration.elementClass == ElementClass::external) {
    create<XMLHaruBaseXMLConfigObject>(registrierklasse, "klassenname");
  }
  // A later registration of the same element name replaces the earlier one.
  registrations_.insert_or_assign(registrierklasse.getParameterAsString("elementname"), registration);
}

// Calls findVorlage only for the error that it throws on an unknown id. The recursion follows
// children and not references, so it ends even when a "vorlage" refers to itself.
void PrintTemplate::resolve(const XDBase& element) {
  findVorlage(element);
  if (element.getName() == "bedingung") {
    const std::string& className = element.getParameterAsString("auswerten");
    // The host's own conditions take precedence over the factory. Of the others there is one
    // object per class, shared by each "bedingung" that names it, so whatever state it keeps
    // carries over between them.
    if (!findHostCondition(className) && !conditions_.contains(className)) {
      conditions_.emplace(className, create<FormatConditionalAssignmentPredicate>(element, "auswerten"));
    }
  }
  for (const auto& child : element.getChildren()) resolve(asElement(child));
}

// Keeps the order of the template, which is the order in which fixations run and page parts are
// drawn. The result is empty when nothing has the name.
std::vector<const XDBase*> PrintTemplate::getFixierungen(std::string_view name) const {
  std::vector<const XDBase*> found;
  for (const auto& child : fixierungen_->getChildren()) {
    if (child->getName() == name) found.push_back(&asElement(child));
  }
  return found;
}

const XDBase* PrintTemplate::findVorlage(const XDBase& element) const {
  const std::string& id = element.getParameterAsString("vorlageRef");
  if (id.empty()) return nullptr;
  const auto found = vorlagen_.find(id);
  if (found == vorlagen_.end()) throw templateError(element, "Die Vorlage \"", id, "\" ist unbekannt");
  return found->second;
}

// resolve does not look at registrations, so an element without one is reported when it is first
// asked for here.
const PrintTemplate::Registration& PrintTemplate::getRegistration(const XDBase& element) const {
  const auto found = registrations_.find(element.getName());
  if (found == registrations_.end()) throw templateError(element, "Fuer das Element ist keine Klasse registriert");
  return found->second;
}

// Ask findHostCondition first: resolve stores no object for a host condition, and at() would throw
// std::out_of_range, which is not a RenderError.
FormatConditionalAssignmentPredicate& PrintTemplate::getCondition(const XDBase& bedingung) const {
  return *conditions_.at(bedingung.getParameterAsString("auswerten"));
}

// The renderer class is never created; its entry only supplies "benutzeKomponenten", which picks
// the components and sets their order. With components A, B and C and the list "C,A" the result is
// C, then A, and B is discarded. Without such an entry there are no attendants.
std::vector<BaseIntrusivePtr<IteratorAttendant>> PrintTemplate::createAttendants(Budget& budget) const {
  if (konfiguration_->getChildren().size() > kMaxComponents)
    throw templateError(*konfiguration_, "Zu viele Komponenten");
  std::map<std::string_view, BaseIntrusivePtr<IteratorAttendant>> components;
  std::vector<std::string> used;
  for (const auto& child : konfiguration_->getChildren()) {
    const XDBase& komponente = asElement(child);
    const auto parameters = makeObject<SimplyTypedMap>();
    defineVariables(komponente, *parameters, budget);
    if (komponente.getParameterAsString("klassenname") == kRendererClass) {
      std::string list;
      parameters->getStringVariable("benutzeKomponenten", list);
      PrintUtil_splitStringX(list, ',', used);
    } else {
      const auto attendant = create<IteratorAttendant>(komponente, "klassenname");
      attendant->setName(komponente.getNameAttribute());
      attendant->setParameters(parameters);
      // Of two components with the same name the later one stays.
      components.insert_or_assign(komponente.getNameAttribute(), attendant);
    }
  }

  std::vector<BaseIntrusivePtr<IteratorAttendant>> attendants;
  for (const std::string& name : used) {
    // Extracting removes the component, so a name that is listed twice finds nothing the second
    // time and is reported like an unknown one.
    const auto component = components.extract(name);
    if (!component) throw templateError(*konfiguration_, "Die Komponente \"", name, "\" fehlt oder steht doppelt");
    attendants.push_back(component.mapped());
  }
  return attendants;
}

}  // namespace norv::print2::engine
