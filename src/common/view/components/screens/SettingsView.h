#pragma once

#include "common/view/components/Screen.h"
#include "common/view/components/dialogs/PopUpMask.h"
#include "platform/ui/controls/Scroller.h"

#include <functional>
#include <vector>

namespace tavik {

/// Sound, vibration, language and reset, and the ways to the statistics, the board and the web pages.
class SettingsView : public Screen {
    Q_OBJECT

public:
    /// Sound state * 2 + vibration state. The screen keeps it up to date for when it is made anew.
    using Data = int;

    explicit SettingsView(Data& data);

    /// Looks the titles and the rows' labels up again, in the current language.
    void updateAllLabels();

protected:
    void onRemoving() override;

private:
    /// Two buttons at one place, of which one shows.
    struct Switch {
        Button* on = nullptr;
        Button* off = nullptr;

        void show(int state) const;
    };

    void createSocialSection();
    void createMediaSection();
    void createOthersSection();
    void createDropDownList();
    void addTitle(const char* name, const char* key, const QColor& color, qreal y);
    Button& addRow(const char* name, const char* key, const ImageButtonSkin& skinClass, qreal y);

    int soundState() const { return data / 2; }
    int vibrationState() const { return data % 2; }
    void updateSoundButton(int state) { sound.show(state); }
    void updateVibrationButton(int state) { vibration.show(state); }
    void switchSound(int state);
    void switchVibration(int state);

    Data& data;
    Scroller& buttonsScroller;
    Element& settingsContainer = buttonsScroller.content();
    PopUpMask* resetBoxMask = nullptr;
    Switch sound;
    Switch vibration;
    std::vector<std::function<void()>> labelUpdates;
};

} // namespace tavik
