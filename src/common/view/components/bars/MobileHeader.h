#pragma once

#include "common/view/components/bars/HeaderItem.h"

namespace tavik {

/// The bar at the top of a screen: a back button, a title, and two counters at one place, of which a
/// tap brings the other to the front.
class MobileHeader : public Picture {
    Q_OBJECT

public:
    explicit MobileHeader(const QString& titleText = {});

    void setTitleText(const QString& text);
    void updateHintCount(const QString& value) { hintSummary.setItemValue(value); }
    void updateTavikCount(const QString& value) { tavikSummary.setItemValue(value); }
    void toggleHeaderItems();
    /// Renders the counters as a solve leaves them.
    void prepareForASolve() const;

private:
    Label& title;
    HintSummary& hintSummary;
    TavikSummary& tavikSummary;
};

} // namespace tavik
