#pragma once

#include "common/events/ProgressEvents.h"
#include "common/services/LeaderBoardService.h"
#include "common/view/components/screens/StatisticsView.h"
#include "common/view/mediators/ScreenMediator.h"

namespace tavik {

/// The two ways that both the home screen and the settings screen offer.
template <class V>
class MenuMediator : public ScreenMediator<V> {
public:
    using ScreenMediator<V>::ScreenMediator;

protected:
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
