/*
 * Builds the Java objects that the game's calls into Android meet on the desktop, out of lambdas
 * and constants keyed by member name. DefineAndroidClasses registers the classes that are reached
 * by name, then assembles an activity through which the resources, the vibrator and the views are
 * reached. Handlers log, answer fixed values, make further objects, or pass the call on to the
 * window or the bridge's UI thread. Locale::Parse splits a system locale name into the language
 * and country that these objects report.
 */
#include "platform/desktop/AndroidClasses.h"

#include "platform/Log.h"
#include "platform/desktop/DesktopJava.h"
#include "platform/desktop/DesktopWindow.h"

namespace radever::platform {
namespace {

constexpr auto Answer = DesktopJava::Answer;
const JavaValue Void;

// The object is also returned, so that the configuration in MakeResources carries the same locale
// that `getDefault` answers.
JavaObject DefineLocale(DesktopJava& java, const Locale& locale) {
  const JavaObject current =
      java.MakeObject("java.util.Locale",
                      {.methods = {{"getLanguage", Answer(locale.language)}, {"getCountry", Answer(locale.country)}}});
  java.DefineClass("java.util.Locale", {.methods = {{"getDefault", Answer(current)}}});
  return current;
}

void DefineToast(DesktopJava& java) {
  const auto makeText = [&java](const JavaArgs& args) {
    // The text is argument 1, after the context. The lambda keeps it because `show` is called
    // later, with arguments of its own.
    const auto show = [text = Argument<std::string>(args, 1)](const JavaArgs&) {
      Log::Info("The system shows the toast \"{}\"", text);
      return Void;
    };
    return java.MakeObject("android.widget.Toast", {.methods = {{"show", show}}});
  };
  java.DefineClass("android.widget.Toast", {.methods = {{"makeText", makeText}}, .fields = {{"LENGTH_LONG", 1}}});
}

// Android's setters answer the intent itself; the game chains none of them.
void DefineIntent(DesktopJava& java) {
  const auto construct = [&java](const JavaArgs&) {
    // Argument 0, the extra's key, is ignored. The text is logged here, as `startActivity` does
    // nothing with the intent.
    const auto putExtra = [](const JavaArgs& args) {
      Log::Info("The system is given \"{}\" to share", Argument<std::string>(args, 1));
      return Void;
    };
    return java.MakeObject("android.content.Intent",
                           {.methods = {{"setAction", Answer({})}, {"setType", Answer({})}, {"putExtra", putExtra}}});
  };
  const auto createChooser = [](const JavaArgs& args) { return Argument<JavaObject>(args, 0); };
  java.DefineClass(
      "android.content.Intent",
      {.methods = {{DesktopJava::Constructor, construct}, {"createChooser", createChooser}},
       .fields = {{"ACTION_SEND", "android.intent.action.SEND"}, {"EXTRA_TEXT", "android.intent.extra.TEXT"}}});
}

void DefineViews(DesktopJava& java) {
  const auto makeRect = [&java](const JavaArgs& args) {
    DesktopJava::Members sides;
    // The arguments are taken in the order of these names: Rect(0, 10, 200, 50) gets top 10 and
    // right 200.
    for (std::size_t index = 0; const char* side : {"left", "top", "right", "bottom"}) {
      sides.fields[side] = Argument<int>(args, index++);
    }
    return java.MakeObject("android.graphics.Rect", sides);
  };
  java.DefineClass("android.graphics.Rect", {.methods = {{DesktopJava::Constructor, makeRect}}});
  java.DefineClass("android.view.View", {.fields = {{"VISIBLE", 0}, {"INVISIBLE", 4}}});
  java.DefineClass("android.R$id", {.fields = {{"content", 1}}});
}

// Maps are only ever handed to stand-ins that report nothing.
void DefineHashMap(DesktopJava& java) {
  // One map serves every construction, which works because `put` stores nothing.
  const JavaObject map = java.MakeObject("java.util.HashMap", {.methods = {{"put", Answer({})}}});
  java.DefineClass("java.util.HashMap", {.methods = {{DesktopJava::Constructor, Answer(map)}}});
}

JavaObject MakeResources(DesktopJava& java, const JavaObject& locale) {
  const JavaObject configuration =
      java.MakeObject("android.content.res.Configuration", {.fields = {{"locale", locale}}});
  return java.MakeObject("android.content.res.Resources", {.methods = {{"getConfiguration", Answer(configuration)}}});
}

JavaObject MakeVibrator(DesktopJava& java, DesktopWindow& window) {
  const auto vibrate = [&window](const JavaArgs& args) {
    window.Rumble(std::chrono::milliseconds{Argument<std::int64_t>(args, 0)});
    return Void;
  };
  return java.MakeObject("android.os.Vibrator", {.methods = {{"vibrate", vibrate}}});
}

JavaObject MakeActivity(DesktopJava& java, const JavaObject& resources, const JavaObject& vibrator) {
  const auto runOnUiThread = [&java](const JavaArgs& args) {
    // The posted lambda holds the task itself, since `args` belongs to a call that may be over
    // when it runs.
    java.Post(DesktopJava::UiThread, [task = Argument<JavaObject>(args, 0)] { task.Call("run"); });
    return Void;
  };
  // A service other than the vibrator comes back as an empty object.
  const auto getSystemService = [vibrator](const JavaArgs& args) {
    return Argument<std::string>(args, 0) == "vibrator" ? vibrator : JavaObject();
  };
  return java.MakeObject("android.app.Activity",
                         {.methods = {
                              {"runOnUiThread", runOnUiThread},
                              {"getSystemService", getSystemService},
                              {"getResources", Answer(resources)},
                              {"getApplicationContext", Answer(java.MakeObject("android.content.Context", {}))},
                              {"findViewById", Answer(java.MakeObject("android.view.ViewGroup", {}))},
                              {"startActivity", Answer({})},
                              {"moveTaskToBack", Answer(false)},
                          }});
}

}  // namespace

// The encoding and modifier are cut off first, so "C.UTF-8" is recognised as "C" and gives "en"
// and "US". "de_DE.UTF-8" becomes "de_DE", splits at 2 and gives "de" and "DE"; a bare "de" leaves
// the country empty.
Locale Locale::Parse(std::string_view name) {
  name = name.substr(0, name.find_first_of(".@"));
  if (name.empty() || name == "C" || name == "POSIX") return {"en", "US"};
  const std::size_t split = name.find_first_of("_-");
  return {std::string(name.substr(0, split)), split == name.npos ? "" : std::string(name.substr(split + 1))};
}

// Handlers capture the bridge and the window by reference, so both must outlive any call to them.
void DefineAndroidClasses(DesktopJava& java, DesktopWindow& window, const Locale& locale) {
  DefineToast(java);
  DefineIntent(java);
  DefineViews(java);
  DefineHashMap(java);
  const JavaObject resources = MakeResources(java, DefineLocale(java, locale));
  java.SetCurrentActivity(MakeActivity(java, resources, MakeVibrator(java, window)));
}

}  // namespace radever::platform
