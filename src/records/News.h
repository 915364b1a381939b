#pragma once

#include <string>
#include <vector>

#include "platform/base/Record.h"

// The body of a title-news item.
struct PNewsBodyData {
    std::string contents;
    std::string link1, link2, link3, link4, link5;
    RECORD(PNewsBodyData, contents, link1, link2, link3, link4, link5)

    // All five, empty ones included.
    std::vector<std::string> Links() const { return {link1, link2, link3, link4, link5}; }
};
