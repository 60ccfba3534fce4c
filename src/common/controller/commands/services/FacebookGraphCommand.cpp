/*
 * Starts the social services if needed and opens a share dialog with a picture of the level in
 * play.
 */
#include "common/controller/commands/services/FacebookGraphCommand.h"

#include "vos/ConfigVO.h"

namespace tavik {

namespace {

QString convertWhitespace(QString text) {
    return text.replace(u' ', u'_');
}

} // namespace

void FacebookGraphCommand::execute() {
    // The order matters, because the Facebook start-up checks that the social centre was
    // requested. Sharing again is harmless, since ApplicationInitCommand ignores repeats.
    dispatch(ApplicationInitEvent{ApplicationInitEvent::INITIALIZE_SOCIAL_CENTRE});
    dispatch(ApplicationInitEvent{ApplicationInitEvent::INITIALIZE_FACEBOOK});
    postOnFbWall();
}

// The picture is found by the solution: NEW YORK becomes new_york.png after CLOUD_URL.
void FacebookGraphCommand::postOnFbWall() {
    outside.social->showShareDialog({
        .name = "Who knows this tavik ?",
        .caption = "Enjoy Tavik Quiz FREE by Vendral!",
        .description = " Please comment below if you know this tavik.",
        .link = ConfigVO::SHORT_LINK_URL,
        .pictureAddress = ConfigVO::CLOUD_URL + convertWhitespace(levelModel.solution.toLower()) + ".png",
    });
}

} // namespace tavik
