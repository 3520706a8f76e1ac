/*
 * Tests a tree of named flags in which a parent is lit while one of its children is, and the
 * component that shows or hides its node to match. Changes enter through SetRedDot, climb towards
 * the root and are logged only where a state really changes.
 */
#include "framework/reddot/AbstractRedDotManager.h"
#include "framework/reddot/AbstractRedDotUI.h"
#include "support/EngineTest.h"

namespace radever {
namespace {

struct MenuDots : AbstractRedDotManager {
  // Parents come before their children, since CreateNode throws for an unknown parent.
  MenuDots() {
    CreateNode("Menu", Root);
    CreateNode("Quests", "Menu");
    CreateNode("Themes", "Menu");
  }
};

struct Dot : AbstractRedDotUI {
  Dot(IRedDotManager& manager, std::string name) : manager(manager) { redDot = std::move(name); }
  IRedDotManager& Mgr() override { return manager; }

  IRedDotManager& manager;
};

class RedDotTest : public EngineTest {
 protected:
  Node& AddDot(std::string name) { return Instantiate(Draft{}.With<Dot>(dots, std::move(name))); }

  MenuDots dots;
};

TEST_F(RedDotTest, AnAncestorIsLitWhileAnyChildIs) {
  log.Clear();
  dots.SetRedDot("Quests", true);
  dots.SetRedDot("Themes", true);
  // Menu stays lit because of Themes, so only Quests is logged; the unknown name after it is
  // ignored.
  dots.SetRedDot("Quests", false);
  dots.SetRedDot("Nowhere", true);
  dots.SetRedDot("Themes", false);
  EXPECT_THAT(log.Infos(),
              testing::ElementsAre("Quests => True", "Menu => True", "Root => True", "Themes => True",
                                   "Quests => False", "Themes => False", "Menu => False", "Root => False"));

  dots.SetRedDot("Menu", true);
  // Quests is already dark, yet afterwards Root reads False: a value set directly on Menu does not
  // outlast an update from its children.
  dots.SetRedDot("Quests", false);
  EXPECT_EQ(dots.GetNode("Root")->ToString(), "Root False");
  EXPECT_THROW(dots.CreateNode("Orphan", "Nowhere"), std::invalid_argument);
}

TEST_F(RedDotTest, ADotKeepsListeningWhileHidden) {
  const Node& dot = AddDot("Menu");
  EXPECT_FALSE(dot.IsActive());
  dots.SetRedDot("Themes", true);
  EXPECT_TRUE(dot.IsActive());
  EXPECT_FALSE(AddDot("Nowhere").IsActive());
}

}  // namespace
}  // namespace radever
