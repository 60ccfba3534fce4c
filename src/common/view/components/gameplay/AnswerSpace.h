#pragma once

#include "common/view/components/gameplay/LineBreak.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Group.h"

#include <array>
#include <functional>

namespace tavik {

/// The answer's boxes, and show-letter mode, which lays a placeholder over each empty one.
class AnswerSpace : public Element {
    Q_OBJECT

public:
    AnswerSpace();

    /// Renders each of the letters as a box shows it once it is tapped in.
    void prepareLetters(const QString& letters) const;

    /// The boxes start out transparent; animateAnswerSpace() brings them in.
    void initializeAnswer(const QString& answer, const QString& renderString, bool isCompleted);
    void animateAnswerSpace(std::function<void()> onComplete);
    void updateAnswerBox(int position, QChar letter, bool isHint);
    void disableAnswerSpace();

    void displayShowLetterPlaceholders();
    /// Harmless when show-letter mode is off.
    void cleanShowLetterHintItems();

    /// Keeps the cancel row, which lies above the boxes, off this area.
    void keepClearOf(const QRectF& area);

    /// The empty room above the upper row.
    static qreal topInset();

signals:
    void letterBoxPressed(int position);
    void placeholderTapped(int position);

private:
    struct Rows {
        Group& column;
        std::array<Group*, 2> rows;
    };

    Rows addRows(const char* name, const char* firstRowName, const char* secondRowName);
    void addBox(LineBreak::Place place, QChar letter, bool isHint);
    void addPlaceholder(LineBreak::Place place, const Element& beneath);
    QPointF cancelRowPlace() const;

    LineBreak lineBreak;
    Rows boxes;
    Rows placeholders;
    /// The cancel row, which a finger hits beside its small button as well.
    Element& placeholderControl;
    Element& placeholderControlArea;
    Button& placeholderControlButton;
};

} // namespace tavik
