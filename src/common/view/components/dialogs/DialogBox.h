#pragma once

#include "common/view/skins/DialogSkins.h"
#include "platform/ui/PopUp.h"

#include <initializer_list>

namespace tavik {

/// A card in the middle of the application, with texts above a row of buttons that close it.
class DialogBox : public PopUp {
    Q_OBJECT

protected:
    struct Choice {
        const char* name;
        const StateButtonSkin& skinClass;
        QString label;
        bool commit = false;
        int data = NO_DATA;
    };

    struct ButtonRow {
        Metric x;
        Metric y;
        Metric paddingLeft;
        Metric paddingTop;
        Metric gap;
        /// The room for each button, where that is more than its skin's size.
        std::optional<QSizeF> cell;
    };

    // Shared by the confirmations.
    static constexpr ButtonRow CONFIRMATION_ROW{
        .x = ofWidth(0.0475, 0.0458),
        .y = ofWidth(0.333),
        .paddingLeft = ofWidth(0.01875, 0.01953),
        .paddingTop = ofWidth(0.016875),
        .gap = ofWidth(0.01875, 0.01953),
    };

    /// Centred in the application, at the size that the skin gives the pop-up.
    explicit DialogBox(const BackgroundSkin& skinClass);

    /// The text keeps this margin to both sides of the box.
    void addText(const char* name, const LabelStyle& style, const QString& text, qreal y, qreal height,
                 qreal margin = ofWidth(0.06));
    void addButtons(const ButtonRow& row, std::initializer_list<Choice> choices);
};

} // namespace tavik
