/*
 * Registers the hinge, a component that only holds data.
 */
#include "platform/physics/HingeJoint.h"

#include "platform/scene/Registry.h"

ENG_REGISTER(eng::HingeJoint)
