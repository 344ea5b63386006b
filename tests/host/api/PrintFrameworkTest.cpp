/*
 * Pins down parts of the print framework without printing anything. Variables are read through
 * nested scopes, attributes reach the members bound to them, a component keeps its parameter map,
 * and lists are split into items. Each test builds its own objects, so no order between them
 * matters.
 */
#include <gmock/gmock.h>

#include "host/include/print/FormatFixationExternalClass.h"
#include "host/include/print/IteratorAttendant.h"
#include "host/include/print/XMLHaruBasePlaceable.h"

namespace norv::print2 {
namespace {

// The preset value survives when the name is not found, so "untouched" in an expectation means
// that no scope has the variable.
std::string text(const SimplyTypedMap& variables, std::string_view name) {
  std::string value = "untouched";
  variables.getStringVariable(name, value);
  return value;
}

TEST(FormatState, ReadsFallBackOutwardsAndWritesStayInTheirScope) {
  FormatState state;
  EXPECT_FALSE(state.getVariables(variable_scope_t::global));
  EXPECT_FALSE(state.getVariables(variable_scope_t::local));

  state.createGlobalScope().setStringVariable("a", "global");
  FormatContext& block = state.openScope();
  block.setIntVariable("b", -7);
  FormatContext& field = state.openScope(FormatState::ScopeKind::element);
  EXPECT_EQ(text(field, "a"), "global");
  // The integer set in the enclosing block is read as text here, two scopes below the global one.
  EXPECT_EQ(text(field, "b"), "-7");
  EXPECT_EQ(text(field, "c"), "untouched");

  field.setStringVariable("a", "first");
  field.setStringVariable("a", "second");
  EXPECT_EQ(text(field, "a"), "second");
  // The writes above made a variable of the inner scope, which hides the global one there; the
  // block still sees the global value.
  EXPECT_EQ(text(block, "a"), "global");
  EXPECT_EQ(state.getVariables(variable_scope_t::local), &field);
  // The local scope is the innermost of either kind, whereas this call passes over the element
  // scope to the block around it.
  EXPECT_EQ(state.getBlockVariables(variable_scope_t::local), &block);

  std::int32_t number = 1;
  // The variable exists but holds "second", which is no number, so the call has to report failure.
  EXPECT_FALSE(field.getIntVariable("a", number));
  EXPECT_TRUE(field.getIntVariable("b", number));
  EXPECT_EQ(number, -7);
}

TEST(XMLConfigObject, FillsBoundMembersFromItsAttributes) {
  struct Element : XMLHaruBasePlaceable {
    Element() : XMLHaruBasePlaceable("Element") {}
    void render(const OutputChannelPDF&, DruckContainer&, const OutputNode&) override {}
    using XDBasePlaceable::hasBreite_, XDBasePlaceable::hasXpos_, XDBasePlaceable::hasYpos_, XDBasePlaceable::xpos_;
  } element;

  // "1x" only begins like a number, so ypos must count as not given, just like breite, which is
  // missing.
  element.setAttributeMap({{"name", "box"}, {"xpos", "13"}, {"ypos", "1x"}});
  // Setting the element's own map must change nothing, even if the getter hands out the stored map
  // itself.
  element.setAttributeMap(element.getAttributeMap());

  EXPECT_EQ(element.getNameAttribute(), "box");
  EXPECT_EQ(element.xpos_, 13);
  EXPECT_TRUE(element.hasXpos_);
  EXPECT_FALSE(element.hasYpos_);
  EXPECT_FALSE(element.hasBreite_);
}

TEST(XMLConfigComponent, KeepsTheParameterMapThatItMakes) {
  IteratorAttendant attendant;
  // Both calls must reach the same map; a new one for each call would lose the "1".
  attendant.getParameters()->setStringVariable("a", "1");
  EXPECT_EQ(text(*attendant.getParameters(), "a"), "1");
}

TEST(SplitString, DropsWhiteSpaceAndEmptyItems) {
  std::vector<std::string> items;
  // Blanks inside an item stay, as in "a b"; the empty item, the blank one and the one after the
  // last comma vanish.
  PrintUtil_splitStringX(" a b,\n c ,, ,d,", ',', items);
  EXPECT_THAT(items, testing::ElementsAre("a b", "c", "d"));
}

}  // namespace
}  // namespace norv::print2
