#pragma once

#include "common/AssetKey.h"
#include "platform/data/DataAsset.h"

namespace sw {

// One scene the game loads, with the music that plays in it.
class GameSceneSO : public DataAsset {
public:
    AssetReferenceScene sceneReference;
    SoundEvent sceneMusic;  // started once the scene is active

protected:
    void Validate(const DataCheck& check) const override;
};
BOOST_DESCRIBE_STRUCT(GameSceneSO, (DataAsset), (sceneReference, sceneMusic))

// A level's scene under water, shallow or deep.
class UnderwaterGameSceneSO : public GameSceneSO {};
BOOST_DESCRIBE_STRUCT(UnderwaterGameSceneSO, (GameSceneSO), ())

// The day scene of a map's level, which names the level's other scenes: night, and under water shallow and deep.
class LevelGameSceneSO : public GameSceneSO {
public:
    std::string sceneReferenceAddressableKey;  // the same scene by its download key, for size queries
    DataRef<GameSceneSO> nightGameScene;
    DataRef<UnderwaterGameSceneSO> shallowWaterGameSceneSO;
    DataRef<UnderwaterGameSceneSO> deepWaterGameSceneSO;

protected:
    void Validate(const DataCheck& check) const override;
};
BOOST_DESCRIBE_STRUCT(LevelGameSceneSO, (GameSceneSO),
                      (sceneReferenceAddressableKey, nightGameScene, shallowWaterGameSceneSO, deepWaterGameSceneSO))

}  // namespace sw
