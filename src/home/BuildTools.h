#pragma once
// The home's helpers of Tools: the model swap of a rebuild slot. A build step, an unlock step or
// a repair puts a new model where the slot's object stands, under the slot's scene root, with
// the effect of its type (a room grows out of a magic circle, a site's building appears from a
// cloud, a ruin's repair shows a smaller circle) and, for the build steps that give one, a tap
// target. The caller removes the old object.

namespace eng {
class Object;
}

namespace Tools {

// Model `NpcID` (a WorldNpc position) in place of `Op` for a build step of `type`; `Ro` and `Rb`
// are the tap target's numbers. Nothing is made when the spawner cannot make the model.
void BuildToModel(eng::Object* Op, int NpcID, int type, int Ro, int Rb);

// The same for the unlock steps and repairs: a room (type 1) with `mpp` seats, a site (2) with
// a tap target of kind `mpp`, a site under five clouds (3), a ruin (4), or a model left loose.
void RestoreToModel(eng::Object* Op, int NpcID, int type, int mpp);

}  // namespace Tools
