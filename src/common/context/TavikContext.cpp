/*
 * Ties the game together: it maps models and services for injection, mediators to view classes and
 * commands to events. The constructor registers the objects handed in from outside and listens to
 * the navigator; startup makes the other mappings and then sends the first event. From there on,
 * events lead to commands, and views entering or leaving the navigator are passed to the mediator
 * map. Where several commands answer one event, they run in the order of their mapping, so the
 * order of the calls here is part of the behaviour.
 */
#include "common/context/TavikContext.h"

#include "common/controller/commands/hints/CompleteAnswerHintCommand.h"
#include "common/controller/commands/hints/LoadHintCommand.h"
#include "common/controller/commands/hints/RemoveLetterHintCommand.h"
#include "common/controller/commands/hints/SentenceClueCommand.h"
#include "common/controller/commands/hints/ShowLetterHintCommand.h"
#include "common/controller/commands/hints/ValidateMinimumHintsCommand.h"
#include "common/controller/commands/play/FillAnswerCommand.h"
#include "common/controller/commands/play/LoadLevelCommand.h"
#include "common/controller/commands/play/UpdateAnswerCommand.h"
#include "common/controller/commands/play/ValidateAnswerCommand.h"
#include "common/controller/commands/progress/CheckPackUnlockCommand.h"
#include "common/controller/commands/progress/LoadLevelPackCommand.h"
#include "common/controller/commands/progress/LoadLevelPacksCommand.h"
#include "common/controller/commands/progress/LoadSolvedTavikCommand.h"
#include "common/controller/commands/progress/StatisticsCommand.h"
#include "common/controller/commands/services/ApplicationInitCommand.h"
#include "common/controller/commands/services/FacebookGraphCommand.h"
#include "common/controller/commands/services/FbLikeCommand.h"
#include "common/controller/commands/services/FetchPointsCommand.h"
#include "common/controller/commands/services/LeaderBoardCommand.h"
#include "common/controller/commands/services/OfferwallCommand.h"
#include "common/controller/commands/services/SettleEarnedPointsCommand.h"
#include "common/controller/commands/services/SocialHelpHintCommand.h"
#include "common/controller/commands/storage/LoadGameCommand.h"
#include "common/controller/commands/storage/LoadGameDataCommand.h"
#include "common/controller/commands/storage/SaveGameDataCommand.h"
#include "common/controller/commands/storage/SettingsCommand.h"
#include "common/controller/commands/storage/UpdateGameDataCommand.h"
#include "common/utilities/InputXmlParser.h"
#include "common/utilities/ProgressFields.h"
#include "common/view/mediators/GameplayMediator.h"
#include "common/view/mediators/HomeViewMediator.h"
#include "common/view/mediators/IAPViewMediator.h"
#include "common/view/mediators/LevelPackViewMediator.h"
#include "common/view/mediators/LevelPacksViewMediator.h"
#include "common/view/mediators/MobileHeaderMediator.h"
#include "common/view/mediators/SettingsViewMediator.h"
#include "common/view/mediators/SilentMediators.h"

namespace tavik {

TavikContext::TavikContext(Runtime& runtime, OutsideServices& outside, Navigator* contextView) {
    // Both have to outlive the context, since screens and mediators hold references to the
    // services. In Tavik, outside is declared before wiring and so is destroyed after it.
    injector.mapValue(runtime);
    injector.mapValue(outside);
    // Without a navigator the commands are still mapped by startup, but no view is reported to the
    // mediator map.
    if (!contextView)
        return;
    connect(contextView, &Navigator::elementAdded, this,
            [this](QObject& view) { mediatorMap.onViewAdded(view); });
    // ~Tavik clears the window while this object still exists, so removals at the end of a run can
    // still arrive here.
    connect(contextView, &Navigator::elementRemoved, this,
            [this](QObject& view) { mediatorMap.onViewRemoved(view); });
}

// Tavik hands over the packs before this call and pushes the home screen after it. The packs are
// thus in place when the first command runs, and the mediators are mapped when the first view is
// added; a view added earlier would find no mapping.
void TavikContext::startup() {
    mapModels();
    mapMediators();
    // Has to stay ahead of mapServiceCommands: LoadGameCommand and SettleEarnedPointsCommand both
    // answer STARTUP_COMPLETE, and the record has to be loaded before points are settled.
    mapStorageCommands();
    mapGameCommands();
    mapServiceCommands();
    mapServices();
    // Follows all the mapping, because LoadGameCommand answers it; sent before mapStorageCommands,
    // it would find no command.
    eventDispatcher.dispatch(GameEvent{GameEvent::INITIALIZE_DATA});
    Context::startup();
}

void TavikContext::mapModels() {
    // The four models are singletons, so that commands and mediators work on the same state, while
    // the parsers and the encoder are mapped as classes.
    injector.mapSingleton<LevelModel>();
    injector.mapSingleton<LevelPacksModel>();
    injector.mapValue(packsAhead);
    injector.mapSingleton<MemCacheModel>();
    injector.mapSingleton<ApplicationModel>();
    // Asked for by its interface. Tavik::startAhead names InputXmlParser as well, so a change of
    // parser has to be made in both places.
    injector.mapClass<IInputDataParser, InputXmlParser>();
    injector.mapClass<GameDataEncoder>();
    injector.mapClass<SavedJsonParser>();
    injector.mapClass<SavedXmlParser>();
}

void TavikContext::mapMediators() {
    mediatorMap.mapView<Gameplay, GameplayMediator>();
    mediatorMap.mapView<HomeView, HomeViewMediator>();
    mediatorMap.mapView<LevelPackView, LevelPackViewMediator>();
    mediatorMap.mapView<LevelPacksView, LevelPacksViewMediator>();
    mediatorMap.mapView<SettingsView, SettingsViewMediator>();
    mediatorMap.mapView<IAPView, IAPViewMediator>();
    mediatorMap.mapView<MobileHeader, MobileHeaderMediator>();
    mediatorMap.mapView<StatisticsView, StatisticsViewMediator>();
}

void TavikContext::mapStorageCommands() {
    commandMap.mapEvent<LoadGameCommand>(ContextEvent::STARTUP_COMPLETE, GameEvent::INITIALIZE_DATA);
    commandMap.mapEvent<LoadGameDataCommand>(GameEvent::GAME_DATA_FOUND);
    commandMap.mapEvent<SaveGameDataCommand>(GameEvent::GAME_DATA_CREATED, GameEvent::GAME_DATA_UPDATED);
    // The table decides which events are listened to: a field with a change event gets its mapping
    // here, and one without gets none. A new field therefore needs no line of its own in this
    // method.
    for (const ProgressField& field : PROGRESS_FIELDS) {
        if (field.change)
            commandMap.mapEvent<UpdateGameDataCommand>(*field.change);
    }
    // One command takes all seven requests, so a new settings event has to be both listed here and
    // handled there.
    commandMap.mapEvent<SettingsCommand>(
        SettingsEvent::LOAD_SAVED_SOUND_STATE, SettingsEvent::SAVE_CURRENT_SOUND_STATE,
        SettingsEvent::SAVE_CURRENT_VIBRATION_STATE, SettingsEvent::FETCH_SETTINGS_DATA,
        SettingsEvent::RESET_GAME_DATA, SettingsEvent::LOAD_SAVED_LOCALE, SettingsEvent::SAVE_NEW_LOCALE);
}

void TavikContext::mapGameCommands() {
    commandMap.mapEvent<LoadLevelCommand>(LevelLoadEvent::BEGIN);
    commandMap.mapEvent<FillAnswerCommand>(LetterOptionsEvent::PICKED);
    commandMap.mapEvent<UpdateAnswerCommand>(LetterSelectionsEvent::CLEARED);
    commandMap.mapEvent<ValidateAnswerCommand>(AnswerEvent::FILLED);

    // BEGIN belongs to a different event class on each line, so it is the class in front of it
    // that picks the command.
    commandMap.mapEvent<ValidateMinimumHintsCommand>(ValidateHintRequirementEvent::BEGIN);
    commandMap.mapEvent<CompleteAnswerHintCommand>(CompleteAnswerHintEvent::BEGIN);
    commandMap.mapEvent<ShowLetterHintCommand>(ShowLetterHintEvent::BEGIN);
    commandMap.mapEvent<RemoveLetterHintCommand>(RemoveLetterHintEvent::BEGIN);
    commandMap.mapEvent<SentenceClueCommand>(SentenceClueEvent::BEGIN);
    commandMap.mapEvent<LoadHintCommand>(HintEvent::LOAD_BEGIN);

    commandMap.mapEvent<LoadLevelPacksCommand>(LevelPacksLoadEvent::BEGIN);
    commandMap.mapEvent<LoadLevelPackCommand>(LevelPackLoadEvent::BEGIN);
    // The first request and later changes lead to the same command, so both get their answer in
    // the same way.
    commandMap.mapEvent<LoadSolvedTavikCommand>(SolvedTavikEvent::LOAD_BEGIN, SolvedTavikEvent::UPDATED);
    commandMap.mapEvent<StatisticsCommand>(StatisticsEvent::STATISTICS_INIT);
    // Mapped before any mediator exists, so a pack opens before the screen hears of the right answer.
    commandMap.mapEvent<CheckPackUnlockCommand>(AnswerEvent::CORRECT);
}

void TavikContext::mapServiceCommands() {
    commandMap.mapEvent<ApplicationInitCommand>(
        ApplicationInitEvent::INITIALIZE_RATE_BOX, ApplicationInitEvent::INITIALIZE_GAME_CENTRE,
        ApplicationInitEvent::INITIALIZE_SOCIAL_CENTRE, ApplicationInitEvent::INITIALIZE_FACEBOOK);
    commandMap.mapEvent<LeaderBoardCommand>(LeaderboardEvent::LEADERBOARD_BEGIN);
    commandMap.mapEvent<FetchPointsCommand>(StatsEvent::POINTS_REQUEST);
    commandMap.mapEvent<FbLikeCommand>(FbLikeEvent::FB_LIKE_CLICKED);
    commandMap.mapEvent<SocialHelpHintCommand>(SocialHelpHintEvent::BEGIN);
    commandMap.mapEvent<FacebookGraphCommand>(FacebookLoginEvent::FB_LOGGED_IN);
    commandMap.mapEvent<OfferwallCommand>(OfferwallEvent::DISPLAY_OFFERWALL_CLICKED,
                                          OfferwallEvent::CHECK_EARNED_POINTS);
    // After the record's loading, which the storage commands map first.
    commandMap.mapEvent<SettleEarnedPointsCommand>(ContextEvent::STARTUP_COMPLETE);
}

void TavikContext::mapServices() {
    // One object of each serves the whole run, except for LeaderBoardService, which is mapped as a
    // class.
    injector.mapSingleton<FileSystemService>();
    injector.mapSingleton<PendingSaves>();
    injector.mapSingleton<InternetManagementService>();
    injector.mapSingleton<OfferwallService>();
    injector.mapSingleton<FacebookService>();
    injector.mapClass<LeaderBoardService>();
}

} // namespace tavik
