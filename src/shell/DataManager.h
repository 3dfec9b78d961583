/*
 * Holds the game's rows as public lists that other code indexes directly through the static
 * instance, next to the account list and a handle on the chosen account. No method here fills the
 * lists: they start empty, so a reader has to run after whatever loads them. Awake sets the
 * instance and the frame rate, and the remaining methods either forward to analytics or do
 * nothing.
 */
#pragma once
// The process-wide holder: lives from the start-up scene to the end of the process and owns every
// configuration table, the account list and the account in play.

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"
#include "shell/AccountInPlay.h"
#include "shell/save/AcctonModel.h"
#include "shell/save/Data.h"
#include "shell/tables/AbiType.h"
#include "shell/tables/Ability.h"
#include "shell/tables/Action.h"
#include "shell/tables/Attribute.h"
#include "shell/tables/Back.h"
#include "shell/tables/Book.h"
#include "shell/tables/BoxCli.h"
#include "shell/tables/Car.h"
#include "shell/tables/Cause.h"
#include "shell/tables/Config.h"
#include "shell/tables/Convey.h"
#include "shell/tables/Drama.h"
#include "shell/tables/Drop.h"
#include "shell/tables/DropNpc.h"
#include "shell/tables/Face.h"
#include "shell/tables/Family.h"
#include "shell/tables/Famwork.h"
#include "shell/tables/Farm.h"
#include "shell/tables/Feed.h"
#include "shell/tables/Fish.h"
#include "shell/tables/Friend.h"
#include "shell/tables/FriendAsk.h"
#include "shell/tables/FriendReply.h"
#include "shell/tables/FriendShip.h"
#include "shell/tables/GoodsModle.h"
#include "shell/tables/Guide.h"
#include "shell/tables/Icon.h"
#include "shell/tables/Improve.h"
#include "shell/tables/Inn.h"
#include "shell/tables/InnGuest.h"
#include "shell/tables/InnMenu.h"
#include "shell/tables/InnOrder.h"
#include "shell/tables/InnSug.h"
#include "shell/tables/InnWay.h"
#include "shell/tables/Item.h"
#include "shell/tables/Language.h"
#include "shell/tables/Letter.h"
#include "shell/tables/Level.h"
#include "shell/tables/Location.h"
#include "shell/tables/MakeGroup.h"
#include "shell/tables/Map.h"
#include "shell/tables/MapPron.h"
#include "shell/tables/MapProp.h"
#include "shell/tables/MapRandom.h"
#include "shell/tables/MapReB.h"
#include "shell/tables/Matrix.h"
#include "shell/tables/Music.h"
#include "shell/tables/NiuDan.h"
#include "shell/tables/Pedlar.h"
#include "shell/tables/Pet.h"
#include "shell/tables/Plot.h"
#include "shell/tables/PrayGods.h"
#include "shell/tables/Product.h"
#include "shell/tables/Prop.h"
#include "shell/tables/ReBuild.h"
#include "shell/tables/Relation.h"
#include "shell/tables/Scenery.h"
#include "shell/tables/ServerEnter.h"
#include "shell/tables/Structure.h"
#include "shell/tables/Study.h"
#include "shell/tables/Suit.h"
#include "shell/tables/Talent.h"
#include "shell/tables/Task.h"
#include "shell/tables/Toil.h"
#include "shell/tables/Tool.h"
#include "shell/tables/Tree.h"
#include "shell/tables/TypeModle.h"
#include "shell/tables/WMap.h"
#include "shell/tables/Weapon.h"
#include "shell/tables/WorldNpc.h"
#include "shell/tables/achievement.h"
#include "shell/tables/button.h"
#include "shell/tables/itemkind.h"
#include "shell/tables/itemtype.h"
#include "shell/tables/model.h"

// The table lists keep their loading names; "friend" is a keyword, so that list is `friend_`.
// Row types are written with "::" because several lists share a name with their row type.
class DataManager : public eng::Script {
    ENG_SCRIPT(DataManager, eng::Script)
public:
    // 60 or 45 when so configured, otherwise 30.
    static int FrameRateFor(int fps);

    // The wanted frame rate, read once in Awake through FrameRateFor. Changing it later has no
    // effect until SetTargetFrameRate is called again, and the default 0 gives 30.
    int Fps = 0;
    // Set at the start of Awake, so code that runs before that must not go through it. A second
    // DataManager that wakes would take over this reference.
    static eng::Ref<DataManager> _Instance;
    // Must stay declared above Curret, which is constructed from it: members are built in the
    // order they are declared. As with each vector here, adding rows can move the storage, so a
    // pointer or reference to a row must not be kept while the list grows.
    std::vector<AcctonModel> acc;
    std::vector<::GoodsModle> goods;
    std::vector<::TypeModle> type;
    std::vector<::ServerEnter> server;
    std::vector<::achievement> ach;
    std::vector<::Location> loca;
    // Holds Config rows despite its name. Inside this class a plain "Object" means this list,
    // which is why the scene type below is written eng::Object.
    std::vector<::Config> Object;
    std::vector<::button> btn;
    std::vector<::BoxCli> boxcli;
    std::vector<::Icon> icon;
    std::vector<::Item> item;
    // Here the list and its row type have exactly the same name. Without the leading "::" the name
    // would change meaning within the class, which the language does not allow.
    std::vector<::itemkind> itemkind;
    std::vector<::itemtype> itemtype;
    // Differs from its row type only in the capital letter, so a slip in case names the type
    // instead of the list.
    std::vector<::model> Model;
    std::vector<::Attribute> attribute;
    std::vector<::Action> action;
    std::vector<::Cause> cause;
    std::vector<::Drop> drop;
    std::vector<::DropNpc> dropnpc;
    std::vector<::Product> product;
    std::vector<::Structure> structure;
    std::vector<::Ability> ability;
    std::vector<::Relation> relation;
    std::vector<::Map> map;
    std::vector<::MapProp> mapprop;
    std::vector<::MapPron> mappron;
    std::vector<::MapRandom> maprandom;
    // Save data and not a configuration table: its row type comes from the save headers, like that
    // of `acc`.
    std::vector<::Data> Accdata;
    std::vector<::Scenery> scenery;
    std::vector<::Music> music;
    std::vector<::Suit> suit;
    std::vector<::Car> car;
    std::vector<::Pet> pet;
    std::vector<::Back> back;
    std::vector<::Weapon> weapon;
    std::vector<::Tool> tool;
    std::vector<::Book> book;
    std::vector<::Tree> tree;
    std::vector<::Prop> prop;
    std::vector<::Level> level;
    std::vector<::Face> face;
    std::vector<::Convey> convey;
    std::vector<::Toil> toil;
    std::vector<::MakeGroup> makegroup;
    std::vector<::WorldNpc> worldnpc;
    std::vector<::Pedlar> pedlar;
    std::vector<::Plot> plot;
    std::vector<::Task> task;
    std::vector<::Language> language;
    std::vector<::Farm> farm;
    std::vector<::Fish> fish;
    std::vector<::Drama> drama;
    std::vector<::ReBuild> rebuild;
    std::vector<::WMap> wmap;
    std::vector<::Matrix> matrix;
    std::vector<::MapReB> mapreb;
    std::vector<::Study> study;
    std::vector<::Talent> talent;
    std::vector<::Improve> improve;
    std::vector<::AbiType> abitype;
    std::vector<::Friend> friend_;
    std::vector<::FriendAsk> friendask;
    std::vector<::FriendShip> friendship;
    std::vector<::FriendReply> friendreply;
    std::vector<::PrayGods> praygods;
    std::vector<::Guide> guide;
    std::vector<::Inn> inn;
    std::vector<::InnGuest> innguest;
    std::vector<::InnOrder> innorder;
    std::vector<::InnMenu> innmenu;
    std::vector<::InnSug> innsug;
    std::vector<::InnWay> innway;
    std::vector<::Letter> letter;
    std::vector<::Feed> feed;
    std::vector<::NiuDan> niudan;
    std::vector<::Family> family;
    std::vector<::Famwork> famwork;
    // The account in play: an element of `acc`, none until chosen.
    AccountInPlay Curret{acc};
    // A reference to a scene object and not a table; none of this class's methods sets or reads
    // it.
    eng::Ref<eng::Object> sun;

    // Has to run before anything uses _Instance, and relies on the engine's current instance being
    // up.
    void Awake() override;

    // Reports the level as it stands and does not raise it, so call it after the player's record
    // has been updated.
    void LvUp();
    // Passes the name to analytics only; neither the account list nor the account in play is
    // changed.
    void SetName(const std::string& name);
    // This and LetterGo are empty but stay listed in ENG_METHODS below, so removing either means
    // editing that list as well.
    void Init() {}
    void LetterGo() {}

    // Fps is the only field named here; the lists and the account in play are left out.
    ENG_FIELDS(Fps)
    ENG_METHODS(LvUp, SetName, Init, LetterGo)

private:
    // Where the player's level and name reach the analytics client.
    static void ReportLevelToAnalytics(int level);
    // Static like its neighbour: both work from their argument alone and touch no member.
    static void ReportNameToAnalytics(const std::string& name);
};
