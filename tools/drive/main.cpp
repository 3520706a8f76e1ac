#include <csignal>
#include <iostream>

#include "app/App.h"
#include "drive/Driver.h"
#include "drive/Protocol.h"

namespace radever {
namespace {

void Drive(const platform::Options& options) {
  platform::HeadlessDevice device(options);
  App app(device);
  Driver driver(device, app.Engine());
  for (std::string line; !driver.HasQuit() && std::getline(std::cin, line);) {
    // A script waits for each answer before it sends its next line.
    std::cout << Answer(driver, line) << '\n' << std::flush;
  }
  driver.Close();
}

}  // namespace
}  // namespace radever

int main(int argc, char** argv) {
  // A script that stops reading must not cost the running game its save.
  std::signal(SIGPIPE, SIG_IGN);
  return radever::platform::RunProgram(radever::platform::Program::Driver, argc, argv, radever::Drive);
}
