#pragma once

#include "common/events/ProgressEvents.h"
#include "common/services/LeaderBoardService.h"
#include "common/view/components/screens/StatisticsView.h"
#include "common/view/mediators/ScreenMediator.h"
#include "platform/runtime/Runtime.h"

namespace tavik {

/// What the home screen and the settings screen share: two ways onward, and the one place where a setting
/// of the saved record takes effect.
template <class V>
class MenuMediator : public ScreenMediator<V> {
public:
    using ScreenMediator<V>::ScreenMediator;

protected:
    /// 1 is full volume, 0 is silence.
    static void updateSoundStatus(int volume) { Runtime::getInstance().setVolume(volume > 0 ? 1 : 0); }
    /// Texts looked up from now on come in that language.
    static void setNewLocale(const QString& code) { StringLocaliserUtility::setNewLocale(code); }

    void leadToStatistics() {
        this->forward(ViewEvent::STATISTICS_BUTTON_CLICKED,
                      StatisticsEvent{StatisticsEvent::STATISTICS_INIT});
        this->addContextListener(StatisticsEvent::STATISTICS_COMPLETE, [](const StatisticsEvent& event) {
            Screen::navigator().pushView<StatisticsView>(event.data);
        });
    }

    void leadToLeaderboard() {
        this->relay(ApplicationInitEvent::INITIALIZE_GAME_CENTRE);
        this->forward(ViewEvent::LEADERBOARD_BUTTON_CLICKED,
                      LeaderboardEvent{LeaderboardEvent::LEADERBOARD_BEGIN});
        this->addContextListener(LeaderboardEvent::SHOW_LEADERBOARD,
                                 [this] { leaderBoardService.displayLeaderboard(); });
    }

private:
    LeaderBoardService& leaderBoardService = this->template inject<LeaderBoardService>();
};

} // namespace tavik
