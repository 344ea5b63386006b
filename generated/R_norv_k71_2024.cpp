#include "generated/R_norv_k71_2024.h"

namespace norv_k71_2024 {

using namespace sivrelrules_54_0;

void R_norv_k71_2024::alleRegeln(RuntimeController& /*controller*/, const ValidationParameters& /*parameter*/) const {}

}  // namespace norv_k71_2024
