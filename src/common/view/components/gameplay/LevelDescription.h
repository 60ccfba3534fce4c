#pragma once

#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/Picture.h"

namespace tavik {

/// A solved level's clues, followed by an icon that leads to its reference article.
class LevelDescription : public Element {
    Q_OBJECT

public:
    LevelDescription();

    /// The element takes the height that the text needs. Setting the same text again costs nothing.
    void setText(const QString& text);
    /// With an empty address the icon stays and does nothing.
    void setLink(const QString& address) { wikiImageLink = address; }
    void fadeIn();

private:
    Label& levelDescriptionSpan;
    Picture& wikiImage;
    QString wikiImageLink;
    bool isLaidOut = false;
};

} // namespace tavik
