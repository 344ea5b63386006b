#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <boost/container/small_vector.hpp>

namespace sivrelrules_54_0 {

class Pattern;

// A mask says where the parts of a date stand in a text: "dd", "MM", "HH", "mm" and "ss" for two digits, "d" and "M"
// for one or two, "yyyy" for four. Every other character is a literal; "'T'" is the literal T.

/// The literals in order: ".." for "dd.MM.yyyy".
std::string maskenLiterale(std::string_view maske);

/// The letters of the parts in order: "dMy" for "dd.MM.yyyy".
std::string maskenBestandteile(std::string_view maske);

/// The first character that is not 'd', 'M' or 'y', as a view into the mask; empty when there is none.
std::string_view maskenTrenner(std::string_view maske);

/// Whether the mask has day and month but no year.
bool istTagMonatMaske(std::string_view maske);

/// With two digits for day and month: "dd.MM.yyyy" for "d.M.yyyy".
std::string vollstaendigeMaske(std::string_view maske);

/// With optional leading zeros for day and month: "d.M.yyyy" for "dd.MM.yyyy".
std::string kurzeMaske(std::string_view maske);

/// The length in bytes without the apostrophes.
std::int32_t maskenLaenge(std::string_view maske);

/// A pattern with one group per part and one per literal; a literal's group matches any character.
Pattern maskeZuRegex(std::string_view maske);

/// The numbers of a text, in order; none when the text does not fit the mask.
using DatumsZahlen = boost::container::small_vector<std::uint16_t, 8>;
DatumsZahlen leseZahlen(std::string_view text, std::string_view maske);

}  // namespace sivrelrules_54_0
