#include "comp/norvtav2/print/UStK71GenericIteratorAttendant.h"

namespace norv::ustk71 {

using namespace print2;

void UStK71GenericIteratorAttendant::beginFeld(FormatState& state, const Instance& instance, const DataField& field) {
  const Variables globals = accessVariables(state, variable_scope_t::global);
  if (!globals) return;
  ErklIteratorAttendant::beginFeld(state, instance, field);
  if (!field.hasKennzahl()) return;

  const std::int32_t count = readInt(*globals, getContext_KEY_FELDMITKZ_NUMMER(), 0) + 1;
  logLine(LogLevel::progress, "Setze ", getContext_KEY_FELDMITKZ_NUMMER(), " auf : ", count);
  globals->setIntVariable(getContext_KEY_FELDMITKZ_NUMMER(), count);
}

void UStK71GenericIteratorAttendant::beginMehrfachangabe(FormatState& state, const Instance& instance) {
  const tav2::FunctionTrace trace(LogLevel::progress,
                                  "norv::ustk71::UStK71GenericIteratorAttendant::beginMehrfachangabe");
  const Variables local = accessLocalVariables(state);
  const auto* group = dynamic_cast<const FormatTemplateGroup*>(&instance.getTemplate());
  if (!local || !group) return;

  for (const FormatTemplate& member : group->getMembers()) {
    const XDBase& angabe = member.getConfigObject();
    if (angabe.getParameterAsString("position") == "1" && angabe.getParameterAsString("vorlageRef") != "angabe_xfeld") {
      local->setStringVariable(var::kHatHilfsspalte, kJa);
    }
  }
}

}  // namespace norv::ustk71
