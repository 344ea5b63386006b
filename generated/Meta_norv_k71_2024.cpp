#include "generated/Meta_norv_k71_2024.h"

#include <cstdint>
#include <memory>

#include "generated/ContainerTabelle.h"
#include "generated/DatenartKopf.h"
#include "generated/FeldTabelle.h"
#include "rules/xml/EXMLReader.h"
#include "rules/xml/EXMLWriter.h"

namespace norv_k71_2024 {
namespace {

// The first and the last code point of each range.
constexpr std::uint32_t kErlaubteZeichen[] = {
    0x0A,   0x0A,    // line feed
    0x0D,   0x0D,    // carriage return
    0x20,   0x7E,    // printable ASCII
    0xA1,   0xA3,    // ¡ ¢ £
    0xA5,   0xA5,    // ¥
    0xA7,   0xA7,    // §
    0xAA,   0xAC,    // ª « ¬
    0xAE,   0xB3,    // ® ¯ ° ± ² ³
    0xB5,   0xB5,    // µ
    0xB9,   0xBB,    // ¹ º »
    0xBF,   0xFF,    // ¿ to ÿ
    0x152,  0x153,   // Œ œ
    0x160,  0x161,   // Š š
    0x178,  0x178,   // Ÿ
    0x17D,  0x17E,   // Ž ž
    0x20AC, 0x20AC,  // €
};

}  // namespace

Meta_norv_k71_2024::Meta_norv_k71_2024()
    : meta_(kDatenartKopf, {kFeldTabelle}, kContainerTabelle, /*tableCache=*/nullptr) {
  meta_.setXMLWriter(std::make_unique<sivrelrules_54_0::EXMLWriter>(&meta_));
  // Data-return values are read so that the pipeline can refuse them: this declaration takes none, and a value
  // that is read past would be lost on writing.
  meta_.setXMLReader(std::make_unique<sivrelrules_54_0::EXMLReader>(
      kDatenartKopf.datenart, /*datenartKennung=*/"", kDatenartKopf.eXMLRootGroupLevelAsRoot, /*rootGroupName=*/"",
      /*nutzdatenUmschliessen=*/false, /*kivoDatenLesen=*/true));
  meta_.getMetaDataValidierung()->setErlaubteZeichen(kErlaubteZeichen);
}

const Meta_norv_k71_2024* getMetaInstanz() {
  static const Meta_norv_k71_2024 instance;
  return &instance;
}

}  // namespace norv_k71_2024
