/*
 * Fetches from a small server on a thread of its own and from local files, polling each request
 * until it answers. The fixture's routes include a slow answer, one cut short and a redirect to a
 * file, so that failures can be provoked without a network.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include <thread>

#include "platform/desktop/CurlHttp.h"
#include "support/TempFolder.h"

namespace radever::platform {
namespace {

using namespace std::chrono_literals;
using httplib::Request;
using httplib::Response;

struct HttpTest : testing::Test {
  HttpTest() {
    // Keeps a proxy set in the environment from receiving the local requests.
    setenv("no_proxy", "127.0.0.1", 1);
    server.Get("/a//b",
               [](const Request&, Response& out) { out.set_content(std::string(1'000'000, 'x'), "text/plain"); });
    server.Get("/slow", [](const Request&, Response&) { std::this_thread::sleep_for(300ms); });
    server.Get("/local", [this](const Request&, Response& out) { out.set_redirect(fileUrl); });
    // Announces 100 bytes, sends 4, and then gives up when asked for the rest.
    server.Get("/cut", [](const Request&, Response& out) {
      out.set_content_provider(100, "text/plain", [](size_t offset, size_t, httplib::DataSink& sink) {
        return offset == 0 && sink.write("half", 4);
      });
    });
    // The system picks a free port, and binding before the thread starts makes it known here.
    base = fmt::format("http://127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"));
    listener = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }

  ~HttpTest() override {
    // Has to come before the join, since the thread runs until the server stops.
    server.stop();
    listener.join();
  }

  // Sets no deadline of its own, so it relies on each request answering in the end.
  HttpResponse Fetch(const std::string& url, HttpLimits limits = {}) {
    for (const auto request = http.Get(url, limits);; std::this_thread::sleep_for(1ms)) {
      if (auto response = request->Poll()) return *std::move(response);
    }
  }

  TempFolder folder;
  // Uses the folder, which must therefore be declared first.
  std::string fileUrl = "file://" + folder.Write("map.json", "{}").string();
  httplib::Server server;
  std::thread listener;
  std::string base;
  CurlHttp http{""};
};

TEST_F(HttpTest, FetchesFromAServerAndFromAFile) {
  EXPECT_EQ(Fetch(base + "/a//b").body.size(), 1'000'000u);
  EXPECT_EQ(Fetch(fileUrl).body, "{}");
}

TEST_F(HttpTest, NothingButAWholeAnswerIsASuccess) {
  // Each case misses by one thing: the timeout of 50 ms meets a 300 ms answer, the size limit is
  // one byte under the body, and the redirect leads to a file that can be fetched when asked for
  // directly.
  const std::pair<std::string, HttpLimits> cases[] = {
      {base + "/absent", {}},  {base + "/cut", {}},  {base + "/slow", {.timeout = 50ms}},     {base + "/local", {}},
      {fileUrl + ".gone", {}}, {"ftp://host/a", {}}, {base + "/a//b", {.maxBytes = 999'999}}, {"", {}},
  };
  for (const auto& [url, limits] : cases) {
    const HttpResponse response = Fetch(url, limits);
    EXPECT_FALSE(response.Succeeded()) << url;
    // Bytes that did arrive, such as "half", must not be handed on.
    EXPECT_TRUE(response.body.empty()) << url;
  }
}

TEST_F(HttpTest, DownloadsAskedForWhileCurlOpensEachGetTheirOwnAnswer) {
  http.Get(base + "/a//b", {});  // Given up before the library is open.
  const auto fromServer = http.Get(base + "/a//b", {});
  const auto fromFile = http.Get(fileUrl, {});
  std::optional<HttpResponse> server, file;
  for (; !server || !file; std::this_thread::sleep_for(1ms)) {
    // An answer is given out once, so a request that has delivered is not polled again.
    if (!server) server = fromServer->Poll();
    if (!file) file = fromFile->Poll();
  }
  EXPECT_EQ(server->body.size(), 1'000'000u);
  EXPECT_EQ(file->body, "{}");

  // Settled, a run without a display finds a file's download done at its first poll, as it did before.
  CurlHttp settled{""};
  const auto request = settled.Get(fileUrl, {});
  // After this a single poll has to suffice, with no waiting loop.
  settled.Settle();
  const std::optional<HttpResponse> response = request->Poll();
  ASSERT_TRUE(response.has_value());
  EXPECT_EQ(response->body, "{}");

  CurlHttp gone{""};
  gone.Get(fileUrl, {});  // Gone with the library still opening.
}

TEST(HttpWithoutCurlTest, EveryDownloadFailsAndSaysWhy) {
  // One that is not there, and one that is there but is no libcurl.
  for (const std::string library : {"libcurl-absent.so.4", "libz.so.1"}) {
    CurlHttp http{"", library};
    for (const std::string url : {"file:///", "http://127.0.0.1:1/"}) {
      const auto request = http.Get(url, {});
      std::optional<HttpResponse> response;
      // Gives up after 5,000 polls at least 1 ms apart, so a download that never answers fails the
      // test instead of hanging it.
      for (int poll = 0; poll < 5'000 && !response; ++poll, std::this_thread::sleep_for(1ms))
        response = request->Poll();
      ASSERT_TRUE(response.has_value()) << library << " " << url;
      EXPECT_FALSE(response->Succeeded()) << library << " " << url;
      EXPECT_THAT(response->error, testing::HasSubstr(library)) << library << " " << url;
      // The failure too is reported once and not repeated.
      EXPECT_FALSE(request->Poll().has_value()) << library << " " << url;
    }
  }
}

}  // namespace
}  // namespace radever::platform
