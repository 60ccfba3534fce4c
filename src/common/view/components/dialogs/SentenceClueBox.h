#pragma once

#include "platform/ui/PopUp.h"

namespace tavik {

/// A note with a clue on it, hanging from the header bar. A tap on it closes it.
class SentenceClueBox : public PopUp {
    Q_OBJECT

public:
    explicit SentenceClueBox(const QString& message);

    /// Lifts the note over the header, as far as needed, so that it ends above that line: on a 3:4
    /// screen it would hide the answer.
    void keepAbove(qreal stageY);
};

} // namespace tavik
