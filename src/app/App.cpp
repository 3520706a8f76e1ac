#include "app/App.h"

#include "app/Entity.h"
#include "app/Splash.h"
#include "platform/Java.h"

namespace radever {

App::App(platform::Device& device) : engine(device) {
  try {
    Instantiate(SplashLayout());
    // The splash's creation hook has logged why.
    if (!Entity::I().IsInitialized()) throw std::runtime_error("The game could not start; the log says what failed");
  } catch (...) {
    TakeDown();
    throw;
  }
}

App::~App() { TakeDown(); }

// Users go before what they use: Java's threads call into the scene and the services, and the scene uses the services.
void App::TakeDown() {
  engine.Device().Java().Disconnect();
  engine.Shutdown();
  Entity::Reset();
}

}  // namespace radever
