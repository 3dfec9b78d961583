#pragma once
// The references of the pets and the gift animal: every pet-kind tool has a model with a run
// animation, every Pet row names such a tool, the name and picture it shows; "Main" holds the
// gift animal; the gift's items, its capsule rows and the count ranges of every star level are
// in their tables, and so are its texts and the coin picture.

#include <vector>

#include "shell/ContentCheck.h"

namespace eng {
class Resources;
}

std::vector<ContentCheck::Problem> CheckPetsAndGift(const DataManager& tables,
                                                    eng::Resources& assets);
