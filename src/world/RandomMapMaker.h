#pragma once
// Scatters one kind of world object over a rectangle for a founded map: spots on a grid spaced
// by twice the object's footprint, each taken when the 2D noise (or a plain random height) there
// gives an even height above 0. It lives on the "GameMap" object, which survives scene loads:
// founding arms it and it scatters once, into "Main" as soon as that scene has started.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class UiManager;

class RandomMapMaker : public eng::Script {
    ENG_SCRIPT(RandomMapMaker, eng::Script)
public:
    static constexpr int kMinSpacing = 2;

    float _seedX = 0;
    float _seedZ = 0;
    float _width = 50;
    float _depth = 50;
    float _maxHeight = 10;
    float _originX = 0;
    float _originY = 0;  // the height every object is placed at
    float _originZ = 0;
    float _AreaX = 0;
    float _AreaY = 0;
    bool _needToCollider = false;
    bool _isPerlinNoiseMap = true;
    float _relief = 8;
    bool _isSmoothness = false;
    float _mapSize = 1;
    int id = 0;
    int WorldObjectId = 0;  // the WorldNpc list position scattered
    int MapId = 0;
    ENG_FIELDS(_seedX, _seedZ, _width, _depth, _maxHeight, _originX, _originY, _originZ, _AreaX,
               _AreaY, _needToCollider, _isPerlinNoiseMap, _relief, _isSmoothness, _mapSize, id,
               WorldObjectId, MapId)

    // The noise the heights come from, 0..1; tests put a fixed one in.
    float (*noise)(float x, float y);

    RandomMapMaker();

    // Scales the maker's object, draws the seeds and arms the scatter for "Main".
    void Init();
    // Puts the objects up now; returns how many were made.
    int Scatter();
    // Sets a child's local height from the height of its local (x, z).
    void SetY(eng::Object& cube);
    // The even height of the spot (x, z): 0 means no object there.
    int HeightAt(float x, float z) const;
    bool armed() const { return armed_; }

    void Update() override;

private:
    bool MainHasStarted() const;

    bool armed_ = false;
    eng::Ref<UiManager> foundingHub_;  // the hub of the scene founding began in
};
