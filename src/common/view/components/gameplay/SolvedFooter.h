#pragma once

#include "common/view/components/bars/Footer.h"

namespace tavik {

/// The footer of a solved level: a word of praise, the points, and the ways to its two neighbours.
class SolvedFooter : public Footer {
    Q_OBJECT

public:
    SolvedFooter();

    void setCongratsText(int index, int difficulty);
    /// "Points +3": the points of a level that was opened solved.
    void setPointsLabel(int difficulty);
    /// "Points: +3", with a colon: the points of a level solved just now.
    void updatePointsLabel(int difficulty);

    void showFor(int index, bool isLastLevel, int packIndex);
    /// Sets, while hidden, what showFor() and updatePointsLabel() will show.
    void prepareFor(int index, bool isLastLevel, int packIndex, int difficulty);
    void animateParts();

signals:
    void previousTapped();
    void nextTapped();

private:
    struct Neighbour {
        Element& group;

        Picture& tavik;

        void showLevel(bool exists, int packIndex, int index) const;
    };

    void showNeighbours(int index, bool isLastLevel, int packIndex) const;
    Neighbour addNeighbour(const QByteArray& name, const StateButtonSkin& skinClass, qreal x,
                           void (SolvedFooter::*signal)());

    Label& congratsLabel;
    Label& pointsLabel;
    Neighbour previous;
    Neighbour next;
};

} // namespace tavik
