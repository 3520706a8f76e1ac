/*
 * Runs the framework services together on a test engine: preferences, assets, the second ticker,
 * screen changes and automatic saving, then the data records kept on top of the preferences. The
 * tests change stored values, game time or the window, let frames pass and count handler calls or
 * read the store directly. Reading the store itself pins the saved format as well as the round
 * trip.
 */
#include "engine/core/Time.h"
#include "framework/assets/AssetService.h"
#include "framework/data/SerializedData.h"
#include "framework/device/ScreenService.h"
#include "framework/locator/ServiceLocator.h"
#include "framework/prefs/AutoSaveService.h"
#include "framework/prefs/PlayerPrefService.h"
#include "framework/time/SecTickerService.h"
#include "support/EngineTest.h"

namespace radever {
namespace {

using testing::ElementsAre;

struct FrameworkServices : ServiceLocator<FrameworkServices> {
  void Init() override {
    RegisterService<IPrefService, PlayerPrefService>();
    RegisterService<IAssetService, AssetService>();
    RegisterService<ISecTickerService, SecTickerService>();
    RegisterService<IScreenService, ScreenService>();
    RegisterService<IAutoSaveService, AutoSaveService>();
  }
};

struct Counter : Tracked {
  void Count() { ++calls; }

  int calls = 0;
};

class ServicesTest : public EngineTest, public ICanGetLocator {
 protected:
  // The service references below are members, so they are constructed before this body runs and
  // can find their services only on later use.
  ServicesTest() { FrameworkServices::Initialize(); }

  ServiceRef<IPrefService> prefs{this};
  ServiceRef<IAssetService> assets{this};
  ServiceRef<ISecTickerService> ticker{this};
  Counter counter;
};

TEST_F(ServicesTest, BoolsAndLongsHaveFixedEncodings) {
  prefs->SetInt("flag", 2);
  // A stored 2 reads as false, and the default of true counts only for an absent key.
  EXPECT_FALSE(prefs->GetBool("flag", true));
  EXPECT_TRUE(prefs->GetBool("absent", true));
  prefs->SetLong("long", -5);
  EXPECT_EQ(Store().GetString("long", ""), "-5");
  EXPECT_EQ(prefs->GetLong("long"), -5);
  // Empty text, letters, trailing characters and a number beyond 64 bits each give the default,
  // with no partial result such as 12.
  for (const char* text : {"", "abc", "12x", "99999999999999999999"}) {
    prefs->SetString("long", text);
    EXPECT_EQ(prefs->GetLong("long", 7), 7) << text;
  }
}

TEST_F(ServicesTest, AnUnreadableObjectGivesTheWholeDefaultAndIsLeftInPlace) {
  const std::vector fallback{7};
  prefs->SetObject("none", std::optional<std::vector<int>>{});
  prefs->SetInt("int", 3);
  prefs->SetString("broken", "[1,2,{");
  // The first element is valid, yet the result must be the whole fallback and not [1].
  prefs->SetString("shape", R"([1,"two"])");
  for (const char* key : {"absent", "none", "int", "broken", "shape"})
    EXPECT_EQ(prefs->GetObject(key, fallback), fallback);
  // The empty optional was accepted silently when a vector was asked for, but a pair cannot be
  // read from it, hence the third warning.
  EXPECT_EQ(prefs->GetObject("none", std::pair{1, 2}), std::pair(1, 2));

  EXPECT_THAT(log.Warnings(), ElementsAre("Failed to parse broken", "Failed to parse shape", "Failed to parse none"));
  EXPECT_EQ(prefs->GetString("broken"), "[1,2,{");
}

TEST_F(ServicesTest, APersistedPropertyLoadsSilentlyAndStoresEveryAssignment) {
  BindableProperty<int> level{1};
  BindableProperty<std::vector<int>> unlocked;
  prefs->SetString("Unlocked", "[5]");
  unlocked.Register(&counter, &Counter::Count);
  prefs->Persist(level, "Level");
  prefs->Persist(unlocked, "Unlocked");
  EXPECT_EQ(counter.calls, 0);
  // Binding a property whose key is absent writes nothing; the first assignment does.
  EXPECT_FALSE(Store().HasKey("Level"));

  level.SetValue(level.Value() + 1);
  unlocked.Edit().push_back(6);
  // The element is added after Edit has returned, so this call is what gets the changed list
  // stored.
  unlocked.ForceNotify();
  EXPECT_EQ(Store().GetInt("Level", 0), 2);
  EXPECT_EQ(Store().GetString("Unlocked", ""), "[5,6]");
}

TEST_F(ServicesTest, OnlyLoadingReportsAMissingAsset) {
  Catalogue::Current().Register("Dot", [] { return Draft{"Dot"}; });
  EXPECT_FALSE(assets->TryLoad<Sprite>("Dot"));
  const auto loading = assets->LoadTemplateAsync("Dot");
  Frames();
  EXPECT_EQ(Instantiate(loading.Result()).Name(), "Dot");

  // Declared just ahead of the one call that reports a failure: TryLoad gives an empty result
  // quietly for an asset of another type.
  ExpectFailures(1);
  EXPECT_FALSE(assets->LoadTemplate("Nowhere"));
}

TEST_F(ServicesTest, TheTickerFollowsGameTimeAndTicksOnceOnReturning) {
  ticker->RegisterAndInvoke(&counter, &Counter::Count);
  EXPECT_EQ(counter.calls, 1);
  Seconds(2.5);
  // One immediate call and three ticks within 2.5 seconds, which fits ticks at about 0, 1 and 2
  // seconds.
  EXPECT_EQ(counter.calls, 4);

  Time::SetScale(0);
  Seconds(2);
  Pause();
  Resume();
  // Two seconds at scale 0 bring no tick; the single extra call comes from pausing and resuming.
  EXPECT_EQ(counter.calls, 5);

  Time::SetScale(1);
  ticker->Unregister(&counter, &Counter::Count);
  Seconds(2);
  EXPECT_EQ(counter.calls, 5);
}

TEST_F(ServicesTest, AFailingHandlerDoesNotStopTheTicker) {
  ExpectFailures(1);
  ticker->RegisterAndInvoke(&counter, [&] {
    // The immediate call makes the count 1, the first tick makes it 2 and throws, and the next
    // tick must still arrive to make it 3.
    if (++counter.calls == 2) throw std::runtime_error("A countdown failed");
  });
  Seconds(1.5);
  EXPECT_EQ(counter.calls, 3);
}

TEST_F(ServicesTest, LeavingSavesOnceWhicheverNoticeComesFirst) {
  GetService<IAutoSaveService>().RegisterAutoSave(&counter, &Counter::Count);
  Scene& scene = Scene::Current();
  scene.NotifyPause(true);
  scene.NotifyFocus(false);
  // Losing focus after the pause notice belongs to the same departure and must not save again.
  // Coming back arms the next save.
  EXPECT_EQ(counter.calls, 1);
  scene.NotifyPause(false);
  scene.NotifyFocus(true);

  scene.NotifyFocus(false);
  scene.NotifyFocus(true);
  EXPECT_EQ(counter.calls, 2);
  Pause();
  EXPECT_EQ(counter.calls, 3);
}

TEST_F(ServicesTest, AChangeOfTheSafeAreaIsAnnouncedOnce) {
  GetService<IScreenService>().ScreenChangeEvent().Add(&counter, &Counter::Count);
  Frames(2);
  // The size at the start is not announced as a change.
  EXPECT_EQ(counter.calls, 0);
  device.Window().Resize({1080, 1920}, {.size = {1080, 1800}});
  Frames(3);
  EXPECT_EQ(counter.calls, 1);
}

struct Wallet : SerializedData<Wallet> {
  void OnLoadEnd() override { loaded = true; }
  // The loaded flag is left out, so it is not stored and shows whether OnLoadEnd ran on this
  // object.
  void JsonFields(auto& json) { json("coins", coins)("gems", gems); }

  int coins = 10;
  int gems = 0;
  bool loaded = false;
};

struct DataManager : AbstractDataManager {
  IPrefs& Prefs() override { return prefs; }

  DefaultPrefs prefs;
};

TEST_F(ServicesTest, AnUnreadableRecordStartsAfreshAndIsSavedOnLeaving) {
  // The coins are valid but the gems are not, and the record is dropped as a whole: coins return
  // to 10, not 99.
  Store().SetString("Wallet", R"({"coins":99,"gems":"many"})");
  DataManager manager;
  manager.RegisterData<Wallet>(true);
  EXPECT_TRUE(log.Contains("LoadData: "));
  const auto wallet = manager.GetData<Wallet>();
  EXPECT_TRUE(wallet->loaded);

  wallet->gems = 1;
  Pause();
  EXPECT_EQ(Store().GetString("Wallet", ""), R"({"coins":10,"gems":1})");
  wallet->gems = 2;
  wallet->Save();
  EXPECT_EQ(manager.LoadData<Wallet>()->gems, 2);
}

TEST_F(ServicesTest, ARecordIsRegisteredOnceAndBeforeItIsSaved) {
  DataManager manager;
  // Besides throwing, this logs the first of the two errors expected at the end.
  EXPECT_THROW(manager.SaveData<Wallet>(), std::logic_error);
  manager.RegisterData<Wallet>(false);
  const auto replacement = std::make_shared<Wallet>();
  manager.SetData(replacement);
  // Registering again logs an error and keeps the object set just before; neither step writes to
  // the store.
  manager.RegisterData<Wallet>(false);

  EXPECT_EQ(manager.GetData<Wallet>(), replacement);
  EXPECT_FALSE(Store().HasKey("Wallet"));
  EXPECT_THAT(log.Errors(), ElementsAre("Data Wallet not found", "Data Wallet already registered"));
}

}  // namespace
}  // namespace radever
