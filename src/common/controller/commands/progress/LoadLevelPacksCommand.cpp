/*
 * Walks the pack slots in order and adds up the solves as it goes, to tell for each row how many
 * levels are still needed to open it.
 */
#include "common/controller/commands/progress/LoadLevelPacksCommand.h"

#include "common/model/ContentWalk.h"
#include "vos/ConfigVO.h"

namespace tavik {

void LoadLevelPacksCommand::execute() {
    std::vector<PackSummaryVO> rows;
    int solved = 0;
    bool isLocked = false;
    for (int slot = 0; slot < ConfigVO::EXPERT_FIRST_PACK_INDEX; ++slot) {
        // Ensures that summarise below is called only for slots that have a pack behind them.
        if (!isLocked && slot >= levelPacksModel.totalPacks())
            break;
        // The row after a locked one is not summarised and starts with just its slot number.
        PackSummaryVO row = isLocked ? PackSummaryVO{slot} : summarise(slot);
        solved += row.completedLevels;
        // The threshold is checked against the solves of the packs up to and including this one,
        // so the addition above must come first.
        row.levelsRequiredToUnlock = levelPacksModel.levelsToOpen(slot, solved);
        isLocked = row.levelsRequiredToUnlock > 0;
        rows.push_back(row);
    }
    dispatch(LevelPacksLoadEvent{LevelPacksLoadEvent::COMPLETE, std::move(rows)});
}

PackSummaryVO LoadLevelPacksCommand::summarise(int packIndex) {
    const auto levels = levelPacksModel.getPackAt(packIndex);
    return {
        .packIndex = packIndex,
        .totalLevels = static_cast<int>(levels.size()),
        .completedLevels = decoder.findCompletedLevels(levelPacksModel.findPackName(packIndex)),
        .points = countPoints(levels, decoder).earned,
    };
}

} // namespace tavik
