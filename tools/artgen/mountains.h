// Mountains in ink wash: silhouettes built from a few shaped peaks plus seeded noise,
// filled with a wash that is dark along the ridge and dissolves into mist below.
#pragma once

#include "canvas.h"

#include <cstdint>
#include <vector>

namespace art {

struct Peak {
    double x = 0;          // where the summit stands
    double height = 50;    // above the ridge floor
    double halfWidth = 60; // distance from the summit to the foot
    double round = 1.4;    // larger values give steeper, narrower peaks
};

struct Ridge {
    double baseY = 300; // ridge floor
    std::vector<Peak> peaks;
    double rough = 3.0; // amplitude of the broken detail, logical units
    double roughScale = 0.035;
    std::uint32_t seed = 1;

    // Logical y of the ridge line at x.
    double topAt(double x) const;
    // First x between `from` and `to` (either direction) where the ridge reaches up to y;
    // handy for standing a tree or a house on a slope.
    double reach(double y, double from, double to) const;
};

struct MountainStyle {
    QColor body; // colour of the wash
    QColor edge; // ink that gathers along the ridge line
    double opacity = 0.6;
    double edgeWidth = 3.0; // how far below the ridge the edge ink reaches
    double edgeStrength = 0.55;
    double bodyStrength = 0.45;
    double fadeTop = 0;    // from here down the wash dissolves...
    double fadeBottom = 0; // ...and is gone here
    double texture = 0.5;  // strength of the vertical brush texture
    double light = 0.25;   // brightening of the flanks that face the left
};

void paintMountains(QPainter& p, const Canvas& c, const Ridge& ridge, const MountainStyle& style);

} // namespace art
