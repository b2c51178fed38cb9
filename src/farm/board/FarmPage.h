#pragma once
// One page of the "v2/farms/" reply: the farm records in the order they came and the "total"
// that sizes the pager. Read once (from_json), tolerant like the records.
#include <vector>

#include <nlohmann/json.hpp>

#include "farm/board/FarmRecord.h"

struct FarmPage {
    // Every element of "data", one record each; no list reads as an empty page.
    std::vector<FarmRecord> data;
    // "total" as an integer; 1 when the reply has none, or one that cannot be read.
    int total = 1;

    // The index of the record of farm `farmId` in `data`, or -1.
    int IndexOf(const std::string& farmId) const;
};

// `json` is the whole reply (the envelope's "status" is the gate's business).
void from_json(const nlohmann::ordered_json& json, FarmPage& page);
