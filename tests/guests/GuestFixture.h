#pragma once
// The home with some rooms open and the guests' helpers: spawn, step, and watch every guest's
// stages as they happen.

#include <map>
#include <vector>

#include "guests/ShopCar.h"
#include "guests/ShopDeal.h"
#include "guests/ShopNpcMove.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "world/WorldFixture.h"

class GuestFixture : public WorldFixture {
protected:
    // "Main" without its timed arrivals (vehicles and tickers), so that a test sees only the
    // guests it makes itself. EnterMainWithArrivals keeps them.
    void EnterMain(float seconds = 1.0f / 30) {
        EnterMainWithArrivals(seconds);
        for (const char* source :
             {"Feiting", "Matougo", "Huocgo", "Feitinggo", "Shiqiaogo", "Chuansong", "Fuhuogo"})
            if (eng::Object* found = engine->scene().Find(source)) eng::Destroy(found);
    }
    void EnterMainWithArrivals(float seconds = 1.0f / 30) { WorldFixture::EnterMain(seconds); }

    // A slot whose first `rooms` room slots are built (the hall, then guest rooms), then "Main".
    ::Archive& OpenHome(int rooms) {
        ::Data& slot = StartNewGame();
        for (int k = 0; k < rooms; ++k) slot.completed.at(size_t(k)) = {k, k == 0 ? 2 : 29 + k, 1};
        ::Archive& record = slot.AcctonArchive.at(0);
        record.RoomId = rooms;
        EnterMain();
        return Record();
    }
    ::Archive& Record() { return UiManager::_Instance->playerdata->AcctonArchive.at(0); }

    // What one guest went through, seen step by step.
    struct Seen {
        bool letIn = false, turnedBack = false, removed = false;
        int activities = 0;
        int room = -100;
        int lastState = 9;
        int inType = 0;
    };
    // What one car went through.
    struct CarSeen {
        bool parked = false, turnedAway = false;
        int payments = 0;
        int lastState = 0;
        float lastPcTime = 0;
    };

    // Runs `seconds` of play in fixed steps, noting every guest's stage changes.
    void Play(float seconds) {
        const int steps = int(seconds / eng::Time::fixedDeltaTime() + 0.5f);
        for (int i = 0; i < steps; ++i) {
            engine->Frame(eng::Time::fixedDeltaTime());
            Watch();
        }
    }

    // One walk of the scene per step for both kinds: the watch runs on every step of plays ten
    // minutes long, where walking the whole home once per kind cost more than the play itself.
    void Watch() {
        std::vector<ShopNpcMove*> guests;
        std::vector<ShopCar*> cars;
        for (const auto& root : engine->scene().roots()) Collect(*root, guests, cars);
        WatchCars(cars);
        WatchGuests(guests);
    }

    // The guests and cars of live objects, as Scene::FindComponents finds them.
    static void Collect(const eng::Object& object, std::vector<ShopNpcMove*>& guests,
                        std::vector<ShopCar*>& cars) {
        if (!object.activeInHierarchy()) return;
        for (const auto& component : object.components()) {
            if (auto* guest = dynamic_cast<ShopNpcMove*>(component.get())) guests.push_back(guest);
            if (auto* car = dynamic_cast<ShopCar*>(component.get())) cars.push_back(car);
        }
        for (const auto& child : object.children()) Collect(*child, guests, cars);
    }

    void WatchGuests(const std::vector<ShopNpcMove*>& guests) {
        std::map<const ShopNpcMove*, bool> alive;
        for (ShopNpcMove* guest : guests) {
            Seen& seen = seenBy[guest];
            alive[guest] = true;
            seen.inType = guest->InType;
            if (guest->st == seen.lastState) continue;
            if (seen.lastState == 0 && guest->st == 1) {
                seen.letIn = true;
                seen.room = guest->MyRoom;
            }
            if (seen.lastState == 0 && guest->st == 4) seen.turnedBack = true;
            if (guest->st == 5) ++seen.activities;
            seen.lastState = guest->st;
        }
        // A removed guest's memory may hold the next guest: its record moves on at once.
        for (auto it = seenBy.begin(); it != seenBy.end();) {
            if (alive.count(it->first)) {
                ++it;
                continue;
            }
            it->second.removed = true;
            finished.push_back(it->second);
            it = seenBy.erase(it);
        }
    }

    // A payment is the timer starting again while the car stands in its spot.
    void WatchCars(const std::vector<ShopCar*>& cars) {
        std::map<const ShopCar*, bool> alive;
        for (ShopCar* car : cars) {
            CarSeen& seen = carsBy[car];
            alive[car] = true;
            if (car->st == 4 && seen.lastState == 4 && car->PcTime > seen.lastPcTime)
                ++seen.payments;
            if (car->st == 4 && seen.lastState == 3) {
                seen.parked = true;
                if (car->PcTime > 0) ++seen.payments;  // the first payment, in the first step
            }
            if (seen.lastState == 1 && car->st == 6) seen.turnedAway = true;
            seen.lastState = car->st;
            seen.lastPcTime = car->PcTime;
        }
        for (auto it = carsBy.begin(); it != carsBy.end();) {
            if (alive.count(it->first)) {
                ++it;
                continue;
            }
            carsDone.push_back(it->second);
            it = carsBy.erase(it);
        }
    }

    std::vector<CarSeen> AllCars() const {
        std::vector<CarSeen> out = carsDone;
        for (auto& [car, seen] : carsBy) out.push_back(seen);
        return out;
    }
    int CarPayments() const {
        int paid = 0;
        for (const CarSeen& car : AllCars()) paid += car.payments;
        return paid;
    }
    // Guests made by a spawner: walking guests and cars, not the drivers the cars let out.
    int Spawned() const {
        int made = int(AllCars().size());
        for (const Seen& seen : AllSeen()) made += seen.inType != 9;
        return made;
    }

    std::vector<Seen> AllSeen() const {
        std::vector<Seen> out = finished;
        for (auto& [guest, seen] : seenBy) out.push_back(seen);
        return out;
    }

    std::map<const ShopNpcMove*, Seen> seenBy;
    std::vector<Seen> finished;
    std::map<const ShopCar*, CarSeen> carsBy;
    std::vector<CarSeen> carsDone;
};
