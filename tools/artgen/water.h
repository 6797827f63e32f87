// Still water: a pale tint that deepens towards the viewer, long horizontal ripples and a
// broken reflection of whatever stands above the water line.
#pragma once

#include "canvas.h"
#include "palette.h"

#include <cstdint>

namespace art {

struct WaterStyle {
    double horizon = 300;       // water line, also the mirror axis for reflections
    double bottom = 0;          // where the water ends; 0 means the bottom of the canvas
    double left = 0, right = 0; // horizontal extent; right == 0 means the full width
    QColor nearColour = palette::waterDeep;
    QColor farColour = palette::water;
    double opacity = 0.5;
    double ripples = 0.6;
    double reflection = 0.35;
    std::uint32_t seed = 3;
};

// `scene` is a canvas-sized image (device resolution) of what should be reflected; may be null.
void paintWater(QPainter& p, const Canvas& c, const WaterStyle& style, const QImage* scene);

} // namespace art
