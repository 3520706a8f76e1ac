#include "app/App.h"
#include "platform/desktop/WindowedDevice.h"

namespace radever {
namespace {

void Play(const platform::Options& options) {
  platform::WindowedDevice device(options);
  App app(device);
  while (!app.Engine().HasQuit()) {
    const bool drew = app.Engine().Frame(device.AwaitFrame());
    // A covered game is paused and draws nothing by itself, but what covers it moves on.
    const bool covered = device.Window().IsCovered() && !device.Window().IsPaused();
    if (covered) app.Engine().Draw();
    if (drew || covered) device.Window().Present();
  }
}

}  // namespace
}  // namespace radever

int main(int argc, char** argv) {
  return radever::platform::RunProgram(radever::platform::Program::Game, argc, argv, radever::Play);
}
