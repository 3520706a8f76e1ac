/*
 * Exercises service registration, commands, events and bindable properties through a small locator
 * with two services. Services, commands and listeners append short marks to one global string, and
 * each test compares that string to prove which calls ran and in what order. The fixture
 * initializes the locator before a test and resets it afterwards, setting the marks of the
 * start-up aside.
 */
#include <gtest/gtest.h>

#include "framework/BindableProperty.h"
#include "framework/locator/Command.h"
#include "framework/locator/ServiceLocator.h"

namespace radever {
namespace {

std::string trace;

class IFirstService : public virtual IService {};
class ISecondService : public virtual IService {};
class ILateService : public virtual IService {};

template <class Interface, char Letter>
struct TracedService : AbstractService, Interface {
  void Init() override { trace += {'i', Letter, ' '}; }
  // The sign tells whether the second service counted as initialized at that moment. During
  // start-up even B sees '-' in its own Start; a service that is added later sees '+'.
  void Start() override { trace += {'s', Letter, second->IsInitialized() ? '+' : '-', ' '}; }

  // A is registered before B, so there is nothing to find here until B's registration; the
  // reference is first used in Start.
  ServiceRef<ISecondService> second{this};
};

struct TwoServices : ServiceLocator<TwoServices> {
  void Init() override {
    RegisterService<IFirstService, TracedService<IFirstService, 'A'>>();
    RegisterService<ISecondService, TracedService<ISecondService, 'B'>>();
  }
};

struct PingEvent {
  int number = 0;
};

struct Listener : Tracked, ICanGetLocator {
  explicit Listener(char letter) : letter(letter) {}

  void OnPing(const PingEvent& event) { OnValue(event.number); }
  void OnValue(int value) { trace += letter + std::to_string(value) + ' '; }

  char letter;
};

class LocatorTest : public testing::Test, public ICanGetLocator {
 protected:
  LocatorTest() {
    TwoServices::Initialize();
    startUp = Take();
  }
  // One test has already called Reset by this point, so a repeated Reset must be harmless.
  ~LocatorTest() override { TwoServices::Reset(); }

  // Returns the marks so far and empties the string, so each check sees just what happened since
  // the last one.
  static std::string Take() { return std::exchange(trace, {}); }

  // Gives the message of the exception, or an empty string if the action throws nothing.
  static std::string FailureOf(auto action) {
    try {
      action();
    } catch (const std::exception& error) {
      return error.what();
    }
    return {};
  }

  std::string startUp;
  Listener a{'a'};
  Listener b{'b'};
};

TEST_F(LocatorTest, EveryInitComesBeforeTheFirstStartAndALateServiceCatchesUp) {
  EXPECT_EQ(startUp, "iA iB sA- sB- ");
  // A second Initialize must leave no marks: the next Take shows those of C alone.
  TwoServices::Initialize();
  TwoServices::I().RegisterService<ILateService, TracedService<ILateService, 'C'>>();
  EXPECT_EQ(Take(), "iC sC+ ");
  EXPECT_TRUE(GetService<ILateService>().IsInitialized());
}

TEST_F(LocatorTest, FailuresNameTheType) {
  ILateService* late = nullptr;
  EXPECT_EQ(FailureOf([&] { TryGetService(late); }), "Service ILateService not found");

  const auto* const first = &GetService<IFirstService>();
  EXPECT_EQ(FailureOf([] { TwoServices::I().RegisterService<IFirstService, TracedService<IFirstService, 'X'>>(); }),
            "Service IFirstService already exists");
  EXPECT_EQ(&GetService<IFirstService>(), first);

  TwoServices::Reset();
  EXPECT_EQ(FailureOf([&] { SendEvent(PingEvent{}); }), "radever::Entity is not initialized");
  // TwoServices lives in an unnamed namespace, whose spelling differs between compilers, so just
  // the end of the message is compared.
  EXPECT_TRUE(FailureOf(TwoServices::I).ends_with("::TwoServices is not initialized"));
}

struct Addends {
  int left = 0;
  float right = 0;
};

class CmdAddToTotal : public AbstractCommand<Addends, int> {
  void Init() override { trace += "init "; }
  // The total outlives a send, which is how the test sees a single shared instance: 1 + 2 gives 3,
  // another 10 gives 13, and empty addends leave 13.
  int Execute(Addends addends) override { return total += addends.left + static_cast<int>(addends.right); }

  int total = 0;
};

class CmdNeedsMissingService : public AbstractCommand<> {
  void Init() override { GetService<ILateService>(); }
  void Execute() override { trace += "ran "; }
};

TEST_F(LocatorTest, OneInstanceOfACommandServesEverySenderInEveryForm) {
  EXPECT_EQ(SendCommand<CmdAddToTotal>(1, 2.0), 3);
  EXPECT_EQ(a.SendCommand<CmdAddToTotal>({.left = 10}), 13);
  EXPECT_EQ(GetService<IFirstService>().SendCommand<CmdAddToTotal>(), 13);
  EXPECT_EQ(Take(), "init ");
}

TEST_F(LocatorTest, ACommandWhoseInitFailedIsNotInitializedAgain) {
  EXPECT_THROW(SendCommand<CmdNeedsMissingService>(), ServiceNotFoundException);
  // The second send skips Init, which would throw again, and goes straight to Execute.
  SendCommand<CmdNeedsMissingService>();
  EXPECT_EQ(Take(), "ran ");
}

TEST_F(LocatorTest, RemovingAHandlerTakesOutItsLatestRegistration) {
  // Nothing is registered yet, so this has to pass without effect.
  UnRegisterEvent(&a, &Listener::OnPing);
  for (Listener* listener : {&a, &b, &a}) RegisterEvent(listener, &Listener::OnPing);
  SendEvent(PingEvent{1});
  // Taking out the later of a's two entries leaves a before b; taking out the earlier one would
  // give "b2 a2".
  UnRegisterEvent(&a, &Listener::OnPing);
  SendEvent(PingEvent{2});
  EXPECT_EQ(Take(), "a1 b1 a1 a2 b2 ");
}

TEST_F(LocatorTest, ASendRunsTheHandlersItBeganWithExceptThoseOfTheDead) {
  auto doomed = std::make_unique<Listener>('d');
  // The first send still reaches b although b is unregistered during it, skips the destroyed
  // listener and does not yet reach a. The second send runs this handler again, then the entry for
  // a that the first one added; the entry added meanwhile has to wait.
  RegisterEvent(&a, [&](PingEvent) {
    UnRegisterEvent(&b, &Listener::OnPing);
    RegisterEvent(&a, &Listener::OnPing);
    doomed.reset();
  });
  RegisterEvent(&b, &Listener::OnPing);
  RegisterEvent(doomed.get(), &Listener::OnPing);
  SendEvent(PingEvent{1});
  SendEvent(PingEvent{2});
  EXPECT_EQ(Take(), "b1 a2 ");
}

TEST_F(LocatorTest, APropertyNotifiesOnEveryAssignmentChangedOrNot) {
  BindableProperty<int> level{1};
  level.Register(&a, &Listener::OnValue).RegisterAndInvoke(&b, &Listener::OnValue);
  level.SetValue(1);
  level.UnRegister(&a, &Listener::OnValue);
  level.SetWithoutInvoke(5);
  level.ForceNotify();
  EXPECT_EQ(Take(), "b1 a1 b1 b5 ");
}

TEST_F(LocatorTest, ANestedAssignmentNotifiesInFullBeforeTheOuterGoesOn) {
  BindableProperty<int> level;
  level.Register(&a, [&](int value) {
    // The nested call notifies both handlers with 9 before the outer one goes on to b with 12, so
    // b ends on an older value than the property holds. The condition is false for 9, which stops
    // the recursion.
    if (value > 9) level.SetValue(9);
  });
  level.Register(&b, &Listener::OnValue);
  level.SetValue(12);
  EXPECT_EQ(Take(), "b9 b12 ");
  EXPECT_EQ(level.Value(), 9);
}

}  // namespace
}  // namespace radever
