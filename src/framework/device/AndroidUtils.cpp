/*
 * Reaches Android's Java classes through the bridge to read the locale, share text, show a toast
 * and vibrate. Language detection lowers the locale's codes, looks them up in a fixed table and
 * returns the engine's value for them. The other functions build the Java objects they need on
 * each call and keep nothing between calls.
 */
#include "framework/device/AndroidUtils.h"

#include <algorithm>
#include <cctype>

#include "engine/Engine.h"
#include "platform/Java.h"
#include "platform/Log.h"

namespace radever::AndroidUtils {
namespace {

using platform::JavaObject;
using enum radever::SystemLanguage;

// Holds views, not strings: the table's point to literals, but FindLanguage may return one whose
// code points into the caller's string, which must outlive it.
struct Language {
  std::string_view code;
  radever::SystemLanguage value;
  std::string_view name;
};

// Two codes may share a value: "id" and its older form "in" are both Indonesian, "nb" and "nn"
// both Norwegian. The search takes the first match, so a code should stand here once.
constexpr Language Languages[] = {
    {"af", Afrikaans, "Afrikaans"},
    {"ar", Arabic, "Arabic"},
    {"be", Belarusian, "Belarusian"},
    {"bg", Bulgarian, "Bulgarian"},
    {"bn", Bengali, "Bengali"},
    {"ca", Catalan, "Catalan"},
    {"cs", Czech, "Czech"},
    {"da", Danish, "Danish"},
    {"de", German, "German"},
    {"el", Greek, "Greek"},
    {"en", English, "English"},
    {"es", Spanish, "Spanish"},
    {"et", Estonian, "Estonian"},
    {"eu", Basque, "Basque"},
    {"fi", Finnish, "Finnish"},
    {"fo", Faroese, "Faroese"},
    {"fr", French, "French"},
    {"he", Hebrew, "Hebrew"},
    {"hi", Hindi, "Hindi"},
    {"hr", Croatian, "Croatian"},
    {"hu", Hungarian, "Hungarian"},
    {"id", Indonesian, "Indonesian"},
    {"in", Indonesian, "Indonesian"},
    {"is", Icelandic, "Icelandic"},
    {"it", Italian, "Italian"},
    {"ja", Japanese, "Japanese"},
    {"ko", Korean, "Korean"},
    {"lt", Lithuanian, "Lithuanian"},
    {"lv", Latvian, "Latvian"},
    {"mr", Marathi, "Marathi"},
    {"ms", Malay, "Malay"},
    {"nb", Norwegian, "Norwegian"},
    {"nl", Dutch, "Dutch"},
    {"nn", Norwegian, "Norwegian"},
    {"pa", Punjabi, "Punjabi"},
    {"pl", Polish, "Polish"},
    {"pt", Portuguese, "Portuguese"},
    {"ro", Romanian, "Romanian"},
    {"ru", Russian, "Russian"},
    {"sk", Slovak, "Slovak"},
    {"sl", Slovenian, "Slovenian"},
    {"sr", SerboCroatian, "SerboCroatian"},
    {"sv", Swedish, "Swedish"},
    {"ta", Tamil, "Tamil"},
    {"te", Telugu, "Telugu"},
    {"th", Thai, "Thai"},
    {"tr", Turkish, "Turkish"},
    {"uk", Ukrainian, "Ukrainian"},
    {"ur", Urdu, "Urdu"},
    {"vi", Vietnamese, "Vietnamese"},
    {"zh", ChineseSimplified, "ChineseSimplified"},
};

// Expects both arguments in lower case. "zh" with "tw" gives ChineseTraditional, "zh" with "cn"
// falls through to the table's ChineseSimplified, and a code that is not listed gives Unknown.
Language FindLanguage(std::string_view code, std::string_view country) {
  if (code == "zh" && (country == "hk" || country == "tw")) return {code, ChineseTraditional, "ChineseTraditional"};
  const auto* const found = std::ranges::find(Languages, code, &Language::code);
  return found != std::end(Languages) ? *found : Language{code, Unknown, "Unknown"};
}

platform::Java& Java() { return CurrentDevice().Java(); }

std::string AskDefaultLocale(std::string_view method) {
  auto code = Java().Class("java.util.Locale").Call<JavaObject>("getDefault").Call<std::string>(method);
  // Java gives countries in upper case, such as "TW", while FindLanguage compares with "tw". The
  // cast matters because tolower is undefined for a negative char.
  for (char& letter : code) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return code;
}

}  // namespace

radever::SystemLanguage SystemLanguage() {
  const std::string code = AskDefaultLocale("getLanguage");
  const std::string country = AskDefaultLocale("getCountry");
  const Language language = FindLanguage(code, country);
  Log::Info("SystemLanguage:{}-{}-{}", code, country, language.name);
  return language.value;
}

void NativeShare(const std::string& text) {
  const JavaObject intentClass = Java().Class("android.content.Intent");
  const JavaObject intent = Java().New("android.content.Intent");
  intent.Call("setAction", intentClass.Get<std::string>("ACTION_SEND"));
  intent.Call("putExtra", intentClass.Get<std::string>("EXTRA_TEXT"), text);
  // Android uses the type to find the apps that can receive the intent.
  intent.Call("setType", "text/plain");
  // The chooser wraps the intent in another one, so the user picks the app that receives the text.
  Java().CurrentActivity().Call("startActivity", intentClass.Call<JavaObject>("createChooser", intent, "Share with"));
}

void Toast(const std::string& text) {
  const JavaObject toastClass = Java().Class("android.widget.Toast");
  const auto context = Java().CurrentActivity().Call<JavaObject>("getApplicationContext");
  // The captures are copies because the lambda can run after this function has returned, when a
  // reference to the text might dangle.
  Java().RunOnUiThread([toastClass, context, text] {
    toastClass.Call<JavaObject>("makeText", context, text, toastClass.Get<int>("LENGTH_LONG")).Call("show");
  });
}

std::string GetCountry() {
  const auto resources = Java().CurrentActivity().Call<JavaObject>("getResources");
  // Reads the locale of the app's resources, not the default locale that SystemLanguage asks for,
  // and keeps the case of the code.
  const auto locale = resources.Call<JavaObject>("getConfiguration").Get<JavaObject>("locale");
  auto country = locale.Call<std::string>("getCountry");
  Log::Info("country:{}", country);
  return country;
}

// The duration is in milliseconds, as Android's Vibrator takes it, and the effect has no
// influence. Android demands the VIBRATE permission for this call.
void Vibrate(std::int64_t duration, int /*effectID*/) {
  Java().CurrentActivity().Call<JavaObject>("getSystemService", "vibrator").Call("vibrate", duration);
}

}  // namespace radever::AndroidUtils
