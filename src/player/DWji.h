#pragma once
// The chicken of a chicken pen: "FZ" is its home, its lying place and its egg's place; the egg
// is world object 3054. It runs the cow's fixed step with these values.

#include "player/PenAnimal.h"

class DWji : public PenAnimal {
    ENG_SCRIPT(DWji, PenAnimal)
public:
    static constexpr int kEgg = 3054;
    static constexpr int kFeedingNumber = 4441;  // the feeding panel's NpcID for a chicken

    eng::Ref<eng::Object> JW;  // home, lying place and egg place
    eng::Ref<eng::Object> JD;  // the egg last laid

    DWji() : PenAnimal(kEgg, 0.5f, 1.0f) {}

    eng::Object* Home() const override { return JW.get(); }
    eng::Object* ProductPlace() const override { return JW.get(); }
    eng::Object* Product() const override { return JD.get(); }

protected:
    void FindAnchors() override;
    std::string ProductName() const override { return "JD"; }
    void KeepProduct(eng::Object* product) override { JD = product; }
};
