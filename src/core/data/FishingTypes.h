#pragma once

#include <cstdint>

#include <boost/describe.hpp>

// The small enumerations that the fishing data, the fishing loop and the screens share. Data files may write them by
// name or by number; saved records keep the numbers.
namespace sw {

// Where one fishing attempt is. Each stage sets the next state itself; the listeners of the hub follow.
enum class FishingState : std::int32_t {
    Idle = 0,                  // standing, ready to cast
    Walking = 1,               // walking on foot
    Boating = 2,               // driving a boat
    CastingCheck = 3,          // the cast skill bar runs (a rod with a bonus)
    Casting = 4,               // the line flies; fish and weight are drawn, the equipment wears
    Floating = 5,              // coarse method: the float lies on the water
    Spinning = 6,              // spin method: the underwater stage
    Towing = 7,                // the fish is hooked
    WinPanel = 8,              // catch panel, fish hanging
    TowingFail = 9,            // the fish was lost
    FastTap = 10,              // the fast-tap interlude inside towing
    WinPanelHoldInHands = 11,  // catch panel, fish held in hands
};
BOOST_DESCRIBE_ENUM(FishingState, Idle, Walking, Boating, CastingCheck, Casting, Floating, Spinning, Towing, WinPanel,
                    TowingFail, FastTap, WinPanelHoldInHands)

enum class FishingMethod : std::int32_t { Coarse = 0, Spin = 1 };
BOOST_DESCRIBE_ENUM(FishingMethod, Coarse, Spin)

// How far the rod bends: from the fish's weight against the rod's maximum.
enum class RodActionType : std::int32_t { FAST_ACTION = 0, MODERATE_ACTION = 1, SLOW_ACTION = 2 };
BOOST_DESCRIBE_ENUM(RodActionType, FAST_ACTION, MODERATE_ACTION, SLOW_ACTION)

// A species' rarity; also the id of the chest that collects it.
enum class FishType : std::int32_t { Common = 0, Rare = 1, Epic = 2, Legendary = 3 };
BOOST_DESCRIBE_ENUM(FishType, Common, Rare, Epic, Legendary)

// The row of the weight-share table that a species follows.
enum class FishTier : std::int32_t { A = 0, B = 1, C = 2, D = 3 };
BOOST_DESCRIBE_ENUM(FishTier, A, B, C, D)

enum class TimeOfDay : std::int32_t { Day = 0, Night = 1 };
BOOST_DESCRIBE_ENUM(TimeOfDay, Day, Night)

enum class WaterDepth : std::int32_t { Shallow = 0, Deep = 1 };
BOOST_DESCRIBE_ENUM(WaterDepth, Shallow, Deep)

// How the world map shows a map.
enum class MapState : std::int32_t { ACTIVE = 0, UNLOCKED = 1, LOCKED = 2 };
BOOST_DESCRIBE_ENUM(MapState, ACTIVE, UNLOCKED, LOCKED)

// The side of a world-map marker's pointer.
enum class WorldMapPointArrowPosition : std::int32_t { Down = 0, Left = 1, UpperLeft = 2 };
BOOST_DESCRIBE_ENUM(WorldMapPointArrowPosition, Down, Left, UpperLeft)

// The kind of an equipment part, as the characters 1 and 2 of its item id give it. 7 and 8 name none.
enum class PartType : std::int32_t { Rod = 0, Line = 1, Reel = 2, Hook = 3, Bait = 4, Float = 5, Lure = 6, Boat = 9 };
BOOST_DESCRIBE_ENUM(PartType, Rod, Line, Reel, Hook, Bait, Float, Lure, Boat)

// How strongly a bait or lure works.
enum class ItemPower : std::int32_t { Low = 0, Average = 1, High = 2, None = 100 };
BOOST_DESCRIBE_ENUM(ItemPower, Low, Average, High, None)

// What an equipment bonus raises: more gold, a heavier fish, more experience.
enum class BonusType : std::int32_t { Gold = 0, Weight = 1, Exp = 2 };
BOOST_DESCRIBE_ENUM(BonusType, Gold, Weight, Exp)

enum class CurrencyType : std::int32_t { CURRENCY = 0, PREMIUM_CURRENCY = 1 };
BOOST_DESCRIBE_ENUM(CurrencyType, CURRENCY, PREMIUM_CURRENCY)

// ChestState, the state of a chest, is the chest service's: protocol/CloudCodeRecords.h.

}  // namespace sw
