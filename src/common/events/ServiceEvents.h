/*
 * Defines the events around outside services: starting them, reporting the connection, and the
 * steps of the leaderboard, Facebook and offerwall features. Most carry nothing but their type, so
 * a command that needs more, such as the level to share, takes it from a model. Requests and
 * outcomes can share a struct, and the type alone tells them apart.
 */
#pragma once

#include "platform/bus/Event.h"

namespace tavik {

/// Asks for an outside service to be started, which happens at most once in a run.
struct ApplicationInitEvent {
    using Type = EventType<ApplicationInitEvent>;
    static constexpr Type INITIALIZE_RATE_BOX{"ApplicationInitEvent.INITIALIZE_RATE_BOX"};
    static constexpr Type INITIALIZE_GAME_CENTRE{"ApplicationInitEvent.INITIALIZE_GAME_CENTRE"};
    // SocialHelpHintCommand sends this before it asks whether social features are supported.
    static constexpr Type INITIALIZE_SOCIAL_CENTRE{"ApplicationInitEvent.INITIALIZE_SOCIAL_CENTRE"};
    static constexpr Type INITIALIZE_FACEBOOK{"ApplicationInitEvent.INITIALIZE_FACEBOOK"};

    Type type;
};

// Tells the outcome of a connection check, without naming the feature that asked for it.
struct InternetManagementEvent {
    using Type = EventType<InternetManagementEvent>;
    static constexpr Type INTERNET_CONNECTION_FAILED{
        "InternetConnectionCheckEvent.INTERNET_CONNECTION_FAILED"};
    // OfferwallCommand reports success this way; the leaderboard and social help commands go
    // straight to their next step instead and report only failure.
    static constexpr Type INTERNET_CONNECTION_SUCCESS{
        "InternetConnectionCheckEvent.INTERNET_CONNECTION_SUCCESS"};

    Type type;
};

struct LeaderboardEvent {
    using Type = EventType<LeaderboardEvent>;
    static constexpr Type LEADERBOARD_BEGIN{"LeaderboardEvent.LEADERBOARD_BEGIN"};
    static constexpr Type SHOW_LEADERBOARD{"LeaderboardEvent.SHOW_LEADERBOARD"};

    Type type;
};

struct StatsEvent {
    using Type = EventType<StatsEvent>;
    // LeaderBoardCommand sends this once the sign-in has replied.
    static constexpr Type POINTS_REQUEST{"StatsEvent.POINTS_REQUEST"};

    Type type;
};

struct FbLikeEvent {
    using Type = EventType<FbLikeEvent>;
    static constexpr Type FB_LIKE_CLICKED{"FbLikeEvent.FB_LIKE_CLICKED"};
    static constexpr Type FB_AUTHENTICATED{"FbLikeEvent.FB_AUTHENTICATED"};

    Type type;
};

/// The player wants to ask friends for help.
struct SocialHelpHintEvent {
    using Type = EventType<SocialHelpHintEvent>;
    static constexpr Type BEGIN{"SocialHintEvent.BEGIN"};

    Type type;
    // Compared with the button constants in ConfigVO; a value that matches neither Facebook nor
    // Twitter leads to no sharing.
    int buttonClicked = -1;
};

struct FacebookLoginEvent {
    using Type = EventType<FacebookLoginEvent>;
    static constexpr Type FB_LOGGED_IN{"FacebookLoginEvent.FB_LOGGED_IN"};

    Type type;
};

struct OfferwallEvent {
    using Type = EventType<OfferwallEvent>;
    static constexpr Type DISPLAY_OFFERWALL_CLICKED{"OfferwallEvent.DISPLAY_OFFERWALL_CLICKED"};
    static constexpr Type CHECK_EARNED_POINTS{"OfferwallEvent.CHECK_EARNED_POINTS"};
    // The reply to CHECK_EARNED_POINTS, sent by the same command that handles the request, which
    // ignores this type.
    static constexpr Type HINTS_UPDATED{"OfferwallEvent.HINTS_UPDATED"};

    Type type;
    double data = 0; ///< The hints just earned.
};

} // namespace tavik
