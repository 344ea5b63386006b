#pragma once

#include "comp/norvtav2/print/IteratorAttendants.h"

namespace norv::ustk71 {

/// Also counts the fields that have a Kennzahl, and marks the table rows that fill their auxiliary column.
class UStK71GenericIteratorAttendant final : public print2::ErklIteratorAttendant {
 public:
  void beginFeld(print2::FormatState& state, const Instance& instance, const print2::DataField& field) override;
  void beginMehrfachangabe(print2::FormatState& state, const Instance& instance) override;
};

}  // namespace norv::ustk71
