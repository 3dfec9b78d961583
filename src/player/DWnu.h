#pragma once
// The cow of a cow pen: home and lying place "Np", milk at "Nc", milk is world object 3059.

#include "player/PenAnimal.h"

class DWnu : public PenAnimal {
    ENG_SCRIPT(DWnu, PenAnimal)
public:
    static constexpr int kMilk = 3059;
    static constexpr int kFeedingNumber = 4442;  // the feeding panel's NpcID for a cow

    eng::Ref<eng::Object> Np;    // home anchor and lying place
    eng::Ref<eng::Object> Nc;    // milk place: the milk is its child while it lies there
    eng::Ref<eng::Object> Milk;  // the milk last laid

    DWnu() : PenAnimal(kMilk, 0.8f, 1.4f) {}

    eng::Object* Home() const override { return Np.get(); }
    eng::Object* ProductPlace() const override { return Nc.get(); }
    eng::Object* Product() const override { return Milk.get(); }

protected:
    void FindAnchors() override;
    std::string ProductName() const override { return "Milk"; }
    void KeepProduct(eng::Object* product) override { Milk = product; }
};
