#pragma once

#include <Qt>

// Text alignments as the layouts number them: 0 left, 2 right, 6 centre.
class Alineacion {
public:
    static Qt::Alignment Horizontal(int nAlignment);
};
