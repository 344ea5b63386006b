#pragma once

#include "comp/norvtav2/data/TAVDaten.h"
#include "rules/metadata/IMetaEntity.h"

namespace norv::tav2 {

/// Renumbers the repetitions of every container that has an index field, in the values and in the data-return part.
///
/// A repetition gets the rank of its index value as its number: the value's place in the enumeration, or among all
/// values of that field. Of equal values the later one takes the next free number, and those without a rank come
/// last. An absent index value is filled in with the field's substitute value, if it has one.
void bringIntoPrintOrder(TAVDaten& block, const rules::IMetaDatenartVZApp& meta);

}  // namespace norv::tav2
