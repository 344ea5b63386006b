/*
 * Runs a small tree of steps over blocks whose tickets are the result codes to return, so a test
 * chooses the outcome of each block by its ticket. The outer list loops over the blocks, and an
 * adapter hands each one to an inner list with the steps a and b. The captured log then shows
 * which steps ran and in what order.
 */
#include <gmock/gmock.h>

#include "comp/norvtav2/steps/ProcessingSteps.h"
#include "tests/support/PluginFakes.h"

namespace norv::tav2 {
namespace {

using namespace test;
using testing::ElementsAre;

constexpr ResultCode kErrors = 610001002;
constexpr ResultCode kHints = 610001003;
constexpr ResultCode kHard = 610301110;

// Logs its name and the block's ticket, and ends with the code that the ticket spells.
class TicketAsCode final : public IErklProcessingStep {
 public:
  explicit TicketAsCode(char name) : name_(name) {}
  // The ticket must be a number that fits an int, since std::stoi throws otherwise.
  ResultCode process(const ProcessingOptions&, TAVErklDaten& block, const ProcessingContext&, IResultList&) override {
    logLine(LogLevel::note, name_, block.getNutzdatenTicket());
    return std::stoi(block.getNutzdatenTicket());
  }

 private:
  char name_;
};

class StepTree : public testing::Test {
 protected:
  StepTree() {
    auto inner = std::make_unique<ErklProcessingSteps>("inner");
    inner->add<TicketAsCode>('a');
    inner->add<TicketAsCode>('b');
    // This list gets no name, and it writes no begin or end line to the log.
    auto unnamed = std::make_unique<NutzdatenProcessingSteps>();
    unnamed->add<ErklProcessingStepAdapter>(std::move(inner));
    tree.add<LoopNutzdaten>(std::move(unnamed));
  }
  ResultCode run(FakeRequest& request) { return tree.process(request, kContext, results); }

  ProcessingSteps tree{"outer"};
  FakeResults results;
  CapturedLog log;
};

// The array runs from harmless to grave, so the later address marks the graver code and std::max
// on pointers gives the expected one. The codes' numeric values play no part.
TEST(Combine, KeepsTheGraverCode) {
  const ResultCode byGravity[] = {0, kHints, kErrors, kHard};
  for (const ResultCode& previous : byGravity) {
    for (const ResultCode& next : byGravity) EXPECT_EQ(combine(previous, next), *std::max(&previous, &next));
  }
  // A code from outside the array does not displace an earlier hard error.
  EXPECT_EQ(combine(kHard, 610001017), kHard);
}

// Block 1 has findings only, so both steps run. In block 2 step a ends hard: b is skipped, block 3
// is not begun, and both lists still log their end.
TEST_F(StepTree, GoesOnAfterFindingsAndStopsAtAHardError) {
  FakeRequest request({"610001002", "610301110", "0"});
  EXPECT_EQ(run(request), kHard);
  EXPECT_THAT(log.lines, ElementsAre("1: Beginne Verarbeitung von outer",  //
                                     "1: Beginne Verarbeitung von inner", "2: a610001002", "2: b610001002",
                                     "1: Beende Verarbeitung von inner",  //
                                     "1: Beginne Verarbeitung von inner", "2: a610301110",
                                     "1: Beende Verarbeitung von inner", "1: Beende Verarbeitung von outer"));
}

TEST_F(StepTree, AcceptsNoBlocksButNotTheWrongKind) {
  FakeRequest request;
  EXPECT_EQ(run(request), 0);
  request.blocks->add(makeBlock<TAVDaten>());
  EXPECT_EQ(run(request), 610001017);
  // A missing list is refused with the same code as a block of the wrong kind, whereas an empty
  // list passes.
  request.blocks.reset();
  EXPECT_EQ(run(request), 610001017);
}

// The count goes down through loop and adapter, which count themselves; the lists that hold them
// give 0.
TEST_F(StepTree, CountsStepsButNotLists) {
  EXPECT_EQ(tree.countSteps(typeid(TicketAsCode).name()), 2);
  EXPECT_EQ(tree.countSteps(typeid(LoopNutzdaten).name()), 1);
  EXPECT_EQ(tree.countSteps(typeid(ErklProcessingStepAdapter).name()), 1);
  EXPECT_EQ(tree.countSteps(typeid(ErklProcessingSteps).name()), 0);
}

}  // namespace
}  // namespace norv::tav2
