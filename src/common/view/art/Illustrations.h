#pragma once

#include "platform/ui/rendering/Drawing.h"

#include <QString>

/// The pictures that have no key in the image tables.
namespace tavik::art {

/// A flag in its true proportions, centred in the canvas; its content is the flag's rectangle.
/// The large file is slow to decode, and is read only where the small one would be enlarged.
Drawing flag(QString smallFile, QString largeFile);

/// Heads the free-hints screen; clear below its curved lower edge.
const Drawing& freeHintsBanner();
const Drawing& languageMark();

/// Round badges that head a sheet.
const Drawing& trophyEmblem();
const Drawing& giftEmblem();
const Drawing& starEmblem();
const Drawing& clipboardEmblem();

} // namespace tavik::art
