#pragma once

#include <QImage>
#include <QPointF>

// The pictures of the Help slides. Each shows the same work room: 5 m wide,
// 4 m deep and 3 m high, with a column of air of one employee standing on its
// floor.
struct SlidePicture {
    QImage image;
    QPointF blockTop;  // the top centre of the green block, in image pixels
};

// The room as a closed grey box on light-blue ground.
SlidePicture DrawWorkplace();

// The room drawn see-through, with the green block on its floor.
SlidePicture DrawSeeThrough();

// The room divided into cells of 1 m; the green block is a stack of cells.
// Drawn for the given size: 1024 x 768 for a whole slide, 598 x 768 for half.
SlidePicture DrawCells(int width, int height);
