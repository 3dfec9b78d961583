// The configuration tables: one loader per table, each naming its resource and its list, and the
// fixed order in which start-up runs them.

#include <stdexcept>

#include "shell/DataManager.h"
#include "shell/TableLoader.h"
#include "shell/UiManager.h"

namespace {

// Gives the loaders below the DataManager they fill. The instance is looked up afresh at each call
// and not cached, so a loader fills the one that is current when it runs.
DataManager& Holder() {
    // Using an empty instance would be undefined behaviour; the throw names the broken start-up
    // order instead. With no DataManager, IntoJson ends here in its first step, JsonServer, before
    // TableLoader::Load is entered.
    if (!DataManager::_Instance)
        throw std::logic_error("tables loaded before the DataManager exists");
    return *DataManager::_Instance;
}

}  // namespace

// The start-up sequence as data: a row pairs a label with the member function that does the work.
// The label is not passed to the loader, which has its own copy of the path, so a renamed resource
// must be changed in both places. A new table needs a row here as well as a loader, or IntoJson
// does not load it.
std::span<const UiManager::LoadStep> UiManager::LoadSteps() {
    // Static, because the returned span only points at the array and would dangle if the rows were
    // locals of this call. Row order is run order: Json/Language and the other tables above the
    // Accout.txt row have had their turn when JsonAccout runs, while Feed, NiuDan, Family and
    // Famwork have not. The Accout.txt row is the one step that reads the save file instead of
    // going through TableLoader.
    static const LoadStep steps[] = {
        {"Json/Server", &UiManager::JsonServer},
        {"Json/Collider", &UiManager::JsonConfigTwo},
        {"Json/Button", &UiManager::Jsonbtn},
        {"Json/Object", &UiManager::Jsonboxcli},
        {"Json/Icon", &UiManager::JsonIcon},
        {"Json/Item", &UiManager::JsonItem},
        {"Json/ItemType", &UiManager::JsonItemtype},
        {"Json/ItemKind", &UiManager::JsonItemkind},
        {"Json/Model", &UiManager::JsonModel},
        {"Json/Attribute", &UiManager::Jsonattribute},
        {"Json/Action", &UiManager::JsonAction},
        {"Json/Cause", &UiManager::JsonCause},
        {"Json/Structure", &UiManager::JsonStructure},
        {"Json/Drop", &UiManager::JsonDrop},
        {"Json/DropNpc", &UiManager::JsonDropNpc},
        {"Json/Product", &UiManager::JsonProduct},
        {"Json/Ability", &UiManager::JsonAbility},
        {"Json/Relation", &UiManager::JsonRelation},
        {"Json/Map", &UiManager::JsonMap},
        {"Json/MapProp", &UiManager::JsonMapProp},
        {"Json/MapPron", &UiManager::JsonMapPron},
        {"Json/MapRandom", &UiManager::JsonMapRandom},
        {"Json/Scenery", &UiManager::JsonScenery},
        {"Json/Music", &UiManager::JsonMusic},
        {"Json/Suit", &UiManager::JsonSuit},
        {"Json/Car", &UiManager::JsonCar},
        {"Json/Pet", &UiManager::JsonPet},
        {"Json/Back", &UiManager::JsonBack},
        {"Json/Weapon", &UiManager::JsonWeapon},
        {"Json/Tool", &UiManager::JsonTool},
        {"Json/Book", &UiManager::JsonBook},
        {"Json/Tree", &UiManager::JsonTree},
        {"Json/Prop", &UiManager::JsonProp},
        {"Json/Level", &UiManager::JsonLevel},
        {"Json/Face", &UiManager::JsonFace},
        {"Json/Convey", &UiManager::JsonConvey},
        {"Json/Toil", &UiManager::JsonToil},
        {"Json/MakeGroup", &UiManager::JsonMakeGroup},
        {"Json/WorldNpc", &UiManager::JsonWorldNpc},
        {"Json/Pedlar", &UiManager::JsonPedlar},
        {"Json/Plot", &UiManager::JsonPlot},
        {"Json/Task", &UiManager::JsonTask},
        {"Json/Language", &UiManager::JsonLanguage},
        {"Json/Farm", &UiManager::JsonFarm},
        {"Json/Fish", &UiManager::JsonFish},
        {"Json/Drama", &UiManager::JsonDrama},
        {"Json/ReBuild", &UiManager::JsonReBuild},
        {"Json/WMap", &UiManager::JsonWMap},
        {"Json/Matrix", &UiManager::JsonMatrix},
        {"Json/MapReB", &UiManager::JsonMapReB},
        {"Json/Talent", &UiManager::JsonTalent},
        {"Json/Improve", &UiManager::JsonImprove},
        {"Json/AbiType", &UiManager::JsonAbiType},
        {"Json/Friend", &UiManager::JsonFriend},
        {"Json/FriendShip", &UiManager::JsonFriendShip},
        {"Json/FriendReply", &UiManager::JsonFriendReply},
        {"Json/FriendAsk", &UiManager::JsonFriendAsk},
        {"Json/PrayGods", &UiManager::JsonPrayGods},
        {"Json/Guide", &UiManager::JsonGuide},
        {"Json/Study", &UiManager::JsonStudy},
        {"Json/Inn", &UiManager::JsonInn},
        {"Json/InnGuest", &UiManager::JsonInnGuest},
        {"Json/InnOrder", &UiManager::JsonInnOrder},
        {"Json/InnMenu", &UiManager::JsonInnMenu},
        {"Json/InnSug", &UiManager::JsonInnSug},
        {"Json/InnWay", &UiManager::JsonInnWay},
        {"Json/Letter", &UiManager::JsonLetter},
        {"Accout.txt", &UiManager::JsonAccout},
        {"Json/Feed", &UiManager::JsonFeed},
        {"Json/NiuDan", &UiManager::JsonNiuDan},
        {"Json/Family", &UiManager::JsonFamily},
        {"Json/Famwork", &UiManager::JsonFamwork},
    };
    // The span takes its length from the array, so adding or removing a row leaves no count to
    // keep in step.
    return steps;
}

// Runs the steps on this hub one after another, from Json/Server to Json/Famwork. Nothing is
// caught here: an exception from a step leaves the loop, the later steps do not run, and lists
// filled by earlier steps stay filled.
void UiManager::IntoJson() {
    // The brackets around this->*step.load are required, since a call binds tighter than ->*.
    for (const LoadStep& step : LoadSteps()) (this->*step.load)();
}

// The pattern of the table loaders below: Holder() is evaluated before Load is entered, so a
// missing DataManager throws before the resource is asked for. The path and the list are paired
// only by this line, so a copied loader needs both changed.
void UiManager::JsonServer() {
    TableLoader::Load("Json/Server", Holder().server);
}
// The method name does not tell the table: this one fills boxcli from Json/Collider, while
// Jsonboxcli below fills Object from Json/Object.
void UiManager::JsonConfigTwo() {
    TableLoader::Load("Json/Collider", Holder().boxcli);
}
void UiManager::Jsonbtn() {
    TableLoader::Load("Json/Button", Holder().btn);
}
void UiManager::Jsonboxcli() {
    TableLoader::Load("Json/Object", Holder().Object);
}
void UiManager::JsonIcon() {
    TableLoader::Load("Json/Icon", Holder().icon);
}
void UiManager::JsonItem() {
    TableLoader::Load("Json/Item", Holder().item);
}
void UiManager::JsonItemtype() {
    TableLoader::Load("Json/ItemType", Holder().itemtype);
}
void UiManager::JsonItemkind() {
    TableLoader::Load("Json/ItemKind", Holder().itemkind);
}
void UiManager::JsonModel() {
    TableLoader::Load("Json/Model", Holder().Model);
}
void UiManager::Jsonattribute() {
    TableLoader::Load("Json/Attribute", Holder().attribute);
}
void UiManager::JsonAction() {
    TableLoader::Load("Json/Action", Holder().action);
}
void UiManager::JsonCause() {
    TableLoader::Load("Json/Cause", Holder().cause);
}
void UiManager::JsonStructure() {
    TableLoader::Load("Json/Structure", Holder().structure);
}
void UiManager::JsonDrop() {
    TableLoader::Load("Json/Drop", Holder().drop);
}
void UiManager::JsonDropNpc() {
    TableLoader::Load("Json/DropNpc", Holder().dropnpc);
}
void UiManager::JsonProduct() {
    TableLoader::Load("Json/Product", Holder().product);
}
void UiManager::JsonAbility() {
    TableLoader::Load("Json/Ability", Holder().ability);
}
void UiManager::JsonRelation() {
    TableLoader::Load("Json/Relation", Holder().relation);
}
void UiManager::JsonMap() {
    TableLoader::Load("Json/Map", Holder().map);
}
// Here mapprop, mappron in the next loader and prop in JsonProp are three separate lists with
// three resources; the names differ by a letter or a prefix, so check both the path and the field
// when editing one.
void UiManager::JsonMapProp() {
    TableLoader::Load("Json/MapProp", Holder().mapprop);
}
void UiManager::JsonMapPron() {
    TableLoader::Load("Json/MapPron", Holder().mappron);
}
void UiManager::JsonMapRandom() {
    TableLoader::Load("Json/MapRandom", Holder().maprandom);
}
void UiManager::JsonScenery() {
    TableLoader::Load("Json/Scenery", Holder().scenery);
}
void UiManager::JsonMusic() {
    TableLoader::Load("Json/Music", Holder().music);
}
void UiManager::JsonSuit() {
    TableLoader::Load("Json/Suit", Holder().suit);
}
void UiManager::JsonCar() {
    TableLoader::Load("Json/Car", Holder().car);
}
void UiManager::JsonPet() {
    TableLoader::Load("Json/Pet", Holder().pet);
}
void UiManager::JsonBack() {
    TableLoader::Load("Json/Back", Holder().back);
}
void UiManager::JsonWeapon() {
    TableLoader::Load("Json/Weapon", Holder().weapon);
}
void UiManager::JsonTool() {
    TableLoader::Load("Json/Tool", Holder().tool);
}
void UiManager::JsonBook() {
    TableLoader::Load("Json/Book", Holder().book);
}
void UiManager::JsonTree() {
    TableLoader::Load("Json/Tree", Holder().tree);
}
void UiManager::JsonProp() {
    TableLoader::Load("Json/Prop", Holder().prop);
}
void UiManager::JsonLevel() {
    TableLoader::Load("Json/Level", Holder().level);
}
void UiManager::JsonFace() {
    TableLoader::Load("Json/Face", Holder().face);
}
void UiManager::JsonConvey() {
    TableLoader::Load("Json/Convey", Holder().convey);
}
void UiManager::JsonToil() {
    TableLoader::Load("Json/Toil", Holder().toil);
}
void UiManager::JsonMakeGroup() {
    TableLoader::Load("Json/MakeGroup", Holder().makegroup);
}
void UiManager::JsonWorldNpc() {
    TableLoader::Load("Json/WorldNpc", Holder().worldnpc);
}
void UiManager::JsonPedlar() {
    TableLoader::Load("Json/Pedlar", Holder().pedlar);
}
void UiManager::JsonPlot() {
    TableLoader::Load("Json/Plot", Holder().plot);
}
void UiManager::JsonTask() {
    TableLoader::Load("Json/Task", Holder().task);
}
// Runs after the tables from Json/Server to Json/Task, so a step placed above it cannot count on
// the language list; the accounts step, further down, can.
void UiManager::JsonLanguage() {
    TableLoader::Load("Json/Language", Holder().language);
}
void UiManager::JsonFarm() {
    TableLoader::Load("Json/Farm", Holder().farm);
}
void UiManager::JsonFish() {
    TableLoader::Load("Json/Fish", Holder().fish);
}
void UiManager::JsonDrama() {
    TableLoader::Load("Json/Drama", Holder().drama);
}
void UiManager::JsonReBuild() {
    TableLoader::Load("Json/ReBuild", Holder().rebuild);
}
void UiManager::JsonWMap() {
    TableLoader::Load("Json/WMap", Holder().wmap);
}
void UiManager::JsonMatrix() {
    TableLoader::Load("Json/Matrix", Holder().matrix);
}
// Not the same table as Json/ReBuild: that one goes to rebuild, this one to mapreb.
void UiManager::JsonMapReB() {
    TableLoader::Load("Json/MapReB", Holder().mapreb);
}
void UiManager::JsonTalent() {
    TableLoader::Load("Json/Talent", Holder().talent);
}
void UiManager::JsonImprove() {
    TableLoader::Load("Json/Improve", Holder().improve);
}
void UiManager::JsonAbiType() {
    TableLoader::Load("Json/AbiType", Holder().abitype);
}
// The field ends in an underscore because friend is a C++ keyword; the resource path keeps the
// plain name.
void UiManager::JsonFriend() {
    TableLoader::Load("Json/Friend", Holder().friend_);
}
void UiManager::JsonFriendShip() {
    TableLoader::Load("Json/FriendShip", Holder().friendship);
}
void UiManager::JsonFriendReply() {
    TableLoader::Load("Json/FriendReply", Holder().friendreply);
}
void UiManager::JsonFriendAsk() {
    TableLoader::Load("Json/FriendAsk", Holder().friendask);
}
void UiManager::JsonPrayGods() {
    TableLoader::Load("Json/PrayGods", Holder().praygods);
}
void UiManager::JsonGuide() {
    TableLoader::Load("Json/Guide", Holder().guide);
}
void UiManager::JsonStudy() {
    TableLoader::Load("Json/Study", Holder().study);
}
// First of six inn loaders that run in a row and end with JsonInnWay. None of them looks at
// another's list, so a check across the inn tables would have to come after the last one.
void UiManager::JsonInn() {
    TableLoader::Load("Json/Inn", Holder().inn);
}
void UiManager::JsonInnGuest() {
    TableLoader::Load("Json/InnGuest", Holder().innguest);
}
void UiManager::JsonInnOrder() {
    TableLoader::Load("Json/InnOrder", Holder().innorder);
}
void UiManager::JsonInnMenu() {
    TableLoader::Load("Json/InnMenu", Holder().innmenu);
}
void UiManager::JsonInnSug() {
    TableLoader::Load("Json/InnSug", Holder().innsug);
}
void UiManager::JsonInnWay() {
    TableLoader::Load("Json/InnWay", Holder().innway);
}
// The last table before the accounts: the next row of LoadSteps is JsonAccout, not the loader that
// follows here.
void UiManager::JsonLetter() {
    TableLoader::Load("Json/Letter", Holder().letter);
}
// Runs after JsonAccout, as do JsonNiuDan, JsonFamily and JsonFamwork, so code reached while the
// accounts are read must not rely on these four lists. A table needed at that point belongs above
// the Accout.txt row.
void UiManager::JsonFeed() {
    TableLoader::Load("Json/Feed", Holder().feed);
}
void UiManager::JsonNiuDan() {
    TableLoader::Load("Json/NiuDan", Holder().niudan);
}
void UiManager::JsonFamily() {
    TableLoader::Load("Json/Family", Holder().family);
}
void UiManager::JsonFamwork() {
    TableLoader::Load("Json/Famwork", Holder().famwork);
}
// LoadSteps has no row for this loader, so IntoJson leaves Accdata as it is; Json/Data is read
// when a caller runs this method itself.
void UiManager::JsonAccdata() {
    TableLoader::Load("Json/Data", Holder().Accdata);
}
