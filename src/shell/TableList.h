/*
 * Pairs the resource path of each configuration table with the DataManager list that holds its
 * rows, so one generic visitor can handle 71 lists of different row types. ForEach does the work:
 * it hands over path and list straight from the holder and keeps no state of its own. kReadByGame
 * names 63 of those paths, which leaves eight tables that may be empty without a report. The path
 * text is the one link between the two, so a table must be spelled alike in both.
 */
#pragma once
// Every configuration table as (resource, list of the holder), in loading order, for code that
// treats all tables alike: the content checker and its tests.

#include <string_view>

#include "shell/DataManager.h"

// Holds constants and a static template, so there is nothing to construct. A new table takes a
// visit line in ForEach, one more in kCount and, once game code reads it, an entry in kReadByGame.
class TableList {
public:
    // Equals the number of visit calls in ForEach. Nothing in this class ties the two together, so
    // adding or removing a call there means changing this number too.
    static constexpr int kCount = 71;

    // The tables that game code reads, in loading order; the content checker reports each of them
    // that is empty. A test scans src/ for the lists read there and fails when this falls behind.
    static constexpr std::string_view kReadByGame[] = {
        "Json/Server",    "Json/Object",      "Json/Icon",      "Json/Item",      "Json/Model",
        "Json/Attribute", "Json/Structure",   "Json/Drop",      "Json/Product",   "Json/Map",
        "Json/MapProp",   "Json/MapPron",     "Json/MapRandom", "Json/Suit",      "Json/Car",
        "Json/Pet",       "Json/Back",        "Json/Weapon",    "Json/Tool",      "Json/Prop",
        "Json/Level",     "Json/Convey",      "Json/Toil",      "Json/MakeGroup", "Json/WorldNpc",
        "Json/Plot",      "Json/Language",    "Json/Drama",     "Json/Matrix",    "Json/MapReB",
        "Json/Talent",    "Json/Improve",     "Json/AbiType",   "Json/Friend",    "Json/FriendShip",
        "Json/Guide",     "Json/Inn",         "Json/InnGuest",  "Json/InnOrder",  "Json/InnMenu",
        "Json/InnWay",    "Json/Letter",      "Json/NiuDan",    "Json/Family",    "Json/WMap",
        "Json/Study",     "Json/Book",        "Json/Button",    "Json/ItemType",  "Json/ItemKind",
        "Json/Action",    "Json/Scenery",     "Json/Pedlar",    "Json/Task",      "Json/InnSug",
        "Json/FriendAsk", "Json/FriendReply", "Json/Famwork",   "Json/Fish",      "Json/DropNpc",
        "Json/Feed",
        "Json/Ability",   "Json/Relation"};

    // Calls visit(resource, list) for each table; `Holder` is DataManager or const DataManager.
    template <class Holder, class Visit>
    static void ForEach(Holder& holder, Visit&& visit) {
        // The visitor is called as a plain lvalue and not forwarded, because the same object is
        // used again for the tables below. Row types differ from list to list, so it must be
        // generic, such as a lambda with an auto& parameter. Its result is ignored, so short of
        // throwing it cannot end the walk early. A const holder yields const lists; filling them
        // needs the mutable one.
        visit("Json/Server", holder.server);
        // Path and member name differ here, so neither can be derived from the other. This is also
        // the first of the eight tables absent from kReadByGame; the others are Cause, Music,
        // Tree, Face, Farm, ReBuild and PrayGods.
        visit("Json/Collider", holder.boxcli);
        visit("Json/Button", holder.btn);
        visit("Json/Object", holder.Object);
        visit("Json/Icon", holder.icon);
        visit("Json/Item", holder.item);
        visit("Json/ItemType", holder.itemtype);
        visit("Json/ItemKind", holder.itemkind);
        visit("Json/Model", holder.Model);
        visit("Json/Attribute", holder.attribute);
        visit("Json/Action", holder.action);
        visit("Json/Cause", holder.cause);
        visit("Json/Structure", holder.structure);
        visit("Json/Drop", holder.drop);
        visit("Json/DropNpc", holder.dropnpc);
        visit("Json/Product", holder.product);
        visit("Json/Ability", holder.ability);
        visit("Json/Relation", holder.relation);
        visit("Json/Map", holder.map);
        visit("Json/MapProp", holder.mapprop);
        visit("Json/MapPron", holder.mappron);
        visit("Json/MapRandom", holder.maprandom);
        visit("Json/Scenery", holder.scenery);
        visit("Json/Music", holder.music);
        visit("Json/Suit", holder.suit);
        visit("Json/Car", holder.car);
        visit("Json/Pet", holder.pet);
        visit("Json/Back", holder.back);
        visit("Json/Weapon", holder.weapon);
        visit("Json/Tool", holder.tool);
        visit("Json/Book", holder.book);
        visit("Json/Tree", holder.tree);
        visit("Json/Prop", holder.prop);
        visit("Json/Level", holder.level);
        visit("Json/Face", holder.face);
        visit("Json/Convey", holder.convey);
        visit("Json/Toil", holder.toil);
        visit("Json/MakeGroup", holder.makegroup);
        visit("Json/WorldNpc", holder.worldnpc);
        visit("Json/Pedlar", holder.pedlar);
        visit("Json/Plot", holder.plot);
        visit("Json/Task", holder.task);
        visit("Json/Language", holder.language);
        visit("Json/Farm", holder.farm);
        visit("Json/Fish", holder.fish);
        visit("Json/Drama", holder.drama);
        visit("Json/ReBuild", holder.rebuild);
        visit("Json/WMap", holder.wmap);
        visit("Json/Matrix", holder.matrix);
        visit("Json/MapReB", holder.mapreb);
        visit("Json/Talent", holder.talent);
        visit("Json/Improve", holder.improve);
        visit("Json/AbiType", holder.abitype);
        // The member has a trailing underscore because friend is a C++ keyword; the path keeps the
        // plain word.
        visit("Json/Friend", holder.friend_);
        visit("Json/FriendShip", holder.friendship);
        visit("Json/FriendReply", holder.friendreply);
        visit("Json/FriendAsk", holder.friendask);
        visit("Json/PrayGods", holder.praygods);
        visit("Json/Guide", holder.guide);
        visit("Json/Study", holder.study);
        visit("Json/Inn", holder.inn);
        visit("Json/InnGuest", holder.innguest);
        visit("Json/InnOrder", holder.innorder);
        visit("Json/InnMenu", holder.innmenu);
        visit("Json/InnSug", holder.innsug);
        visit("Json/InnWay", holder.innway);
        visit("Json/Letter", holder.letter);
        visit("Json/Feed", holder.feed);
        visit("Json/NiuDan", holder.niudan);
        visit("Json/Family", holder.family);
        // The 71st call: a visitor that counts its calls stands at kCount after this one.
        visit("Json/Famwork", holder.famwork);
    }
};
