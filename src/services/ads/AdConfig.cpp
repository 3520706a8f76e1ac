/*
 * Fills an ad configuration from the device's settings and writes it out as JSON text in two
 * forms. The helpers nest: Source describes one network's ad, Sources pairs two of them, Entry
 * puts a name on a format, and Document wraps all the formats. Both forms share these helpers;
 * they differ in that one follows the switches and the other does not.
 */
#include "services/ads/AdConfig.h"

#include "engine/Engine.h"
#include "framework/json/Json.h"

namespace radever {
namespace {

using Members = Json::Object;

Json::Member Priority() { return {"type", Json{"priority"}}; }
Json::Member Portrait() { return {"_orient", Json{std::int64_t{1}}}; }

// The extra members follow type and id, in their given order.
Json Source(const char* type, const std::string& id, const Members& more = {}) {
  Members members{{"type", Json{type}}, {"id", Json{id}}};
  members.insert(members.end(), more.begin(), more.end());
  return Json{std::move(members)};
}

/// Mediation is asked first, then the network directly.
Json::Member Sources(const std::string& mediationId, const std::string& unitId, const Members& more = {}) {
  // The settings hold unit ids without their common prefix, so 12/34 goes out as ca-app-pub-12/34.
  // The extra members are put into both sources.
  return {"ad", Json{Json::Array{Source("max", mediationId, more), Source("google", "ca-app-pub-" + unitId, more)}}};
}

Json::Member Entry(const char* name, Members members) { return {name, Json{std::move(members)}}; }

Json::Member HeaderBidding(const AdConfig& config) {
  // The SDK reads the banner's slot under this very spelling.
  const Members slots{{"type", Json{"max_aps"}},
                      {"appid", Json{config.amazonId}},
                      {"banenrad", Json{config.amazonBannerId}},
                      {"leaderad", Json{config.amazonLeaderId}},
                      {"interad", Json{config.amazonInterId}},
                      {"rewardad", Json{config.amazonRewardId}}};
  return {"_config", Json{Json::Array{Json{slots}}}};
}

// The name ad occurs at two levels: here it holds the formats, and inside a format it holds the
// list of sources.
std::string Document(Members formats) { return Json{Members{Entry("ad", std::move(formats))}}.Dump(); }

}  // namespace

AdConfig AdConfig::FromSettings() {
  const auto id = [](std::string_view name) { return CurrentDevice().Setting(name); };
  // Designated initializers have to keep the order in which the header declares the fields. The
  // cool-down is left at 0 for the caller to set.
  return {.reward = true,
          .inter = true,
          .banner = true,
          .native = true,
          .open = true,
          .bannerId = id("adBannerUnitId"),
          .rewardId = id("adRewardUnitId"),
          .interId = id("adInterUnitId"),
          .nativeId = id("adNativeMediationId"),
          .openId = id("adOpenUnitId"),
          .maxBannerId = id("adBannerMediationId"),
          .maxRewardId = id("adRewardMediationId"),
          .maxInterId = id("adInterMediationId"),
          .maxOpenId = id("adOpenMediationId"),
          .useAmazon = true,
          .amazonId = id("adBiddingAppId"),
          .amazonBannerId = id("adBiddingBannerId"),
          .amazonRewardId = id("adBiddingRewardId"),
          .amazonInterId = id("adBiddingInterId"),
          .amazonLeaderId = id("adBiddingLeaderId")};
}

std::string AdConfig::LocalConfig() const {
  return Document({Entry("banner", {Priority(), Sources(maxBannerId, bannerId, {{"valid", Json{"30"}}})}),
                   Entry("inter", {Priority(), Sources(maxInterId, interId)}),
                   Entry("_rewarded", {Priority(), Sources(maxRewardId, rewardId)}),
                   Entry("open", {Priority(), Sources(maxOpenId, openId)}), HeaderBidding(*this)});
}

std::string AdConfig::SwitchedLocalConfig() const {
  Members formats;
  if (banner) formats.push_back(Entry("banner", {Priority(), Portrait(), Sources(maxBannerId, bannerId)}));
  if (inter) formats.push_back(Entry("inter", {Priority(), Sources(maxInterId, interId), Portrait()}));
  if (reward) formats.push_back(Entry("_rewarded", {Priority(), Sources(maxRewardId, rewardId), Portrait()}));
  // Native ads have a mediation id only, so the list is built here with one source; Sources would
  // add a second.
  if (native) formats.push_back(Entry("native", {Priority(), {"ad", Json{Json::Array{Source("max", nativeId)}}}}));
  if (open) formats.push_back(Entry("open", {Priority(), Sources(maxOpenId, openId)}));
  if (useAmazon) formats.push_back(HeaderBidding(*this));
  return Document(std::move(formats));
}

}  // namespace radever
