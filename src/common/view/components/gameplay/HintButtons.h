#pragma once

#include "common/view/skins/Skin.h"

namespace tavik {

/// The two columns of hint buttons beside the picture, hidden at first.
class HintButtons : public Element {
    Q_OBJECT

public:
    HintButtons();

    /// Shows the buttons and fades them in.
    void setHintButtonsAnimation();

signals:
    void hintTapped(int kind);
    void askFriendTapped();

private:
    Button& addButton(const char* name, const StateButtonSkin& skinClass, qreal x, qreal y);
    void addPaidHint(int kind, const char* name, const StateButtonSkin& skinClass, qreal x, qreal y);
};

} // namespace tavik
