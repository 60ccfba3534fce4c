/*
 * Puts together the sheets for leaderboard, offer, rating and copied picture. Each method creates
 * a new sheet, fills it with texts and buttons, and passes it to the local open(), which connects
 * the caller's callback before the sheet opens. The result comes back through the closed signal as
 * a commit flag and a number, which the methods translate into what their callers expect.
 */
#include "common/view/components/dialogs/ServiceSheets.h"

#include "common/utilities/StringLocaliserUtility.h"
#include "common/view/art/Illustrations.h"
#include "common/view/components/dialogs/ServiceSheet.h"
#include "common/view/skins/DialogSkins.h"
#include "platform/ui/Stage.h"

namespace tavik {

namespace {

// The sheet is the connection's context, so the handler goes when the sheet does. A handler may
// take fewer arguments than the signal has, which lets a plain callback without parameters be used
// here.
template <class Handler>
void open(ServiceSheet& sheet, Handler onClosed) {
    QObject::connect(&sheet, &PopUp::closed, &sheet, std::move(onClosed));
    sheet.open();
}

} // namespace

void ServiceSheets::showLeaderboard(int latestScore, int bestScore, Callback onClosed) {
    auto& sheet = createPopUp<ServiceSheet>(art::trophyEmblem(), localised("leaderboard.title"),
                                            localised("leaderboard.message"));
    sheet.addFigure("latestScore", localised("leaderboard.latest"), latestScore);
    sheet.addFigure("bestScore", localised("leaderboard.best"), bestScore);
    // Commits, yet the callback gets no arguments, so this button and the back key have the same
    // effect for the caller.
    sheet.addChoice("closeButton", SheetCancelButtonSkin, localised("dialog.close"));
    open(sheet, std::move(onClosed));
}

void ServiceSheets::showOffer(int points, Callback onTaken, Callback onClosed) {
    // An empty onTaken means that the offer has been taken: the text says so and no visit button
    // is added. The test has to come before onTaken is moved into the handler below.
    const QString message = onTaken ? localised("offer.description", points) : localised("offer.taken");
    auto& sheet = createPopUp<ServiceSheet>(art::giftEmblem(), localised("offer.title"), message);
    if (onTaken) {
        Button& visit = sheet.addButton("visitButton", SheetMainButtonSkin, localised("offer.visit"));
        visit.onTap([&sheet, &visit, onTaken = std::move(onTaken)] {
            // Dismissed before the text changes, because setMessage() ends by arranging the column
            // and fitting the card anew.
            visit.dismiss();
            sheet.setMessage(localised("offer.taken"));
            onTaken();
        });
    }
    sheet.addChoice("closeButton", SheetCancelButtonSkin, localised("dialog.close"));
    open(sheet, std::move(onClosed));
}

void ServiceSheets::showRatePrompt(const RatePromptTexts& texts, std::function<void(RateChoice)> onChosen) {
    auto& sheet = createPopUp<ServiceSheet>(art::starEmblem(), texts.title, texts.message);
    // The enum's number travels as the choice's data and is cast back when the sheet closes.
    sheet.addChoice("rateButton", SheetMainButtonSkin, texts.rateLabel, qToUnderlying(RateChoice::Rate));
    sheet.addChoice("laterButton", SheetSecondButtonSkin, texts.laterLabel, qToUnderlying(RateChoice::Later));
    sheet.addChoice("neverButton", SheetCancelButtonSkin, texts.neverLabel, qToUnderlying(RateChoice::Never));
    open(sheet, [onChosen = std::move(onChosen)](bool commit, int choice) {
        // The number is read just on commit. Without one, as after the back key, it stands for no
        // choice, and the answer counts as Later.
        onChosen(commit ? static_cast<RateChoice>(choice) : RateChoice::Later);
    });
}

void ServiceSheets::showPictureCopied(std::function<void(bool)> onClosed) {
    auto& sheet = createPopUp<ServiceSheet>(art::clipboardEmblem(), localised("share.title"),
                                            localised("share.pictureCopied"));
    sheet.addChoice("continueButton", SheetMainButtonSkin, localised("share.continue"));
    // Made with addButton() and a plain close(), since addChoice() would commit and onClosed would
    // get true.
    sheet.addButton("cancelButton", SheetCancelButtonSkin, localised("dialog.cancel")).onTap([&sheet] {
        sheet.close();
    });
    open(sheet, [onClosed = std::move(onClosed)](bool commit) { onClosed(commit); });
}

} // namespace tavik
