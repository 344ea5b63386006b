#include "comp/norvtav2/print/UStK71PrintClasses.h"

#include "comp/norvtav2/print/BlockVariableAttendant.h"
#include "comp/norvtav2/print/PropertyPublisherAttendant.h"
#include "comp/norvtav2/print/UStK71Bearbeitungshinweis.h"
#include "comp/norvtav2/print/UStK71GenericIteratorAttendant.h"
#include "comp/norvtav2/print/expressions/Bedingungen.h"
#include "comp/norvtav2/print/fixations/UStK71Vorbereitung.h"

namespace norv::ustk71 {

void registerPrintClasses(print2::ObjectFactory& factory) {
  using namespace print2;
  registerClass<PropertyPublisherAttendant>(factory, "PropertyPublisherAttendant");
  registerClass<UStK71GenericIteratorAttendant>(factory, "UStK71GenericIteratorAttendant");
  registerClass<ErklIteratorAttendant>(factory, "ErklIteratorAttendant");
  registerClass<UStK71Vorbereitung>(factory, "UStK71Vorbereitung");
  registerClass<XMLHaruDruckUStK71Bearbeitungshinweis>(factory, "XMLHaruDruckUStK71Bearbeitungshinweis");
  registerClass<Bedingung_nichtFuerFABestimmt>(factory, "Bedingung_nichtFuerFABestimmt");
  registerClass<Bedingung_istVorschau>(factory, "Bedingung_istVorschau");
  registerClass<Bedingung_hatKennzahl_istSachbereichswechsel>(factory, "Bedingung_hatKennzahl_istSachbereichswechsel");
  registerClass<Bedingung_hatKennzahl_istErstesFeld>(factory, "Bedingung_hatKennzahl_istErstesFeld");
  registerClass<Bedingung_hatKennzahl_keinSachbereichswechsel>(factory,
                                                               "Bedingung_hatKennzahl_keinSachbereichswechsel");
  registerClass<Bedingung_hatMZI_1>(factory, "Bedingung_hatMZI_1");
  registerClass<Bedingung_hatMZI_1_istSachbereichswechsel>(factory, "Bedingung_hatMZI_1_istSachbereichswechsel");
  registerClass<Bedingung_hatUSB>(factory, "Bedingung_hatUSB");
  registerClass<Bedingung_hatUSB_hatKennzahl>(factory, "Bedingung_hatUSB_hatKennzahl");
  registerClass<Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel>(factory,
                                                                  "Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel");
  registerClass<Bedingung_mitSendAuthVersendet>(factory, "Bedingung_mitSendAuthVersendet");
  registerClass<Bedingung_istFZDoderKEeU>(factory, "Bedingung_istFZDoderKEeU");
  registerClass<BlockVariableAttendant>(factory, "BlockVariableAttendant");
  registerClass<Bedingung_hatHilfsspalte>(factory, "Bedingung_hatHilfsspalte");
  registerClass<Bedingung_hatKennzahl>(factory, "Bedingung_hatKennzahl");
}

}  // namespace norv::ustk71
