// The names the favour dialogue shows.

#include "guests/GuestTools.h"
#include "shell/DataManager.h"
#include "shell/Rows.h"

namespace Tools {

int PlayerName(int /*ID*/) {
    return 0;
}

int FriendName(int Id) {
    const ::Friend* row = Rows::FindById(DataManager::_Instance->friend_, Id);
    return row ? row->NpcName : 0;
}

}  // namespace Tools
