#include "content/Content.h"

#include "content/boats/BoatContent.h"
#include "content/boot/StartupScene.h"
#include "content/chests/ChestsContent.h"
#include "content/competitions/CompetitionsContent.h"
#include "content/equipment/EquipmentContent.h"
#include "content/fasttap/FastTapContent.h"
#include "content/fight/FightContent.h"
#include "content/fishing/FishingContent.h"
#include "content/hud/HudContent.h"
#include "content/level/LevelBuilder.h"
#include "content/menu/MenuContent.h"
#include "content/models/Models.h"
#include "content/progress/ProgressContent.h"
#include "content/screens/FlowScreens.h"
#include "content/shop/ShopContent.h"
#include "content/showcase/EngineShowcase.h"
#include "content/social/SocialContent.h"
#include "content/sound/GameSounds.h"
#include "content/underwater/UnderwaterContent.h"
#include "content/worldmap/WorldMapContent.h"

namespace sw::content {

void RegisterAll() {
    // Sounds belong to the audio system of the running game, which a process may start more than once.
    sound::RegisterSounds();
    static bool registered = false;
    if (registered) return;
    registered = true;
    RegisterEngineShowcase();
    RegisterStartup();
    LevelBuilder::RegisterAll();
    // The parts of every level, in the order they furnish it.
    RegisterModels();  // the angler's arms first: the fishing rig ties its line to their rod
    RegisterFishingContent();
    RegisterFightContent();
    RegisterUnderwaterContent();
    RegisterFastTapContent();
    RegisterFlowScreens();
    RegisterHudContent();
    RegisterEquipmentContent();
    RegisterBoatContent();
    RegisterMenuContent();
    RegisterWorldMapContent();
    RegisterChestsContent();
    RegisterProgressContent();
    RegisterShopContent();
    RegisterSocialContent();
    RegisterCompetitionsContent();
}

void ConnectServices() { LevelBuilder::ConnectDownloads(); }

AssetReferenceScene FirstScene() { return kStartupScene; }

}  // namespace sw::content
