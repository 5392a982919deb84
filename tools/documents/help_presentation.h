#pragma once

#include <QString>

// Writes the Help presentation as a flat ODF presentation (.fodp) with its
// pictures inline: seven slides of 10 x 7.5 inches. `backgroundJpeg` is the
// windows' background picture, shown on the first slide. Returns an error
// text, empty on success.
QString WriteHelpPresentation(const QString& backgroundJpeg, const QString& fodpPath);
