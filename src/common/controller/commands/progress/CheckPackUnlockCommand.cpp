/*
 * Looks for packs that are open at the present number of solves but were shut at one fewer,
 * announces them and earns their hints.
 */
#include "common/controller/commands/progress/CheckPackUnlockCommand.h"

#include "common/events/ProgressEvents.h"
#include "vos/ConfigVO.h"

namespace tavik {

void CheckPackUnlockCommand::execute() {
    // The count has to include the solve just made. A pack that opens at 20 solves passes the test
    // below at 20, but not at 19 or 21.
    const int solved = decoder.getCompletedLevels();
    for (int pack = 0; pack < levelPacksModel.totalPacks(); ++pack) {
        if (levelPacksModel.isOpen(pack, solved) && !levelPacksModel.isOpen(pack, solved - 1)) {
            dispatch(GameEvent{GameEvent::PACK_UNLOCKED, LevelUnlockVO{pack, ConfigVO::LEVEL_UNLOCK_HINTS}});
            inMemoryState.earnHints(ConfigVO::LEVEL_UNLOCK_HINTS);
        }
    }
}

} // namespace tavik
