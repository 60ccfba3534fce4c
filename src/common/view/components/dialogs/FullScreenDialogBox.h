#pragma once

#include "platform/ui/PopUp.h"
#include "platform/ui/controls/Button.h"

namespace tavik {

/// A notice as large as the application. Its button and the back key close it with commit, any other
/// tap without.
class FullScreenDialogBox : public PopUp {
    Q_OBJECT

public:
    FullScreenDialogBox();

    bool handleKey(int key) override;

    void setTitleText(const QString& text) { txtTitle.setText(text); }
    void setSummaryText(const QString& text) { txtSummary.setText(text); }
    void setDescriptionText(const QString& text) { txtDescription.setText(text); }
    void setButtonLabel(const QString& text) { btnContinue.setLabel(text); }
    void setSprInfoClass(const Drawing* picture) { sprInfo.setSource(picture); }

private:
    Picture& bkgPopup;
    Picture& sprInfo;
    Label& txtTitle;
    Label& txtSummary;
    Label& txtDescription;
    Button& btnContinue;
};

} // namespace tavik
