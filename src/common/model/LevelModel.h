#pragma once

#include "common/events/PlayEvents.h"
#include "platform/bus/Actor.h"

#include <QList>
#include <QString>

namespace tavik {

/// The level in play. Loading fills the fields in silence; play changes them only through the
/// announcing operations, whose order of events matters because dispatch is nested.
class LevelModel : public Actor {
public:
    using Actor::Actor;

    static constexpr int NOT_LINKED = -1;

    int index = 0;
    QString options; ///< The pool; a blank where the letter is placed or removed.
    QString answer;  ///< One character for each of the solution's; a blank for an empty box.
    QString solution;
    QString renderString; ///< "1" at each position that a hint revealed.
    bool isCompleted = false;
    QList<int> letterIndexMap; ///< For each box, the pool position its letter came from.
    bool isLastLevel = false;
    int packIndex = 0;
    QString packName;
    QString clueOne;
    QString clueTwo;
    int difficulty = 0;
    bool clueOneStatus = false;
    bool clueTwoStatus = false;
    QString optionsState; ///< "1" at each pool position that a hint removed.
    QString wikilink;

    int answerSize() const { return static_cast<int>(answer.size()); }
    bool isAnswerSpaceFilled() const;
    QChar getAnswerSpaceCharAt(int position) const { return answer.at(position); }
    QChar getOptionsCharAt(int position) const { return options.at(position); }
    int getKeypadIndexOfTextBoxAt(int position) const { return letterIndexMap.at(position); }
    void setKeypadIndexOfTextBoxAt(int position, int poolPosition) {
        letterIndexMap[position] = poolPosition;
    }
    bool isRevealed(int position) const { return renderString.at(position) == u'1'; }
    QString description() const { return clueOne + u'\n' + clueTwo; }
    AnswerEvent correctAnswerEvent(int vibrationState) const;

    /// When this fills the last box and `validate` is set, the whole answer check runs inside the call.
    void updateAnswerSpaceAt(int position, QChar letter, bool isHintChange = false, bool validate = true);
    void updateOptionsAt(int position, QChar letter);

    // These changes are saved.
    void updateOptionsStateAt(int position, QChar letter);
    void markRenderStringAt(int position);
    void updateCompletionStatus(bool completed);
    void updateClueOneStatus(bool bought);
    void updateClueTwoStatus(bool bought);

private:
    void announce(StatusEvent::Type type, const QString& content) const;
    void updateFlag(bool& flag, bool value, StatusEvent::Type type);
};

} // namespace tavik
