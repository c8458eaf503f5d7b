// What the commanders' faces in the sample set share: the uniform's marks that tell one
// commander from another where a player looks (the number of rank pips, the colours of the
// ribbon bar), so that no face carries its picture number.
#pragma once

class IndexedArt;

// Draws the marks of face n on the chest, centred on x = cx with their top at y, in squares of
// `unit` pixels: a row of one to four gold pips on the left, a ribbon bar of three colours on
// the right.
void DrawUniformMarks(IndexedArt& art, int cx, int y, int unit, int n);
// The open collar below the neck, its top at y: the shirt's V, `half` pixels either side of cx
// at the top and `depth` deep, with the tie down its middle.
void DrawCollar(IndexedArt& art, int cx, int y, int half, int depth);
