#pragma once

#include <string>
#include <string_view>

#include "rules/xml/IXMLReader.h"

namespace sivrelrules_54_0 {

/// Reads one value per leaf element, under the path of the elements' local names and one repetition index per level:
/// `<R version="1"><A><B>x</B><B>y</B></A></R>` gives /A/B [1,1] = x and /A/B [1,2] = y. Elements named "Nutzdaten"
/// count as absent. Refuses a DTD and more than 1,000 levels. Xerces must have been initialised.
class EXMLReader final : public IXMLReader {
 public:
  struct Configuration {
    std::string datenart;
    std::string datenartKennung;         ///< When not empty, "art" defaults to `datenart`, not to the root's name.
    bool rootGroupLevelAsRoot = false;   ///< The root is the first level of the paths; "art" defaults as above.
    std::string rootGroupName;           ///< When not empty, the name of that level.
    bool nutzdatenUmschliessen = false;  ///< The text is read as if it stood inside a "Nutzdaten" element.
    bool kivoDatenLesen = false;         ///< "kivoId", "verifikationsId" and "referenzId" are stored.
  };

  EXMLReader(std::string_view datenart, std::string_view datenartKennung, bool rootGroupLevelAsRoot,
             std::string_view rootGroupName, bool nutzdatenUmschliessen, bool kivoDatenLesen);
  explicit EXMLReader(bool rootGroupLevelAsRoot, bool kivoDatenLesen = false);

  void read(std::string_view xml, const EXMLLeseKontext& ziele, ILogger* logger, XMLFehlerListe& fehler) const override;

 private:
  Configuration configuration_;
};

}  // namespace sivrelrules_54_0
