#pragma once
// The parked cars' content: enough parking spots for the largest car cap, every spot on the home
// map, and MapPron Ids unique, so that the save entries of parking spots and of resource points
// (both in Data::mapPn, found by Id) can never be the same entry.

#include <vector>

#include "shell/ContentCheck.h"

std::vector<ContentCheck::Problem> CheckVehicleReferences(const DataManager& tables);
