#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <functional>
#include <memory>

namespace tavik {

// The services that live outside the application. Each answers later, from the event loop; where
// only success is reported, a failure is simply never answered.

using Callback = std::function<void()>;

class OutsideService {
public:
    OutsideService() = default;
    OutsideService(const OutsideService&) = delete;
    OutsideService& operator=(const OutsideService&) = delete;
    virtual ~OutsideService() = default;
};

class Reachability : public OutsideService {
public:
    /// Answers exactly once.
    virtual void check(const QUrl& address, std::function<void(bool reachable)> onAnswer) = 0;
};

/// The name under which the network module exports a function that makes a check over HTTP, with a time
/// limit in milliseconds, of this type.
inline constexpr auto MAKE_REACHABILITY = "tavikMakeReachability";
using MakeReachability = Reachability* (*)(qint64 timeLimitMilliseconds);

/// A leaderboard provider. Apart from isSupported(), nothing is called before create().
class GameService : public OutsideService {
public:
    virtual bool isSupported() const = 0;
    virtual void create() = 0;
    virtual bool isSignedIn() const = 0;
    virtual void signIn(Callback onSignedIn) = 0;
    virtual void submitScore(const QString& boardId, int score, Callback onSubmitted) = 0;
    virtual void showLeaderboard(const QString& boardId) = 0;
};

struct FacebookShare {
    QString name;
    QString caption;
    QString description;
    QString link;
    QString pictureAddress;
};

class SocialExtension : public OutsideService {
public:
    virtual bool isSupported() const = 0;
    virtual void create() = 0;

    virtual bool isFacebookSupported() const = 0;
    virtual void startFacebook(const QString& appId, const QString& suffix) = 0;
    virtual bool isSignedInToFacebook() const = 0;
    virtual void signInToFacebook(Callback onLoggedIn) = 0;
    virtual void presentPage(const QString& pageId) = 0;
    virtual void showShareDialog(const FacebookShare& share) = 0;

    virtual bool isTweetSheetAvailable() const = 0;
    virtual void showTweetSheet(const QString& text, const QByteArray& png) = 0;
};

class Offerwall : public OutsideService {
public:
    virtual void connectTo(const QString& appId, const QString& secretKey, const QVariantMap& options,
                           std::function<void(bool succeeded)> onAnswer) = 0;
    virtual void showOffers() = 0;
    /// The one listener for newly earned points, which arrive as decimal text.
    virtual void setEarnedPointsListener(std::function<void(const QString& points)> listener) = 0;
    /// When nothing was earned since the last request, nothing is reported.
    virtual void requestPoints() = 0;
    /// Told by the listener while it credits the points reported, before any of that is saved. Answers the
    /// receipt that the record is to carry with the credit, so that a later start can tell whether the
    /// credit reached the disk; none where the offerwall keeps no receipt.
    virtual QString noteCredit() = 0;
    /// Told once a start has loaded the record, before anything else is saved, the hint count saved and the
    /// receipt of the last credit that the record carries; or that the start made the record anew, which
    /// leaves no credit to finish, since what one made went with the record that it reached.
    virtual void noteSavedCredit(int hints, const QString& receipt, bool isRecordNew) = 0;
};

struct RatePromptTexts {
    QString storeId;
    QString title;
    QString message;
    QString rateLabel;
    QString laterLabel;
    QString neverLabel;
};

class RatePrompt : public OutsideService {
public:
    virtual bool isSupported() const = 0;
    virtual void create(const RatePromptTexts& texts) = 0;
    /// Has no effect before create().
    virtual void onLaunch() = 0;
};

class Analytics : public OutsideService {
public:
    virtual void setKeys(const QString& androidKey, const QString& iosKey) = 0;
    /// No session starts where the platform's key is empty.
    virtual void startSession() = 0;
    virtual void endSession() = 0;
};

struct OutsideServices {
    std::unique_ptr<Reachability> reachability;
    std::unique_ptr<GameService> googleGames;
    std::unique_ptr<GameService> gameCenter;
    std::unique_ptr<SocialExtension> social;
    std::unique_ptr<Offerwall> offerwall;
    std::unique_ptr<RatePrompt> ratePrompt;
    std::unique_ptr<Analytics> analytics;
};

} // namespace tavik
