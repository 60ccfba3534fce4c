/*
 * Builds the settings screen as a scrolled column of three sections: social, media and others.
 * Titles and rows are made without text, and each leaves a closure in labelUpdates that looks its
 * text up, so one call can relabel them in a new language. Sound and vibration are packed into one
 * integer owned by the caller, and each is shown by a pair of buttons of which one is visible.
 * Changes are stored in that integer and also raised as events.
 */
#include "common/view/components/screens/SettingsView.h"

#include "common/events/ServiceEvents.h"
#include "common/events/ViewEvent.h"
#include "common/utilities/StringLocaliserUtility.h"
#include "common/view/art/Palette.h"
#include "common/view/components/bars/MobileHeader.h"
#include "common/view/components/dialogs/ResetDialogBox.h"
#include "common/view/components/screens/LanguageList.h"
#include "common/view/constants/Sounds.h"
#include "common/view/skins/ScreenSkins.h"
#include "common/view/skins/SettingsSkins.h"
#include "platform/ui/Stage.h"
#include "vos/ConfigVO.h"

namespace tavik {

using namespace LayoutFactory;

namespace {

constexpr QColor OTHERS_COLOR{0x14, 0x9A, 0x9A};
constexpr Metric PADDING_BOTTOM = ofWidth(0.08);

void openAddress(const char* address) {
    Runtime::getInstance().openAddress(QUrl(address));
}

} // namespace

// The rows' places count from the top of the screen, so the scroller runs on under the header.
SettingsView::SettingsView(Data& data)
    : Screen(SettingsViewSkin),
      data(data),
      buttonsScroller(add<Scroller>("buttonsScroller", boundingRect())) {
    add<MobileHeader>("SettingsHeader", localised("settingsScreen.title"));
    resetBoxMask = &add<PopUpMask>("resetBoxMask");
    buttonsScroller.setPaddingBottom(PADDING_BOTTOM);

    createSocialSection();
    createMediaSection();
    createOthersSection();
    // Comes after the sections, as only they fill labelUpdates. Without this call the titles and
    // rows would have no text.
    updateAllLabels();
    // Data 2 unpacks to sound 2 / 2 = 1 and vibration 2 % 2 = 0, so the sound button shows on and
    // the vibration button shows off.
    updateSoundButton(soundState());
    updateVibrationButton(vibrationState());
}

void SettingsView::createSocialSection() {
    addTitle("socialLabel", "settingsScreen.social", art::BLUE, btnSettingsTitleSocialYPos);
    addRow("statistics", "settingsScreen.statistics", SettingsStatisticsButtonSkin, btnSettingsStatsYPos)
        .onTap([this] { raise(ViewEvent{ViewEvent::STATISTICS_BUTTON_CLICKED}); });
    addRow("highScores", "settingsScreen.highScores", SettingsLeaderboardButtonSkin, btnSettingsHighScoreYPos)
        .onTap([this] {
            raise(ApplicationInitEvent{ApplicationInitEvent::INITIALIZE_GAME_CENTRE});
            raise(ViewEvent{ViewEvent::LEADERBOARD_BUTTON_CLICKED});
        });
    addRow("likeOnFb", "settingsScreen.likeOnFB", SettingsLikeOnFbButtonSkin, btnSettingsFBLikeYPos)
        .onTap([this] { raise(ViewEvent{ViewEvent::FB_LIKE_BUTTON_CLICKED}); });
}

void SettingsView::createMediaSection() {
    addTitle("mediaLabel", "settingsScreen.media", art::PLUM, btnSettingsTitleMediaYPos);

    sound.on =
        &addRow("soundOnButton", "settingsScreen.soundOn", SettingsSoundOnButtonSkin, btnSettingsSoundYPos);
    sound.off = &addRow("soundOffButton", "settingsScreen.soundOff", SettingsSoundOffButtonSkin,
                        btnSettingsSoundYPos);
    // Each button asks for the opposite of what it shows: the on button is visible in state 1, and
    // tapping it passes 0.
    sound.on->onTap([this] { switchSound(0); });
    sound.off->onTap([this] { switchSound(1); });

    vibration.on = &addRow("vibrationOnButton", "settingsScreen.vibrationOn", SettingsVibrationOnButtonSkin,
                           btnSettingsVibrationYPos);
    vibration.off = &addRow("vibrationOffButton", "settingsScreen.vibrationOff",
                            SettingsVibrationOffButtonSkin, btnSettingsVibrationYPos);
    vibration.on->onTap([this] { switchVibration(0); });
    vibration.off->onTap([this] { switchVibration(1); });

    createDropDownList();
}

void SettingsView::createDropDownList() {
    auto& list = settingsContainer.add<LanguageList>("localeDropDownList");
    list.setPos(btnSettingsSubTitleXPos, btnSettingsLangYPos);
    // Choosing a language only raises an event here. The texts on this screen change when
    // updateAllLabels is called.
    connect(&list, &LanguageList::languageChosen, this, [this](const QString& code) {
        raise(ViewEvent{ViewEvent::NEW_LOCALE_SELECTED, 1, code});
    });
}

void SettingsView::createOthersSection() {
    addTitle("othersLabel", "settingsScreen.others", OTHERS_COLOR, btnSettingsTitleOthersYPos);
    addRow("rateUsButton", "settingsScreen.rate", SettingsRateUsButtonSkin, btnSettingsRateYPos).onTap([] {
        openAddress(ConfigVO::TAVIK_QUIZ_URL);
    });
    addRow("moreFreeAppsButton", "settingsScreen.moreFreeApps", SettingsMoreGamesButtonSkin,
           btnSettingsMoreGamesYPos)
        .onTap([] { openAddress(ConfigVO::VENDRAL_GAMES_URL); });
    addRow("resetButton", "settingsScreen.resetGame", SettingsResetButtonSkin, btnSettingsResetYPos)
        .onTap([this] {
            // The tap itself resets nothing. The event is raised only from the callback handed to
            // the mask.
            resetBoxMask->open(createPopUp<ResetDialogBox>(),
                               [this](int) { raise(ViewEvent{ViewEvent::RESET_BUTTON_CLICKED}); });
        });
}

void SettingsView::addTitle(const char* name, const char* key, const QColor& color, qreal y) {
    const LabelStyle style{StyleValues::HERO_FONT, settingsTitleFontSize, color};
    auto& title = settingsContainer.add<Label>(
        name, style, QRectF(btnSettingsTitleXPos, y, settingsTitleWidth, settingsTitleHeight));
    // The closure refers to the label itself, not to the local name, so it stays valid after this
    // method returns. The key is kept as a bare pointer and must last as long as the view, as
    // string literals do.
    labelUpdates.emplace_back([&title, key] { title.setText(localised(key)); });
}

Button& SettingsView::addRow(const char* name, const char* key, const ImageButtonSkin& skinClass, qreal y) {
    auto& row = settingsContainer.add<Button>(name, skinClass, Sounds::buttonClickSound);
    row.setPos(btnSettingsSubTitleXPos, y);
    // Looked up again on every run, so the row follows the language in force at that moment.
    labelUpdates.emplace_back([&row, key] { row.setLabel(localised(key)); });
    return row;
}

void SettingsView::updateAllLabels() {
    for (const auto& update : labelUpdates)
        update();
}

void SettingsView::switchSound(int state) {
    // The other half is read from the old value before the assignment: with data 3, switching the
    // sound off gives 0 * 2 + 1 = 1. It is stored before the event goes out, so handlers run with
    // the new state in place.
    data = state * 2 + vibrationState();
    raise(ViewEvent{ViewEvent::SOUND_BUTTON_CLICKED, state});
    if (state == 1) // The press itself was still silent; the mediator has put the sound on by now.
        Sounds::buttonClickSound.play();
    updateSoundButton(state);
}

void SettingsView::switchVibration(int state) {
    // Here the sound half is carried over: data 3 with vibration switched off becomes 1 * 2 + 0 =
    // 2.
    data = soundState() * 2 + state;
    raise(ViewEvent{ViewEvent::VIBRATION_BUTTON_CLICKED, state});
    updateVibrationButton(state);
}

void SettingsView::Switch::show(int state) const {
    // Every state other than 1 counts as off, so exactly one of the two buttons is visible after
    // this call.
    on->setVisible(state == 1);
    off->setVisible(state != 1);
}

void SettingsView::onRemoving() {
    // The reset dialog's callback captures this view, so the dialog must not stay open once the
    // screen goes.
    resetBoxMask->closePopUp();
}

} // namespace tavik
