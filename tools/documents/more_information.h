#pragma once

#include <QString>

// Writes the More Information document: a PDF 1.6 file of four landscape pages
// of 720 x 540 points, not yet encrypted. Returns an error text, empty on
// success.
QString WriteMoreInformation(const QString& pdfPath);
