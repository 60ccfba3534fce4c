#pragma once

#include "common/view/skins/Skin.h"
#include "platform/ui/PopUp.h"
#include "platform/ui/controls/Group.h"

namespace tavik {

/// A card of an on-device service, filled from top to bottom. It brings its own mask, since it can
/// appear over any screen, and the back key closes it without commit.
class ServiceSheet : public PopUp {
    Q_OBJECT

public:
    ServiceSheet(const Drawing& emblem, const QString& title, const QString& message);

    void setMessage(const QString& text);
    void addFigure(const char* name, const QString& caption, int value);
    Button& addButton(const char* name, const ImageButtonSkin& skinClass, const QString& label);
    /// A button that closes the sheet with commit and this data.
    void addChoice(const char* name, const ImageButtonSkin& skinClass, const QString& label,
                   int data = NO_DATA);

    bool handleKey(int key) override;

private:
    void fitCard();

    Picture& card;
    Group& column;
    Label* messageLabel = nullptr;
};

} // namespace tavik
