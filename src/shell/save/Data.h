#pragma once
// One save slot: what it is, and the lists of everything the player owns and has done there.
// Several lists line up position for position with a configuration table.

#include <string>
#include <utility>
#include <vector>

#include "platform/json/Fields.h"
#include "shell/save/AcctonBack.h"
#include "shell/save/AcctonBook.h"
#include "shell/save/AcctonCar.h"
#include "shell/save/AcctonLevel.h"
#include "shell/save/AcctonPet.h"
#include "shell/save/AcctonProp.h"
#include "shell/save/AcctonSuit.h"
#include "shell/save/AcctonTool.h"
#include "shell/save/AcctonTree.h"
#include "shell/save/AcctonWeapon.h"
#include "shell/save/Architecture.h"
#include "shell/save/Archive.h"
#include "shell/save/Completed.h"
#include "shell/save/FriendData.h"
#include "shell/save/MailData.h"
#include "shell/save/MapPn.h"
#include "shell/save/MyFamily.h"
#include "shell/save/PetGrid.h"
#include "shell/save/PlayerBuff.h"
#include "shell/save/PlayerPloat.h"
#include "shell/save/PlayerReBuil.h"
#include "shell/save/PlayrTask.h"
#include "shell/save/ShopInn.h"
#include "shell/save/StorageNumber.h"
#include "shell/save/TalentData.h"
#include "shell/save/TrackP.h"
#include "shell/save/TypeStorageNumber.h"
#include "shell/tables/Map.h"
#include "shell/tables/MapProp.h"

// Several members share their record's name; the element types are written with "::" so that the
// member declarations do not change what the unqualified name means inside the class.
struct Data {
    int Id = 0;    // slot number; AcctonModel::AcctonDataId refers to it
    int Type = 0;  // 0 empty, 1 a game has been started in it
    std::string DaName;
    int MapId = 0;
    int AcctonMapId = 0;
    int Face = 0;
    std::vector<::MapProp> AcctonCurretMap;
    std::vector<::Archive> AcctonArchive;  // exactly one element: the player record
    std::vector<::Map> AcctonMap;
    std::vector<::AcctonSuit> AcctonSuit;
    std::vector<::AcctonWeapon> AcctonWeapon;
    std::vector<::AcctonCar> AcctonCar;
    std::vector<::AcctonPet> AcctonPet;
    std::vector<::AcctonBack> AcctonBack;
    std::vector<::AcctonTool> AcctonTool;
    std::vector<::AcctonBook> AcctonBook;
    std::vector<::AcctonTree> AcctonTree;
    std::vector<::AcctonProp> AcctonProp;  // the pack, one record per Prop row
    std::vector<::AcctonLevel> AcctonLevel;
    std::vector<::PlayerBuff> PlayerBuff;
    std::vector<::Architecture> PlayerArchitecture;
    std::vector<::PlayrTask> PlayrTask;
    std::vector<::PlayerPloat> PlayerPlot;
    std::vector<::PlayerReBuil> PlayerReBuil;
    std::vector<::StorageNumber> PlayerStorageNumber;
    std::vector<::TypeStorageNumber> PlayerTypeStorageNumber;
    std::vector<::TalentData> Talentdata;
    std::vector<::Completed> completed;  // paired by position with the MapReB rows
    std::vector<::FriendData> Frienddata;
    std::vector<::PetGrid> petGrid;
    std::vector<::ShopInn> shopinn;
    std::vector<::MapPn> mapPn;
    std::vector<::MailData> maildata;
    std::vector<::MyFamily> myfamily;
    std::vector<::TrackP> mytrack;
    // The mailbox's letters: kept across scenes, unlike maildata, the companion's loot basket.
    std::vector<::MailData> letters;

    Data() = default;
    Data(int id, int type, std::string name, int face)
        : Id(id), Type(type), DaName(std::move(name)), Face(face) {}

    ENG_FIELDS(Id, Type, DaName, MapId, AcctonMapId, Face, AcctonCurretMap, AcctonArchive,
               AcctonMap, AcctonSuit, AcctonWeapon, AcctonCar, AcctonPet, AcctonBack, AcctonTool,
               AcctonBook, AcctonTree, AcctonProp, AcctonLevel, PlayerBuff, PlayerArchitecture,
               PlayrTask, PlayerPlot, PlayerReBuil, PlayerStorageNumber, PlayerTypeStorageNumber,
               Talentdata, completed, Frienddata, petGrid, shopinn, mapPn, maildata, myfamily,
               mytrack, letters)
};
