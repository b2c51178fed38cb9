#pragma once

#include <string>

#include "services/ApiRequest.h"
#include "services/FarmWorld.h"

namespace services {

// The query of "v2/farms/": [plantId=<digits>][&elements=<w1,w2>][&rarities=<d1,d2>]&offset=<n>
// &limit=<n>. Values are percent-decoded; "," separates the list items (sent plain or as "%2C").
struct FarmListQuery {
    static constexpr int kDefaultLimit = 10;
    static constexpr int kMaxLimit = 100;

    FarmFilter filter;
    int offset = 0;
    int limit = kDefaultLimit;
};

// False with a message on a malformed query: offset below 0, limit outside 1..kMaxLimit, a number
// that is not one, a rarity outside 0..3. Empty filter values mean no filter; an element word or
// plant id that matches nothing is no error.
bool ReadFarmListQuery(const ApiRequest& request, FarmListQuery& out, std::string& error);

}  // namespace services
