#pragma once

#include "platform/ui/PopUp.h"

namespace tavik {

/// A level's picture, nearly as wide as the screen. A tap anywhere closes it.
class FocussedImage : public PopUp {
    Q_OBJECT

public:
    explicit FocussedImage(const QString& pictureKey);
};

} // namespace tavik
