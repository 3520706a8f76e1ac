#pragma once

#include <utility>

#include "platform/Reviews.h"
#include "platform/desktop/DesktopJava.h"

namespace radever::platform {

/// A desktop has no app store, so the review flow reports an error, unless a test clears it.
class StandInReviews final : public Reviews {
 public:
  explicit StandInReviews(DesktopJava& java) : java(java) {}

  void Request(std::function<void(Answer)> done) override { Reply(std::move(done), requestError); }
  void Launch(Info, std::function<void(Answer)> done) override { Reply(std::move(done), launchError); }

  std::string requestError = "StoreNotFound";
  std::string launchError = "StoreNotFound";

 private:
  void Reply(std::function<void(Answer)> done, std::string error) {
    java.Post("reviews", [done = std::move(done), error = std::move(error)] { done({.error = error}); });
  }

  DesktopJava& java;
};

}  // namespace radever::platform
