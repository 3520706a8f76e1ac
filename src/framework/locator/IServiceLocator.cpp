/*
 * Creates each command at its first send and reuses it afterwards, hands out the global locator,
 * and words the errors for missing or duplicate services.
 */
#include "framework/locator/IServiceLocator.h"

#include <fmt/format.h>

#include "framework/locator/Command.h"

namespace radever {

class Entity;

ServiceNotFoundException::ServiceNotFoundException(TypeKey interface)
    : std::logic_error(fmt::format("Service {} not found", interface->name)) {}

ServiceAlreadyExistsException::ServiceAlreadyExistsException(TypeKey interface)
    : std::logic_error(fmt::format("Service {} already exists", interface->name)) {}

CommandTable::CommandTable() = default;
CommandTable::~CommandTable() = default;

ICommand& CommandTable::Obtain(TypeKey type, Factory create, IServiceLocator& locator) {
  if (const auto found = commands.find(type); found != commands.end()) return *found->second;
  // Filed before Init, so that a failing Init is not run again.
  ICommand& command = *commands.emplace(type, create()).first->second;
  // Until this call the command uses the global locator, so it must come before Init.
  command.SetLocator(locator);
  command.Init();
  return command;
}

// The exchange empties the table before the old commands are destroyed, so their destructors never
// run while it is being cleared.
void CommandTable::Clear() { std::exchange(commands, {}); }

IServiceLocator& IServiceLocator::Global() {
  // Install sets the pointer before BringUp, so services can already call this from their Init.
  if (!locator) ThrowNotInitialized(FullTypeName<Entity>());
  return *locator;
}

void IServiceLocator::ThrowNotInitialized(std::string_view locatorType) {
  throw std::logic_error(fmt::format("{} is not initialized", locatorType));
}

}  // namespace radever
