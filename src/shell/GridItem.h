#pragma once
// A cell of a pack or storage-box grid: the slot index it stands for and the kind of container
// (2 for a storage box). Whoever draws the grid sets both; the drag and drop reads them.

#include "platform/scene/Script.h"

class GridItem : public eng::Script {
    ENG_SCRIPT(GridItem, eng::Script)
public:
    int Id = 0;
    int Type = 0;
    ENG_FIELDS(Id, Type)
};
