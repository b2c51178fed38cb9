/*
 * Adding a link searches the list first, so repeated adds leave one entry; removing an absent
 * point changes nothing.
 */
#include "gathering/route/Node.h"

#include <algorithm>

namespace Dravik::Tessel {

void RouteNodeFields::AddOnce(std::vector<RoutesPoint>& list, const RoutesPoint& p) {
    if (std::find(list.begin(), list.end(), p) == list.end()) list.push_back(p);
}

void RouteNodeFields::RemoveAll(std::vector<RoutesPoint>& list, const RoutesPoint& p) {
    std::erase(list, p);
}

}  // namespace Dravik::Tessel
