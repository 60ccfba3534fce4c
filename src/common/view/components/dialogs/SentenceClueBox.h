#pragma once

#include "platform/ui/PopUp.h"

namespace tavik {

/// A note with a clue on it, hanging from the header bar. A tap on it closes it.
class SentenceClueBox : public PopUp {
    Q_OBJECT

public:
    explicit SentenceClueBox(const QString& message);
};

} // namespace tavik
