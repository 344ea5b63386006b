/*
 * Compares IndexVector with a std::vector through growing, shrinking, copying, inserting and
 * moving.
 */
#include <gmock/gmock.h>

#include "rules/IndexVector.h"

namespace sivrelrules_54_0 {
namespace {

using testing::ElementsAreArray;

TEST(IndexVector, BehavesAsAVectorOnBothSidesOfItsInlineRoom) {
  IndexVector indices;
  std::vector<Index> model;
  // The sizes go up and down, so that one object changes between small and large contents.
  for (const std::size_t size : {1, 7, 8, 15, 16, 40, 3, 9}) {
    indices.resize(size, static_cast<Index>(size));
    model.resize(size, static_cast<Index>(size));
    const IndexVector before = indices;
    EXPECT_EQ(before, IndexVector(model.begin(), model.end()));

    indices.insert(indices.begin() + 1, -1);
    // The copy must not see the insertion.
    EXPECT_THAT(before, ElementsAreArray(model));
    model.insert(model.begin() + 1, -1);
    EXPECT_NE(indices, before);
    EXPECT_EQ(indices < before, model < std::vector<Index>(before.begin(), before.end()));

    IndexVector assigned(20, 5);
    assigned = std::move(indices);
    EXPECT_THAT(assigned, ElementsAreArray(model));
    // The object just moved from must be assignable again, since the next round goes on with it.
    indices = assigned;
  }
}

}  // namespace
}  // namespace sivrelrules_54_0
