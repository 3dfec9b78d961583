#pragma once
// The player record of a save slot (the single element of Data::AcctonArchive). A member missing
// from an older file keeps the value given here, so every default below is part of the file format.

#include <cstdint>
#include <string>
#include <utility>

#include "platform/core/DateTime.h"
#include "platform/json/Fields.h"

struct Archive {
    int Account = 0;
    std::string PlayerName;
    int64_t Bo = 60;  // coins
    int MCar = 3;     // car cap, also the number of order bubbles
    int NCar = 0;
    int MPp = 12;  // guests the inn holds at once
    int NPp = 0;
    int NOpId = 1;  // unlock step counter
    int NBuId = 1;  // build step counter
    int NPpId = 1;
    int64_t Mbo = 32;  // base payment of a guest
    int Lxpp = 0;      // star level
    float Sxd = 1;     // guests' walking-speed factor
    int Food = 0;
    int Ore = 0;
    int Wood = 0;
    int Gold = 0;
    int Lks = 0;
    int MaxLV = 8;
    int LV = 1;
    int Kqlx = 0;
    int Crystal = 0;
    int Mw = 1;  // energy regained every 5 s
    int McDx = 0;
    int Cn = 0;
    int Ch = 301;
    int Exp = 0;
    int MaxExp = 0;
    float Music = 0;
    float Light = 0;
    float Sound = 0;
    int WeaponType = 1;
    int Weapon = 0;
    int WeaponRig = 0;
    float MinAttRange = 0.5f;
    float MaxAttRange = 1;
    int Car = 0;
    int Pet = 0;
    int Petgrid = 0;
    int Tool = 0;
    int Back = 0;
    int Clothing = 4;
    int ShortcutA = 0;
    int ShortcutB = -1;
    int Hp = 0;
    int MaxHp = 0;
    int PlayerPower = 200;
    int MaxPlayerPower = 200;
    int Attack = 40;
    int Defense = 0;
    float PlaceX = 60;
    float PlaceY = 2;
    float PlaceZ = 50;
    float speed = 5;
    std::string PlayerSence = "Main";
    int GridNumber = 0;  // pack capacity
    bool isMount = false;
    int ShortcutAGrid = 0;
    int ShortcutBGrid = 1;
    int GuideId = 1;
    int GuidePar = 0;
    int Skill = 0;
    // Time of the last autosave; offline earnings count from it. The default has no UTC offset.
    eng::DateTime ByTime = eng::DateTime::FromCivil(1998, 6, 6, 6, 6, 6);
    int Eff = 0;
    int DorN = 0;
    int MaxPile = 0;
    int DjMaxNum = 0;
    int onMet = 0;
    int toMID = 0;
    int Tra = 0;
    int ReBid = 1;
    int RoomId = 1;  // rooms open
    // The player figure's own gear, by Weapon, Suit, Back and Car id: what its combat stats
    // count and the wardrobe marks. Weapon, Clothing, Back and Car above are the companion's
    // look, by Tool position.
    int GearWeapon = 0;
    int GearClothing = 4;
    int GearBack = 0;
    int GearCar = 0;  // the mount; 0 for none

    Archive() = default;
    Archive(std::string name, int wood, int gold, int crystal, float music, float light,
            float sound, int gridNumber)
        : PlayerName(std::move(name)),
          Wood(wood),
          Gold(gold),
          Crystal(crystal),
          Music(music),
          Light(light),
          Sound(sound),
          GridNumber(gridNumber) {}

    ENG_FIELDS(Account, PlayerName, Bo, MCar, NCar, MPp, NPp, NOpId, NBuId, NPpId, Mbo, Lxpp, Sxd,
               Food, Ore, Wood, Gold, Lks, MaxLV, LV, Kqlx, Crystal, Mw, McDx, Cn, Ch, Exp, MaxExp,
               Music, Light, Sound, WeaponType, Weapon, WeaponRig, MinAttRange, MaxAttRange, Car,
               Pet, Petgrid, Tool, Back, Clothing, ShortcutA, ShortcutB, Hp, MaxHp, PlayerPower,
               MaxPlayerPower, Attack, Defense, PlaceX, PlaceY, PlaceZ, speed, PlayerSence,
               GridNumber, isMount, ShortcutAGrid, ShortcutBGrid, GuideId, GuidePar, Skill, ByTime,
               Eff, DorN, MaxPile, DjMaxNum, onMet, toMID, Tra, ReBid, RoomId, GearWeapon,
               GearClothing, GearBack, GearCar)
};
