#pragma once

#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/Picture.h"

namespace tavik {

/// One counter of the header bar. An empty text leaves its label as it was.
class HeaderItem : public Picture {
    Q_OBJECT

public:
    void setItemTitle(const QString& text);
    void setItemValue(const QString& text);
    /// The value, one higher, is rendered for when it comes.
    void prepareNextValue() const;

protected:
    explicit HeaderItem(const char* backgroundImage);

private:
    Label& title;
    Label& value;
};

class HintSummary : public HeaderItem {
public:
    HintSummary() : HeaderItem("IMG_BKG_HINTZ") {}
};

class TavikSummary : public HeaderItem {
public:
    TavikSummary() : HeaderItem("IMG_BKG_TAVIKS") {}
};

} // namespace tavik
