#pragma once

#include "comp/norvtav2/print/expressions/Basic_Bedingung.h"

// The conditions that a template can name. One that misses a store or the data-set service logs it and is false.
namespace norv::print2 {

/// The client's final print of a signed case, unless it is an adviser's. Throws PrintException without global
/// variables.
struct Bedingung_nichtFuerFABestimmt final : Basic_Bedingung {
  bool evaluate(FormatState& state, FormatContext& context) const override;
};

/// Any print but the final one, unless it is a server's or an adviser's. Throws PrintException without global
/// variables.
struct Bedingung_istVorschau final : Basic_Bedingung {
  bool evaluate(FormatState& state, FormatContext& context) const override;
};

/// The case has been sent, and with authentication.
struct Bedingung_mitSendAuthVersendet final : Basic_Bedingung {
  bool evaluate(FormatState& state, FormatContext& context) const override;
};

/// The document type is "FZD", "FZDoMStB" or "KEeU"; negiert="ja" turns the answer round.
struct Bedingung_istFZDoderKEeU final : Basic_Bedingung {
  bool evaluate(FormatState& state, FormatContext& context) const override;
};

/// The current table row has an auxiliary column.
struct Bedingung_hatHilfsspalte final : Basic_Bedingung {
  bool evaluate(FormatState& state, FormatContext& context) const override;
};

// These ask about the current field, and hold when each of the tests in their name does.

struct Bedingung_hatKennzahl final : Basic_Bedingung {
  bool evaluate(FormatState& state, FormatContext& context) const override;
};

struct Bedingung_hatKennzahl_istErstesFeld final : Basic_Bedingung {
  bool evaluate(FormatState& state, FormatContext& context) const override;
};

struct Bedingung_hatKennzahl_istSachbereichswechsel final : Basic_Bedingung {
  bool evaluate(FormatState& state, FormatContext& context) const override;
};

struct Bedingung_hatKennzahl_keinSachbereichswechsel final : Basic_Bedingung {
  bool evaluate(FormatState& state, FormatContext& context) const override;
};

struct Bedingung_hatMZI_1 final : Basic_Bedingung {
  bool evaluate(FormatState& state, FormatContext& context) const override;
};

struct Bedingung_hatMZI_1_istSachbereichswechsel final : Basic_Bedingung {
  bool evaluate(FormatState& state, FormatContext& context) const override;
};

// These three throw IllegalStateException when there is no current field, or one without properties.

struct Bedingung_hatUSB final : Basic_Bedingung {
  bool evaluate(FormatState& state, FormatContext& context) const override;
};

struct Bedingung_hatUSB_hatKennzahl final : Basic_Bedingung {
  bool evaluate(FormatState& state, FormatContext& context) const override;
};

struct Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel final : Basic_Bedingung {
  bool evaluate(FormatState& state, FormatContext& context) const override;
};

}  // namespace norv::print2
