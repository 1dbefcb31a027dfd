#include "UCCableada.h"

// Segment rows: Cable, X1, Y1, X2, Y2, Direccion, Flecha.
const TDatosSegmento SegmentosUCCableada[12] = {
    {1, 502, 30, 502, 40, 3, 0},                                 // RE.wr
    {4, 460, 65, 489, 65, 1, 1},                                 // FT.out -> RE.in
    {2, 409, 56, 429, 56, 1, 1},                                 // IR.co -> FT.in1
    {3, 409, 56, 409, 100, 3, 0},                                // IR.co -> FS.in2
    {3, 409, 100, 545, 100, 1, 1}, {5, 515, 65, 530, 65, 1, 0},  // RE.out
    {7, 530, 65, 530, 93, 3, 0},                                 // RE.out -> FT.in2
    {7, 530, 93, 419, 93, 0, 0},   {7, 419, 93, 419, 72, 2, 0},
    {7, 419, 72, 429, 72, 1, 1},   {6, 530, 65, 544, 65, 1, 1},  // RE.out -> FS.in1
    {9, 409, 110, 545, 110, 1, 1},                               // EVAL.out -> Fs.in3
};
