/*
 * Translates the keys for legal forms and religions into the German texts that are printed, and
 * finds the field that holds a religion entered as free text. Both translations search a constant
 * table from the start and answer with a fixed text when the key is missing. For religions the
 * year also matters: it decides whether a key is valid yet and which of two wordings applies.
 * Nothing here changes at run time, and the returned views point to string literals, so they stay
 * valid for the whole run.
 */
#include "comp/norvtav2/print/KeyTexts.h"

#include <algorithm>
#include <limits>

#include "util/Concat.h"
#include "util/Conversions.h"

namespace norv::print2 {
namespace {

// Besides answering for keys that are not in a table, this fills the column of a religion that has
// no text for the older or the newer years.
constexpr std::string_view kUnknownKey = "Schlüssel unbekannt";

struct Rechtsform {
  int key;
  std::string_view text;
};

// The search is linear, so gaps between the keys do no harm and the order does not matter. Keys
// must stay unique, because the first match wins.
constexpr Rechtsform kRechtsformen[] = {
    {11, "Hausgewerbetreibende oder gleichgestellte Person nach dem Heimarbeitergesetz"},
    {12,
     "Sonstige(r) Einzelgewerbetreibende(r) (außer Hausgewerbetreibende oder gleichgestellte Person nach dem "
     "Heimarbeitergesetz)"},
    {13, "Land- oder Forstwirt"},
    {14, "Angehörige(r) der freien Berufe"},
    {15, "Sonstige selbstständig tätige Person"},
    {16, "Person mit Beteiligungen an gewerbl. Personengesellschaften"},
    {19, "Sonstige natürliche Person"},
    {20, "Atypische stille Gesellschaft"},
    {21, "Offene Handelsgesellschaft"},
    {22, "Kommanditgesellschaft"},
    {23, "GmbH u. Co. KG"},
    {24, "GmbH u. Co. OHG"},
    {25, "Aktiengesellschaft u. Co. KG"},
    {26, "Aktiengesellschaft u. Co. OHG"},
    {27, "Gesellschaft des bürgerlichen Rechts"},
    {28, "Europäische wirtschaftliche Interessenvereinigung"},
    {29, "Sonstige Personengesellschaft (z.B. Grundstücksgemeinschaft o.Ä.)"},
    {31, "Aktiengesellschaft"},
    {32, "Kommanditgesellschaft auf Aktien"},
    {33, "Kolonialgesellschaft"},
    {34, "Bergrechtliche Gewerkschaft"},
    {35, "Gesellschaft mit beschränkter Haftung"},
    {36, "Europäische Aktiengesellschaft"},
    {37, "Unternehmergesellschaft (haftungsbeschränkt)"},
    {39, "Sonstige Kapitalgesellschaft"},
    {41, "Kreditgenossenschaft, die Kredite ausschließlich an ihre Mitglieder gewährt"},
    {42,
     "Zentralkasse, die Kredite ausschließlich an ihre Mitglieder gewährt und sich auf genossenschaftl. Aufgaben "
     "beschränkt"},
    {43, "Landwirtschaftl. Nutzungs- oder Verwaltungsgenossenschaft"},
    {44, "Realgemeinde"},
    {45, "SCE Europäische Genossenschaft"},
    {49, "Andere Erwerbs- oder Wirtschaftsgenossenschaft"},
    {51, "Versicherungsverein auf Gegenseitigkeit"},
    {59, "Sonstige juristische Person des privaten Rechts"},
    {61, "Nichtrechtsfähiger Verein, Anstalt, Stiftung oder anderes Zweckvermögen"},
    {71, "Staatsbank"},
    {72, "Öffentliche oder unter Staatsaufsicht stehende Sparkasse"},
    {73, "Sonstige Kreditanstalt des öffentlichen Rechts"},
    {74, "Öffentl.-rechtl. Versorgungs-, Verkehrs- oder Hafenbetrieb"},
    {79, "Sonstiger Betrieb gewerblicher Art von jur. Personen des öffentlichen Rechts"},
    {81, "Gebietskörperschaft"},
    {82, "Öffentl.-rechtl. Religionsgemeinschaft"},
    {83, "Sonstige juristische Personen des öffentlichen Rechts"},
    {91, "Ausländische Körperschaft"},
    {92, "Ausländische Personengesellschaft"},
    {99, "Sonstige ausländische Rechtsform"},
};

// From this year on newText applies, before it oldText.
constexpr int kFirstYearOfNewTexts = 2012;

// The key is text and is compared as such, so "1" does not find "01". Before firstYear the key
// counts as unknown; the default, the smallest int, sets no lower limit.
struct Religion {
  std::string_view key;
  std::string_view newText;
  std::string_view oldText;
  int firstYear = std::numeric_limits<int>::min();
};

// The rows combine three cases. Key "06" gives "evangelisch-uniert" up to 2011 and is unknown from
// 2012. Key "25" is the reverse, unknown up to 2011 and known from then on. Key "24" is unknown up
// to 2005, has its old text from 2006 to 2011 and its new one from 2012. A new row needs both
// texts, with kUnknownKey where a period has none.
constexpr Religion kReligionen[] = {
    {"01", "Evangelisch-lutherisch", "evangelisch-lutherisch"},
    {"02", "Evangelisch", "evangelisch"},
    {"03", "Römisch-katholisch", "römisch-katholisch"},
    {"04", "Altkatholisch", "altkatholisch"},
    {"05", "Evangelisch-reformiert", "evangelisch-reformiert"},
    {"06", kUnknownKey, "evangelisch-uniert"},
    {"07", "Französisch-reformiert", "franz. reformiert"},
    {"08", kUnknownKey, "israelitisch"},
    {"09", kUnknownKey, "jüdisch"},
    {"10", "Sonstige", "sonstige"},
    {"11", "nicht kirchensteuerpflichtig", "keine Religion"},
    {"12", "Israelitische Religionsgemeinschaft Württemberg", "israelitisch-württembergisch"},
    {"13", "Freireligiöse Landesgemeinde Baden", "freireligiös - badisch"},
    {"14", "Freireligiöse Landesgemeinde Pfalz", "freireligiös - Pfalz"},
    {"15", "Freireligiöse Gemeinde Mainz", "freireligiös - Mainz"},
    {"16", "Freie Religionsgemeinschaft Alzey", "freie Religionsgemeinschaft Alzey"},
    {"17", "Freireligiöse Gemeinde Offenbach", "freireligiöse Gemeinde Offenbach"},
    {"18", "Jüdische Gemeinde Frankfurt (Hessen)", "israelitische Kultussteuer Frankfurt"},
    {"19", "Jüdische Gemeinden im Landesverband Hessen", "israelitische Kultussteuer Land Hessen"},
    {"20", "Evangelisch-reformierte Kirche Bückeburg", "evangelisch-reformierte Kirche Bückeburg", 2000},
    {"21", "Evangelisch-reformierte Kirche Stadthagen", "evangelisch-reformierte Kirche Stadthagen", 2000},
    {"22", "Evangelisch-reformierte Gemeinde Göttingen", "evangelisch-reformierte Gemeinde Göttingen", 2000},
    {"23", "Jüdische Gemeinde Hannover", "jüdische Gemeinde Hannover", 2000},
    {"24", "Jüdische Gemeinde Hamburg", "jüdische Gemeinde Hamburg", 2006},
    {"25", "Israelitische Religionsgemeinschaft Baden", kUnknownKey},
    {"26", "Landesverband der israelitischen Kultusgemeinden in Bayern", kUnknownKey},
    {"27", "Jüdische Kultusgemeinden Bad Kreuznach und Koblenz", kUnknownKey},
    {"28", "Israelitisch (Saarland)", kUnknownKey},
    {"29", "Nordrhein-Westfalen: Israelitisch (jüdisch)", kUnknownKey},
};

}  // namespace

std::string_view rechtsformText(int key) {
  // Compares the key with the `key` member of each row through a projection. The end of the table
  // means that nothing was found and must be tested before `found` is dereferenced.
  const auto found = std::ranges::find(kRechtsformen, key, &Rechtsform::key);
  return found == std::end(kRechtsformen) ? kUnknownKey : found->text;
}

std::string_view religionText(std::string_view key, int year) {
  const auto found = std::ranges::find(kReligionen, key, &Religion::key);
  // The test for the end comes first, since firstYear may be read only from a row that was found.
  if (found == std::end(kReligionen) || year < found->firstYear) return kUnknownKey;
  return year >= kFirstYearOfNewTexts ? found->newText : found->oldText;
}

// The key fields are 01004NN and 01010NN with NN 02 or 10 to 21. Each has its text field 20 further on.
std::string freieReligionField(std::string_view keyField) {
  // Taking the first five characters is allowed for shorter names too, even an empty one, because
  // substr limits the count to what is there. The length is checked in the next statement, before
  // the rest is cut off.
  const std::string_view group = keyField.substr(0, 5);
  if (keyField.size() != 7 || (group != "01004" && group != "01010")) return {};
  const std::string_view last = keyField.substr(group.size());
  // A tail that is not a number becomes 0, lies outside the range and gives an empty name.
  const int number = util::toInt(last, 0);
  // "02" is compared as text because it lies apart from the range 10 to 21. Adding 20 gives 22 or
  // a number from 30 to 41, which has two digits in each case, so the name keeps its seven
  // characters without padding: "0101021" leads to "0101041". A tail such as "05" has no text
  // field and gives an empty string, which the caller must test.
  return last == "02" || (number >= 10 && number <= 21) ? util::concat(group, number + 20) : std::string();
}

}  // namespace norv::print2
