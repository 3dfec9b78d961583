#pragma once
// The inn's draws and the guest spawners: which room a guest takes with its inn and exit routes
// (results shared with the guest that asked, which copies them at once), and the spawners that
// make a guest or a car at their place and set it on its route.

#include <glm/glm.hpp>
#include <vector>

namespace eng {
class Object;
}

struct Inn;

class ShopDeal {
public:
    // --- the shared draw results
    static int id;                                 // room drawn
    static std::vector<glm::vec3> Positions;       // inn route
    static std::vector<glm::vec3> LeavePositions;  // exit route
    static int RebMapId;
    static int str;  // list position of the InnGuest row drawn last
    static std::vector<int> shopGui;

    // Whether some open guest room stands and takes guests.
    static bool RoomStands();
    // The room and route draw at the inn door; nothing when `type` is not 0.
    static void InitC(int type);
    // InnWay list positions o .. p - 1 as the inn route (type 1) or the exit route (otherwise).
    static void MyWay(int o, int p, int type);
    // The older builder: a room whose building can take an order.
    static void Init(int type);

    // --- the spawners
    static void QiaoNpc();   // the bridge
    static void TieNpc();    // the train
    static void ChuanNpc();  // the ship
    static void ZhenNpc();   // the teleport
    static void TanNpc();    // the altar
    static void FeiNpc();    // the airship
    static void AdpGo();     // the flying carrier
    static void NpcCar(int npcid, eng::Object* car,
                       const glm::vec3& temp);  // a parked car's driver
    static void NpcGo();
    static void ZmNpc();
    static void Generate();
    static void SeatNpc() {}

    // The coins a guest pays, through the coin operations.
    static void PayCoins(long long amount);
    // The guest count of the slot brought to what this scene holds: guests are not saved, so a
    // count left from an earlier visit names guests who no longer exist. The hub runs it as a
    // world scene opens.
    static void SettleInn();

private:
    static void Reset();
    static void TakeOrderRoom(const ::Inn& inn);
    static int DrawRow(int first, int end);
    static void Spawn(int first, int end, const glm::vec3* at, int guestRoute, int carRoute,
                      int inType, bool alwaysWalks);
    static void AddEffects(eng::Object& model);
};
