#pragma once

#include <string>
#include <string_view>

// The texts that are printed for the keys of legal forms and religions; "Schlüssel unbekannt" for any other key.
namespace norv::print2 {

std::string_view rechtsformText(int key);
/// As the forms of that assessment year name it.
std::string_view religionText(std::string_view key, int year);

/// The key of a religion that is written out in a field of its own.
inline constexpr std::string_view kFreieReligion = "10";
/// The name of that field, for the name of the field that holds the key; empty when it has none.
std::string freieReligionField(std::string_view keyField);

}  // namespace norv::print2
