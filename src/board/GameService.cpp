/*
 * Loads the "Game" template through the asset service and instantiates it at start.
 */
#include "board/GameService.h"

#include "engine/scene/Draft.h"
#include "framework/assets/IAssetService.h"

namespace radever {

void GameService::Start() { Instantiate(GetService<IAssetService>().LoadTemplate("Game")); }

}  // namespace radever
