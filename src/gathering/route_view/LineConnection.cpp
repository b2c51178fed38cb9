/*
 * Recolours a link's line, and does nothing without one.
 */
#include "gathering/route_view/LineConnection.h"

namespace Dravik::Tessel {

void LineConnection::SetColor(engine::Color color) {
    if (lr) lr->colorGradient.SetColor(color);
}

}  // namespace Dravik::Tessel
